// Board_Reptilia: board 26, "LEAPING LIZARDS". Two dragons face each other from the two
// sides of a tower of five floors, one floor apart. In a fixed rhythm both spit fireballs
// along their floors, then both leap, one up and one down, so that they pass each other and
// swap floors; at the top and bottom floors they turn back. Every seventh cycle, starting with
// the second, they spit twice before leaping. They wake when the first hero has arrived.
#pragma once

#include <array>

#include "game/Board.h"

class Dragon;

class Board_Reptilia : public Board
{
public:
    explicit Board_Reptilia(Game* game);

    // The board's update, then the rhythm.
    void Update() override;
    const char* Name() override;

    // Each dragon's landing; the second of a pair starts the next cycle.
    void DragonsLanded();

    bool mOneLanded = false;
    // 0 the right dragon, 1 the left one; owned by the back effects.
    std::array<Dragon*, 2> mDragons = {};
    int mBlazeCount = 0;
    int mCycleTicks = 0;
    // The floors' heights, top to bottom.
    std::array<float, 5> mFloorY = {};
    bool mAwake = false;
    int mDoubleCountdown = kFirstDouble;
    int mBlazesPerCycle = 1;

    static constexpr int kFloors = 5;
    static constexpr float kTopFloorY = 85.0f;
    static constexpr float kFloorStep = 96.0f;
    static constexpr float kRightX = 740.0f;
    static constexpr float kLeftX = 60.0f;
    // A cycle: the first blaze 10 updates after the landing, a second 20 after it in a double
    // cycle, and the leap 25 after the last blaze.
    static constexpr int kFirstBlaze = 9;
    static constexpr int kSecondBlaze = 19;
    static constexpr int kLeap = 24;
    // Counted down once a cycle: the second cycle is the first double one, then every seventh.
    static constexpr int kFirstDouble = 3;
    static constexpr int kDoubleEvery = 7;
    // No step of the rhythm until both have landed.
    static constexpr int kInTheAir = -1000;

private:
    void Wake();
    void Rhythm();
    void BothBlaze();
};
