// Animator_Bubble: a bubble in a board's water. Under water it moves as a sprite effect
// (rising with upward gravity) and stops at the surface; held at the surface, it drifts
// sideways at a third of its speed for a number of updates and then bursts.
#pragma once

#include "effects/Animator_Sprite.h"

class Board;

class Animator_Bubble : public Animator_Sprite
{
public:
    Animator_Bubble(Sprite* sprite, Board* board);

    void Update() override;

    // Updates left at the surface; the creator sets it.
    float mSurfaceTicks = 0.0f;
    Board* mBoard;

    // A bubble at rest on the surface starts drifting at up to this speed either way.
    static constexpr float kDriftSpeed = 0.25f;
    static constexpr float kDriftShare = 3.0f;
};
