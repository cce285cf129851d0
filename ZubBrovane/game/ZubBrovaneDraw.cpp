// The hero's drawing: his rope wigglers, his picture for the mode or the death, and the ship
// he rides. Every picture comes from his picture table, so the copies that replace entries
// of it are drawn by the same code. The pictures face left; facing right mirrors them.
// Whatever jitters here draws from the drawing's own generator, never from the game's.
#include <algorithm>
#include <cmath>

#include "ZubBrovaneApp.h"
#include "actors/Ball.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Color kBurntTint(1.0f, 0.85f, 0.75f, 1.0f);

// Most poses are drawn this far above his position; the cannon 2 px, the energize not at all.
constexpr float kPoseLift = 4.0f;
constexpr float kCannonLift = 2.0f;
constexpr float kClimbShift = -1.0f;
constexpr int kClimbFrames = 25;
constexpr float kClimbFrameScale = 0.5f;

// The gun held up, held down, held level, and its recoil, nudged from his position.
constexpr float kGunUpX = 2.0f;
constexpr float kGunUpY = 1.0f;
constexpr float kGunDownY = -3.0f;
constexpr float kGunLevelX = 7.0f;
constexpr float kRecoilX = 2.5f;
constexpr int kRecoilTicks = 20;

// The cannon's charge glow, by aim (down, level, up) from the picture's corner, facing left;
// it brightens over half the charge and then blinks until the shot.
const Point kGlowPoint[] = {Point(5.0f, 7.0f), Point(6.0f, -8.0f), Point(7.0f, -18.0f)};
constexpr int kGlowLastTick = 74;
constexpr float kGlowRiseTicks = 37.0f;
constexpr float kPictureWidth = 54.0f;
constexpr float kPictureHalf = 27.0f;

// The dart death: the stars and the hero jitter within this radius; the stars rest while
// the count is between the bounds, and the hero shows charred from the upper one on.
constexpr float kDartJitter = 4.0f;
constexpr int kDartTilt = 5;
constexpr int kDartRestFrom = 50;
constexpr int kDartRestTo = 60;
constexpr int kDartShockChance = 3;
constexpr float kDartGhostAlpha = 0.25f;
constexpr int kDartHideChance = 5;
constexpr int kFullTurn = 360;

// The death ray's glare grows and fades over its count.
constexpr float kRayGlareSize = 0.35f;

// Burnt pictures cycle every 5 updates; steam grows a pink glow over 125 updates.
constexpr int kBurntFrameTicks = 5;
constexpr int kBurntFrames = 4;
const Color kSteamGlow(1.0f, 0.75f, 0.75f, 1.0f);
constexpr float kSteamGlowTicks = 125.0f;

// Burnt by a hot ball: degrees his shrinking body turns per pixel the ball rolls.
constexpr float kBurnTurn = -4.0f;

// Frozen: the last pose tinted blue inside the cube, which sits a little higher.
const Color kFrozen(0.75f, 0.75f, 1.0f, 1.0f);
constexpr float kCubeLift = 7.0f;

// Draws with silhouette rendering on, and puts it back as it was.
template <class Drawing>
void AsSilhouette(Drawing draw)
{
    bool was = gG.mRenderWhite;
    gG.RenderWhite(true);
    draw();
    gG.RenderWhite(was);
}

} // namespace

void ZubBrovane::Draw()
{
    mEffects.Draw();
    if (mPresent && mDrawn)
    {
        if (mMode == HeroMode::Dying)
            DrawD();
        else
            DrawPose();
    }
    // The ship shows over him, also while it brings or takes him away unseen.
    if (mInShip)
        DrawShip();
}

Matrix ZubBrovane::Posed(Point at, bool mirrored, float degrees) const
{
    Matrix m;
    if (mirrored && mFacing == 1)
        m.Scale(-1.0f, 1.0f, 1.0f);
    if (degrees != 0.0f)
        m.RotateZ(degrees);
    m.Translate(at.mX, at.mY, 0.0f);
    return m;
}

