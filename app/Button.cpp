// Button presses, releases and the click rule.
#include "Button.h"

#include "App.h"
#include "Sound.h"

namespace {
constexpr float kFullVolume = 1.0f;
}

// A new button shows the finger cursor, the one given to anything that can still be pressed; a
// selected radio button switches to the arrow.
Button::Button()
{
    mName = "button";
    SetFingerCursor();
}

void Button::SetNotify(Gadget* owner, bool addAsChild)
{
    // The owner is told of clicks whether or not it also becomes the button's parent; a null owner
    // leaves the button unattached and tells nobody.
    mNotify = owner;
    if (addAsChild && owner)
        owner->AddChildGadget(this);
}

void Button::SetRadioButtonState(bool on)
{
    mDown = on;
    if (on)
        SetArrowCursor();
    else
        SetFingerCursor();
}

void Button::ResetRadioButton()
{
    mDown = false;
    SetFingerCursor();
}

void Button::MouseDown(int, int, int button)
{
    if (button != MouseButton::Left)
        return;
    // Cleared before the selected-radio test, so an ignored press cannot leave a flag from an
    // earlier press for MouseUp to act on.
    mPressedInside = false;
    // A selected radio button ignores further presses.
    if (mDown)
        return;
    if (mClickSound)
        mClickSound->Play(kFullVolume);
    mDown = true;
    mPressedInside = true;
    if (mRadio) {
        SetArrowCursor();
        if (mNotify)
            mNotify->NotifyUI(this);
    }
    if (mNotifyOnPress && mNotify)
        mNotify->NotifyUI(this);
}

void Button::MouseDoubleClick(int x, int y, int button)
{
    // The second press of a double click is no new click on an ordinary button.
    if (mNotifyOnPress)
        MouseDown(x, y, button);
}

void Button::MouseUp(int, int, int button)
{
    // A radio button ignores releases and stays down until SetRadioButtonState(false) or
    // ResetRadioButton lifts it.
    if (button != MouseButton::Left || mRadio)
        return;
    if (!mPressedInside) {
        mDown = false;
        return;
    }
    bool wasDown = mDown;
    mDown = false;
    // A click needs the release over the button, an accepted press that left it down, and a button
    // that was not already told at the press.
    if (mMouseOver && mNotify && !mNotifyOnPress && wasDown && gAppPtr)
        mNotify->NotifyUI(this);
}

void Button::Enter()
{
    if (mHiliteSound)
        mHiliteSound->Play(kFullVolume);
}
