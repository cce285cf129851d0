// Menu soak: a seeded stream of random input drives the whole game headless through its
// main loop, as a restless player would: random controls held, clicks anywhere and on the
// screens' own buttons, typed keys, Enter and Escape, the pause key, the cheat dialog's
// chord and codes, lost and regained focus. It goes through the title, the main menu and its
// profile dialogs, the games of each mode, the pause, the cheat dialog, the lose screen and
// the high scores. No update may crash or hang and the game must stay sane; resident memory
// must not grow from one stretch of play to the next. The suite plays a few simulated
// minutes; ZUB_SOAK_HOURS=N plays N simulated hours. A failing stretch leaves its recording
// beside the test, to be played again with the replay tool.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "io/Files.h"
#include "screens/CheatDialog.h"
#include "screens/GameMenu.h"
#include "shell/InputRecorder.h"
#include "ui/Gadget.h"

namespace {

constexpr int kUpdatesPerSecond = 100;
constexpr long kUpdatesPerHour = 3600L * kUpdatesPerSecond;
// The suite's short run: five simulated minutes.
constexpr long kDefaultUpdates = 5L * 60 * kUpdatesPerSecond;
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

long ResidentKb()
{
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
        while (driver.Updates() < budget && !driver.App().mQuit && !testing::Test::HasFailure())
        {
            AddAction(driver);
            const int before = driver.Updates();
            driver.RunScript();
            EXPECT_TRUE(driver.Updates() > before || driver.App().mQuit)
                << "no update ran: the game hangs";
            CheckSane(driver);
        }
        if (testing::Test::HasFailure())
            KeepRecording(driver);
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
        case 4: driver.Add(ScriptStep{"", {GameDriver::kPauseKey}, ""}); break;
        case 5:
            if (mRandom() % 4 == 0)
                driver.EnterCheat(kCodes[mRandom() % std::size(kCodes)]);
            else
                driver.Hold(RandomHeld(), int(mRandom() % kLongestHold) + 1);
            break;
        case 6:
            if (mRandom() % 8 == 0)
            {
                driver.Input().Activation(false, SDL_APPINPUTFOCUS);
                driver.Run(kFocusAwayUpdates);
                driver.Input().Activation(true, SDL_APPINPUTFOCUS);
            }
            driver.Hold("", 1);
            break;
        default: driver.Hold(RandomHeld(), int(mRandom() % kLongestHold) + 1); break;
        }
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
        const std::string path = "menu-soak-failure.replay";
        if (WriteWholeFile(path.c_str(), text.data(), text.size()))
            ADD_FAILURE() << "the failing stretch is recorded in " << path
                          << " (run from the test's working folder)";
    }

    std::mt19937& mRandom;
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
    std::printf("simulated %.2f hours, resident memory grew %ld kB after the first stretch\n",
                double(played) / kUpdatesPerHour, growthKb);
    if (kMemoryMeasured)
        EXPECT_LE(growthKb, kMemorySlackKb) << "resident memory grew from stretch to stretch";
}

} // namespace
