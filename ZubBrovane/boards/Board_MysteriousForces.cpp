// Board_MysteriousForces: the mirror with its flash and sparkles, the dart and the arcs.
#include "boards/Board_MysteriousForces.h"

#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "actors/SmartDart.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "core/Matrix.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

constexpr const char* kArcName = "textures\\backgrounds\\arc";

// The sparkles fall over the left of the board and shrink away in 25 to 50 updates.
constexpr int kSparkles = 50;
constexpr int kSparkleSpanX = 480;
constexpr int kSparkleSpanY = 525;
constexpr int kFullTurn = 360;
constexpr float kSparkleSpin = 3.0f;
constexpr float kSparkleShrink = -0.04f;
// The ring swells from the middle of the page and fades in 25 updates.
const Point kRingCentre(400.0f, 300.0f);
constexpr float kRingSwell = 0.5f;
constexpr float kRingAlpha = 0.5f;
constexpr float kRingFade = 0.02f;

// The arcs turn about a point just left of and above the middle of the page, breathing by 2 %.
const Point kArcCentre(395.0f, 258.0f);
const Color kArcColor(1.0f, 1.0f, 1.0f, 0.35f);
constexpr float kSlowTurn = 1.2f;
constexpr float kBreath = 0.02f;

float Mirrored(float x)
{
    return Board_MysteriousForces::kMirrorX - (x - Board_MysteriousForces::kMirrorX);
}

} // namespace

Board_MysteriousForces::Board_MysteriousForces(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::MysteriousForces);
    mArc.Load(kArcName);
}

const char* Board_MysteriousForces::Name()
{
    return BoardEntryOf(BoardId::MysteriousForces).mName;
}

void Board_MysteriousForces::Update()
{
    Board::Update();
    if (mDarts.Due(mActors))
        mActors += new SmartDart(this);
}

void Board_MysteriousForces::MirrorPiece(GameObject& piece)
{
    for (Point& p : piece.mPoints)
        p.mX = Mirrored(p.mX);
    if (piece.mType == PieceType::Girder)
        std::reverse(piece.mPoints.begin(), piece.mPoints.end());
    piece.Generate();
}

void Board_MysteriousForces::MirrorLevel()
{
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
        MirrorPiece(*static_cast<GameObject*>(o));
    if (!mHero)
        return;
    // A climbing hero stays on his ladder; his facing and speed stay as they were.
    mHero->mPos.mX = Mirrored(mHero->mPos.mX);
    mHero->mLadderAnchor.mX = Mirrored(mHero->mLadderAnchor.mX);
}

void Board_MysteriousForces::GotBomb(Bomb*)
{
    mApp->mSoundTheForce.Play(1.0f);
    MirrorLevel();
    mFlashColor = Color(1.0f, 1.0f, 1.0f, 1.0f);
    Sparkle();
}

void Board_MysteriousForces::Sparkle()
{
    for (int i = 0; i < kSparkles; ++i)
    {
        auto* sparkle = new Animator_Sprite(&mApp->mGlareLight);
        const float y = float(gRand.Get(kSparkleSpanY));
        sparkle->mPos = Point(float(gRand.Get(kSparkleSpanX)), y);
        sparkle->mRotation = float(gRand.Get(kFullTurn));
        sparkle->mRotationStep = gRand.GetFloat(kSparkleSpin, true);
        sparkle->mScale = 1.0f + gRand.GetFraction();
        sparkle->mScaleStep = kSparkleShrink;
        mBackEffects += sparkle;
    }
    auto* ring = new Animator_Sprite(&mApp->mBlastOutline);
    ring->mPos = kRingCentre;
    ring->mRotation = float(gRand.Get(kFullTurn));
    ring->mScaleStep = kRingSwell;
    ring->mAlpha = kRingAlpha;
    ring->mAlphaStep = kRingFade;
    mBackEffects += ring;
}

void Board_MysteriousForces::DrawBackground()
{
    if (gG.mSafeMode)
        return;
    const float c = float(mApp->mUpdateCount);
    const float a = gMath.ToRadians(float(mApp->mUpdateCount % kFullTurn));
    const float scales[] = {1.0f - kBreath * std::sin(a), 1.0f + kBreath * std::cos(a)};
    const float turns[] = {c / kSlowTurn, -c};
    gG.SetColor(kArcColor);
    for (int i = 0; i < 2; ++i)
    {
        Matrix m;
        m.RotateZ(turns[i]);
        m.Scale(scales[i], scales[i], 1.0f);
        m.Translate(kArcCentre.mX, kArcCentre.mY, 0.0f);
        mArc.Draw(m);
    }
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, 1.0f));
}
