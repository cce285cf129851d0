// Board_Haywire: board 3, "ROBOT RAMPAGE". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Haywire : public Board
{
public:
    explicit Board_Haywire(Game* game);

    const char* Name() override;
};
