// Board_BallsOfSteel: board 12, "BALLS OF STEEL", in red pieces. It plays its level by the
// rules every board shares.
#pragma once

#include "game/Board.h"

class Board_BallsOfSteel : public Board
{
public:
    explicit Board_BallsOfSteel(Game* game);

    const char* Name() override;
};
