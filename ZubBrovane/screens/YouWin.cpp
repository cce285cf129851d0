// YouWin: the medal decision, the timed show and its tally, the drawing of the iris, the sky,
// the award panel and the numbers, and the way on to the high-score table.
#include "screens/YouWin.h"

#include "ZubBrovaneApp.h"
#include "audio/Sound.h"
#include "core/List.h"
#include "core/Math.h"
#include "core/RectComplex.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "gfx/FXImage.h"
#include "gfx/Graphics.h"
#include "resources/ResourceTable.h"
#include "screens/ResultArt.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kFullVolume = 1.0f;
constexpr float kNormalSpeed = 1.0f;
const Color kOpaqueWhite(1.0f, 1.0f, 1.0f, 1.0f);
// The page around the iris is a deep red, lit from above and darkening towards the foot of
// the page. The transition picture takes the colour of its height in bands this tall.
const Color kIrisTop(0.66f, 0.07f, 0.09f, 1.0f);
const Color kIrisFoot(0.24f, 0.01f, 0.05f, 1.0f);
constexpr float kIrisBand = 4.0f;

// The medal decision.
constexpr int kDaredevilBonuses = 100;
const char* const kNoMedal = "NO MEDAL";
const char* const kCheatedText = "YOU CHEATED!";

// The show: the iris closes by 5% an update; then the show counts updates.
constexpr float kFlashFade = 0.05f;
constexpr float kZoomShrink = 0.95f;
constexpr float kStarFadeIn = 0.01f;
constexpr int kCaptionStep = 100;
constexpr int kPanelStep = 300;
constexpr int kGoalTypingStep = 400;
constexpr int kVerdictStep = 900;
constexpr int kMedalTypingStep = 1000;
constexpr int kMedalAfterTyping = 1050;
constexpr int kTallyAfterTyping = 1100;
constexpr int kUpdatesPerLetter = 10;
constexpr float kCaptionPitch = 1.25f;
constexpr float kPanelPitch = 1.5f;
constexpr float kVerdictPitch = 1.25f;
constexpr float kTypingPitchSpread = 0.2f;
constexpr float kMedalPitch = 2.0f;

// The tally: 200 updates of chimes, then 500 clock units (or one life every 20 updates).
constexpr int kTallyChime1 = 1;
constexpr int kTallyChime2 = 100;
constexpr int kTallyPaysAfter = 200;
constexpr int kClockPerUpdate = 500;
constexpr int kPointsPerLife = 10000;
constexpr int kTallyTick = 20;
constexpr int kDoneChime = 100;
constexpr int kButtonStep = 150;
constexpr float kDonePitch = 2.0f;

// The continue button rises from below the page to rest at y 505.
const Point kButtonStart(430.0f, 655.0f);
constexpr float kButtonRest = 505.0f;
constexpr float kButtonRise = 2.0f;
const Point kPanelOverButton(127.0f, 39.0f);

// The stars keep a square of 200 around the villain free.
constexpr int kStarFreeHalf = 100;
constexpr float kStarBrightest = 0.65f;
constexpr float kStarSmallest = 0.1f;
constexpr int kGlareChance = 10;
constexpr int kGlareDraw = 5;
constexpr float kStarDotRadius = 10.0f;

// Where things stand on the page.
constexpr float kIrisSide = 204.0f;
constexpr float kIrisInset = 4.0f;
const Point kOttoOffset(60.0f, -35.0f);
const Point kCaptionAt(346.0f, 103.0f);
constexpr float kPanelTop = 182.0f;
constexpr float kPanelRest = 6.0f;
constexpr float kPanelSlide = 20.0f;
constexpr float kPanelSlideFrom = 6326.0f;
const Point kMissionAt(20.0f, 20.0f);
constexpr float kGoalTop = 65.0f;
constexpr float kVerdictTop = 135.0f;
constexpr float kMedalTextTop = 180.0f;
constexpr float kTextLeft = 20.0f;
constexpr float kWrapWidth = 298.0f;
constexpr float kTypedLineCloser = 4.0f;
const Point kYourScoreAt(346.0f, 308.0f);
const Point kScoreAt(338.0f, 333.0f);
const Point kBonusLabelAt(346.0f, 400.0f);
const Point kBonusAt(338.0f, 420.0f);
const Point kMedalAt(165.0f, 503.0f);
// The bonus shows from the second chime of the tally until the final score is named.
constexpr int kBonusShownAfter = 99;
constexpr int kFinalScoreAfter = 99;

