// The pause, headless with the game's sounds and music on an output that plays nowhere: the
// P key and the loss of the window's focus pause the game under its overlay and silence
// music and loops; a typed key or a click resumes; Escape and the arrows do not; the P key
// that ends a pause does not start another; getting the focus back does not resume; a game
// that ends while paused leaves the sound free.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "game/Game.h"
#include "screens/PauseOverlay.h"

namespace {

constexpr int kEscape = 27;
constexpr int kLeftArrow = 276;
// Long after any focus change, so a click is no double click.
constexpr unsigned int kLater = 5000;

class PauseOverlayTest : public testing::Test
{
protected:
    // The music has faded in, a loop plays, and the clock runs down.
    void SetUp() override
    {
        mDriver.App().mLoopRopeHiss.Inc();
        mDriver.Hold("", 250);
        mDriver.RunScript();
        Game* game = mDriver.App().mGame;
        game->mClockRunning = true;
        game->mClockStopped = false;
        ExpectRunning("before the pause");
    }

    // The loudest sample of a short stretch of what would be heard.
    int Loudness()
    {
        std::vector<int16_t> frames(512 * 2);
        gAudio.GetMixer().Render(frames.data(), 512);
        int loudest = 0;
        for (int16_t sample : frames)
            loudest = std::max(loudest, std::abs(int(sample)));
        return loudest;
    }
    int Overlays()
    {
        int count = 0;
        for (Gadget* g : ListWalk<Gadget>(mDriver.App().mGadgets.mList, LIST_SITE))
            count += dynamic_cast<PauseOverlay*>(g) && !g->mKilled;
        return count;
    }
    void ExpectRunning(const char* when)
    {
        int time = mDriver.Report().mTime;
        mDriver.Run(5);
        EXPECT_EQ(mDriver.Report().mTime, time - 10) << when << ": the game runs";
        EXPECT_EQ(mDriver.App().mGame->mPauseCount, 0) << when;
        EXPECT_TRUE(gAudio.GetMixer().IsRunning()) << when;
        EXPECT_GT(Loudness(), 0) << when << ": music and loop are heard";
    }
    void ExpectPaused(const char* when)
    {
        EXPECT_EQ(Overlays(), 1) << when;
        EXPECT_NE(mDriver.App().mPauseOverlay, nullptr) << when;
        int time = mDriver.Report().mTime;
        mDriver.Run(5);
        EXPECT_EQ(mDriver.Report().mTime, time) << when << ": the game stands still";
        EXPECT_EQ(mDriver.App().mGame->mPauseCount, 1) << when;
        EXPECT_FALSE(gAudio.GetMixer().IsRunning()) << when;
        EXPECT_EQ(Loudness(), 0) << when << ": silence";
    }
    void Key(int key)
    {
        mDriver.Input().KeyPress(key);
        mDriver.Input().KeyRelease(key);
        mDriver.Run(1);
    }

    GameDriver mDriver{GameSetup{GameMode::Normal, 5, false, {}, true}};
};

TEST_F(PauseOverlayTest, ThePauseKeyPausesUntilAKeyIsTypedAndThatKeyDoesNotPauseAgain)
{
    mDriver.Add(ScriptStep{"", {GameDriver::kPauseKey}, ""});
    mDriver.RunScript();
    ExpectPaused("after the P key");
    Key(kEscape);
    Key(kLeftArrow);
    ExpectPaused("Escape and the arrows type nothing");
    // P held and typed again: the overlay is still there when the board looks at the key.
    mDriver.Add(ScriptStep{"", {GameDriver::kPauseKey}, "p"});
    mDriver.RunScript();
    EXPECT_EQ(mDriver.App().mGame->mPauseCount, 0);
    EXPECT_EQ(Overlays(), 0);
    ExpectRunning("after a typed P");
    EXPECT_EQ(mDriver.App().mPauseOverlay, nullptr);
    EXPECT_EQ(mDriver.App().mKeyboardFocus, mDriver.App().mGame);
    Key(' ');
    ExpectRunning("a key typed in play pauses nothing");
}

TEST_F(PauseOverlayTest, LosingTheFocusPausesAndOnlyAClickResumes)
{
    mDriver.Input().Activation(false, SDL_APPACTIVE);
    mDriver.Run(1);
    ExpectPaused("the window hidden");
    mDriver.Input().Activation(true, SDL_APPACTIVE);
    mDriver.Run(1);
    ExpectPaused("the window back: still paused, still silent");
    mDriver.Input().Activation(false, SDL_APPACTIVE);
    mDriver.Run(1);
    ExpectPaused("hidden again while paused: no second overlay");
    mDriver.Input().Activation(true, SDL_APPACTIVE);
    mDriver.Run(1);
    mDriver.Input().mTicks += kLater;
    mDriver.Input().Press(600, 100, SDL_BUTTON_RIGHT);
    mDriver.Input().Release(600, 100, SDL_BUTTON_RIGHT);
    mDriver.Run(1);
    ExpectRunning("any button anywhere resumes");
}

TEST_F(PauseOverlayTest, AGameThatEndsWhilePausedLetsTheSoundGo)
{
    mDriver.Add(ScriptStep{"", {GameDriver::kPauseKey}, ""});
    mDriver.RunScript();
    ExpectPaused("after the P key");
    mDriver.App().GoYouLose();
    mDriver.Run(2);
    EXPECT_EQ(mDriver.App().mPauseOverlay, nullptr);
    EXPECT_TRUE(gAudio.GetMixer().IsRunning()) << "the screen after the game is heard";
}

} // namespace
