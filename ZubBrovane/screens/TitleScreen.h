// TitleScreen: the game's first screen. While the loader thread works it shows the title
// picture, the version and a filling loading bar; once everything has loaded, a play
// button in the bar's place opens the main menu, by mouse or by the Jump control.
#pragma once

#include "core/Geometry.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteStrip.h"
#include "screens/HiliteMenu.h"
#include "ui/Button.h"

class ZubBrovaneApp;

// In its keyboard mode the controls, not the mouse, decide how the play button looks.
class TitleScreen : public HiliteMenu
{
public:
    explicit TitleScreen(ZubBrovaneApp* app);
    ~TitleScreen() override;

    void Update() override;
    void Draw() override;
    // The bar moves only while loading and the button only with input and the controls,
    // which the application counts as changes itself.
    bool IsStill() const override { return true; }
    // The play button's click, by mouse or by the keyboard path, arrives here.
    void Notify(void* sender) override;
    // Called once on the main thread after the loader thread has finished: the play
    // button appears and takes over from the bar.
    void OnLoadComplete();

    // Top-left corner of the loading bar and of the play button over it.
    Point BarPosition() const;
    // The text drawn at the top right of the title picture.
    String VersionText() const;

    static constexpr float kBarCentreX = 400.0f;
    static constexpr float kBarTop = 366.0f;
    // The version text ends here whatever its length, so it stays clear of the title.
    static constexpr float kVersionRight = 600.0f;
    static constexpr float kVersionTop = 200.0f;

    Sprite mTitle;
    Sprite mLoadingBar;
    // Normal, mouse over, pressed.
    SpriteStrip mPlayButtonStrip;
    Button mPlayButton;

private:
    float LoadedFraction() const;
    void ClearPlayButtonLook();
    void UpdateKeyboardMode();
    void HoverUnderRestingMouse();
};
