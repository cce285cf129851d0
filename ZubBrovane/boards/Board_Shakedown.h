// Board_Shakedown: board 37, "SHAKEDOWN". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Shakedown : public Board
{
public:
    explicit Board_Shakedown(Game* game);

    const char* Name() override;
};
