// Board_Barrels: board 27, "CANNONBALL". A field of platforms between which the hero travels by
// cannon: six cannons stand, turn, swing or travel on the board; touching one puts the hero
// inside it, and a fresh press of Jump shoots him out along the barrel as a smoking cannonball
// that flies on until he lands, is caught by another cannon or dies.
#pragma once

#include <array>

#include "actors/Barrel.h"
#include "game/Board.h"

class Board_Barrels : public Board
{
public:
    // Its level, and the six cannons set up and lent to the back effects.
    explicit Board_Barrels(Game* game);
    // The cannons are taken back from the back effects, which never delete them.
    ~Board_Barrels() override;

    // The shot, the capture and the flight, then the board's update.
    void Update() override;
    // The board, then the flying hero over everything.
    void Draw() override;
    const char* Name() override;

    // Fires the loaded cannon: the hero leaves from its muzzle as a cannonball.
    void Blast();

    std::array<Barrel, 6> mBarrels;
    // The cannon that holds the hero, or null.
    Barrel* mLoadedBarrel = nullptr;
    // The cannon that fired last, which cannot take the hero back while the delay runs.
    Barrel* mLastFired = nullptr;
    int mRecaptureDelay = 0;
    Point mFlightVelocity;
    bool mFlying = false;
    float mFlightFrame = 0.0f;

    static constexpr int kRecaptureDelay = 50;
    // A shot hero leaves at this speed: fired straight up he rises about 147 px.
    static constexpr float kShotSpeed = 7.12243f;
    static constexpr float kGravity = 0.16875f;
    // The reach of a cannon's mouth round its centre.
    static constexpr float kReach = 46.0f;

private:
    void SetUpCannons();
    void Capture();
    void Fly();
};
