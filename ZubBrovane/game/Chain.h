// Chain: the climbable chain, a rope with its own pictures, a tip at its lower end that
// follows the swing, and a gentler, tighter wave.
#pragma once

#include "game/Rope.h"

class Chain : public Rope
{
public:
    Chain();

    // The chain's drawing ignores Rope::mHidden.
    void Draw() override;

    // The tip may hang this far below the straight chain's bounds.
    static constexpr float kTipReach = 9.0f;

protected:
    HangingLook Look() const override;
};
