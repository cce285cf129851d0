// Board_MostlyHarmless: board 18, "MOSTLY HARMLESS". After a short calm a swarm of harmless
// darts fills the page, firing at the hero and passing through him; once the swarm is large,
// a few slow smart darts hide in it, and those kill.
#pragma once

#include "game/Board.h"

class Board_MostlyHarmless : public Board
{
public:
    explicit Board_MostlyHarmless(Game* game);

    // The calm, then the swarm and the smart darts hidden in it.
    void Update() override;
    const char* Name() override;

    // Updates of calm left.
    int mStartDelay = kCalm;

    static constexpr int kCalm = 300;
    // The swarm: up to 40, one in 50 updates on average, entering at half speed.
    static constexpr int kMostHarmless = 40;
    static constexpr int kHarmlessChance = 50;
    static constexpr float kHarmlessSpeed = 0.5f;
    // Smart darts join a swarm of more than 8, two at most, one in 300 updates on average,
    // entering slowly.
    static constexpr int kSwarmForSmart = 8;
    static constexpr int kMostSmart = 2;
    static constexpr int kSmartChance = 300;
    static constexpr int kSmartDraw = 100;
    static constexpr float kSmartSpeed = 0.65f;
};
