// Robot: settling, the run and climb pictures with their clanks, the grab and the throw, the
// loops a robot holds, and the drawing of its poses.
#include "actors/Robot.h"

#include "ZubBrovaneApp.h"
#include "actors/RobotVoices.h"
#include "core/Math.h"
#include "game/Board.h"
#include "game/GameObject.h"
#include "game/Girder.h"
#include "game/Ladder.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

const Color kSirenRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kSirenBlue(0.0f, 0.0f, 1.0f, 1.0f);

// The frame of a strip for a phase, kept inside the strip whatever the phase.
Sprite* FrameOf(SpriteStrip& strip, float phase)
{
    // An empty strip gives null, which DrawPicture skips.
    if (strip.mCount <= 0)
        return nullptr;
    // A negative phase gives a negative remainder, which is moved back into the strip; for
    // example, -1 in 18 frames gives frame 17.
    int frame = Trunc(phase) % strip.mCount;
    return &strip.mSprite[frame < 0 ? frame + strip.mCount : frame];
}

} // namespace

Robot::Robot()
{
    mSirenBlink.mPeriod = kSirenPeriod;
}

Robot::~Robot()
{
    // Keeps the shared loop counts balanced when a robot is destroyed mid-grab or mid-slide.
    ReleaseSiren();
    ReleaseSlideHiss();
}

int Robot::Near(float v)
{
    // Rounds halves up for positive values; for example, 2.5 gives 3. Trunc works toward zero, so
    // -0.7 gives 0.
    return Trunc(v + 0.5f);
}

// A robot with nothing under it falls no further than its feet at the page's bottom, so a
// level without a floor there cannot keep it falling for ever within one update.
void Robot::Settle()
{
    const int x = Near(mPos.mX);
    PickResult under = mBoard->PickGameObject(x, Near(mPos.mY) + kFeetProbe);
    // Drops a pixel at a time until the probe finds something or reaches the page height.
    while (under.mMask == 0 && Near(mPos.mY) + kFeetProbe < Graphics::kPageHeight)
    {
        mPos.mY += 1.0f;
        under = mBoard->PickGameObject(x, Near(mPos.mY) + kFeetProbe);
    }
    // Null when the feet found a ladder, or nothing before the page's bottom.
    mGirderUnder = under.mGirder;
    // Rises a pixel at a time while a girder lies one pixel above the probe.
    while (GirderAt(x, Near(mPos.mY) + kFeetProbe - 1))
        mPos.mY -= 1.0f;
}

bool Robot::GirderAt(int x, int y) const
{
    return mBoard->PickGameObject(x, y).mGirder != nullptr;
}

Ladder* Robot::LadderAt(int x, int y) const
{
    Ladder* ladder = mBoard->PickGameObject(x, y).mLadder;
    // A ladder's climb runs from its first point; one without two has nowhere to go.
    if (!ladder || ladder->mPoints.size() < 2)
        return nullptr;
    return ladder;
}

void Robot::AnimateRun()
{
    const float before = mFrame;
    mFrame += kRunFrameStep;
    // A clank on crossing 9; for example, 8.75 steps to 9.10. The wrap at 18 clanks too, so there
    // are two clanks per cycle of about 51 updates.
    bool clank = before < kMidStride && mFrame >= kMidStride;
    if (mFrame >= kRunFrames)
    {
        mFrame -= kRunFrames;
        clank = true;
    }
    if (!clank)
        return;
    mApp->mSoundRoboClank.Play(1.0f);
    if (mGirderUnder)
        mGirderUnder->mWobble.mY = kWobbleKick;
}

void Robot::AnimateClimb()
{
    mFrame += kClimbFrameStep;
    // One climb cycle takes 48 updates.
    if (mFrame >= kClimbFrames)
        mFrame -= kClimbFrames;
}

