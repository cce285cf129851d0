// Bomb: construction, the shrink, the fuse, the explosion and the drawing with its glow.
#include "game/Bomb.h"

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// A draw the bomb does not use; it keeps the numbers that every later draw of a board's
// set-up gives as the game has always had them.
constexpr int kUnusedDraw = 60;

// Smoke puffs start this far out: (0..24 + 20) quarters of a pixel, 5 to 11 pixels.
constexpr int kPuffDistanceRange = 25;
constexpr int kPuffDistanceBase = 20;
constexpr float kPuffDistanceUnit = 0.25f;
constexpr float kPuffSpeedDivisor = 20.0f;
constexpr float kPuffFriction = 0.95f;
constexpr float kPuffScaleBase = 0.8f;
constexpr float kPuffScaleRange = 0.8f;
constexpr float kPuffAlphaBase = 0.3f;
constexpr float kPuffAlphaRange = 0.5f;
constexpr int kFullTurn = 360;
// The smoke darkens, blue fastest and red slowest.
const Color kPuffDarkening(-0.005f, -0.01f, -0.02f, 0.0f);

const Color kRedGlow(1.0f, 0.0f, 0.0f, 0.75f);
const Color kPinkGlow(1.0f, 0.5f, 0.5f, 0.5f);
const Color kYellowGlow(1.0f, 1.0f, 0.0f, 0.5f);

} // namespace

Bomb::Bomb()
{
    mType = PieceType::Bomb;
    mBlink.mPeriod = kBlinkPeriod;
    gRand.Get(kUnusedDraw);
    mBlink.mOn = gRand.Get(2) == 1;
    mVariant = gRand.Get(kLooks);
}

void Bomb::Generate()
{
    if (!mPoints.empty())
        mPos = mPoints.front();
}

void Bomb::Update()
{
    if (mTaken)
    {
        // A taken bomb only shrinks, whatever its fuse.
        mScale *= kShrink;
        if (mScale <= kGoneScale)
            Kill();
        return;
    }
    if (!mFuseLit)
        return;
    if (--mFuse > 0)
        return;
    Explode();
}

void Bomb::Explode()
{
    Kill();
    if (!gApp || !gApp->mGame || !gApp->mGame->mBoard)
        return;
    Board* board = gApp->mGame->mBoard;
    gApp->mSoundBigExplode.Play(1.0f);
    board->mShakeTicks = kBoardShake;
    LayBlast(board);
    board->CheckBombs();
    LaySmokeRing(board);
    ZubBrovane* hero = board->HeroInPlay();
    if (hero && gMath.Distance(hero->mPos.mX, hero->mPos.mY, mPos.mX, mPos.mY) < kKillReach)
        hero->DeathByExplosion(mPos);
}

void Bomb::LayBlast(Board* board)
{
    auto blast = new Animator_Sprite(&gApp->mDisintegratorBlast);
    blast->mPos = mPos;
    blast->mScale = kBlastScale;
    blast->mScaleStep = -kBlastShrink;
    blast->mRotation = float(gRand.Get(kFullTurn));
    blast->mColor = Color(1.0f, 1.0f, 1.0f, kBlastAlpha);
    board->mFrontEffects += blast;
}

void Bomb::LaySmokeRing(Board* board)
{
    int step = mSunk ? kSunkRingStep : kRingStep;
    for (int angle = 0; angle < kFullTurn; angle += step)
    {
        float distance =
            float(gRand.Get(kPuffDistanceRange) + kPuffDistanceBase) * kPuffDistanceUnit;
        Point offset = gMath.AngleToVector(float(angle)) * distance;
        auto puff = new Animator_Sprite(&gApp->mExhaust);
        puff->mPos = mPos + offset;
        puff->mScale = kPuffScaleBase + kPuffScaleRange * gRand.GetFraction();
        puff->mRotation = float(gRand.Get(kFullTurn));
        puff->mRotationStep = gRand.GetFraction(true);
        puff->mAlpha = kPuffAlphaBase + kPuffAlphaRange * gRand.GetFraction();
        puff->mVelocity = offset / kPuffSpeedDivisor;
        puff->mFriction = Point(kPuffFriction, kPuffFriction);
        puff->mColorStep = kPuffDarkening;
        puff->mAlphaStep = mSunk ? kSunkRingFade : kRingFade;
        board->mFrontEffects += puff;
    }
}

std::optional<Color> Bomb::Glow() const
{
    if (!mFuseLit || mFuse > kYellowFuse)
        return std::nullopt;
    if (mFuse <= kRedFuse)
        return kRedGlow;
    return mFuse <= kPinkFuse ? kPinkGlow : kYellowGlow;
}

void Bomb::Draw()
{
    if (mScale == 0.0f || !gApp)
        return;
    // The shake is for the eye only, so it draws from the drawing's own generator.
    Point shake;
    if (Shaking())
        shake = gMath.GetRandomPoint(kShakeRadius, &gApp->mDrawRand);
    gG.mTranslate += shake;
    Matrix m;
    m.Scale(mScale, mScale, mScale);
    m.Translate(mPos.mX, mPos.mY, 0.0f);
    DrawFrame(m);
    gG.mTranslate -= shake;
}

void Bomb::DrawFrame(const Matrix& m)
{
    SpriteStrip* strip = &Drawn().mBomb;
    strip->Reference();
    int frame = mVariant + kLooks * (mBlink.mOn ? 1 : 0);
    if (frame < 0 || frame >= strip->mCount)
        return;
    Sprite& picture = strip->mSprite[frame];
    picture.Draw(m);
    std::optional<Color> glow = Glow();
    if (!glow)
        return;
    // The same frame again as a silhouette in the glow's colour; it does not blink.
    bool silhouette = gG.mRenderWhite;
    gG.PushColor();
    gG.RenderWhite(true);
    gG.SetColor(*glow);
    picture.Draw(m);
    gG.RenderWhite(silhouette);
    gG.PopColor();
}
