// Saucer: one of the flying saucers of the saucer board. It waits and travels along smooth
// paths, the board's waypoints first and then wanders of its own; when the hero comes close
// and no other saucer is after him it swoops beside and above him, lowers its emitter and
// sweeps a death ray along the girder towards him. A cannon bolt explodes it, and it tumbles
// off the page as a shaking silhouette trailing smoke.
#pragma once

#include <deque>

#include "core/BSpline.h"
#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Matrix.h"
#include "game/Player.h"

class Board_CloseEncounters;

namespace SaucerMode {
enum : int
{
    Wait = 0,
    Travel = 1,
    Chase = 2,
    Attack = 3,
    // Take the next queued mode, or plan a wander.
    Next = 5,
    Falling = 6
};
} // namespace SaucerMode

class Saucer : public Player
{
public:
    // A saucer of a random colour, waiting, on the board's sky.
    explicit Saucer(Board_CloseEncounters* sky);
    // Gives back its use of the laser loop, if it still holds one.
    ~Saucer() override;

    void Update() override;
    void Draw() override;

    void Wait(int updates);
    // Queues a mode to take after the current wait.
    void AddModeQueue(int mode);
    void AddTravelPos(Point p);
    // Sets off along the travel path from its start.
    void Travel();
    // Becomes the board's chaser, when the hero is in play.
    void Chase();
    // Lowers the ray onto the girder beside the hero and starts the sweep.
    void Attack();
    // Hit by a cannon bolt flying at `velocity`: out of the board's saucers, falling.
    void Explode(Point velocity);

    // Whether it is waiting or travelling, and so may set off after the hero.
    bool Free() const { return mMode == SaucerMode::Wait || mMode == SaucerMode::Travel; }

    Board_CloseEncounters* mSky;
    int mMode = SaucerMode::Wait;
    std::deque<int> mModeQueue;
    Color mBeamColor;
    float mFrame;
    // 1 draws the pictures mirrored left to right.
    int mFacing = 1;
    // Degrees; the pictures bob with its sine.
    float mHoverPhase;
    int mWaitTime = 0;
    BSpline mTravelPath;
    float mTravelT = 0.0f;
    BSpline mChasePath;
    float mChaseT = 0.0f;
    // -1 or +1: the side of the hero it attacks from, and whether he was above it (+1).
    float mChaseSide = 0.0f;
    float mChaseAbove = 0.0f;
    Point mChaseStart;
    // It was already on its attacking side of the hero when the chase began.
    bool mOnSide = false;
    // How far the emitter is lowered, 0 to kFullCharge.
    float mCharge = 0.0f;
    float mSweepDir = 1.0f;
    int mAttackTime = 0;
    // The ray's ends, relative to the saucer.
    Point mBeamStart;
    Point mBeamEnd;
    // The ray left the page without meeting a girder.
    bool mBeamMissed = false;
    int mChaseCooldown = 0;
    bool mKilledHero = false;
    Point mFallVelocity;
    float mFallSpin = 0.0f;
    // It holds one use of the laser loop, taken at its attack and given back once.
    bool mHoldsLaser = false;

    static constexpr float kFullCharge = 30.0f;
    static constexpr float kChaseReach = 140.0f;
    static constexpr int kCooldownAfterMiss = 100;
    static constexpr int kCooldownAfterKill = 500;
    static constexpr int kAttackTicks = 200;
    static constexpr int kRayMaxSteps = 500;

private:
    void UpdateFalling();
    void PlanWander();
    void StepNext();
    void StepTravel();
    void StepAttack();
    void SweepAndKill();
    void TrackGirder(float restY);
    void EndAttack();
    void StepChase();
    void StepFree();
    void ReleaseLaser();
    Matrix Placed(Point offset) const;
    void DrawBeam(float bob);
};
