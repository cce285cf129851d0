// Board_CloseEncounters: board 4, "SAUCERY". It plays its level by the rules every board
// shares.
#pragma once

#include "game/Board.h"

class Board_CloseEncounters : public Board
{
public:
    explicit Board_CloseEncounters(Game* game);

    const char* Name() override;
};
