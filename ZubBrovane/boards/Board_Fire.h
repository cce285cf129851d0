// Board_Fire: board 13, "THE MELT", in red pieces. Taking certain bombs sets fire to a chain,
// which burns away from its lower end upwards, so routes that hang from chains vanish as the
// player collects. Two wagon wheels turn in the lower corners behind the level.
#pragma once

#include "game/Board.h"

class Board_Fire : public Board
{
public:
    explicit Board_Fire(Game* game);

    // A bomb of the fuse table lights the chain at its pick point.
    void GotBomb(Bomb* bomb) override;
    // The two wheels, turning opposite ways.
    void DrawBackground() override;
    const char* Name() override;
};
