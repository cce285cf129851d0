// Board_GetTheBombs: board 2, "RUN ZUB RUN". It plays its level by the rules every board
// shares.
#pragma once

#include "game/Board.h"

class Board_GetTheBombs : public Board
{
public:
    explicit Board_GetTheBombs(Game* game);

    const char* Name() override;
};
