// Game: the in-game display over the board: the bottom panel with score, level, board name,
// clock or lives and the daredevil bonus counter; the how-to-play picture zooming away; the
// tutorial's controls; the level banner with the goal hint; the flawless picture; the
// white fade while the board explodes; and the in-game menu over all of it.
#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"
#include "screens/Menu.h"

namespace {

constexpr float kPageWidth = Graphics::kPageWidth;
constexpr float kPageHeight = Graphics::kPageHeight;
// The levels of a game that the panel counts: the learn-to-play board to the showdown.
constexpr int kLevelsInGame = BoardId::Count - 1;

// Panel texts.
constexpr float kScoreX = 80.0f;
constexpr float kUpperLine = 555.0f;
constexpr float kLowerLine = 571.667f;
constexpr float kRightEdge = 765.0f;
constexpr float kClockCentre = 399.99997f;
constexpr float kCountdownTop = 545.0f;
constexpr float kClockTop = 558.333f;
// Survival: a small running hero and the lives.
constexpr int kLivesHeroFrame = 3;
const Point kLivesHero(350.0f, 570.0f);
constexpr float kLivesHeroScale = 0.75f;
const Point kLivesText(370.0f, 560.0f);
// Daredevil: the bonus counter.
const Point kBonusCounter(485.0f, 541.0f);
constexpr float kBonusCountCentre = 528.0f;
constexpr float kBonusCountTop = 565.0f;

// The how-to-play picture and the tutorial's check box, shifted a little to the left.
const Point kPageCentre(400.0f, 300.0f);
constexpr float kCheckBoxShift = -17.0f;
const Point kDontShowText(300.0f, 580.0f);
const Rect kCheckBoxFrame(273.333f, 578.333f, 20.0f, 20.0f);
const Rect kCheckBoxWell(276.667f, 581.667f, 13.333f, 13.333f);
const Point kCheckMark(276.667f, 570.0f);

// Banner and hint, and the flawless picture.
const Point kBannerCentre(400.0f, 166.667f);
const Point kHintCentre(400.0f, 225.0f);
constexpr float kHintTextTop = 213.333f;
constexpr float kBannerFade = 0.1f;
constexpr int kRainbowUpdates = 10;
const Point kFlawlessCentre(400.0f, 258.333f);

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kYellow(1.0f, 1.0f, 0.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kLightGreen(0.5f, 1.0f, 0.5f, 1.0f);
const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Color kDarkBlue(0.0f, 0.0f, 0.25f, 1.0f);

// White, yellow under the mouse, green while held down.
Color ButtonLook(const Button& button)
{
    if (button.mDown)
        return kGreen;
    return button.mMouseOver ? kYellow : kWhite;
}

} // namespace

String Game::ClockText() const
{
    return Sprintf("%.2d:%.2d:%.2d", mTime / 6000, (mTime / 100) % 60, mTime % 60);
}

Color Game::ClockColor() const
{
    if (mApp->mGameMode == GameMode::ChallengeRuns)
        return kWhite;
    if (mTimeBonusFlash != 0)
        return kLightGreen;
    if (mTime < kFlashTime)
        return mLowTimeBeep.mOn ? kRed : kWhite;
    if (mTime < kRedTime)
        return kRed;
    return mTime < kYellowTime ? kYellow : kWhite;
}

String Game::LevelText() const
{
    if (mApp->mGameMode != GameMode::ChallengeRuns)
        return Sprintf("LEVEL %d / %d", mLevelIndex - 1, kLevelsInGame);
    int count = int(mBoardOrder.size());
    return Sprintf("LEVEL %d / %d", (mLevelIndex - 1) % count + 1, count);
}

void Game::DrawOverlay()
{
    if (mIntroZoom != 1.0f)
        DrawPanel();
    if (mIntroZoom < kIntroZoomEnd)
        mApp->mHowToPlayMask.DrawEx(kPageCentre.mX, kPageCentre.mY, 0.0f, mIntroZoom);
    if (mIntroZoom == 1.0f && mBoardId == BoardId::Tutorial &&
        mApp->mGameMode != GameMode::ChallengeRuns)
        DrawTutorialControls();
    if (mLevelBanner.GetTexture() && mBannerAlpha > 0.0f)
        DrawBanner();
    if (mFlawlessFlash != 0)
        mApp->mBonusSurvivalBonus.Center(kFlawlessCentre.mX, kFlawlessCentre.mY);
    if (mBoard && mBoard->mFade != 0.0f)
    {
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, mBoard->mFade));
        gG.FillPage();
        gG.SetColor(kWhite);
    }
    if (mMenu && !mMenu->mKilled)
        mMenu->DrawPanel();
}

