// Frames only when the page changes, played headless through the game's own main loop: the
// paused game, the in-game menu, the dialogs over the game and over the main menu ask for no
// frame while nothing happens, the cheat box only for its caret's blink, the main menu only
// for its flickers and the high-score table only for its pulse; a mouse move, a key or a
// control that changes what they show draws the next frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "screens/GameMenu.h"
#include "screens/HighScoreScreen.h"
#include "ui/EditBox.h"

namespace {

using Stretch = std::function<void(GameDriver&)>;

// Updates left for the page to settle after it opened, and updates of rest looked at.
constexpr int kSettle = 60;
constexpr int kRest = 300;
constexpr int kMostUpdates = 5000;
constexpr unsigned int kLater = 5000;

// Page positions: the in-game menu's options button, the options dialog's OK, the main
// menu's options label and profiles button, the profile dialog's OK.
constexpr int kMenuOptionsX = 97, kMenuOptionsY = 422;
constexpr int kOptionsOkX = 508, kOptionsOkY = 430;
constexpr int kMainOptionsX = 60, kMainOptionsY = 540;
constexpr int kProfilesX = 400, kProfilesY = 394;
constexpr int kProfilesOkX = 510, kProfilesOkY = 438;

// What a stretch of the run is checked for.
struct Step
{
    const char* mName;
    Stretch mStretch;
    // The frames the main loop draws during it lie within these.
    int mFewest;
    int mMost;
};

Stretch Rest(int updates = kRest)
{
    return [updates](GameDriver& d) { d.Hold("", updates); };
}

// A mouse move to a page position, then a few updates.
Stretch MoveTo(int x, int y)
{
    return [x, y](GameDriver& d) {
        d.Input().Move(x, y);
        d.Hold("", 5);
    };
}

class StillScreensTest : public testing::Test
{
protected:
    StillScreensTest()
    {
        ZubBrovaneApp& app = mDriver.App();
        app.mProfileManager.Open(app.mSettingsFile);
        app.mProfileManager.AddProfile("Ada");
        mDriver.Hold("", 250);
        mDriver.RunScript();
    }

    // Runs the steps one after another wherever the game's loops are, a modal dialog's own
    // loop included, and checks the frames drawn during each.
    void Expect(const std::vector<Step>& steps)
    {
        ZubBrovaneApp& app = mDriver.App();
        std::vector<int> frames;
        size_t next = 0;
        int start = 0;
        mDriver.WhenScriptRunsOut([&](GameDriver& d) {
            if (next > frames.size())
                frames.push_back(app.mFrameCount - start);
            start = app.mFrameCount;
            if (next < steps.size())
                steps[next++].mStretch(d);
            else
                d.Hold("");
        });
        mDriver.RunUntil([&](const GameReport&) { return frames.size() == steps.size(); },
                         kMostUpdates);
        mDriver.WhenScriptRunsOut(nullptr);
        ASSERT_EQ(frames.size(), steps.size()) << "the run stopped early";
        for (size_t i = 0; i < steps.size(); ++i)
        {
            EXPECT_GE(frames[i], steps[i].mFewest) << steps[i].mName;
            EXPECT_LE(frames[i], steps[i].mMost) << steps[i].mName;
        }
    }