void ZubBrovane::DrawPicture(Sprite* picture, const Matrix& m, bool remember)
{
    if (!picture)
        return;
    picture->Draw(m);
    if (!remember)
        return;
    mLastSprite = picture;
    mLastMatrix = m;
}

int ZubBrovane::ClimbFrame(float fromY) const
{
    return std::abs(Trunc((mPos.mY - fromY) * kClimbFrameScale) % kClimbFrames);
}

void ZubBrovane::DrawPose()
{
    Point at(mPos.mX, mPos.mY - kPoseLift);
    switch (mMode)
    {
    case HeroMode::Walk:
    case HeroMode::Gun: DrawWalking(); break;
    case HeroMode::Jump:
        if (mThrownPose == kNotThrown)
            DrawPicture(mSprites[mHasCannon ? HeroPicture::JumpCannon : HeroPicture::Jump].Frame(0),
                        Posed(at, true), true);
        else
            DrawPicture(mSprites[HeroPicture::Broken].Frame(mThrownPose), Posed(at, false), false);
        break;
    case HeroMode::Ladder:
    case HeroMode::GunClimb: DrawClimbing(); break;
    case HeroMode::Rope:
        DrawPicture(mSprites[HeroPicture::Slide].Frame(Trunc(mSlideFrame)), Posed(at, false), true);
        break;
    case HeroMode::Chain:
        if (mNearChainTop)
            DrawPicture(mSprites[HeroPicture::Climb].Frame(ClimbFrame(mChainGrabPoint.mY)),
                        Posed(at, false), true);
        else
            DrawPicture(mSprites[HeroPicture::Chain].Frame(Trunc(mChainFrame)), Posed(at, false),
                        true);
        break;
    case HeroMode::Energize:
        DrawPicture(mSprites[HeroPicture::Energize].Frame(0), Posed(mPos, false), true);
        break;
    case HeroMode::Cannon: DrawCannon(); break;
    default: break;
    }
}

// Standing or running, with the cannon, the gun (raised, lowered, level or recoiling) or
// empty-handed. He runs in a frame in which his run has advanced.
void ZubBrovane::DrawWalking()
{
    bool running = mRunFrame != mLastRunFrame;
    bool right = mFacing == 1;
    int picture = running ? HeroPicture::Run : HeroPicture::Standing;
    Point nudge;
    if (mHasCannon)
    {
        picture = running ? HeroPicture::RunCannon : HeroPicture::StandingCannon;
    }
    else if (mHasGun && running)
    {
        picture = HeroPicture::RunGun;
    }
    else if (mHasGun && mControls.Held(Control::Up))
    {
        picture = HeroPicture::StandingGunUp;
        nudge = Point(right ? -kGunUpX : kGunUpX, kGunUpY);
    }
    else if (mHasGun && mControls.Held(Control::Down))
    {
        picture = HeroPicture::StandingGunDown;
        nudge = Point(0.0f, kGunDownY);
    }
    else if (mHasGun)
    {
        picture = HeroPicture::StandingGun;
        nudge = Point(right ? kGunLevelX : -kGunLevelX, 0.0f);
        if (mMode == HeroMode::Gun && mGunTicks < kRecoilTicks)
        {
            picture = HeroPicture::StandingGunRecoil;
            nudge.mX += right ? -kRecoilX : kRecoilX;
        }
    }
    Point at(mPos.mX + nudge.mX, mPos.mY - kPoseLift + nudge.mY);
    DrawPicture(mSprites[picture].Frame(Trunc(mRunFrame)), Posed(at, true), true);
}

// The climb frame follows his height on the ladder, the same up or down; after a gun shot
// from the ladder he shows the shot until he moves.
void ZubBrovane::DrawClimbing()
{
    Matrix m = Posed(Point(mPos.mX + kClimbShift, mPos.mY - kPoseLift), false);
    int frame = ClimbFrame(mLadderAnchor.mY);
    if (mHasCannon)
        DrawPicture(mSprites[HeroPicture::ClimbCannon].Frame(frame), m, true);
    else if (mHasGun && mLadderShotY == mPos.mY)
        DrawPicture(mSprites[HeroPicture::ClimbGun].Frame(mLadderShotDir.mY < 0.0f ? 0 : 1), m,
                    true);
    else
        DrawPicture(mSprites[HeroPicture::Climb].Frame(frame), m, true);
}

