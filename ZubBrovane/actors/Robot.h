// Robot: what the two kinds of patrolling robot share, the scripted security robot and the
// free-running kill robot: the body that settles onto the girders, runs with a clank at each
// step and climbs, the grab that carries the hero off under a flashing siren, the throw that
// ends him, and the pictures of each pose. The loops it plays are taken and released only by
// the robot that holds them.
#pragma once

#include "core/Geometry.h"
#include "core/Oscillator.h"
#include "game/Player.h"

class GameObject;
class Ladder;
class RobotVoices;
class Sprite;

// What a robot is doing; the robot boards read it.
namespace RobotState {
enum : int
{
    Idle,
    Run,
    Climb
};
} // namespace RobotState

class Robot : public Player
{
public:
    Robot();
    // Lets go of the siren and the slide hiss if it still holds them.
    ~Robot() override;

    // The siren light while it carries the hero, then its picture for the pose.
    void Draw() override;

    // 1 faces and runs right, 0 left.
    int mFacing = 1;
    int mState = RobotState::Idle;
    // The frame of the run pictures (0 to below 18) or of the climb pictures (0 to below 24).
    float mFrame = 0.0f;
    // The girder its feet found in this update's settling, or null.
    GameObject* mGirderUnder = nullptr;
    // -1 climbing up, +1 climbing down.
    int mClimbDir = 0;
    bool mCarrying = false;
    // Updates the throw picture stays up.
    int mThrowTime = 0;
    // Red while on, blue while off.
    Oscillator mSirenBlink;
    // The board's voice lines, borrowed from the board; null keeps the robot silent.
    RobotVoices* mVoices = nullptr;

    // Its feet are probed this far below its centre; a girder one pixel higher is one it
    // has sunk into.
    static constexpr int kFeetProbe = 21;
    static constexpr int kSirenPeriod = 25;
    static constexpr float kRunFrames = 18.0f;
    static constexpr float kClimbFrames = 24.0f;
    static constexpr float kRunFrameStep = 0.35f;
    static constexpr float kClimbFrameStep = 0.5f;
    // A clank halfway through the run pictures and at their end.
    static constexpr float kMidStride = 9.0f;
    static constexpr float kRunSpeed = 1.875f;
    static constexpr float kWobbleKick = 2.0f;
    // The thrown hero flies this fast to the side the robot faces.
    static constexpr float kThrowSpeed = 1.5f;
    static constexpr int kThrowTicks = 30;

protected:
    // v + 0.5 truncated: where the robot probes the level.
    static int Near(float v);
    // Drops the robot onto whatever lies under its feet, then lifts it out of a girder it
    // has sunk into; mGirderUnder is the girder its feet found. A robot with nothing under
    // it falls no further than the bottom of the page.
    void Settle();
    bool GirderAt(int x, int y) const;
    // The ladder at a pixel, when it has the two points a climb needs; else null.
    Ladder* LadderAt(int x, int y) const;
    // One step of the run pictures, with a clank and a kick of the girder underfoot
    // halfway through them and at their end.
    void AnimateRun();
    // The climb pictures move on, round and round.
    void AnimateClimb();
    // The hero, in play and touching the grab ellipse, on a board still holding bombs; else
    // null. The ellipse is `reach` around the robot, or `still` along an axis on which it
    // has not moved since `before`.
    ZubBrovane* HeroToGrab(Point before, Point reach, Point still) const;
    // The hero is taken: hidden, and carried under the siren.
    void Seize(ZubBrovane& hero);
    // The carried hero is thrown off to the side it faces.
    void Throw(ZubBrovane& hero);
    // One of the grab lines, unless a voice is already speaking.
    void SayGrabLine();
    void TakeSlideHiss();
    void ReleaseSlideHiss();
    // The red and blue light over a robot carrying the hero.
    void DrawSiren();
    // The picture of the pose in the drawing colour, mirrored to face right except on a
    // ladder.
    void DrawBody();

private:
    void DrawPicture(Sprite* picture, Point centre, bool mirrored);
    void TakeSiren();
    void ReleaseSiren();

    // The loops this robot has taken and must give back.
    bool mHoldsSiren = false;
    bool mHoldsSlideHiss = false;

    // Where each pose is drawn, above the robot's centre.
    static constexpr float kThrowLift = 7.0f;
    static constexpr float kRunLift = 2.0f;
    static constexpr float kCarryLift = 14.0f;
    static constexpr float kSirenLift = 11.0f;
};
