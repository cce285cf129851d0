// Whole-run replays: every committed recording of the whole game plays again through the
// game's main loop to its recorded end, and the tutorial, board 1, showdown and challenge runs
// end where they should; a whole challenge run is judged by the goals the game ships; a run
// made from a script plays the same from its raw input; a run whose input changes is caught
// at the update where the paths part.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "GameReplay.h"
#include "game/BoardId.h"
#include "game/ChallengeGoals.h"
#include "game/Game.h"
#include "io/Registry.h"

namespace {

namespace fs = std::filesystem;

fs::path RecordingFolder()
{
    return fs::path(ZUB_SOURCE_DIR) / "tests" / "replays";
}

std::string ReadText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

InputRecording Load(const fs::path& file)
{
    InputRecording recording;
    std::string error;
    EXPECT_TRUE(ParseRun(ReadText(file), recording, error)) << file << ": " << error;
    return recording;
}

std::vector<fs::path> WholeRuns()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(RecordingFolder()))
        if (entry.path().extension() == ".replay" && IsGameRun(ReadText(entry.path())))
            files.push_back(entry.path());
    return files;
}

struct PlayedRun
{
    InputRecording mRecording;
    GameReplayResult mReplay;
};

// Every committed run is played once for the whole suite: the test that plays them all to
// their ends and the test on the screens they end on look at the same play.
class GameReplays : public testing::Test
{
protected:
    static void TearDownTestSuite() { sPlayed.clear(); }

    static const PlayedRun& Played(const fs::path& file)
    {
        auto found = sPlayed.find(file);
        if (found != sPlayed.end())
            return found->second;
        PlayedRun played{Load(file), {}};
        played.mReplay = PlayRun(played.mRecording);
        return sPlayed.emplace(file, std::move(played)).first->second;
    }

    inline static std::map<fs::path, PlayedRun> sPlayed;
};

TEST_F(GameReplays, EveryWholeRunPlaysAgainToItsRecordedEnd)
{
    const std::vector<fs::path> files = WholeRuns();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files)
    {
        const auto& [recording, replay] = Played(file);
        ASSERT_FALSE(recording.mEnd.empty()) << file << " has no end: record it first";
        EXPECT_EQ(recording.Compare(replay.mRun.mTrace, replay.mRun.mEnd), "") << file;
    }
}

struct EndCase
{
    const char* mFile;
    const char* mScreen;
    int mBoardId;
    int mLevelIndex;
    // What the end line says of the win screen; null before the game is won.
    const char* mWin;
    // The challenge-run menu's mini medals as the end line shows them; null for other screens.
    const char* mChallenges = nullptr;
};

