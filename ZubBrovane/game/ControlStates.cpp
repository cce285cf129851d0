// ControlStates: the keyboard's snapshot and the joystick turned into the control flags
// once per update, and the control keys kept in the settings file.
#include "game/ControlStates.h"

#include "io/Registry.h"
#include "platform/Keyboard.h"

namespace {

// Settings names of the control keys, in Control order.
const char* const kControlSettings[Control::Count] = {
    "UpControl", "DownControl", "LeftControl", "RightControl", "JumpControl", "MenuControl",
};
const char* const kEnableJoystickSetting = "EnableJoystick";

} // namespace

int* ControlStates::ControlKey(int control)
{
    int* keys[Control::Count] = {&mUpControl,    &mDownControl, &mLeftControl,
                                 &mRightControl, &mJumpControl, &mMenuControl};
    return keys[control];
}

void ControlStates::ReadControls(Registry& settings)
{
    for (int c = 0; c < Control::Count; ++c)
        if (settings.GetEntry(kControlSettings[c]))
            *ControlKey(c) = settings.GetInt(kControlSettings[c]);
    if (settings.GetEntry(kEnableJoystickSetting))
        mEnableJoystick = settings.GetBool(kEnableJoystickSetting);
}

void ControlStates::WriteControls(Registry& settings)
{
    for (int c = 0; c < Control::Count; ++c)
        settings.SetInt(kControlSettings[c], *ControlKey(c));
    settings.SetBool(kEnableJoystickSetting, mEnableJoystick);
}

void ControlStates::UpdateControlStates()
{
    if (ControlsBlocked())
    {
        for (int c = 0; c < Control::Count; ++c)
            mControlPressed[c] = mControlChanged[c] = false;
        return;
    }
    for (int c = 0; c < Control::Count; ++c)
    {
        int key = *ControlKey(c);
        mControlPressed[c] = gKeyboard.IsDown(key);
        mControlChanged[c] = gKeyboard.IsDown(key) != gKeyboard.WasDown(key);
    }
    // Someone holding the menu key is leaving play; the stick must not add to that.
    if (mControlPressed[Control::Menu] || !mEnableJoystick)
        return;
    JoystickSample before = Sample(mJoystick);
    mJoystick.Poll();
    AddJoystickStates(before, Sample(mJoystick));
}

JoystickSample ControlStates::Sample(const Joystick& joystick)
{
    JoystickSample sample;
    sample.mAxis = joystick.mAxis;
    sample.mButton0 = joystick.mButtons[joystick.mCurrent][0] != 0;
    sample.mButton1 = joystick.mButtons[joystick.mCurrent][1] != 0;
    return sample;
}

// The stick only ever adds to what the keys say. Returning it to the centre marks no
// change, so a player letting go of the stick does not read as a new press.
void ControlStates::AddJoystickStates(const JoystickSample& before, const JoystickSample& after)
{
    float x = after.mAxis.mX;
    float y = after.mAxis.mY;
    mControlPressed[Control::Up] |= y < 0.0f;
    mControlPressed[Control::Down] |= y > 0.0f;
    mControlPressed[Control::Left] |= x < 0.0f;
    mControlPressed[Control::Right] |= x > 0.0f;
    mControlPressed[Control::Jump] |= after.mButton0;
    mControlPressed[Control::Menu] |= after.mButton1;
    bool xMoved = x != before.mAxis.mX && x != 0.0f;
    bool yMoved = y != before.mAxis.mY && y != 0.0f;
    mControlChanged[Control::Left] |= xMoved;
    mControlChanged[Control::Right] |= xMoved;
    mControlChanged[Control::Up] |= yMoved;
    mControlChanged[Control::Down] |= yMoved;
    mControlChanged[Control::Jump] |= after.mButton0 != before.mButton0;
    mControlChanged[Control::Menu] |= after.mButton1 != before.mButton1;
}
