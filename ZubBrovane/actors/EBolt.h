// EBolt and EBolt2: the energy bolts of the hero's cannon. Both fly straight from the muzzle
// in six small steps an update, sinking very slowly and leaving a trail of sparks, until
// they leave the playfield. EBolt is the bolt of the board with saucers to shoot; EBolt2 the
// bolt of every other board, which the mothership board examines.
#pragma once

#include "core/Geometry.h"
#include "game/Player.h"

class Board;

class EBolt : public Player
{
public:
    // Plays the cannon's shot; the creator adds the bolt to the board's actors.
    EBolt(Board* board, Point pos, Point velocity);
    // Pays the bonus for the saucers it downed, shown where they were.
    ~EBolt() override;

    void Update() override;
    // A glow centred on the bolt, in the current colour.
    void Draw() override;

    // Pixels per step, six steps an update.
    Point mVelocity;
    // The saucers it exploded, and the sum of where they were.
    int mHits = 0;
    Point mHitSum;

    static constexpr int kSteps = 6;
    // The bolt's speed gains this much downward each update.
    static constexpr float kSink = 0.003f;

protected:
    // The six steps of one update, with the trail; the bolt dies leaving the playfield.
    void Fly();

private:
    void HitSaucers();
    void PayHits();
};

class EBolt2 : public EBolt
{
public:
    using EBolt::EBolt;

    // Flies as the first bolt, then asks the mothership board, where there is one, whether
    // it hit the ship.
    void Update() override;
};
