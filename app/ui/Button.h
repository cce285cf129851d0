// Button: the push button of every screen, drawn from a strip of three or four pictures
// (normal, mouse over, pressed, disabled). A click (a left press accepted on the button
// and a release over it) tells the owner through NotifyUI; a radio button stays down once
// pressed; a notify-on-press button tells the owner at the press.
#pragma once

#include "core/String.h"
#include "gfx/Image.h"
#include "ui/Gadget.h"

class Sound;
class SpriteStrip;

// The frame of each look in a button's strip.
namespace ButtonFrame {
constexpr int Normal = 0;
constexpr int Over = 1;
constexpr int Pressed = 2;
constexpr int Disabled = 3;
} // namespace ButtonFrame

class Button : public Gadget
{
public:
    // A strip with a disabled picture has this many frames.
    static constexpr int kFramesWithDisabled = 4;
    // A strip of this many frames shows only up and down.
    static constexpr int kUpDownFrames = 2;

    Button();
    // Deletes the strip unless it is shared.
    ~Button() override;
    Button(const Button&) = delete;
    Button& operator=(const Button&) = delete;

    void Draw() override;
    // Its look follows the mouse, the keys and its owner's settings only.
    bool IsStill() const override { return true; }
    void MouseDown(int x, int y, int button) override;
    void MouseDoubleClick(int x, int y, int button) override;
    void MouseUp(int x, int y, int button) override;
    void Enter() override;

    // Moves the button to the position, gives it its pictures, makes the owner its notify
    // target and parent, and sets the sounds.
    void QuickSetup(Gadget* owner, SpriteStrip* strip, Point position, Sound* click, Sound* hilite);
    void QuickSetup(Gadget* owner, Image* picture, Point position, Sound* click, Sound* hilite);
    void QuickSetup(Gadget* owner, String file, Point position, Sound* click, Sound* hilite);
    // A strip that belongs to someone else; sized to its first frame, picked by its alpha.
    void SetSpriteStrip(SpriteStrip* strip);
    // Cut into an owned strip of 3 frames when the width divides by 3, else 4; sized to
    // the first frame and picked by a copy of it.
    void SetImage(Image* picture);
    void SetSprite(String file);
    // Picked by a copy of the whole picture and sized to it; the strip stays.
    void SetImageEx(Image* picture);
    void SetPosition(Point p);
    void SetNotify(Gadget* owner, bool addAsChild);
    void SetClickSound(Sound* sound) { mClickSound = sound; }
    void SetHiliteSound(Sound* sound) { mHiliteSound = sound; }
    void SetRadioButtonState(bool on);
    void ResetRadioButton();
    // The look by state; a strip of two frames shows up (0) and down (1); with the flag,
    // a disabled button reports the disabled frame whatever its strip.
    int GetDrawState(bool withDisabled);
    // The frame Draw shows: the look, the disabled picture when the strip has one.
    int DrawFrame();

    SpriteStrip* mStrip = nullptr;
    bool mSharedStrip = false;
    Image mImage;
    Sound* mClickSound = nullptr;
    Sound* mHiliteSound = nullptr;
    // The last left press landed on this button.
    bool mPressedInside = false;
    // Pressed and not yet released; for a radio button: selected.
    bool mDown = false;
    bool mRadio = false;
    bool mNotifyOnPress = false;
    Gadget* mNotify = nullptr;

private:
    int StateLook() const;
    // Lets an on-demand strip load before its frames are counted.
    int FrameCount();
    void DropOwnedStrip();
    // Cuts a picture into the button's own strip and sizes the button to the first frame.
    void CutOwnStrip(Image* picture);
    void MoveTo(Point p);
    void Attach(Gadget* owner, Sound* click, Sound* hilite);
};
