// Board_HotHail: board 14, "HOT HAIL", in red pieces. It plays its level by the rules every
// board shares.
#pragma once

#include "game/Board.h"

class Board_HotHail : public Board
{
public:
    explicit Board_HotHail(Game* game);

    const char* Name() override;
};
