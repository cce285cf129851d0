// Rubble: a girder of the rubble board brought down as falling wreckage. The girder stays a
// level piece, drawn by the board, and the rubble moves its two ends every update so that it
// drops ever faster while turning slowly. A hero under its edge is crushed and carried down
// with it; one who only just gets clear earns a close call. Landing on another girder it
// smashes, and it and its girder are gone (and a carried hero with them); past the bottom of
// the board it vanishes.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

class Board_RubbleRouser;
class GameObject;

class Rubble : public Object
{
public:
    // The girder's first and last points become the ends; the girder must have two at least.
    // It is moved to the end of the board's pieces, to be drawn over the others.
    Rubble(Board_RubbleRouser* board, GameObject* piece);

    // The fall and spin, the ends written back into the girder, the crush and close call,
    // then the smash or the fall out of the board.
    void Update() override;

    // The edge that crushes: one long side of the drawn girder, end to end.
    Line CrushEdge() const;

    Board_RubbleRouser* mBoard;
    GameObject* mPiece;
    float mFallSpeed = kStartSpeed;
    // Degrees per update.
    float mSpin;
    Point mEnds[2];
    Point mCentre;
    bool mCarrying = false;

    static constexpr float kStartSpeed = 0.1f;
    static constexpr float kGravity = 0.15f;
    static constexpr float kSpin = 0.2f;
    // The edge crushes short of its ends by this much, and a hero this far beyond them has had
    // a close call.
    static constexpr float kEdgeMargin = 10.0f;
    // The part of the hero the rubble hits: a narrow ellipse round his position.
    static constexpr float kHeroRadiusX = 5.0f;
    static constexpr float kHeroRadiusY = 22.0f;
    // Below this the centre has left the board.
    static constexpr float kFallenOut = 540.0f;

private:
    void Sparks();
    void Fall();
    void WriteBack();
    void CrushHero();
    bool LandsOnGirder();
    void Smash();
    // The rubble and its girder leave the board.
    void Vanish();
    void Dust();
    void EndCarriedHero();
};
