// ZubClone: a computer-driven copy of the hero that moves with his physics. It wanders over
// girders and ladders, now and then stops to look around, and with the gun shoots at the
// hero when he is level with it. It never takes bombs for the board. The villain of the
// showdown and the torpedoes' invisible carriers are clones with their own steering.
#pragma once

#include "core/Geometry.h"
#include "game/ZubBrovane.h"

class GameObject;
class Ladder;

class ZubClone : public ZubBrovane
{
public:
    // On the board at once, without ship or energize.
    ZubClone();

    // The hero's update in four updates of six, so clones move at two thirds of his speed.
    void Update() override;
    // Remembers the bomb; now and then he stops at one to look around.
    void PassoverBomb(GameObject* bomb) override;
    // A clone's death costs no life and tells the board nothing.
    void FinishDeath() override {}
    // The clone's steering, once per update of his movement.
    void GetControls() override;

    // x: walking direction, +1 right or -1 left; y: on a ladder, -1 up, +1 down, 0 none.
    Point mHeading = Point(1.0f, 0.0f);
    // The ladder last declined or left, or the bomb last passed over; a ladder equal to it
    // is not taken.
    GameObject* mLastPassed = nullptr;
    // The ladder chosen to climb.
    Ladder* mLadder = nullptr;
    // Steps until mLastPassed is forgotten.
    int mMemoryTicks = 0;
    // Steps of standing and looking around.
    int mWaitTicks = 0;
    // Aims at and shoots the hero.
    bool mHunts = true;

    static constexpr float kShotPitch = 1.25f;
    // Look-around: how long, and when he turns to look the other way.
    static constexpr int kWaitTicks = 200;
    static constexpr int kLookRightTick = 150;
    static constexpr int kLookLeftTick = 100;
    static constexpr int kLookBackTick = 50;
    static constexpr int kWaitChance = 2000;
    static constexpr int kBombWaitChance = 8;
    // How long he remembers a bomb, a declined ladder and a ladder he left.
    static constexpr int kBombMemory = 3000;
    static constexpr int kDeclinedLadderMemory = 15;
    static constexpr int kLeftLadderMemory = 30;
    // Probes: the floor ahead, the ladder below, and the rungs while climbing.
    static constexpr float kLookAhead = 15.0f;
    static constexpr float kFloorBelow = 30.0f;
    static constexpr float kRungBelow = 24.0f;
    static constexpr float kRungAbove = 18.0f;
    // Hunting: the hero just arrived is left alone; aim windows on a floor and a ladder.
    static constexpr float kArrivalSpare = 50.0f;
    static constexpr float kShotRange = 40.0f;
    static constexpr float kShotHeight = 40.0f;
    static constexpr float kLadderShotRange = 20.0f;
    static constexpr float kLadderShotWidth = 15.0f;

private:
    void LookAround();
    // Walking: the chance to stop, the floor ahead, a ladder here or below. False when the
    // steering for this update is over.
    bool SteerWalking();
    // Takes the ladder a probe found, or declines it. True when he takes it.
    bool ConsiderLadder(Ladder* ladder, float climb, int control);
    // Climbing: on while there are rungs, off at the end. False when he got off.
    bool SteerClimbing();
    void Hunt();
    void Hold(int control, bool held = true);
    void Press(int control);
};
