// Board_TorpedoRun: board 7, "TORPEDO RUN". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_TorpedoRun : public Board
{
public:
    explicit Board_TorpedoRun(Game* game);

    const char* Name() override;
};
