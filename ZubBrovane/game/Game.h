// Game: one game in play, from the player's choice of game mode until the lose screen (or
// the end of its board order) replaces it. It covers the page, keeps the board order of its
// mode, the current board (its child gadget), the clock, the score, the survival lives, the
// bonus count and the cheat flags, and draws the in-game display over the board.
#pragma once

#include <vector>

#include "core/Color.h"
#include "core/Oscillator.h"
#include "core/String.h"
#include "game/BoardId.h"
#include "gfx/Sprite.h"
#include "ui/Button.h"
#include "ui/Gadget.h"

class Board;
class Menu;
class TTStats;
class ZubBrovaneApp;

class Game : public Gadget
{
public:
    // Builds the board order of the application's game mode and starts its first board.
    // Without an application the game is only its fields, the owner that a board made on its
    // own needs (tests of boards, pieces and actors); it neither plays nor cleans up.
    explicit Game(ZubBrovaneApp* app = nullptr);
    ~Game() override;

    // Runs after the board's update: the Menu control, the clock, the low-time buzzer, the
    // intro zoom and the tutorial's Jump. Nothing runs while the in-game menu is open.
    void Update() override;
    // A paused game, or one under its in-game menu, shows the same page until input changes
    // it.
    bool IsStill() const override { return mPauseCount > 0 || mMenu; }
    void Draw() override {}
    // The in-game display over the board (GameDisplay.cpp).
    void DrawOverlay() override;
    // The tutorial's two buttons, and the menu button, which opens the in-game menu or closes
    // the open one.
    void Notify(void* sender) override;

    // On the tutorial: clicks and ends it, as its play-now button does; once only.
    void PressPlayNow();
    // Kills the current board and starts the next one of the order whose level can be
    // played (GameSequence.cpp).
    virtual void GoNextLevel();
    // -1 toggles the pause, 0 resumes, anything else pauses. Sound and music stop while
    // paused, and the pause overlay lies over the game.
    void SwitchPause(int how);

    // The clock as the display shows it: minutes, seconds and sixtieths, at twice real time.
    String ClockText() const;
    // The clock's colour: white, yellow when low, red when very low and flashing with the
    // buzzer at the end; light green after a time bonus; always white in challenge runs.
    Color ClockColor() const;
    // The level line of the display: the board's place in the order.
    String LevelText() const;
    // The current board is the last of a challenge run's order.
    bool OnLastBoardOfChallengeRun() const;
    // The showdown is over and the game is won, with the villain captured or escaped; the
    // win screen is laid over the game.
    void Win(bool captured);
    // The one way points reach the score: bombs, bonuses and board events all add here.
    void AddScore(int points) { mScore += points; }
    // A board hands on the hero's spoken lines; the game neither shows nor plays speech.
    void SpeakScript(const char*) {}

    ZubBrovaneApp* mApp;
    // 1-based position of the current board in the board order; 0 before the first.
    int mLevelIndex = 0;
    // The current board, a child gadget; replaced by GoNextLevel.
    Board* mBoard = nullptr;
    // The open in-game menu, a child gadget; its destructor clears this.
    Menu* mMenu = nullptr;
    // The game clock in clock units, 2 per update; 90000 shows 15:00:00.
    int mTime = kStartTime;
    // Survival lives.
    int mLives = kStartLives;
    // Bonuses earned: every pop-up and every flawless board.
    int mBonusCount = 0;
    // The countdown may run: set when the arriving hero has energized, cleared on completion.
    bool mClockRunning = false;
    int mScore = 0;
    // Board ids in play order.
    std::vector<int> mBoardOrder;
    int mBoardId = BoardId::Tutorial;
    // The tutorial's "play now" picture and "don't show this again" box, and the menu button.
    Button mPlayNowButton;
    Button mDontShowButton;
    Button mInGameMenuButton;
    bool mScrambled = false;
    // Scale of the how-to-play picture, which zooms away once play has begun; the panel shows
    // from its first step on.
    float mIntroZoom = 1.0f;
    // "LEVEL n" with the board's name, and the board's goal hint on its dark backing; both
    // fade once the hero is in play.
    Sprite mLevelBanner;
    float mBannerAlpha = 0.0f;
    String mHint;
    Sprite mHintSprite;
    // The clock waits for the hero to be in play.
    bool mClockStopped = false;
    // Updates left of the green clock after a time bonus, and of the flawless picture.
    int mTimeBonusFlash = 0;
    int mFlawlessFlash = 0;
    // The low-time buzzer's pulse.
    Oscillator mLowTimeBeep;
    // A code was entered in the cheat dialog: no medal, no high score.
    bool mCheated = false;
    // The cheat: no darts.
    bool mDartsOff = false;
    // The cheat: everything but the board's hero runs at half rate.
    bool mSlowMotion = false;
    // The hero died at least once in this game.
    bool mHeroDied = false;
    // A challenge run shows its goals once its first board is open.
    bool mChallengePreviewPending = false;
    // The challenge panel open over the game, owned by the application's gadgets; null when
    // none is.
    TTStats* mChallengePanel = nullptr;

    static constexpr int kStartTime = 90000;
    static constexpr int kStartLives = 20;
    // Clock units per update.
    static constexpr int kClockStep = 2;
    static constexpr int kLowTimeBeepPeriod = 75;
    // The clock is shown yellow below this, red below the next, and flashes below the last;
    // the buzzer sounds from the last on.
    static constexpr int kYellowTime = 30000;
    static constexpr int kRedTime = 15000;
    static constexpr int kFlashTime = 6000;
    static constexpr float kIntroZoomStep = 1.035f;
    static constexpr float kIntroZoomEnd = 5.0f;
    static constexpr float kBannerStartAlpha = 2.5f;

private:
    void SetupLevels();
    void UpdateClock();
    void UpdateChallengeClock();
    void SoundLowTimeBuzzer();
    bool HeroInPlay() const;
    bool IsChallengeRun() const;
    void PlayNow();
    void ToggleShowTutorial();
    void ToggleMenu();
    // Runs the challenge panel over the whole game, paused: the run's clock stands still and
    // the in-game menu cannot open under the panel. The results end the run on the
    // challenge-run menu.
    void RunChallengePanel(bool results);

    // GameSequence.cpp: the steps of GoNextLevel.
    bool AdvanceInOrder();
    void EndOfOrder();
    void StartBoard();
    void SetUpButtons();
    void ResetForFirstBoard();
    void MakeBanner();
    void MakeHint(const char* hint);

    // GameDisplay.cpp: the parts of the display.
    void DrawPanel();
    void DrawClockOrLives();
    void DrawTutorialControls();
    void DrawBanner();
};
