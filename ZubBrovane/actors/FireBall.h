// FireBall: a dragon's fireball. It flies straight across the board through everything but
// walls, trailing smoke; it bursts just outside the first wall it meets and is gone once well
// beyond the page. A hero it touches is carried off in flames, and dropped to a fall death
// where it bursts or, off the page, wherever he is then.
#pragma once

#include "core/Color.h"
#include "core/Geometry.h"
#include "game/Player.h"

class FireBall : public Player
{
public:
    // Beyond a random side at a random height, flying inwards; a dragon's blaze places it.
    FireBall();

    // Spin, fly, leave the page, carry a hero it touches, smoke, and burst at a wall.
    void Update() override;
    // Its flame, turned to its flight and spinning.
    void Draw() override;

    // Gone in a burst of smoke and flame away from the wall; a hero it carries drops from
    // there.
    void Explode();

    float mFrame;
    float mFlySpeed = kFlySpeed;
    Point mFirePos;
    bool mMovingRight = false;
    // Degrees.
    float mSpin;
    bool mCarrying = false;
    // The serial number of the hero it carries; 0 for none.
    int mCarriedUID = 0;

    static constexpr float kFlySpeed = 5.5f;
    static constexpr int kFrames = 20;
    static constexpr float kFrameStep = 0.3f;
    static constexpr float kSpinStep = 5.0f;
    // Placed beyond either side, somewhere from 50 to 499 px down.
    static constexpr float kStartLeft = -100.0f;
    static constexpr float kStartRight = 900.0f;
    static constexpr float kStartTop = 50.0f;
    static constexpr int kStartSpread = 450;
    // Gone once this far beyond either side.
    static constexpr float kGoneLeft = -100.0f;
    static constexpr float kGoneRight = 900.0f;
    static constexpr float kRadius = 15.0f;
    // The wall probe ahead of its centre.
    static constexpr int kProbeAhead = 5;

private:
    // The hero it carries, while he is still on the board and still carried.
    ZubBrovane* Carried() const;
    void Catch();
    void Smoke();
    // A smoke puff `offset` from its centre, drifting outwards at `offset` over `slowdown`.
    void Puff(Point offset, float slowdown, float scale, float alphaStep, const Color& colour);
    bool WallAhead() const;
    void HalfRing();
    void Flash();
};
