// The real game from start to shut-down in a window (under Xvfb, SDL's dummy audio): it
// starts with an empty per-user folder, loads behind the title screen without a load
// error, shows the title picture, and quits cleanly when the window is closed. What the
// first start writes into the per-user folder is checked in ZubBrovaneAppTest.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include "FrameCapture.h"
#include "ScopedVariable.h"
#include "TempHome.h"
#include "WindowSystem.h"
#include "ZubBrovaneApp.h"
#include "core/Object.h"
#include "gfx/Image.h"
#include "resources/ResourceTable.h"
#include "screens/TitleScreen.h"

namespace {

// Updates to wait with the play button shown before looking, so the first frames with
// their texture uploads are behind us.
constexpr int kSettleUpdates = 20;
// A start that has not finished loading by then is stuck: close the window anyway.
constexpr int kGiveUpUpdates = 12000;
// Colour steps a 16-bit display may lose from a picture's 8-bit channels.
constexpr int kColourTolerance = 8;

// Runs inside the game's main loop: once the title screen has its play button, it takes
// a screenshot and closes the window the way the window manager does.
class StartupProbe : public Object
{
public:
    explicit StartupProbe(ZubBrovaneApp& app) : mApp(app) {}

    void Update() override
    {
        ++mUpdates;
        if (mClosed)
            return;
        TitleScreen* title = mApp.mTitleScreen;
        if (title && !title->mPlayButton.mHidden && ++mShownUpdates == kSettleUpdates)
        {
            mShot = FrameCapture::Render(mApp);
            mSawTitle = true;
            Close();
        }
        if (mUpdates >= kGiveUpUpdates)
            Close();
    }

    void Close()
    {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        mClosed = true;
    }

    ZubBrovaneApp& mApp;
    int mUpdates = 0;
    int mShownUpdates = 0;
    bool mClosed = false;
    bool mSawTitle = false;
    FrameCapture mShot;
};

class GameStartupTest : public testing::Test
{
protected:
    void SetUp() override { RequireWindowSystem("the game needs a window system"); }
    void TearDown() override { SDL_Quit(); }
    TempHome mFolder;
    ScopedVariable mResources{"ZUB_RESOURCES", ZUB_RESOURCE_DIR};
    ScopedVariable mAudio{"SDL_AUDIODRIVER", "dummy"};
};

// The share of sampled page points, away from the version text and the loading bar,
// where the screenshot shows the title picture's colour.
double TitleMatch(const FrameCapture& shot)
{
    Image title;
    title.Load("textures\\title");
    if (title.mWidth != FrameCapture::kPageWidth || title.mHeight != FrameCapture::kPageHeight)
        return 0.0;
    int samples = 0;
    int matches = 0;
    for (int y = 20; y < FrameCapture::kPageHeight; y += 40)
    {
        if (y >= 190 && y < 420)
            continue;
        for (int x = 20; x < FrameCapture::kPageWidth; x += 40)
        {
            const unsigned char* want = title.PixelAt(x, y);
            std::array<int, 3> got = shot.Pixel(x, y);
            bool same = true;
            for (int c = 0; c < 3; ++c)
                same = same && std::abs(got[c] - want[c]) <= kColourTolerance;
            matches += same ? 1 : 0;
            ++samples;
        }
    }
    return static_cast<double>(matches) / samples;
}

TEST_F(GameStartupTest, FirstStartLoadsShowsTheTitleAndQuitsWhenTheWindowCloses)
{
    testing::internal::CaptureStderr();
    gApp = new ZubBrovaneApp();
    gApp->Initialize();
    StartupProbe probe(*gApp);
    gApp->mObjects += &probe;
    gApp->Go();
    gApp->mObjects -= &probe;
    bool quitAsked = gApp->mQuit;
    int loadSteps = gApp->mLoadProgress;
    int loadTotal = gApp->mLoadTotal;
    double titleMatch = probe.mSawTitle ? TitleMatch(probe.mShot) : 0.0;
    gApp->Quit();
    delete gApp;
    gApp = nullptr;
    std::string log = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(probe.mSawTitle) << "the play button never appeared";
    EXPECT_TRUE(quitAsked) << "closing the window asks the game to quit";
    EXPECT_EQ(loadTotal, ResourceTable::Loading().Steps());
    EXPECT_EQ(loadSteps, loadTotal) << "every load step ran";
    EXPECT_EQ(log.find("MSGBOX"), std::string::npos) << "a load error was reported:\n" << log;
    ASSERT_TRUE(probe.mSawTitle);
    EXPECT_FALSE(probe.mShot.IsBlank()) << "the frame is empty";
    EXPECT_GE(titleMatch, 0.9) << "the frame does not show the title picture";
}

} // namespace
