// Board_Tutorial: the self-playing demonstration before the first board. A demonstration
// hero walks and jumps, takes a bomb, climbs a chain, slides down a rope and fires and aims
// the cannon, while a line or four of text says how; between two lessons the board rests,
// and after the last it starts again. The player leaves it with the game's play-now button,
// Space or a click on the demonstration.
#pragma once

#include "game/Board.h"

class ZubBrovane;

class Board_Tutorial : public Board
{
public:
    explicit Board_Tutorial(Game* game);

    // The board's update, then one step of the demonstration.
    void Update() override;
    // The board, then the text of the current lesson.
    void Draw() override;
    // The demonstration hero, slowed to three quarters, arriving by ship; nothing holds
    // him back.
    void MakeNewZub() override;
    // A click on the demonstration starts the game, as Space does.
    void MouseDown(int x, int y, int button) override;
    // Sets the controls of the board's hero for the current step; some steps make him jump
    // or hand him the cannon. Nothing while he rides the ship.
    void GetControls(ZubBrovane* hero);

    // The current step: even steps rest, odd steps teach.
    int mStep = 0;
    // Counts down in most steps and up in step 11; in step 1 it counts the walking legs.
    int mStepTimer = kFirstRest;
    // The step's one-time action is done.
    bool mStepStarted = false;
    // Step 1: +1 walking right, -1 left, and the updates left of the leg.
    int mWalkDir = 1;
    int mLegTimer = 0;
    // Step 9: updates left of the step.
    int mStepDuration = 0;
    // Step 13: the hero's y as the step began.
    float mStartY = 0.0f;

    static constexpr float kHeroSpeed = 0.75f;
    static constexpr int kSteps = 14;
    // Rests: before the first lesson, before it again, and between two lessons.
    static constexpr int kFirstRest = 300;
    static constexpr int kRepeatRest = 100;
    static constexpr int kRest = 50;

private:
    void UpdateStep();
    void NextStep(int step, int timer);
    void Rest();
    void UpdateWalking();
    void UpdateFiring();
    void UpdateAiming();
    void UpdateLastLesson();
    void SteerWalking(ZubBrovane* hero);
    void SteerChain(ZubBrovane* hero);
    void SteerRope(ZubBrovane* hero);
    void SteerFiring(ZubBrovane* hero);
    void SteerAiming(ZubBrovane* hero);
    void SteerHome(ZubBrovane* hero);
};
