// The cheat dialog: the four codes in any letter case and what each does to the game in
// play, texts that are no code, Enter on an empty box, the controls it blocks, and the
// board's chord that opens it modally over the paused game, even when tapped quickly.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <vector>

#include "GameDriver.h"
#include "SteppedGame.h"
#include "ZubBrovaneApp.h"
#include "core/Object.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "screens/CheatDialog.h"

namespace {

struct CodeCase
{
    const char* mName;
    const char* mText;
    bool mCheated;
    int mTime;
    bool mDartsOff;
    bool mSkipped;
    bool mSlowMotion;
};

constexpr int kFull = 90000;
constexpr int kRefill = 599999;

TEST(CheatDialog, EachCodeChangesTheGameAndMarksItCheated)
{
    const CodeCase cases[] = {
        {"a full clock and more", "PLUXWARD", true, kRefill, false, false, false},
        {"lower case", "pluxward", true, kRefill, false, false, false},
        {"no darts, mixed case", "QuIvErB", true, kFull, true, false, false},
        {"the board skipped", "BOWTAN", true, kFull, false, true, false},
        {"slow motion", "gravelpuddingsx", true, kFull, false, false, true},
        {"a trailing blank is no code", "BOWTAN ", false, kFull, false, false, false},
        {"part of a code is no code", "BOW", false, kFull, false, false, false},
        {"anything else", "XYZZY", false, kFull, false, false, false},
    };
    for (const CodeCase& c : cases)
    {
        SteppedGame app;
        app->mShowTutorial = false;
        Game& game = app.Start(GameMode::Normal);
        auto* dialog = new CheatDialog();
        app->mGadgets += dialog;
        dialog->mDeleteOnCleanup = true;
        EXPECT_TRUE(app->ControlsBlocked()) << c.mName;
        dialog->mThrottleResult = -1;
        dialog->mEditBox.SetText(c.mText);
        dialog->Notify(&dialog->mEditBox);
        EXPECT_EQ(dialog->mThrottleResult, 0) << c.mName << ": the dialog closes either way";
        EXPECT_EQ(game.mCheated, c.mCheated) << c.mName;
        EXPECT_EQ(game.mTime, c.mTime) << c.mName;
        EXPECT_EQ(game.mDartsOff, c.mDartsOff) << c.mName;
        EXPECT_EQ(game.mBoard->mComplete, c.mSkipped) << c.mName;
        EXPECT_EQ(game.mSlowMotion, c.mSlowMotion) << c.mName;
        dialog->Kill();
        app.Step();
        EXPECT_TRUE(app->ControlsBlocked()) << c.mName << ": still there for one update";
        app.Step();
        EXPECT_FALSE(app->ControlsBlocked()) << c.mName;
    }
}

TEST(CheatDialog, ACodeEnteredAgainActsAgain)
{
    SteppedGame app;
    Game& game = app.Start(GameMode::Normal);
    EXPECT_TRUE(CheatDialog::ApplyCode(game, "PLUXWARD"));
    game.mTime = 10;
    EXPECT_TRUE(CheatDialog::ApplyCode(game, "PluxWard"));
    EXPECT_EQ(game.mTime, kRefill);
    EXPECT_TRUE(game.mCheated);
}

TEST(CheatDialog, EnterOnAnEmptyBoxKeepsItOpen)
{
    SteppedGame app;
    Game& game = app.Start(GameMode::Normal);
    auto* dialog = new CheatDialog();
    app->mGadgets += dialog;
    dialog->mDeleteOnCleanup = true;
    EXPECT_EQ(app->mKeyboardFocus, &dialog->mEditBox) << "the code box takes the keys";
    dialog->mThrottleResult = -1;
    dialog->mEditBox.KeyDown(SDLK_RETURN);
    EXPECT_EQ(dialog->mThrottleResult, -1);
    EXPECT_EQ(app->mKeyboardFocus, &dialog->mEditBox);
    dialog->mEditBox.Char('q');
    dialog->mEditBox.KeyDown(SDLK_RETURN);
    EXPECT_EQ(dialog->mThrottleResult, 0) << "any letter and Enter close it";
    EXPECT_FALSE(game.mCheated);
}

// Watches every update, nested ones included, for the game's state while the dialog is open;
// the application's object list only borrows it.
class DialogWatch : public Object
{
public:
    explicit DialogWatch(ZubBrovaneApp& app) : mApp(app) { mApp.mObjects += this; }
    ~DialogWatch() override { mApp.mObjects -= this; }
    void Update() override
    {
        Game* game = mApp.mGame;
        if (!game || !game->mBoard || !game->mBoard->mCheatDialogOpen)
            return;
        ++mUpdatesOpen;
        mAlwaysPaused = mAlwaysPaused && game->mPauseCount > 0;
        mControlsQuiet = mControlsQuiet && !mApp.mControlPressed[Control::Jump];
    }
    ZubBrovaneApp& mApp;
    int mUpdatesOpen = 0;
    bool mAlwaysPaused = true;
    bool mControlsQuiet = true;
};

TEST(CheatDialog, TheChordOpensItOverThePausedGameWithTheControlsQuiet)
{
    GameDriver driver(GameSetup{GameMode::Normal, 3, false, {}, false});
    driver.Hold("", 300);
    driver.RunScript();
    auto watch = std::make_unique<DialogWatch>(driver.App());
    int time = driver.Report().mTime;
    driver.OpenCheatDialog();
    // The space bar types blanks into the code; the hero must not jump from it.
    driver.Type("plux");
    driver.Add(ScriptStep{"J", {}, " "}, 3);
    driver.Type("ward\r");
    driver.RunScript();
    EXPECT_GE(watch->mUpdatesOpen, 12) << "each key an update of the dialog's own loop";
    EXPECT_TRUE(watch->mAlwaysPaused);
    EXPECT_TRUE(watch->mControlsQuiet);
    EXPECT_FALSE(driver.App().mGame->mBoard->mCheatDialogOpen);
    EXPECT_EQ(driver.App().mGame->mPauseCount, 0) << "the game runs again";
    EXPECT_FALSE(driver.App().mGame->mCheated) << "\"plux   ward\" is no code";
    EXPECT_EQ(driver.Report().mTime, time);
    driver.EnterCheat("pluxward");
    driver.RunScript();
    EXPECT_TRUE(driver.App().mGame->mCheated);
    EXPECT_GE(driver.Report().mTime, kRefill - 2 * 10);
}

TEST(CheatDialog, AChordTappedBetweenTwoUpdatesOpensItAndTheFirstLetterCounts)
{
    const int ctrl = GameDriver::kCtrlKey, shift = GameDriver::kShiftKey;
    const int both = KMOD_LCTRL | KMOD_LSHIFT;
    struct Case
    {
        const char* mName;
        // The modifiers go down in the update before the rest of the chord comes.
        bool mSpread;
    };
    for (const Case& c : {Case{"pressed and let go before the next update", false},
                          Case{"spread over two updates", true}})
    {
        GameDriver driver(GameSetup{GameMode::Normal, 3, false, {}, false});
        driver.Hold("", 300);
        driver.RunScript();
        const int board = driver.Report().mBoardId;
        // Events only: none of the keys is held when an update reads the keys.
        driver.Input().KeyPress(ctrl, KMOD_LCTRL);
        driver.Input().KeyPress(shift, both);
        if (c.mSpread)
            driver.Run(1);
        driver.Input().KeyPress(GameDriver::kCheatKey, both);
        driver.Input().KeyRelease(GameDriver::kCheatKey, both);
        driver.Input().KeyRelease(shift, KMOD_LCTRL);
        driver.Input().KeyRelease(ctrl);
        // One update takes the events in, the next reads the keys and opens the dialog,
        // whose own updates then take the code letter by letter.
        driver.Hold("", 2);
        driver.Type("bowtan\r");
        driver.RunScript();
        EXPECT_TRUE(driver.App().mGame->mCheated)
            << c.mName << ": the dialog opened and read the whole code";
        EXPECT_TRUE(
            driver.RunUntil([board](const GameReport& r) { return r.mBoardId != board; }, 3000))
            << c.mName << ": the board was skipped";
    }
}

} // namespace
