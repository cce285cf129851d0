// Menu soak: a seeded stream of random input drives the whole game headless through its
// main loop, as a restless player would: random controls held, clicks anywhere and on the
// screens' own buttons, typed keys, Enter and Escape, the pause key, the cheat dialog's
// chord and codes, lost and regained focus. It goes through the title, the main menu and its
// profile dialogs, the games of each mode, the pause, the cheat dialog, the lose screen and
// the high scores. No update may crash or hang and the game must stay sane; resident memory
// must not grow from one stretch of play to the next. The suite plays half a simulated
// hour; ZUB_SOAK_HOURS=N plays N simulated hours. A failing stretch leaves its recording
// beside the test, to be played again with the replay tool.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <malloc.h>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "game/ZubBrovane.h"
#include "io/Files.h"
#include "screens/CheatDialog.h"
#include "screens/GameMenu.h"
#include "shell/InputRecorder.h"
#include "ui/Gadget.h"

namespace {

constexpr int kUpdatesPerSecond = 100;
constexpr long kUpdatesPerHour = 3600L * kUpdatesPerSecond;
// The suite's short run: half a simulated hour.
constexpr long kDefaultUpdates = 30L * 60 * kUpdatesPerSecond;
// A stretch of play on one application object: its recording stays small enough to keep.
constexpr long kStretchUpdates = 20L * 60 * kUpdatesPerSecond;
constexpr int kLongestHold = 80;
constexpr int kPageWidth = 800;
constexpr int kPageHeight = 600;
constexpr unsigned kSeed = 20261215;
// Resident memory may move this much between the end of the first stretch and the end of
// the run (allocator slack); more is a leak.
constexpr long kMemorySlackKb = 16 * 1024;
const char* const kControlLetters = "UDLRJM";
const char* const kCodes[] = {CheatDialog::kRefillClock, CheatDialog::kNoDarts,
                              CheatDialog::kSkipBoard, CheatDialog::kSlowMotion, "NOTACODE"};
constexpr int kEscapeKey = 27;
constexpr int kFocusAwayUpdates = 20;
// The run is cut in at least this many stretches, so that memory is compared across them.
constexpr long kLeastStretches = 4;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryMeasured = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kMemoryMeasured = false;
#else
constexpr bool kMemoryMeasured = true;
#endif
#else
constexpr bool kMemoryMeasured = true;
#endif

long SoakUpdates()
{
    const char* hours = std::getenv("ZUB_SOAK_HOURS");
    return hours ? long(std::atof(hours) * kUpdatesPerHour) : kDefaultUpdates;
}

// Resident memory once the allocator has given back what it holds free: what stays is
// what the program still uses, not what an earlier peak left behind.
long ResidentKb()
{
    malloc_trim(0);
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm)
        return 0;
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
        resident = 0;
    std::fclose(statm);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A random point of the page; never the menu's quit button, which would end the stretch.
void ClickTarget(GameDriver& driver, std::mt19937& random, int& x, int& y)
{
    x = int(random() % kPageWidth);
    y = int(random() % kPageHeight);
    ZubBrovaneApp& app = driver.App();
    Gadget* picked = app.mGadgets.Pick(x, y);
    if (app.mGameMenu && picked == &app.mGameMenu->mQuitButton)
        x = y = 0;
}

class MenuSoak
{
public:
    explicit MenuSoak(std::mt19937& random) : mRandom(random) {}

    // Plays one stretch on a fresh game from the title; the updates played.
    long Stretch(long budget)
    {
        GameSetup setup;
        setup.mFromTitle = true;
        setup.mSeed = int(mRandom() % 100000) + 1;
        GameDriver driver(setup);
        // Every other stretch plays a profile that has every game mode open; the others start
        // with none, through the new-profile dialog.
        if (mStretches++ % 2 == 1)
            OpenEveryMode(driver);
        // Input is made up as the game asks for it, so modal dialogs get theirs too.
        driver.WhenScriptRunsOut([this](GameDriver& d) {
            CheckSane(d);
            if (testing::Test::HasFailure())
                d.StopAfter(d.Updates());
            else
                AddAction(d);
        });
        driver.StopAfter(int(budget));
        driver.Run(int(budget));
        if (testing::Test::HasFailure())
            KeepRecording(driver);
        NoteScreens(driver);
        return driver.Updates();
    }

private:
    void AddAction(GameDriver& driver)
    {
        switch (mRandom() % 10)
        {
        case 0:
        case 1:
        {
            int x = 0, y = 0;
            ClickTarget(driver, mRandom, x, y);
            driver.Click(x, y);
            break;
        }
        case 2: driver.Type(std::string(1, char('a' + mRandom() % 26))); break;
        case 3: driver.Type(mRandom() % 2 ? "\r" : std::string(1, char(kEscapeKey))); break;
        case 4:
            if (mRandom() % 10 == 0)
                driver.Add(ScriptStep{"", {GameDriver::kPauseKey}, ""});
            else
                driver.Hold(RandomHeld(), int(mRandom() % kLongestHold) + 1);
            break;
        case 5:
            // Rarely: the clock's refill would keep the board from ever blowing up.
            if (mRandom() % 50 == 0)
                driver.EnterCheat(kCodes[mRandom() % std::size(kCodes)]);
            else
                driver.Hold(RandomHeld(), int(mRandom() % kLongestHold) + 1);
            break;
        case 6:
            if (mRandom() % 20 == 0)
            {
                ScriptStep focus;
                focus.mFocus = 0;
                driver.Add(focus);
                driver.Hold("", kFocusAwayUpdates);
                focus.mFocus = 1;
                driver.Add(focus);
            }
            driver.Hold("", 1);
            break;
        default: driver.Hold(RandomHeld(), int(mRandom() % kLongestHold) + 1); break;
        }
    }