// The sparkles around the medal, one update in 20 on average.
constexpr int kSparkleChance = 20;
constexpr int kSparkleDraw = 5;
constexpr float kSparkleRadius = 50.0f;
constexpr float kSparkleTurn = 3.0f;
constexpr float kSparkleShrink = 0.04f;
constexpr float kFullTurn = 360.0f;

// The outlined numbers: one black rim.
constexpr int kNumberMargin = 15;
constexpr int kNumberRims = 1;

constexpr const char* kCaptureTheme = "Win Theme Capture";
constexpr const char* kEscapeTheme = "Win Theme Escape";
constexpr float kMusicFadeSeconds = 1.0f;
constexpr float kMusicFadeOutSeconds = 2.0f;

// A pitch for one typed letter: 1.0 shifted by kTypingPitchSpread times a random fraction, so the
// clicks do not all sound alike.
float TypedSound()
{
    return 1.0f + kTypingPitchSpread * gRand.GetFraction(true);
}

} // namespace

YouWin::YouWin(ZubBrovaneApp* app, int score, bool captured)
    : mApp(app), mGame(app->mGame), mScore(score), mCaptured(captured)
{
    mApp->SetAppSpeed(kNormalSpeed);
    // Decided first, because it may save the medal at once and it fixes the multiplier that the
    // tally later pays with.
    DecideMedal();
    LoadPictures();
    MakeScoreSprite();
    MakeTimeSprite();
    Size();
    mApp->mSoundLaserOuch.Play(kFullVolume);
    // The button starts at kButtonStart, below the page. It only rises once mButtonActive is set,
    // at done step 150.
    mContinueButton.QuickSetup(this, &mContinueStrip, kButtonStart, &mApp->mSoundClickButton,
                               &mApp->mSoundHilite);
    if (mGame)
        mGame->Pause();
    // One white ellipse image is shared by every star; each star tints and scales it when drawn.
    FXImage dot;
    dot.MakeEllipseImage(kStarDotRadius, kStarDotRadius);
    mStarDot.Load(&dot);
    MakeStars();
    // Called after all the loading above, so that the time the loading took is not made up by a
    // burst of catch-up updates once the show starts.
    mApp->RecoverTime();
    mApp->mMusic[MusicPlayer::Gameplay].FadeOut(kMusicFadeSeconds);
    mApp->mMusic[MusicPlayer::Battle].FadeOut(kMusicFadeSeconds);
    mApp->mMusic[MusicPlayer::Result].FadeIn(captured ? kCaptureTheme : kEscapeTheme,
                                             kMusicFadeSeconds, true);
}

YouWin::~YouWin()
{
    mEffects.Free();
    mApp->mMusic[MusicPlayer::Result].FadeOut(kMusicFadeOutSeconds);
    // Clears the app's pointer only while it still names this screen, so a newer win screen
    // already registered keeps its pointer.
    if (mApp->mYouWin == this)
        mApp->mYouWin = nullptr;
}

// The multiplier counts the normal game's medal held before this game; the medal won here is
// saved at once, so a window closed during the show keeps it.
void YouWin::DecideMedal()
{
    int mode = mApp->mGameMode;
    bool cheated = mGame && mGame->mCheated;
    // A daredevil capture earns the medal only with at least 100 bonuses, and its multiplier stays
    // 1. Any other capture earns it and adds the normal mode's mMedalWon entry to the multiplier.
    // An escape earns nothing.
    if (mCaptured && mode == GameMode::Daredevil)
        mMedalEarned = mGame && mGame->mBonusCount >= kDaredevilBonuses;
    else if (mCaptured)
    {
        mMedalEarned = true;
        mMultiplier = 1 + mApp->mMedalWon[GameMode::Normal];
    }
    // Cheating overrides every case above, for both the medal and its text.
    if (cheated)
        mMedalEarned = false;
    // Text precedence, last write wins: cheated, then the app's award text for a won medal, then
    // no medal.
    mMedalText = kNoMedal;
    if (mMedalEarned)
        mMedalText = mApp->mAwardText;
    if (cheated)
        mMedalText = kCheatedText;
    if (mMedalEarned)
        ProgressRecord::AwardMedal(mApp->mProfileManager, mApp->mMedalWon, mode);
}

