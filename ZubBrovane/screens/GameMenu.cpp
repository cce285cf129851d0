// GameMenu: the buttons the progress record allows, the flickering panel texts, the mouse and
// keyboard hilite with its moves, and the dialogs run from the menu.
#include "screens/GameMenu.h"

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "core/Math.h"
#include "game/ProgressRecord.h"
#include "gfx/Graphics.h"
#include "screens/HighScoreScreen.h"
#include "screens/ModalDialog.h"
#include "screens/NewProfileDialog.h"
#include "screens/OptionsDialog.h"
#include "screens/PMDialog.h"

// The options button has no sprite strip. Its hit area is this rectangle, and its look comes from
// the flickering label drawn at kOptionsLabel.
const Rect GameMenu::kOptionsRect(10.0f, 497.0f, 117.0f, 90.0f);

namespace {

constexpr float kFullVolume = 1.0f;
constexpr float kNormalSpeed = 1.0f;
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);

const Point kQuitPosition(708.0f, 480.0f);
const Point kNormalGamePosition(289.0f, 434.0f);
const Point kProfilesPosition(301.0f, 366.0f);
const Point kHighScoresPosition(618.0f, 517.0f);
const Point kSurvivalPosition(140.0f, 343.0f);
const Point kDaredevilPosition(26.0f, 209.0f);
const Point kScrambledPosition(537.0f, 343.0f);
const Point kChallengeRunsPosition(655.0f, 209.0f);

// A flicker holds 1 to 25 updates at an opacity of 0.5 to 0.6, shaken up to a pixel.
constexpr int kFlickerHoldRange = 25;
constexpr float kFlickerAlpha = 0.5f;
constexpr float kFlickerAlphaRange = 0.1f;

// The options label and how it lights up under the mouse.
const Point kOptionsLabel(25.0f, 530.0f);
constexpr float kOptionsOverAlpha = 0.25f;
constexpr float kOptionsPressedAlpha = 1.0f;

// The panel: texts centred on the page's middle.
constexpr float kPanelCentreX = 400.0f;
constexpr float kTitleTop = 140.0f;
// The four greeting lines are spaced 20 pixels apart, one top per line of the greeting array in
// DrawPanel.
constexpr float kGreetingTops[] = {150.0f, 170.0f, 190.0f, 210.0f};

struct PanelLine
{
    const char* mText;
    float mTop;
};

// What the panel shows while a mode button is under the mouse or hilited: the title, then
// either the mode's medal (once won) or its description.
struct ModePanel
{
    // A pointer to member lets this one static table name buttons of whichever GameMenu uses it,
    // through this->*mButton.
    Button GameMenu::*mButton;
    int mMode;
    const char* mTitle;
    // The frame of mMedals drawn once the mode's medal is won.
    int mMedalFrame;
    float mMedalCentreY;
    // Panels with four lines leave the fifth slot value-initialised, so its text is null and
    // DrawPanel skips it.
    PanelLine mLines[5];
};

// Notify and DrawPanel both take the first matching row. Each button appears once, so the order
// only affects the search.
const ModePanel kModePanels[] = {
    {&GameMenu::mNormalGameButton,
     GameMode::Normal,
     "NORMAL GAME",
     0,
     260.0f,
     {{"RACE AGAINST TIME TO", 180.0f},
      {"CAPTURE OTTO OBLIVION.", 200.0f},
      {"BEAT 15 MINUTES TO", 230.0f},
      {"EARN THE MEDAL OF", 250.0f},
      {"SPACE VALOR.", 270.0f}}},
    {&GameMenu::mScrambledGameButton,
     GameMode::Scrambled,
     "SCRAMBLED GAME",
     1,
     260.0f,
     {{"PLAY ALL THE BOARDS IN", 180.0f},
      {"RANDOM ORDER.", 200.0f},
      {"CATCH OTTO IN 15 MINUTES", 230.0f},
      {"TO EARN THE ORDER OF THE", 250.0f},
      {"RANDOM NUMBER.", 270.0f}}},
    {&GameMenu::mChallengeRunsButton,
     GameMode::ChallengeRuns,
     "CHALLENGE RUNS",
     4,
     260.0f,
     {{"COMPLETE CHALLENGES", 180.0f},
      {"ON EACH LEVEL!  BEAT ALL", 200.0f},
      {"THE CHALLENGES TO WIN THE", 220.0f},
      {"BADGE OF INFINITY!", 240.0f}}},
    {&GameMenu::mSurvivalGameButton,
     GameMode::Survival,
     "SURVIVAL GAME",
     2,
     260.0f,
     {{"CATCH OTTO OBLIVION USING", 180.0f},
      {"LESS THAN 20 LIVES TO", 200.0f},
      {"EARN THE EMBLEM OF", 220.0f},
      {"INVINCIBILITY!", 240.0f}}},
    {&GameMenu::mDaredevilGameButton,
     GameMode::Daredevil,
     "DAREDEVIL GAME",
     3,
     250.0f,
     {{"CATCH OTTO OBLIVION IN", 180.0f},
      {"15 MINUTES.  GET OVER 100", 200.0f},
      {"BONUSES TO EARN THE MEDAL", 220.0f},
      {"OF POINTLESS BRAVERY!", 240.0f}}},
};

