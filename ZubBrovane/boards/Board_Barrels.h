// Board_Barrels: board 27, "CANNONBALL". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Barrels : public Board
{
public:
    explicit Board_Barrels(Game* game);

    const char* Name() override;
};
