// ControlBlock: holds the six controls silent for as long as it lives. A dialog or a name
// entry that takes the keyboard for itself keeps one, so that typing never also runs, jumps
// or presses a button; the controls come back when the last block ends, whichever way the
// holder goes.
#pragma once

class ControlStates;

class ControlBlock
{
public:
    // Clears every control flag at once: a key already down does not reach the game.
    explicit ControlBlock(ControlStates& states);
    ~ControlBlock();
    ControlBlock(const ControlBlock&) = delete;
    ControlBlock& operator=(const ControlBlock&) = delete;

private:
    ControlStates& mStates;
};
