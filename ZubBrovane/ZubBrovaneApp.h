// ZubBrovaneApp: the game's one application object. It holds everything game-wide: the
// settings, the high-score table, the player profiles, the fonts, the six music players and
// the screens; the shared pictures and sounds, the control states and the game mode come
// with it from GameResources, ControlStates and GameModeState.
#pragma once

#include "audio/Music.h"
#include "core/Random.h"
#include "core/String.h"
#include "game/ControlStates.h"
#include "game/GameModeState.h"
#include "gfx/Font.h"
#include "io/HighScoreList.h"
#include "io/ProfileManager.h"
#include "resources/GameResources.h"
#include "shell/App.h"

#include <memory>
#include <string>
#include <vector>

class EventSource;
class Game;
class GameMenu;
class HighScoreScreen;
class InputRecorder;
class PauseOverlay;
class TitleScreen;
class TTMenu;
class YouLose;
class YouWin;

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

class ZubBrovaneApp : public App, public GameResources, public ControlStates, public GameModeState
{
public:
    ZubBrovaneApp();
    ~ZubBrovaneApp() override;

    void Update() override;
    // The game draws nothing of its own beside its screens.
    bool IsStill() const override { return true; }
    void Initialize(void* unused = nullptr) override;
    // Losing the focus pauses a game in play; getting it back does not resume it.
    void Activate(bool active) override;
    bool Quit() override;
    // Runs on the loader thread: every shared picture and sound, behind the loading bar.
    bool Load() override;
    void OnLoadComplete() override;

    // The settings and the high-score table as the per-user folder has them.
    void ReadSavedState();
    // Records the run from here on: play is seeded with `seed`, the input comes from
    // `source` and is noted with the trace of every update; the recording is saved to `path`
    // (not when empty) at intervals and when the application ends.
    InputRecorder& StartRecording(std::unique_ptr<EventSource> source, int seed,
                                  const std::string& path);
    // Where the game stands, as a recording traces it: `events` changes only with the
    // screen, the board, the score and the like; `detail` with the clock and the hero's place.
    void TraceState(std::string& events, std::string& detail) const;

    // Writes the six control keys and the joystick switch to the settings file.
    void SaveControls();

    // Screen switching: Cleanup kills every screen; each Go operation opens one.
    void Cleanup();
    void GoGameMenu();
    // A game in a GameMode, with the mode's goal and medal.
    void GoGame(int mode);
    // The challenge-run menu, in the challenge runs' game mode.
    void GoTTMenu();
    // A challenge run of the challenge's five boards.
    void GoChallengeRun(int challenge);
    // Lays the win screen over the game in play, with its score.
    void GoYouWin(bool captured);
    // The high-score table; a final score is offered for entry, kViewOnly only shows it.
    void GoHighScoreScreen(int score);
    // The title screen again, its play button ready when loading is over.
    void GoTitleScreen();
    // The lose screen with the final score of the game in play (0 without one).
    void GoYouLose();

    Font mFont30;
    Font mFont15;
    Font mFont44;
    ProfileManager mProfileManager;
    bool mShowTutorial = true;
    HighScoreList mHighScoreList;
    Music mMusic[MusicPlayer::Count];
    // The last game that reached the lose screen was cheated; it earns no high score.
    bool mLastGameCheated = false;
    // A challenge run's boards, chosen in the challenge-run menu, each as its board id less one.
    std::vector<int> mLevelList;
    // Quit has already started the music's fade-out.
    bool mQuitting = false;

    // The screens, owned by the gadget manager; null while none of the kind exists.
    TitleScreen* mTitleScreen = nullptr;
    GameMenu* mGameMenu = nullptr;
    TTMenu* mTTMenu = nullptr;
    HighScoreScreen* mHighScoreScreen = nullptr;
    YouWin* mYouWin = nullptr;
    // The game in play, or null.
    Game* mGame = nullptr;
    // The pause overlay over the game, or null; the overlay sets and clears it itself.
    PauseOverlay* mPauseOverlay = nullptr;
    YouLose* mYouLose = nullptr;
    // Randomness that only changes what is drawn (jitters, flickers). Drawing never takes
    // from gRand, so the course of play does not depend on how many frames were drawn.
    Random mDrawRand;
    // The recorder of this run, owned by the input routing; null when the run is not recorded.
    InputRecorder* mRecorder = nullptr;

    static constexpr int kHighScoreCount = 10;
    static constexpr float kScreenFadeSeconds = 1.0f;
    static constexpr const char* kVersion = "1.0";
    static constexpr const char* kHighScoreFile = "HS.CFG";
    static constexpr const char* kJukebox = "music\\jukebox";
    static constexpr const char* kLoadingTheme = "Loading Theme";
    static constexpr const char* kFont30 = "fonts\\SFSportsNightNSUpright30";
    static constexpr const char* kFont15 = "fonts\\SFSportsNightNSUpright15";
    static constexpr const char* kFont44 = "fonts\\SFSportsNightNSUpright44";
    // Names the file a run is recorded to, for tests; the replay tests play such a file.
    static constexpr const char* kRecordVariable = "ZUB_RECORD";

private:
    void RecordIfAsked();
    void TraceGame(std::string& events, std::string& detail) const;
    void ReadSettings();
    void SetUpHighScores();
    void StartMusic();
};

// The game's application object while one exists.
extern ZubBrovaneApp* gApp;
