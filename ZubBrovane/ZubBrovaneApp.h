// ZubBrovaneApp: the game's one application object. It holds everything game-wide: the
// control keys and the per-update control states, the settings, the high-score table,
// the player profiles, the six music players and the game mode of the current game; the
// shared pictures and sounds come with it from GameResources.
#pragma once

#include "audio/Music.h"
#include "core/String.h"
#include "gfx/Font.h"
#include "io/HighScoreList.h"
#include "io/ProfileManager.h"
#include "platform/Joystick.h"
#include "resources/GameResources.h"
#include "shell/App.h"

class TitleScreen;

// Index of the control-state flags.
namespace Control {
enum : int
{
    Up,
    Down,
    Left,
    Right,
    Jump,
    Menu,
    Count
};
} // namespace Control

namespace GameMode {
enum : int
{
    Normal,
    Scrambled,
    ChallengeRuns,
    Survival,
    Daredevil,
    Count
};
} // namespace GameMode

// Index of the application's music players; each plays its own copy of the jukebox, so
// songs on different players play and fade independently.
namespace MusicPlayer {
enum : int
{
    Gameplay,
    Menu,
    HighScore,
    Result,
    Loading,
    Battle,
    Count
};
} // namespace MusicPlayer

// The joystick inputs that the control states read: the stick and the first two buttons.
struct JoystickSample
{
    Point mAxis;
    bool mButton0 = false;
    bool mButton1 = false;
};

class ZubBrovaneApp : public App, public GameResources
{
public:
    ZubBrovaneApp();
    ~ZubBrovaneApp() override;

    void Update() override;
    void Initialize(void* unused = nullptr) override;
    bool Quit() override;
    // Runs on the loader thread: every shared picture and sound, behind the loading bar.
    void Load() override;
    void OnLoadComplete() override;

    // Writes the six control keys and the joystick switch to the settings file.
    void SaveControls();
    // Refreshes the held and changed flags of every control from the keys and joystick.
    void UpdateControlStates();
    // Adds the joystick's part to the flags the keys set, given its inputs before and
    // after this update's poll.
    void AddJoystickStates(const JoystickSample& before, const JoystickSample& after);
    // Stores a game mode with its mission goal, award text and medal frame; a value
    // outside the modes changes only the mode.
    void ApplyGameMode(int mode);

    // Screen switching: Cleanup kills every screen; each Go operation opens one.
    void Cleanup();
    void GoGameMenu();

    // The key code of each control, in Control order.
    int* ControlKey(int control);

    Font mFont30;
    Font mFont15;
    Font mFont44;
    ProfileManager mProfileManager;
    int mUpControl = kDefaultUpKey;
    int mDownControl = kDefaultDownKey;
    int mLeftControl = kDefaultLeftKey;
    int mRightControl = kDefaultRightKey;
    int mJumpControl = kDefaultJumpKey;
    int mMenuControl = kDefaultMenuKey;
    bool mShowTutorial = true;
    bool mEnableJoystick = false;
    Joystick mJoystick;
    HighScoreList mHighScoreList;
    Music mMusic[MusicPlayer::Count];
    bool mLastGameCheated = false;
    // Quit has already faded the music.
    bool mQuitting = false;

    bool mControlPressed[Control::Count] = {};
    bool mControlChanged[Control::Count] = {};
    // Set by modal dialogs that take the keyboard for themselves.
    bool mControlsBlocked = false;

    int mGameMode = GameMode::Normal;
    String mGoalText;
    String mAwardText;
    int mMedalIndex = 0;
    int mMedalWon[GameMode::Count] = {};
    int mChallenge = 0;

    // The screens, owned by the gadget manager; null while none of the kind exists.
    TitleScreen* mTitleScreen = nullptr;

    // SDL key symbols: arrow keys, space and escape.
    static constexpr int kDefaultUpKey = 273;
    static constexpr int kDefaultDownKey = 274;
    static constexpr int kDefaultLeftKey = 276;
    static constexpr int kDefaultRightKey = 275;
    static constexpr int kDefaultJumpKey = 32;
    static constexpr int kDefaultMenuKey = 27;
    static constexpr int kHighScoreCount = 10;
    static constexpr float kQuitFadeSeconds = 3.0f;
    static constexpr float kScreenFadeSeconds = 1.0f;
    static constexpr const char* kVersion = "1.0";
    static constexpr const char* kHighScoreFile = "HS.CFG";
    static constexpr const char* kJukebox = "music\\jukebox";
    static constexpr const char* kLoadingTheme = "Loading Theme";
    static constexpr const char* kFont30 = "fonts\\SFSportsNightNSUpright30";
    static constexpr const char* kFont15 = "fonts\\SFSportsNightNSUpright15";
    static constexpr const char* kFont44 = "fonts\\SFSportsNightNSUpright44";

private:
    void ReadSettings();
    void SetUpHighScores();
    void StartMusic();
    static JoystickSample Sample(const Joystick& joystick);
};

// The game's application object while one exists.
extern ZubBrovaneApp* gApp;
