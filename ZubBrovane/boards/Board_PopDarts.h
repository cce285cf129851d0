// Board_PopDarts: board 5, "POP DARTS". Up to four pop darts fly at a time; their hit knocks
// the hero into the air instead of killing him, and a hero knocked while falling fast who then
// catches hold again is paid a save bonus. Behind the level a conveyor of trays creeps up and
// to the right. One bomb opens a passage in the floor.
#pragma once

#include <vector>

#include "game/Board.h"

class Board_PopDarts : public Board
{
public:
    explicit Board_PopDarts(Game* game);

    // The pop darts, the conveyor, then the save bonus.
    void Update() override;
    // The trays, oldest first.
    void DrawBackground() override;
    // The bomb over the passage opens it.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    // Updates before the next pop dart may come.
    int mPopDartDelay = kFirstPopDart;
    // The trays of the conveyor, oldest first.
    std::vector<Point> mTrays;
    // Updates since the last tray came on. The board counts them itself, so the conveyor
    // stops whenever the board does, whoever pauses it.
    int mTrayTicks = 0;
    // A pop dart knocked the hero while he fell fast; he is paid once he catches hold.
    bool mSavePending = false;

    static constexpr int kFirstPopDart = 300;
    // At most four fly; the next may come 25 to 74 updates after the last was made.
    static constexpr int kMostPopDarts = 4;
    static constexpr int kPopDartDelay = 25;
    static constexpr int kPopDartDelayRange = 50;
    // A tray comes on every 500 updates at the foot of the conveyor and goes past x 900.
    static constexpr int kTrayPeriod = 500;
    static constexpr float kTrayStartX = 431.0f;
    static constexpr float kTrayStartY = 576.0f;
    static constexpr float kTrayStepX = 0.1825f;
    static constexpr float kTrayStepY = -0.17f;
    static constexpr float kTrayGone = 900.0f;
    // The first trays: one at the foot and one every 500 updates' travel up to x 850.
    static constexpr float kTraySpacingX = 91.25f;
    static constexpr float kTraySpacingY = -85.0f;
    static constexpr float kFirstTraysEnd = 850.0f;
    static constexpr int kSaveTime = 3000;
    static constexpr int kSaveScore = 5000;

private:
    void UpdatePopDarts();
    void UpdateConveyor();
    void UpdateSave();
};
