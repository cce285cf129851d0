// Animator_Splash: the splash where something enters a board's water: the splash picture
// squashed over half a sine turn, widening and rising, then sinking back into the surface.
// It always sits on the water surface as the board last drew it, whatever its own y.
#pragma once

#include "effects/Animator_Sprite.h"

class Board;

class Animator_Splash : public Animator_Sprite
{
public:
    Animator_Splash(Sprite* sprite, Board* board);

    // Only the half turn advances; the splash neither moves nor fades, and ends at 180.
    void Update() override;
    // In the current colour, without rotation, mirroring or the effect's alpha.
    void Draw() override;

    // Degrees of the half turn, 0 at creation.
    float mSplashAngle = 0.0f;
    Board* mBoard;

    static constexpr float kTurnStep = 6.0f;
    static constexpr float kHalfTurn = 180.0f;
    // At its widest the splash is this many times its picture's width.
    static constexpr float kWidest = 1.5f;
    // Each frame its height flickers by up to this share.
    static constexpr float kFlicker = 0.1f;
    // Drawn this far below the surface line.
    static constexpr float kBelowSurface = 2.0f;
};
