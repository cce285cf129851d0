// ControlBlock: counts itself into the control states, so that blocks opened inside one
// another (the options over the in-game menu's dialog) release the controls only together.
#include "game/ControlBlock.h"

#include "game/ControlStates.h"

ControlBlock::ControlBlock(ControlStates& states) : mStates(states)
{
    ++mStates.mBlocks;
    mStates.UpdateControlStates();
}

ControlBlock::~ControlBlock()
{
    --mStates.mBlocks;
}
