// Board_SmartDarts: board 36, "SUPERDARTS". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_SmartDarts : public Board
{
public:
    explicit Board_SmartDarts(Game* game);

    const char* Name() override;
};
