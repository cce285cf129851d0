// Board_PopDarts: board 5, "POP DARTS". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_PopDarts : public Board
{
public:
    explicit Board_PopDarts(Game* game);

    const char* Name() override;
};
