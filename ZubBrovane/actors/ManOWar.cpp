// ManOWar: drifting on the flood, its catch, and its drawing.
#include "actors/ManOWar.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

constexpr float kFullTurn = 360.0f;
// Spat globs: thrown upwards from above its middle, falling back into the water.
constexpr float kGlobRise = 15.0f;
constexpr float kGlobSpread = 180.0f;
constexpr float kGlobGravity = 0.1f;
constexpr float kGlobScale = 0.25f;
constexpr float kGlobScaleRange = 0.75f;
constexpr int kGlobsPerUpdate = 2;
// The jelly's breathing, and how far it sits below the surface line.
constexpr float kPulseWidth = 0.05f;
constexpr float kPulseHeight = 0.025f;
constexpr float kJellyDrop = 2.0f;
constexpr float kShake = 5.0f;
// The swallowed hero rocks this far either way once pulled in.
constexpr float kRock = 45.0f;
constexpr float kPulledIn = 0.05f;
const Point kHeroRadii(Player::kHeroBodyX, Player::kHeroBodyY);

} // namespace

ManOWar::ManOWar(Board* board, int x)
    : mSea(board),
      mJellyPos(float(x), kBelowPage),
      mDrift(float(x) <= Board::kPageCentreX ? 1.0f : -1.0f, 0.0f),
      mPulse(gRand.GetFloat(kFullTurn))
{
    mBoard = board;
}

void ManOWar::Update()
{
    // Screen y grows downwards, so a level under 520 means the water has risen past the line.
    // Until then the jelly neither moves nor catches, though the gulp, the hold countdown and the
    // pulse below still run.
    if (mSea->mWaterLevel < kAwakeLine)
    {
        Drift();
        Catch();
    }
    // Opens 0.2 frames an update while holding, so it reaches frame 10 after 50 updates, and
    // closes at half that rate, taking 100 updates back to frame 0.
    mGulp =
        mHolding ? std::min(mGulp + kGulpOpen, kGulpFrames) : std::max(mGulp - kGulpClose, 0.0f);
    if (mVictimUID != 0)
        PullVictimIn();
    // Runs on every update, even with nothing caught: from 0 the count drops to -1 and is reset to
    // 0 at once.
    CountDownHold();
    mPulse += kPulseStep;
    if (mPulse >= kFullTurn)
        mPulse -= kFullTurn;
}

void ManOWar::Drift()
{
    // A fifth of a pixel an update; the y is then snapped to the surface, so it rides the waves.
    mJellyPos += mDrift / kDriftSlowdown;
    mJellyPos.mY = mSea->mWaterSurface;
    // One draw in 1000 per update turns it round.
    if (gRand.Get(kTurnChance) == kTurnDraw)
        mDrift.mX = -mDrift.mX;
    // Tested after the random turn, so a turn cannot carry it past the left edge or into the
    // arrival corner.
    if (mJellyPos.mX < 0.0f || (mJellyPos.mX < kCorner && mJellyPos.mY < kCorner))
        mDrift = Point(1.0f, 0.0f);
    if (mJellyPos.mX > kRightEdge)
        mDrift = Point(-1.0f, 0.0f);
}

void ManOWar::Catch()
{
    ZubBrovane* hero = mSea->HeroInPlay();
    if (!hero || !gMath.EllipseIntersect(hero->mPos, kHeroRadii, mJellyPos, Point(kBodyX, kBodyY)))
        return;
    hero->DeathByManOWar();
    mVictimUID = hero->mUID;
    // Kept as an offset from the jelly, so the hero's picture drifts along with it.
    mVictimOffset =
        Point(hero->mPos.mX - mJellyPos.mX, hero->mPos.mY - (mJellyPos.mY + kBellyDrop));
    mHolding = true;
    mHoldTicks = kHoldTicks;
}

void ManOWar::PullVictimIn()
{
    // Beyond 35 px the offset is cut to 34 in a single update, then shrinks by 1 px an update. For
    // example, 50 becomes 34, then 33, and reaches 0 after 34 more updates; an offset under 1 px
    // goes straight to 0.
    float length = mVictimOffset.Length();
    if (length <= 0.0f)
        return;
    float pulled = length > kPullStart ? kPullLength : std::max(length - 1.0f, 0.0f);
    mVictimOffset = mVictimOffset * (pulled / length);
}

