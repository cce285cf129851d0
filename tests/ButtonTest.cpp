// The button's click rule through scripted mouse events: a click needs a press on the
// button and a release over it; double clicks, right clicks, radio and notify-on-press.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "App.h"
#include "Button.h"
#include "RecordingGadget.h"
#include "ScriptedInput.h"

namespace {

// Press moves the scripted clock on by kLater before each press so that presses stay apart; kQuick
// is the short gap the double-click test uses so that a second press follows the first closely.
constexpr unsigned int kLater = 5000;
constexpr unsigned int kQuick = 100;

class ButtonTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The last argument 0 keeps any video driver already set in the environment.
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        mApp = std::make_unique<App>();
        mInput = &ScriptedInput::Install(*mApp);
        mApp->mMouseInWindow = true;
        // The owner spans the whole 800 by 600 page and is handed to the app's gadgets; the button
        // reports its clicks to it, and TearDown kills it before resetting the app.
        mOwner = new RecordingGadget("owner", mLog, Rect(0, 0, 800, 600));
        mApp->mGadgets += mOwner;
        mButton.Size(Rect(100, 100, 80, 30));
        mButton.SetNotify(mOwner, true);
        Pump();
    }

    void TearDown() override
    {
        mOwner->Kill();
        mApp.reset();
    }

    void Pump() { mApp->ProcessThreadsafeMessages(); }

    // The pointer is moved to the spot before the press, and Pump hands the events over at once,
    // so each helper returns with the button's state already updated.
    void Press(int x, int y, unsigned int after = kLater, int button = SDL_BUTTON_LEFT)
    {
        mInput->mTicks += after;
        mInput->Move(x, y);
        mInput->Press(x, y, button);
        Pump();
    }

    void Release(int x, int y, int button = SDL_BUTTON_LEFT)
    {
        mInput->Move(x, y);
        mInput->Release(x, y, button);
        Pump();
    }

    // Counts every notify the owner has logged since setup, so tests that press more than once
    // compare totals or differences.
    size_t Clicks() const { return mOwner->Entries("notify").size(); }

    std::vector<std::string> mLog;
    std::unique_ptr<App> mApp;
    ScriptedInput* mInput = nullptr;
    RecordingGadget* mOwner = nullptr;
    Button mButton;
};

TEST_F(ButtonTest, ClickCountsWhenReleasedOverTheButton)
{
    struct Case
    {
        const char* mWhat;
        int mReleaseX;
        bool mBackOver;
        size_t mClicks;
    };
    const Case cases[] = {
        {"press and release on it", 120, false, 1},
        {"press, move off, release", 300, false, 0},
        {"press, move off and back, release", 300, true, 1},
    };
    // All cases share one button and owner, so each case measures only the clicks it added; in the
    // third case the pointer leaves to x 300 and comes back to 130, inside the button's 100 to
    // 180.
    for (const Case& c : cases) {
        size_t before = Clicks();
        Press(120, 110);
        EXPECT_TRUE(mButton.mDown) << c.mWhat;
        mInput->Move(c.mReleaseX, 110);
        Pump();
        if (c.mBackOver)
            Release(130, 110);
        else
            Release(c.mReleaseX, 110);
        EXPECT_EQ(Clicks() - before, c.mClicks) << c.mWhat;
        EXPECT_FALSE(mButton.mDown) << c.mWhat;
    }
}

TEST_F(ButtonTest, RightButtonChangesNothing)
{
    // kLater is passed only to reach the button argument.
    Press(120, 110, kLater, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(mButton.mDown);
    Release(120, 110, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(ButtonTest, DoubleClickIsOneClickUnlessNotifyingOnPress)
{
    Press(120, 110);
    Release(120, 110);
    Press(120, 110, kQuick);
    Release(120, 110);
    EXPECT_EQ(Clicks(), 1u);
    // The count goes on from the 1 above: each of the next two presses adds one, giving 3.
    mButton.mNotifyOnPress = true;
    Press(120, 110);
    Release(120, 110);
    Press(120, 110, kQuick);
    Release(120, 110);
    EXPECT_EQ(Clicks(), 3u) << "notify-on-press tells the owner at both presses";
}

TEST_F(ButtonTest, RadioButtonStaysDown)
{
    mButton.mRadio = true;
    Press(120, 110);
    Release(120, 110);
    EXPECT_TRUE(mButton.mDown);
    EXPECT_EQ(Clicks(), 1u) << "a radio button tells its owner at the press";
    Press(120, 110);
    Release(120, 110);
    EXPECT_EQ(Clicks(), 1u) << "a selected radio button ignores presses";
    mButton.ResetRadioButton();
    EXPECT_FALSE(mButton.mDown);
}

TEST_F(ButtonTest, DisabledButtonReactsToNothing)
{
    mButton.mDisabled = true;
    Press(120, 110);
    Release(120, 110);
    EXPECT_FALSE(mButton.mDown);
    EXPECT_EQ(Clicks(), 0u);
}

}