void YouWin::LoadPictures()
{
    using R = ResourceId;
    using ResultArt::PictureName;
    mHiliteRing.Load(PictureName(R::HiliteRing));
    mAwardBox.Load(PictureName(R::AwardBox));
    mYourScorePicture.Load(PictureName(R::YourScore));
    mYourFinalScorePicture.Load(PictureName(R::YourFinalScore));
    ResultArt::LoadContinueButton(mContinuePanel, mContinueStrip);
    mOttoPicture.Load(PictureName(mCaptured ? R::Captured : R::Escaped));
    mOttoCaption.Load(PictureName(mCaptured ? R::CaughtOttoText : R::EscapedOttoText));
    if (mCaptured)
        mBonusLabel.Load(
            PictureName(mApp->mGameMode == GameMode::Survival ? R::LifeBonus : R::TimeBonus));
}

void YouWin::MakeStars()
{
    // Each star's position is drawn again until it lands outside the 200 by 200 square centred on
    // the villain. With the villain at (400, 300), that square covers x 300 to 499 and y 200 to
    // 399. Stars start at brightness 0 and fade in during the show.
    Point villain = VillainPosition();
    int freeLeft = static_cast<int>(villain.mX) - kStarFreeHalf;
    int freeTop = static_cast<int>(villain.mY) - kStarFreeHalf;
    auto inFreeSquare = [&](int x, int y) {
        return x >= freeLeft && x < freeLeft + 2 * kStarFreeHalf && y >= freeTop &&
            y < freeTop + 2 * kStarFreeHalf;
    };
    mStars.resize(kStarCount);
    for (WinStar& star : mStars)
    {
        star.mTargetBrightness = kStarBrightest * gRand.GetFraction();
        star.mSize = kStarSmallest + (1.0f - kStarSmallest) * gRand.GetFraction();
        star.mGlare = gRand.Get(kGlareChance) == kGlareDraw;
        int x, y;
        do
        {
            y = gRand.Get(Graphics::kPageHeight);
            x = gRand.Get(Graphics::kPageWidth);
        } while (inFreeSquare(x, y));
        star.mPos = Point(static_cast<float>(x), static_cast<float>(y));
    }
}

Point YouWin::VillainPosition() const
{
    if (mGame && mGame->mBoard)
        return mGame->mBoard->VillainPosition();
    // Without a game or board, the iris closes on the page centre.
    return Point(Graphics::kPageWidth / 2.0f, Graphics::kPageHeight / 2.0f);
}

void YouWin::MakeOutlinedText(Sprite& sprite, const String& text)
{
    ResultArt::MakeOutlinedText(sprite, text, mApp->mFont30, kNumberMargin, kNumberRims);
}

void YouWin::MakeScoreSprite()
{
    MakeOutlinedText(mScoreImage, ResultArt::ScoreText(mScore));
}

String YouWin::BonusText() const
{
    // No game gives an empty text, so the bonus picture is empty.
    if (!mGame)
        return String();
    if (mApp->mGameMode == GameMode::Survival)
        return Sprintf("x%d", mGame->mLives);
    return mGame->ClockText();
}

void YouWin::MakeTimeSprite()
{
    MakeOutlinedText(mBonusImage, BonusText());
}

void YouWin::Update()
{
    mEffects.Update();
    // The white flash starts at 1.0 and is gone after 20 updates.
    mFlash = std::max(0.0f, mFlash - kFlashFade);
    // mZoom starts at 8 and shrinks 5% an update, dropping below 1 on the 41st (0.95^41 is about
    // 0.122, under 0.125). From then on UpdateShow resets it to 1, so every later update falls
    // below 1 again and advances the show one step.
    mZoom *= kZoomShrink;
    if (mZoom < 1.0f)
        UpdateShow();
    // An escape pays nothing: its tally ends at its first step, and with it this update.
    if (!UpdateTally())
        return;
    // Once the tally has ended, the done count rings a chime at 100 and brings up the button at
    // 150.
    if (mTallyDone)
    {
        ++mDoneStep;
        if (mDoneStep == kDoneChime)
            mApp->mSoundLaserOuch.PlayPitched(kDonePitch, kFullVolume);
        if (mDoneStep == kButtonStep)
        {
            mButtonActive = true;
            mApp->mSoundOpenPanel.Play(kFullVolume);
        }
    }
    if (mButtonActive)
        UpdateButton();
    // While the medal shows, a sparkle is added whenever the draw from kSparkleChance hits
    // kSparkleDraw.
    if (mMedalShown && gRand.Get(kSparkleChance) == kSparkleDraw)
        AddSparkle();
}

