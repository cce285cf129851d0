// The how-to-play page in a window (under Xvfb), clicked as a player clicks it: on its
// "CLICK HERE TO PLAY NOW" picture (which lights up under the mouse anywhere on it) or
// anywhere on the demonstration the game starts, as Space starts it; the check box below only
// turns the page off for next time.
#include <gtest/gtest.h>

#include "LoadedAppTest.h"
#include "ScriptedInput.h"
#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"

namespace {

// Long after any earlier click, so that no click is the second half of a double click.
constexpr unsigned int kLater = 5000;

class TutorialClick : public LoadedScreenTest
{
protected:
    void SetUp() override
    {
        LoadedScreenTest::SetUp();
        if (!sApp)
            return;
        mInput = &ScriptedInput::Install(App());
        // The event pump keeps its double-click clock from one input to the next, and starts
        // it at its first run.
        mInput->mTicks = sTicks;
        App().AppUpdate();
    }
    // A normal game on its how-to-play page, drawn once as the player sees it.
    Game& Start()
    {
        App().mShowTutorial = true;
        App().GoGame(GameMode::Normal);
        Frame();
        return *App().mGame;
    }
    void Click(int x, int y)
    {
        sTicks += kLater;
        mInput->mTicks = sTicks;
        mInput->Move(x, y);
        mInput->Press(x, y);
        mInput->Release(x, y);
        App().AppUpdate();
        App().Update();
    }

    ScriptedInput* mInput = nullptr;
    inline static unsigned int sTicks = 100000;
};

TEST_F(TutorialClick, AClickOnThePlayNowPictureOrOnTheDemonstrationStartsTheGame)
{
    const struct
    {
        const char* mWhere;
        int mX;
        int mY;
    } cases[] = {
        {"the middle of the play-now picture", 400, 456},
        {"the play-now picture's first letter", 262, 456},
        {"the demonstration in its frame", 400, 240},
        {"the frame round the demonstration", 60, 300},
    };
    for (const auto& c : cases)
    {
        Game& game = Start();
        ASSERT_EQ(game.mBoardId, BoardId::Tutorial);
        Click(c.mX, c.mY);
        EXPECT_TRUE(game.mBoard->mComplete) << c.mWhere;
        EXPECT_TRUE(game.mPlayNowButton.mDisabled) << c.mWhere;
    }
}

TEST_F(TutorialClick, TheMouseAnywhereOnThePlayNowPictureHilitesIt)
{
    Game& game = Start();
    for (auto [x, y] : {std::pair{400, 456}, {262, 456}, {540, 440}})
    {
        mInput->Move(x, y);
        App().AppUpdate();
        EXPECT_TRUE(game.mPlayNowButton.mMouseOver) << x << ", " << y;
        mInput->Move(400, 240);
        App().AppUpdate();
        EXPECT_FALSE(game.mPlayNowButton.mMouseOver) << "off it again";
    }
}

TEST_F(TutorialClick, TheCheckBoxTurnsThePageOffWithoutStartingTheGame)
{
    Game& game = Start();
    Click(300, 588);
    EXPECT_FALSE(App().mShowTutorial);
    EXPECT_FALSE(game.mBoard->mComplete);
    EXPECT_FALSE(game.mPlayNowButton.mDisabled);
}

} // namespace
