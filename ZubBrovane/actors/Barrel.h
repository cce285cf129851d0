// Barrel: a cannon of the cannonball board, a barrel on a backing plate that turns full
// circles, swings between two angles or travels to and fro along a line, all driven by one
// motion clock. A held barrel stands still while empty and turns only while it holds the hero,
// so the player picks the moment to fire as it sweeps. It recoils when he lands in it and when
// it fires, and smokes and shakes the board when it fires. Capture, launch and flight belong
// to the board; the barrel never tests or moves the hero.
#pragma once

#include "game/Player.h"

class Barrel : public Player
{
public:
    Barrel() = default;

    // The recoil: the barrel first kicks back against `angle`, then shakes to and fro, ever
    // less, until it rests.
    void Bounce(float size, float angle);
    // Fires: sound, shake, recoil and a ring of smoke at the muzzle; the barrel is empty after.
    void Blast();

    void Update() override;
    void Draw() override;

    // Degrees, 0 up and clockwise.
    float mAngle = 0.0f;
    bool mBouncing = false;
    bool mBounceOut = false;
    bool mOccupied = false;
    float mBounceAngle = 0.0f;
    float mBounceStep = 0.0f;
    float mBounceSize = 0.0f;
    float mBounceOffset = 0.0f;
    float mClock = 0.0f;
    float mPeriod = kLongPeriod;
    float mSpeed = 1.0f;
    int mTurns = 1;
    bool mHold = false;
    bool mRotate = false;
    bool mReverse = false;
    bool mPingPong = false;
    float mAngleMin = 0.0f;
    float mAngleMax = 0.0f;
    bool mTravel = false;
    int mTravelTurns = 1;
    Point mTravelFrom;
    Point mTravelTo;

    static constexpr float kLongPeriod = 1000000.0f;
    static constexpr float kRecoil = 20.0f;
    // The muzzle lies this far out along the barrel from its centre.
    static constexpr float kMuzzle = 50.0f;
    // A held barrel gains this much clock speed an update while occupied, up to kHeldSpeed.
    static constexpr float kHeldGain = 0.015f;
    static constexpr float kHeldSpeed = 0.7f;

private:
    void Shake();
    void RunClock();
    // Where the clock stands in a swing: 0 at the start, 1 at the far end, back to 0.
    float Swing(int turns) const;
    void Smoke(Point muzzle, Point drift);
};
