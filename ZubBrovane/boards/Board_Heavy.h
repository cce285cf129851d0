// Board_Heavy: board 17, "Heavy". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Heavy : public Board
{
public:
    explicit Board_Heavy(Game* game);

    const char* Name() override;
};
