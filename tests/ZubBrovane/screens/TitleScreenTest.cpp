// The title screen: how the play button follows the controls and the mouse while and
// after loading (control states injected, no real keyboard), what loading completion
// does to the button, and, in a real window, where the bar and the version text go.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameCapture.h"
#include "ScopedVariable.h"
#include "ScriptedInput.h"
#include "TempHome.h"
#include "WindowSystem.h"
#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "gfx/Font.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "platform/Keyboard.h"
#include "resources/ResourceTable.h"
#include "screens/TitleScreen.h"

namespace {

// One update of the title screen: the state the application shows it, then what the
// screen must make of it.
struct Step
{
    // RunStep writes the first five fields into the application before the update; the last four
    // are checked afterwards against the click sound's instance counter, mKeyboardMode, the play
    // button's look, and both mKilled and the cleared mTitleScreen pointer.
    bool mLoaded;
    bool mJumpHeld;
    bool mJumpChanged;
    bool mOtherChanged; // the Left control changed
    // RunStep shifts the mouse by (5, 3) for this flag, so it is never reset within a case and
    // each move lands somewhere new.
    bool mMouseMoved;
    bool mKeyboardMode;
    bool mPressedLook; // shown as mouse-over and pressed
    bool mOpened;      // the menu was asked for and the screen is gone
    bool mClick;       // the button's click sound started
};

// A case's steps run in order on one fresh screen, so keyboard mode or a held button from one step
// carries into the next.
struct UpdateCase
{
    const char* mName;
    std::vector<Step> mSteps;
};

// Loaded, held, changed, other changed, mouse moved -> keyboard mode, pressed look, opened,
// click sound.
const UpdateCase kUpdateCases[] = {
    {"jump pressed and released after loading opens the menu on the release",
     {{true, true, true, false, false, true, true, false, true},
      {true, true, false, false, false, true, true, false, false},
      {true, false, true, false, false, true, false, true, false}}},
    {"keys during loading do nothing",
     {{false, true, true, false, false, false, false, false, false},
      {false, false, true, true, false, false, false, false, false}}},
    {"a jump pressed during loading and released after it opens nothing",
     {{false, true, true, false, false, false, false, false, false},
      {true, false, true, false, false, true, false, false, false},
      {true, false, false, false, false, true, false, false, false}}},
    {"another control enters keyboard mode without pressing the button",
     {{true, false, false, true, false, true, false, false, false},
      {true, false, false, false, false, true, false, false, false}}},
    {"moving the mouse ends keyboard mode; the next control change starts it again",
     {{true, false, false, true, false, true, false, false, false},
      {true, false, false, false, true, false, false, false, false},
      {true, false, false, false, false, false, false, false, false},
      {true, false, false, true, false, true, false, false, false}}},
    {"without keyboard mode a held jump does not press the button",
     {{true, false, false, false, true, false, false, false, false},
      {true, true, false, false, false, false, false, false, false}}},
    {"jump held across the end of loading is shown pressed without a click",
     {{false, true, true, false, false, false, false, false, false},
      {true, true, false, true, false, true, true, false, false},
      {true, false, true, false, false, true, false, true, false}}},
};

// Added to the scripted input's clock on each Click, so two clicks in one test also lie 5000 ticks
// apart.
constexpr unsigned int kLater = 5000;

// An application object without a window: the screen loads its pictures from the
// resource folder and is driven by hand-set control states.
class TitleScreenTest : public testing::Test
{
protected:
    // The scripted input and the click sound must exist before FreshScreen builds the screen,
    // whose button points at mApp.mSoundClickButton.
    void SetUp() override
    {
        // The keyboard is global, so it is reset here and in TearDown to keep key state from
        // leaking between tests.
        gKeyboard.Reset();
        mInput = &ScriptedInput::Install(mApp);
        mApp.mMouseInWindow = true;
        // Without a loaded sound the button's click could not advance mNextInstance, which is how
        // the update cases detect a click.
        mApp.mSoundClickButton.Load("sounds\\clickbutton", kDefaultSoundCount);
        // A silent game plays no sound at all; the volume is not what is tested here.
        mSavedVolume = gAudio.mSoundVolume;
        gAudio.mSoundVolume = 1.0f;
        // The event pump starts its double-click clock at its first run.
        mApp.ProcessThreadsafeMessages();
        FreshScreen();
    }
    void TearDown() override
    {
        gKeyboard.Reset();
        gAudio.mSoundVolume = mSavedVolume;
    }

