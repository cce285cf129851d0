// Board_TheRescue: board 30, "The Rescue!". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_TheRescue : public Board
{
public:
    explicit Board_TheRescue(Game* game);

    const char* Name() override;
};
