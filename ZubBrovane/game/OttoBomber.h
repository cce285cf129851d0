// OttoBomber: the villain of the showdown, a clone with his own steering. He waits, then
// walks to and fro along the top of the board dropping bombs in cycles, each cycle only
// once every bomb of the last is gone; once the hero has climbed high he runs for the
// escape ladder at the left and climbs off the top of the screen.
#pragma once

#include "game/ZubClone.h"

namespace OttoState {
enum : int
{
    // Standing, counting the rest down.
    Wait,
    // Walking to and fro, dropping bombs.
    Bombing,
    // Standing until the board has no bomb left.
    WaitForBombs,
    // Heading for the escape ladder.
    Escape
};
} // namespace OttoState

class OttoBomber : public ZubClone
{
public:
    OttoBomber();

    // Nothing at all once stopped; otherwise he moves, then his waiting, bombing and flight.
    void Update() override;
    // His own pictures, walking, standing or climbing; nothing in any other mode.
    void Draw() override;
    // He remembers no bombs.
    void PassoverBomb(GameObject*) override {}
    void GetControls() override;

    // Loads the next bombing cycle.
    void SetupCycle();
    // Turns him round, but always back toward the middle near either end of his walk.
    void Switch();

    // Updates to the next dropped bomb, and between drops in this cycle.
    int mDropCountdown = 0;
    int mDropInterval = 0;
    // After each drop he turns with chance 1 in this.
    int mTurnChance = 1;
    // Bombs still to drop in this cycle.
    int mDropsLeft = 0;
    // The next bombing cycle.
    int mCycle = 0;
    int mState = OttoState::Wait;
    // Updates left to wait in OttoState::Wait.
    int mRestTicks = kFirstRest;
    // Set by the showdown when he is caught or has escaped: he does nothing any more.
    bool mStopped = false;

    static constexpr int kFirstRest = 200;
    static constexpr int kRest = 100;
    // He flees once the hero is above this height, at this speed.
    static constexpr float kFleeHeight = 115.0f;
    static constexpr float kFleeSpeed = 0.85f;
    // The escape ladder lies between these x.
    static constexpr float kEscapeLeft = 120.0f;
    static constexpr float kEscapeRight = 133.0f;
    // He walks between these x, and turns back toward the middle beyond the inner pair.
    static constexpr float kWalkLeft = 110.0f;
    static constexpr float kWalkRight = 685.0f;
    static constexpr float kTurnLeft = 226.0f;
    static constexpr float kTurnRight = 573.0f;
    // A bomb drops this far ahead of him and below his centre.
    static constexpr float kDropAhead = 10.0f;
    static constexpr float kDropBelow = 10.0f;
    // His pictures stand this far above his position, and run a little higher still.
    static constexpr float kPictureLift = 8.0f;
    static constexpr float kRunLift = 1.67f;
    static constexpr float kClimbLift = 5.0f;
    // Once the last cycle has run, the cycles start again from one of the first ones.
    static constexpr int kLastCycle = 8;
    static constexpr int kRestartCycles = 5;

private:
    void Rest();
    void AwaitEmptyBoard();
    void UpdateBombing();
    void DropBomb();
};
