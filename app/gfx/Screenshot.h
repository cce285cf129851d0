// Screenshot: captures what the display shows into a texture of the display's size, so
// the picture can be drawn again over the whole page or used as a sprite (a frozen
// backdrop behind a dialog, a transition from one screen to the next).
#pragma once

#include <memory>

#include "gfx/GraphicDevice.h"
#include "gfx/Sprite.h"

class Texture;

class Screenshot : public GraphicDevice
{
public:
    // Makes the capture texture at once; the device does not join the display's list, so
    // Snap itself notices a changed display.
    Screenshot();
    ~Screenshot() override;

    void Release() override;
    void Recover() override;
    // A blank capture texture of the display's current size, with that size, colour depth
    // and full-screen flag recorded.
    void MakeScreenshotTexture();
    // Copies the shown picture (the front buffer) into the capture texture, making a new
    // texture first when the display changed since the last one was made.
    void Snap();
    // The capture as an upright sprite of the display's size; it shares the texture, so
    // later captures show through it. Unrealized while there is no texture.
    Sprite* GetSprite();
    // Draws the capture over the whole page.
    void ExportToScreen();

    std::unique_ptr<Texture> mTexture;
    Sprite mSprite;
    int mShotWidth = 0;
    int mShotHeight = 0;
    int mShotDepth = 0;
    bool mShotFullscreen = true;

private:
    bool DisplayChanged() const;
};
