// HiliteMenu: the hilite moved by the controls and handed back to the mouse, and the click
// by Jump.
#include "screens/HiliteMenu.h"

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "game/ControlStates.h"
#include "ui/Button.h"

namespace {
constexpr float kFullVolume = 1.0f;
} // namespace

void HiliteMenu::SwitchHilitedButton(Button* button)
{
    if (button == mHilitedButton)
        return;
    mApp->mSoundHilite.Play(kFullVolume);
    if (mHilitedButton)
    {
        mHilitedButton->mMouseOver = false;
        mHilitedButton->mDown = false;
    }
    mHilitedButton = button;
}

void HiliteMenu::FollowMouse(std::initializer_list<Button*> buttons)
{
    if (!mKeyboardMode)
    {
        for (Button* button : buttons)
            if (button->mMouseOver)
                mHilitedButton = button;
    }
    if (mApp->mMousePos != mLastMousePos && mKeyboardMode)
    {
        mKeyboardMode = false;
        if (mHilitedButton)
        {
            mHilitedButton->mMouseOver = false;
            mHilitedButton->mDown = false;
        }
        mHilitedButton = nullptr;
    }
    mLastMousePos = mApp->mMousePos;
}

bool HiliteMenu::ClickOnJumpRelease(Button& button, JumpRelease release)
{
    button.mMouseOver = true;
    bool jumpChanged = mApp->mControlChanged[Control::Jump];
    if (mApp->mControlPressed[Control::Jump])
    {
        button.mDown = true;
        if (jumpChanged)
            mApp->mSoundClickButton.Play(kFullVolume);
        return false;
    }
    bool shownPressed = button.mDown;
    // Released, the button stops looking pressed; a screen that waits for the press keeps a
    // press the mouse made until Jump's own release.
    if (release == JumpRelease::Alone)
        button.mDown = false;
    if (!jumpChanged || (release == JumpRelease::AfterPress && !shownPressed))
        return false;
    button.mDown = false;
    Notify(&button);
    return true;
}
