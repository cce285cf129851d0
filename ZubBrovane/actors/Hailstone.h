// Hailstone: a red-hot hailstone of the hot-hail board. It drops from the top edge above one
// of three columns, often the hero's, bounces from girder to girder with a clink, wanders
// sideways, cools from yellow to red and now and then splits in two. A stone that touches the
// hero kills him and sticks to him, steaming, until his body is gone.
#pragma once

#include "core/Color.h"
#include "game/Player.h"

class Hailstone : public Player
{
public:
    // Above the page until its first update places it; the creator gives the board.
    Hailstone();

    void Update() override;
    // The glow in the stone's heat and the tumbling stone, at its size.
    void Draw() override;

    // The hit radius.
    float Radius() const { return kRadius * mSize; }

    // Ground is sought only below this.
    float mFloorY = kNoFloor;
    // Degrees, and the turn per update.
    float mRotation;
    float mSpin;
    bool mUnplaced = true;
    // Pixels per update, + down and right.
    float mVelocityY = 0.0f;
    float mVelocityX = 0.0f;
    // Shrinks by a quarter at each split.
    float mSize = kStartSize;
    // The heat glow: the green and then the alpha cool away to red.
    Color mColor = Color(1.0f, 1.0f, 0.0f, 1.0f);
    // Stuck to the dead hero with this serial number, this far from his middle.
    bool mStuck = false;
    int mStuckTo = 0;
    Point mStickOffset;

    static constexpr float kNoFloor = -9999.0f;
    static constexpr float kStartSize = 1.25f;
    static constexpr float kRadius = 10.0f;
    static constexpr float kSplitShrink = 0.75f;
    // Stones larger than this split, and bounce to the left.
    static constexpr float kLargeSize = 0.75f;
    // The three columns it drops over, chosen by where the hero is on a throw of a coin.
    static constexpr float kLeftColumn = 63.0f;
    static constexpr float kMiddleColumn = 400.0f;
    static constexpr float kRightColumn = 731.0f;
    static constexpr float kLeftThird = 266.0f;
    static constexpr float kRightThird = 534.0f;
    static constexpr float kColumnSpread = 50.0f;
    static constexpr float kStartY = -15.0f;
    // Gone below this; a stuck stone lets go a little higher.
    static constexpr float kGoneY = 550.0f;
    static constexpr float kStuckGoneY = 540.0f;
    static constexpr float kGravity = 0.1f;
    static constexpr float kMostFall = 3.0f;
    static constexpr float kSideStep = 1.25f;
    static constexpr float kSideDrag = 0.98f;
    // The hero's body as a stone sees it.
    static constexpr float kHeroBodyX = 9.0f;
    static constexpr float kHeroBodyY = 20.0f;

private:
    void UpdateStuck();
    void Steam();
    void Cool();
    void HitHero();
    void Place();
    // False when the stone is in the air and the update ends.
    bool Bounce(float x0);
    void Split();
};
