// The game's application object on start-up and shut-down with an empty per-user folder:
// the default high-score table and the settings it writes, each file whole and read back.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "ScopedVariable.h"
#include "TempHome.h"
#include "WindowSystem.h"
#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "gfx/Graphics.h"
#include "io/HighScoreList.h"
#include "io/Registry.h"

namespace {

// The per-user folder below the temporary data home.
const std::string kDataFolder = "data/Moltarken/Zub Brovane";

struct ScoreRow
{
    const char* mName;
    int mScore;
};

const ScoreRow kDefaultTable[] = {
    {"So Lars", 1977732},       {"Pulsar Pam", 1543910},    {"Gary Galaxy", 1257380},
    {"Stellar Stella", 958850}, {"Quentin Quasar", 680670}, {"Mercury Von Orbit", 496030},
    {"Carl Comet", 138920},     {"Pamela Planet", 105360},  {"Roger Rocket", 50275},
    {"Zebediah Zoom", 35850},
};

class ZubBrovaneAppTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RequireWindowSystem("start-up needs a window system");
        if (IsSkipped() || HasFatalFailure())
            return;
        mResources = std::make_unique<ScopedVariable>("ZUB_RESOURCES", ZUB_RESOURCE_DIR);
    }
    void TearDown() override { SDL_Quit(); }
    std::string File(const char* name) const { return mRoot / (kDataFolder + "/" + name); }

    TempHome mRoot;
    std::unique_ptr<ScopedVariable> mResources;
};

// Each test starts the app with the fixture's empty temporary folder, so a test never sees files
// written by another test.
TEST_F(ZubBrovaneAppTest, FirstStartWritesTheDefaultScoresAndSettings)
{
    {
        // The app lives only in this block: its shut-down must run before the files it writes are
        // read back below.
        ZubBrovaneApp app;
        app.Initialize();
        // These are the default control keys that a first start must pick when it finds no
        // settings file.
        EXPECT_EQ(app.mUpControl, 273);
        EXPECT_EQ(app.mDownControl, 274);
        EXPECT_EQ(app.mLeftControl, 276);
        EXPECT_EQ(app.mRightControl, 275);
        EXPECT_EQ(app.mJumpControl, 32);
        EXPECT_EQ(app.mMenuControl, 27);
        EXPECT_FALSE(app.mEnableJoystick);
        EXPECT_TRUE(app.mShowTutorial);
        EXPECT_STREQ(app.mAppVersion, "1.0");
        for (const Font* font : {&app.mFont15, &app.mFont30, &app.mFont44})
            EXPECT_TRUE(font->mLoaded) << "the game's fonts must load from their mixed-case names";
        EXPECT_TRUE(gG.mFullscreen) << "a first start shows the game full screen";
        EXPECT_TRUE(gG.mForceFilter);
        EXPECT_EQ(gG.mPageWidth, 800);
        EXPECT_EQ(gG.mPageHeight, 600);
    }
    HighScoreList scores;
    // The list is sized to the app's own count before loading, so every row the app writes can be
    // compared, and kDefaultTable must hold at least that many rows.
    scores.SetScoreCount(ZubBrovaneApp::kHighScoreCount);
    scores.Load(File("HS.CFG").c_str());
    for (int row = 0; row < ZubBrovaneApp::kHighScoreCount; ++row)
    {
        EXPECT_STREQ(scores.GetName(row), kDefaultTable[row].mName) << "row " << row;
        EXPECT_EQ(scores.GetScore(row), kDefaultTable[row].mScore) << "row " << row;
    }
    Registry settings;
    settings.Open(File("config.cfg").c_str());
    EXPECT_NE(settings.GetEntry(Audio::kSoundVolumeKey), nullptr);
    EXPECT_NE(settings.GetEntry(Audio::kMusicVolumeKey), nullptr);
    for (const char* key : {"DX::ScreenWidth", "DX::ScreenHeight", "DX::ColorDepth",
                            "DX::Fullscreen", "DX::UseCustomCursors", "DX::SafeMode"})
        EXPECT_NE(settings.GetEntry(key), nullptr) << key << " is saved at shut-down";
    // Without a call to SaveControls, shut-down leaves the control keys out of the settings file.
    EXPECT_EQ(settings.GetEntry("UpControl"), nullptr)
        << "control keys are written only when saved";
    // Entries must list exactly these two names; any other name, such as a file left over from a
    // save, makes the comparison fail.
    EXPECT_EQ(mRoot.Entries(kDataFolder), (std::vector<std::string>{"HS.CFG", "config.cfg"}))
        << "a temporary file was left behind";
}