TEST_F(GameReplays, RecordedRunsEndOnTheirScreens)
{
    const EndCase cases[] = {
        // From the title through the first profile to the tutorial, left for board 1.
        {"game-tutorial.replay", "game", 1, 2, nullptr},
        // Then board 1 won from its start: the game moves on to the next board.
        {"game-board1.replay", "game", 2, 3, nullptr},
        // Robot Rampage in a normal game, every bomb taken past the robots with no hero lost:
        // the game moves on to the board after it in the order.
        {"game-haywire.replay", "game", 4, 5, nullptr},
        // Robot Rampage 2 in a normal game, every bomb taken past the kill robots with no
        // hero lost.
        {"game-haywire2.replay", "game", 22, 23, nullptr},
        // The showdown of a normal game: the hero catches bombs until the lift is high and
        // jumps into the villain as he runs for his ladder; the medal is won.
        {"game-showdown-captured.replay", "win", BoardId::Showdown, BoardId::Count,
         " won captured success "},
        // The same until the villain runs; the hero walks away and he climbs off the top:
        // the game is won all the same, but the win screen says "FAILED!".
        {"game-showdown-escaped.replay", "win", BoardId::Showdown, BoardId::Count,
         " won escaped failed "},
        // A challenge run: its goals once the first board is open, closed with Jump; the
        // first board won on the clock counting up; the run left from the second board's
        // in-game menu for the challenge-run menu, no medal won.
        {"game-challenge-goals.replay", "challenges", -1, 0, nullptr,
         "challenges 00000 00000 00000 00000 00000 00000 00000 00000"},
        // A challenge run moved on to its last board and won there with no hero lost: the
        // results judge not dying and the three times met and the score failed, save the
        // four medals, and the challenge-run menu shows them.
        {"game-challenge-won.replay", "challenges", -1, 0, nullptr,
         "challenges 10111 00000 00000 00000 00000 00000 00000 00000"},
        // The fourth challenge played whole from its first board, every board won with no
        // hero lost: the run meets the two easier time goals and misses the best time and
        // score, which are set a little beyond our own runs.
        {"game-challenge-run.replay", "challenges", -1, 0, nullptr,
         "challenges 00000 00000 00000 10110 00000 00000 00000 00000"},
    };
    for (const EndCase& c : cases)
    {
        const GameReplayResult& replay = Played(RecordingFolder() / c.mFile).mReplay;
        EXPECT_EQ(replay.mReport.mScreen, c.mScreen) << c.mFile;
        EXPECT_EQ(replay.mReport.mBoardId, c.mBoardId) << c.mFile;
        EXPECT_EQ(replay.mReport.mLevelIndex, c.mLevelIndex) << c.mFile;
        if (c.mWin)
            EXPECT_NE(replay.mRun.mEnd.find(c.mWin), std::string::npos) << replay.mRun.mEnd;
        else
            EXPECT_EQ(replay.mRun.mEnd.find(" won "), std::string::npos) << replay.mRun.mEnd;
        if (c.mChallenges)
        {
            EXPECT_NE(replay.mRun.mEnd.find(c.mChallenges), std::string::npos) << replay.mRun.mEnd;
        }
    }
}

// The number after a word of a trace line, or -1 when the line has no such word.
int NumberAfter(const std::string& line, const std::string& word)
{
    std::istringstream words(line);
    std::string w;
    while (words >> w)
        if (w == word)
        {
            int number = -1;
            words >> number;
            return number;
        }
    return -1;
}

// The goals' states as the results panel shows them at the end of its judging.
std::vector<int> JudgedGoals(const std::string& line)
{
    std::vector<int> states;
    std::istringstream words(line.substr(line.find(" results ") + 9));
    int state = 0;
    for (int goal = 0; goal < ChallengeGoal::Count && (words >> state); ++goal)
        states.push_back(state);
    return states;
}

// A whole challenge run as a player plays it: its five boards in their order, each won with
// no hero lost, then every goal judged by the run's own final score and clock against the
// goals the game ships with.
TEST_F(GameReplays, AWholeChallengeRunIsJudgedByTheShippedGoals)
{
    constexpr int kChallenge = 3;
    const GameReplayResult& replay =
        Played(RecordingFolder() / "game-challenge-run.replay").mReplay;
    std::vector<int> boards;
    std::string judged;
    for (const std::string& line : replay.mRun.mTrace)
    {
        const int board = NumberAfter(line, "board");
        if (board >= 0 && (boards.empty() || boards.back() != board))
            boards.push_back(board);
        if (board >= 0)
        {
            EXPECT_EQ(NumberAfter(line, "lives"), Game::kStartLives) << line;
            EXPECT_EQ(line.find(" hero 6 "), std::string::npos) << "the hero dies: " << line;
        }
        if (line.find(" results ") != std::string::npos)
            judged = line;
    }
    std::vector<int> order;
    for (int i = 0; i < ChallengeGoals::kBoardsPerChallenge; ++i)
        order.push_back(ChallengeGoals::FirstBoard(kChallenge) + i);
    EXPECT_EQ(boards, order);
    ASSERT_FALSE(judged.empty()) << "the run ends on its results";

    Registry store;
    store.mReadOnly = true;
    store.Open((std::string(ZUB_RESOURCE_DIR) + "/timetrials.cfg").c_str());
    const ChallengeGoals goals = ChallengeGoals::FromStore(store, kChallenge);
    ChallengeResult run;
    run.mScore = NumberAfter(judged, "score");
    run.mTime = NumberAfter(judged, "clock");
    std::vector<int> expected;
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        expected.push_back(goals.Met(goal, run) ? GoalStatus::Won : GoalStatus::Failed);
    EXPECT_EQ(JudgedGoals(judged), expected) << judged;
}

