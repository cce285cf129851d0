// Girder: the beam the hero walks on, straight or curved along its points, drawn as one
// textured strip that wobbles when struck and loses bands where disintegrators cut it.
#pragma once

#include "game/GameObject.h"

class Girder : public GameObject
{
public:
    Girder() { mType = PieceType::Girder; }

    // The strip through all points: a curve when smooth, straight segments otherwise.
    void Generate() override;
    void Draw() override;

private:
    // The strip in the vertical bands beside the cuts in force, each cut dissolving inside
    // its own rectangle.
    void DrawCut();
    void DrawBand(float left, float width);
};