void Game::DrawPanel()
{
    Sprite& panel = mApp->mPanel;
    panel.Draw(kPageWidth - float(panel.mWidth), kPageHeight - float(panel.mHeight));
    Font& small = mApp->mFont15;
    small.Draw("SCORE:", kScoreX, kUpperLine);
    small.Draw(Sprintf("%.7d", mScore), kScoreX, kLowerLine);
    small.Right(LevelText(), kRightEdge, kUpperLine);
    const char* name = mBoard ? mBoard->Name() : nullptr;
    small.Right(name ? name : "", kRightEdge, kLowerLine);
    gG.PushColor();
    DrawClockOrLives();
    if (mApp->mGameMode == GameMode::Daredevil && mBonusCount > 0)
    {
        gG.SetColor(kWhite);
        mApp->mBonusCounterThing.Draw(kBonusCounter.mX, kBonusCounter.mY);
        small.Center(Sprintf("%d", mBonusCount), kBonusCountCentre, kBonusCountTop);
    }
    gG.PopColor();
    // Drawn once more over the panel; as a child it was drawn under it.
    gG.PushTranslate();
    gG.Translate(mInGameMenuButton.mRect.mX, mInGameMenuButton.mRect.mY);
    mInGameMenuButton.Draw();
    gG.PopTranslate();
}

void Game::DrawClockOrLives()
{
    if (mApp->mGameMode == GameMode::Survival)
    {
        SpriteStrip& run = mApp->mZubRun;
        if (run.mCount > kLivesHeroFrame)
            run.mSprite[kLivesHeroFrame].DrawEx(kLivesHero.mX, kLivesHero.mY, 0.0f,
                                                kLivesHeroScale);
        mApp->mFont30.Draw(Sprintf("x%d", mLives), kLivesText.mX, kLivesText.mY);
        return;
    }
    gG.SetColor(ClockColor());
    mApp->mFont15.Center("COUNTDOWN", kClockCentre, kCountdownTop);
    mApp->mFont30.Center(ClockText(), kClockCentre, kClockTop);
}

void Game::DrawTutorialControls()
{
    Sprite& playNow = mApp->mClickHereToPlayNow;
    const Rect& r = mPlayNowButton.mRect;
    Point centre(r.mX + r.mWidth / 2.0f, r.mY + r.mHeight / 2.0f);
    gG.SetColor(ButtonLook(mPlayNowButton));
    playNow.Center(centre.mX, centre.mY);
    gG.SetColor(kWhite);
    playNow.Center(centre.mX, centre.mY);

    gG.PushTranslate();
    gG.Translate(kCheckBoxShift, 0.0f);
    gG.SetColor(ButtonLook(mDontShowButton));
    mApp->mFont15.Draw("DON'T SHOW THIS AGAIN", kDontShowText.mX, kDontShowText.mY);
    gG.FillRect(kCheckBoxFrame.mX, kCheckBoxFrame.mY, kCheckBoxFrame.mWidth,
                kCheckBoxFrame.mHeight);
    gG.SetColor(kDarkBlue);
    gG.FillRect(kCheckBoxWell.mX, kCheckBoxWell.mY, kCheckBoxWell.mWidth, kCheckBoxWell.mHeight);
    gG.SetColor(kWhite);
    // Ticked: the tutorial is not to be shown again.
    if (!mApp->mShowTutorial)
        mApp->mRandomizeLevelsCheck.Draw(kCheckMark.mX, kCheckMark.mY);
    gG.PopTranslate();
}

// Fades once per drawn frame from the moment the hero is in play; until then the banner
// stays however long the player waits.
void Game::DrawBanner()
{
    if (HeroInPlay())
        mBannerAlpha -= kBannerFade;
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, std::min(mBannerAlpha, 1.0f)));
    mLevelBanner.Center(kBannerCentre.mX, kBannerCentre.mY);
    if (mHintSprite.GetTexture())
    {
        mHintSprite.Center(kHintCentre.mX, kHintCentre.mY);
        Color hint = gRainbow[(mApp->mUpdateCount / kRainbowUpdates) % kRainbowColors];
        hint.mAlpha = mBannerAlpha;
        gG.SetColor(hint);
        mApp->mFont15.Center(mHint, kHintCentre.mX, kHintTextTop);
    }
    gG.SetColor(kWhite);
}
