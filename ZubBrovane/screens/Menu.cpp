// Menu: the panel's fade and slide, its three buttons by mouse or controls, and what each does.
#include "screens/Menu.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "game/Board.h"
#include "game/Game.h"
#include "gfx/Graphics.h"
#include "screens/ModalDialog.h"
#include "screens/OptionsDialog.h"

namespace {

constexpr float kFullVolume = 1.0f;
constexpr float kNormalSpeed = 1.0f;

// The buttons' hot areas, one under another, in the order of their pictures' frames; the
// pictures slide with the panel, the hot areas stay.
struct PanelButton
{
    Button Menu::*mButton;
    float mTop;
};
const PanelButton kButtons[] = {
    {&Menu::mResumeButton, 334.0f},
    {&Menu::mOptionsButton, 394.0f},
    {&Menu::mQuitButton, 454.0f},
};
constexpr float kButtonX = 10.0f;
constexpr float kButtonWidth = 175.0f;
constexpr float kButtonHeight = 57.0f;
constexpr float kPanelTop = 279.0f;

// Where the panel catches the mouse: over itself, never over the game's menu button below.
constexpr int kPickRight = 238;
constexpr int kPickTop = 278;
constexpr int kPickBottom = 524;

constexpr float kButtonAlpha = 0.5f;
constexpr float kButtonOverAlpha = 0.75f;

const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);

// A keyboard move of the hilite; both directions wrap around.
struct Move
{
    Button Menu::*mFrom;
    Button Menu::*mUp;
    Button Menu::*mDown;
};

const Move kMoves[] = {
    {&Menu::mResumeButton, &Menu::mQuitButton, &Menu::mOptionsButton},
    {&Menu::mOptionsButton, &Menu::mResumeButton, &Menu::mQuitButton},
    {&Menu::mQuitButton, &Menu::mOptionsButton, &Menu::mResumeButton},
};

} // namespace

Menu::Menu(ZubBrovaneApp* app, Game* game) : HiliteMenu(app), mGame(game)
{
    Size();
    if (mGame->mBoard)
        mGame->mBoard->Pause();
    for (const PanelButton& place : kButtons)
    {
        Button& button = this->*place.mButton;
        button.Size(Rect(kButtonX, place.mTop, kButtonWidth, kButtonHeight));
        button.SetClickSound(&mApp->mSoundClickButton);
        button.SetHiliteSound(&mApp->mSoundHilite);
        button.SetNotify(this, true);
    }
    mApp->mSoundOpenPanel.Play(kFullVolume);
    FocusKeyboard();
    mApp->SetAppSpeed(kNormalSpeed);
}

Menu::~Menu()
{
    if (!mGame)
        return;
    if (mGame->mBoard)
        mGame->mBoard->Unpause();
    if (mGame->mMenu == this)
        mGame->mMenu = nullptr;
    mGame->FocusKeyboard();
}

bool Menu::Pick(int x, int y)
{
    if (x > kPickRight || y <= kPickTop || y > kPickBottom)
        return false;
    return Gadget::Pick(x, y);
}

void Menu::Notify(void* sender)
{
    if (sender == &mResumeButton)
    {
        if (mGame)
            mGame->FocusKeyboard();
        mClosing = true;
    }
    else if (sender == &mOptionsButton)
        RunOptions();
    else if (sender == &mQuitButton)
        Quit();
}

// A challenge run is left for the challenge-run menu, any other game for the main menu.
void Menu::Quit()
{
    if (mApp->mGameMode == GameMode::ChallengeRuns)
        mApp->GoTTMenu();
    else
        mApp->GoGameMenu();
}

// The options run over the paused game; the menu stays open under them.
void Menu::RunOptions()
{
    RunModalDialog(*mApp, new OptionsDialog(mApp));
}

void Menu::Update()
{
    FadeAndSlide();
    FollowMouse({&mResumeButton, &mOptionsButton, &mQuitButton});
    // Keyboard mode begins only on a change seen here, so any release of Jump in it clicks.
    if (mKeyboardMode && mHilitedButton && ClickOnJumpRelease(*mHilitedButton, JumpRelease::Alone))
        return;
    if (mApp->WentDown(Control::Menu))
        Notify(&mResumeButton);
    Navigate();
}

bool Menu::IsStill() const
{
    return !mClosing && mAlpha >= 1.0f && mSlide == 0.0f;
}

Rect Menu::OpaqueCover() const
{
    if (!IsStill())
        return Rect();
    Rect cover = mCover.Of(mApp->mInGameMenuBkg);
    cover.mY += kPanelTop;
    return cover;
}

void Menu::FadeAndSlide()
{
    if (mClosing)
    {
        mAlpha = std::max(0.0f, mAlpha - kFadeOutStep);
        mSlide += kSlideOutStep;
        if (mSlide > 1.0f)
            Kill();
        return;
    }
    mAlpha = std::min(1.0f, mAlpha + kFadeInStep);
    mSlide *= kSlideInFactor;
    if (mSlide < kSlideSnap)
        mSlide = 0.0f;
}

// Up moves first, then Down from where Up left the hilite. Outside keyboard mode, any change
// of a control starts it, on the resume button (the quit button while Up is held) unless the
// mouse has already hilited one.
void Menu::Navigate()
{
    if (mKeyboardMode)
    {
        for (int control : {int(Control::Up), int(Control::Down)})
        {
            if (!mApp->WentDown(control))
                continue;
            for (const Move& move : kMoves)
            {
                if (&(this->*move.mFrom) != mHilitedButton)
                    continue;
                SwitchHilitedButton(&(this->*(control == Control::Up ? move.mUp : move.mDown)));
                break;
            }
        }
        return;
    }
    bool changed = false;
    for (bool c : mApp->mControlChanged)
        changed = changed || c;
    if (!changed)
        return;
    mKeyboardMode = true;
    if (!mHilitedButton)
        SwitchHilitedButton(mApp->mControlPressed[Control::Up] ? &mQuitButton : &mResumeButton);
}

void Menu::DrawPanel()
{
    float s = kSlideDistance * mSlide;
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, mAlpha));
    mApp->mInGameMenuBkg.Draw(0.0f, kPanelTop + s);
    int frame = 0;
    for (const PanelButton& place : kButtons)
    {
        const Button& button = this->*place.mButton;
        float alpha = kButtonAlpha;
        if (button.mMouseOver)
            alpha = button.mDown ? 1.0f : kButtonOverAlpha;
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, alpha * mAlpha));
        mApp->mInGameMenuButton.mSprite[frame++].Draw(kButtonX, place.mTop + s);
    }
    gG.SetColor(kOpaqueWhite);
}