    GameDriver mDriver{GameSetup{GameMode::Normal, 3, false, {}, false}};
};

TEST_F(StillScreensTest, TheGameStoppedByThePauseTheMenuOrADialogDrawsOnlyWhatChanges)
{
    const int blinks = kRest / EditBox::kBlinkPeriod;
    Expect({
        {"the board in play", Rest(), kRest / 3, kRest},
        {"pausing",
         [](GameDriver& d) {
             d.Add(ScriptStep{"", {GameDriver::kPauseKey}, ""});
         },
         1, kRest},
        {"settling under the pause", Rest(kSettle), 0, kRest},
        {"paused at rest", Rest(), 0, 0},
        {"a mouse move over the pause", MoveTo(400, 100), 1, 5},
        {"resuming and opening the menu",
         [](GameDriver& d) {
             d.Type("x");
             d.Hold("", 10);
             d.Hold("M");
             d.Hold("", kSettle);
         },
         1, kRest},
        {"the in-game menu at rest", Rest(), 0, 0},
        {"Down moves its hilite", [](GameDriver& d) { d.Hold("D", 2); }, 1, 2},
        {"the mouse over its options button", MoveTo(kMenuOptionsX, kMenuOptionsY), 1, 5},
        {"opening the options over the game",
         [](GameDriver& d) {
             d.Click(kMenuOptionsX, kMenuOptionsY);
             d.Hold("", kSettle);
         },
         1, kRest},
        {"the options over the game at rest", Rest(), 0, 0},
        {"the mouse onto OK", MoveTo(kOptionsOkX, kOptionsOkY), 1, 5},
        {"closing the options and the menu",
         [](GameDriver& d) {
             d.Click(kOptionsOkX, kOptionsOkY);
             d.Hold("M");
             d.Hold("", kSettle);
             d.OpenCheatDialog();
             d.Hold("", kSettle);
         },
         1, kRest},
        {"the cheat box: only its caret blinks", Rest(), blinks - 1, blinks + 1},
        {"typing in it", [](GameDriver& d) { d.Type("ab"); }, 1, 2},
        {"leaving it", [](GameDriver& d) { d.Type("\r"); }, 0, kRest},
    });
}

TEST_F(StillScreensTest, TheMainMenuDrawsOnlyItsFlickersAndNothingUnderItsDialogs)
{
    ZubBrovaneApp& app = mDriver.App();
    app.GoGameMenu();
    mDriver.Run(kSettle);
    GameMenu* menu = app.mGameMenu;
    ASSERT_NE(menu, nullptr);
    int frames = app.mFrameCount;
    int flickers = 0;
    for (int update = 0; update < kRest; ++update)
    {
        float text = menu->mTextAlpha;
        float options = menu->mOptionsAlpha;
        mDriver.Run(1);
        flickers += menu->mTextAlpha != text || menu->mOptionsAlpha != options;
    }
    frames = app.mFrameCount - frames;
    EXPECT_GT(flickers, 0);
    EXPECT_GE(frames, flickers / 2) << "a flicker was not shown";
    EXPECT_LE(frames, flickers) << "a frame was drawn with no flicker";

    Expect({
        {"opening the options",
         [](GameDriver& d) {
             d.Click(kMainOptionsX, kMainOptionsY);
             d.Hold("", kSettle);
         },
         1, kRest},
        {"the options over the menu at rest", Rest(), 0, 0},
        {"the mouse onto OK", MoveTo(kOptionsOkX, kOptionsOkY), 1, 5},
        {"closing them", [](GameDriver& d) { d.Click(kOptionsOkX, kOptionsOkY); }, 0, kRest},
        {"opening the profiles",
         [](GameDriver& d) {
             // Long after the last click, so as not to be taken for a double click.
             d.Input().mTicks += kLater;
             d.Click(kProfilesX, kProfilesY);
             d.Hold("", kSettle);
         },
         1, kRest},
        {"the profiles over the menu at rest", Rest(), 0, 0},
        {"the mouse onto OK", MoveTo(kProfilesOkX, kProfilesOkY), 1, 5},
        {"closing them", [](GameDriver& d) { d.Click(kProfilesOkX, kProfilesOkY); }, 0, kRest},
    });
}

// The best row's green pulses slowly: a frame for each step of it the eye can see, far fewer
// than the display's steps (the green moves by up to about a hundred levels in the rest).
TEST_F(StillScreensTest, TheHighScoreTableDrawsOnlyThePulseStepsTheEyeSees)
{
    ZubBrovaneApp& app = mDriver.App();
    app.GoHighScoreScreen(HighScoreScreen::kViewOnly);
    mDriver.Run(kSettle);
    Expect({
        {"the table at rest", Rest(), 1, kRest / 8},
        {"Jump lights its button", [](GameDriver& d) { d.Hold("J", 2); }, 1, 2},
    });
}

} // namespace
