// Board_RubbleRouser: board 20, "RUBBLE ROUSER". It plays its level by the rules every board
// shares.
#pragma once

#include "game/Board.h"

class Board_RubbleRouser : public Board
{
public:
    explicit Board_RubbleRouser(Game* game);

    const char* Name() override;
};
