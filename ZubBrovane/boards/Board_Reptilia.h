// Board_Reptilia: board 26, "LEAPING LIZARDS". It plays its level by the rules every board
// shares.
#pragma once

#include "game/Board.h"

class Board_Reptilia : public Board
{
public:
    explicit Board_Reptilia(Game* game);

    const char* Name() override;
};
