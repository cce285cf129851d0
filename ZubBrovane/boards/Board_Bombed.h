// Board_Bombed: board 11, "BOMBED". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Bombed : public Board
{
public:
    explicit Board_Bombed(Game* game);

    const char* Name() override;
};
