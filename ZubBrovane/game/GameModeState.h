// GameModeState: the game mode of the current or last game, with the mission goal, award
// sentence and medal it was started with, and the player's medals per mode. The
// application object derives from it; the game, the menus and the win screen read it.
#pragma once

#include "core/String.h"

namespace GameMode {
enum : int
{
    Normal,
    Scrambled,
    ChallengeRuns,
    Survival,
    Daredevil,
    Count
};
} // namespace GameMode

class GameModeState
{
public:
    // Stores a game mode with its mission goal, award text and medal frame; a value
    // outside the modes is clamped to the nearest one, since the mode indexes tables.
    void ApplyGameMode(int mode);

    int mGameMode = GameMode::Normal;
    String mGoalText;
    String mAwardText;
    // Frame of the medal strip shown for the mode.
    int mMedalIndex = 0;
    int mMedalWon[GameMode::Count] = {};
    // The challenge run chosen in the challenge-run menu.
    int mChallenge = 0;
    // The challenge button last under the mouse in the challenge-run menu, or the menu's back
    // button; its keyboard hilite starts there the next time it opens.
    int mRememberedChallengeButton = 0;
};
