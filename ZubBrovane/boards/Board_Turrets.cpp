// Board_Turrets: the turning rays, cut at the walls, their sparks, the hero they burn and the
// hum of their impacts, and the drawing of the beams and the turret.
#include "boards/Board_Turrets.h"

#include "ZubBrovaneApp.h"
#include "boards/BoardTable.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

// The hero burns in the colour of the beam's core.
const Color kBurn(1.0f, 0.5f, 0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// Sparks fly 1 to 3 px out from the impact, drift on slowly and cool from pale orange to dark
// red while they fade, in about a second at most.
constexpr int kSparkReach = 3;
constexpr float kSparkSlowness = 300.0f;
constexpr float kSparkFriction = 0.92f;
constexpr float kSparkScale = 0.4f;
constexpr float kSparkScaleRange = 0.4f;
constexpr float kSparkShrink = 0.5f;
constexpr int kFullTurn = 360;
constexpr float kSparkAlpha = 0.3f;
constexpr float kSparkAlphaRange = 0.5f;
constexpr float kSparkFade = 0.0175f;
const Color kSparkColor(1.0f, 0.75f, 0.5f, 1.0f);
const Color kSparkCooling(-0.025f, -0.05f, -0.1f, 0.0f);

// Each beam is drawn as 1 px lines shifted by up to this much either way: 5 px thick.
constexpr int kBeamReach = 2;

} // namespace

Board_Turrets::Board_Turrets(Game* game) : Board(game)
{
    SetUpBoard(*this, BoardId::Turrets);
    FindWallEdges();
    mRayAngle = gRand.GetFloat(float(kFullTurn));
}

const char* Board_Turrets::Name()
{
    return BoardEntryOf(BoardId::Turrets).mName;
}

void Board_Turrets::FindWallEdges()
{
    mWallEdges.clear();
    for (Object* o : ListWalk<Object>(mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType != PieceType::Wall || piece->mPoints.size() < 2)
            continue;
        const Rect& b = piece->mBounds;
        const Point topLeft(b.mX, b.mY);
        const Point topRight(b.Right(), b.mY);
        const Point bottomLeft(b.mX, b.Bottom());
        const Point bottomRight(b.Right(), b.Bottom());
        mWallEdges.insert(mWallEdges.end(),
                          {Line(topLeft, topRight), Line(bottomLeft, bottomRight),
                           Line(topLeft, bottomLeft), Line(topRight, bottomRight)});
    }
}

Board_Turrets::RayEnd Board_Turrets::CutRay(Point direction) const
{
    const Point turret(kTurretX, kTurretY);
    const Line ray(turret, turret + direction * kRayLength);
    RayEnd end{ray.mEnd, false};
    // Farther than any crossing on the page can be.
    float nearest = 99999.0f;
    for (const Line& edge : mWallEdges)
    {
        Point crossing;
        if (!ray.Intersect(edge, &crossing))
            continue;
        const float distance = gMath.Distance(turret.mX, turret.mY, crossing.mX, crossing.mY);
        if (distance < nearest)
        {
            nearest = distance;
            end = {crossing, true};
        }
    }
    return end;
}

void Board_Turrets::Update()
{
    Board::Update();
    mRayAngle += mGame->mSlowMotion ? kSlowTurn : kTurn;
    const Point direction = gMath.AngleToVector(mRayAngle);
    const Point directions[] = {direction, -direction};
    bool impact = false;
    for (int i = 0; i < 2; ++i)
    {
        const RayEnd end = CutRay(directions[i]);
        mRays[i] = Line(Point(kTurretX, kTurretY), end.mEnd);
        if (!end.mCut)
            continue;
        Spark(end.mEnd);
        impact = true;
    }
    BurnHero();
    AudioLooper& hum = mApp->mLoopDeathRayImpact;
    if (!impact)
        hum.Dec();
    else if (hum.mUsers == 0)
        hum.Inc();
}

void Board_Turrets::Spark(Point at)
{
    const float reach = float(1 + gRand.Get(kSparkReach));
    const Point offset = gMath.AngleToVector(&gRand) * reach;
    auto* spark = new Animator_Sprite(&mApp->mExhaust);
    spark->mPos = at + offset;
    spark->mVelocity = offset / kSparkSlowness;
    spark->mFriction = Point(kSparkFriction, kSparkFriction);
    spark->mScale = (kSparkScale + kSparkScaleRange * gRand.GetFraction()) * kSparkShrink;
    spark->mRotation = float(gRand.Get(kFullTurn));
    spark->mRotationStep = gRand.GetFraction(true);
    spark->mAlpha = kSparkAlpha + kSparkAlphaRange * gRand.GetFraction();
    spark->mAlphaStep = kSparkFade;
    spark->mColor = kSparkColor;
    spark->mColorStep = kSparkCooling;
    mBackEffects += spark;
}

void Board_Turrets::BurnHero()
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return;
    const Point radii = Player::HeroBody();
    for (const Line& ray : mRays)
    {
        if (gMath.EllipseIntersectLine(hero->mPos, radii, ray))
        {
            hero->DeathByDeathRay(kBurn);
            return;
        }
    }
}

void Board_Turrets::Draw()
{
    Board::Draw();
    DrawRays();
    gG.SetColor(kWhite);
    mApp->mDeathRayTurret.DrawEx(kTurretX, kTurretY, mRayAngle, 1.0f);
    mApp->mDeathRayCenter.Center(kTurretX, kTurretY);
}

// The beams flicker between orange and yellow and in strength from frame to frame; the
// flicker is for the eye only, so it draws from the drawing's own generator.
void Board_Turrets::DrawRays()
{
    Random& flicker = mApp->mDrawRand;
    const float green = 0.5f + 0.5f * flicker.GetFraction();
    gG.SetColor(Color(1.0f, green, 0.0f, flicker.GetFraction()));
    for (int dy = -kBeamReach; dy <= kBeamReach; ++dy)
        for (int dx = -kBeamReach; dx <= kBeamReach; ++dx)
        {
            gG.Translate(float(dx), float(dy));
            for (const Line& ray : mRays)
                gG.DrawLine(ray.mStart.mX, ray.mStart.mY, ray.mEnd.mX, ray.mEnd.mY);
            gG.Translate(float(-dx), float(-dy));
        }
}