void YouWin::UpdateShow()
{
    mZoom = 1.0f;
    ++mStep;
    for (WinStar& star : mStars)
        star.mBrightness = std::min(star.mTargetBrightness, star.mBrightness + kStarFadeIn);
    Sound& chime = mApp->mSoundLaserOuch;
    if (mStep == kCaptionStep)
        chime.PlayPitched(kCaptionPitch, kFullVolume);
    if (mStep == kPanelStep)
        chime.PlayPitched(kPanelPitch, kFullVolume);
    if (mStep == kVerdictStep)
        chime.PlayPitched(kVerdictPitch, kFullVolume);
    // The goal types from step 400 and the medal text from step 1000, one letter per 10 steps.
    // With a 12-letter goal, goalEnd is 520 and the clicks fall on steps 410 to 510.
    int goalEnd = kGoalTypingStep + kUpdatesPerLetter * mApp->mGoalText.mLength;
    int medalEnd = kMedalTypingStep + kUpdatesPerLetter * mMedalText.mLength;
    bool typing = (mStep > kGoalTypingStep && mStep < goalEnd) ||
        (mStep > kMedalTypingStep && mStep < medalEnd);
    if (typing && mStep % kUpdatesPerLetter == 0)
        mApp->mSoundClick.PlayPitched(TypedSound(), kFullVolume);
    // The medal and the tally both wait for the medal text to finish typing. For a 10-letter text
    // the medal appears at step 1150 (if earned) and the tally starts at step 1201.
    int medalStep = kMedalAfterTyping + kUpdatesPerLetter * mMedalText.mLength;
    if (mStep == medalStep && mMedalEarned)
    {
        mMedalShown = true;
        mApp->mSoundBonus.PlayPitched(kMedalPitch, kFullVolume);
    }
    int tallyStep = kTallyAfterTyping + kUpdatesPerLetter * mMedalText.mLength;
    // mStep keeps counting after this, so each equality check above fires only once.
    if (mStep > tallyStep && !mTallyStarted)
    {
        mTallyStarted = true;
        mTallyStep = 0;
    }
}

bool YouWin::UpdateTally()
{
    // Before the tally begins, and after it ends, this reports true so Update carries on.
    if (!mTallyStarted || mTallyDone)
        return true;
    ++mTallyStep;
    // An escape, or no game, pays nothing and ends on the first tally step. Returning false skips
    // the rest of this update; the next update sees mTallyDone.
    if (!mCaptured || !mGame)
    {
        EndTally();
        return false;
    }
    // Two chimes at tally steps 1 and 100; paying starts at step 201.
    if (mTallyStep == kTallyChime1)
        mApp->mSoundLaserOuch.PlayPitched(kCaptionPitch, kFullVolume);
    if (mTallyStep == kTallyChime2)
        mApp->mSoundLaserOuch.PlayPitched(kPanelPitch, kFullVolume);
    if (mTallyStep <= kTallyPaysAfter)
        return true;
    if (mApp->mGameMode == GameMode::Survival)
        PayLife();
    else
        PayClock();
    return true;
}

// One life every 20 updates; a game without lives left pays nothing.
void YouWin::PayLife()
{
    if (mGame->mLives <= 0)
    {
        EndTally();
        return;
    }
    // Example: 3 lives and a multiplier of 2 pay 20000 points at tally steps 220, 240 and 260, and
    // the tally ends at 260.
    if (mTallyStep % kTallyTick != 0)
        return;
    mApp->mSoundClickButton.Play(kFullVolume);
    mScore += kPointsPerLife * mMultiplier;
    mGame->mLives = std::max(0, mGame->mLives - 1);
    // Both pictures are rebuilt after every payment, so the numbers count visibly.
    MakeScoreSprite();
    MakeTimeSprite();
    if (mGame->mLives == 0)
        EndTally();
}

// 500 clock units an update, each worth a point times the multiplier; an empty clock pays
// nothing.
void YouWin::PayClock()
{
    if (mGame->mTime <= 0)
    {
        EndTally();
        return;
    }
    // Example: 1200 clock units pay 500, 500 and 200 (times the multiplier) at tally steps 201,
    // 202 and 203. The clock is then 0 and the tally ends.
    mScore += std::min(kClockPerUpdate, mGame->mTime) * mMultiplier;
    mGame->mTime = std::max(0, mGame->mTime - kClockPerUpdate);
    MakeScoreSprite();
    MakeTimeSprite();
    // The click sounds on every 20th tally step rather than at every payment.
    if (mTallyStep % kTallyTick == 0)
        mApp->mSoundClickButton.Play(kFullVolume);
    if (mGame->mTime <= 0)
        EndTally();
}

