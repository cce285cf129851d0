// Board_Elevators: board 22, "Elevators". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Elevators : public Board
{
public:
    explicit Board_Elevators(Game* game);

    const char* Name() override;
};
