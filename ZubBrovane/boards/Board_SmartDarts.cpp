// Board_SmartDarts: the held girders and their drops, the traps and the super-dart spawner.
#include "boards/Board_SmartDarts.h"

#include "ZubBrovaneApp.h"
#include "actors/SuperDart.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/GameObject.h"
#include "gfx/Graphics.h"

namespace {

// The bombs that drop the first and the second girder.
const Point kFirstDropBomb(85.0f, 209.0f);
// GotBomb matches a taken bomb against these by exact equality of position, so each must equal a
// bomb place in the level. The first starts mDrops[0], which holds the level's last girder; the
// second starts mDrops[1].
const Point kSecondDropBomb(713.0f, 209.0f);

// The bomb over the hero's arrival cuts the floor and ladder under it; later heroes arrive at
// the top of the page instead. The bomb under the second floor opens it from above. Either of
// the outer bombs of the bottom floor cuts both side ladders, either of the inner bombs the
// floor above them.
std::vector<DisintegratorTrap> Traps()
{
    // Each entry gives the bomb places that spring it, the cuts it makes, and pairs of points for
    // its beams. Row order matters: GotBomb compares Spring's result with kTopTrap, so the entry
    // that cuts the arrival floor has to stay first.
    return {
        {{Point(400.0f, 32.0f)},
         {{TrapCut::Band1, Rect(377.0f, 95.0f, 44.0f, 53.0f)}},
         {{Point(400.0f, 600.0f), Point(400.0f, 126.0f)}}},
        {{Point(399.0f, 278.0f)},
         {{TrapCut::Band1, Rect(351.0f, 196.0f, 94.0f, 36.0f)}},
         {{Point(400.0f, 0.0f), Point(400.0f, 214.0f)}}},
        {{Point(221.0f, 469.0f), Point(577.0f, 469.0f)},
         {{TrapCut::Whole, Rect(306.0f, 439.0f, 0.0f, 0.0f)},
          {TrapCut::Whole, Rect(489.0f, 439.0f, 0.0f, 0.0f)}},
         {{Point(-50.0f, 239.0f), Point(306.0f, 439.0f)},
          {Point(850.0f, 239.0f), Point(489.0f, 439.0f)}}},
        {{Point(352.0f, 469.0f), Point(448.0f, 469.0f)},
         {{TrapCut::Band1, Rect(265.0f, 356.0f, 262.0f, 54.0f)}},
         {{Point(0.0f, 0.0f), Point(350.0f, 383.0f)},
          {Point(800.0f, 0.0f), Point(450.0f, 383.0f)}}},
    };
}

// The dust where a dropped girder lands, in blue-white puffs blown out from each end.
constexpr int kDustPuffs = 10;
constexpr float kDustSpread = 10.0f;
constexpr float kDustScale = 0.5f;
constexpr float kDustScaleBase = 0.8f;
constexpr float kDustScaleRange = 0.8f;
constexpr int kFullTurn = 360;
constexpr float kDustAlpha = 0.3f;
constexpr float kDustAlphaRange = 0.5f;
constexpr float kDustFade = 0.005f;
const Color kDustColor(0.25f, 0.65f, 1.0f, 1.0f);
constexpr float kDustOutward = 4.0f;
constexpr float kDustUpDown = 2.0f;
constexpr float kDustFriction = 0.95f;

} // namespace

// mTraps is built from the table in the initializer, before SetUpBoard loads the level. The first
// pass removes the last girder, so the second finds the one before it. With fewer girders a drop
// keeps a null piece, and UpdateDrop and Draw pass it by.
Board_SmartDarts::Board_SmartDarts(Game* game) : Board(game), mTraps(Traps())
{
    SetUpBoard(*this, BoardId::SmartDarts);
    for (GirderDrop& drop : mDrops)
        drop.mPiece = TakeLastGirder();
}

const char* Board_SmartDarts::Name()
{
    return BoardEntryOf(BoardId::SmartDarts).mName;
}

Board_SmartDarts::~Board_SmartDarts() = default;

// Once it is removed from mPieces, the girder is held only by the returned pointer until Land
// hands it back.
std::unique_ptr<GameObject> Board_SmartDarts::TakeLastGirder()
{
    for (int i = mPieces.mList.mCount - 1; i >= 0; --i)
    {
        auto* piece = static_cast<GameObject*>(mPieces.mList.mData[i]);
        if (piece->mType != PieceType::Girder)
            continue;
        mPieces -= piece;
        return std::unique_ptr<GameObject>(piece);
    }
    return nullptr;
}

