// SecurityBot: its routes, the commands its script calls, and its update: the script step,
// settling, running, climbing and sliding, the throw at a wait and the grab.
#include "actors/SecurityBot.h"

#include <algorithm>
#include <cstdlib>

#include "ZubBrovaneApp.h"
#include "actors/RobotVoices.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/Ladder.h"
#include "game/ZubBrovane.h"

// The tabs are the script's own layout; the runner reads a run of them as nothing.
const char* const SecurityBot::kScript1 =
    "Wait();\t\t\t\t\t\tRunTo(458);\t\t\t\t\tClimb();\t\t\t\t\t\tRunTo(699);\t\t\t\t\tClimb();"
    "\t\t\t\t\t\tRunTo(643);\t\t\t\t\tWait();RunTo(699);Climb();RunTo(426);Climb();RunTo(371);"
    "Climb();RunTo(511);Wait();RunTo(370);Climb();RunTo(320);Climb();RunTo(458);Climb();"
    "RunTo(619);Climb();RunTo(700);Wait();RunTo(620);Climb();RunTo(362);Restart();"
    "\t\t\t\t\t\t";
const char* const SecurityBot::kScript2 =
    "Wait();\t\t\t\t\t\tRunTo(320);\t\t\t\t\tClimb();RunTo(423);Climb();RunTo(675);Wait();"
    "RunTo(72);Climb();RunTo(44);Climb();RunTo(70);Wait();RunTo(47);Climb();RunTo(151);Wait();"
    "RunTo(73);Climb();RunTo(321);Climb();RunTo(375);Wait();RunTo(321);Climb();RunTo(94);"
    "Restart();\t\t\t\t\t\t";

SecurityBot::SecurityBot()
{
    mFacing = gRand.Get(2);
}

// Only routes 1 and 2 exist. Any other number returns before the callback and source are set, so
// the robot keeps no script at all.
void SecurityBot::Initialize(int script)
{
    if (script != 1 && script != 2)
        return;
    mScript.SetCallback(this);
    mScript.SetStringSource(script == 1 ? kScript1 : kScript2);
    // These are cleared just as Restart clears them, so the route starts from its first command
    // whatever state the script held before.
    mScript.mHalt = 0;
    mScript.mSleep = 0;
    mScript.mYield = false;
    mScript.mSource.SeekBeginning();
    mScript.Update();
}

void SecurityBot::Alert()
{
    if (mState == RobotState::Idle)
        Resume();
}

void SecurityBot::Resume()
{
    // The count never goes below 0, so a Resume with nothing halted leaves it at 0.
    mScript.mHalt = std::max(mScript.mHalt - 1, 0);
}

// RunTo runs only with exactly one argument, read with atof. An argument that is not a number
// gives x 0.
String SecurityBot::RScript_EvaluateFunction(String name, int argc, String* argv)
{
    if (name == "Wait")
        Wait();
    else if (name == "RunTo" && argc == 1)
        RunTo(float(std::atof(argv[0])));
    else if (name == "Restart")
        Restart();
    else if (name == "Climb")
        Climb();
    return "0";
}

void SecurityBot::Wait()
{
    // The clank sounds only when the robot is not already standing idle.
    if (mState != RobotState::Idle)
        mApp->mSoundRoboClank.Play(1.0f);
    // Each yielding command adds one halt. Only a Resume (from Alert, Arrive, TestGrab or a failed
    // Climb) takes it away again.
    ++mScript.mHalt;
    mScript.mYield = true;
}

void SecurityBot::RunTo(float x)
{
    mTargetX = x;
    // The halt holds the script until RunStep reaches mTargetX and calls Arrive.
    mState = RobotState::Run;
    ++mScript.mHalt;
    mScript.mYield = true;
    mApp->mSoundRoboClank.Play(1.0f);
}

void SecurityBot::Restart()
{
    // Restart clears the halts and rewinds to the first command. Unlike the other commands, it
    // sets no yield.
    mScript.mHalt = 0;
    mScript.mSleep = 0;
    mScript.mYield = false;
    mScript.mSource.SeekBeginning();
}

