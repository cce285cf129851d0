// ChallengeGoals: the eight challenge runs of five boards each and the five goals every run is
// judged by: not dying, a score to reach and three times to beat, all set from the reference
// time and score of the run kept in the read-only data file "TIMETRIALS.CFG".
#pragma once

#include "core/String.h"

class Registry;

// The goals of a run, in the order the panels show them; also the frame of each goal's mini
// medal and the second number of its key in the progress record.
namespace ChallengeGoal {
enum : int
{
    DontDie,
    Score,
    TimeQuadruple,
    TimeDouble,
    TimeBest,
    Count
};
} // namespace ChallengeGoal

namespace GoalStatus {
enum : int
{
    Open,
    Won,
    Failed
};
} // namespace GoalStatus

// How a finished run went, as the goals are judged on it.
struct ChallengeResult
{
    bool mHeroDied = false;
    int mScore = 0;
    // The run's clock: the time taken, in clock units.
    int mTime = 0;
};

class ChallengeGoals
{
public:
    // The limits of a challenge from the data file in the resource folder, which is only ever
    // read. A key the file lacks reads as 0, with a message naming it.
    static ChallengeGoals Read(int challenge);
    // The same from a store already open.
    static ChallengeGoals FromStore(Registry& store, int challenge);

    // The score to reach for the score goal, or the time to stay under for a time goal.
    int Limit(int goal) const;
    // The goal is met by the run: a time must be strictly under its limit, a score at least
    // its limit.
    bool Met(int goal, const ChallengeResult& run) const;
    // The goal's line as the panels show it: "DON'T DIE", "SCORE 50000", "TIME UNDER 3:00".
    String Text(int goal) const;
    // A clock time as minutes and seconds, "%d:%.2d".
    static String TimeText(int time);

    // The first board of a challenge; its five boards follow one another.
    static int FirstBoard(int challenge) { return kBoardsPerChallenge * challenge + 1; }
    // "BESTTIME_%d" and "BESTSCORE_%d": the keys of a challenge in the data file.
    static String BestTimeKey(int challenge);
    static String BestScoreKey(int challenge);

    int mBestTime = 0;
    int mBestScore = 0;

    static constexpr const char* kFileName = "TIMETRIALS.CFG";
    static constexpr int kChallengeCount = 8;
    static constexpr int kBoardsPerChallenge = 5;
    // The two easier time goals allow this many times the best time.
    static constexpr int kQuadrupleFactor = 4;
    static constexpr int kDoubleFactor = 2;
    // Clock units of a displayed minute and second.
    static constexpr int kClockMinute = 6000;
    static constexpr int kClockSecond = 100;
};
