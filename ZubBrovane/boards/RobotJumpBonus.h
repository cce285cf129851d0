// RobotJumpBonus: the bonus of the robot boards for jumping clean over a running robot. The
// jump arms it; it is paid 50 updates later if the hero is still in play then, so a hero who
// jumps into a robot's arms earns nothing.
#pragma once

#include <vector>

class Board;
class Robot;

class RobotJumpBonus
{
public:
    // One update: arms on a jump over a running robot, then counts down and pays.
    void Update(Board& board, const std::vector<Robot*>& robots);

    bool mJumpBonusPending = false;
    // Updates until the pending bonus is paid.
    int mJumpBonusTime = 0;

    static constexpr int kDelay = 50;
    static constexpr int kTimeBonus = 500;
    static constexpr int kScoreBonus = 1000;
    // The hero's feet, a small circle this far below his centre, must cross the robot's body.
    static constexpr float kFeetBelow = 30.0f;
    static constexpr float kFeetRadius = 5.0f;
    static constexpr float kBodyX = 30.0f;
    static constexpr float kBodyY = 22.0f;

private:
    void Arm(Board& board, const std::vector<Robot*>& robots);
    void Pay(Board& board);
};
