// Board_FreezerBurn: board 29, "FREEZER BURN". It plays its level by the rules every board
// shares.
#pragma once

#include "game/Board.h"

class Board_FreezerBurn : public Board
{
public:
    explicit Board_FreezerBurn(Game* game);

    const char* Name() override;
};
