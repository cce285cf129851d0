// Board_TheWinds: the fans, the blades that chop a dying hero, the lift of the columns with
// its wisps and windy sound, and the drawing of the fans among the pieces.
#include "boards/Board_TheWinds.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/ZubBrovane.h"

namespace {

// The fans stand on the floor, left to right.
constexpr float kFanXs[] = {165.0f, 295.0f, 516.0f, 646.0f};
constexpr float kFanY = 476.0f;
// Degrees per update.
constexpr float kBackgroundTurn = 0.1f;
constexpr int kFullTurn = 360;
constexpr float kChopStars = 50.0f;

// Wisps trail from the hero's feet while the wind carries him and thin out slowly.
constexpr float kWispSpread = 12.0f;
constexpr float kWispDrop = 15.0f;
constexpr int kWispDropRange = 10;
constexpr float kWispScale = 0.6f;
constexpr float kWispScaleRange = 0.8f;
constexpr float kWispShrink = 0.45f;
constexpr float kWispAlpha = 0.3f;
constexpr float kWispAlphaRange = 0.5f;
constexpr float kWispFaint = 0.35f;
constexpr float kWispFade = 0.0075f;

} // namespace

Board_TheWinds::Board_TheWinds(Game* game) : Board(game), mBackgroundFan(kBackgroundTurn)
{
    SetUpBoard(*this, BoardId::TheWinds);
    for (const float x : kFanXs)
    {
        SoundInstance* channel = mApp ? mApp->mSoundFan.GetSoundInstance() : nullptr;
        mFans.emplace_back(Point(x, kFanY), channel);
    }
    mBackgroundFan.mAngle = gRand.GetFloat(float(kFullTurn));
}

Board_TheWinds::~Board_TheWinds()
{
    if (!mApp)
        return;
    mApp->mSoundFan.StopAll();
}

const char* Board_TheWinds::Name()
{
    return BoardEntryOf(BoardId::TheWinds).mName;
}

void Board_TheWinds::Update()
{
    Board::Update();
    mBackgroundFan.Update();
    for (WindFan& fan : mFans)
    {
        Chop(fan);
        fan.Update();
    }
    Lift();
}

// Blades at speed chop a dying hero who drops into them; he goes at once and the board makes
// the next one.
void Board_TheWinds::Chop(WindFan& fan)
{
    ZubBrovane* hero = mHero;
    if (!hero || hero->mMode != HeroMode::Dying || fan.mPower < WindFan::kChopPower)
        return;
    if (!fan.Blades().ContainsPoint(hero->mPos))
        return;
    hero->CircleOfStars(kChopStars);
    hero->InstantDeath();
    if (mApp)
        mApp->mSoundCircularSaw.Play(1.0f);
    fan.Gore();
}

ZubBrovane* Board_TheWinds::HeroInWind() const
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return nullptr;
    for (const WindFan& fan : mFans)
        if (fan.Column().ContainsPoint(hero->mPos))
            return hero;
    return nullptr;
}

// The wind takes the hero off girders, ladders, ropes and chains, brakes him when he falls
// fast into it and then carries him up, ever faster to a limit.
void Board_TheWinds::Lift()
{
    if (!mApp)
        return;
    AudioLooper& windy = mApp->mLoopWindy;
    ZubBrovane* hero = HeroInWind();
    if (!hero)
    {
        windy.Dec();
        return;
    }
    if (hero->mVelocityY <= kFastFall)
        hero->mVelocityY = std::max(hero->mVelocityY - kLift, kMostRise);
    else
        hero->mVelocityY *= kBrake;
    hero->mMode = HeroMode::Jump;
    Wisp(hero->mPos);
    if (windy.mUsers == 0)
        windy.Inc();
}

void Board_TheWinds::Wisp(Point at)
{
    const float x = at.mX + gRand.GetFloat(kWispSpread, true);
    const float y = at.mY + kWispDrop + float(gRand.Get(kWispDropRange));
    auto* wisp = new Animator_Sprite(&mApp->mExhaust);
    wisp->mPos = Point(x, y);
    wisp->mScale = (kWispScale + kWispScaleRange * gRand.GetFraction()) * kWispShrink;
    wisp->mRotation = float(gRand.Get(kFullTurn));
    wisp->mRotationStep = gRand.GetFraction(true);
    wisp->mAlpha = (kWispAlpha + kWispAlphaRange * gRand.GetFraction()) * kWispFaint;
    wisp->mAlphaStep = kWispFade;
    mOverlayEffects += wisp;
}

void Board_TheWinds::DrawBackground()
{
    mBackgroundFan.Draw(mApp->mBackgroundFan);
}

// The fans stand among the level's pieces, so that a hero on one stands in front of it.
void Board_TheWinds::DrawGameObjects()
{
    Board::DrawGameObjects();
    for (const WindFan& fan : mFans)
        fan.Draw(mApp->mFan, mApp->mWindDot, mApp->mDrawRand);
}