    // The screens the stretch went through, as its trace names them.
    void NoteScreens(GameDriver& driver)
    {
        for (const std::string& line : driver.Recorder().Recording().mTrace)
        {
            std::istringstream words(line);
            std::string update, screen, word;
            words >> update >> screen;
            mScreens.insert(screen);
            while (words >> word)
                if (word == "dialog" || word == "paused" || word == "exploding")
                    mScreens.insert(word);
        }
    }

public:
    std::set<std::string> mScreens;

private:
    static void OpenEveryMode(GameDriver& driver)
    {
        driver.Run(1);
        ProfileManager& profiles = driver.App().mProfileManager;
        profiles.AddProfile("SOAK");
        int medals[GameMode::Count] = {};
        std::fill(std::begin(medals), std::end(medals), 1);
        ProgressRecord::SaveMedals(profiles, medals);
        ProgressRecord::NoteBoardStarted(profiles, ProgressRecord::kLastBoardBeforeChallenges + 1);
    }

    std::string RandomHeld()
    {
        std::string held;
        for (const char* c = kControlLetters; *c; ++c)
            if (mRandom() % 3 == 0)
                held += *c;
        return held;
    }

    void CheckSane(GameDriver& driver)
    {
        const GameReport report = driver.Report();
        if (report.mScreen != "game")
            return;
        EXPECT_GE(report.mLives, 0);
        EXPECT_GE(report.mScore, 0);
        const Board* board = driver.App().mGame->mBoard;
        const ZubBrovane* hero = board ? board->mHero : nullptr;
        EXPECT_TRUE(!hero || (std::isfinite(hero->mPos.mX) && std::isfinite(hero->mPos.mY)))
            << "update " << driver.Updates();
    }

    void KeepRecording(GameDriver& driver)
    {
        driver.Recorder().Save();
        const std::string text = driver.Recorder().Recording().Text();
        const std::string path = mFailureFile;
        if (WriteWholeFile(path.c_str(), text.data(), text.size()))
            ADD_FAILURE() << "the failing stretch is recorded in " << path;
    }

    std::mt19937& mRandom;
    int mStretches = 0;
    // Beside the test, where it was started: the game runs in its resource folder.
    const std::string mFailureFile =
        (std::filesystem::current_path() / "menu-soak-failure.replay").string();
};

TEST(Soak, RandomInputThroughEveryScreenStaysSaneAndKeepsItsMemory)
{
    std::mt19937 random(kSeed);
    MenuSoak soak(random);
    const long total = SoakUpdates();
    const long stretchUpdates = std::min(kStretchUpdates, total / kLeastStretches + 1);
    long played = 0;
    long firstStretchKb = 0;
    for (int stretch = 0; played < total && !HasFailure(); ++stretch)
    {
        played += soak.Stretch(std::min(stretchUpdates, total - played));
        if (stretch == 0)
            firstStretchKb = ResidentKb();
    }
    const long growthKb = ResidentKb() - firstStretchKb;
    RecordProperty("SimulatedSeconds", int(played / kUpdatesPerSecond));
    RecordProperty("MemoryGrowthKb", int(growthKb));
    std::string screens;
    for (const std::string& screen : soak.mScreens)
        screens += " " + screen;
    std::printf("simulated %.2f hours, resident memory grew %ld kB after the first stretch; "
                "seen:%s\n",
                double(played) / kUpdatesPerHour, growthKb, screens.c_str());
    // The stream is seeded, so even the suite's short soak must reach these; a soak stuck on
    // one screen would otherwise pass.
    for (const char* screen : {"title", "menu", "dialog", "game", "paused", "scores"})
        EXPECT_EQ(soak.mScreens.count(screen), 1u) << "the soak never reached " << screen;
    if (kMemoryMeasured)
    {
        EXPECT_LE(growthKb, kMemorySlackKb) << "resident memory grew from stretch to stretch";
    }
}

} // namespace
