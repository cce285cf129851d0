// Keyboard: the polled key state, this update's snapshot and the previous one, and the
// display names of the key codes shown on the key-customisation page. A key pressed and let
// go between two snapshots still reads as down in the next one, with the modifier keys held
// as it was pressed, so a quick tap or chord is never lost.
#pragma once

#include <cstdint>

class Keyboard
{
public:
    // Key codes are the platform's key symbols, 0 to 511.
    static constexpr int kKeyCount = 512;

    Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;
    virtual ~Keyboard() = default;

    // Takes a new snapshot from a key-state array of count entries (at most kKeyCount are
    // read; the rest of the snapshot is clear). Once per update, before that update's
    // events; the application reads the array from its event source, so tests can hold keys.
    void Poll(const uint8_t* state, int count);
    // A key-press event with its modifier flags: the key and the modifier keys the flags
    // name read as down in the next snapshot, even when they have been let go by then.
    void NotePress(int key, int modifiers = 0);
    // Forgets both snapshots and the presses noted since the last, so keys held while the
    // game was in the background do not count as held.
    void Reset();

    // A code outside 0..511 is no key at all: never down, never named.
    bool IsDown(int key) const;
    bool WasDown(int key) const;
    bool WentDown(int key) const;
    static const char* KeyName(int key);

    // The buffer the latest Poll wrote; the other one holds the previous update.
    int mCurrent = 0;
    uint8_t mState[2][kKeyCount] = {};
    // Keys pressed since the last snapshot.
    uint8_t mPressed[kKeyCount] = {};
    static const char* mKeyName[kKeyCount];

private:
    static bool Assigned(int key) { return key >= 0 && key < kKeyCount; }
};

extern Keyboard gKeyboard;
