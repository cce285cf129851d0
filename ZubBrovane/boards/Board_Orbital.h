// Board_Orbital: board 6, "ROUND AROUND". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Orbital : public Board
{
public:
    explicit Board_Orbital(Game* game);

    const char* Name() override;
};