    // Replaces the screen with a new one, the mouse back where a new screen expects it.
    void FreshScreen()
    {
        // Called before every update case, so keyboard mode, a pressed button or a killed screen
        // from the previous case is gone.
        mApp.Cleanup();
        mApp.mGadgets.Cleanup();
        mApp.mMousePos = Point();
        // The constructor sets mApp.mTitleScreen to itself, as the first test checks.
        mScreen = new TitleScreen(&mApp);
        mApp.mGadgets += mScreen;
    }
    void RunStep(const Step& step)
    {
        // Every control is cleared first, so only Jump and Left carry state; a changed flag marks
        // an edge, e.g. held and changed together is Jump just pressed.
        mApp.mLoaded = step.mLoaded;
        for (int c = 0; c < Control::Count; ++c)
            mApp.mControlPressed[c] = mApp.mControlChanged[c] = false;
        mApp.mControlPressed[Control::Jump] = step.mJumpHeld;
        mApp.mControlChanged[Control::Jump] = step.mJumpChanged;
        mApp.mControlChanged[Control::Left] = step.mOtherChanged;
        if (step.mMouseMoved)
            mApp.mMousePos += Point(5.0f, 3.0f);
        // One frame of the screen's logic on the states just set.
        mScreen->Update();
    }
    // Moves, presses and releases at one point and pumps them through the event queue, so the
    // button sees them as real mouse events rather than set fields.
    void Click(int x, int y)
    {
        // Well after start-up, so the press is no double click.
        mInput->mTicks += kLater;
        mInput->Move(x, y);
        mInput->Press(x, y);
        mInput->Release(x, y);
        mApp.ProcessThreadsafeMessages();
    }
    // Both flags are needed: a button that is down without mouse-over does not count as the
    // pressed look.
    bool PressedLook() const
    {
        return mScreen->mPlayButton.mMouseOver && mScreen->mPlayButton.mDown;
    }

