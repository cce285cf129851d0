// Replays: every board has its own level and its recording, and every committed recording
// plays again to its recorded end; the challenge runs' goals are a little beyond what the
// recordings of their boards show; a play that leaves the recorded path is caught at the
// update where it parts; a recording written from a play reads back as that play; damaged
// recordings are refused with the line at fault.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "BoardHarness.h"
#include "GameReplay.h"
#include "Replay.h"
#include "boards/BoardTable.h"
#include "game/BoardId.h"
#include "game/ChallengeGoals.h"
#include "game/Game.h"
#include "game/GameModeState.h"
#include "io/Registry.h"
#include "resources/ResourceTable.h"

namespace {

namespace fs = std::filesystem;

fs::path RecordingFolder()
{
    return fs::path(ZUB_SOURCE_DIR) / "tests" / "replays";
}

Recording Load(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording recording;
    std::string error;
    EXPECT_TRUE(recording.Parse(text, error)) << file << ": " << error;
    return recording;
}

// The recordings of one board; those of whole runs are played by their own tests.
std::vector<fs::path> Recordings()
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(RecordingFolder()))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        if (entry.path().extension() == ".replay" && !IsGameRun(text))
            files.push_back(entry.path());
    }
    return files;
}

struct PlayedRecording
{
    Recording mRecording;
    ReplayResult mPlay;
};

// Every committed recording is played once for the whole suite: the test that plays them
// all to their ends and the tests on what one board's play shows look at the same play.
class Replays : public testing::Test
{
protected:
    static void TearDownTestSuite() { sPlayed.clear(); }

    static const PlayedRecording& Played(const fs::path& file)
    {
        auto found = sPlayed.find(file);
        if (found != sPlayed.end())
            return found->second;
        PlayedRecording played{Load(file), {}};
        played.mPlay = played.mRecording.Play();
        return sPlayed.emplace(file, std::move(played)).first->second;
    }

    inline static std::map<fs::path, PlayedRecording> sPlayed;
};

const char* const kBoardOne = "learntoplay.replay";

// A board's recording is named as its level file: daredevil2.dat's is daredevil2.replay.
std::string RecordingName(int board)
{
    const fs::path level = GeneratedFileName(BoardEntryOf(board).mLevel, "");
    return level.stem().string() + ".replay";
}

// The level files written by hand, in lower case as the build copies them.
std::set<std::string> HandWrittenLevels()
{
    std::set<std::string> names;
    for (const auto& entry :
         fs::directory_iterator(fs::path(ZUB_SOURCE_DIR) / "ZubBrovane" / "levels"))
    {
        std::string name = entry.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        names.insert(name);
    }
    return names;
}

// No board is left without its own level, nor without the recording that proves it can be
// played to its end: the recordings below are only played when they are in the folder.
TEST_F(Replays, EveryBoardHasItsOwnLevelAndItsRecording)
{
    const std::set<std::string> levels = HandWrittenLevels();
    for (int board = 0; board < BoardId::Count; ++board)
    {
        const fs::path level = GeneratedFileName(BoardEntryOf(board).mLevel, "");
        EXPECT_EQ(levels.count(level.filename().string()), 1u)
            << "board " << board << " has no level of its own: " << level;
        EXPECT_TRUE(fs::exists(RecordingFolder() / RecordingName(board)))
            << "board " << board << " has no recording: " << RecordingName(board);
    }
}

TEST_F(Replays, EveryRecordingPlaysAgainToItsRecordedEnd)
{
    const std::vector<fs::path> files = Recordings();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files)
    {
        const auto& [recording, play] = Played(file);
        EXPECT_EQ(recording.Compare(play), "") << file;
        EXPECT_EQ(play.mEnd.Text(), recording.mEnd) << file;
    }
}

TEST_F(Replays, BoardOneIsWonFromItsStartWithEveryBombTaken)
{
    const auto& [recording, play] = Played(RecordingFolder() / kBoardOne);
    EXPECT_EQ(recording.mBoard, BoardId::LearnToPlay);
    EXPECT_EQ(play.mEnd.mOutcome, ReplayOutcome::Won);
    EXPECT_NE(play.mTrace.front().find("bombs 7"), std::string::npos) << play.mTrace.front();
    EXPECT_NE(play.mTrace.back().find("bombs 0"), std::string::npos) << play.mTrace.back();
    // Each of the seven bombs pays 100; the second board of a game pays no flawless bonus.
    EXPECT_EQ(play.mEnd.mScore, 700);
}

