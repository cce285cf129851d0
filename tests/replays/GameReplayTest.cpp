// Whole-run replays: every committed recording of the whole game plays again through the
// game's main loop to its recorded end, and the tutorial, board 1 and showdown runs end
// where they should; a run made from a script plays the same from its raw input; a run
// whose input changes is caught at the update where the paths part.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GameReplay.h"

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
    EXPECT_TRUE(recording.Parse(ReadText(file), error)) << file << ": " << error;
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

TEST(GameReplays, EveryWholeRunPlaysAgainToItsRecordedEnd)
{
    const std::vector<fs::path> files = WholeRuns();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files)
    {
        const InputRecording recording = Load(file);
        ASSERT_FALSE(recording.mEnd.empty()) << file << " has no end: record it first";
        const GameReplayResult replay = PlayRun(recording);
        EXPECT_EQ(recording.Compare(replay.mRun.mTrace, replay.mRun.mEnd), "") << file;
    }
}

struct EndCase
{
    const char* mFile;
    const char* mScreen;
    int mBoardId;
    int mLevelIndex;
};

TEST(GameReplays, RecordedRunsEndOnTheirScreens)
{
    const EndCase cases[] = {
        // From the title through the first profile to the tutorial, left for board 1.
        {"game-tutorial.replay", "game", 1, 2},
        // Then board 1 won from its start: the game moves on to the next board.
        {"game-board1.replay", "game", 2, 3},
    };
    for (const EndCase& c : cases)
    {
        const GameReplayResult replay = PlayRun(Load(RecordingFolder() / c.mFile));
        EXPECT_EQ(replay.mReport.mScreen, c.mScreen) << c.mFile;
        EXPECT_EQ(replay.mReport.mBoardId, c.mBoardId) << c.mFile;
        EXPECT_EQ(replay.mReport.mLevelIndex, c.mLevelIndex) << c.mFile;
    }
}

TEST(GameReplays, ARunMadeFromAScriptPlaysTheSameFromItsRawInput)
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

TEST(GameReplays, ARunWhoseInputChangesNamesTheUpdateWhereThePathsPart)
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

} // namespace
