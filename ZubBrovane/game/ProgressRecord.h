// ProgressRecord: what a player profile has achieved, kept in "userstats.cfg" in the profile's
// folder: the highest board started, a medal per game mode, whether the extra modes are open
// and the mini medals of the challenge runs. The one place that names the record's keys and
// the unlock rules built on them.
#pragma once

#include "core/String.h"
#include "game/ChallengeGoals.h"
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
    // Every challenge's mini medals are won: the challenge runs' own medal is set and only its
    // key is written, at once.
    static void AwardChallengeMedal(ProfileManager& profiles, int (&medals)[GameMode::Count]);
    // The goals of a challenge that a run has won are saved as won; a mini medal, once won, is
    // never taken back, so nothing is ever written as not won.
    static void SaveMiniMedals(ProfileManager& profiles, int challenge,
                               const bool (&won)[ChallengeGoal::Count]);
    // "Medals1" to "Medals5": the key of a game mode's medal.
    static String MedalKey(int mode);
    // "minimedal-3.2": the key of a challenge's mini medal for a goal.
    static String MiniMedalKey(int challenge, int goal);

    // The challenge runs open once board 5 has been started in some game.
    bool ChallengeRunsOpen() const { return mHighestBoard > kLastBoardBeforeChallenges; }
    // A challenge opens once its last board has been started in some game.
    bool ChallengeOpen(int challenge) const
    {
        return mHighestBoard >=
            ChallengeGoals::FirstBoard(challenge) + ChallengeGoals::kBoardsPerChallenge - 1;
    }
    bool AllMiniMedalsWon() const;

    int mMedals[GameMode::Count] = {};
    // The scrambled, survival and daredevil games are open.
    bool mUnlocked = false;
    // The highest board id started.
    int mHighestBoard = 0;
    bool mMiniMedals[ChallengeGoals::kChallengeCount][ChallengeGoal::Count] = {};

    static constexpr const char* kFileName = "userstats.cfg";
    static constexpr const char* kHighestBoardKey = "HIGHESTLEVELREACHED";
    static constexpr const char* kUnlockedKey = "Unlocked";
    static constexpr int kLastBoardBeforeChallenges = 4;
};