// The raised cannon and, while it charges, its glow where the shot will leave. Copies drawn
// in a colour without red show no glow.
void ZubBrovane::DrawCannon()
{
    DrawPicture(mSprites[HeroPicture::AimCannon].Frame(mCannonAim),
                Posed(Point(mPos.mX, mPos.mY - kCannonLift), true), true);
    if (mCannonTicks > kGlowLastTick || gG.mColor.mRed == 0.0f)
        return;
    float alpha = float(mCannonTicks) / kGlowRiseTicks;
    if (alpha > 1.0f)
        alpha = mCannonBlink.mOn ? 1.0f : 0.0f;
    Point glow = kGlowPoint[mCannonAim];
    if (mFacing == 1)
        glow.mX = kPictureWidth - glow.mX;
    gG.PushColor();
    gG.SetColor(Color(1.0f, 1.0f, 1.0f, alpha));
    mApp->mGlareHalo.Center(mPos.mX + glow.mX - kPictureHalf, mPos.mY + glow.mY - kCannonLift);
    gG.PopColor();
}

// The ship points where it flies (0 up, clockwise) and shakes as it hands him over.
void ZubBrovane::DrawShip()
{
    Point heading = mShipPos - mShipPrevPos;
    float degrees = gMath.ToDegrees(std::atan2(heading.mX, 0.0f - heading.mY)) + float(kFullTurn);
    Random& jitter = mApp->mDrawRand;
    Point shake(jitter.GetFraction(true) * mShipShake, jitter.GetFraction(true) * mShipShake);
    Matrix m;
    m.RotateZ(degrees);
    m.Translate(mShipPos.mX + shake.mX, mShipPos.mY + shake.mY, 0.0f);
    DrawPicture(mSprites[HeroPicture::Ship].Frame(0), m, false);
}

void ZubBrovane::DrawD()
{
    gG.PushColor();
    Point centre = mPos;
    bool redShows = gG.mColor.mRed != 0.0f;
    // Burnt by a fireball, he glows its colour until he is gone.
    if (mFireballCarry && redShows)
        gG.SetColor(kBurntTint);
    switch (mDeathType)
    {
    case DeathType::Fall:
    case DeathType::LaserBolt:
    case DeathType::Fireball:
        DrawPicture(mSprites[HeroPicture::Broken].Frame(mDeathPose),
                    Posed(Point(mPos.mX, mPos.mY - kPoseLift), false, mDeathSpin[0]), false);
        break;
    case DeathType::Dart:
        if (mDeathTicks > 0)
            DrawDartDeath();
        break;
    case DeathType::DeathRay:
        if (redShows)
            DrawDeathRayDeath();
        break;
    case DeathType::Explosion:
        if (redShows)
            AsSilhouette([&] {
                DrawPicture(mSprites[HeroPicture::Broken].Frame(mDeathPose),
                            Posed(centre, false, mDeathSpin[0]), false);
            });
        break;
    case DeathType::HotBall: DrawHotBallDeath(); break;
    case DeathType::Hailstone:
    case DeathType::Steam:
    {
        int frame = (mApp->mUpdateCount / kBurntFrameTicks) % kBurntFrames;
        Sprite* burnt = mSprites[HeroPicture::Burnt].Frame(frame);
        DrawPicture(burnt, Posed(centre, true), false);
        if (mDeathType != DeathType::Steam)
            break;
        // Steam: a pinkish white grows over him.
        AsSilhouette([&] {
            Color glow = kSteamGlow;
            glow.mAlpha = std::min(1.0f, float(mDeathTicks) / kSteamGlowTicks);
            gG.SetColor(glow);
            DrawPicture(burnt, Posed(centre, true), false);
            gG.SetColor(kWhite);
        });
        break;
    }
    case DeathType::Ice: DrawIceDeath(); break;
    // Swallowed or eaten, nothing of him shows.
    default: break;
    }
    gG.PopColor();
}

