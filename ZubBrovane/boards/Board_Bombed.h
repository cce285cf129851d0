// Board_Bombed: board 11, "BOMBED". Bombs drop from the sky while the hero is in play, at
// most three at a time; a bomb that only just misses a hero who leapt from a ladder pays a
// delayed close-call bonus. Eight of the board's own bombs are wired to disintegrator traps
// that cut holes into the pieces beside the middle. A fan turns behind the level.
#pragma once

#include <vector>

#include "boards/BackgroundFan.h"
#include "game/Board.h"
#include "game/DisintegratorTraps.h"

class FallingBomb;

class Board_Bombed : public Board
{
public:
    explicit Board_Bombed(Game* game);
    // The whistles of bombs still falling chirp away.
    ~Board_Bombed() override;

    // The board's update, then the drop and the close-call countdown.
    void Update() override;
    // The fan, turning about its hub.
    void DrawBackground() override;
    // A bomb of the trap table springs its trap.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // A falling bomb has passed close by a hero who leapt from a ladder: the countdown to
    // the bonus starts, unless one is already running.
    void MaybeCloseCall();

    // The bombs now falling; the actor list owns them, and each leaves this list as it bursts.
    std::vector<FallingBomb*> mFallingBombs;
    // Updates before the first bomb may drop.
    int mDropDelay = kDropDelay;
    BackgroundFan mFan;
    // Updates to the close-call bonus; 0 when none is due.
    int mCloseCallTicks = 0;
    DisintegratorTraps mTraps;

    // Degrees per update.
    static constexpr float kFanTurn = 1.0f;
    static constexpr int kDropDelay = 150;
    static constexpr int kMostFalling = 3;
    // One chance in this many each update that a bomb drops.
    static constexpr int kDropChance = 50;
    static constexpr int kDropDraw = 25;
    static constexpr int kCloseCallDelay = 50;
    static constexpr int kCloseCallTime = 3000;
    static constexpr int kCloseCallScore = 2000;
    // Whistles of bombs still falling when the board ends rise out of hearing.
    static constexpr float kWhistleAway = 10.0f;

private:
    void Drop();
    void CountDownCloseCall();
};
