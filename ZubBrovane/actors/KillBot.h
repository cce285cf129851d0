// KillBot: one of the three free-running robots of the second robot board. It looks and
// sounds like a security robot but finds its own way: woken by a bomb taken, it runs along
// its girder, turns at the end, takes or passes the ladders it comes by and stands again
// once nothing near it is worth guarding. A hero in play who touches it is carried off for
// a while and thrown down; the grab wakes every robot of the board. A warm glow and glints
// tell it from the security robots.
#pragma once

#include <vector>

#include "actors/Robot.h"
#include "core/Object.h"

class KillBot : public Robot
{
public:
    // Standing, facing right; the board places it and gives it its index and squad.
    KillBot();
    // Frees its glints.
    ~KillBot() override;

    // Timers, glints, settling, the state's step, the grab, then perhaps a new glint.
    void Update() override;
    // Siren, glow, the tinted body with its highlight, then the glints.
    void Draw() override;

    // Sets off on a run, away from a girder's end it stands at, else either way.
    void StartRun();
    // A bomb was taken: a standing robot runs for at least kWakeRun updates.
    void GotBomb();
    // A running robot whose no-stop time is over stands, unless something near it is
    // worth guarding; then it looks again a little later.
    void TryWait();
    // Whether to take a ladder just found, going up or down.
    bool TakeLadder(bool up);

    int mNoStopTime = 0;
    // Its place in the board's squad.
    int mIndex = 0;
    // The board's robots, this one among them; borrowed from the board, null for none.
    const std::vector<KillBot*>* mSquad = nullptr;
    int mRunSteps = 0;
    // Running updates during which no ladder is looked for.
    int mLadderCooldown = 0;
    int mClimbSteps = 0;
    // The carry time is over: stand at the next run step once the run is long enough.
    bool mStopSoon = false;
    // Updates until a standing robot runs again by itself; 0 waits for a bomb or a grab.
    int mIdleTime = 0;
    // Updates until a carrying robot looks for a place to stand.
    int mCarryTime = 0;
    // Its glints, placed relative to the robot.
    ObjectManager mEffects;

    // Woken by a bomb or a grab, it runs this long before it thinks of standing.
    static constexpr int kWakeRun = 450;
    // With something worth guarding near, it looks again this much later.
    static constexpr int kGuardRun = 30;
    static constexpr float kSquadNear = 70.0f;
    // Robots high on the page keep running while another up there stands.
    static constexpr float kHighUp = 200.0f;
    static constexpr float kBombNear = 40.0f;
    static constexpr float kHeroStartNear = 150.0f;
    // A robot within this of another climbing the same way ahead of it lets that ladder be.
    static constexpr float kLadderCrowd = 60.0f;
    static constexpr int kLadderCooldown = 20;
    // At a girder's end it turns and steps back this far.
    static constexpr float kTurnStep = 2.5f;
    static constexpr float kClimbDownMove = 1.3f;
    static constexpr float kClimbUpMove = 1.7f;
    static constexpr int kClimbLeastSteps = 30;
    // The carry lasts kCarryTime to kCarryTime + kCarryRange - 1 updates, then the robot
    // stands with the hero after a run of more than kCarryRunLeast updates, for kCarryStand.
    static constexpr int kCarryTime = 400;
    static constexpr int kCarryRange = 200;
    static constexpr int kCarryRunLeast = 30;
    static constexpr int kCarryStand = 100;
    // The grab reaches this far around a moving robot, less along an axis it stood still on.
    static constexpr float kReachX = 33.0f;
    static constexpr float kReachY = 24.0f;
    static constexpr float kStillReachX = 25.0f;
    static constexpr float kStillReachY = 19.0f;
    // A glint comes one update in kGlintChance while none shows.
    static constexpr int kGlintChance = 100;
    static constexpr int kGlintDraw = 5;
    static constexpr float kGlintReach = 20.0f;

private:
    // Probe points below and around the robot.
    static constexpr int kGroundAhead = 35;
    static constexpr int kGroundAheadLeft = 30;
    static constexpr int kLadderReach = 35;
    static constexpr float kLadderBehind = 10.0f;
    static constexpr float kTakeLadderAhead = 30.0f;
    static constexpr float kStartRunAhead = 35.5f;
    static constexpr int kClimbDownEnd = 20;
    static constexpr int kClimbUpEnd = 50;

    void UpdateTimers();
    // Standing: a run by itself once its idle time is over, and the throw of a carried hero.
    // False when the update ends before the grab.
    bool IdleStep();
    void RunStep();
    // The move along the girder, turning at its end, and the look for ladders.
    void Move();
    void LookForLadder(int x, int y);
    void StartClimb(const Ladder& ladder, int dir);
    void ClimbStep();
    void TestGrab(Point before);
    void Glint();
    // The squad's other robots, in index order.
    std::vector<KillBot*> Others() const;
    bool SomethingToGuard() const;
};
