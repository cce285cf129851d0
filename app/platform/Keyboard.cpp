// The key snapshots and the key-name table.
#include "platform/Keyboard.h"

#include <SDL_keysym.h>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {
// Keeps two key snapshots, alternating which one is current, and folds into each new one the
// presses noted since the last, together with the modifier keys their flags named. The constructor
// fills the shared name table: every code starts as the placeholder, then runs of digits, letters,
// keypad digits and function keys are written, then the single named keys, so a later entry
// replaces an earlier one on the same code.
constexpr const char* kUnnamed = "???";

// The modifier keys a key press names in its modifier flags.
struct ModifierKey
{
    int mFlag;
    int mKey;
};
// Maps each modifier flag to the key code of that modifier, so NotePress can mark the modifiers
// held during a press as down too.
constexpr ModifierKey kModifierKeys[] = {
    {KMOD_LSHIFT, SDLK_LSHIFT}, {KMOD_RSHIFT, SDLK_RSHIFT}, {KMOD_LCTRL, SDLK_LCTRL},
    {KMOD_RCTRL, SDLK_RCTRL},   {KMOD_LALT, SDLK_LALT},     {KMOD_RALT, SDLK_RALT},
    {KMOD_LMETA, SDLK_LMETA},   {KMOD_RMETA, SDLK_RMETA},
};

struct KeyNameEntry
{
    int mKey;
    const char* mName;
};

// Keys that are not digits, letters, keypad digits or function keys.
constexpr KeyNameEntry kNamedKeys[] = {
    {0, "WEB STOP"},
    {8, "BACKSPACE"},
    {9, "TAB"},
    {13, "ENTER"},
    {27, "ESC"},
    {32, "SPACE"},
    {39, "'"},
    {42, "* (KEYPAD)"},
    {44, ","},
    {46, "."},
    {47, "/"},
    {59, ";"},
    {61, "="},
    {91, "["},
    {92, "\\"},
    {93, "]"},
    {95, "-"},
    {96, "`"},
    {127, "DELETE"},
    {266, ". (KEYPAD)"},
    {267, "/ (KEYPAD)"},
    {269, "- (KEYPAD)"},
    {270, "+ (KEYPAD)"},
    {271, "ENTER (KEYPAD)"},
    {273, "UP ARROW"},
    {274, "DOWN ARROW"},
    {275, "RIGHT ARROW"},
    {276, "LEFT ARROW"},
    {277, "INSERT"},
    {278, "HOME"},
    {279, "END"},
    {280, "PAGE UP"},
    {281, "PAGE DOWN"},
    {300, "NUMLOCK"},
    {301, "CAPS LOCK"},
    {302, "SCROLL LOCK"},
    {303, "RIGHT SHIFT"},
    {304, "LEFT SHIFT"},
    {305, "RIGHT CTRL"},
    {306, "LEFT CTRL"},
    {307, "RIGHT ALT"},
    {308, "LEFT ALT"},
    {311, "LEFT WIN"},
    {312, "RIGHT WIN"},
    {319, "APPLICATION"},
};

constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr const char* kLetters[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                    "S", "T", "U", "V", "W", "X", "Y", "Z"};
constexpr const char* kKeypadDigits[] = {"0 (KEYPAD)", "1 (KEYPAD)", "2 (KEYPAD)", "3 (KEYPAD)",
                                         "4 (KEYPAD)", "5 (KEYPAD)", "6 (KEYPAD)", "7 (KEYPAD)",
                                         "8 (KEYPAD)", "9 (KEYPAD)"};
constexpr const char* kFunctionKeys[] = {"F1", "F2",  "F3",  "F4",  "F5",  "F6",  "F7", "F8",
                                         "F9", "F10", "F11", "F12", "F13", "F14", "F15"};

constexpr int kFirstDigit = 48;
constexpr int kFirstLetter = 97;
constexpr int kFirstKeypadDigit = 256;
constexpr int kFirstFunctionKey = 282;

// Writes the names into consecutive codes from first: kLetters at 97 names codes 97 to 122 as A to
// Z. The caller must keep first + N within the table.
template <size_t N>
void NameRun(const char** table, int first, const char* const (&names)[N])
{
    for (size_t i = 0; i < N; ++i)
        table[first + static_cast<int>(i)] = names[i];
}
} // namespace

// Static, so every Keyboard construction refills it; before any Keyboard exists it holds only null
// pointers.
const char* Keyboard::mKeyName[Keyboard::kKeyCount];

Keyboard::Keyboard()
{
    std::fill(std::begin(mKeyName), std::end(mKeyName), kUnnamed);
    NameRun(mKeyName, kFirstDigit, kDigits);
    NameRun(mKeyName, kFirstLetter, kLetters);
    NameRun(mKeyName, kFirstKeypadDigit, kKeypadDigits);
    NameRun(mKeyName, kFirstFunctionKey, kFunctionKeys);
    // Applied last, so a named key on a code inside one of the runs would replace that run's name.
    for (const KeyNameEntry& e : kNamedKeys)
        mKeyName[e.mKey] = e.mName;
}

void Keyboard::Poll(const uint8_t* state, int count)
{
    mCurrent = 1 - mCurrent;
    uint8_t* snapshot = mState[mCurrent];
    std::memset(snapshot, 0, kKeyCount);
    // A negative count reads nothing and a count above kKeyCount reads only kKeyCount entries;
    // codes past the count stay released.
    int n = std::clamp(count, 0, kKeyCount);
    if (n > 0)
        std::memcpy(snapshot, state, static_cast<size_t>(n));
    // Presses noted since the last poll are ORed in, so a key tapped and let go between polls
    // still reads down here; they are then cleared so each counts in one snapshot only.
    for (int key = 0; key < kKeyCount; ++key)
        snapshot[key] |= mPressed[key];
    std::memset(mPressed, 0, sizeof mPressed);
}

void Keyboard::NotePress(int key, int modifiers)
{
    // A code outside the table is ignored entirely, its modifier flags included.
    if (!Assigned(key))
        return;
    mPressed[key] = 1;
    for (const ModifierKey& m : kModifierKeys)
        if (modifiers & m.mFlag)
            mPressed[m.mKey] = 1;
}

void Keyboard::Reset()
{
    std::memset(mState, 0, sizeof mState);
    std::memset(mPressed, 0, sizeof mPressed);
}

bool Keyboard::IsDown(int key) const
{
    return Assigned(key) && mState[mCurrent][key] != 0;
}

bool Keyboard::WasDown(int key) const
{
    // The other buffer holds the previous snapshot; after Reset both are clear, so no key reads as
    // having been down.
    return Assigned(key) && mState[1 - mCurrent][key] != 0;
}

bool Keyboard::WentDown(int key) const
{
    // True only in the first snapshot where the key is down after one where it was not.
    return IsDown(key) && !WasDown(key);
}

const char* Keyboard::KeyName(int key)
{
    return Assigned(key) ? mKeyName[key] : kUnnamed;
}