void ZubBrovane::DrawDartDeath()
{
    Random& jitter = mApp->mDrawRand;
    auto jittered = [&](float degrees) {
        Matrix m;
        m.RotateZ(degrees);
        Point at = mPos + gMath.GetRandomPoint(kDartJitter, &jitter);
        m.Translate(at.mX, at.mY, 0.0f);
        return m;
    };
    if (mDeathTicks < kDartRestFrom || mDeathTicks > kDartRestTo)
    {
        for (float spin : mDeathSpin)
            mApp->mShockStar.Draw(jittered(spin));
        mApp->mShockStarOutline.Draw(jittered(float(jitter.Get(kFullTurn))));
    }
    Matrix m = jittered(float(jitter.Get(kDartTilt, true)));
    Sprite* shocked = mSprites[HeroPicture::Shock].Frame(0);
    if (mDeathTicks < kDartRestFrom)
    {
        if (jitter.Get(kDartShockChance) == 0)
        {
            DrawPicture(shocked, m, false);
            return;
        }
        gG.SetColor(Color(1.0f, 1.0f, 1.0f, kDartGhostAlpha));
        DrawPicture(shocked, m, false);
        gG.SetColor(kWhite);
        DrawPicture(mSprites[HeroPicture::Shock].Frame(1), m, false);
        return;
    }
    if (mDeathTicks >= kDartRestTo)
        gG.SetColor(Color(0.0f, 0.0f, 0.0f, jitter.Get(kDartHideChance) == 0 ? 0.0f : 1.0f));
    DrawPicture(shocked, m, false);
}

// His last pose as a silhouette in the ray's colour narrows to a line and shrinks away; then
// a glare flashes where he stood.
void ZubBrovane::DrawDeathRayDeath()
{
    if (mDeathFade > 0.0f && mLastSprite)
    {
        gG.PushColor();
        AsSilhouette([&] {
            gG.SetColor(mDeathColor);
            Matrix m = mLastMatrix;
            Vector at = m.GetTranslate();
            m.SetTranslate(Vector());
            m.Scale(std::clamp(mDeathFade, 0.0f, 1.0f), std::clamp(3.0f * mDeathFade, 0.0f, 1.0f),
                    1.0f);
            m.SetTranslate(at);
            mLastSprite->Draw(m);
        });
        gG.PopColor();
    }
    float size = std::sin(gMath.ToRadians(2.0f * float(mDeathTicks))) * kRayGlareSize;
    Matrix glare;
    glare.Scale(size, size, size);
    glare.RotateZ(float(mDeathTicks));
    glare.Translate(mPos.mX, mPos.mY, 0.0f);
    mApp->mGlareLight.Draw(glare);
}

// His last pose shrinks onto the ball and turns as the ball carries him sideways.
void ZubBrovane::DrawHotBallDeath()
{
    if (!mLastSprite || !mCarrier)
        return;
    const Point ball = mCarrier->mPos;
    Matrix m;
    if (mFacing == 1)
        m.Scale(-1.0f, 1.0f, 1.0f);
    m.Translate(mBallOffset.mX, mBallOffset.mY, 0.0f);
    m.Scale(mDeathFade, mDeathFade, 1.0f);
    m.RotateZ((mDeathAnchor.mX - (ball.mX + mBallOffset.mX)) * kBurnTurn);
    m.Translate(ball.mX, ball.mY, 0.0f);
    mLastSprite->Draw(m);
}

void ZubBrovane::DrawIceDeath()
{
    if (!mLastSprite)
        return;
    gG.SetColor(kFrozen);
    mLastSprite->Draw(Posed(Point(mPos.mX, mPos.mY - kPoseLift), true, mDeathSpin[0]));
    gG.SetColor(kWhite);
    mApp->mIceCube.Draw(Posed(Point(mPos.mX, mPos.mY - kCubeLift), true, mDeathSpin[0]));
}
