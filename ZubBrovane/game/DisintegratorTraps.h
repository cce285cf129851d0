// DisintegratorTraps: a board's table of disintegrator traps. A trap is keyed on the places of
// one or more bombs; the first of them taken springs it, once: it cuts level pieces and shoots
// its beams in from beside or outside the playfield to the cuts.
#pragma once

#include <cstddef>
#include <vector>

#include "core/Geometry.h"

class Board;

// One cut a trap makes.
struct TrapCut
{
    enum Kind : int
    {
        // The ladder and the wall under the pixel at the area's corner, whole.
        Whole,
        // The first or the second band cut of every piece the area meets.
        Band1,
        Band2
    };

    Kind mKind;
    Rect mArea;
};

// A beam from a point beside or outside the playfield to the cut.
struct TrapBeam
{
    Point mFrom;
    Point mTo;
};

struct DisintegratorTrap
{
    // Bombs at any of these places spring the trap, compared exactly with Bomb::mPos.
    std::vector<Point> mBombs;
    std::vector<TrapCut> mCuts;
    std::vector<TrapBeam> mBeams;
};

class DisintegratorTraps
{
public:
    explicit DisintegratorTraps(std::vector<DisintegratorTrap> traps);

    // Springs the first trap not yet sprung that the bomb at `bomb` keys: its cuts, then its
    // beams into the board's front effects. The trap's index, or -1 when none sprang.
    int Spring(Board& board, Point bomb);
    bool Sprung(int trap) const { return mSprung[std::size_t(trap)]; }

private:
    std::vector<DisintegratorTrap> mTraps;
    std::vector<bool> mSprung;
};