void YouWin::EndTally()
{
    mTallyDone = true;
    // Restarting the done count drives the done chime, the button and the final-score label.
    mDoneStep = 0;
}

void YouWin::UpdateButton()
{
    Rect& r = mContinueButton.mRect;
    // The button climbs 2 an update from y 655 and stops at 505, after 75 updates.
    r.mY = std::max(kButtonRest, r.mY - kButtonRise);
    bool held = mApp->mControlPressed[Control::Jump];
    // Only a change of Jump acts. Pressing clicks and shows the button pressed; releasing after
    // such a press continues.
    if (!mApp->mControlChanged[Control::Jump])
        return;
    if (held)
    {
        mApp->mSoundClickButton.Play(kFullVolume);
        mContinueButton.mDown = true;
        mContinueButton.mMouseOver = true;
    }
    else if (mContinueButton.mDown)
    {
        Notify(&mContinueButton);
    }
}

void YouWin::AddSparkle()
{
    // Sparkles live in mEffects, which Update and Draw advance and which the destructor frees.
    auto* sparkle = new Animator_Sprite(&mApp->mGlareLight);
    // Placed in a random direction 50 from the medal's centre and turned randomly. Each starts at
    // 1 plus a random fraction of its size and shrinks 0.04 a step.
    sparkle->mPos = kMedalAt + gMath.AngleToVector(&gRand) * kSparkleRadius;
    sparkle->mRotation = gRand.GetFloat(kFullTurn);
    sparkle->mRotationStep = gRand.GetFloat(kSparkleTurn, true);
    sparkle->mScale = 1.0f + gRand.GetFraction();
    sparkle->mScaleStep = -kSparkleShrink;
    mEffects += sparkle;
}

void YouWin::Notify(void*)
{
    mApp->GoHighScoreScreen(mScore);
}

void YouWin::Draw()
{
    Point villain = VillainPosition();
    DrawIris(villain);
    DrawStars();
    // The flash covers only the iris and the stars; everything drawn after it is drawn at full
    // white over it.
    if (mFlash != 0.0f)
    {
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, mFlash));
        gG.FillPage();
    }
    gG.SetColor(kOpaqueWhite);
    if (mZoom <= 1.0f)
        mOttoPicture.Draw(villain.mX + kOttoOffset.mX, std::max(0.0f, villain.mY + kOttoOffset.mY));
    if (mStep > kCaptionStep)
        mOttoCaption.Draw(kCaptionAt.mX, kCaptionAt.mY);
    if (mStep > kPanelStep)
        DrawPanel();
    if (mTallyStarted)
    {
        // The label turns to the final score at done step 100, the step of the done chime, and the
        // bonus hides at the same step.
        Sprite& label = mDoneStep > kFinalScoreAfter ? mYourFinalScorePicture : mYourScorePicture;
        label.Draw(kYourScoreAt.mX, kYourScoreAt.mY);
        mScoreImage.Draw(kScoreAt.mX, kScoreAt.mY);
        // The bonus shows only for captures, from tally step 100, the second chime.
        if (mCaptured && mTallyStep > kBonusShownAfter && mDoneStep <= kFinalScoreAfter)
        {
            mBonusLabel.Draw(kBonusLabelAt.mX, kBonusLabelAt.mY);
            mBonusImage.Draw(kBonusAt.mX, kBonusAt.mY);
        }
    }
    // The medal sprite is drawn only when the app's medal index lies within its medal strip.
    if (mMedalShown && mApp->mMedals.mCount > mApp->mMedalIndex)
        mApp->mMedals.mSprite[mApp->mMedalIndex].Center(kMedalAt.mX, kMedalAt.mY);
    mEffects.Draw();
    const Rect& button = mContinueButton.mRect;
    // The panel follows the button's rect, so it rises with it; before the button is active it
    // stays at its start below the page.
    mContinuePanel.Draw(button.mX - kPanelOverButton.mX, button.mY - kPanelOverButton.mY);
}

Color YouWin::IrisColor(float y)
{
    // The colour is linear from kIrisTop at y 0 to kIrisFoot at the page foot, clamped outside
    // that range. Half-way down, the red channel is 0.45.
    float t = std::clamp(y / float(Graphics::kPageHeight), 0.0f, 1.0f);
    return Color(kIrisTop.mRed + (kIrisFoot.mRed - kIrisTop.mRed) * t,
                 kIrisTop.mGreen + (kIrisFoot.mGreen - kIrisTop.mGreen) * t,
                 kIrisTop.mBlue + (kIrisFoot.mBlue - kIrisTop.mBlue) * t, 1.0f);
}