// A keyboard move: from the hilited button, a new press of a direction hilites another.
// Some moves exist only once the profile has opened the extra modes.
struct Move
{
    Button GameMenu::*mFrom;
    int mControl;
    Button GameMenu::*mTo;
    bool mNeedsUnlock;
};

// A button has one row per direction it leaves by. MoveHilite tries them all in table order, and
// rows marked true work only once the profile has the extra modes unlocked.
const Move kMoves[] = {
    {&GameMenu::mNormalGameButton, Control::Right, &GameMenu::mHighScoresButton, false},
    {&GameMenu::mNormalGameButton, Control::Left, &GameMenu::mOptionsButton, false},
    {&GameMenu::mNormalGameButton, Control::Up, &GameMenu::mProfilesButton, false},
    {&GameMenu::mHighScoresButton, Control::Left, &GameMenu::mNormalGameButton, false},
    {&GameMenu::mHighScoresButton, Control::Right, &GameMenu::mQuitButton, false},
    {&GameMenu::mHighScoresButton, Control::Up, &GameMenu::mScrambledGameButton, true},
    {&GameMenu::mQuitButton, Control::Left, &GameMenu::mHighScoresButton, false},
    {&GameMenu::mQuitButton, Control::Up, &GameMenu::mChallengeRunsButton, true},
    {&GameMenu::mProfilesButton, Control::Down, &GameMenu::mNormalGameButton, false},
    {&GameMenu::mProfilesButton, Control::Left, &GameMenu::mSurvivalGameButton, true},
    {&GameMenu::mProfilesButton, Control::Right, &GameMenu::mScrambledGameButton, true},
    {&GameMenu::mOptionsButton, Control::Right, &GameMenu::mNormalGameButton, false},
    {&GameMenu::mOptionsButton, Control::Up, &GameMenu::mDaredevilGameButton, true},
    {&GameMenu::mScrambledGameButton, Control::Left, &GameMenu::mProfilesButton, false},
    {&GameMenu::mScrambledGameButton, Control::Right, &GameMenu::mChallengeRunsButton, false},
    {&GameMenu::mScrambledGameButton, Control::Up, &GameMenu::mChallengeRunsButton, false},
    {&GameMenu::mScrambledGameButton, Control::Down, &GameMenu::mHighScoresButton, false},
    {&GameMenu::mChallengeRunsButton, Control::Left, &GameMenu::mScrambledGameButton, false},
    {&GameMenu::mChallengeRunsButton, Control::Down, &GameMenu::mQuitButton, false},
    {&GameMenu::mSurvivalGameButton, Control::Left, &GameMenu::mDaredevilGameButton, false},
    {&GameMenu::mSurvivalGameButton, Control::Right, &GameMenu::mProfilesButton, false},
    {&GameMenu::mSurvivalGameButton, Control::Up, &GameMenu::mDaredevilGameButton, false},
    {&GameMenu::mSurvivalGameButton, Control::Down, &GameMenu::mOptionsButton, false},
    {&GameMenu::mDaredevilGameButton, Control::Right, &GameMenu::mSurvivalGameButton, false},
    {&GameMenu::mDaredevilGameButton, Control::Down, &GameMenu::mOptionsButton, false},
};

