// Game: construction with the board order of each mode, the per-update rules (clock,
// low-time buzzer, intro zoom, the tutorial's controls), the pause and the end of a game.
#include "game/Game.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "audio/Audio.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "io/Registry.h"
#include "screens/Menu.h"
#include "screens/ModalDialog.h"
#include "screens/PauseOverlay.h"
#include "screens/TTStats.h"

namespace {

// The menu button sits at the bottom left, over the panel.
const Point kMenuButtonPosition(2.0f, 548.333f);
constexpr float kMusicFadeInSeconds = 2.0f;
constexpr float kMusicFadeOutSeconds = 1.0f;
constexpr float kFullVolume = 1.0f;
constexpr float kNormalSpeed = 1.0f;
const char* const kGameplayTheme = "Gameplay Theme";
const char* const kShowTutorialSetting = "ShowTutorial";

} // namespace

Game::Game(ZubBrovaneApp* app) : mApp(app)
{
    Size();
    if (!mApp)
        return;
    FocusKeyboard();
    mScrambled = mApp->mGameMode == GameMode::Scrambled;
    mLowTimeBeep.mPeriod = kLowTimeBeepPeriod;
    SetupLevels();
    GoNextLevel();
    mInGameMenuButton.QuickSetup(this, &mApp->mMenuButton, kMenuButtonPosition,
                                 &mApp->mSoundClickButton, &mApp->mSoundHilite);
    mApp->mMusic[MusicPlayer::Gameplay].FadeIn(kGameplayTheme, kMusicFadeInSeconds, true);
}

Game::~Game()
{
    if (!mApp)
        return;
    // The menu goes with the game's children, after the game itself is gone.
    if (mMenu)
    {
        mMenu->ForgetGame();
        mMenu->Kill();
        mMenu = nullptr;
    }
    if (mBoard)
        mBoard->Kill();
    mBoard = nullptr;
    if (mApp->mGame == this)
        mApp->mGame = nullptr;
    mApp->SetAppSpeed(kNormalSpeed);
    mApp->mLastGameCheated = mCheated;
    // A game that ends while paused must not leave the sound held.
    if (mPauseCount > 0)
        gAudio.PauseForGame(false);
    mApp->mMusic[MusicPlayer::Gameplay].FadeOut(kMusicFadeOutSeconds);
    mApp->mMusic[MusicPlayer::Battle].FadeOut(kMusicFadeOutSeconds);
}

// Challenge runs play the five boards the challenge-run menu chose; every other mode plays
// the tutorial, the learn-to-play board, the thirty-eight boards between (shuffled in the
// scrambled mode) and the showdown.
void Game::SetupLevels()
{
    mBoardOrder.clear();
    if (IsChallengeRun())
    {
        // The menu's list holds each board id less one.
        for (int entry : mApp->mLevelList)
            mBoardOrder.push_back(entry + 1);
        return;
    }
    for (int id = BoardId::GetTheBombs; id < BoardId::Showdown; ++id)
        mBoardOrder.push_back(id);
    if (mScrambled)
        gRand.Shuffle(mBoardOrder.data(), int(mBoardOrder.size()));
    mBoardOrder.insert(mBoardOrder.begin(), {BoardId::Tutorial, BoardId::LearnToPlay});
    mBoardOrder.push_back(BoardId::Showdown);
}

bool Game::IsChallengeRun() const
{
    return mApp->mGameMode == GameMode::ChallengeRuns;
}

bool Game::OnLastBoardOfChallengeRun() const
{
    return mApp && IsChallengeRun() && mLevelIndex >= int(mBoardOrder.size());
}

bool Game::HeroInPlay() const
{
    return mBoard && mBoard->HeroInPlay();
}

void Game::Update()
{
    if (mMenu)
        return;
    if (mChallengePreviewPending && mBoard && !mBoard->mIrisOpening)
    {
        mChallengePreviewPending = false;
        RunChallengePanel(false);
        return;
    }
    if (mApp->WentDown(Control::Menu))
    {
        mApp->mSoundClickButton.Play(kFullVolume);
        Notify(&mInGameMenuButton);
        return;
    }
    mFlawlessFlash = std::max(0, mFlawlessFlash - 1);
    mTimeBonusFlash = std::max(0, mTimeBonusFlash - 1);
    // Survival is played against the lives alone: its clock stands still, whatever bonuses add.
    if (mApp->mGameMode == GameMode::Survival)
        mTime = kStartTime;
    else if (IsChallengeRun())
        UpdateChallengeClock();
    else
        UpdateClock();
    SoundLowTimeBuzzer();
    // The how-to-play picture zooms away once the tutorial is over.
    if ((mLevelIndex > 1 || IsChallengeRun()) && mIntroZoom < kIntroZoomEnd)
        mIntroZoom *= kIntroZoomStep;
    if (mApp->WentDown(Control::Jump))
        PressPlayNow();
}

