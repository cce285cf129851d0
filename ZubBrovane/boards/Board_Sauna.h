// Board_Sauna: board 15, "THE SAUNA", in red pieces. It plays its level by the rules every
// board shares.
#pragma once

#include "game/Board.h"

class Board_Sauna : public Board
{
public:
    explicit Board_Sauna(Game* game);

    const char* Name() override;
};
