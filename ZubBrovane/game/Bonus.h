// Bonus: the reward picture that pops up beside the hero when he earns a bonus. It grows to
// full size, pays its time and score into the game at that moment, stays a while (or until
// the hero runs through it) and shrinks away. It lives in the board's front effects.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "gfx/Sprite.h"
#include "resources/ResourceTable.h"

class Board;
class ZubBrovane;

namespace BonusState {
enum : int
{
    Grow,
    Hold,
    Shrink
};
} // namespace BonusState

class Bonus : public Object
{
public:
    // A pop-up with one of the bonus pictures for the hero; the board's front effects own
    // it. On the tutorial board it only counts and is not made. Returns the bonus on the
    // board, or null on the tutorial.
    static Bonus* Award(ZubBrovane* hero, ResourceId picture, int timeBonus, int scoreBonus);
    // The same, shown at a point of the board instead of beside the hero.
    static Bonus* Award(ZubBrovane* hero, ResourceId picture, int timeBonus, int scoreBonus,
                        Point at);

    void Update() override;
    void Draw() override;

    ZubBrovane* mHero;
    Point mPos;
    float mScale = kStartScale;
    Sprite mSprite;
    int mState = BonusState::Grow;
    int mHoldTicks = kHoldTicks;
    Board* mBoard;
    // Clock units added to the game's clock, and points added to its score.
    int mTimeBonus;
    int mScoreBonus;

    static constexpr float kStartScale = 0.1f;
    static constexpr int kHoldTicks = 100;

private:
    Bonus(ZubBrovane* hero, const char* picture, int timeBonus, int scoreBonus);
    static Bonus* Make(ZubBrovane* hero, ResourceId picture, int timeBonus, int scoreBonus);
    void Place();
    void Pay();
    // Running through the picture sends it away early.
    bool TouchedByHero() const;
};