// Everything outside the closing square is deep red, the transition picture's hole
// included. The colour follows the height alone, so the rectangles around the square, each
// shaded from its top to its foot, and the picture inside it, drawn in thin bands, meet
// without a seam.
void YouWin::DrawIris(Point villain)
{
    // The open square is kIrisInset narrower than kIrisSide at this zoom: 1628 at the start zoom
    // of 8, and 200 once the zoom is 1.
    float side = kIrisSide * mZoom - kIrisInset;
    RectComplex area(0.0f, 0.0f, Graphics::kPageWidth, Graphics::kPageHeight);
    area.Subtract(villain.mX - side / 2.0f, villain.mY - side / 2.0f, side, side);
    // Each rectangle left by the subtraction gets a vertical gradient from the colour at its top
    // to the colour at its foot.
    for (Rect* r : ListWalk<Rect>(area.mRects, LIST_SITE))
    {
        const Point corners[] = {Point(r->mX, r->mY), Point(r->Right(), r->mY),
                                 Point(r->mX, r->Bottom()), Point(r->Right(), r->Bottom())};
        Color top = IrisColor(r->mY);
        Color foot = IrisColor(r->Bottom());
        const Color colors[] = {top, top, foot, foot};
        gG.FillRectEX(corners, colors);
    }
    // The transition picture is drawn once per 4-pixel band across the square's height, cut to the
    // page. Each pass is clipped to its band and tinted with the colour at the band's middle.
    float half = kIrisSide * mZoom / 2.0f;
    float first = std::max(0.0f, std::floor(villain.mY - half));
    float last = std::min(float(Graphics::kPageHeight), villain.mY + half);
    for (float y = first; y < last; y += kIrisBand)
    {
        gG.Clip(0.0f, y, Graphics::kPageWidth, kIrisBand);
        gG.SetColor(IrisColor(y + kIrisBand / 2.0f));
        mApp->mTransitionH.DrawEx(villain.mX, villain.mY, 0.0f, mZoom);
    }
    DoDrawClip();
    gG.SetColor(kOpaqueWhite);
    mHiliteRing.DrawEx(villain.mX, villain.mY, 0.0f, mZoom);
}

void YouWin::DrawStars()
{
    for (const WinStar& star : mStars)
    {
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, star.mBrightness));
        mStarDot.DrawEx(star.mPos.mX, star.mPos.mY, 0.0f, star.mSize);
        if (star.mGlare)
            mApp->mGlareLight.DrawEx(star.mPos.mX, star.mPos.mY, 0.0f, star.mSize);
    }
}

void YouWin::DrawPanel()
{
    // The panel slides in from the left at 20 a step. At its first drawn step, 301, x is -306, and
    // it comes to rest at 6 on step 317.
    float slide = std::min(kPanelSlide * static_cast<float>(mStep) - kPanelSlideFrom, kPanelRest);
    gG.PushTranslate();
    gG.Translate(slide, kPanelTop);
    mAwardBox.Draw(0.0f, 0.0f);
    mApp->mFont30.Draw("MISSION GOAL:", kMissionAt.mX, kMissionAt.mY);
    // Before typing starts the letter count is negative, and DrawTyped clamps it to 0.
    DrawTyped(mApp->mGoalText, (mStep - kGoalTypingStep) / kUpdatesPerLetter, kGoalTop);
    // The verdict shows from step 900, the step of the verdict chime.
    if (mStep > kVerdictStep - 1)
    {
        mApp->mFont30.Draw(mMedalEarned ? "SUCCESS!" : "FAILED!", kTextLeft, kVerdictTop);
        DrawTyped(mMedalText, (mStep - kMedalTypingStep) / kUpdatesPerLetter, kMedalTextTop);
    }
    gG.PopTranslate();
}

void YouWin::DrawTyped(const String& text, int shown, float top)
{
    Font& font = mApp->mFont15;
    // The letter count is clamped to 0 through the length, so early steps draw nothing and late
    // steps draw the whole text.
    String typed = text.GetSubString(0, std::max(0, std::min(shown, text.mLength)));
    // The shared 15-point font's line height is tightened for the typed text and restored
    // afterwards, leaving other users of the font as they were.
    font.mLineHeight -= kTypedLineCloser;
    font.Draw(font.WrapString(typed, kWrapWidth), kTextLeft, top);
    font.mLineHeight += kTypedLineCloser;
}
