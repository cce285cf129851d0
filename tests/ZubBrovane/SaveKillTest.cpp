// Saves killed at random moments: a child process saves the settings, a profile's file and
// the high-score table over and over until it is killed with SIGKILL. After every kill each
// file must read back whole, through the game's own readers, as the last generation the
// child finished saving or the one it was saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "TempHome.h"
#include "ZubBrovaneApp.h"
#include "io/HighScoreList.h"
#include "io/Registry.h"

namespace {

// Each kill costs a few synced saves (about a tenth of a second on a busy machine), so the
// suite kills a hundred times; ZUB_SAVE_KILLS=1000 is the long run.
constexpr int kDefaultKills = 100;
// Kills land this long after the child's first finished save, at most: a few saves' time.
constexpr int kMaxKillDelayMicroseconds = 8000;
constexpr unsigned kRandomSeed = 20240607;
const char* const kProfile = "Saver";
const char* const kStatsFile = "userstats.cfg";
// Enough entries that a profile file takes more than one write to the disk's cache.
constexpr int kStatsEntries = 200;

enum SavedFile
{
    kSettings,
    kProfileStats,
    kScores,
    kFileCount
};
const char* const kFileNames[kFileCount] = {"settings", "profile statistics", "high scores"};

// What the child tells the parent after each finished save.
struct Report
{
    int mFile;
    int mGeneration;
};

// Generation g of each file: every value says g, so a file mixed from two saves or cut
// short reads as no generation at all.
void SetControls(ControlStates& controls, int g)
{
    for (int c = 0; c < Control::Count; ++c)
        *controls.ControlKey(c) = g + c;
}

std::string StatValue(int g, int entry)
{
    return std::to_string(g) + "/" + std::to_string(entry) + "/" + std::string(20, 'x');
}

std::string ScoreName(int g, int row)
{
    return "Generation " + std::to_string(g) + " row " + std::to_string(row);
}

int ScoreOf(int g, int row)
{
    return g * ZubBrovaneApp::kHighScoreCount + (ZubBrovaneApp::kHighScoreCount - row);
}

void SaveStats(ZubBrovaneApp& app, int g)
{
    Registry stats;
    stats.Open(app.mProfileManager.PointAtProfile(kStatsFile));
    stats.SetInt("Generation", g);
    for (int e = 0; e < kStatsEntries; ++e)
        stats.SetString(("Stat" + std::to_string(e)).c_str(), StatValue(g, e).c_str());
    stats.Close();
}

void SaveScores(ZubBrovaneApp& app, int g)
{
    app.mHighScoreList.SetScoreCount(ZubBrovaneApp::kHighScoreCount);
    for (int row = 0; row < ZubBrovaneApp::kHighScoreCount; ++row)
        app.mHighScoreList.AddScore(ScoreName(g, row).c_str(), ScoreOf(g, row));
    app.mHighScoreList.Save();
}

void SaveGeneration(ZubBrovaneApp& app, SavedFile file, int g)
{
    switch (file)
    {
    case kSettings:
        SetControls(app, g);
        app.SaveControls();
        break;
    case kProfileStats: SaveStats(app, g); break;
    case kScores: SaveScores(app, g); break;
    default: break;
    }
}

// The game's application object with its per-user folder, profile and score file, as after
// a start with the profile "Saver" chosen.
class SavingApp
{
public:
    SavingApp()
    {
        mApp.InitializeWorkingDirInformation();
        mApp.mProfileManager.Open(mApp.mSettingsFile);
        if (!mApp.mProfileManager.DoesProfileNameExist(kProfile))
            mApp.mProfileManager.AddProfile(kProfile);
        mApp.mHighScoreList.Load(mApp.PointAtWorkingDir(ZubBrovaneApp::kHighScoreFile));
    }
    ZubBrovaneApp& operator*() { return mApp; }

private:
    ZubBrovaneApp mApp;
};

// The child: saves generation after generation, reporting each finished file, until killed.
[[noreturn]] void SaveUntilKilled(int firstGeneration, int reportFd)
{
    SavingApp app;
    for (int g = firstGeneration;; ++g)
        for (int f = 0; f < kFileCount; ++f)
        {
            SaveGeneration(*app, SavedFile(f), g);
            const Report report{f, g};
            if (write(reportFd, &report, sizeof report) != sizeof report)
                _exit(EXIT_FAILURE);
        }
}

// The generation a file holds as the game reads it, or -1 when it is missing, cut or mixed.
int SettingsGeneration(const std::string& path)
{
    Registry settings;
    settings.mReadOnly = true;
    settings.Open(path.c_str());
    ControlStates controls;
    SetControls(controls, -1);
    controls.ReadControls(settings);
    const int g = *controls.ControlKey(Control::Up);
    for (int c = 0; c < Control::Count; ++c)
        if (*controls.ControlKey(c) != g + c)
            return -1;
    if (settings.GetString("Profiles") != String(kProfile))
        return -1;
    return g;
}

int StatsGeneration(const std::string& path)
{
    Registry stats;
    stats.mReadOnly = true;
    stats.Open(path.c_str());
    if (!stats.GetEntry("Generation"))
        return -1;
    const int g = stats.GetInt("Generation");
    for (int e = 0; e < kStatsEntries; ++e)
        if (stats.GetString(("Stat" + std::to_string(e)).c_str()) !=
            String(StatValue(g, e).c_str()))
            return -1;
    return g;
}

int ScoresGeneration(const std::string& path)
{
    HighScoreList scores;
    scores.SetScoreCount(ZubBrovaneApp::kHighScoreCount);
    scores.Load(path.c_str());
    const int g = scores.GetScore(0) / ZubBrovaneApp::kHighScoreCount - 1;
    for (int row = 0; row < ZubBrovaneApp::kHighScoreCount; ++row)
        if (scores.GetScore(row) != ScoreOf(g, row) ||
            scores.GetName(row) != String(ScoreName(g, row).c_str()))
            return -1;
    return g;
}

int KillsWanted()
{
    const char* text = getenv("ZUB_SAVE_KILLS");
    return text && atoi(text) > 0 ? atoi(text) : kDefaultKills;
}

class SaveKillTest : public testing::Test
{
protected:
    void SetUp() override
    {
        SavingApp app;
        mDataFolder = static_cast<const char*>((*app).mDataFolder);
        mPaths[kSettings] = static_cast<const char*>((*app).mSettingsFile);
        mPaths[kProfileStats] =
            static_cast<const char*>((*app).mProfileManager.PointAtProfile(kStatsFile));
        mPaths[kScores] =
            static_cast<const char*>((*app).PointAtWorkingDir(ZubBrovaneApp::kHighScoreFile));
        for (int f = 0; f < kFileCount; ++f)
            SaveGeneration(*app, SavedFile(f), 0);
    }

