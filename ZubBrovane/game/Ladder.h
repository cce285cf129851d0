// Ladder: a vertical ladder at its first point's x, from its first to its last point's y,
// drawn as stacked ladder tiles. A whole-piece cut dissolves it and removes it.
#pragma once

#include "game/GameObject.h"

class Ladder : public GameObject
{
public:
    Ladder() { mType = PieceType::Ladder; }

    // Counts the cuts and, once a whole-piece cut has dissolved, kills the ladder.
    void Update() override;
    // Moves every point to the first point's x and runs the strip through them.
    void Generate() override;
    void Draw() override;

    // No rung shows below the playfield's bottom edge.
    static constexpr float kLowestRung = 521.0f;
    static constexpr float kRungClipBottom = 522.0f;

private:
    // The tiles from the top of the bounds down, clipped to the bounds and the playfield.
    void DrawLadder();
};
