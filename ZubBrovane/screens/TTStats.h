// TTStats: the modal panel of a challenge run's goals. Early on the run's first board it shows
// the goals as a preview, with the mini medals the player already holds; after the run's last
// board it shows the results, judging one goal a second with a sound and a medal for each goal
// met, then saves the won mini medals into the profile before its OK button comes back.
#pragma once

#include "core/Object.h"
#include "core/String.h"
#include "game/ChallengeGoals.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "ui/Button.h"
#include "ui/Gadget.h"

class Game;
class ZubBrovaneApp;

class TTStats : public Gadget
{
public:
    // The goals of the application's chosen challenge for the game's run; `results` judges
    // the finished run, otherwise the goals are only shown. The run is read now: the game
    // stands paused while the panel is open.
    TTStats(Game* game, bool results);
    ~TTStats() override;

    // Jump as the OK button, and the judging of the results.
    void Update() override;
    void Draw() override;
    // The OK button ends the panel's modal run.
    void Notify(void* sender) override;

    // The OK button is on the page: always in the preview, after the judging and the save in
    // the results.
    bool OkShown() const;

    bool mResults;
    Game* mGame;
    ZubBrovaneApp* mApp;
    Sprite mPanel;
    Sprite mOkSprite;
    // The OK picture; the button is picked wherever it is not wholly clear.
    Image mOkImage;
    Sprite mTitle;
    ChallengeGoals mGoals;
    ChallengeResult mRun;
    // A cheated run is judged all the same, but wins no mini medal.
    bool mCheated = false;
    String mGoalText[ChallengeGoal::Count];
    Button mOkButton;
    // Updates of the results so far; the judging and the save come at set steps.
    int mStep = 0;
    int mGoalStatus[ChallengeGoal::Count] = {};
    // The medals swelling from goals newly met.
    ObjectManager mEffects;
    // Jump went down while the OK button was on the page: only its release closes the panel.
    bool mJumpPressSeen = false;

    // The steps of the results: one goal judged every second from step 200, the save after
    // the last goal, and the OK button's return.
    static constexpr int kFirstJudgingStep = 200;
    static constexpr int kJudgingInterval = 100;
    static constexpr int kSaveStep = 600;
    static constexpr int kOkReturnStep = 700;
    // The OK button waits this far above the page while the results are judged.
    static constexpr float kOkAway = 9999.0f;

private:
    void LoadPictures();
    void ReadProfile();
    void UpdateJump();
    void UpdateResults();
    void Judge(int goal);
    void SaveMedals();
    void AddMedalSwell(int goal);
    void DrawTexts();
    void DrawOk();
    void DrawMedals();
};
