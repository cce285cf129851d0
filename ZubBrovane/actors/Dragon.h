// Dragon: one of the two leaping lizards of their board. It stands on one of five floors at a
// side of the tower, spits a fireball along its floor when the board tells it to blaze, and
// leaps a floor up or down when the board tells it to jump; it turns back at the top and
// bottom floors. The board keeps the pair in step.
#pragma once

#include "core/Geometry.h"
#include "game/Player.h"

class Board_Reptilia;

class Dragon : public Player
{
public:
    Dragon() = default;

    // The leap under its own gravity, the landing, and the end of a blaze.
    void Update() override;
    // Its pose facing its way, drawn back a little while it blazes.
    void Draw() override;

    // Up or down a floor, as it was told last at the top or the bottom.
    void Jump();
    // On its new floor: it tells the board, shakes it and thuds.
    void Land();
    // A fireball from its mouth along its floor.
    void Blaze();

    bool mFacingLeft = false;
    bool mJumpUp = false;
    // x, and the y of its feet.
    Point mDragonPos;
    float mVelocityY = 0.0f;
    bool mInAir = false;
    // 0 the top floor to 4 the bottom one.
    int mFloor = 0;
    // 0 standing, 1 blazing, 2 jumping: also the frame of its strip.
    int mPose = kStanding;
    int mBlazeTicks = 0;

    static constexpr int kStanding = 0;
    static constexpr int kBlazing = 1;
    static constexpr int kJumping = 2;
    static constexpr int kTopFloor = 0;
    static constexpr int kBottomFloor = 4;
    // A leap down rises about 35 px first; a leap up about 107 px, landing on the way down.
    static constexpr float kLeapDown = -3.3f;
    static constexpr float kLeapUp = -5.75f;
    static constexpr float kGravity = 0.15f;
    static constexpr int kBlazeTicks = 10;
    static constexpr int kLandingShake = 2;
    // Its mouth, where the fireball leaves, from its feet.
    static constexpr float kMouthX = 60.0f;
    static constexpr float kMouthY = 35.0f;
    // Its picture's centre above its feet, and how far a blaze throws it back.
    static constexpr float kPictureLift = 36.0f;
    static constexpr float kRecoil = 5.0f;

private:
    Board_Reptilia* Tower() const;
};
