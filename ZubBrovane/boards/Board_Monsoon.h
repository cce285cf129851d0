// Board_Monsoon: board 33, "MONSOON". The board floods: every bomb taken raises the water by
// 42 px, which comes in 1 px an update, so the hero must climb while the sea comes up behind
// him. Four men-o-war drift on the surface once it is on the page, and two squids lurk below
// it and leap at whoever comes near the water line.
#pragma once

#include "game/Board.h"

class Board_Monsoon : public Board
{
public:
    explicit Board_Monsoon(Game* game);

    // Each bomb lifts the water's target; the water never goes down on this board.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // Just below the playfield: no water shows at first.
    static constexpr float kStartWater = 530.0f;
    static constexpr float kRisePerBomb = 42.0f;
};