void ManOWar::CountDownHold()
{
    mHoldTicks -= 1;
    // The first update of a catch brings 300 down to 299. Ticks 299 down to 250 spit 2 globs each,
    // which is 50 updates and 100 globs.
    if (mHoldTicks >= kShakeEnds)
        for (int i = 0; i < kGlobsPerUpdate; ++i)
            SpitGlob();
    // Passed only once per catch, since the count only goes down.
    if (mHoldTicks == kShakeEnds)
    {
        // Only the hero it swallowed, and only while he is still hidden in it: he may have
        // gone with the board's end or another death since.
        ZubBrovane* victim = mSea->HeroWithSerial(mVictimUID);
        if (victim && victim->mMode == HeroMode::Dying)
            victim->Kill();
    }
    if (mHoldTicks <= 0)
    {
        mVictimUID = 0;
        mHolding = false;
        mHoldTicks = 0;
    }
}

void ManOWar::SpitGlob()
{
    auto* glob = new Animator_Sprite(&mApp->mJellyGlob);
    glob->mPos = mJellyPos - Point(0.0f, kGlobRise);
    float angle = gRand.GetFloat(kGlobSpread);
    float speed = 1.0f + gRand.GetFraction();
    Point velocity = gMath.AngleToVector(angle - kFullTurn / 4.0f) * speed;
    // Vertical speed doubled; the overall speed runs from 1 to 2.
    velocity.mY *= 2.0f;
    glob->mVelocity = velocity;
    glob->mAlpha = gRand.GetFraction();
    glob->mGravity = Point(0.0f, kGlobGravity);
    glob->mScale = kGlobScale + kGlobScaleRange * gRand.GetFraction();
    // The bounds stop at the surface as it stands when the glob is spat.
    glob->mBounds = Rect(0.0f, 0.0f, Board::kWidth, mSea->mWaterSurface);
    mSea->mOverlayEffects += glob;
}

void ManOWar::Draw()
{
    // Shakes while the countdown is above 250, using the drawing's own random source so that gRand
    // is left untouched.
    Point jitter =
        mHoldTicks > kShakeEnds ? gMath.GetRandomPoint(kShake, &mApp->mDrawRand) : Point();
    gG.Translate(jitter.mX, jitter.mY);
    if (mVictimUID != 0)
        DrawVictim();
    Matrix m;
    // The picture is mirrored while it drifts right.
    if (mDrift.mX == 1.0f)
        m.Scale(-1.0f, 1.0f, 1.0f);
    float pulse = gMath.ToRadians(mPulse);
    // Width follows the sine and height the cosine, so it swells one way as it thins the other;
    // one breath takes 180 updates.
    m.Scale(1.0f + kPulseWidth * std::sin(pulse), 1.0f - kPulseHeight * std::cos(pulse), 1.0f);
    m.Translate(mJellyPos.mX, mJellyPos.mY + kJellyDrop, 0.0f);
    int frame = int(mGulp);
    if (frame < mApp->mManOWar.mCount)
        mApp->mManOWar.mSprite[frame].Draw(m);
    gG.Translate(-jitter.mX, -jitter.mY);
}

void ManOWar::DrawVictim()
{
    // Fades over the last 100 ticks; for example, 50 ticks left gives alpha 0.5.
    float alpha = mHoldTicks < kFadeTicks ? float(mHoldTicks) / float(kFadeTicks) : 1.0f;
    gG.PushColor();
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, alpha));
    float turn = float(mApp->mUpdateCount);
    Matrix m;
    // Once pulled to within 0.05 px of the middle, he rocks 45 degrees either way, one swing per
    // 360 updates. Before that he spins a degree an update.
    if (mVictimOffset.Length() <= kPulledIn)
        m.RotateZ(kRock * std::sin(gMath.ToRadians(turn)));
    else
        m.RotateZ(turn);
    m.Translate(mVictimOffset.mX + mJellyPos.mX, mVictimOffset.mY + mJellyPos.mY - kBellyDrop,
                0.0f);
    mApp->mZubConsumed.Draw(m);
    gG.PopColor();
}
