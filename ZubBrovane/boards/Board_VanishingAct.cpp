// Board_VanishingAct: the eyeballs' arrival, the hiding and the return of the hero, his glow,
// and the board's own frame with its scrolling strips.
#include "boards/Board_VanishingAct.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "actors/Eyeball.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The strips: where each stands and the band of the page it shows in.
struct Strip
{
    float mX;
    Rect mClip;
};
const Strip kStrips[] = {
    {55.0f, Rect(0.0f, 54.0f, 800.0f, 418.0f)},
    {160.0f, Rect(0.0f, 36.0f, 800.0f, 408.0f)},
    {681.0f, Rect(0.0f, 86.0f, 800.0f, 408.0f)},
};

} // namespace

Board_VanishingAct::Board_VanishingAct(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::VanishingAct);
    mSiner.Load("textures\\backgrounds\\siner");
    mEyeballTimer.mPeriod = kEyeballEvery;
}

// The board took one hold on the throb for as long as the hero is hidden, and lets go of
// that one only.
Board_VanishingAct::~Board_VanishingAct()
{
    mEyeballs.Free();
    if (mZubHidden)
        mApp->mLoopThrob.Dec();
}

const char* Board_VanishingAct::Name()
{
    return BoardEntryOf(BoardId::VanishingAct).mName;
}

void Board_VanishingAct::Update()
{
    Board::Update();
    ScrollStrips();
    if (!mZubHidden)
        LetEyeballIn();
    mEyeballs.Update();
    TouchHero();
    if (mZubHidden)
        UpdateHidden();
}

void Board_VanishingAct::ScrollStrips()
{
    mStripScroll -= kStripStep + kStripStepRange * gRand.GetFraction();
    if (mStripScroll < -kStripHeight)
        mStripScroll += kStripHeight;
}

// A beat that fell into a hidden spell lets its eyeball in as soon as the hero is back.
void Board_VanishingAct::LetEyeballIn()
{
    if (!mEyeballTimer.mChanged)
        return;
    mEyeballTimer.mChanged = false;
    auto* eyeball = new Eyeball();
    eyeball->mBoard = this;
    mEyeballs += eyeball;
}

// Only a hero in play is hidden: not one still arriving, nor one dying, who would be brought
// back at once, nor one who has taken the last bomb and is leaving.
void Board_VanishingAct::TouchHero()
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero || mComplete)
        return;
    for (Object* o : ListWalk<Object>(mEyeballs.mList, LIST_SITE))
    {
        if (!static_cast<Eyeball*>(o)->Touches(*hero, Point(kTouchRadius, kTouchRadius)))
            continue;
        SetBlind(true);
        HideZub();
        return;
    }
}

void Board_VanishingAct::UpdateHidden()
{
    ZubBrovane* hero = mHero;
    if (!hero || hero->mMode == HeroMode::Dying || !hero->mAlive)
    {
        UnhideZub();
        return;
    }
    float shows = 0.0f;
    for (Object* o : ListWalk<Object>(mEyeballs.mList, LIST_SITE))
    {
        auto* eyeball = static_cast<Eyeball*>(o);
        // One that popped on a wall in this update pops only once.
        if (!eyeball->mKilled && eyeball->Touches(*hero, Point(kPopRadius, kPopRadius)))
            eyeball->Pop();
        const float d =
            gMath.Distance(hero->mPos.mX, hero->mPos.mY, eyeball->mPos.mX, eyeball->mPos.mY);
        shows = std::max(shows, Closeness(d));
    }
    mVanish = 1.0f - shows;
}

float Board_VanishingAct::Closeness(float distance)
{
    if (distance < kNearest)
        return kNearShow;
    if (distance < kFarthest)
        return 1.0f - (distance - kNearest) / (kFarthest - kNearest);
    return 0.0f;
}

void Board_VanishingAct::SetBlind(bool blind)
{
    for (Object* o : ListWalk<Object>(mEyeballs.mList, LIST_SITE))
        static_cast<Eyeball*>(o)->mBlind = blind;
}

void Board_VanishingAct::HideZub()
{
    if (mZubHidden)
        return;
    mZubHidden = true;
    mVanish = kHiddenVanish;
    if (mHero)
        mHero->CircleOfStars(kStarRing);
    mApp->mSoundVanish.Play(1.0f);
    mApp->mLoopThrob.Inc();
}

void Board_VanishingAct::UnhideZub()
{
    if (!mZubHidden)
        return;
    mApp->mSoundUnvanish.Play(1.0f);
    mZubHidden = false;
    for (Object* o : ListWalk<Object>(mEyeballs.mList, LIST_SITE))
    {
        auto* eyeball = static_cast<Eyeball*>(o);
        eyeball->mBlind = false;
        eyeball->PopAnim();
    }
    mApp->mLoopThrob.Dec();
}

// Asked before the bomb is marked taken: it is the last one still to take when it is the only
// one left live, however many taken ones are still shrinking away.
void Board_VanishingAct::GotBomb(Bomb*)
{
    if (GetLiveBombCount() == 1)
        UnhideZub();
}

void Board_VanishingAct::Draw()
{
    DrawBackdrop();
    DrawGameObjects();
    mBackEffects.Draw();
    if (mZubHidden)
    {
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f - mVanish));
        gG.SetAdditive(true);
        mActors.Draw();
        gG.SetColor(kWhite);
        gG.SetAdditive(false);
    }
    else
    {
        mActors.Draw();
    }
    mEyeballs.Draw();
    mFrontEffects.Draw();
}

// Each strip is five copies of the picture, a picture height apart, inside its own band.
void Board_VanishingAct::DrawBackground()
{
    gG.PushClip();
    for (const Strip& strip : kStrips)
    {
        gG.Clip(strip.mClip.mX, strip.mClip.mY, strip.mClip.mWidth, strip.mClip.mHeight);
        for (int k = 0; k < kStripCopies; ++k)
            mSiner.Draw(strip.mX, mStripScroll + kStripHeight * float(k));
    }
    gG.PopClip();
}
