// Board_HotHail: board 14, "HOT HAIL", in red pieces. Red-hot hailstones drop at a steady
// rhythm, one every 325 updates whether or not the hero is in play, and bounce and split down
// the level. A large wagon wheel turns in the top-left corner behind it.
#pragma once

#include "core/Oscillator.h"
#include "game/Board.h"

class Board_HotHail : public Board
{
public:
    explicit Board_HotHail(Game* game);

    // The board's update, then a new stone at each flip of the hail timer.
    void Update() override;
    // The wheel, turning about the page's corner.
    void DrawBackground() override;
    const char* Name() override;

    Oscillator mHailTimer;

    static constexpr int kHailPeriod = 325;
};