TEST_F(ZubBrovaneAppTest, SavedControlsAreReadByTheNextStart)
{
    {
        ZubBrovaneApp app;
        app.Initialize();
        app.mJumpControl = 'z';
        app.mMenuControl = 'p';
        app.mEnableJoystick = true;
        // Only this call writes the control keys; the block's end then shuts the app down.
        app.SaveControls();
    }
    // Between two starts in one test, SDL is shut down here so that the second Initialize begins
    // afresh, as the first did after SetUp.
    SDL_Quit();
    ZubBrovaneApp next;
    next.Initialize();
    EXPECT_EQ(next.mJumpControl, 'z');
    EXPECT_EQ(next.mMenuControl, 'p');
    // The up key was not changed, yet it still reads back as its default.
    EXPECT_EQ(next.mUpControl, 273);
    EXPECT_TRUE(next.mEnableJoystick);
}

TEST_F(ZubBrovaneAppTest, DamagedSettingsAndPartialScoresFallBackSafely)
{
    // The settings line carries a value that is not a number, and the score file carries only row
    // 0.
    mRoot.WriteFile(kDataFolder + "/config.cfg", "UpControl=abc\r\nShowTutorial=false\r\n");
    mRoot.WriteFile(kDataFolder + "/HS.CFG", "NAME0=Ace\r\nSCORE0=9999999\r\n");
    {
        ZubBrovaneApp app;
        app.Initialize();
        EXPECT_EQ(app.mUpControl, 0) << "a key that is not a number reaches no key";
        EXPECT_EQ(app.mDownControl, 274);
        EXPECT_FALSE(app.mShowTutorial);
        EXPECT_STREQ(app.mHighScoreList.GetName(0), "Ace");
        // A row missing from the file takes the default entry at the same index, here row 1.
        EXPECT_STREQ(app.mHighScoreList.GetName(1), "Pulsar Pam");
    }
    HighScoreList scores;
    scores.SetScoreCount(ZubBrovaneApp::kHighScoreCount);
    scores.Load(File("HS.CFG").c_str());
    EXPECT_STREQ(scores.GetName(0), "Ace");
    // Shut-down writes all kHighScoreCount rows, so row 9 comes from the default table.
    EXPECT_STREQ(scores.GetName(9), "Zebediah Zoom")
        << "the partial file must be written back whole";
}

// A save replaces its file by a new one: an unchanged inode means nothing was written.
ino_t Inode(const std::string& path)
{
    struct stat st;
    // A failed stat gives 0, so a missing file shows up as 0 in the check below rather than as a
    // match.
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(ZubBrovaneAppTest, AStartThatChangesNothingRewritesNoFile)
{
    {
        ZubBrovaneApp app;
        app.Initialize();
    }
    // The inodes are taken only after the first app's shut-down, once both files exist.
    SDL_Quit();
    const char* files[] = {"config.cfg", "HS.CFG"};
    std::vector<ino_t> before;
    for (const char* name : files)
        before.push_back(Inode(File(name)));
    {
        ZubBrovaneApp app;
        app.Initialize();
    }
    for (size_t i = 0; i < before.size(); ++i)
    {
        EXPECT_NE(before[i], 0u) << files[i] << " is written by the first start";
        EXPECT_EQ(before[i], Inode(File(files[i]))) << files[i] << " was rewritten";
    }
}

// Quitting waits for the music's fade-out: players that play nothing have nothing to fade.
TEST_F(ZubBrovaneAppTest, QuitFadesOutOnlyThePlayersThatPlay)
{
    ZubBrovaneApp app;
    app.Initialize();
    // An assertion is used because the fade-step check below depends on this player having
    // started.
    ASSERT_TRUE(app.mMusic[MusicPlayer::Loading].IsPlaying()) << "the title plays its theme";
    app.Quit();
    for (int player = 0; player < MusicPlayer::Count; ++player)
        EXPECT_EQ(app.mMusic[player].mFadingOut, player == MusicPlayer::Loading)
            << "player " << player;
    // The reciprocal of the step per update is the number of updates in the fade; comparing it
    // with kQuitFadeSeconds times 100 within half a step holds the fade to 100 steps a second, so
    // 2 seconds would give a step near 0.005.
    float stepsOfTheFade = 1.0f / app.mMusic[MusicPlayer::Loading].mFadeStep;
    EXPECT_NEAR(stepsOfTheFade, Audio::kQuitFadeSeconds * 100.0f, 0.5f)
        << "the fade is as long as the music may go on after the window";
}

TEST_F(ZubBrovaneAppTest, QuitCalledTwiceIsAcceptedBothTimes)
{
    ZubBrovaneApp app;
    // Quit works without Initialize: the first call marks the app as quitting, and the second
    // call, also accepted, marks it as quit.
    EXPECT_TRUE(app.Quit());
    EXPECT_TRUE(app.mQuitting);
    EXPECT_TRUE(app.Quit());
    EXPECT_TRUE(app.mQuit);
}

} // namespace
