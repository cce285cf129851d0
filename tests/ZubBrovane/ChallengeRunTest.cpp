// A challenge run played headless through the game's own main loop: the goals show once the
// first board is open, with the whole game paused under them (no clock, no in-game menu, no
// pause); the run's last board ends on the judged results, whose medals are saved, and then
// on the challenge-run menu showing them.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "game/ZubBrovane.h"
#include "screens/TTMenu.h"
#include "screens/TTStats.h"

namespace {

// The first board's iris is open well within this, and a skipped board has gone.
constexpr int kBoardChange = 2000;
// Updates the player waits under the goals, trying every other key.
constexpr int kPanelUpdates = 300;

GameSetup ChallengeSetup(int challenge, int board = -1)
{
    GameSetup setup;
    setup.mMode = GameMode::ChallengeRuns;
    setup.mSeed = 5;
    setup.mChallenge = challenge;
    setup.mBoard = board;
    return setup;
}

TTStats* Panel(ZubBrovaneApp& app)
{
    return app.mGame ? app.mGame->mChallengePanel : nullptr;
}

// What the game was like in each update under the panel.
struct UnderPanel
{
    int mTime;
    Point mHeroAt;
    bool mMenu;
    bool mPauseOverlay;
};

TEST(ChallengeRun, TheGoalsShowOnceTheFirstBoardIsOpenWithTheWholeGamePausedUnderThem)
{
    GameDriver driver(ChallengeSetup(3));
    ZubBrovaneApp& app = driver.App();
    // The panel runs its own loop inside one of the game's updates: the game is looked at,
    // and the player's keys are given, from inside that loop.
    bool opened = false;
    bool openOnFirstBoard = false;
    std::vector<UnderPanel> under;
    // The player's steps under the panel, given one an update.
    std::deque<ScriptStep> steps;
    driver.WhenScriptRunsOut([&](GameDriver& d) {
        TTStats* panel = Panel(app);
        if (panel)
        {
            const Board& board = *app.mGame->mBoard;
            under.push_back({app.mGame->mTime, board.mHero ? board.mHero->mPos : Point(),
                             app.mGame->mMenu != nullptr, app.mPauseOverlay != nullptr});
        }
        if (panel && !opened)
        {
            opened = true;
            openOnFirstBoard = !panel->mResults && app.mGame->mBoardId == 16 &&
                !app.mGame->mBoard->mIrisOpening && app.mGame->mBoard->mHero;
            // Menu, pause, running and climbing: nothing of it reaches the game.
            for (const char* held : {"M", "", "R", "RU", "", "M", ""})
                steps.insert(steps.end(), 20, ScriptStep{held, {}, ""});
            steps.push_back(ScriptStep{"", {GameDriver::kPauseKey}, ""});
            steps.insert(steps.end(), kPanelUpdates, ScriptStep{});
            steps.insert(steps.end(), 2, ScriptStep{"J", {}, ""});
        }
        if (steps.empty())
        {
            d.Hold("");
            return;
        }
        d.Add(steps.front());
        steps.pop_front();
    });
    ASSERT_TRUE(
        driver.RunUntil([&](const GameReport&) { return opened && !Panel(app); }, kBoardChange));
    driver.WhenScriptRunsOut(nullptr);
    EXPECT_TRUE(openOnFirstBoard) << "the goals show on the open first board";
    ASSERT_GT(under.size(), size_t(kPanelUpdates)) << "only Jump let go closes the goals";
    int clockMoved = 0, boardMoved = 0, menuOpen = 0, paused = 0;
    for (const UnderPanel& u : under)
    {
        clockMoved += u.mTime != under.front().mTime;
        boardMoved += u.mHeroAt != under.front().mHeroAt;
        menuOpen += u.mMenu;
        paused += u.mPauseOverlay;
    }
    EXPECT_EQ(clockMoved, 0) << "updates under the panel with the run's clock moved";
    EXPECT_EQ(boardMoved, 0) << "updates under the panel with the hero moved";
    EXPECT_EQ(menuOpen, 0) << "updates under the panel with an in-game menu open";
    EXPECT_EQ(paused, 0) << "updates under the panel with the pause overlay";
    Game& game = *app.mGame;
    EXPECT_EQ(game.mPauseCount, 0) << "play goes on";
    EXPECT_FALSE(game.mChallengePreviewPending) << "the goals show once";
    driver.Hold("L", 300);
    driver.RunScript();
    EXPECT_EQ(Panel(app), nullptr);
    EXPECT_GT(game.mTime, under.front().mTime) << "the clock runs once the hero plays";
}

// The run moved on to its last board unplayed, so no cheat is noted, and that board ended as
// its last bomb ends it.
TEST(ChallengeRun, TheLastBoardEndsOnTheJudgedResultsThenTheChallengeMenuWithTheMedals)
{
    GameDriver driver(ChallengeSetup(0, 5));
    ZubBrovaneApp& app = driver.App();
    driver.Run(400);
    ASSERT_NE(app.mGame, nullptr);
    ASSERT_EQ(app.mGame->mBoardId, 5);
    ASSERT_NE(app.mGame->mBoard->mHero, nullptr);
    app.mGame->mBoard->SkipBoard();
    // Each goal as judged, noted under the panel just before the OK button comes back.
    bool results = false;
    bool met[ChallengeGoal::Count] = {};
    int judged[ChallengeGoal::Count] = {};
    driver.WhenScriptRunsOut([&](GameDriver& d) {
        const TTStats* panel = Panel(app);
        if (!panel || panel->mStep != TTStats::kOkReturnStep - 1)
        {
            d.Hold("");
            return;
        }
        results = panel->mResults;
        for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        {
            met[goal] = panel->mGoals.Met(goal, panel->mRun);
            judged[goal] = panel->mGoalStatus[goal];
        }
        d.Hold("", 10);
        d.Hold("J", 2);
        d.Hold("", 2);
    });
    ASSERT_TRUE(driver.RunUntil([&](const GameReport& r) { return r.mScreen == "challenges"; },
                                kBoardChange));
    driver.WhenScriptRunsOut(nullptr);
    EXPECT_TRUE(results);
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        EXPECT_EQ(judged[goal], met[goal] ? GoalStatus::Won : GoalStatus::Failed)
            << "goal " << goal;
    EXPECT_TRUE(met[ChallengeGoal::DontDie]);
    EXPECT_TRUE(met[ChallengeGoal::TimeQuadruple]) << "one board is quick";
    ProgressRecord record = ProgressRecord::Read(app.mProfileManager);
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
    {
        EXPECT_EQ(record.mMiniMedals[0][goal], met[goal]) << "goal " << goal;
        EXPECT_EQ(app.mTTMenu->mMiniMedalWon[0][goal], met[goal]) << "goal " << goal;
    }
    EXPECT_FALSE(app.mTTMenu->IsLocked(0)) << "board 5 was started";
    EXPECT_TRUE(app.mTTMenu->IsLocked(1));
}

} // namespace

namespace {

// Entries of the order after its last board that name no board are passed over: the run
// still ends on the results of what was played.
TEST(ChallengeRun, EntriesAfterTheLastBoardThatNameNoBoardEndTheRunOnItsResults)
{
    GameSetup setup;
    setup.mMode = GameMode::ChallengeRuns;
    setup.mChallengeList = {0, 98, -7};
    GameDriver driver(setup);
    ZubBrovaneApp& app = driver.App();
    ASSERT_TRUE(driver.CloseChallengePanel(0, kBoardChange)) << "the goals";
    driver.Run(100);
    ASSERT_NE(app.mGame, nullptr);
    ASSERT_NE(app.mGame->mBoard->mHero, nullptr);
    app.mGame->mBoard->SkipBoard();
    ASSERT_TRUE(driver.CloseChallengePanel(TTStats::kOkReturnStep, kBoardChange)) << "the results";
    driver.Run(3);
    EXPECT_EQ(driver.Report().mScreen, "challenges");
}

} // namespace
