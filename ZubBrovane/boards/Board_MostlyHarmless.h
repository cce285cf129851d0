// Board_MostlyHarmless: board 18, "MOSTLY HARMLESS". It plays its level by the rules every
// board shares.
#pragma once

#include "game/Board.h"

class Board_MostlyHarmless : public Board
{
public:
    explicit Board_MostlyHarmless(Game* game);

    const char* Name() override;
};
