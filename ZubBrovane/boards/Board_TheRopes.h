// Board_TheRopes: board 9, "ACROBATICS". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_TheRopes : public Board
{
public:
    explicit Board_TheRopes(Game* game);

    const char* Name() override;
};
