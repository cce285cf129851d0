// Board_GetTheBombs: board 2, "RUN ZUB RUN". The first smart darts come here, one at a time,
// with four disintegrator traps: two cut ladders at the foot of the level, two cut the top
// girder beside a bomb, and a hero who takes that bomb and lands on his feet earns a bonus.
// Three gears turn behind the level.
#pragma once

#include "actors/DartSpawner.h"
#include "game/Board.h"
#include "game/DisintegratorTraps.h"

class Board_GetTheBombs : public Board
{
public:
    explicit Board_GetTheBombs(Game* game);

    // The darts, then the landing bonus.
    void Update() override;
    // The three gears.
    void DrawBackground() override;
    // The traps and the landing bonus's window, keyed on the bomb's place.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // The first dart comes after 800 updates, each later one 200 to 599 after the last has
    // gone.
    DartSpawner mDarts{kFirstDart, kDartDelay, kDartDelayRange};
    // The upper traps have cut the top girder.
    bool LeftTrapSprung() const { return mTraps.Sprung(kUpperLeftTrap); }
    bool RightTrapSprung() const { return mTraps.Sprung(kUpperRightTrap); }

    DisintegratorTraps mTraps;
    // Updates left of the landing bonus's window; 0 when none is open.
    int mBonusCountdown = 0;

    // The rows of the upper traps in the board's table.
    static constexpr int kUpperLeftTrap = 2;
    static constexpr int kUpperRightTrap = 3;
    static constexpr int kFirstDart = 800;
    static constexpr int kDartDelay = 200;
    static constexpr int kDartDelayRange = 400;
    // The window opens 100 updates long; the bonus is paid from its eleventh update on, so
    // that the hero has fallen through the cut first.
    static constexpr int kBonusWindow = 100;
    static constexpr int kBonusFrom = 90;
    static constexpr int kBonusTime = 500;
    static constexpr int kBonusScore = 1000;

private:
    void UpdateLandingBonus();
};
