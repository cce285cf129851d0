// Board_BallsOfSteel: board 12, "BALLS OF STEEL", in red pieces. Hot steel balls drop in at
// the left or right edge, bounce down the girders and roll off; the hero must dodge them.
// Leaping over two or more balls in one jump pays a double or triple bonus. A red bar pulses
// behind the level.
#pragma once

#include "core/Oscillator.h"
#include "game/Board.h"

class Board_BallsOfSteel : public Board
{
public:
    explicit Board_BallsOfSteel(Game* game);

    // The board's update, the hero kept over the balls, a new ball now and then, and the
    // leap combo.
    void Update() override;
    // The pulsing bar.
    void DrawBackground() override;
    const char* Name() override;

    // Each flip is a chance for a new ball.
    Oscillator mBallTimer;
    // Degrees, 0 up to 360.
    float mBarAngle;
    // Updates before the first ball may come.
    int mBallDelay = kBallDelay;
    // Updates left before the combo of a leap is paid; 0 when none runs.
    int mComboTicks = 0;
    // Balls leapt in the current combo.
    int mComboCount = 0;
    // The serial number of the ball counted last, which is not counted again straight after;
    // 0 for none. A number, not the ball: the ball is gone once it rolls off the page, and a
    // new ball may be made where it was.
    int mLastBall = 0;

    static constexpr int kBallPeriod = 40;
    static constexpr int kBallDelay = 200;
    // Drop x at the left and the right edge.
    static constexpr float kLeftDrop = 40.0f;
    static constexpr float kRightDrop = 736.0f;
    static constexpr int kComboTicks = 10;
    static constexpr int kDoubleTime = 3000;
    static constexpr int kDoubleScore = 1000;
    static constexpr int kTripleTime = 6000;
    static constexpr int kTripleScore = 5000;
    // A ball right under his feet: a small circle this far below his middle, against the
    // ball's body.
    static constexpr float kFeetBelow = 30.0f;
    static constexpr float kFeetRadius = 5.0f;
    static constexpr float kBallBody = 12.0f;

private:
    void KeepHeroOnTop();
    void MaybeDropBall();
    // True when a ball under his feet was counted in this update.
    bool CountLeap();
    void CountDownCombo();
};
