// YouWin: the win screen laid over the paused game once the showdown is over. A red iris
// closes onto the villain, then a timed show: caption, the award panel with the mission goal
// typed out, "SUCCESS!" or "FAILED!", the medal text, the medal with sparkles, and a tally
// that turns the remaining clock (or, in survival, the lives left) into points. A won medal
// is saved as soon as it is decided; continuing opens the high-score table with the score.
#pragma once

#include "core/Color.h"
#include "core/Object.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteStrip.h"
#include "gfx/Tile.h"
#include "ui/Button.h"
#include "ui/Gadget.h"

#include <vector>

class Game;
class ZubBrovaneApp;

// One star of the sky around the iris.
struct WinStar
{
    Point mPos;
    float mSize = 1.0f;
    float mBrightness = 0.0f;
    float mTargetBrightness = 0.0f;
    bool mGlare = false;
};

class YouWin : public Gadget
{
public:
    YouWin(ZubBrovaneApp* app, int score, bool captured);
    ~YouWin() override;

    void Update() override;
    void Draw() override;
    // Continue, by the button or by Jump: the high-score table with the tallied score.
    void Notify(void* sender) override;

    // The score as an outlined number; the clock (or the lives) likewise.
    void MakeScoreSprite();
    void MakeTimeSprite();
    // The text of the bonus picture: the clock as "%.2d:%.2d:%.2d" or the lives as "x%d".
    String BonusText() const;
    // Where the villain stands on the board under the screen.
    Point VillainPosition() const;

    ZubBrovaneApp* mApp;
    Game* mGame;
    float mFlash = 1.0f;
    float mZoom = kStartZoom;
    int mScore;
    bool mCaptured;
    Button mContinueButton;
    Tile mHiliteRing;
    Sprite mOttoPicture;
    Sprite mOttoCaption;
    Sprite mAwardBox;
    Sprite mYourScorePicture;
    Sprite mYourFinalScorePicture;
    Sprite mScoreImage;
    Sprite mBonusLabel;
    Sprite mBonusImage;
    Sprite mContinuePanel;
    SpriteStrip mContinueStrip;
    int mStep = 0;
    bool mMedalEarned = false;
    String mMedalText;
    bool mTallyStarted = false;
    int mTallyStep = 0;
    bool mTallyDone = false;
    int mDoneStep = 0;
    bool mButtonActive = false;
    std::vector<WinStar> mStars;
    Sprite mStarDot;
    bool mMedalShown = false;
    ObjectManager mEffects;
    int mMultiplier = 1;

    static constexpr float kStartZoom = 8.0f;
    static constexpr int kStarCount = 1000;

private:
    void DecideMedal();
    void LoadPictures();
    void MakeStars();
    void UpdateShow();
    // False when the tally has just ended an escape, which ends the update too.
    bool UpdateTally();
    void PayLife();
    void PayClock();
    void EndTally();
    void UpdateButton();
    void AddSparkle();
    void DrawIris(Point villain);
    // The iris's red at a height of the page.
    static Color IrisColor(float y);
    void DrawStars();
    void DrawPanel();
    void DrawTyped(const String& text, int shown, float top);
    // An outlined number picture of the text, in the 30-point font.
    void MakeOutlinedText(Sprite& sprite, const String& text);
};
