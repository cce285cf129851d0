// Board_MysteriousForces: board 10, "MIRROR MYSTERY". It plays its level by the rules every
// board shares.
#pragma once

#include "game/Board.h"

class Board_MysteriousForces : public Board
{
public:
    explicit Board_MysteriousForces(Game* game);

    const char* Name() override;
};
