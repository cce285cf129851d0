// Keyboard: the polled key state, this update's snapshot and the previous one, and the
// display names of the key codes shown on the key-customisation page.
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
    // Forgets both snapshots, so keys held while the game was in the background do not
    // count as held.
    void Reset();

    // A code outside 0..511 is no key at all: never down, never named.
    bool IsDown(int key) const;
    bool WasDown(int key) const;
    bool WentDown(int key) const;
    static const char* KeyName(int key);

    // The buffer the latest Poll wrote; the other one holds the previous update.
    int mCurrent = 0;
    uint8_t mState[2][kKeyCount] = {};
    static const char* mKeyName[kKeyCount];

private:
    static bool Assigned(int key) { return key >= 0 && key < kKeyCount; }
};

extern Keyboard gKeyboard;
