// Board_Phages: board 35, "PHAGES". Ten phages, six large and four small, wait at the left and
// right edges and creep in whenever the hero turns his back; four of the bombs spring
// disintegrator traps that cut away parts of the level.
#pragma once

#include <vector>

#include "game/Board.h"
#include "game/DisintegratorTraps.h"

class Phage;

class Board_Phages : public Board
{
public:
    // The level, the ten phages at the edges, and each its own turning rate.
    explicit Board_Phages(Game* game);

    // The traps, keyed on the bomb's place.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // The phages in the shuffled order that gave out their turning rates. The actor list
    // owns them; each walks this list to keep apart from the others.
    std::vector<Phage*> mPhages;
    DisintegratorTraps mTraps;

    static constexpr int kPhages = 10;
    // Every phage turns at its own rate: the first of the shuffled order at the slowest, each
    // next one this much faster.
    static constexpr float kSlowestTurn = 0.5f;
    static constexpr float kTurnStep = 0.08f;
    // The large phages' places vary by up to 24 px along x either way.
    static constexpr int kStartSpread = 25;

private:
    void AddPhage(Point at, bool small);
};
