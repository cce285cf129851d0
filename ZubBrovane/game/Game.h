// Game: the game in play. So far it holds only what the level pieces and the object lists
// read of it: the current board and the slow-motion cheat.
#pragma once

class Board;

class Game
{
public:
    Board* mBoard = nullptr;
    // Everything but the board's hero runs at half rate.
    bool mSlowMotion = false;
};
