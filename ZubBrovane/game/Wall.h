// Wall: a vertical wall centred on its first point's x, from its first point's y down to its
// second's, drawn as wall tiles laid from the bottom up. It blocks the hero sideways and
// bears him like a floor. A whole-piece cut dissolves it and removes it.
#pragma once

#include "game/GameObject.h"

class Wall : public GameObject
{
public:
    Wall() { mType = PieceType::Wall; }

    // Counts the cuts and, once a whole-piece cut has dissolved, kills the wall.
    void Update() override;
    // Only the bounds: one tile width (of the normal set) wide.
    void Generate() override;
    // Anywhere inside the bounds, unless the wall is cut; band cuts do not matter.
    bool Pick(int x, int y) override;
    void Draw() override;

private:
    void DrawTiles();
};
