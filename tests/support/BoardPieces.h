// BoardPieces: finding the pieces of a board's level in tests of its keyed events: the bomb
// at an exact place, and whether a girder, ladder or wall lies under a pixel; and the ladders
// of a level that do not rise above a girder as a climbing hero needs.
#pragma once

#include <vector>

#include "core/Geometry.h"

class Board;
class Bomb;

// The bomb whose place is exactly `at`, or null.
Bomb* BombAt(Board& board, Point at);
// The level's first bomb, taken or not, or null on a level without bombs.
Bomb* FirstBomb(Board& board);
// The board's own hook for taking the bomb at `at`, which must exist.
void TakeBombAt(Board& board, Point at);
bool GirderAt(Board& board, Point at);
bool LadderAt(Board& board, Point at);
// The tops of the ladders that do not lie `rise` px straight above a girder running under
// them, so that a hero climbing to the top could not step off onto it.
std::vector<Point> LadderTopsWithoutGirder(Board& board, float rise);
