// GameDriver: a whole game played headless, for tests and for the replays and soak runs that
// build on it. It is the game's own application object without a window or a sound device:
// every picture, font and level comes from the resource folder, the per-user folder is a
// fresh temporary one, play is seeded, and a script says what the player holds and types in
// each update. Updates run through the application's own main loop on a clock that only
// moves when the loop sleeps, so modal dialogs run their nested loops as in the real game
// and take their updates from the same script. Nothing is drawn. It uses no GoogleTest.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ScriptedInput.h"
#include "TempFolder.h"
#include "TempHome.h"

class InputRecorder;
class InputRecording;
class ZubBrovaneApp;

// What the player does in one update.
struct ScriptStep
{
    // The controls held, as letters: U, D, L, R, J (jump) and M (menu). They reach the game
    // through the configured keys, so the game reads them one update later, as it reads a
    // real keyboard.
    std::string mControls;
    // Other keys held, as key codes: the pause key, the cheat dialog's chord.
    std::vector<int> mKeys;
    // Characters typed in this update (a key press and release each; '\r' is Enter).
    std::string mTyped;
    // A left click (the mouse moved there, pressed and released) at a window position.
    bool mClick = false;
    int mClickX = 0;
    int mClickY = 0;
    // The window loses (0) or gains (1) the input focus; -1 leaves it as it is.
    int mFocus = -1;
};

// Where a game stands, as tests and replays compare it.
struct GameReport
{
    // The screen in front: "title", "menu", "challenges", "game", "win" (over the game),
    // "lose" or "scores".
    std::string mScreen;
    // The current board and its place in the order; -1 and 0 without a game.
    int mBoardId = -1;
    int mLevelIndex = 0;
    int mScore = 0;
    int mLives = 0;
    int mTime = 0;
    bool mExploding = false;
    // The score shown on the lose screen.
    int mLoseScore = 0;
};

struct GameSetup
{
    int mMode = 0;
    int mSeed = 1;
    bool mShowTutorial = true;
    // A challenge run's boards, as the challenge-run menu stores them (board id less one).
    std::vector<int> mChallengeList;
    // The audio service runs on an output that plays nowhere, with the game's sounds and
    // music loaded, so that a test can mix what would be heard.
    bool mSound = false;
    // The run starts at the title screen with the saved settings and high scores read, as
    // the game starts, instead of in a game of mMode.
    bool mFromTitle = false;
    // From the title: loading completes at the start of this update (the loader's work
    // itself is done before the first).
    int mLoadedAt = 1;
    // Not from the title: the game moves on at once to this board of its order, the boards
    // before it passed over unplayed; -1 starts at the order's first.
    int mBoard = -1;
    // A challenge run started as the challenge-run menu starts this challenge (its boards and
    // goals); -1 starts a game of mMode with mChallengeList.
    int mChallenge = -1;
};

class GameDriver
{
public:
    explicit GameDriver(const GameSetup& setup);
    ~GameDriver();
    GameDriver(const GameDriver&) = delete;
    GameDriver& operator=(const GameDriver&) = delete;

    // Appends steps to the script.
    void Add(const ScriptStep& step, int updates = 1);
    void Hold(const std::string& controls, int updates = 1);
    // One character an update.
    void Type(const std::string& text);
    // A left click at a window position in one update.
    void Click(int x, int y);
    // Holds Ctrl, Shift and C for one update: the board opens the cheat dialog.
    void OpenCheatDialog();
    // Opens the cheat dialog and enters a code.
    void EnterCheat(const std::string& code);

    // Runs until every step of the script has been used, by the game's own updates or by
    // the nested ones of a modal dialog.
    void RunScript();
    // Runs the script and then updates with nothing held, until `done` holds after an update
    // or `limit` updates have run; true when `done` was met.
    bool RunUntil(const std::function<bool(const GameReport&)>& done, int limit);
    // Runs exactly this many of the game's own updates (a modal dialog's count as well).
    void Run(int updates);
    // Plays on with nothing held until a challenge panel opens over the game, lets `wait`
    // updates pass under it and closes it with Jump pressed and let go; false when none has
    // opened and closed within `limit` updates. A panel's modal loop runs inside one of the
    // game's updates, so the run cannot stop to look at it from outside.
    bool CloseChallengePanel(int wait, int limit);
    // Moves the game in play on to this board of its order at once, as its own end of a
    // board does, the boards between passed over unplayed and no cheat noted; false when
    // there is no game or its order holds no such board.
    bool SkipTo(int boardId);
    // Plays a recording's input, update by update, until its end (or, without one, its last
    // reading) or a quit; the driver's recorder notes the run as it goes.
    void Play(const InputRecording& recording);
    // Notes what every update read and where the game stood after it, as the game records a
    // run; the replays compare it with the recording they play.
    InputRecorder& Recorder();

    // The run stops after this update, even inside a modal dialog's loop: the application
    // is told to quit instead of running the next update.
    void StopAfter(int update);
    // Called whenever the script has run out at the start of an update, to add more steps:
    // input made up as the game goes, modal dialogs included.
    void WhenScriptRunsOut(std::function<void(GameDriver&)> refill);
    // Steps added and not used yet.
    size_t StepsLeft() const { return mStepsLeft; }

    GameReport Report() const;
    ZubBrovaneApp& App();
    // Events queued here (mouse, focus, key presses) reach the game in its next update.
    ScriptedInput& Input() { return *mInput; }
    int Updates() const;

    // Key codes: the pause key and the keys of the cheat dialog's chord.
    static constexpr int kPauseKey = 112;
    static constexpr int kCheatKey = 99;
    static constexpr int kShiftKey = 304;
    static constexpr int kCtrlKey = 306;
    static constexpr int kEnterKey = 13;

private:
    class HeadlessApp;
    class StepClock;

    // Gives the next step of the script to the input; the application calls it at the start
    // of each of its updates.
    void Feed();
    void RunOneUpdate();

    TempHome mHome;
    WorkingDirectory mResources;
    std::unique_ptr<HeadlessApp> mApp;
    ScriptedInput* mInput = nullptr;
    StepClock* mClock = nullptr;
    // The loop's clock when the last step was fed.
    unsigned int mFedAt = 0;
    InputRecorder* mRecorder = nullptr;
    const InputRecording* mPlayback = nullptr;
    int mLoadedAt = 0;
    int mStopAfter = -1;
    std::function<void(GameDriver&)> mRefill;
    // A step held for many updates is kept once, with its count.
    struct ScriptRun
    {
        ScriptStep mStep;
        int mUpdates;
    };
    std::deque<ScriptRun> mScript;
    size_t mStepsLeft = 0;
    std::vector<int> mHeld;
};
