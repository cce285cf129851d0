// The goals of a challenge run: the judging at the limits (a time equal to its limit fails, a
// score equal to its limit meets it), the lines the panels show, the limits a data file with
// missing keys gives, and the shipped data file with every key and left as it was.
#include "game/ChallengeGoals.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "TempFolder.h"
#include "io/Registry.h"

namespace {

using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

// Times count hundredths of a second, as TimeText shows: 9000 is 1:30.
constexpr int kBestTime = 9000;
constexpr int kBestScore = 50000;

// Builds the limits directly, with no data file behind them.
ChallengeGoals Goals(int bestTime = kBestTime, int bestScore = kBestScore)
{
    ChallengeGoals goals;
    goals.mBestTime = bestTime;
    goals.mBestScore = bestScore;
    return goals;
}

ChallengeResult Result(bool died, int score, int time)
{
    ChallengeResult run;
    run.mHeroDied = died;
    run.mScore = score;
    run.mTime = time;
    return run;
}

struct JudgingCase
{
    const char* mName;
    ChallengeResult mRun;
    // Met, for each goal in order.
    bool mMet[ChallengeGoal::Count];
};

// The goals run in this order: no death, score at least the limit, then time below 4×, 2× and 1×
// the best time. A limit that is only reached fails a time goal; for example, 18000 against 2 ×
// 9000 fails the double.
TEST(ChallengeGoals, EachGoalIsJudgedAtItsLimit)
{
    const JudgingCase cases[] = {
        {"a clean run under the best time",
         Result(false, kBestScore, kBestTime - 1),
         {true, true, true, true, true}},
        {"the best time exactly fails it, and only it",
         Result(false, kBestScore, kBestTime),
         {true, true, true, true, false}},
        {"twice the best time exactly",
         Result(false, kBestScore, 2 * kBestTime),
         {true, true, true, false, false}},
        {"just under twice the best time",
         Result(false, kBestScore, 2 * kBestTime - 1),
         {true, true, true, true, false}},
        {"four times the best time exactly",
         Result(false, kBestScore, 4 * kBestTime),
         {true, true, false, false, false}},
        {"a death and a point short",
         Result(true, kBestScore - 1, 4 * kBestTime - 1),
         {false, false, true, false, false}},
        {"more than the best score",
         Result(false, kBestScore + 1, 5 * kBestTime),
         {true, true, false, false, false}},
    };
    // One set of limits judges every case, so only the runs differ.
    const ChallengeGoals goals = Goals();
    for (const JudgingCase& c : cases)
        for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
            EXPECT_EQ(goals.Met(goal, c.mRun), c.mMet[goal]) << c.mName << ", goal " << goal;
}

// With limits of zero, no time is below 0, so every time goal fails, while any score is at least
// 0. The second run shows that the score goal ignores a death.
TEST(ChallengeGoals, LimitsOfZeroFailEveryTimeAndMeetTheScore)
{
    const ChallengeGoals goals = Goals(0, 0);
    const ChallengeResult runs[] = {Result(false, 0, 0), Result(true, 100, 0), Result(false, 0, 1)};
    for (const ChallengeResult& run : runs)
    {
        EXPECT_TRUE(goals.Met(ChallengeGoal::Score, run));
        for (int goal :
             {ChallengeGoal::TimeQuadruple, ChallengeGoal::TimeDouble, ChallengeGoal::TimeBest})
            EXPECT_FALSE(goals.Met(goal, run)) << "goal " << goal << " at time " << run.mTime;
    }
}

// The limits in the lines are 4 × 9000 = 36000 (6:00), 18000 (3:00) and 9000 (1:30).
TEST(ChallengeGoals, TheLinesShowTheLimitsInMinutesAndSeconds)
{
    const ChallengeGoals goals = Goals();
    const char* const lines[ChallengeGoal::Count] = {"DON'T DIE", "SCORE 50000", "TIME UNDER 6:00",
                                                     "TIME UNDER 3:00", "TIME UNDER 1:30"};
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        EXPECT_STREQ(goals.Text(goal), lines[goal]);
    const struct
    {
        int mTime;
        const char* mText;
    } times[] = {{0, "0:00"},    {99, "0:00"},   {100, "0:01"},    {5999, "0:59"},
                 {6000, "1:00"}, {6099, "1:00"}, {61234, "10:12"}, {360000, "60:00"}};
    for (const auto& t : times)
        EXPECT_STREQ(ChallengeGoals::TimeText(t.mTime), t.mText) << t.mTime;
}

TEST(ChallengeGoals, AMissingKeyReadsAsZeroWithAMessageNamingIt)
{
    // Each of challenges 3 and 4 has one key of its pair, with CRLF line ends as in a file.
    const std::string text = "BESTTIME_3=12000\r\nBESTSCORE_4=70000\r\n";
    Registry store;
    store.OpenMemory(text.data(), int(text.size()));
    struct Case
    {
        int mChallenge;
        int mBestTime;
        int mBestScore;
        std::string mMessage;
    };
    const Case cases[] = {
        {3, 12000, 0, "TIMETRIALS.CFG has no BESTSCORE_3; its goal's limit is 0\n"},
        {4, 0, 70000, "TIMETRIALS.CFG has no BESTTIME_4; its goal's limit is 0\n"},
    };
    for (const Case& c : cases)
    {
        // Standard error is captured around each read on its own, so each message is matched to
        // its challenge.
        CaptureStderr();
        const ChallengeGoals goals = ChallengeGoals::FromStore(store, c.mChallenge);
        const std::string said = GetCapturedStderr();
        EXPECT_EQ(goals.mBestTime, c.mBestTime) << c.mChallenge;
        EXPECT_EQ(goals.mBestScore, c.mBestScore) << c.mChallenge;
        // The test searches for the message rather than comparing the whole output, so other
        // output around it does not fail the test.
        EXPECT_NE(said.find(c.mMessage), std::string::npos) << said;
    }
}

// The file the game ships with: every challenge has both keys, with limits a run can meet,
// and reading it leaves it as it was.
TEST(ChallengeGoals, TheShippedFileHasBothKeysOfEveryChallengeAndIsNeverWritten)
{
    const std::string file = std::string(ZUB_RESOURCE_DIR) + "/timetrials.cfg";
    // The file is read in binary so its bytes, line ends included, can be compared byte for byte
    // at the end.
    std::ifstream in(file, std::ios::binary);
    const std::string before((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
    // An empty string means the file could not be found or read.
    ASSERT_FALSE(before.empty()) << file;
    Registry store;
    store.OpenMemory(before.data(), int(before.size()));
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
    {
        for (const String& key : {ChallengeGoals::BestTimeKey(c), ChallengeGoals::BestScoreKey(c)})
        {
            ASSERT_NE(store.GetEntry(key), nullptr) << static_cast<const char*>(key);
            // Each limit must be above zero; a zero time limit would make every time goal
            // unmeetable, as the test above shows.
            EXPECT_GT(store.GetInt(key), 0) << static_cast<const char*>(key);
        }
    }

    // Read takes only a challenge number, so the copy is put where it looks: in a temporary folder
    // made the working directory. Any write then lands in the copy.
    TempFolder folder;
    folder.WriteFile("timetrials.cfg", before);
    WorkingDirectory resources(folder.Path());
    CaptureStderr();
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        ChallengeGoals::Read(c);
    EXPECT_EQ(GetCapturedStderr(), "") << "no key is missing";
    // The copy must be byte for byte what it was before the reads.
    EXPECT_EQ(folder.ReadFile("timetrials.cfg"), before);
}

} // namespace
