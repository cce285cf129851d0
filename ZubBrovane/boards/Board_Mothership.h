// Board_Mothership: board 39, "Mothership". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Mothership : public Board
{
public:
    explicit Board_Mothership(Game* game);

    const char* Name() override;
};
