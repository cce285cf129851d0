// HiliteMenu: the hilite moved by the controls and handed back to the mouse.
#include "screens/HiliteMenu.h"

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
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
