// Board_VanishingAct: board 34, "VANISHING ACT". It plays its level by the rules every board
// shares.
#pragma once

#include "game/Board.h"

class Board_VanishingAct : public Board
{
public:
    explicit Board_VanishingAct(Game* game);

    const char* Name() override;
};
