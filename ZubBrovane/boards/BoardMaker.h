// MakeBoard: the one place where a board id becomes its board, an object of that board's own
// class. The game in play calls it for each board of its order.
#pragma once

class Board;
class Game;

// The board of an id, made for the game; null for an id that names no board.
Board* MakeBoard(Game* game, int id);
