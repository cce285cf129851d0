// Board_Barrels: the six cannons, the capture, the shot and the cannonball's flight.
#include "boards/Board_Barrels.h"

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "game/ControlStates.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// The cannonball picture turns through its four frames at this rate.
constexpr float kSpin = 0.3f;
constexpr float kBallFrames = 4.0f;
// A landing hero kicks the cannon down, a rising one kicks it up.
constexpr float kDown = 0.0f;
constexpr float kUp = 180.0f;

// The cannons: four stand still until the hero is inside and then turn or swing with him, two
// travel to and fro all the time.
struct Swinging
{
    Point mAt;
    int mTurns;
    float mMin;
    float mMax;
};
constexpr float kSwingClock = 50.0f;
constexpr float kStandPeriod = 200.0f;
const Swinging kSwings[] = {{{70.0f, 275.0f}, 1, 40.0f, 140.0f},
                            {{730.0f, 275.0f}, 3, 220.0f, 320.0f}};
const Point kTurnerAt(400.0f, 275.0f);
const Point kReverseTurnerAt(235.0f, 135.0f);
constexpr int kTurns = 3;
struct Travelling
{
    Point mFrom;
    Point mTo;
    float mPeriod;
    float mAngle;
};
const Travelling kTravels[] = {{{400.0f, 75.0f}, {730.0f, 75.0f}, 400.0f, 180.0f},
                               {{70.0f, 470.0f}, {730.0f, 470.0f}, 800.0f, 0.0f}};

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

} // namespace

Board_Barrels::Board_Barrels(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Barrels);
    SetUpCannons();
    for (Barrel& barrel : mBarrels)
    {
        barrel.mBoard = this;
        mBackEffects += &barrel;
    }
    FocusKeyboard();
}

Board_Barrels::~Board_Barrels()
{
    for (Barrel& barrel : mBarrels)
        mBackEffects -= &barrel;
}

const char* Board_Barrels::Name()
{
    return BoardEntryOf(BoardId::Barrels).mName;
}

void Board_Barrels::SetUpCannons()
{
    for (int i = 0; i < 2; ++i)
    {
        Barrel& b = mBarrels[size_t(i)];
        const Swinging& s = kSwings[i];
        b.mPos = s.mAt;
        b.mRotate = true;
        b.mPingPong = true;
        b.mHold = true;
        b.mClock = kSwingClock;
        b.mPeriod = kStandPeriod;
        b.mTurns = s.mTurns;
        b.mAngleMin = s.mMin;
        b.mAngleMax = s.mMax;
        b.mAngle = (s.mMin + s.mMax) / 2.0f;
    }
    for (const int i : {2, 3})
    {
        Barrel& b = mBarrels[size_t(i)];
        b.mPos = i == 2 ? kTurnerAt : kReverseTurnerAt;
        b.mRotate = true;
        b.mReverse = i == 3;
        b.mHold = true;
        b.mPeriod = kStandPeriod;
        b.mTurns = kTurns;
        b.mAngle = i == 3 ? 360.0f : 0.0f;
    }
    for (int i = 0; i < 2; ++i)
    {
        Barrel& b = mBarrels[size_t(4 + i)];
        const Travelling& t = kTravels[i];
        b.mPos = t.mFrom;
        b.mTravel = true;
        b.mTravelFrom = t.mFrom;
        b.mTravelTo = t.mTo;
        b.mPeriod = t.mPeriod;
        b.mAngle = t.mAngle;
    }
}

void Board_Barrels::Update()
{
    if (mLoadedBarrel && mApp && mApp->WentDown(Control::Jump))
        Blast();
    if (mRecaptureDelay > 0)
        --mRecaptureDelay;
    Capture();
    Fly();
    Board::Update();
}

// Once every bomb is taken no cannon takes the hero any more, so he can leave.
void Board_Barrels::Capture()
{
    ZubBrovane* hero = mHero;
    if (!hero || GetLiveBombCount() == 0 || !hero->mPresent || hero->mMode == HeroMode::Dying)
        return;
    for (Barrel& barrel : mBarrels)
    {
        if (&barrel == mLastFired && mRecaptureDelay > 0)
            continue;
        if (!barrel.Touches(*hero, Point(kReach, kReach)))
            continue;
        if (mApp)
            mApp->mSoundBarrelLand.Play(1.0f);
        mFlying = false;
        hero->mAlive = false;
        hero->mPresent = false;
        mLoadedBarrel = &barrel;
        barrel.Bounce(Barrel::kRecoil, hero->mVelocityY >= 0.0f ? kDown : kUp);
        hero->mVelocityY = 0.0f;
        hero->mMode = HeroMode::Jump;
        barrel.mOccupied = true;
        return;
    }
}

void Board_Barrels::Fly()
{
    if (!mFlying)
        return;
    ZubBrovane* hero = mHero;
    if (!hero)
    {
        mFlying = false;
        return;
    }
    mFlightFrame += kSpin;
    if (mFlightFrame >= kBallFrames)
        mFlightFrame -= kBallFrames;
    hero->mPos.mX += mFlightVelocity.mX;
    mFlightVelocity.mY += kGravity * hero->mSpeedFactor;
    hero->mVelocityY = mFlightVelocity.mY;
    if (hero->mMode == HeroMode::Jump)
        return;
    mFlying = false;
    hero->mDrawn = true;
    hero->mAlive = true;
}

// The hero may have gone while he sat in the cannon (the board skipped, his time run out):
// then the cannon fires empty.
void Board_Barrels::Blast()
{
    Barrel* barrel = mLoadedBarrel;
    const Point along = gMath.AngleToVector(barrel->mAngle);
    ZubBrovane* hero = mHero;
    mFlying = hero != nullptr;
    mRecaptureDelay = kRecaptureDelay;
    mFlightFrame = 0.0f;
    mFlightVelocity = along * kShotSpeed;
    if (hero)
    {
        hero->mPos = barrel->mPos + along * Barrel::kMuzzle;
        hero->mDrawn = false;
        hero->mPresent = true;
        hero->mMode = HeroMode::Jump;
        // Finishing the board in flight pays no death-defying bonus.
        hero->mCanDeathDefy = false;
    }
    barrel->Blast();
    mLastFired = barrel;
    mLoadedBarrel = nullptr;
}

void Board_Barrels::Draw()
{
    Board::Draw();
    ZubBrovane* hero = mHero;
    if (!mFlying || !hero || !mApp)
        return;
    SpriteStrip& ball = mApp->mZubBurnt;
    const int frame = int(mFlightFrame);
    if (frame < 0 || frame >= ball.mCount)
        return;
    Matrix m;
    if (mFlightVelocity.mX > 0.0f)
        m.Scale(-1.0f, 1.0f, 1.0f);
    m.Translate(hero->mPos.mX, hero->mPos.mY, 0.0f);
    gG.SetColor(kWhite);
    ball.mSprite[size_t(frame)].Draw(m);
}
