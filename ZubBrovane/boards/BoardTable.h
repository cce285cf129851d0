// BoardTable: the one table of the game's boards by id: each board's name, level file,
// background, where its ship brings the hero and whether its pieces are red. Every board
// class builds itself from its row.
#pragma once

#include "core/Geometry.h"
#include "game/BoardId.h"

class Board;

struct BoardEntry
{
    // Shown under the level banner; null keeps the plain board's name (the tutorial).
    const char* mName;
    // The level file, as the game names it below the resource folder.
    const char* mLevel;
    // Null for none: the board is cleared to dark.
    const char* mBackground;
    // Loaded only when the picture exists; a board without this loads its background as it
    // is, and a missing one is reported as any missing picture.
    bool mBackgroundOptional;
    Point mHeroStart;
    // Girders, ladders, ropes, chains, walls and bombs are drawn with the red pictures.
    bool mRed;
};

// The row of a board id; the id must be valid (BoardId::IsValid).
const BoardEntry& BoardEntryOf(int id);

// What every board class does first, from its row: the red pieces where the board has them,
// then its level (in place of any loaded before; a missing or damaged one is reported and
// leaves the board empty, and the game passes it over), its background and its hero start.
void SetUpBoard(Board& board, int id);