void Board_SmartDarts::Update()
{
    Board::Update();
    for (GirderDrop& drop : mDrops)
        UpdateDrop(drop);
    UpdateDarts();
}

// Height falls by the speed before the speed grows, so the first update moves nothing. From 300 px
// the girder has fallen 0.125 × n × (n − 1) after n updates, which first reaches 300 on the 50th
// update.
void Board_SmartDarts::UpdateDrop(GirderDrop& drop)
{
    if (!drop.mPiece || !drop.mFalling)
        return;
    drop.mHeight -= drop.mSpeed;
    drop.mSpeed += kDropGravity;
    if (drop.mHeight <= 0.0f)
        Land(drop);
}

// Releasing the piece into mPieces leaves mPiece null, which stops UpdateDrop and Draw for this
// drop while mFalling stays true. A piece with fewer than two points lands without dust.
void Board_SmartDarts::Land(GirderDrop& drop)
{
    const std::vector<Point>& ends = drop.mPiece->mPoints;
    if (ends.size() >= 2)
    {
        LandingDust(ends[0], 1.0f);
        LandingDust(ends[1], -1.0f);
    }
    mPieces += drop.mPiece.release();
    mShakeTicks = kLandingShake;
    mApp->mSoundRubbleSmash.Play(1.0f);
}

// Each puff starts up to 10 px from the end. Its sideways speed takes the sign of side and, once
// halved, is at most 2 px per update.
void Board_SmartDarts::LandingDust(Point end, float side)
{
    for (int i = 0; i < kDustPuffs; ++i)
    {
        auto* puff = new Animator_Sprite(&mApp->mExhaust);
        const float spread = gRand.GetFloat(kDustSpread);
        puff->mPos = end + gMath.AngleToVector(&gRand) * spread;
        puff->mScale = kDustScale * (kDustScaleBase + kDustScaleRange * gRand.GetFraction());
        puff->mRotation = float(gRand.Get(kFullTurn));
        puff->mRotationStep = gRand.GetFraction(true);
        puff->mAlpha = kDustAlpha + kDustAlphaRange * gRand.GetFraction();
        puff->mAlphaStep = kDustFade;
        puff->mColor = kDustColor;
        const float outward = side * gRand.GetFloat(kDustOutward);
        puff->mVelocity = Point(outward, gRand.GetFloat(kDustUpDown, true)) * 0.5f;
        puff->mFriction = Point(kDustFriction, kDustFriction);
        mBackEffects += puff;
    }
}

// With no dart flying, each update draws from 300 values and sends a dart only on 100. With one
// flying it draws from 800, and with two or more it sends none.
void Board_SmartDarts::UpdateDarts()
{
    const int flying = mActors.CountID(ActorID::Dart);
    if (flying >= kMostDarts)
        return;
    if (gRand.Get(flying == 1 ? kSecondDartChance : kFirstDartChance) != kDartDraw)
        return;
    auto* dart = new SuperDart(this);
    dart->mVelocity *= kDartSpeed;
    mActors += dart;
}

void Board_SmartDarts::StartDrop(GirderDrop& drop)
{
    drop.mFalling = true;
    mApp->mSoundRubbleFall.Play(1.0f);
    mFlashColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
}

// The checks form a chain, so a drop bomb never springs a trap. Only the top trap's row moves the
// arrival point.
void Board_SmartDarts::GotBomb(Bomb* bomb)
{
    const Point at = bomb->mPos;
    if (at == kFirstDropBomb)
        StartDrop(mDrops[0]);
    else if (at == kSecondDropBomb)
        StartDrop(mDrops[1]);
    else if (mTraps.Spring(*this, at) == kTopTrap)
        mHeroStart = Point(kTopStartX, kTopStartY);
}

// Held girders are out of mPieces, so Board::Draw skips them. A falling girder is drawn lifted by
// its height, and the shift is undone at once.
void Board_SmartDarts::Draw()
{
    Board::Draw();
    for (GirderDrop& drop : mDrops)
    {
        if (!drop.mPiece || !drop.mFalling)
            continue;
        gG.Translate(0.0f, -drop.mHeight);
        drop.mPiece->Draw();
        gG.Translate(0.0f, drop.mHeight);
    }
}
