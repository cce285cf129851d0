// SmartDart: the entry, the flight with its hit, near-miss and firing tests, the shot with its
// muzzle ring, the smoke trail and the drawing, in update order.
#include "actors/SmartDart.h"

#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_SmokyBit.h"
#include "game/Board.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"
#include "gfx/SpriteStrip.h"

namespace {

// Entries keep out of the hero's side strip and, while he plays, 60 px off his row and column.
constexpr float kSideStripLeft = 100.0f;
constexpr float kSideStripRight = 700.0f;
constexpr float kEntryClearance = 60.0f;
// Entry positions along an edge: the margin plus 0..479 down a side, 0..759 along the top or
// bottom.
constexpr int kEntrySpanY = 480;
constexpr int kEntrySpanX = 760;
constexpr float kEntryBottom = 554.0f;
constexpr float kEntryRight = 830.0f;

const MuzzleRing kRing = {2, 25.0f, 2.0f};
// Each puff of a ring drifts outwards at a third of a pixel an update, up to twice its size.
constexpr float kRingDrift = 3.0f;
constexpr float kRingScale = 2.0f;
constexpr int kFullTurn = 360;

// Three chances in an update, each 1 in 3, for a trail puff 6 px behind the dart and up to
// 4 px to either side.
constexpr int kTrailTries = 3;
constexpr int kTrailChance = 3;
constexpr float kTrailBehind = 6.0f;
constexpr int kTrailSpread = 5;

// The shadow lies 5 px right and down; shadow and dart shake by up to a pixel.
constexpr float kShadowOffset = 5.0f;
constexpr int kJitter = 2;

// The shake takes from the drawing's own randomness, so play never depends on the frames drawn.
Point Jitter(Random& jitter)
{
    float x = float(jitter.Get(kJitter, true));
    float y = float(jitter.Get(kJitter, true));
    return Point(x, y);
}

} // namespace

SmartDart::SmartDart(Board* board)
{
    mBoard = board;
    mID = ActorID::Dart;
    Point direction;
    do
    {
        switch (gRand.Get(4))
        {
        case 0:
            mPos = Point(-kEntryOutside, kEntryMargin + float(gRand.Get(kEntrySpanY)));
            direction = Point(1.0f, 0.0f);
            break;
        case 1:
            mPos = Point(kEntryRight, kEntryMargin + float(gRand.Get(kEntrySpanY)));
            direction = Point(-1.0f, 0.0f);
            break;
        case 2:
            mPos = Point(kEntryMargin + float(gRand.Get(kEntrySpanX)), -kEntryOutside);
            direction = Point(0.0f, 1.0f);
            break;
        default:
            mPos = Point(kEntryMargin + float(gRand.Get(kEntrySpanX)), kEntryBottom);
            direction = Point(0.0f, -1.0f);
            break;
        }
    } while (!EntryAccepted(mPos));
    mVelocity = direction * kEntrySpeed;
    // Under the no-darts cheat its list deletes it unseen.
    CheatedAway();
    PointAtFromDir();
}

SmartDart::~SmartDart()
{
    mSmoke.Free();
}

bool SmartDart::EntryAccepted(Point at) const
{
    const ZubBrovane* hero = mBoard->mHero;
    if (!hero)
        return true;
    if ((hero->mPos.mX < kSideStripLeft && at.mX < kSideStripLeft) ||
        (hero->mPos.mX > kSideStripRight && at.mX > kSideStripRight))
        return false;
    if (!hero->InPlay())
        return true;
    return std::fabs(at.mX - hero->mPos.mX) >= kEntryClearance &&
        std::fabs(at.mY - hero->mPos.mY) >= kEntryClearance;
}

void SmartDart::PointAtFromDir()
{
    if (mVelocity.mX > 0.0f)
        mDir = DartDir::Right;
    if (mVelocity.mX < 0.0f)
        mDir = DartDir::Left;
    if (mVelocity.mY > 0.0f)
        mDir = DartDir::Down;
    if (mVelocity.mY < 0.0f)
        mDir = DartDir::Up;
}

bool SmartDart::CheatedAway()
{
    if (!mBoard->mGame || !mBoard->mGame->mDartsOff)
        return false;
    Kill();
    return true;
}

void SmartDart::Update()
{
    if (CheatedAway())
        return;
    mSmoke.Update();
    Step();
}

void SmartDart::Step()
{
    PayCloseCall();
    if (ZubBrovane* hero = mFired ? HeroInPlay() : nullptr)
        TestHero(*hero);
    Drift();
    if (Leaving())
        return;
    if (mFired)
        return;
    for (int i = 0; i < kTrailTries; ++i)
        if (gRand.Get(kTrailChance) == 1)
            AmbientSmoke();
    Aim();
}

