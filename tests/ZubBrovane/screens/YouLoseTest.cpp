// The lose screen: the score as seven digits at least, the continue button by mouse or by
// the controls, the white flash fading, and the hand-over from the game that takes the score
// and the cheat flag of the game that has just ended.
#include <gtest/gtest.h>

#include <vector>

#include "SteppedGame.h"
#include "ZubBrovaneApp.h"
#include "game/Game.h"
#include "screens/HighScoreScreen.h"
#include "screens/ResultArt.h"
#include "screens/YouLose.h"

namespace {

// Zero pads to seven digits, and an eight-digit score keeps every digit, so seven is a minimum
// width and not a cut.
TEST(YouLose, TheScoreShowsSevenDigitsAtLeast)
{
    const struct
    {
        int mScore;
        const char* mText;
    } cases[] = {{0, "0000000"}, {1234, "0001234"}, {9999999, "9999999"}, {12345678, "12345678"}};
    for (const auto& c : cases)
        EXPECT_STREQ(ResultArt::ScoreText(c.mScore), c.mText) << c.mScore;
}

class YouLoseTest : public testing::Test
{
protected:
    // Clears the game pointer and runs Cleanup before building a new screen, so a loop of cases
    // each starts from a fresh YouLose. The screen is stored both as mYouLose and in mGadgets,
    // which is where the hand-over to the high scores finds it.
    YouLose& Open(int score)
    {
        mApp->mGame = nullptr;
        mApp->Cleanup();
        auto* screen = new YouLose(&*mApp, score);
        mApp->mYouLose = screen;
        mApp->mGadgets += screen;
        return *screen;
    }
    // Every control's pressed and changed flags are cleared first so nothing leaks from the step
    // before; only Jump held, Jump changed and Left changed can then be set.
    void Controls(bool jumpHeld, bool jumpChanged, bool leftChanged)
    {
        for (int c = 0; c < Control::Count; ++c)
            mApp->mControlPressed[c] = mApp->mControlChanged[c] = false;
        mApp->mControlPressed[Control::Jump] = jumpHeld;
        mApp->mControlChanged[Control::Jump] = jumpChanged;
        mApp->mControlChanged[Control::Left] = leftChanged;
    }

    SteppedGame mApp;
};

// The button is centred on x 400 under its strip's first frame: a frame 200 wide would give a rect
// starting at x 300, top 507. The flash starts at 1.25, above full white, so it stays white for a
// while before it fades.
TEST_F(YouLoseTest, TheContinueButtonLiesOverItsPictureAndTheFlashStartsBright)
{
    YouLose& screen = Open(1234);
    ASSERT_EQ(screen.mContinueStrip.mCount, 3);
    int width = screen.mContinueStrip.mSprite[0].mWidth;
    EXPECT_EQ(screen.mContinueButton.mRect,
              Rect(float(400 - width / 2), 507.0f, float(width),
                   float(screen.mContinueStrip.mSprite[0].mHeight)));
    EXPECT_EQ(screen.mContinueButton.mParent, &screen);
    EXPECT_EQ(screen.mContinueButton.mStrip, nullptr) << "the screen draws the button's look";
    EXPECT_EQ(screen.mFlash, 1.25f);
    EXPECT_EQ(screen.mScoreImage.mHeight > 0, true);
    EXPECT_EQ(mApp->mKeyboardFocus, &screen);
}

TEST_F(YouLoseTest, TheFlashStaysWhiteAboutEightyUpdatesAndClearsAfterFourHundredSeventeen)
{
    YouLose& screen = Open(0);
    int white = 0;
    int updates = 0;
    while (screen.mFlash > 0.0f && updates < 1000)
    {
        screen.Update();
        ++updates;
        white += screen.mFlash >= 1.0f;
    }
    EXPECT_EQ(white, 83);
    EXPECT_EQ(updates, 417);
}

// The first three fields set the controls before an update; the last three are what the screen
// must show after it.
struct KeyStep
{
    bool mJumpHeld;
    bool mJumpChanged;
    bool mLeftChanged;
    bool mKeyboardMode;
    bool mPressed;
    bool mContinued;
};

struct KeyCase
{
    const char* mName;
    std::vector<KeyStep> mSteps;
};

// Jump held in from play, with no change, does nothing; the first change of any control only
// switches to keyboard mode. After that, a jump press sets the button down and its release
// continues. In the third case a release continues even though no press was seen.
TEST_F(YouLoseTest, TheControlsTakeOverTheButtonAfterTheirFirstChange)
{
    const KeyCase cases[] = {
        {"a first change only enters keyboard mode",
         {{false, false, true, true, false, false}, {false, false, false, true, false, false}}},
        {"jump held from play: its release only enters keyboard mode",
         {{true, false, false, false, false, false},
          {false, true, false, true, false, false},
          {true, true, false, true, true, false},
          {false, true, false, true, false, true}}},
        {"the release continues even without the press seen",
         {{false, false, true, true, false, false}, {false, true, false, true, false, true}}},
    };
    for (const KeyCase& c : cases)
    {
        YouLose& screen = Open(55);
        for (size_t i = 0; i < c.mSteps.size(); ++i)
        {
            const KeyStep& step = c.mSteps[i];
            Controls(step.mJumpHeld, step.mJumpChanged, step.mLeftChanged);
            screen.Update();
            EXPECT_EQ(screen.mKeyboardMode, step.mKeyboardMode) << c.mName << ", update " << i;
            EXPECT_EQ(screen.mContinueButton.mDown, step.mPressed) << c.mName << ", update " << i;
            EXPECT_EQ(screen.mKilled, step.mContinued) << c.mName << ", update " << i;
        }
        // A high-score screen exists exactly when the last step continued, and it is handed the
        // score 55 the screen opened with.
        ASSERT_EQ(mApp->mHighScoreScreen != nullptr, c.mSteps.back().mContinued)
            << c.mName << ": on to the high scores";
        if (mApp->mHighScoreScreen)
        {
            EXPECT_EQ(mApp->mHighScoreScreen->mScore, 55) << c.mName << ": offered the score";
        }
    }
}

// With no game the lose screen gets score 0. A cheated game passes on its score 777 and its cheat
// flag. A later honest game must reset that flag, and the game is dropped and killed by the
// hand-over.
TEST_F(YouLoseTest, TheHandOverTakesTheScoreAndTheCheatOfTheGameThatEnded)
{
    mApp->GoYouLose();
    ASSERT_NE(mApp->mYouLose, nullptr);
    EXPECT_EQ(mApp->mYouLose->mScore, 0) << "no game, no score";

    Game& cheated = mApp.Start(GameMode::Normal);
    cheated.mScore = 777;
    cheated.mCheated = true;
    mApp->GoYouLose();
    EXPECT_EQ(mApp->mYouLose->mScore, 777);
    EXPECT_TRUE(mApp->mLastGameCheated) << "known before the game is gone";

    Game& honest = mApp.Start(GameMode::Normal);
    honest.mScore = 12;
    mApp.Step();
    mApp->GoYouLose();
    EXPECT_FALSE(mApp->mLastGameCheated)
        << "the flag of the game that just ended, not an older one";
    EXPECT_EQ(mApp->mGame, nullptr);
    EXPECT_TRUE(honest.mKilled);
}

} // namespace
