// Board_SendInTheClones: board 28, "CLONING AROUND". It plays its level by the rules every
// board shares.
#pragma once

#include "game/Board.h"

class Board_SendInTheClones : public Board
{
public:
    explicit Board_SendInTheClones(Game* game);

    const char* Name() override;
};