    // Declared before mApp, so the resource folder is current while the application is built and
    // is left only after it is destroyed.
    WorkingDirectory mResources{ZUB_RESOURCE_DIR};
    ZubBrovaneApp mApp;
    ScriptedInput* mInput = nullptr;
    float mSavedVolume = 0.0f;
    // Owned by the application's gadget manager, as the game's screens are.
    TitleScreen* mScreen = nullptr;
};

// The bar lies centred: (800 - 400) / 2 gives its x of 200, and the button's 400 by 48 rect starts
// at the same point.
TEST_F(TitleScreenTest, ConstructionRegistersTheScreenAndHidesTheButtonOverTheBar)
{
    EXPECT_EQ(mApp.mTitleScreen, mScreen);
    EXPECT_STREQ(mScreen->mName, "titlescreen");
    EXPECT_EQ(mScreen->mRect, Rect(0.0f, 0.0f, 800.0f, 600.0f));
    ASSERT_EQ(mScreen->mLoadingBar.mWidth, 400) << "the generated loading bar picture";
    EXPECT_EQ(mScreen->BarPosition(), Point(200.0f, 366.0f));
    EXPECT_EQ(mScreen->mPlayButton.mRect, Rect(200.0f, 366.0f, 400.0f, 48.0f))
        << "the button's first frame, lying on the bar";
    EXPECT_EQ(mScreen->mPlayButton.mParent, mScreen);
    EXPECT_EQ(mScreen->mPlayButton.mNotify, mScreen);
    EXPECT_EQ(mScreen->mPlayButton.mStrip, &mScreen->mPlayButtonStrip);
    EXPECT_TRUE(mScreen->mPlayButton.mSharedStrip) << "the screen owns the strip, not the button";
    EXPECT_EQ(mScreen->mPlayButton.mClickSound, &mApp.mSoundClickButton);
    EXPECT_EQ(mScreen->mPlayButton.mHiliteSound, &mApp.mSoundHilite);
    // Hidden and disabled until OnLoadComplete shows it.
    EXPECT_TRUE(mScreen->mPlayButton.mHidden);
    EXPECT_TRUE(mScreen->mPlayButton.mDisabled);
    EXPECT_FALSE(mScreen->mKeyboardMode);
    EXPECT_STREQ(mScreen->VersionText(), "Version 1.0");
}

// The flag is read when the screen is built, so it is set only around FreshScreen and restored at
// once for later tests.
TEST_F(TitleScreenTest, SafeModeKeepsTheTitlePictureStatic)
{
    EXPECT_FALSE(mScreen->mTitle.mStatic);
    bool savedSafeMode = gG.mSafeMode;
    gG.mSafeMode = true;
    FreshScreen();
    gG.mSafeMode = savedSafeMode;
    EXPECT_TRUE(mScreen->mTitle.mStatic)
        << "a safe-mode display keeps the full-page picture static";
    EXPECT_EQ(mScreen->mTitle.mWidth, 800);
}

// 800 less 401 leaves 399, whose half of 199.5 is expected as the whole pixel 200.
TEST_F(TitleScreenTest, BarPositionHalvesAnOddWidthInWholePixels)
{
    Image odd;
    odd.MakeBlank(401, 24, true);
    mScreen->mLoadingBar.Load(&odd);
    EXPECT_EQ(mScreen->BarPosition(), Point(200.0f, 366.0f));
}

TEST_F(TitleScreenTest, ControlsAndMouseDriveThePlayButtonByTheKeyboardModeRules)
{
    for (const UpdateCase& c : kUpdateCases)
    {
        FreshScreen();
        for (size_t s = 0; s < c.mSteps.size(); ++s)
        {
            const Step& step = c.mSteps[s];
            // The counter before the update; any change means the click sound started during it.
            int channel = mApp.mSoundClickButton.mNextInstance;
            RunStep(step);
            EXPECT_EQ(mApp.mSoundClickButton.mNextInstance != channel, step.mClick)
                << c.mName << ", update " << s;
            EXPECT_EQ(mScreen->mKeyboardMode, step.mKeyboardMode) << c.mName << ", update " << s;
            EXPECT_EQ(PressedLook(), step.mPressedLook) << c.mName << ", update " << s;
            EXPECT_EQ(mScreen->mKilled, step.mOpened) << c.mName << ", update " << s;
            // Opening the menu must both kill the screen and clear the application's pointer to
            // it.
            EXPECT_EQ(mApp.mTitleScreen == nullptr, step.mOpened) << c.mName << ", update " << s;
        }
    }
}

// The mouse look is set by hand; one update while loading must clear both flags on the hidden
// button.
TEST_F(TitleScreenTest, LoadingClearsAMouseLookOnTheHiddenButton)
{
    mScreen->mPlayButton.mMouseOver = true;
    mScreen->mPlayButton.mDown = true;
    RunStep({false, false, false, false, false, false, false, false, false});
    EXPECT_FALSE(mScreen->mPlayButton.mMouseOver);
    EXPECT_FALSE(mScreen->mPlayButton.mDown);
}

// The scripted mouse and the page position are both set to (400, 380), inside the button's
// 200..600 by 366..414 rect, so the re-sent position agrees with where the mouse rests.
TEST_F(TitleScreenTest, LoadCompletionShowsTheButtonAndHoversItUnderARestingMouse)
{
    mScreen->mPlayButton.mDown = true;
    mInput->mMouseX = 400;
    mInput->mMouseY = 380;
    mApp.mMousePos = Point(400.0f, 380.0f);
    mApp.mLoaded = true;
    mApp.OnLoadComplete();
    const Button& button = mScreen->mPlayButton;
    EXPECT_FALSE(button.mHidden);
    EXPECT_FALSE(button.mDisabled);
    EXPECT_FALSE(button.mDown) << "a press from before the completion must not count";
    EXPECT_TRUE(button.mMouseOver) << "the mouse rests over the new button";
    EXPECT_EQ(mApp.mMousePos, Point(400.0f, 380.0f));
}

TEST_F(TitleScreenTest, LoadCompletionLeavesAMouseElsewhereOffTheButton)
{
    // The fractions are dropped when the position is sent again: 50.5 becomes 50 and 20.75 becomes
    // 20.
    mApp.mMousePos = Point(50.5f, 20.75f);
    mApp.mLoaded = true;
    mApp.OnLoadComplete();
    EXPECT_FALSE(mScreen->mPlayButton.mMouseOver);
    EXPECT_EQ(mApp.mMousePos, Point(50.0f, 20.0f)) << "the position is sent again in whole pixels";
}

// At scale 2 the window pixel (800, 760) is the page point (400, 380); the scale is restored
// before the checks so a failure leaves the globals as they were.
TEST_F(TitleScreenTest, LoadCompletionHoversTheButtonOnAScaledDisplayToo)
{
    float savedX = gG.mScaleX;
    float savedY = gG.mScaleY;
    gG.mScaleX = gG.mScaleY = 2.0f;
    mInput->mMouseX = 800;
    mInput->mMouseY = 760;
    mApp.mMousePos = Point(400.0f, 380.0f);
    mApp.mLoaded = true;
    mApp.OnLoadComplete();
    gG.mScaleX = savedX;
    gG.mScaleY = savedY;
    EXPECT_TRUE(mScreen->mPlayButton.mMouseOver)
        << "the page position must not be taken for window pixels";
    EXPECT_EQ(mApp.mMousePos, Point(400.0f, 380.0f));
}

// (400, 380) lies inside the shown button's rect, and the click's release opens the menu.
TEST_F(TitleScreenTest, AMouseClickOnTheShownButtonOpensTheMenu)
{
    mApp.mLoaded = true;
    mApp.OnLoadComplete();
    Click(400, 380);
    EXPECT_TRUE(mScreen->mKilled);
    EXPECT_EQ(mApp.mTitleScreen, nullptr);
}

// No OnLoadComplete here, so the button is still hidden and disabled.
TEST_F(TitleScreenTest, AClickOnTheHiddenButtonDuringLoadingDoesNothing)
{
    Click(400, 380);
    EXPECT_FALSE(mScreen->mKilled);
    EXPECT_EQ(mApp.mTitleScreen, mScreen);
}

// Neither a button the screen does not own nor a null sender may open the menu.
TEST_F(TitleScreenTest, OtherSendersAreIgnored)
{
    Button stranger;
    mScreen->Notify(&stranger);
    mScreen->Notify(nullptr);
    EXPECT_FALSE(mScreen->mKilled);
}

// Removed from the gadget manager first so it is not freed a second time; the destructor itself
// clears mApp.mTitleScreen.
TEST_F(TitleScreenTest, DestroyingTheScreenClearsTheApplicationsPointer)
{
    mApp.mGadgets -= mScreen;
    delete mScreen;
    EXPECT_EQ(mApp.mTitleScreen, nullptr);
}

// The whole game application in a real window (under Xvfb), with its fonts, drawing the
// title screen into the back buffer.
class TitleScreenDrawTest : public testing::Test
{
protected:
    // When the window system is missing the test is skipped and mApp stays null; TearDown's reset
    // then does nothing.
    void SetUp() override
    {
        RequireWindowSystem("drawing needs a window system");
        if (IsSkipped() || HasFatalFailure())
            return;
        // Written before the application is built, so the config exists when it starts.
        mFolder.WriteFile("data/Moltarken/Zub Brovane/config.cfg", "DX::Fullscreen=false\r\n");
        mApp = std::make_unique<ZubBrovaneApp>();
        mApp->Initialize();
        ASSERT_NE(mApp->mTitleScreen, nullptr);
        ASSERT_TRUE(mApp->mFont15.mLoaded);
    }
    void TearDown() override
    {
        // The application, and with it its window, goes before SDL is shut down.
        mApp.reset();
        SDL_Quit();
    }
    FrameCapture Frame() { return FrameCapture::Render(*mApp); }

