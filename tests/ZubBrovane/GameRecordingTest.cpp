// The real game records its run when the test variable names a file: in a window (under
// Xvfb, SDL's dummy audio) a player's clicks and typing take it from the title through the
// first profile to a game, and the window is closed; the file it leaves holds the seed, the
// input of every update and the trace, and played again headless it reaches the same end.
#include <gtest/gtest.h>

#include <SDL.h>

#include <fstream>
#include <iterator>
#include <string>

#include "GameReplay.h"
#include "ScopedVariable.h"
#include "TempHome.h"
#include "WindowSystem.h"
#include "ZubBrovaneApp.h"
#include "core/Object.h"
#include "gfx/Graphics.h"
#include "screens/GameMenu.h"
#include "screens/TitleScreen.h"
#include "shell/EventPump.h"

namespace {

// Updates between one action of the player and the next.
constexpr int kPause = 60;
// A start that has not reached the game by then is stuck: close the window anyway.
constexpr int kGiveUpUpdates = 12000;
// Updates played in the game before the window is closed.
constexpr int kGameUpdates = 300;

// Runs inside the game's main loop and acts as a player through the platform's event queue:
// a click on the title's play button, a profile name typed into the dialog, a click on the
// normal game, and after a while the window closed.
class Player : public Object
{
public:
    explicit Player(ZubBrovaneApp& app) : mApp(app) {}

    void Update() override
    {
        if (mUpdates++ == 0)
            mLastActionAt = SDL_GetTicks();
        if (mClosed)
            return;
        if (mUpdates >= kGiveUpUpdates)
            Close();
        else if (mStep == 0 && CanClick() && mApp.mTitleScreen &&
                 !mApp.mTitleScreen->mPlayButton.mHidden)
            Act([this] { Click(mApp.mTitleScreen->mPlayButton); });
        else if (mStep == 1 && Due() && mApp.mGameMenu && mApp.mGameMenu->mDialogOpen)
            Act([] { Type("ZUB\r"); });
        else if (mStep == 2 && Due() && CanClick() && mApp.mGameMenu &&
                 !mApp.mGameMenu->mDialogOpen)
            Act([this] { Click(mApp.mGameMenu->mNormalGameButton); });
        else if (mStep == 3 && mApp.mGame && mUpdates >= mActedAt + kGameUpdates)
            Close();
    }

    int mUpdates = 0;
    int mStep = 0;
    bool mClosed = false;

private:
    bool Due() const { return mUpdates >= mActedAt + kPause; }

    // A press this soon after the window opened or after the last press is the second half
    // of a double click, which a button ignores: a click waits that long after the start and
    // after the player's last action. A loaded machine runs many updates in a short time to
    // catch up, so the wait is on the clock, not on the update count.
    bool CanClick() const { return SDL_GetTicks() - mLastActionAt > EventPump::kDoubleClickTime; }

    template <class F>
    void Act(F action)
    {
        action();
        mActedAt = mUpdates;
        mLastActionAt = SDL_GetTicks();
        ++mStep;
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }

    static void Click(const Gadget& button)
    {
        Point at = button.GetRealPosition();
        int x = int((at.mX + button.mRect.mWidth / 2) * gG.mScaleX);
        int y = int((at.mY + button.mRect.mHeight / 2) * gG.mScaleY);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = Uint16(x);
        e.motion.y = Uint16(y);
        Push(e);
        Push(ButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, x, y));
        Push(ButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, x, y));
    }

    static void Type(const char* text)
    {
        for (const char* c = text; *c; ++c)
        {
            bool upper = *c >= 'A' && *c <= 'Z';
            int key = upper ? *c - 'A' + 'a' : *c;
            int modifiers = upper ? KMOD_LSHIFT : KMOD_NONE;
            Push(KeyEvent(SDL_KEYDOWN, key, modifiers));
            Push(KeyEvent(SDL_KEYUP, key, modifiers));
        }
    }

    void Close()
    {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        Push(quit);
        mClosed = true;
    }

    ZubBrovaneApp& mApp;
    int mActedAt = 0;
    unsigned int mLastActionAt = 0;
};

class GameRecordingTest : public testing::Test
{
protected:
    void SetUp() override { RequireWindowSystem("the game needs a window system"); }
    void TearDown() override { SDL_Quit(); }
    TempHome mFolder;
    ScopedVariable mResources{"ZUB_RESOURCES", ZUB_RESOURCE_DIR};
    ScopedVariable mAudio{"SDL_AUDIODRIVER", "dummy"};
    const std::string mFile = mFolder / "run.replay";
    ScopedVariable mRecord{ZubBrovaneApp::kRecordVariable, mFile.c_str()};
};

TEST_F(GameRecordingTest, TheGameRecordsItsRunAndTheReplayReachesTheSameEnd)
{
    gApp = new ZubBrovaneApp();
    gApp->Initialize();
    Player player(*gApp);
    gApp->mObjects += &player;
    gApp->Go();
    gApp->mObjects -= &player;
    const int steps = player.mStep;
    delete gApp;
    gApp = nullptr;
    std::ifstream in(mFile, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(steps, 3) << "the player did not get through to a game; the run:\n" << text;

    InputRecording recording;
    std::string error;
    ASSERT_TRUE(recording.Parse(text, error)) << error;
    EXPECT_EQ(recording.mStart, "title");
    EXPECT_GT(recording.mLoadedAt, 0);
    EXPECT_NE(text.find(" quit\n"), std::string::npos) << "the closed window is recorded";
    EXPECT_NE(recording.mEnd.find("game board 0 level 1"), std::string::npos) << recording.mEnd;

    const GameReplayResult replay = PlayRun(recording);
    EXPECT_EQ(recording.Compare(replay.mRun.mTrace, replay.mRun.mEnd), "");
    EXPECT_EQ(replay.mReport.mScreen, "game");
}

} // namespace
