// Ball: a glowing steel ball of the balls-of-steel board. It drops in from above the page,
// bounces on girders with sparks and a clang, settles and rolls downhill along them, and falls
// off their ends until it leaves the bottom of the page, cooling from yellow heat to dull red
// as it goes. Touching one burns the hero to death, and his dying body rides along with it.
#pragma once

#include "core/Color.h"
#include "game/Player.h"

class Girder;

class Ball : public Player
{
public:
    // Above the page at x 0; the creator gives the board and the x it drops at.
    Ball();
    // A hero still riding the ball is let go.
    ~Ball() override;

    void Update() override;
    // The glow, the ball turned a little towards where it rolls, and its band turning with
    // the distance travelled.
    void Draw() override;

    // The ball's radius.
    float Radius() const { return kRadius * mScale; }
    // The colour the steel glows at its present heat, from yellow-white to dull red.
    Color HeatColor() const;

    // Pixels per update, + downwards.
    float mVelocityY = 0.0f;
    // -1 rolling left, +1 right, 0 straight down (until its first real impact).
    float mRollDir = 0.0f;
    // The heat glow: the green and then the alpha cool away to pure red.
    Color mGlowColor = Color(1.0f, 1.0f, 0.0f, 1.0f);
    // A burning hero makes it swell.
    float mScale = 1.0f;

    static constexpr float kRadius = 12.0f;
    static constexpr float kStartY = -50.0f;
    static constexpr float kGravity = 0.2f;
    static constexpr float kRollSpeed = 2.0f;
    static constexpr float kGreenCooling = 0.0025f;
    static constexpr float kAlphaCooling = 0.001f;
    // Leaves the board below this.
    static constexpr float kGoneY = 600.0f;
    // It rests with its middle this far above the girder under it, 1 px into it.
    static constexpr float kRestDepth = 11.0f;
    // Impact speeds: above kImpact it picks a roll direction; up to kStop it lies still; above
    // kClang it rings, sparks and shakes the girder; above kStop it bounces back a third.
    static constexpr float kImpact = 1.5f;
    static constexpr float kStop = 3.0f;
    static constexpr float kClang = 4.0f;
    static constexpr float kRebound = -3.0f;
    // A hero it burns makes it hop.
    static constexpr float kBurnHop = -1.0f;

private:
    void Cool();
    void Move();
    void BurnHero();
    // The girder under the ball's foot, or null while it is in the air.
    Girder* GirderBelow() const;
    void RestOnTop();
    void PickRollDirection();
    void Bounce(Girder* girder);
    void Clang(Girder* girder);
    void Spark(float degrees);
    bool GirderAt(float x, float y) const;
};
