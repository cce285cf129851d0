// ChallengeGoals: reading a challenge's reference time and score, and judging a run by them.
#include "game/ChallengeGoals.h"

#include "core/Console.h"
#include "io/Registry.h"

namespace {

const char* const kGoalNames[ChallengeGoal::Count] = {"DON'T DIE", "SCORE", "TIME UNDER",
                                                      "TIME UNDER", "TIME UNDER"};
constexpr int kSecondsPerMinute = 60;

// A missing key gives a limit of 0: a time goal that no run meets and a score goal that every
// run meets. The message says which key, so the data file can be mended.
int ReadLimit(Registry& store, const String& key)
{
    if (!store.GetEntry(key))
        gOut.Out("%s has no %s; its goal's limit is 0", ChallengeGoals::kFileName,
                 static_cast<const char*>(key));
    return store.GetInt(key);
}

} // namespace

String ChallengeGoals::BestTimeKey(int challenge)
{
    return Sprintf("BESTTIME_%d", challenge);
}

String ChallengeGoals::BestScoreKey(int challenge)
{
    return Sprintf("BESTSCORE_%d", challenge);
}

ChallengeGoals ChallengeGoals::Read(int challenge)
{
    Registry store;
    // The file ships with the game; nothing the game does may change it.
    store.mReadOnly = true;
    store.Open(kFileName);
    ChallengeGoals goals = FromStore(store, challenge);
    store.Close();
    return goals;
}

ChallengeGoals ChallengeGoals::FromStore(Registry& store, int challenge)
{
    ChallengeGoals goals;
    goals.mBestTime = ReadLimit(store, BestTimeKey(challenge));
    goals.mBestScore = ReadLimit(store, BestScoreKey(challenge));
    return goals;
}

int ChallengeGoals::Limit(int goal) const
{
    switch (goal)
    {
    case ChallengeGoal::Score: return mBestScore;
    case ChallengeGoal::TimeQuadruple: return kQuadrupleFactor * mBestTime;
    case ChallengeGoal::TimeDouble: return kDoubleFactor * mBestTime;
    case ChallengeGoal::TimeBest: return mBestTime;
    default: return 0;
    }
}

bool ChallengeGoals::Met(int goal, const ChallengeResult& run) const
{
    switch (goal)
    {
    case ChallengeGoal::DontDie: return !run.mHeroDied;
    case ChallengeGoal::Score: return run.mScore >= Limit(goal);
    default: return run.mTime < Limit(goal);
    }
}

String ChallengeGoals::Text(int goal) const
{
    if (goal == ChallengeGoal::DontDie)
        return kGoalNames[goal];
    if (goal == ChallengeGoal::Score)
        return Sprintf("%s %d", kGoalNames[goal], mBestScore);
    return Sprintf("%s %s", kGoalNames[goal], static_cast<const char*>(TimeText(Limit(goal))));
}

String ChallengeGoals::TimeText(int time)
{
    return Sprintf("%d:%.2d", time / kClockMinute, (time / kClockSecond) % kSecondsPerMinute);
}
