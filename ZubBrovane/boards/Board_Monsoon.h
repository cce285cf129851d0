// Board_Monsoon: board 33, "MONSOON". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Monsoon : public Board
{
public:
    explicit Board_Monsoon(Game* game);

    const char* Name() override;
};
