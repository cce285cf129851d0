// Board_Daredevil and its three sequels: boards whose bombs are already burning when they
// begin, each with its own fuse, so the player plans a route that takes every lit bomb before
// it goes off. Catching one late, with little fuse left, pays a bonus.
#pragma once

#include <vector>

#include "core/Geometry.h"
#include "game/Board.h"

class Board_Daredevil : public Board
{
public:
    explicit Board_Daredevil(Game* game);

    // A lit bomb caught late pays a bonus to a hero in play.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // One row of a fuse table: the bomb at exactly this position starts burning with this
    // many updates of fuse.
    struct LitBomb
    {
        Point mPos;
        int mFuse;
    };

    // A catch with at most this much fuse left is late.
    static constexpr int kLateCatchFuse = 150;
    static constexpr int kLateCatchTime = 1800;
    static constexpr int kLateCatchScore = 2500;

protected:
    // Sets the board up from the board table's row of the id, in place of any earlier
    // set-up, and lights its bombs by the fuse table; bombs of no row stay unlit.
    void Prepare(int id, const std::vector<LitBomb>& fuses);
};

class Board_Daredevil2 : public Board_Daredevil
{
public:
    explicit Board_Daredevil2(Game* game);
    const char* Name() override;
};

class Board_Daredevil3 : public Board_Daredevil
{
public:
    explicit Board_Daredevil3(Game* game);
    const char* Name() override;
};

class Board_Daredevil4 : public Board_Daredevil
{
public:
    explicit Board_Daredevil4(Game* game);
    const char* Name() override;
};
