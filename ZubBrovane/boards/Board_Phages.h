// Board_Phages: board 35, "PHAGES". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Phages : public Board
{
public:
    explicit Board_Phages(Game* game);

    const char* Name() override;
};
