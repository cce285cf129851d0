// YouLose: the lose screen's pictures, score number, continue button and music.
#include "screens/YouLose.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "gfx/Graphics.h"
#include "screens/ResultArt.h"

namespace {

constexpr float kPageHeight = Graphics::kPageHeight;
constexpr float kCentreX = 400.0f;
const Point kPictureCentre(400.0f, 300.0f);
const Point kScoreCentre(400.0f, 440.0f);
// The score: white digits with a thick black rim, laid twice.
constexpr int kScoreMargin = 20;
constexpr int kScoreRims = 2;
constexpr float kMusicFadeSeconds = 1.0f;
constexpr float kLoseThemeFadeOutSeconds = 2.0f;
constexpr float kFullVolume = 1.0f;
constexpr float kNormalSpeed = 1.0f;
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const char* const kLoseTheme = "Lose Theme";

// Whole pixels, as the screen's parts are laid out.
float CentredLeft(int width)
{
    // Halves the width in whole pixels before subtracting, so a width of 247 gives 400 - 123 =
    // 277.
    return kCentreX - float(width / 2);
}

} // namespace

YouLose::YouLose(ZubBrovaneApp* app, int score) : HiliteMenu(app), mScore(score)
{
    Size();
    mApp->SetAppSpeed(kNormalSpeed);
    mPicture.MakeStatic();
    mPicture.Load(ResultArt::PictureName(ResourceId::YouLosePicture));
    ResultArt::LoadContinueButton(mContinuePanel, mContinueStrip);
    MakeScoreImage();
    // With no frames loaded, the button is never sized from a picture.
    if (mContinueStrip.mCount > 0)
    {
        Sprite& normal = mContinueStrip.mSprite[0];
        // The hot area takes the normal frame's width, the same width Draw centres every frame by,
        // so the over and pressed frames sit on the area the mouse picks.
        mContinueButton.Size(int(CentredLeft(normal.mWidth)), int(kButtonTop), &normal);
    }
    mContinueButton.SetNotify(this, true);
    mContinueButton.SetHiliteSound(&mApp->mSoundHilite);
    mContinueButton.SetClickSound(&mApp->mSoundClickButton);
    FocusKeyboard();
    mApp->mMusic[MusicPlayer::Gameplay].FadeOut(kMusicFadeSeconds);
    mApp->mMusic[MusicPlayer::Battle].FadeOut(kMusicFadeSeconds);
    mApp->mMusic[MusicPlayer::Result].FadeIn(kLoseTheme, kMusicFadeSeconds, true);
}

YouLose::~YouLose()
{
    // The pointer is cleared only while it still names this screen, so one set for another lose
    // screen stays.
    mApp->mMusic[MusicPlayer::Result].FadeOut(kLoseThemeFadeOutSeconds);
    if (mApp->mYouLose == this)
        mApp->mYouLose = nullptr;
}

void YouLose::MakeScoreImage()
{
    ResultArt::MakeOutlinedText(mScoreImage, ResultArt::ScoreText(mScore), mApp->mFont44,
                                kScoreMargin, kScoreRims);
}

void YouLose::Update()
{
    // The white flash fades by kFlashFade each update and stops at zero.
    mFlash = std::max(0.0f, mFlash - kFlashFade);
    if (mKeyboardMode)
    {
        // Keyboard mode begins only on a change seen here, so the release of Jump continues
        // whether or not the press was shown.
        ClickOnJumpRelease(mContinueButton, JumpRelease::Alone);
        return;
    }
    // The first changed control only plays the hilite sound and enters keyboard mode; nothing is
    // clicked on that update.
    for (bool changed : mApp->mControlChanged)
    {
        if (changed)
        {
            mApp->mSoundHilite.Play(kFullVolume);
            mKeyboardMode = true;
            return;
        }
    }
}

void YouLose::Draw()
{
    mPicture.Center(kPictureCentre.mX, kPictureCentre.mY);
    mScoreImage.Center(kScoreCentre.mX, kScoreCentre.mY);
    // Centred across the page and resting on its bottom edge: top = page height minus the panel's
    // height.
    mContinuePanel.Draw(CentredLeft(mContinuePanel.mWidth),
                        kPageHeight - float(mContinuePanel.mHeight));
    // Frames are indexed up to Pressed, so the button is drawn only when the strip holds at least
    // that many.
    if (mContinueStrip.mCount >= ButtonFrame::Pressed + 1)
    {
        int frame = ButtonFrame::Normal;
        if (mContinueButton.mDown)
            frame = ButtonFrame::Pressed;
        else if (mContinueButton.mMouseOver || mKeyboardMode)
            frame = ButtonFrame::Over;
        int width = mContinueStrip.mSprite[ButtonFrame::Normal].mWidth;
        mContinueStrip.mSprite[frame].Draw(CentredLeft(width), kButtonTop);
    }
    if (mFlash != 0.0f)
    {
        // The flash can stand above one, so its alpha is capped at full.
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, std::min(1.0f, mFlash)));
        gG.FillPage();
    }
    // Resets the colour so later drawing is not tinted by the flash.
    gG.SetColor(kWhite);
}

void YouLose::Notify(void*)
{
    // The sender is not checked: any notify leads to the high score screen with this score.
    mApp->GoHighScoreScreen(mScore);
}
