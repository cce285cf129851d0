// Board_TheRopes: board 9, "ACROBATICS". A board of ropes and a chain whose floors and
// ladders are cut away by disintegrator traps as the hero takes the bombs, so that he must
// slide and swing to go on, while one smart dart at a time harries him.
#pragma once

#include "actors/DartSpawner.h"
#include "game/Board.h"
#include "game/DisintegratorTraps.h"

class Board_TheRopes : public Board
{
public:
    explicit Board_TheRopes(Game* game);

    // The board's update, then the dart.
    void Update() override;
    // The traps, keyed on the bomb's place.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // Either middle bomb has cut both ladders up from the middle floor.
    bool TopCut() const { return mTraps.Sprung(kTopTrap); }

    DisintegratorTraps mTraps;
    // The first dart after 200 updates, each later one 400 to 799 after the last has gone.
    DartSpawner mDarts{kFirstDart, kDartDelay, kDartDelayRange};

    // The row of the middle bombs' trap in the board's table.
    static constexpr int kTopTrap = 2;
    static constexpr int kFirstDart = 200;
    static constexpr int kDartDelay = 400;
    static constexpr int kDartDelayRange = 400;
};
