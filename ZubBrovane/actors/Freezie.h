// Freezie: the freezing ghost of the freezer-burn board. It glides along rows and columns,
// never diagonally, bounces back from just beyond the page's edges, and turns towards the hero
// whenever he comes within reach of its row or column; touching him shuts him in ice. It hums
// as it glides and whooshes when it turns after him.
#pragma once

#include "game/Player.h"

namespace FreezieDir {
enum : int
{
    Up,
    Down,
    Right,
    Left
};
} // namespace FreezieDir

class Freezie : public Player
{
public:
    // At a random speed of 1 to 1.25 px an update, heading right; the board places it.
    Freezie();

    // Glide, bounce off the edges, chase and catch, then the turn sound and the hum.
    void Update() override;
    // A soft additive glow a size larger, then the body, both turned to its heading.
    void Draw() override;

    // The catch: this freezie goes, and the board's hero is frozen.
    void Boom();

    int mMoveDir = FreezieDir::Right;
    float mFrame = 0.0f;
    float mSpeed;
    int mMoveSoundTicks = kHumEvery;

    static constexpr int kHumEvery = 100;
    static constexpr float kHumVolume = 0.25f;
    static constexpr float kMinSpeed = 1.0f;
    static constexpr float kSpeedRange = 0.25f;
    static constexpr int kFrames = 20;
    static constexpr float kFrameStep = 0.2f;
    // It turns back once this far beyond the page, so that it never leaves it for good.
    static constexpr float kEdgeLeft = -30.0f;
    static constexpr float kEdgeRight = 830.0f;
    static constexpr float kEdgeTop = -30.0f;
    static constexpr float kEdgeBottom = 580.0f;
    // The hero within this many pixels of its row or column is seen.
    static constexpr float kSight = 10.0f;
    static constexpr float kReach = 25.0f;
    // Turning after the hero whooshes a little higher, the catch a little lower.
    static constexpr float kPitchRange = 0.2f;
    static constexpr float kGlowScale = 1.25f;
    static constexpr float kGlowAlpha = 0.5f;

private:
    void Glide();
    void TurnAtEdges();
    // Turns towards the hero when he lies in reach of its row or column, across its line of
    // travel first.
    void Chase(const Point& hero);
    void TurnAcross(const Point& hero, bool horizontal);
    void Hum();
    float Heading() const;
};
