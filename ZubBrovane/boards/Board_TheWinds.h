// Board_TheWinds: board 23, "THE WINDS". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_TheWinds : public Board
{
public:
    explicit Board_TheWinds(Game* game);

    const char* Name() override;
};
