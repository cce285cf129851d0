// PopDart: a slow dart of the pop-darts board whose hit does not kill: it knocks the hero
// into the air with a pop. Knocked while falling fast, he earns the board's save bonus once
// he catches hold again.
#pragma once

#include "actors/SmartDart.h"

class Board_PopDarts;

class PopDart : public SmartDart
{
public:
    // Enters at half a smart dart's speed and never pays the close call. Only the pop-darts
    // board keeps the save it arms.
    explicit PopDart(Board_PopDarts* board);

    void Draw() override;
    // Slower than a smart dart, with a lower zoom.
    void Fire(Point direction) override;
    // The knock, its sound and its puff, and the save armed for a hero who fell fast.
    void HitZub(Point velocity) override;

    Board_PopDarts* mPopBoard;

    static constexpr float kFireSpeed = 4.8f;
    static constexpr float kZoomPitch = 0.8f;
    // A hero falling at least this fast when knocked is saved by the knock.
    static constexpr float kFastFall = 3.135f;
};
