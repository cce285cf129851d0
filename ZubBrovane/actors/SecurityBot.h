// SecurityBot: one of the two scripted robots of the first robot board. Its route is a
// script of waits, runs along a girder to an x, climbs and a restart; it stands at each wait
// until the board alerts it at the next bomb taken, then walks one leg of its route. A hero
// in play who touches it is carried along the route under a flashing siren and thrown to his
// death at its next wait.
#pragma once

#include "actors/Robot.h"
#include "shell/RScript.h"

class SecurityBot : public Robot, public Scripting::RScriptCallback
{
public:
    // Faces a random way, holding no script yet.
    SecurityBot();

    // Takes route 1 or 2 (anything else does nothing) and runs its first step at once, so
    // that the robot already stands at the route's first wait. The board has placed it.
    void Initialize(int script);
    // A bomb was taken: a standing robot sets off on the next leg; a moving one ignores it.
    void Alert();

    // The script step, settling, the run or climb or the throw, then the grab.
    void Update() override;
    // The route's commands: Wait(), RunTo(x), Climb() and Restart(); any other does nothing.
    // Always "0".
    String RScript_EvaluateFunction(String name, int argc, String* argv) override;

    Scripting::RScript mScript;
    // Where the current run ends.
    float mTargetX = 0.0f;
    // Climb steps since the climb began; two an update.
    int mClimbSteps = 0;

    // The two routes, waits between the legs, each ending by starting over.
    static const char* const kScript1;
    static const char* const kScript2;

    // The grab reaches this far around a moving robot, and less along an axis on which it
    // stood still in this update.
    static constexpr float kReachX = 38.0f;
    static constexpr float kReachY = 27.0f;
    static constexpr float kStillReachX = 30.0f;
    static constexpr float kStillReachY = 22.0f;
    // The ladder is looked for this far above its centre, and this far below (which wins).
    static constexpr int kLadderUpProbe = 10;
    static constexpr int kLadderDownProbe = 50;
    static constexpr int kClimbStepsPerUpdate = 2;
    // Sliding down: two moves a step, the slide picture, and enough steps to clear the
    // girder it started on before a girder can stop it.
    static constexpr float kSlideMove = 0.65f;
    static constexpr float kSlideFrame = 4.0f;
    static constexpr int kSlideLeastSteps = 50;
    static constexpr float kClimbUpMove = 0.85f;
    static constexpr int kClimbUpLeastSteps = 20;

private:
    void Wait();
    void RunTo(float x);
    void Climb();
    void Restart();
    // The script goes on with its next command in the next update.
    void Resume();
    // Stands where it is and lets the script go on.
    void Arrive();
    void RunStep();
    void ClimbStep();
    // One of the two climb steps of an update.
    void ClimbOnce();
    // Carried hero, standing at a wait: the throw.
    void ThrowAtWait();
    void TestGrab(Point before);
};
