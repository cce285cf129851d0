// ProgressRecord: what a player profile has achieved, kept in "userstats.cfg" in the profile's
// folder: the highest board started, a medal per game mode and whether the extra modes are
// open. The one place that names the record's keys and the unlock rules built on them.
#pragma once

#include "core/String.h"
#include "game/GameModeState.h"

class ProfileManager;

class ProgressRecord
{
public:
    // The current profile's record, opened read-only so that reading never rewrites it. A
    // missing file or key reads as nothing achieved; a medal reads as 0 or 1 whatever a
    // damaged file holds.
    static ProgressRecord Read(ProfileManager& profiles);
    // A board was started: the highest board id ever started is kept, in any game mode.
    static void NoteBoardStarted(ProfileManager& profiles, int boardId);
    // Writes the five medals and opens the extra game modes, at once.
    static void SaveMedals(ProfileManager& profiles, const int (&medals)[GameMode::Count]);
    // The medal of a game mode is won: it is set (a medal only goes from 0 to 1) and all
    // five are saved with the unlock.
    static void AwardMedal(ProfileManager& profiles, int (&medals)[GameMode::Count], int mode);
    // "Medals1" to "Medals5": the key of a game mode's medal.
    static String MedalKey(int mode);

    // The challenge runs open once board 5 has been started in some game.
    bool ChallengeRunsOpen() const { return mHighestBoard > kLastBoardBeforeChallenges; }

    int mMedals[GameMode::Count] = {};
    // The scrambled, survival and daredevil games are open.
    bool mUnlocked = false;
    // The highest board id started.
    int mHighestBoard = 0;

    static constexpr const char* kFileName = "userstats.cfg";
    static constexpr const char* kHighestBoardKey = "HIGHESTLEVELREACHED";
    static constexpr const char* kUnlockedKey = "Unlocked";
    static constexpr int kLastBoardBeforeChallenges = 4;
};
