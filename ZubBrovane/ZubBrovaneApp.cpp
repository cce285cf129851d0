// The game's application object: settings and control keys, the high-score table, the
// music players, quitting with a fade, the control states and the game modes.
#include "ZubBrovaneApp.h"

#include "gfx/Graphics.h"
#include "io/Registry.h"
#include "platform/Keyboard.h"
#include "screens/TitleScreen.h"

ZubBrovaneApp* gApp = nullptr;

namespace {

// Settings names of the control keys, in Control order.
const char* const kControlSettings[Control::Count] = {
    "UpControl", "DownControl", "LeftControl", "RightControl", "JumpControl", "MenuControl",
};
const char* const kShowTutorialSetting = "ShowTutorial";
const char* const kEnableJoystickSetting = "EnableJoystick";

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

struct ModeAward
{
    const char* mGoal;
    const char* mAward;
    int mMedal;
};

const char* const kTimeGoal = "CAPTURE OTTO OBLIVION IN UNDER 15 MINUTES";

// In GameMode order. The medal strip's frames do not follow the modes.
const ModeAward kModeAwards[GameMode::Count] = {
    {kTimeGoal, "YOU WON THE MEDAL OF SPACE VALOR!", 0},
    {kTimeGoal, "YOU WON THE ORDER OF THE RANDOM NUMBER!", 1},
    {kTimeGoal, "YOU WON THE BADGE OF SPACE SPIFFINESS!", 4},
    {"CAPTURE OTTO OBLIVION USING 20 LIVES OR LESS", "YOU WON THE EMBLEM OF INVINCIBILITY!", 2},
    {"CAPTURE OTTO OBLIVION WHILE SCORING 100 OR MORE BONUSES",
     "YOU WON THE MEDAL OF POINTLESS BRAVERY!", 3},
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
    ReadSettings();
    // The only screen until loading has finished.
    mTitleScreen = new TitleScreen(this);
    mGadgets += mTitleScreen;
    mJoystick.Attach(0);
    SetUpHighScores();
    StartMusic();
    mFont30.Load(kFont30, false);
    mFont15.Load(kFont15, false);
    mFont44.Load(kFont44, false);
}

void ZubBrovaneApp::ReadSettings()
{
    Registry settings;
    settings.Open(mSettingsFile);
    if (settings.GetEntry(kShowTutorialSetting))
        mShowTutorial = settings.GetBool(kShowTutorialSetting);
    for (int c = 0; c < Control::Count; ++c)
        if (settings.GetEntry(kControlSettings[c]))
            *ControlKey(c) = settings.GetInt(kControlSettings[c]);
    if (settings.GetEntry(kEnableJoystickSetting))
        mEnableJoystick = settings.GetBool(kEnableJoystickSetting);
    settings.Close();
}

void ZubBrovaneApp::SaveControls()
{
    Registry settings;
    settings.Open(mSettingsFile);
    for (int c = 0; c < Control::Count; ++c)
        settings.SetInt(kControlSettings[c], *ControlKey(c));
    settings.SetBool(kEnableJoystickSetting, mEnableJoystick);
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
}

bool ZubBrovaneApp::Quit()
{
    if (!mQuitting)
    {
        for (Music& player : mMusic)
            player.FadeOut(kQuitFadeSeconds);
        mQuitting = true;
    }
    return App::Quit();
}

void ZubBrovaneApp::Load()
{
    mLoadTotal = kLoadSteps;
    LoadResources(mLoadProgress, mQuit);
}

void ZubBrovaneApp::OnLoadComplete()
{
    if (mTitleScreen)
        mTitleScreen->OnLoadComplete();
    mProfileManager.Open(mSettingsFile);
}

void ZubBrovaneApp::Cleanup()
{
    if (mTitleScreen)
        mTitleScreen->Kill();
    mTitleScreen = nullptr;
}

void ZubBrovaneApp::GoGameMenu()
{
    mMusic[MusicPlayer::Loading].FadeOut(kScreenFadeSeconds);
    Cleanup();
    RecoverTime();
}

int* ZubBrovaneApp::ControlKey(int control)
{
    int* keys[Control::Count] = {&mUpControl,    &mDownControl, &mLeftControl,
                                 &mRightControl, &mJumpControl, &mMenuControl};
    return keys[control];
}

void ZubBrovaneApp::UpdateControlStates()
{
    if (mControlsBlocked)
    {
        for (int c = 0; c < Control::Count; ++c)
            mControlPressed[c] = mControlChanged[c] = false;
        return;
    }
    for (int c = 0; c < Control::Count; ++c)
    {
        int key = *ControlKey(c);
        mControlPressed[c] = gKeyboard.IsDown(key);
        mControlChanged[c] = gKeyboard.IsDown(key) != gKeyboard.WasDown(key);
    }
    // Someone holding the menu key is leaving play; the stick must not add to that.
    if (mControlPressed[Control::Menu] || !mEnableJoystick)
        return;
    JoystickSample before = Sample(mJoystick);
    mJoystick.Poll();
    AddJoystickStates(before, Sample(mJoystick));
}

JoystickSample ZubBrovaneApp::Sample(const Joystick& joystick)
{
    JoystickSample sample;
    sample.mAxis = joystick.mAxis;
    sample.mButton0 = joystick.mButtons[joystick.mCurrent][0] != 0;
    sample.mButton1 = joystick.mButtons[joystick.mCurrent][1] != 0;
    return sample;
}

// The stick only ever adds to what the keys say. Returning it to the centre marks no
// change, so a player letting go of the stick does not read as a new press.
void ZubBrovaneApp::AddJoystickStates(const JoystickSample& before, const JoystickSample& after)
{
    float x = after.mAxis.mX;
    float y = after.mAxis.mY;
    mControlPressed[Control::Up] |= y < 0.0f;
    mControlPressed[Control::Down] |= y > 0.0f;
    mControlPressed[Control::Left] |= x < 0.0f;
    mControlPressed[Control::Right] |= x > 0.0f;
    mControlPressed[Control::Jump] |= after.mButton0;
    mControlPressed[Control::Menu] |= after.mButton1;
    bool xMoved = x != before.mAxis.mX && x != 0.0f;
    bool yMoved = y != before.mAxis.mY && y != 0.0f;
    mControlChanged[Control::Left] |= xMoved;
    mControlChanged[Control::Right] |= xMoved;
    mControlChanged[Control::Up] |= yMoved;
    mControlChanged[Control::Down] |= yMoved;
    mControlChanged[Control::Jump] |= after.mButton0 != before.mButton0;
    mControlChanged[Control::Menu] |= after.mButton1 != before.mButton1;
}

void ZubBrovaneApp::ApplyGameMode(int mode)
{
    mGameMode = mode;
    if (static_cast<unsigned>(mode) >= static_cast<unsigned>(GameMode::Count))
        return;
    mGoalText = kModeAwards[mode].mGoal;
    mAwardText = kModeAwards[mode].mAward;
    mMedalIndex = kModeAwards[mode].mMedal;
}
