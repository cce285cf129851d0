// GameModeState: what each game mode asks of the player and what it awards.
#include "game/GameModeState.h"

#include <algorithm>

namespace {

struct ModeAward
{
    const char* mGoal;
    const char* mAward;
    int mMedal;
};

const char* const kTimeGoal = "CAPTURE OTTO OBLIVION IN UNDER 15 MINUTES";

// In GameMode order. The medal strip's frames do not follow the modes.
const ModeAward kModeAwards[GameMode::Count] = {
    {kTimeGoal, "YOU WON THE MEDAL OF SPACE VALOR!", 0},
    {kTimeGoal, "YOU WON THE ORDER OF THE RANDOM NUMBER!", 1},
    {kTimeGoal, "YOU WON THE BADGE OF SPACE SPIFFINESS!", 4},
    {"CAPTURE OTTO OBLIVION USING 20 LIVES OR LESS", "YOU WON THE EMBLEM OF INVINCIBILITY!", 2},
    {"CAPTURE OTTO OBLIVION WHILE SCORING 100 OR MORE BONUSES",
     "YOU WON THE MEDAL OF POINTLESS BRAVERY!", 3},
};

} // namespace

void GameModeState::ApplyGameMode(int mode)
{
    mode = std::clamp(mode, 0, GameMode::Count - 1);
    mGameMode = mode;
    mGoalText = kModeAwards[mode].mGoal;
    mAwardText = kModeAwards[mode].mAward;
    mMedalIndex = kModeAwards[mode].mMedal;
}