// Jump, or a click on the how-to-play page, ends the tutorial as the play-now button does,
// once.
void Game::PressPlayNow()
{
    if (!mApp || IsChallengeRun() || mLevelIndex != 1 || mPlayNowButton.mDisabled)
        return;
    mApp->mSoundClickButton.Play(kFullVolume);
    Notify(&mPlayNowButton);
}

// Challenge runs count up from 0 while the hero plays: on the run's first board only from
// the moment he is in play, and on every board never again once it is complete.
void Game::UpdateChallengeClock()
{
    if (mClockStopped && HeroInPlay())
        mClockStopped = false;
    if (mBoard && mBoard->mComplete)
        mClockStopped = true;
    if (!mClockStopped)
        mTime += kClockStep;
}

// The countdown runs from the hero's first energize to the board's completion, never on the
// tutorial or the showdown; at 0 the board explodes.
void Game::UpdateClock()
{
    if (!mClockRunning || mBoardId >= BoardId::Showdown)
        return;
    if (mClockStopped)
    {
        if (HeroInPlay())
            mClockStopped = false;
        return;
    }
    if (mLevelIndex <= 1)
        return;
    mTime -= kClockStep;
    if (mTime > 0)
        return;
    mTime = 0;
    if (mBoard)
        mBoard->Explode();
}

void Game::SoundLowTimeBuzzer()
{
    if (mTime >= kFlashTime || IsChallengeRun() || !mBoard || mBoard->mFade >= 1.0f)
        return;
    if (!mLowTimeBeep.mChanged)
        return;
    mLowTimeBeep.mChanged = false;
    mApp->mSoundBuzzer.Play(kFullVolume);
}

void Game::Notify(void* sender)
{
    if (sender == &mDontShowButton)
        ToggleShowTutorial();
    if (sender == &mPlayNowButton)
        PlayNow();
    if (sender == &mInGameMenuButton)
        ToggleMenu();
}

void Game::ToggleMenu()
{
    if (mMenu)
    {
        mMenu->mClosing = true;
        return;
    }
    mMenu = new Menu(mApp, this);
    AddChildGadget(mMenu);
}

void Game::ToggleShowTutorial()
{
    mApp->mShowTutorial = !mApp->mShowTutorial;
    Registry settings;
    settings.Open(mApp->mSettingsFile);
    settings.SetBool(kShowTutorialSetting, mApp->mShowTutorial);
    settings.Close();
}

// Every bomb of the tutorial goes at once; the board then ends through its completion.
void Game::PlayNow()
{
    mPlayNowButton.BaseLeave();
    mPlayNowButton.mDisabled = true;
    if (!mBoard)
        return;
    mBoard->mComplete = true;
    mBoard->TakeEveryBomb();
    // They go at once instead of shrinking away.
    for (Object* o : ListWalk<Object>(mBoard->mPieces.mList, LIST_SITE))
    {
        if (auto* bomb = dynamic_cast<Bomb*>(o))
            bomb->Kill();
    }
}

void Game::SwitchPause(int how)
{
    bool paused = mPauseCount > 0;
    bool pause = how == -1 ? !paused : how != 0;
    if (pause == paused)
        return;
    // The game's hold on the sound is its own: the window's focus coming back does not
    // lift it.
    gAudio.PauseForGame(pause);
    PauseOverlay* shown = mApp->mPauseOverlay;
    if (shown && shown->mKilled)
        shown = nullptr;
    if (!pause)
    {
        // The page that says the game is paused goes with the pause, however it ended.
        if (shown)
            shown->Kill();
        Unpause();
        return;
    }
    Pause();
    if (!shown)
        mApp->mGadgets += new PauseOverlay(mApp);
}

void Game::RunChallengePanel(bool results)
{
    Pause();
    mChallengePanel = new TTStats(this, results);
    RunModalDialog(*mApp, mChallengePanel);
    mChallengePanel = nullptr;
    // A quit during the panel leaves the game as it is for the shut-down.
    if (mApp->mQuit)
        return;
    Unpause();
    if (results)
        mApp->GoTTMenu();
}

void Game::Win(bool captured)
{
    if (mApp)
        mApp->GoYouWin(captured);
}
