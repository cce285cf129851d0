// Board_Spotlight: board 19, "SPOTLIGHT". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Spotlight : public Board
{
public:
    explicit Board_Spotlight(Game* game);

    const char* Name() override;
};
