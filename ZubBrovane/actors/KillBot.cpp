// KillBot: its timers, the standing, running, turning, ladder and climbing steps, the grab
// that wakes the squad, the glints, and its warm drawing.
#include "actors/KillBot.h"

#include <algorithm>

#include "ZubBrovaneApp.h"
#include "core/Math.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Ladder.h"
#include "game/ZubBrovane.h"
#include "gfx/Graphics.h"

namespace {

const Color kWarmGlow(1.0f, 0.85f, 0.45f, 0.5f);
const Color kWarmBody(1.0f, 0.85f, 0.45f, 1.0f);
const Color kHighlight(1.0f, 1.0f, 1.0f, 0.3f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);
// A glint turns up to this many degrees an update either way, and shrinks away from a scale
// of 0.2 to 0.4.
constexpr float kGlintTurn = 3.0f;
constexpr float kGlintScale = 0.2f;
constexpr float kGlintShrink = -0.01f;
constexpr float kFullTurn = 360.0f;

// Straight-line distance between two points, used by the guard and ladder tests below.
float Between(Point a, Point b)
{
    return gMath.Distance(a.mX, a.mY, b.mX, b.mY);
}

} // namespace

KillBot::KillBot() = default;

KillBot::~KillBot()
{
    mEffects.Free();
}

// Compares by mIndex, not by pointer, so any entry with this robot's index is left out; null
// entries are skipped and a null squad gives an empty list.
std::vector<KillBot*> KillBot::Others() const
{
    std::vector<KillBot*> others;
    if (!mSquad)
        return others;
    for (KillBot* robot : *mSquad)
        if (robot && robot->mIndex != mIndex)
            others.push_back(robot);
    return others;
}

void KillBot::StartRun()
{
    // Probes kGroundAhead below the rounded y, 35.5 px to each side. With no girder on the right
    // it faces left (0), with none on the left it faces right (1), else a coin decides. Example:
    // standing at a girder's right end, right is false, so mFacing becomes 0.
    const int y = Near(mPos.mY) + kGroundAhead;
    const bool right = GirderAt(Trunc(mPos.mX + kStartRunAhead), y);
    const bool left = GirderAt(Trunc(mPos.mX - kStartRunAhead), y);
    if (!right)
        mFacing = 0;
    else if (!left)
        mFacing = 1;
    else
        mFacing = gRand.Get(2);
    mRunSteps = 0;
    mState = RobotState::Run;
    mFrame = 0.0f;
}

void KillBot::GotBomb()
{
    // A running or climbing robot keeps its own no-stop time.
    if (mState != RobotState::Idle)
        return;
    mNoStopTime = kWakeRun;
    StartRun();
}

void KillBot::TryWait()
{
    if (mState != RobotState::Run)
        return;
    // The robot keeps running with a no-stop time of kGuardRun, so RunStep asks again 30 updates
    // later.
    if (SomethingToGuard())
    {
        mNoStopTime = kGuardRun;
        return;
    }
    mState = RobotState::Idle;
    mIdleTime = 0;
}

bool KillBot::SomethingToGuard() const
{
    for (const KillBot* other : Others())
    {
        // It keeps running near another robot, high up beside a standing one, near a bomb or
        // within 150 px of the hero's start.
        if (Between(mPos, other->mPos) <= kSquadNear)
            return true;
        if (mPos.mY <= kHighUp && other->mPos.mY <= kHighUp && other->mState == RobotState::Idle)
            return true;
    }
    for (Object* o : ListWalk<Object>(mBoard->mPieces.mList, LIST_SITE))
    {
        // Only pieces whose type is Bomb are cast to Bomb; the rest are passed over.
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType == PieceType::Bomb &&
            Between(mPos, static_cast<Bomb*>(piece)->mPos) < kBombNear)
            return true;
    }
    return Between(mPos, mBoard->mHeroStart) < kHeroStartNear;
}

bool KillBot::TakeLadder(bool up)
{
    // dir uses mClimbDir's signs. A robot climbing the same way, within kLadderCrowd and further
    // along (higher going up, lower going down), makes this one pass the ladder.
    const int dir = up ? -1 : 1;
    for (const KillBot* other : Others())
    {
        if (other->mState != RobotState::Climb || other->mClimbDir != dir ||
            Between(mPos, other->mPos) > kLadderCrowd)
            continue;
        if (up ? other->mPos.mY < mPos.mY : other->mPos.mY > mPos.mY)
            return false;
    }
    // With no girder ahead the ladder is always taken; otherwise a coin decides.
    const float ahead = mFacing == 1 ? kTakeLadderAhead : -kTakeLadderAhead;
    if (!GirderAt(Trunc(mPos.mX + ahead), Near(mPos.mY) + kGroundAhead))
        return true;
    return gRand.Get(2) == 1;
}

void KillBot::Update()
{
    UpdateTimers();
    mEffects.Update();
    mGirderUnder = nullptr;
    if (mState != RobotState::Climb)
        Settle();
    // The position before the step goes to TestGrab, which compares it with where the robot ends
    // up.
    const Point before = mPos;
    bool grabs = true;
    switch (mState)
    {
    case RobotState::Run: RunStep(); break;
    case RobotState::Climb: ClimbStep(); break;
    // Idle and any other state go to IdleStep, whose false return skips the grab.
    default: grabs = IdleStep(); break;
    }
    if (grabs)
        TestGrab(before);
    Glint();
}

void KillBot::UpdateTimers()
{
    mThrowTime = std::max(mThrowTime - 1, 0);
    if (mNoStopTime > 0)
        --mNoStopTime;
    // Reaching 0 only flags the stop; RunStep acts on it once the run is long enough.
    if (mCarryTime > 0 && --mCarryTime <= 0)
        mStopSoon = true;
}

