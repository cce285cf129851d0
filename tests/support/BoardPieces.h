// BoardPieces: finding the pieces of a board's level in tests of its keyed events: the bomb
// at an exact place, and whether a girder, ladder or wall lies under a pixel.
#pragma once

#include "core/Geometry.h"

class Board;
class Bomb;

// The bomb whose place is exactly `at`, or null.
Bomb* BombAt(Board& board, Point at);
// The board's own hook for taking the bomb at `at`, which must exist.
void TakeBombAt(Board& board, Point at);
bool GirderAt(Board& board, Point at);
bool LadderAt(Board& board, Point at);