TEST_F(GameReplays, ARunMadeFromAScriptPlaysTheSameFromItsRawInput)
{
    InputRecording script;
    std::string error;
    ASSERT_TRUE(script.Parse("seed 9\nstart game 0\nscript hold 150\nscript hold 30 J\n"
                             "script key 1 112\nscript hold 40\nscript type p\n"
                             "script hold 60 LJ\nscript click 400 300\nscript hold 80 R\n",
                             error))
        << error;
    GameReplayResult made;
    ASSERT_TRUE(RecordScript(script, made, error)) << error;
    EXPECT_EQ(made.mRun.EndUpdate(), 363);
    EXPECT_NE(made.mRun.Text().find("paused"), std::string::npos) << "the pause key was seen";
    // Written out and read back, the raw input plays to the same end.
    InputRecording written;
    ASSERT_TRUE(written.Parse(made.mRun.Text(), error)) << error;
    EXPECT_EQ(written.mScript, script.mScript);
    const GameReplayResult replay = PlayRun(written);
    EXPECT_EQ(written.Compare(replay.mRun.mTrace, replay.mRun.mEnd), "");
    EXPECT_EQ(replay.mRun.Text(), made.mRun.Text()) << "the replay read what was recorded";
}

struct DamagedRunCase
{
    const char* mText;
    const char* mError;
};

// What a whole run may ask for is held to what the game has and to the longest run, with the
// line at fault named, before anything is played.
TEST_F(GameReplays, RunsThatAskForWhatTheGameHasNotAreRefusedWithTheLineAtFault)
{
    const DamagedRunCase cases[] = {
        {"start game 5\n", "line 1: a game mode is a number from 0 to 4"},
        {"start game 99\n", "line 1: a game mode is a number from 0 to 4"},
        {"start game 0 board 41\n", "line 1: a board is named by its number, 0 to 40"},
        {"seed 2\nstart game 1 board 99\n", "line 2: a board is named by its number, 0 to 40"},
        {"start game 2 challenge 8\n", "line 1: a challenge is a number from 0 to 7"},
        {"start game 2 challenge 99 board 1\n", "line 1: a challenge is a number from 0 to 7"},
        {"start game 2 challenge 3 board 41\n", "line 1: a board is named by its number, 0 to 40"},
        {"start title\nend updates 2147483647 title\n", "line 2: an end begins \"updates N\""},
        {"start title\nscale 0.0000001 1\n", "line 2: a scale is two numbers from 0.1 to 100"},
        {"start title\nscript hold 2000000000\n", "line 2: the script would run past"},
        {"start title\nscript hold 1500000\nscript key 600000 112\n",
         "line 3: the script would run past"},
        {"start title\nscript hold 1999999\nscript cheat ab\n",
         "line 3: the script would run past"},
        {"start title\nscript hold 0\n", "line 2: a hold needs a count of updates above 0"},
        {"start title\nscript hold 5 LX\n", "line 2: held controls are letters of UDLRJM"},
        {"start title\nscript key 10 -1\n", "line 2: a key code is a number from 0 to 511"},
        {"start title\nscript key 10 112 512\n", "line 2: a key code is a number from 0 to 511"},
        {"start title\nscript key 10\n", "line 2: keys are held by their codes"},
        {"start title\nscript key -3 112\n", "line 2: keys are held for a count"},
        {"start title\nscript click -1 5\n", "line 2: a click is at two window pixels"},
        {"start title\nscript click 5 70000\n", "line 2: a click is at two window pixels"},
        {"start title\nscript click 5\n", "line 2: a click is at two window pixels"},
        {"start title\nscript enter now\n", "line 2: enter takes no words"},
        {"start title\nscript warp 9\n", "line 2: not a script line"},
    };
    for (const DamagedRunCase& c : cases)
    {
        InputRecording run;
        std::string error;
        EXPECT_FALSE(ParseRun(c.mText, run, error)) << c.mText;
        EXPECT_EQ(error.rfind(c.mError, 0), 0u) << c.mText << " gave: " << error;
    }
}

