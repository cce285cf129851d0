// Board_Fire: board 13, "THE MELT", in red pieces. It plays its level by the rules every board
// shares.
#pragma once

#include "game/Board.h"

class Board_Fire : public Board
{
public:
    explicit Board_Fire(Game* game);

    const char* Name() override;
};
