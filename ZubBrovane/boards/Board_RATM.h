// Board_RATM: board 21, "ROBOT RAMPAGE 2". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_RATM : public Board
{
public:
    explicit Board_RATM(Game* game);

    const char* Name() override;
};
