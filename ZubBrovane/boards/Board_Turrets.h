// Board_Turrets: board 38, "DEATH RAY". It plays its level by the rules every board shares.
#pragma once

#include "game/Board.h"

class Board_Turrets : public Board
{
public:
    explicit Board_Turrets(Game* game);

    const char* Name() override;
};