void SecurityBot::Climb()
{
    ++mScript.mHalt;
    mScript.mYield = true;
    mClimbSteps = 0;
    const int x = Near(mPos.mX);
    const int y = Near(mPos.mY);
    Ladder* ladder = nullptr;
    if (Ladder* up = LadderAt(x, y - kLadderUpProbe))
    {
        ladder = up;
        mState = RobotState::Climb;
        mClimbDir = -1;
    }
    // This test runs after the up test, so a ladder below overrides one above. Only a slide down
    // takes the hiss.
    if (Ladder* down = LadderAt(x, y + kLadderDownProbe))
    {
        ladder = down;
        mState = RobotState::Climb;
        mClimbDir = 1;
        TakeSlideHiss();
    }
    // With no ladder here the climb is over before it began.
    if (!ladder)
    {
        Resume();
        return;
    }
    // Snapping to the ladder's first point keeps the climb vertical along the ladder.
    mPos.mX = ladder->mPoints.front().mX;
}

void SecurityBot::Update()
{
    mThrowTime = std::max(mThrowTime - 1, 0);
    mScript.Update();
    mGirderUnder = nullptr;
    if (mState != RobotState::Climb)
        Settle();
    // TestGrab compares against this position to narrow the reach along any axis the robot did not
    // move on.
    const Point before = mPos;
    switch (mState)
    {
    case RobotState::Run: RunStep(); break;
    case RobotState::Climb: ClimbStep(); break;
    default:
        // A robot carrying with no hero on the board returns here, before the grab test.
        if (mCarrying && !mBoard->mHero)
            return;
        if (mCarrying)
            ThrowAtWait();
        break;
    }
    TestGrab(before);
}

void SecurityBot::Arrive()
{
    mState = RobotState::Idle;
    Resume();
}

void SecurityBot::RunStep()
{
    AnimateRun();
    if (mPos.mX < mTargetX)
    {
        mPos.mX += kRunSpeed;
        mFacing = 1;
        if (mPos.mX >= mTargetX)
        {
            mPos.mX = mTargetX;
            Arrive();
        }
    }
    // After the first branch clamps onto the target, this test fails, so Arrive runs once per
    // arrival.
    if (mPos.mX > mTargetX)
    {
        mPos.mX -= kRunSpeed;
        mFacing = 0;
        if (mPos.mX <= mTargetX)
        {
            mPos.mX = mTargetX;
            Arrive();
        }
    }
    // Sent to where it already stands, it has arrived; otherwise its script would wait for
    // an arrival that never comes.
    if (mState == RobotState::Run && mPos.mX == mTargetX)
        Arrive();
}

void SecurityBot::ClimbStep()
{
    AnimateClimb();
    // The loop stops as soon as Arrive leaves the Climb state, so no step runs past the floor.
    for (int i = 0; i < kClimbStepsPerUpdate && mState == RobotState::Climb; ++i)
        ClimbOnce();
}

void SecurityBot::ClimbOnce()
{
    ++mClimbSteps;
    const int x = Near(mPos.mX);
    if (mClimbDir > 0)
    {
        // Each slide step moves 1.3 px (two moves of 0.65). With more than 50 steps needed, a
        // slide covers at least 51 × 1.3 ≈ 66 px before a girder can stop it.
        mFrame = kSlideFrame;
        // Both moves and both looks for the floor, even when the first finds it.
        for (int move = 0; move < 2; ++move)
        {
            mPos.mY += kSlideMove;
            if (mClimbSteps > kSlideLeastSteps && GirderAt(x, Near(mPos.mY) + kFeetProbe))
            {
                ReleaseSlideHiss();
                Arrive();
            }
        }
        return;
    }
    mPos.mY -= kClimbUpMove;
    const int feet = Near(mPos.mY) + kFeetProbe;
    // Climbing moves 0.85 px a step, so at least 21 steps (≈ 18 px) pass first. It stops where a
    // girder is at the feet but not one pixel above them, which is the girder's top edge.
    if (mClimbSteps > kClimbUpLeastSteps && GirderAt(x, feet) && !GirderAt(x, feet - 1))
        Arrive();
}

void SecurityBot::ThrowAtWait()
{
    // Update only comes here while carrying with a hero on the board, so mHero is not null.
    ZubBrovane& hero = *mBoard->mHero;
    Throw(hero);
    if (mVoices)
        mVoices->SayThrow();
}

void SecurityBot::TestGrab(Point before)
{
    ZubBrovane* hero =
        HeroToGrab(before, Point(kReachX, kReachY), Point(kStillReachX, kStillReachY));
    if (!hero)
        return;
    SayGrabLine();
    Seize(*hero);
    // A robot that grabs while standing at a wait has that wait released, so it walks on with the
    // hero.
    if (mState == RobotState::Idle)
        Resume();
}