// The tutorial plays itself twice over while the player watches, its hero never dying or
// leaving the board, and the player's Jump then starts the real game.
TEST_F(Replays, TheTutorialPlaysItselfUntilJumpStartsTheGame)
{
    const auto& [recording, play] = Played(RecordingFolder() / "tutorial.replay");
    EXPECT_EQ(recording.mBoard, BoardId::Tutorial);
    EXPECT_EQ(play.mEnd.mOutcome, ReplayOutcome::Won) << play.mEnd.Text();
    for (const std::string& line : play.mTrace)
    {
        EXPECT_EQ(line.find("mode 6 "), std::string::npos) << "the hero dies: " << line;
        EXPECT_EQ(line.find("mode -1 "), std::string::npos) << "no hero: " << line;
    }
    // The demonstration's bombs paid while it ran; the real game starts from nothing.
    EXPECT_EQ(play.mEnd.mScore, 0);
}

// On the showdown the hero's catches raise the lift until the villain runs for his escape
// ladder, and the hero jumps into him on the way: the game is handed to the win screen.
TEST_F(Replays, TheShowdownIsWonByCapturingTheVillain)
{
    const auto& [recording, play] = Played(RecordingFolder() / "showdown.replay");
    EXPECT_EQ(recording.mBoard, BoardId::Showdown);
    EXPECT_EQ(play.mEnd.mOutcome, ReplayOutcome::Captured) << play.mEnd.Text();
    for (const std::string& line : play.mTrace)
        EXPECT_EQ(line.find("mode 6 "), std::string::npos) << "the hero dies: " << line;
    // Only catches pay on this board, 250 each, and it took many to raise the lift.
    EXPECT_EQ(play.mEnd.mScore % 250, 0);
    EXPECT_GE(play.mEnd.mScore, 250 * 50);
}

// Every board's recording proves it winnable by its own rules: a new board's recording is
// held to this as soon as it is in the folder. The tutorial plays itself and the showdown is
// won by a capture; their own tests above hold them.
TEST_F(Replays, EachRuledBoardIsWonWithEveryBombGoneAndNoHeroLost)
{
    for (const fs::path& file : Recordings())
    {
        const auto& [recording, play] = Played(file);
        ASSERT_TRUE(BoardId::IsValid(recording.mBoard)) << file;
        EXPECT_EQ(file.filename().string(), RecordingName(recording.mBoard))
            << "the recording plays another board than its name says";
        if (recording.mBoard == BoardId::Tutorial || recording.mBoard == BoardId::Showdown)
            continue;
        EXPECT_EQ(play.mEnd.mOutcome, ReplayOutcome::Won) << file << ": " << play.mEnd.Text();
        ASSERT_FALSE(play.mTrace.empty()) << file;
        EXPECT_NE(play.mTrace.back().find("bombs 0"), std::string::npos)
            << file << ": " << play.mTrace.back();
        EXPECT_EQ(play.mEnd.mLives, Game::kStartLives) << file;
    }
}

// What one board's recording gives a challenge run when played at its place in the run: the
// clock it runs (from the hero in play on the run's first board, from the board's start on
// the others, to its last bomb) and the score it pays (the flawless bonus only from the run's
// third board on).
struct RunShare
{
    bool mWon = false;
    int mTime = 0;
    int mScore = 0;
};

// After its last hold the ship still has to take the hero away.
constexpr int kDepartureUpdates = 1000;
// How far beyond our recordings a challenge's best time and best score may be set.
constexpr int kTimeMargin = 8;
constexpr int kScoreMargin = 10000;

RunShare PlayAtRunPlace(const Recording& recording, int place)
{
    BoardHarness h(recording.mBoard, recording.mSeed);
    h.mApp.mGameMode = GameMode::ChallengeRuns;
    h.mGame->mLevelIndex = place;
    h.mGame->mTime = 0;
    h.mGame->mClockStopped = place == 1;
    const Board* board = h.mBoard;
    RunShare share;
    auto step = [&](const std::string& held) {
        h.Step(held);
        share.mWon = h.mGame->mBoard != board;
        // The game moves on to a board of its own order, which may start it afresh.
        if (!share.mWon)
        {
            share.mTime = h.mGame->mTime;
            share.mScore = h.mGame->mScore;
        }
    };
    for (const ControlRun& run : recording.mControls)
        for (int i = 0; i < run.mUpdates && !share.mWon; ++i)
            step(run.mHeld);
    for (int i = 0; i < kDepartureUpdates && !share.mWon; ++i)
        step("");
    return share;
}

// The goals of every challenge are set a little beyond what our own won recordings of its
// five boards show can be done: our runs miss the best time and score, by an eighth of the
// time at most and by two free-fall finishes' worth of score at most.
TEST_F(Replays, TheChallengeGoalsAreALittleBeyondOurRecordings)
{
    Registry store;
    store.mReadOnly = true;
    store.Open((std::string(ZUB_RESOURCE_DIR) + "/timetrials.cfg").c_str());
    for (int challenge = 0; challenge < ChallengeGoals::kChallengeCount; ++challenge)
    {
        int time = 0;
        int score = 0;
        for (int place = 1; place <= ChallengeGoals::kBoardsPerChallenge; ++place)
        {
            const int board = ChallengeGoals::FirstBoard(challenge) + place - 1;
            const RunShare share =
                PlayAtRunPlace(Load(RecordingFolder() / RecordingName(board)), place);
            EXPECT_TRUE(share.mWon) << "board " << board;
            time += share.mTime;
            score += share.mScore;
        }
        const ChallengeGoals goals = ChallengeGoals::FromStore(store, challenge);
        EXPECT_LT(goals.mBestTime, time) << "challenge " << challenge;
        EXPECT_GE(goals.mBestTime, time - time / kTimeMargin) << "challenge " << challenge;
        EXPECT_GT(goals.mBestScore, score) << "challenge " << challenge;
        EXPECT_LE(goals.mBestScore, score + kScoreMargin) << "challenge " << challenge;
    }
}