Point Centre(const Rect& r)
{
    return Point(r.mX + r.mWidth / 2.0f, r.mY + r.mHeight / 2.0f);
}

} // namespace

GameMenu::GameMenu(ZubBrovaneApp* app) : HiliteMenu(app)
{
    // The quit, normal-game, profiles and high-scores buttons use sprites. The four mode buttons
    // are placed later, by AdjustToProfile, once a profile's record is read.
    Size();
    Sound* click = &mApp->mSoundClickButton;
    Sound* hilite = &mApp->mSoundHilite;
    mQuitButton.QuickSetup(this, &mApp->mExitButton, kQuitPosition, click, hilite);
    mNormalGameButton.QuickSetup(this, &mApp->mNormalGame, kNormalGamePosition, click, hilite);
    mProfilesButton.QuickSetup(this, &mApp->mProfileManagerButton, kProfilesPosition, click,
                               hilite);
    // The options button has no strip, so it gets its rectangle, notify target and sounds one by
    // one instead of through QuickSetup.
    mOptionsButton.Size(kOptionsRect);
    mOptionsButton.SetNotify(this, true);
    mOptionsButton.SetClickSound(click);
    mOptionsButton.SetHiliteSound(hilite);
    mHighScoresButton.QuickSetup(this, &mApp->mHighScoreButton, kHighScoresPosition, click, hilite);
    FocusKeyboard();
    mApp->SetAppSpeed(kNormalSpeed);
    mApp->mMusic[MusicPlayer::Menu].Play(kMusic, true);
}

GameMenu::~GameMenu()
{
    // The destructor fades the menu music out rather than cutting it.
    mApp->mMusic[MusicPlayer::Menu].FadeOut(kMusicFadeOutSeconds);
}

void GameMenu::Initialize()
{
    // mProfilePromptShown makes the new-profile dialog run at most once per menu, even if
    // Initialize runs again and no profile was made.
    if (!mProfilePromptShown && mApp->mProfileManager.mProfiles.mCount == 0)
    {
        mProfilePromptShown = true;
        RunDialog(new NewProfileDialog(mApp));
    }
    // This runs after any dialog, so a profile made there decides which mode buttons appear.
    AdjustToProfile();
}

void GameMenu::RunDialog(Gadget* dialog)
{
    // The flag is raised around the modal run. Update, UpdateFlicker and DrawOverlay all check it,
    // and the keyboard focus returns to the menu afterwards.
    mDialogOpen = true;
    RunModalDialog(*this, dialog);
    mDialogOpen = false;
    FocusKeyboard();
}

void GameMenu::AdjustToProfile()
{
    // The medals are copied into the app's mMedalWon, which DrawPanel and DrawOverlay read.
    // mUnlocked gates the keyboard moves marked as needing it.
    ProgressRecord record = ProgressRecord::Read(mApp->mProfileManager);
    for (int mode = 0; mode < GameMode::Count; ++mode)
        mApp->mMedalWon[mode] = record.mMedals[mode];
    mUnlocked = record.mUnlocked;
    PlaceModeButtons(record.mUnlocked, record.ChallengeRunsOpen());
}

void GameMenu::PlaceModeButtons(bool unlocked, bool challengeRunsOpen)
{
    // Survival, daredevil and scrambled come and go together. Challenge runs depend on the record
    // separately.
    if (unlocked)
    {
        Place(mSurvivalGameButton, mApp->mSurvivalButton, kSurvivalPosition);
        Place(mDaredevilGameButton, mApp->mDaredevilButton, kDaredevilPosition);
        Place(mScrambledGameButton, mApp->mScrambledButton, kScrambledPosition);
    }
    else
    {
        Remove(mSurvivalGameButton);
        Remove(mDaredevilGameButton);
        Remove(mScrambledGameButton);
    }
    if (challengeRunsOpen)
        Place(mChallengeRunsButton, mApp->mUltimateButton, kChallengeRunsPosition);
    else
        Remove(mChallengeRunsButton);
}

void GameMenu::Place(Button& button, SpriteStrip& strip, Point position)
{
    button.QuickSetup(this, &strip, position, &mApp->mSoundClickButton, &mApp->mSoundHilite);
}