    // Columns of the version text's band in which two frames differ.
    static std::vector<int> DifferingColumns(const FrameCapture& a, const FrameCapture& b)
    {
        // For each column the band's rows are scanned until the first differing pixel, then the
        // next column; columns come out ascending, so front() is the leftmost and back() the
        // rightmost change.
        std::vector<int> columns;
        for (int x = 0; x < FrameCapture::kPageWidth; ++x)
            for (int y = kBandTop; y < kBandBottom; ++y)
                if (a.Pixel(x, y) != b.Pixel(x, y))
                {
                    columns.push_back(x);
                    break;
                }
        return columns;
    }

    // Rows 190 to 239; the bottom bound is exclusive.
    static constexpr int kBandTop = 190;
    static constexpr int kBandBottom = 240;
    TempHome mFolder;
    // The environment variable holds the resource folder for the fixture's lifetime.
    ScopedVariable mResources{"ZUB_RESOURCES", ZUB_RESOURCE_DIR};
    std::unique_ptr<ZubBrovaneApp> mApp;
};

TEST_F(TitleScreenDrawTest, VersionTextEndsAtTheSameColumnWhateverItsLength)
{
    // "1.0" and "2.5" have the same length, so their frames differ only where the digits are
    // drawn; the long text shows which way the text grows.
    mApp->mAppVersion = "1.0";
    FrameCapture shortText = Frame();
    mApp->mAppVersion = "2.5";
    FrameCapture otherDigits = Frame();
    mApp->mAppVersion = "1.0 with a much longer tail";
    FrameCapture longText = Frame();

    std::vector<int> digits = DifferingColumns(shortText, otherDigits);
    ASSERT_FALSE(digits.empty()) << "the version text is drawn in the band";
    // Right-aligned: the last differing column must fall between 590 and 600.
    EXPECT_LE(digits.back(), 600);
    EXPECT_GE(digits.back(), 590) << "the last digits end at the right edge";
    EXPECT_GE(digits.front(), 560) << "\"Version \" itself does not move";

    std::vector<int> tail = DifferingColumns(shortText, longText);
    ASSERT_FALSE(tail.empty());
    EXPECT_LE(tail.back(), 600) << "a longer text still ends at 600";
    EXPECT_LT(tail.front(), digits.front() - 100) << "a longer text grows to the left";
}

TEST_F(TitleScreenDrawTest, LoadingBarFillsFromTheLeftInEvenSteps)
{
    // The fill edge follows integer arithmetic: with 11 steps, half is 5 and 200 + 400 * 5 / 11
    // gives 381.
    const int steps = ResourceTable::Loading().Steps();
    mApp->mLoading = true;
    mApp->mLoadTotal = steps;
    mApp->mLoadProgress = 0;
    FrameCapture empty = Frame();
    mApp->mLoadProgress = steps / 2;
    FrameCapture half = Frame();
    // With loading over the bar is drawn full whatever the progress value.
    mApp->mLoading = false;
    FrameCapture full = Frame();

    // A row inside the bar, which starts at y 366.
    const int barY = 378;
    int filledTo = 200 + 400 * (steps / 2) / steps;
    EXPECT_NE(half.Pixel(220, barY), empty.Pixel(220, barY)) << "the left end fills first";
    EXPECT_EQ(half.Pixel(filledTo + 5, barY), empty.Pixel(filledTo + 5, barY))
        << "past the fill stays empty";
    // The part filled at half progress looks the same once the bar is full.
    EXPECT_EQ(full.Pixel(220, barY), half.Pixel(220, barY));
    EXPECT_NE(full.Pixel(580, barY), empty.Pixel(580, barY))
        << "after loading the bar is drawn full";
}

} // namespace
