// Board_CopyCat: board 31, "ZUBPY HOLOGRAMS". It plays its level by the rules every board
// shares.
#pragma once

#include "game/Board.h"

class Board_CopyCat : public Board
{
public:
    explicit Board_CopyCat(Game* game);

    const char* Name() override;
};
