// YouLose: the lose screen's pictures, score number, continue button and music.
#include "screens/YouLose.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "gfx/FXImage.h"
#include "gfx/Graphics.h"
#include "resources/ResourceTable.h"

namespace {

constexpr float kPageHeight = Graphics::kPageHeight;
constexpr float kCentreX = 400.0f;
const Point kPictureCentre(400.0f, 300.0f);
const Point kScoreCentre(400.0f, 440.0f);
// The score: white digits with a thick black rim.
constexpr int kScoreMargin = 20;
constexpr int kScoreRimWidth = 6;
constexpr float kScoreRimSoftness = 0.01f;
constexpr float kMusicFadeSeconds = 1.0f;
constexpr float kLoseThemeFadeOutSeconds = 2.0f;
constexpr float kFullVolume = 1.0f;
constexpr float kNormalSpeed = 1.0f;
const char* const kLoseTheme = "Lose Theme";
const Color kBlack(0.0f, 0.0f, 0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

const char* PictureName(ResourceId id)
{
    return ResourceTable::Finale().Find(id)->name;
}

// Whole pixels, as the screen's parts are laid out.
float CentredLeft(int width)
{
    return kCentreX - float(width / 2);
}

} // namespace

YouLose::YouLose(ZubBrovaneApp* app, int score) : mApp(app), mScore(score)
{
    Size();
    mApp->SetAppSpeed(kNormalSpeed);
    mPicture.MakeStatic();
    mPicture.Load(PictureName(ResourceId::YouLosePicture));
    mContinuePanel.Load(PictureName(ResourceId::ContinuePanel));
    const ResourceEntry& button = *ResourceTable::Finale().Find(ResourceId::ContinueButton);
    mContinueStrip.Load(button.name, button.frames);
    MakeScoreImage();
    if (mContinueStrip.mCount > 0)
    {
        Sprite& normal = mContinueStrip.mSprite[0];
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
    mApp->mMusic[MusicPlayer::Result].FadeOut(kLoseThemeFadeOutSeconds);
    if (mApp->mYouLose == this)
        mApp->mYouLose = nullptr;
}

String YouLose::ScoreText(int score)
{
    return Sprintf("%.7d", score);
}

// The digits are blackened and rimmed twice, then stamped over in white.
void YouLose::MakeScoreImage()
{
    String text = ScoreText(mScore);
    Font& font = mApp->mFont44;
    FXImage image;
    image.MakeTextImage(text, font, kScoreMargin, true);
    image.Fill(kBlack, false);
    image.Outline(kBlack, kScoreRimWidth, kScoreRimSoftness, false);
    image.Outline(kBlack, kScoreRimWidth, kScoreRimSoftness, false);
    image.StampText(text, font, kScoreMargin, kScoreMargin, kWhite);
    mScoreImage.Load(&image);
}

void YouLose::Update()
{
    mFlash = std::max(0.0f, mFlash - kFlashFade);
    if (mKeyboardMode)
    {
        UpdateKeyboardMode();
        return;
    }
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

// The release of Jump continues, whether or not the press was seen here.
void YouLose::UpdateKeyboardMode()
{
    mContinueButton.mMouseOver = true;
    bool jumpChanged = mApp->mControlChanged[Control::Jump];
    if (mApp->mControlPressed[Control::Jump])
    {
        mContinueButton.mDown = true;
        if (jumpChanged)
            mApp->mSoundClickButton.Play(kFullVolume);
        return;
    }
    mContinueButton.mDown = false;
    if (jumpChanged)
        Notify(&mContinueButton);
}

void YouLose::Draw()
{
    mPicture.Center(kPictureCentre.mX, kPictureCentre.mY);
    mScoreImage.Center(kScoreCentre.mX, kScoreCentre.mY);
    mContinuePanel.Draw(CentredLeft(mContinuePanel.mWidth),
                        kPageHeight - float(mContinuePanel.mHeight));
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
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, std::min(1.0f, mFlash)));
        gG.FillPage();
    }
    gG.SetColor(kWhite);
}

void YouLose::Notify(void*)
{
    mApp->GoHighScoreScreen(mScore);
}
