// Game: the game in play, the gadget whose child is the current board. So far it holds the
// fields that boards, the hero, bonuses and the object lists read and write, and the three
// calls a board makes of it: pause, the cheat dialog and the next board.
#pragma once

#include "ui/Gadget.h"

class Board;
class ZubBrovaneApp;

// The board ids, one per board class, in the normal order of play; the tutorial comes first.
namespace BoardId {
enum : int
{
    Tutorial
};
} // namespace BoardId

class Game : public Gadget
{
public:
    explicit Game(ZubBrovaneApp* app = nullptr);

    // Kills the current board; the next one is made by the board order.
    virtual void GoNextLevel();
    // -1 toggles the pause, 0 resumes, anything else pauses. Sound stops while paused.
    void SwitchPause(int how);
    // The cheat dialog runs here, modally, while the board keeps the game paused; no codes
    // exist yet, so it returns at once.
    void RunCheatDialog() {}

    ZubBrovaneApp* mApp;
    // 1-based position of the current board in the board order; 0 before the first.
    int mLevelIndex = 0;
    // The current board, a child gadget.
    Board* mBoard = nullptr;
    // The game clock in clock units, 2 per update; 90000 shows 15:00:00.
    int mTime = kStartTime;
    // Survival lives.
    int mLives = kStartLives;
    // Bonuses earned: every pop-up and every flawless board.
    int mBonusCount = 0;
    // The countdown may run: set when the arriving hero has energized, cleared on completion.
    bool mClockRunning = false;
    int mScore = 0;
    int mBoardId = BoardId::Tutorial;
    // Updates left of the green clock after a time bonus, and of the flawless picture.
    int mTimeBonusFlash = 0;
    int mFlawlessFlash = 0;
    // The cheat: everything but the board's hero runs at half rate.
    bool mSlowMotion = false;
    // The hero died at least once in this game.
    bool mHeroDied = false;

    static constexpr int kStartTime = 90000;
    static constexpr int kStartLives = 20;
};
