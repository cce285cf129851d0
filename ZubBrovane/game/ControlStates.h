// ControlStates: the six controls the game is played with (up, down, left, right, jump,
// menu), their configured keys and joystick, and per update a held and a changed flag for
// each. The application object derives from it, so screens, boards and the hero read the
// flags as mApp->mControlPressed[Control::Jump] and never look at keys themselves.
#pragma once

#include "core/Geometry.h"
#include "platform/Joystick.h"

class Registry;

// Index of the control-state flags.
namespace Control {
enum : int
{
    Up,
    Down,
    Left,
    Right,
    Jump,
    Menu,
    Count
};
} // namespace Control

// The joystick inputs that the control states read: the stick and the first two buttons.
struct JoystickSample
{
    Point mAxis;
    bool mButton0 = false;
    bool mButton1 = false;
};

class ControlStates
{
public:
    // Refreshes the held and changed flags of every control from the keys and joystick.
    void UpdateControlStates();
    // Adds the joystick's part to the flags the keys set, given its inputs before and
    // after this update's poll.
    void AddJoystickStates(const JoystickSample& before, const JoystickSample& after);
    // The key code of each control, in Control order.
    int* ControlKey(int control);
    // The six keys and the joystick switch from the settings; an entry the file lacks
    // keeps its default.
    void ReadControls(Registry& settings);
    void WriteControls(Registry& settings);
    // True in the one update a control goes down.
    bool WentDown(int control) const
    {
        return mControlPressed[control] && mControlChanged[control];
    }

    int mUpControl = kDefaultUpKey;
    int mDownControl = kDefaultDownKey;
    int mLeftControl = kDefaultLeftKey;
    int mRightControl = kDefaultRightKey;
    int mJumpControl = kDefaultJumpKey;
    int mMenuControl = kDefaultMenuKey;
    bool mEnableJoystick = false;
    Joystick mJoystick;

    bool mControlPressed[Control::Count] = {};
    bool mControlChanged[Control::Count] = {};
    // A ControlBlock lives: every flag stays clear.
    bool ControlsBlocked() const { return mBlocks > 0; }

    // SDL key symbols: arrow keys, space and escape.
    static constexpr int kDefaultUpKey = 273;
    static constexpr int kDefaultDownKey = 274;
    static constexpr int kDefaultLeftKey = 276;
    static constexpr int kDefaultRightKey = 275;
    static constexpr int kDefaultJumpKey = 32;
    static constexpr int kDefaultMenuKey = 27;

private:
    friend class ControlBlock;

    static JoystickSample Sample(const Joystick& joystick);

    // The ControlBlocks alive; only they change it.
    int mBlocks = 0;
};