// A script made in code is held to the same bounds when it is recorded: it is refused, and
// nothing throws or runs for hours.
TEST_F(GameReplays, AScriptOutOfBoundsIsRefusedWhenRecorded)
{
    for (const char* line : {"key 10 -1", "key 10 9999", "hold 2000000000", "click 3 -8"})
    {
        InputRecording script;
        script.mStart = "game 0";
        script.mScript = {"hold 5", line};
        GameReplayResult run;
        std::string error;
        EXPECT_FALSE(RecordScript(script, run, error)) << line;
        EXPECT_NE(error.find(line), std::string::npos) << error;
    }
}

TEST_F(GameReplays, ARunWhoseInputChangesNamesTheUpdateWhereThePathsPart)
{
    InputRecording recording = Load(RecordingFolder() / "game-tutorial.replay");
    // The game is in play by then; the pause key held there pauses it in the same update.
    const int pausedAt = recording.EndUpdate() - 300;
    InputRecording changed = recording;
    std::vector<InputStep>& steps = changed.mSteps;
    auto at = std::lower_bound(steps.begin(), steps.end(), pausedAt,
                               [](const InputStep& s, int update) { return s.mUpdate < update; });
    if (at == steps.end() || at->mUpdate != pausedAt)
    {
        at = steps.insert(at, InputStep());
        at->mUpdate = pausedAt;
    }
    at->mKeys.push_back({GameDriver::kPauseKey, true});
    const GameReplayResult replay = PlayRun(changed);
    const std::string parted = recording.Compare(replay.mRun.mTrace, replay.mRun.mEnd);
    EXPECT_EQ(parted.rfind("the paths part at update " + std::to_string(pausedAt) + ":", 0), 0u)
        << parted;
}

// A game that plays differently from the one recorded (here the villain's course, drawn from
// another seed) fails the recording at the first update whose trace differs, and every line
// before it is still the recorded one.
TEST_F(GameReplays, AChangedShowdownNamesTheFirstUpdateWhereThePathsPart)
{
    const char* const files[] = {"game-showdown-captured.replay", "game-showdown-escaped.replay"};
    for (const char* file : files)
    {
        const InputRecording recording = Load(RecordingFolder() / file);
        InputRecording changed = recording;
        ++changed.mSeed;
        const GameReplayResult replay = PlayRun(changed);
        const std::string parted = recording.Compare(replay.mRun.mTrace, replay.mRun.mEnd);
        const std::string lead = "the paths part at update ";
        ASSERT_EQ(parted.rfind(lead, 0), 0u) << file << ": " << parted;
        const int at = std::atoi(parted.c_str() + lead.size());
        EXPECT_GT(at, 0) << parted;
        EXPECT_LT(at, recording.EndUpdate()) << parted;
        for (size_t i = 0;
             i < recording.mTrace.size() && std::atoi(recording.mTrace[i].c_str()) < at; ++i)
        {
            ASSERT_LT(i, replay.mRun.mTrace.size()) << file;
            EXPECT_EQ(replay.mRun.mTrace[i], recording.mTrace[i]) << file << ": " << parted;
        }
    }
}

} // namespace
