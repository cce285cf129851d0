// The game's application object: settings, the high-score table, the music players,
// quitting with a fade, loading and the screen switching.
#include "ZubBrovaneApp.h"

#include "audio/Audio.h"
#include "game/ChallengeGoals.h"
#include "game/Game.h"
#include "gfx/Graphics.h"
#include "io/Registry.h"
#include "resources/ResourceTable.h"
#include "screens/GameMenu.h"
#include "screens/HighScoreScreen.h"
#include "screens/PauseOverlay.h"
#include "screens/TTMenu.h"
#include "screens/TitleScreen.h"
#include "screens/YouLose.h"
#include "screens/YouWin.h"
#include "shell/InputRecorder.h"

#include <algorithm>
#include <iterator>

ZubBrovaneApp* gApp = nullptr;

namespace {

const char* const kShowTutorialSetting = "ShowTutorial";

struct DefaultScore
{
    const char* mName;
    int mScore;
};

// In the order they are entered; the table sorts them.
const DefaultScore kDefaultScores[] = {
    {"Roger Rocket", 50275},    {"Zebediah Zoom", 35850},      {"Pamela Planet", 105360},
    {"Carl Comet", 138920},     {"Mercury Von Orbit", 496030}, {"Quentin Quasar", 680670},
    {"Stellar Stella", 958850}, {"Gary Galaxy", 1257380},      {"Pulsar Pam", 1543910},
    {"So Lars", 1977732},
};

} // namespace

ZubBrovaneApp::ZubBrovaneApp()
{
    SetAppName("Zub Brovane");
    SetAppVersion(kVersion);
    mCheckCheats = false;
}

ZubBrovaneApp::~ZubBrovaneApp()
{
    if (mRecorder)
        mRecorder->Save();
    mProfileManager.Close();
    Cleanup();
    // The killed screens go now, while the application they point into is still whole.
    mGadgets.Cleanup();
}

void ZubBrovaneApp::Initialize(void* unused)
{
    // The game is laid out on an 800 x 600 page that is scaled to the screen, filtered so
    // that scaled pictures stay smooth, and shown full screen unless the settings say not.
    gG.SetPageSize(Graphics::kPageWidth, Graphics::kPageHeight);
    gG.mForceFilter = true;
    gG.mDefaultFullscreen = true;
    App::Initialize(unused);
    // Seeded before the first screen is made, so a replay can start from the same point.
    RecordIfAsked();
    ReadSavedState();
    // The only screen until loading has finished.
    mTitleScreen = new TitleScreen(this);
    mGadgets += mTitleScreen;
    mJoystick.Attach(0);
    StartMusic();
    mFont30.Load(kFont30, false);
    mFont15.Load(kFont15, false);
    mFont44.Load(kFont44, false);
}

void ZubBrovaneApp::ReadSavedState()
{
    ReadSettings();
    SetUpHighScores();
}

void ZubBrovaneApp::ReadSettings()
{
    Registry settings;
    settings.Open(mSettingsFile);
    if (settings.GetEntry(kShowTutorialSetting))
        mShowTutorial = settings.GetBool(kShowTutorialSetting);
    ReadControls(settings);
    settings.Close();
}

void ZubBrovaneApp::SaveControls()
{
    Registry settings;
    settings.Open(mSettingsFile);
    WriteControls(settings);
    settings.Close();
}

// The defaults stand wherever the file has no row, and the whole table is written back,
// so a missing or partial file comes out complete.
void ZubBrovaneApp::SetUpHighScores()
{
    mHighScoreList.SetScoreCount(kHighScoreCount);
    for (const DefaultScore& row : kDefaultScores)
        mHighScoreList.AddScore(row.mName, row.mScore);
    mHighScoreList.Load(PointAtWorkingDir(kHighScoreFile));
    mHighScoreList.Save();
}

void ZubBrovaneApp::StartMusic()
{
    mMusic[0].LoadJukebox(kJukebox);
    for (int player = 1; player < MusicPlayer::Count; ++player)
        mMusic[player] = mMusic[0];
    mMusic[MusicPlayer::Loading].Play(kLoadingTheme, true);
}

void ZubBrovaneApp::Update()
{
    UpdateControlStates();
    if (mRecorder)
    {
        std::string events, detail;
        TraceState(events, detail);
        mRecorder->Trace(mUpdateCount, events, detail);
    }
    // The joystick reaches the screens through the controls, not as events.
    if (std::find(std::begin(mControlChanged), std::end(mControlChanged), true) !=
        std::end(mControlChanged))
        ForcePaint();
}