void SmartDart::PayCloseCall()
{
    if (!mCloseCallAllowed || !mBoard->mCloseCallAvailable || !mNearMiss)
        return;
    if (--mNearMissTicks != 0)
        return;
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return;
    Bonus::Award(hero, ResourceId::BonusCloseCall, kCloseCallTime, kCloseCallScore);
    mCloseCallAllowed = false;
    // One close call a board, whichever dart pays it.
    mBoard->mCloseCallAvailable = false;
}

void SmartDart::TestHero(ZubBrovane& hero)
{
    if (Touches(hero, Point(kRadius, kRadius)))
        HitZub(mVelocity);
    // A dart that stays close to a moving hero keeps putting the payment off.
    if (hero.mPos != hero.mPrevPos &&
        Touches(hero, Point(kRadius, kRadius), Point(kNearMissX, kNearMissY)))
    {
        mNearMissTicks = kNearMissDelay;
        mNearMiss = true;
    }
}

void SmartDart::Drift()
{
    mPos += mVelocity * (1.0f - 0.5f * gRand.GetFraction());
}

bool SmartDart::Leaving()
{
    bool outside = mPos.mX < kLeaveLeft || mPos.mX > kLeaveRight || mPos.mY < kLeaveTop ||
        mPos.mY > kLeaveBottom;
    if (!outside)
        return false;
    // A dart that has only just entered is still outside but flies inwards.
    bool outwards = (mPos.mX < kLeaveLeft && mVelocity.mX < 0.0f) ||
        (mPos.mX > kLeaveRight && mVelocity.mX > 0.0f) ||
        (mPos.mY < kLeaveTop && mVelocity.mY < 0.0f) ||
        (mPos.mY > kLeaveBottom && mVelocity.mY > 0.0f);
    if (outwards && mSmoke.mList.mCount == 0)
        Kill();
    return true;
}

bool SmartDart::InFiringArea() const
{
    return mPos.mX >= kFireLeft && mPos.mX < kFireRight && mPos.mY >= kFireTop &&
        mPos.mY < kFireBottom;
}

void SmartDart::Aim()
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero || !InFiringArea())
        return;
    // Level with him or in his very column counts as above or left of him.
    if (std::fabs(hero->mPos.mX - mPos.mX) < kColumnReach)
        Fire(mPos.mY > hero->mPos.mY ? Point(0.0f, -1.0f) : Point(0.0f, 1.0f));
    if (std::fabs(hero->mPos.mY - mPos.mY) < kRowReach)
        Fire(mPos.mX > hero->mPos.mX ? Point(-1.0f, 0.0f) : Point(1.0f, 0.0f));
}

void SmartDart::Fire(Point direction)
{
    mApp->mSoundDartZoom.Play(1.0f);
    Launch(direction, kFireSpeed, kRing);
}

void SmartDart::Launch(Point direction, float speed, const MuzzleRing& ring)
{
    mFired = true;
    mVelocity = direction * speed;
    PointAtFromDir();
    for (int angle = 0; angle < kFullTurn; angle += ring.mAngleStep)
    {
        Point v = gMath.AngleToVector(float(angle));
        auto* puff = new Animator_SmokyBit(mPos + v * ring.mRadius);
        puff->mAlphaStep *= ring.mFade;
        if (gRand.Get(kTrailChance) == 1)
            puff->mAlphaStep *= 2.0f;
        puff->mVelocity = v / kRingDrift;
        puff->mScale = kRingScale * gRand.GetFraction();
        mSmoke += puff;
    }
}

void SmartDart::HitZub(Point velocity)
{
    mBoard->mHero->DeathByDart(velocity);
    Kill();
}

void SmartDart::AmbientSmoke()
{
    Point u = mVelocity / mVelocity.Length();
    float a = float(gRand.Get(kTrailSpread, true));
    float b = float(gRand.Get(kTrailSpread, true));
    Puff(mPos + Point(u.mY * a, -u.mX * b) - u * kTrailBehind);
}

void SmartDart::Puff(Point at)
{
    mSmoke += new Animator_SmokyBit(at);
}

void SmartDart::Draw()
{
    DrawDart(mApp->mSmartDart, mDir);
}

void SmartDart::DrawDart(SpriteStrip& strip, int frame, float degrees)
{
    // A board may draw its actors in black to hide them; a picture that failed to load has no
    // frames.
    if (gG.mColor.mRed == 0.0f || frame >= strip.mCount)
        return;
    Sprite& picture = strip.mSprite[frame];
    const auto placed = [&](Point at) {
        Matrix m;
        m.RotateZ(degrees);
        m.Translate(at.mX, at.mY, 0.0f);
        return m;
    };
    gG.SetColor(Color(0.0f, 0.0f, 0.0f, 1.0f));
    gG.Translate(kShadowOffset, kShadowOffset);
    picture.Draw(placed(mPos + Jitter(mApp->mDrawRand)));
    gG.Translate(-kShadowOffset, -kShadowOffset);
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
    Animator_SmokyBit::DrawAll(mSmoke);
    picture.Draw(placed(mPos + Jitter(mApp->mDrawRand)));
}