TEST_F(Replays, APlayThatLeavesThePathNamesTheUpdateWhereItParts)
{
    Recording recording = Load(RecordingFolder() / kBoardOne);
    // The hero walks through these updates; a jump in the first of them changes his mode.
    const int walkingFrom = 300;
    int update = 0;
    std::vector<ControlRun> changed;
    for (const ControlRun& run : recording.mControls)
    {
        if (update < walkingFrom && update + run.mUpdates >= walkingFrom)
        {
            changed.push_back({walkingFrom - update, run.mHeld});
            changed.push_back({1, run.mHeld + "J"});
            changed.push_back({update + run.mUpdates - walkingFrom, run.mHeld});
        }
        else
            changed.push_back(run);
        update += run.mUpdates;
    }
    Recording damaged = recording;
    damaged.mControls = changed;
    const std::string parted = damaged.Compare(damaged.Play());
    EXPECT_EQ(parted.rfind("the paths part at update " + std::to_string(walkingFrom + 1) + ":", 0),
              0u)
        << parted;
}

TEST_F(Replays, ARecordingWrittenFromAPlayReadsBackAsThatPlay)
{
    Recording script;
    std::string error;
    ASSERT_TRUE(script.Parse("# a walk to the left and a jump\nseed 5\nboard 1\nhold 300\nhold 40 "
                             "L\nhold 2 LJ\nhold 60\n",
                             error))
        << error;
    const ReplayResult play = script.Play();
    EXPECT_EQ(play.mEnd.mUpdates, 402);
    Recording written;
    ASSERT_TRUE(written.Parse(script.Text(play), error)) << error;
    EXPECT_EQ(written.mTrace, play.mTrace);
    EXPECT_EQ(written.Compare(written.Play()), "");
}

// The clock runs out on a board nobody plays: it blows up, the lose screen takes the game's
// place, and the play ends there as lost, with nothing read of the game once it is gone.
TEST_F(Replays, ABoardPlayedPastItsClockIsLost)
{
    Recording script;
    std::string error;
    ASSERT_TRUE(script.Parse("seed 2\nboard 2\nhold 60000\n", error)) << error;
    const ReplayResult play = script.Play();
    EXPECT_EQ(play.mEnd.mOutcome, ReplayOutcome::Lost) << play.mEnd.Text();
    EXPECT_EQ(play.mEnd.mClock, 0);
    EXPECT_LT(play.mEnd.mUpdates, 60000) << "the play ends with the game";
    EXPECT_NE(play.mEnd.Text().find(" lost "), std::string::npos) << play.mEnd.Text();
}

struct DamagedCase
{
    std::string mText;
    std::string mError;
};

TEST_F(Replays, DamagedRecordingsAreRefusedWithTheLineAtFault)
{
    const std::string kNoSuchBoard =
        "line 1: a board is named by its number, 0 to " + std::to_string(BoardId::Showdown);
    const DamagedCase cases[] = {
        {"seed x\nboard 1\n", "line 1: the seed is not a number"},
        {"board 1\nseed 3 4\n", "line 2: the seed is not a number"},
        {"board 1\nhold 0 L\n", "line 2: a hold needs a count"},
        {"board 1\nhold -4\n", "line 2: a hold needs a count"},
        {"board 1\nhold 900000\nhold 900000\n", "line 3: a hold needs a count"},
        {"board 1\nhold 5 LX\n", "line 2: held controls are letters of UDLRJ"},
        {"board 1\nhold 5 L J\n", "line 2: held controls are letters of UDLRJ"},
        {"board 1\nwarp 9\n", "line 2: unknown line"},
        {"board " + std::to_string(BoardId::Count) + "\n", kNoSuchBoard},
        {"board -1\n", kNoSuchBoard},
        {"board one\n", kNoSuchBoard},
        {"seed 1\nhold 5\n", "no board named"},
    };
    for (const DamagedCase& c : cases)
    {
        Recording recording;
        std::string error;
        EXPECT_FALSE(recording.Parse(c.mText, error)) << c.mText;
        EXPECT_EQ(error.rfind(c.mError, 0), 0u) << c.mText << " gave: " << error;
    }
}

} // namespace