bool ZubBrovaneApp::Quit()
{
    if (!mQuitting)
    {
        // Only what is heard fades, and only for as long as the audio service lets the
        // music go on after the window has gone.
        for (Music& player : mMusic)
            if (player.IsPlaying())
                player.FadeOut(Audio::kQuitFadeSeconds);
        mQuitting = true;
    }
    return App::Quit();
}

bool ZubBrovaneApp::Load()
{
    mLoadTotal = ResourceTable::Loading().Steps();
    return LoadResources(mLoadProgress, mQuit);
}

void ZubBrovaneApp::OnLoadComplete()
{
    if (mRecorder)
        mRecorder->NoteLoaded(mUpdateCount);
    if (mTitleScreen)
        mTitleScreen->OnLoadComplete();
    mProfileManager.Open(mSettingsFile);
}

void ZubBrovaneApp::Activate(bool active)
{
    App::Activate(active);
    if (!active && mGame)
        mGame->SwitchPause(1);
}

void ZubBrovaneApp::Cleanup()
{
    // Each is deleted by the gadget manager an update later; its pointer is forgotten now.
    Gadget* screens[] = {mPauseOverlay, mGameMenu, mTitleScreen,     mGame,
                         mYouLose,      mYouWin,   mHighScoreScreen, mTTMenu};
    for (Gadget* screen : screens)
        if (screen)
            screen->Kill();
    mPauseOverlay = nullptr;
    mGameMenu = nullptr;
    mTitleScreen = nullptr;
    mGame = nullptr;
    mYouLose = nullptr;
    mYouWin = nullptr;
    mHighScoreScreen = nullptr;
    mTTMenu = nullptr;
}

void ZubBrovaneApp::GoGameMenu()
{
    mMusic[MusicPlayer::Loading].FadeOut(kScreenFadeSeconds);
    Cleanup();
    RecoverTime();
    mGameMenu = new GameMenu(this);
    mGadgets += mGameMenu;
}

void ZubBrovaneApp::GoTitleScreen()
{
    Cleanup();
    RecoverTime();
    mTitleScreen = new TitleScreen(this);
    mGadgets += mTitleScreen;
    if (mLoaded)
        mTitleScreen->OnLoadComplete();
}

// The mode is stored first: the game reads it as it builds its board order.
void ZubBrovaneApp::GoGame(int mode)
{
    Cleanup();
    RecoverTime();
    ApplyGameMode(mode);
    auto* game = new Game(this);
    mGadgets += game;
    // An order without a single board has already ended the game.
    if (!game->mKilled)
        mGame = game;
}

// The players of the game's play, the menu's theme and the win songs stop as the challenge
// menu starts its own song.
void ZubBrovaneApp::GoTTMenu()
{
    ApplyGameMode(GameMode::ChallengeRuns);
    for (int player : {MusicPlayer::Gameplay, MusicPlayer::Menu, MusicPlayer::Result,
                       MusicPlayer::Loading, MusicPlayer::Battle})
        mMusic[player].FadeOut(kScreenFadeSeconds);
    Cleanup();
    RecoverTime();
    mTTMenu = new TTMenu(this);
    mGadgets += mTTMenu;
}

// The game takes each board id less one from the list.
void ZubBrovaneApp::GoChallengeRun(int challenge)
{
    mChallenge = challenge;
    mLevelList.clear();
    int first = ChallengeGoals::FirstBoard(challenge) - 1;
    for (int board = 0; board < ChallengeGoals::kBoardsPerChallenge; ++board)
        mLevelList.push_back(first + board);
    GoGame(GameMode::ChallengeRuns);
}

// The score and the cheat flag are taken from the game before it goes, so that what follows
// the lose screen judges the game that has just ended.
void ZubBrovaneApp::GoYouLose()
{
    int score = mGame ? mGame->mScore : 0;
    if (mGame)
        mLastGameCheated = mGame->mCheated;
    Cleanup();
    RecoverTime();
    mYouLose = new YouLose(this, score);
    mGadgets += mYouLose;
}

// The game stays under the win screen until the next switch. Its cheat flag is taken now, so
// that the high-score table judges the game that has just been won. A game is won once: a
// second report of the same showdown (a capture and an escape in one update) is ignored.
void ZubBrovaneApp::GoYouWin(bool captured)
{
    if (mYouWin)
        return;
    int score = mGame ? mGame->mScore : 0;
    if (mGame)
        mLastGameCheated = mGame->mCheated;
    mYouWin = new YouWin(this, score, captured);
    mGadgets += mYouWin;
}

void ZubBrovaneApp::GoHighScoreScreen(int score)
{
    Cleanup();
    RecoverTime();
    mHighScoreScreen = new HighScoreScreen(this, score);
    mGadgets += mHighScoreScreen;
}
