// Board_LearnToPlay: the first real board, "BOMBS AND BEAMS". It has no enemies and teaches
// the disintegrator trap: two of its bombs are keyed, and taking either shoots a beam in
// from the side of the screen that dissolves a piece of the level.
#pragma once

#include "game/Board.h"
#include "game/DisintegratorTraps.h"

class Board_LearnToPlay : public Board
{
public:
    explicit Board_LearnToPlay(Game* game);

    // The board's update, then the countdown to the hero's spoken lines.
    void Update() override;
    // A keyed bomb springs its trap.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    DisintegratorTraps mTraps;
    // Updates until the hero's lines are handed on; -1 while idle.
    int mSpeechCountdown = kSpeechIdle;
    // A trap has been sprung and the countdown started.
    bool mSpeechStarted = false;

    static constexpr int kSpeechIdle = -1;
    static constexpr int kSpeechDelay = 50;
    // The idle countdown stops here, so that it never wraps.
    static constexpr int kSpeechFloor = -10;
};