ZubBrovane* Robot::HeroToGrab(Point before, Point reach, Point still) const
{
    ZubBrovane* hero = HeroInPlay();
    if (!hero)
        return nullptr;
    // Each axis is chosen on its own: the still radius is used on an axis with no movement since
    // `before`, and the reach radius on one with movement.
    Point radii(mPos.mX == before.mX ? still.mX : reach.mX,
                mPos.mY == before.mY ? still.mY : reach.mY);
    // On a board with no bombs left, no hero is grabbed.
    if (!Touches(*hero, radii) || mBoard->GetBombCount() == 0)
        return nullptr;
    return hero;
}

void Robot::Seize(ZubBrovane& hero)
{
    hero.DeathByRobot();
    mCarrying = true;
    TakeSiren();
}

void Robot::Throw(ZubBrovane& hero)
{
    hero.DeathByRobotFinish(mPos, mFacing == 1 ? kThrowSpeed : -kThrowSpeed);
    // DrawBody shows the throw picture while this stays above zero.
    mThrowTime = kThrowTicks;
    mCarrying = false;
    ReleaseSiren();
}

void Robot::SayGrabLine()
{
    if (mVoices)
        mVoices->SayGrab();
}

void Robot::TakeSiren()
{
    // Guarded so each robot adds at most one to the loop's count.
    if (mHoldsSiren)
        return;
    mApp->mLoopSiren.Inc();
    mHoldsSiren = true;
}

void Robot::ReleaseSiren()
{
    if (!mHoldsSiren)
        return;
    mApp->mLoopSiren.Dec();
    mHoldsSiren = false;
}

void Robot::TakeSlideHiss()
{
    if (mHoldsSlideHiss)
        return;
    mApp->mLoopRopeHissLow.Inc();
    mHoldsSlideHiss = true;
}

void Robot::ReleaseSlideHiss()
{
    if (!mHoldsSlideHiss)
        return;
    mApp->mLoopRopeHissLow.Dec();
    mHoldsSlideHiss = false;
}

void Robot::Draw()
{
    // The siren halo goes down first, behind the body.
    DrawSiren();
    DrawBody();
}

void Robot::DrawSiren()
{
    if (!mCarrying)
        return;
    gG.PushColor();
    gG.SetColor(mSirenBlink.mOn ? kSirenRed : kSirenBlue);
    mApp->mGlareHalo.Center(mPos.mX, mPos.mY - kSirenLift);
    gG.PopColor();
}

void Robot::DrawBody()
{
    switch (mState)
    {
    case RobotState::Run:
        // A carrying robot's run picture sits 14 px up instead of 2.
        if (mCarrying)
            DrawPicture(FrameOf(mApp->mSecurityBotRunCarrying, mFrame),
                        Point(mPos.mX, mPos.mY - kCarryLift), true);
        else
            DrawPicture(FrameOf(mApp->mSecurityBotRun, mFrame), Point(mPos.mX, mPos.mY - kRunLift),
                        true);
        break;
    case RobotState::Climb:
        // Climb pictures are never mirrored.
        DrawPicture(
            FrameOf(mCarrying ? mApp->mSecurityBotClimbCarrying : mApp->mSecurityBotClimb, mFrame),
            mPos, false);
        break;
    default:
        // Idle, or any other state, shows the throw or the standing picture.
        if (mThrowTime > 0)
            DrawPicture(&mApp->mSecurityBotThrow, Point(mPos.mX, mPos.mY - kThrowLift), true);
        else
            DrawPicture(&mApp->mSecurityBotStanding, mPos, true);
        break;
    }
}

void Robot::DrawPicture(Sprite* picture, Point centre, bool mirrored)
{
    if (!picture)
        return;
    Matrix m;
    // Mirrored when facing right.
    if (mirrored && mFacing == 1)
        m.Scale(-1.0f, 1.0f, 1.0f);
    m.Translate(centre.mX, centre.mY, 0.0f);
    picture->Draw(m);
}