// A button taken off the menu keeps no hover or hilite, so neither the panel nor a keyboard
// press can reach it.
void GameMenu::Remove(Button& button)
{
    RemoveChildGadget(&button);
    button.mMouseOver = false;
    button.mDown = false;
    if (mHilitedButton == &button)
        mHilitedButton = nullptr;
}

bool GameMenu::IsPlaced(const Button& button) const
{
    // A button counts as on the menu exactly when its parent is this menu, so IsPlaced follows the
    // parent link rather than a flag of its own.
    return button.mParent == this;
}

void GameMenu::Notify(void* sender)
{
    for (const ModePanel& panel : kModePanels)
    {
        // Challenge runs are excluded here, so that button reaches its own branch below, which
        // opens another menu instead of starting a game.
        if (sender == &(this->*panel.mButton) && panel.mMode != GameMode::ChallengeRuns)
        {
            // Returning stops the quit and dialog branches below from also matching.
            mApp->GoGame(panel.mMode);
            return;
        }
    }
    if (sender == &mQuitButton)
    {
        mApp->Quit();
    }
    else if (sender == &mChallengeRunsButton)
    {
        mApp->GoTTMenu();
    }
    else if (sender == &mProfilesButton)
    {
        RunDialog(new PMDialog(mApp));
        // The record is read again because the profile dialog may have changed the current
        // profile, which can add or remove mode buttons.
        AdjustToProfile();
    }
    else if (sender == &mOptionsButton)
    {
        RunDialog(new OptionsDialog(mApp));
    }
    else if (sender == &mHighScoresButton)
    {
        mApp->GoHighScoreScreen(HighScoreScreen::kViewOnly);
    }
}

void GameMenu::Update()
{
    UpdateFlicker();
    // The dialog has the controls; the menu under it must not react to them.
    if (mDialogOpen)
        return;
    // The mouse hilites only the three buttons that lie on the keyboard's path from the start.
    FollowMouse({&mNormalGameButton, &mQuitButton, &mOptionsButton});
    // This is false on the update that enters keyboard mode and whenever no button is hilited.
    // Below it, mHilitedButton is never null.
    if (!UpdateKeyboardMode())
        return;
    // A click may have run a dialog or left the menu: this update's controls are spent.
    if (ClickOnJumpRelease(*mHilitedButton, JumpRelease::AfterPress))
        return;
    // Reached only when no click happened, so a single update never both presses and moves.
    MoveHilite();
}

void GameMenu::Flicker(int& timer, float& alpha, Point& jitter)
{
    Random& rand = mApp->mDrawRand;
    // Get(25) + 1 gives the hold the range constant's comment states, of 1 to 25 updates.
    timer = rand.Get(kFlickerHoldRange) + 1;
    alpha = kFlickerAlpha + kFlickerAlphaRange * rand.GetFraction();
    float length = rand.GetFraction();
    // A random direction is scaled by a fraction of up to 1, so the text shifts by at most a
    // pixel.
    jitter = gMath.AngleToVector(&rand) * length;
}

// Under a dialog the menu holds still, so that a dialog left open costs no frames of its own.
void GameMenu::UpdateFlicker()
{
    if (mDialogOpen)
        return;
    bool flickered = false;
    if (--mOptionsTimer == 0)
    {
        Flicker(mOptionsTimer, mOptionsAlpha, mOptionsJitter);
        flickered = true;
    }
    if (--mTextTimer <= 0)
    {
        Flicker(mTextTimer, mTextAlpha, mTextJitter);
        flickered = true;
    }
    // A repaint is requested only on an update where some flicker changed.
    if (flickered)
        mApp->ForcePaint();
}

// The control change that starts keyboard mode only selects; it moves and presses nothing.
bool GameMenu::UpdateKeyboardMode()
{
    if (!mKeyboardMode)
    {
        bool changed = false;
        // Any control that changed this update counts.
        for (bool c : mApp->mControlChanged)
            changed = changed || c;
        if (!changed)
            return false;
        mKeyboardMode = true;
        mApp->mSoundHilite.Play(kFullVolume);
        if (!mHilitedButton)
            SwitchHilitedButton(&mNormalGameButton);
        return false;
    }
    return mHilitedButton != nullptr;
}

