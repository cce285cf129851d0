// Control states: the six controls' held and changed flags from the configured keys and
// the joystick, update by update, and their silence while a dialog blocks them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "game/ControlBlock.h"
#include "game/ControlStates.h"
#include "platform/Keyboard.h"

namespace {

constexpr int kSpace = 32;
constexpr int kEscape = 27;
// This code and 600 show that key codes go above 255; 600 is used as one beyond the key table.
constexpr int kLeftArrow = 276;
constexpr int kKeyA = 97;

// One update: the keys held, then the flags of one control that must result.
struct KeyUpdate
{
    // Every key not listed is up for this update.
    std::vector<int> mHeld;
    bool mPressed;
    bool mChanged;
};

struct KeyCase
{
    const char* mName;
    // Only the jump key is configurable here; Left and Menu keep their fixed keys.
    int mJumpKey; // the configured jump key
    int mControl; // the control checked
    std::vector<KeyUpdate> mUpdates;
};

// Each call is one key frame: a whole table with only the given keys down, handed to the global
// keyboard.
void PollKeys(const std::vector<int>& held)
{
    // Zeroed so that every key not listed reads as up.
    uint8_t state[Keyboard::kKeyCount] = {};
    for (int key : held)
        state[key] = 1;
    gKeyboard.Poll(state, Keyboard::kKeyCount);
}

// gKeyboard is global, so it is reset on both sides of each test to keep held keys from leaking
// into the next one.
class ControlStatesTest : public testing::Test
{
protected:
    void SetUp() override { gKeyboard.Reset(); }
    void TearDown() override { gKeyboard.Reset(); }
    ControlStates mStates;
};

TEST_F(ControlStatesTest, KeysGiveHeldAndChangedFlagsUpdateByUpdate)
{
    // Changed is true only in the update where held differs from the update before: a press and a
    // release both set it, holding does not.
    const KeyCase cases[] = {
        {"jump pressed, held, released",
         kSpace,
         Control::Jump,
         {{{kSpace}, true, true}, {{kSpace}, true, false}, {{}, false, true}, {{}, false, false}}},
        {"left arrow moves left",
         kSpace,
         Control::Left,
         {{{kLeftArrow}, true, true}, {{kLeftArrow}, true, false}}},
        {"escape is the menu control",
         kSpace,
         Control::Menu,
         {{{kEscape}, true, true}, {{}, false, true}}},
        {"a reconfigured jump key replaces space",
         kKeyA,
         Control::Jump,
         {{{kSpace}, false, false}, {{kKeyA}, true, true}}},
        {"a key code beyond the key table is never held",
         600,
         Control::Jump,
         {{{kSpace}, false, false}}},
        {"another control's key leaves jump alone",
         kSpace,
         Control::Jump,
         {{{kLeftArrow}, false, false}}},
    };
    for (const KeyCase& c : cases)
    {
        // Resetting per case keeps the last case's held keys from making the first update of this
        // one a release.
        gKeyboard.Reset();
        mStates.mJumpControl = c.mJumpKey;
        for (size_t u = 0; u < c.mUpdates.size(); ++u)
        {
            PollKeys(c.mUpdates[u].mHeld);
            mStates.UpdateControlStates();
            EXPECT_EQ(mStates.mControlPressed[c.mControl], c.mUpdates[u].mPressed)
                << c.mName << ", update " << u;
            EXPECT_EQ(mStates.mControlChanged[c.mControl], c.mUpdates[u].mChanged)
                << c.mName << ", update " << u;
        }
    }
}

// Changed is worked out again from the last two key frames on every refresh, not kept from the
// last flag, so a reader clearing it does not stop a second refresh in the same update from
// setting it.
TEST_F(ControlStatesTest, SecondRefreshInOneUpdateGivesTheSameKeyFlags)
{
    PollKeys({kSpace});
    mStates.UpdateControlStates();
    mStates.mControlChanged[Control::Jump] = false; // a reader that acted on the press
    mStates.UpdateControlStates();
    EXPECT_TRUE(mStates.mControlPressed[Control::Jump]);
    EXPECT_TRUE(mStates.mControlChanged[Control::Jump])
        << "the refresh must set the flag again from the key frames";
}

void ExpectAllSilent(const ControlStates& states, const char* when)
{
    for (int c = 0; c < Control::Count; ++c)
    {
        EXPECT_FALSE(states.mControlPressed[c]) << when << ": control " << c;
        EXPECT_FALSE(states.mControlChanged[c]) << when << ": control " << c;
    }
}

// Building a ControlBlock clears every flag at once and keeps them clear through updates; the
// block ends when the object is destroyed.
TEST_F(ControlStatesTest, ABlockSilencesEveryControlAtOnceUntilItEnds)
{
    PollKeys({kSpace, kLeftArrow, kEscape});
    mStates.UpdateControlStates();
    {
        ControlBlock block(mStates);
        EXPECT_TRUE(mStates.ControlsBlocked());
        ExpectAllSilent(mStates, "as the block begins, before the next update");
        PollKeys({kSpace, kLeftArrow, kEscape});
        mStates.UpdateControlStates();
        ExpectAllSilent(mStates, "an update under the block");
    }
    EXPECT_FALSE(mStates.ControlsBlocked());
    // Unblocked while the keys are still held: held, but no new press.
    PollKeys({kSpace, kLeftArrow, kEscape});
    // The keys were already down in the frame polled under the block, so the release of the block
    // makes no press: held is true, changed is false.
    mStates.UpdateControlStates();
    EXPECT_TRUE(mStates.mControlPressed[Control::Jump]);
    EXPECT_FALSE(mStates.mControlChanged[Control::Jump]);
}

// A dialog opened over another that blocks the controls must not hand them back when it
// closes while the one below is still open.
TEST_F(ControlStatesTest, NestedBlocksReleaseTheControlsOnlyWhenTheLastEnds)
{
    // The outer block lives in a unique_ptr so that it can be ended at a chosen point after the
    // inner one.
    auto outer = std::make_unique<ControlBlock>(mStates);
    {
        ControlBlock inner(mStates);
    }
    EXPECT_TRUE(mStates.ControlsBlocked()) << "the outer block still holds them";
    PollKeys({kSpace});
    mStates.UpdateControlStates();
    ExpectAllSilent(mStates, "after the inner block ended");
    outer.reset();
    EXPECT_FALSE(mStates.ControlsBlocked());
    // The empty frame is needed for a new press: without it, space held since the earlier poll
    // would show no change.
    PollKeys({});
    PollKeys({kSpace});
    mStates.UpdateControlStates();
    // WentDown is checked here rather than the raw flags, and it must report the fresh press.
    EXPECT_TRUE(mStates.WentDown(Control::Jump)) << "a new press counts once both have ended";
}

// The joystick is polled only when enabled and the menu key is not held; each poll flips
// its button buffers, which is how the test sees whether it was polled.
TEST_F(ControlStatesTest, JoystickIsPolledOnlyWhenEnabledAndMenuKeyIsUp)
{
    struct Case
    {
        const char* mName;
        bool mEnabled;
        std::vector<int> mHeld;
        bool mPolled;
    };
    const Case cases[] = {
        {"enabled", true, {}, true},
        {"disabled", false, {}, false},
        {"enabled with the menu key held", true, {kEscape}, false},
    };
    for (const Case& c : cases)
    {
        mStates.mEnableJoystick = c.mEnabled;
        PollKeys(c.mHeld);
        // Each poll flips this buffer index, so a change in it shows that a poll happened.
        int buffer = mStates.mJoystick.mCurrent;
        mStates.UpdateControlStates();
        EXPECT_EQ(mStates.mJoystick.mCurrent != buffer, c.mPolled) << c.mName;
    }
}

// An enabled joystick with no device behind it adds no flags, so only space's Jump flags show.
TEST_F(ControlStatesTest, EnabledJoystickWithoutDeviceLeavesOnlyTheKeys)
{
    mStates.mEnableJoystick = true;
    PollKeys({kSpace});
    mStates.UpdateControlStates();
    for (int c = 0; c < Control::Count; ++c)
    {
        EXPECT_EQ(mStates.mControlPressed[c], c == Control::Jump) << "control " << c;
        EXPECT_EQ(mStates.mControlChanged[c], c == Control::Jump) << "control " << c;
    }
}

// Builds one joystick sample from an axis and two buttons.
JoystickSample Stick(float x, float y, bool b0 = false, bool b1 = false)
{
    JoystickSample s;
    s.mAxis = Point(x, y);
    s.mButton0 = b0;
    s.mButton1 = b1;
    return s;
}

// Flags as a string of six characters in Control order (Up Down Left Right Jump Menu).
std::string Flags(const bool* flags)
{
    std::string s;
    for (int c = 0; c < Control::Count; ++c)
        s += flags[c] ? '1' : '0';
    return s;
}

TEST_F(ControlStatesTest, JoystickAddsToTheKeyFlags)
{
    struct Case
    {
        const char* mName;
        std::vector<int> mHeld; // keys held in this and the previous update
        JoystickSample mBefore;
        JoystickSample mAfter;
        const char* mPressed;
        const char* mChanged;
    };
    // From the cases: a nonzero x axis that differs from the last sample sets Left and Right
    // changed, and y sets Up and Down changed, in the same way. A return to the centre marks
    // nothing. Button 0 drives Jump and button 1 drives Menu, and a button's change marks Changed
    // even while the jump key keeps Jump held.
    const Case cases[] = {
        {"stick pushed left", {}, Stick(0, 0), Stick(-32, 0), "001000", "001100"},
        {"stick held left", {}, Stick(-32, 0), Stick(-32, 0), "001000", "000000"},
        {"stick eased from -32 to -20", {}, Stick(-32, 0), Stick(-20, 0), "001000", "001100"},
        {"stick back to the centre", {}, Stick(-32, 0), Stick(0, 0), "000000", "000000"},
        {"stick pushed down", {}, Stick(0, 0), Stick(0, 5), "010000", "110000"},
        {"stick pushed up and right", {}, Stick(0, 0), Stick(3, -3), "100100", "111100"},
        {"button 0 pressed", {}, Stick(0, 0), Stick(0, 0, true), "000010", "000010"},
        {"button 0 released", {}, Stick(0, 0, true), Stick(0, 0), "000000", "000010"},
        {"button 1 pressed", {}, Stick(0, 0), Stick(0, 0, false, true), "000001", "000001"},
        {"button 0 steady with the jump key held",
         {kSpace},
         Stick(0, 0, true),
         Stick(0, 0, true),
         "000010",
         "000000"},
        {"button 0 released with the jump key held",
         {kSpace},
         Stick(0, 0, true),
         Stick(0, 0),
         "000010",
         "000010"},
    };
    for (const Case& c : cases)
    {
        gKeyboard.Reset();
        // Polling twice puts the keys in both the previous and the current frame, so the keys
        // alone change nothing, and any Changed flag comes from the joystick.
        PollKeys(c.mHeld);
        PollKeys(c.mHeld);
        mStates.UpdateControlStates();
        mStates.AddJoystickStates(c.mBefore, c.mAfter);
        EXPECT_EQ(Flags(mStates.mControlPressed), c.mPressed) << c.mName << ": held";
        EXPECT_EQ(Flags(mStates.mControlChanged), c.mChanged) << c.mName << ": changed";
    }
}

} // namespace
