// LBolt: the laser bolt of the gun, fired by the hero or by one of his clones. It flies
// straight in four steps an update and kills any other hero or clone in play it touches.
// The hero earns a bonus for each clone he shoots; a clone's bolt that only just misses the
// moving hero earns him a close call.
#pragma once

#include "core/Geometry.h"
#include "game/Player.h"

class Board;
class ZubBrovane;

class LBolt : public Player
{
public:
    // Flies at twice `direction` per step from `pos`; `shooter` is never hit by it.
    LBolt(Board* board, Point pos, Point direction, Player* shooter);

    void Update() override;
    // The bolt turned the way it flies, green for the hero's and yellow for a clone's.
    void Draw() override;

    Player* mShooter;
    // Fired by someone other than the board's hero.
    bool mFromClone;
    // Pixels per step, four steps an update.
    Point mVelocity;
    // The bolt may still pay a close call: only a clone's bolt can, and only once.
    bool mCloseCallPossible;
    // The bolt has passed close by the moving hero, this many updates before the close call.
    bool mNearMiss = false;
    int mNearMissTime = 0;

    static constexpr int kSteps = 4;
    static constexpr int kNearMissDelay = 10;

private:
    // The hit area, long along the flight.
    Point HitRadii() const;
    void Hit(ZubBrovane* target);
    void NoteNearMiss(ZubBrovane* target);
    void PayCloseCall();
};