    int HeldGeneration(int file) const
    {
        switch (file)
        {
        case kSettings: return SettingsGeneration(mPaths[kSettings]);
        case kProfileStats: return StatsGeneration(mPaths[kProfileStats]);
        default: return ScoresGeneration(mPaths[kScores]);
        }
    }

    // Starts a child saving from `firstGeneration`, kills it after its first report and a
    // random delay, and fills `finished` with the last generation it reported for each file.
    void KillOneChild(int firstGeneration, int finished[kFileCount])
    {
        int pipeFds[2];
        ASSERT_EQ(0, pipe(pipeFds));
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
        {
            close(pipeFds[0]);
            SaveUntilKilled(firstGeneration, pipeFds[1]);
        }
        close(pipeFds[1]);
        Report report{};
        const bool started = read(pipeFds[0], &report, sizeof report) == sizeof report;
        std::this_thread::sleep_for(std::chrono::microseconds(mDelay(mRandom)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        if (started)
            do
                finished[report.mFile] = report.mGeneration;
            while (read(pipeFds[0], &report, sizeof report) == sizeof report);
        close(pipeFds[0]);
        EXPECT_TRUE(started) << "the saving child died before its first save";
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the saving child ended by itself";
    }

    // Files of a save that was killed before its rename: "<name>.XXXXXX" beside the file.
    int CountTemporaryFiles() const
    {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(mDataFolder))
            for (const std::string& path : mPaths)
                if (entry.path().string().rfind(path + ".", 0) == 0)
                    ++count;
        return count;
    }

    TempHome mHome;
    std::string mDataFolder;
    std::string mPaths[kFileCount];
    std::mt19937 mRandom{kRandomSeed};
    std::uniform_int_distribution<int> mDelay{0, kMaxKillDelayMicroseconds};
};

TEST_F(SaveKillTest, EveryKilledSaveLeavesTheOldOrTheNewFileWhole)
{
    const int kills = KillsWanted();
    int held[kFileCount] = {0, 0, 0};
    for (int round = 0; round < kills; ++round)
    {
        const int first = std::max({held[kSettings], held[kProfileStats], held[kScores]}) + 1;
        int finished[kFileCount] = {held[kSettings], held[kProfileStats], held[kScores]};
        KillOneChild(first, finished);
        if (HasFailure())
            return;
        for (int f = 0; f < kFileCount; ++f)
        {
            const int now = HeldGeneration(f);
            ASSERT_TRUE(now == finished[f] || now == std::max(finished[f] + 1, first))
                << kFileNames[f] << " after kill " << round + 1 << " holds generation " << now
                << "; the child had finished generation " << finished[f];
            held[f] = now;
        }
    }
    RecordProperty("LeftoverTemporaryFiles", CountTemporaryFiles());
}

} // namespace