// Every move of the hilited button's row is tried, in order, so the last of two directions
// pressed together wins. A move never lands on a button the menu has not placed.
void GameMenu::MoveHilite()
{
    // The source button is fixed before the loop, so a switch made by one row does not let later
    // rows chain on from the new button. For example, Scrambled's Right and Up rows both lead to
    // ChallengeRuns.
    Button* from = mHilitedButton;
    for (const Move& move : kMoves)
    {
        if (&(this->*move.mFrom) != from)
            continue;
        bool pressed = mApp->WentDown(move.mControl);
        Button& to = this->*move.mTo;
        // For example, High Scores with Up reaches Scrambled only if the profile is unlocked and
        // that button is placed.
        if (pressed && (mUnlocked || !move.mNeedsUnlock) && IsPlaced(to))
            SwitchHilitedButton(&to);
    }
}

void GameMenu::Draw()
{
    // The background comes first, then the panel text, then the options label, each drawn over the
    // last.
    mApp->mMenuScreen.Draw(0.0f, 0.0f);
    DrawPanel();
    DrawOptionsLabel();
}

void GameMenu::DrawPanel()
{
    Font& font = mApp->mFont15;
    gG.PushTranslate();
    gG.Translate(mTextJitter.mX, mTextJitter.mY);
    // The title and lines share the text flicker's opacity and its jitter translation.
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, mTextAlpha));
    const ModePanel* shown = nullptr;
    for (const ModePanel& panel : kModePanels)
    {
        // The panel follows mMouseOver. Remove clears that flag, so a removed button never shows
        // its panel.
        if ((this->*panel.mButton).mMouseOver)
        {
            shown = &panel;
            break;
        }
    }
    // A won medal replaces the description lines, while the title stays.
    bool medal = shown && mApp->mMedalWon[shown->mMode] != 0;
    if (shown)
    {
        font.Center(shown->mTitle, kPanelCentreX, kTitleTop);
        for (const PanelLine& line : shown->mLines)
            if (line.mText && !medal)
                font.Center(line.mText, kPanelCentreX, line.mTop);
    }
    else if (mApp->mProfileManager.mProfiles.mCount > 0)
    {
        // The greeting shows only when at least one profile exists, and its second line is the
        // current profile's name.
        const char* greeting[] = {"HELLO", mApp->mProfileManager.mCurrentProfile, "PLEASE SELECT",
                                  "YOUR FUNCTION"};
        for (int i = 0; i < 4; ++i)
            font.Center(greeting[i], kPanelCentreX, kGreetingTops[i]);
    }
    gG.PopTranslate();
    gG.SetColor(kOpaqueWhite);
    // The medal is drawn after the translation is popped, at full opacity, so it neither jitters
    // nor flickers.
    if (medal)
        mApp->mMedals.mSprite[shown->mMedalFrame].Center(kPanelCentreX, shown->mMedalCentreY);
}

void GameMenu::DrawOptionsLabel()
{
    float alpha = mOptionsAlpha;
    // Pressed gives full opacity. Hovering adds 0.25 to the flicker, so 0.55 becomes 0.8.
    // Otherwise the flicker alone is used.
    if (mOptionsButton.mMouseOver)
        alpha = mOptionsButton.mDown ? kOptionsPressedAlpha : alpha + kOptionsOverAlpha;
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, alpha));
    mApp->mFont15.Draw("OPTIONS", kOptionsLabel.mX + mOptionsJitter.mX,
                       kOptionsLabel.mY + mOptionsJitter.mY);
    // The colour is reset to opaque white so later drawing is not tinted by the label's opacity.
    gG.SetColor(kOpaqueWhite);
}

void GameMenu::DrawOverlay()
{
    // Awards are skipped while a dialog runs.
    if (mDialogOpen)
        return;
    for (const ModePanel& panel : kModePanels)
    {
        const Button& button = this->*panel.mButton;
        // Only won modes whose button is on the menu get an award. Normal uses its own sprite, the
        // rest share the bonus award, and each is centred on its button's rectangle.
        if (mApp->mMedalWon[panel.mMode] <= 0 || !IsPlaced(button))
            continue;
        Sprite& award =
            panel.mMode == GameMode::Normal ? mApp->mNormalGameAward : mApp->mBonusGameAward;
        Point centre = Centre(button.mRect);
        award.Center(centre.mX, centre.mY);
    }
}
