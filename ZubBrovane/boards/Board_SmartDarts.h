// Board_SmartDarts: board 36, "SUPERDARTS". Super darts, which brake and fire again after a
// miss, come at random, two at most. Two girders are missing at the start: each drops in from
// above with a crash when its bomb is taken. Four more traps cut floors and ladders under
// disintegrator beams, and one of them moves the hero's arrival to the top of the page.
#pragma once

#include <memory>

#include "game/Board.h"
#include "game/DisintegratorTraps.h"

class GameObject;

// A girder held out of the level until its bomb is taken, then dropped into place.
struct GirderDrop
{
    bool mFalling = false;
    // Held here while out of the level; null once it has landed.
    std::unique_ptr<GameObject> mPiece;
    // How far above its place it is drawn, and how fast it comes down.
    float mHeight = kDropHeight;
    float mSpeed = 0.0f;

    static constexpr float kDropHeight = 300.0f;
};

class Board_SmartDarts : public Board
{
public:
    // Takes the level's last two girders out: neither drawn nor solid until they drop.
    explicit Board_SmartDarts(Game* game);
    ~Board_SmartDarts() override;

    // The falling girders, then the super darts.
    void Update() override;
    // The falling girders over the board.
    void Draw() override;
    // The drops and the traps, keyed on the bomb's place.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // The first holds the level's last girder, the second the one before it.
    GirderDrop mDrops[2];
    DisintegratorTraps mTraps;

    // The row of the top bomb's trap in the board's table.
    static constexpr int kTopTrap = 0;
    // Where heroes arrive once the top bomb has cut the floor under the first arrival.
    static constexpr float kTopStartX = 400.0f;
    static constexpr float kTopStartY = 20.0f;
    static constexpr float kDropGravity = 0.25f;
    static constexpr int kLandingShake = 10;
    // Two super darts at most: one in 300 updates with none flying, one in 800 with one.
    static constexpr int kMostDarts = 2;
    static constexpr int kFirstDartChance = 300;
    static constexpr int kSecondDartChance = 800;
    static constexpr int kDartDraw = 100;
    static constexpr float kDartSpeed = 0.65f;

private:
    // Takes the last girder of the pieces out of the level.
    std::unique_ptr<GameObject> TakeLastGirder();
    void StartDrop(GirderDrop& drop);
    void UpdateDrop(GirderDrop& drop);
    void Land(GirderDrop& drop);
    // Ten puffs of dust at one end of a landing girder, blown outwards on `side`.
    void LandingDust(Point end, float side);
    void UpdateDarts();
};