bool KillBot::IdleStep()
{
    // StartRun may switch to Run here, yet a carried hero is still thrown this same update.
    if (mIdleTime > 0 && --mIdleTime <= 0)
        StartRun();
    if (!mCarrying)
        return true;
    if (!mBoard->mHero)
        return false;
    Throw(*mBoard->mHero);
    return true;
}

void KillBot::RunStep()
{
    ++mRunSteps;
    // Example: once the carry ends, the robot stands at run step 31 for kCarryStand = 100 updates,
    // and the end of that idle time starts a new run.
    if (mStopSoon && mRunSteps > kCarryRunLeast)
    {
        mFrame = 0.0f;
        mStopSoon = false;
        mState = RobotState::Idle;
        mIdleTime = kCarryStand;
        return;
    }
    if (mNoStopTime <= 0)
    {
        TryWait();
        if (mState == RobotState::Idle)
            return;
    }
    if (mLadderCooldown > 0)
        --mLadderCooldown;
    AnimateRun();
    Move();
}

void KillBot::Move()
{
    const bool right = mFacing == 1;
    mPos.mX += right ? kRunSpeed : -kRunSpeed;
    // The probe is 35 px below when going right, 30 going left; with no girder there it turns
    // round and steps back kTurnStep.
    const int ground = Near(mPos.mY) + (right ? kGroundAhead : kGroundAheadLeft);
    if (!GirderAt(Near(mPos.mX), ground))
    {
        mFacing = right ? 0 : 1;
        mPos.mX += right ? -kTurnStep : kTurnStep;
        return;
    }
    if (mLadderCooldown == 0)
        LookForLadder(Trunc(mPos.mX + (right ? -kLadderBehind : kLadderBehind)), Near(mPos.mY));
}

void KillBot::LookForLadder(int x, int y)
{
    // A ladder below is tried before one above. Finding either starts the cooldown even when
    // TakeLadder declines, so it is not weighed again for 20 run steps.
    if (Ladder* down = LadderAt(x, y + kLadderReach))
    {
        mLadderCooldown = kLadderCooldown;
        if (TakeLadder(false))
            StartClimb(*down, 1);
        return;
    }
    if (Ladder* up = LadderAt(x, y - kLadderReach))
    {
        mLadderCooldown = kLadderCooldown;
        if (TakeLadder(true))
            StartClimb(*up, -1);
    }
}

void KillBot::StartClimb(const Ladder& ladder, int dir)
{
    mState = RobotState::Climb;
    mClimbDir = dir;
    mClimbSteps = 0;
    mRunSteps = 0;
    // x snaps to the ladder's first point so the climb runs straight along it.
    mPos.mX = ladder.mPoints.front().mX;
}

void KillBot::ClimbStep()
{
    AnimateClimb();
    ++mClimbSteps;
    // A girder ends the climb only after more than 30 steps, so the girder it left from is not
    // taken for the end.
    mPos.mY += mClimbDir > 0 ? kClimbDownMove : -kClimbUpMove;
    const int end = Near(mPos.mY) + (mClimbDir > 0 ? kClimbDownEnd : kClimbUpEnd);
    if (mClimbSteps > kClimbLeastSteps && GirderAt(Near(mPos.mX), end))
        StartRun();
}

void KillBot::TestGrab(Point before)
{
    ZubBrovane* hero =
        HeroToGrab(before, Point(kReachX, kReachY), Point(kStillReachX, kStillReachY));
    if (!hero)
        return;
    SayGrabLine();
    // Every standing robot of the squad sets off, this one in its turn.
    const std::vector<KillBot*> alone = {this};
    for (KillBot* robot : mSquad ? *mSquad : alone)
    {
        if (!robot || robot->mState != RobotState::Idle)
            continue;
        robot->mNoStopTime = kWakeRun;
        robot->StartRun();
    }
    Seize(*hero);
    // The carry lasts 400 to 599 updates.
    mCarryTime = kCarryTime + gRand.Get(kCarryRange);
}

void KillBot::Glint()
{
    // A new glint comes only while none shows, on one throw in 100.
    if (mEffects.mList.mCount != 0 || gRand.Get(kGlintChance) != kGlintDraw)
        return;
    auto* glint = new Animator_Sprite(&mApp->mGlareLight);
    // One draw after the other, in an order every compiler keeps.
    const Point direction = gMath.AngleToVector(&gRand);
    // Up to 20 px from the robot, in its own frame; Draw moves the frame to mPos.
    glint->mPos = direction * gRand.GetFloat(kGlintReach);
    glint->mRotation = gRand.GetFloat(kFullTurn);
    glint->mRotationStep = gRand.GetFloat(kGlintTurn, true);
    glint->mScale = kGlintScale * (1.0f + gRand.GetFraction());
    glint->mScaleStep = kGlintShrink;
    mEffects += glint;
}

void KillBot::Draw()
{
    DrawSiren();
    gG.SetColor(kWarmGlow);
    mApp->mGlareHalo.Center(mPos.mX, mPos.mY);
    gG.SetColor(kWarmBody);
    DrawBody();
    // The second, additive pass in faint white lays the highlight over the tinted body.
    gG.SetAdditive(true);
    gG.SetColor(kHighlight);
    DrawBody();
    gG.SetColor(kWhite);
    gG.SetAdditive(false);
    // The glints hold positions relative to the robot, so the translation is added for their draw
    // and taken back after.
    gG.mTranslate += mPos;
    mEffects.Draw();
    gG.mTranslate -= mPos;
}
