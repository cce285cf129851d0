// Key snapshots (held, previously held, newly down, tapped between two), the key-name
// table, and the joystick without a device.
#include <gtest/gtest.h>

#include <SDL_keysym.h>

#include <vector>

#include "ScopedVariable.h"
#include "platform/InputManager.h"
#include "platform/Joystick.h"
#include "platform/Keyboard.h"

namespace {

// The code held in most tests; KeyNames maps 97 to "A".
constexpr int kKeyA = 97;

// Builds a platform array of kKeyCount entries with 1 at each given code; every code must lie in 0
// to kKeyCount-1, as operator[] does not check.
std::vector<uint8_t> Held(std::initializer_list<int> keys)
{
    std::vector<uint8_t> state(Keyboard::kKeyCount, 0);
    for (int k : keys)
        state[k] = 1;
    return state;
}

// Trace: the first Poll holding A gives IsDown and WentDown; a second identical Poll gives WasDown
// but not WentDown; Reset forgets the earlier snapshot so A is newly down again; an empty Poll
// leaves WasDown true and IsDown false.
TEST(KeyboardTest, SnapshotsTellHeldFromNewlyDown)
{
    Keyboard k;
    auto a = Held({kKeyA});
    k.Poll(a.data(), static_cast<int>(a.size()));
    EXPECT_TRUE(k.IsDown(kKeyA));
    EXPECT_TRUE(k.WentDown(kKeyA)) << "first update with the key held is a new press";
    k.Poll(a.data(), static_cast<int>(a.size()));
    EXPECT_TRUE(k.IsDown(kKeyA));
    EXPECT_TRUE(k.WasDown(kKeyA));
    EXPECT_FALSE(k.WentDown(kKeyA)) << "held over two updates is not a new press";
    k.Reset();
    k.Poll(a.data(), static_cast<int>(a.size()));
    EXPECT_TRUE(k.WentDown(kKeyA)) << "after Reset a held key reads as newly down";
    auto none = Held({});
    k.Poll(none.data(), static_cast<int>(none.size()));
    EXPECT_FALSE(k.IsDown(kKeyA));
    EXPECT_TRUE(k.WasDown(kKeyA));
}

// State at the first poll, whether NotePress runs and then Reset before the second poll, the state
// at the second poll, and IsDown and WentDown expected after it.
struct PressCase
{
    const char* mName;
    bool mHeldBefore;
    bool mNoted;
    bool mHeldAtPoll;
    bool mReset;
    bool mDown;
    bool mWentDown;
};

// A noted press makes the key read as down at the next poll even when it was released first, so a
// tap between polls is not lost; a Reset after the note discards it, and a third poll shows the
// note lasts one snapshot.
TEST(KeyboardTest, AKeyPressedBetweenTwoSnapshotsReadsAsDownInTheNext)
{
    const PressCase cases[] = {
        {"tapped and let go before the poll", false, true, false, false, true, true},
        {"pressed and still held", false, true, true, false, true, true},
        {"pressed again while held", true, true, true, false, true, false},
        {"held, no event", true, false, true, false, true, false},
        {"forgotten by a reset", false, true, false, true, false, false},
    };
    for (const PressCase& c : cases)
    {
        Keyboard k;
        auto before = c.mHeldBefore ? Held({kKeyA}) : Held({});
        k.Poll(before.data(), static_cast<int>(before.size()));
        if (c.mNoted)
            k.NotePress(kKeyA);
        if (c.mReset)
            k.Reset();
        auto now = c.mHeldAtPoll ? Held({kKeyA}) : Held({});
        k.Poll(now.data(), static_cast<int>(now.size()));
        EXPECT_EQ(k.IsDown(kKeyA), c.mDown) << c.mName;
        EXPECT_EQ(k.WentDown(kKeyA), c.mWentDown) << c.mName;
        k.Poll(now.data(), static_cast<int>(now.size()));
        EXPECT_EQ(k.IsDown(kKeyA), c.mHeldAtPoll) << c.mName << ": one snapshot only";
    }
}

TEST(KeyboardTest, ATappedKeyBringsTheModifiersHeldAsItWasPressed)
{
    // NotePress with a modifier mask must mark only those modifiers' keys as down in the next
    // snapshot, along with the tapped key.
    const int c = 99, leftCtrl = 306, rightShift = 303, leftShift = 304, leftAlt = 308;
    Keyboard k;
    auto none = Held({});
    k.Poll(none.data(), static_cast<int>(none.size()));
    k.NotePress(c, KMOD_LCTRL | KMOD_RSHIFT);
    k.Poll(none.data(), static_cast<int>(none.size()));
    EXPECT_TRUE(k.WentDown(c));
    EXPECT_TRUE(k.IsDown(leftCtrl));
    EXPECT_TRUE(k.IsDown(rightShift));
    EXPECT_FALSE(k.IsDown(leftShift)) << "only the modifiers the press names";
    EXPECT_FALSE(k.IsDown(leftAlt));
}

TEST(KeyboardTest, ShortPlatformArrayLeavesTheRestClear)
{
    Keyboard k;
    auto full = Held({kKeyA, 300});
    k.Poll(full.data(), static_cast<int>(full.size()));
    // The platform now reports only 200 entries; code 300, held in the first poll, must not carry
    // over.
    k.Poll(full.data(), 200);
    EXPECT_TRUE(k.IsDown(kKeyA));
    EXPECT_FALSE(k.IsDown(300)) << "entries beyond the platform's count must be cleared";
}

TEST(KeyboardTest, CodesOutsideTheTableAreUnassigned)
{
    Keyboard k;
    // Every in-range key held, so a code outside the table that read as down would show.
    auto all = std::vector<uint8_t>(Keyboard::kKeyCount, 1);
    k.Poll(all.data(), static_cast<int>(all.size()));
    for (int code : {-1, -300, Keyboard::kKeyCount, 100000})
    {
        // Codes such as -1 or 100000 must be ignored by NotePress and read as up, not indexed into
        // the table.
        k.NotePress(code);
        EXPECT_FALSE(k.IsDown(code)) << code;
        EXPECT_FALSE(k.WasDown(code)) << code;
        EXPECT_FALSE(k.WentDown(code)) << code;
        EXPECT_STREQ(Keyboard::KeyName(code), "???") << code;
    }
}

TEST(KeyboardTest, KeyNames)
{
    Keyboard k;
    struct Case
    {
        int mCode;
        const char* mName;
    };
    const Case cases[] = {
        {42, "* (KEYPAD)"}, {268, "???"}, {97, "A"},           {122, "Z"},           {65, "???"},
        {48, "0"},          {57, "9"},    {256, "0 (KEYPAD)"}, {265, "9 (KEYPAD)"},  {282, "F1"},
        {296, "F15"},       {297, "???"}, {0, "WEB STOP"},     {92, "\\"},           {96, "`"},
        {273, "UP ARROW"},  {309, "???"}, {310, "???"},        {319, "APPLICATION"}, {320, "???"},
        {511, "???"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Keyboard::KeyName(c.mCode), c.mName) << "code " << c.mCode;
}

TEST(JoystickTest, AxisValuesTruncateTowardZero)
{
    struct Case
    {
        int mRaw;
        float mValue;
    };
    // The cases fit raw / 1000 truncated toward zero: 999 and -999 give 0, -1500 gives -1, 32767
    // gives 32.
    const Case cases[] = {{-1500, -1.0f}, {999, 0.0f},      {-999, 0.0f},
                          {32767, 32.0f}, {-32768, -32.0f}, {1000, 1.0f}};
    for (const Case& c : cases)
        EXPECT_EQ(Joystick::AxisValue(c.mRaw), c.mValue) << c.mRaw;
}

TEST(JoystickTest, NoDeviceIsNotAnError)
{
    // With the dummy video driver, Attach rejects -1 and count, one past the last device, and
    // leaves the joystick empty; Poll then clears a button set by hand and puts the axis at the
    // origin.
    ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    Joystick j;
    int count = Joystick::GetJoystickCount();
    EXPECT_TRUE(gInputManager.mJoysticksReady);
    EXPECT_FALSE(j.Attach(-1));
    EXPECT_FALSE(j.Attach(count));
    EXPECT_EQ(j.mDevice, nullptr);
    EXPECT_EQ(j.mButtonCount, 0);
    EXPECT_STREQ(j.mName, "");
    j.mButtons[j.mCurrent][3] = 1;
    j.Poll();
    EXPECT_EQ(j.mAxis, Point(0.0f, 0.0f));
    EXPECT_EQ(j.mButtons[j.mCurrent][3], 0) << "a detached joystick reads as released";
}

} // namespace
