// Eyeball: a floating eye of the vanishing-act board. Eyeballs cross the page along eight
// rows, bobbing, their pupils looking ahead. They never hurt the hero: the board hides him
// when one touches him, and while he is hidden every eyeball is blind, stopping with a pulsing
// halo and only drifting a little. One that meets a wall pops; one that leaves the page goes
// quietly.
#pragma once

#include "game/Player.h"

class Eyeball : public Player
{
public:
    // On a random row, coming in from the left on the even rows and from the right on the
    // odd ones, at full speed.
    Eyeball();

    // Blind, it only drifts; else it speeds back up, bobs, glides, leaves the page or pops on
    // a wall ahead.
    void Update() override;
    // The halo while blind, the eye, and the pupil looking ahead as far as its speed.
    void Draw() override;

    // The flash, the pop sound, and it goes.
    void Pop();
    // The flash alone; the eyeball lives on.
    void PopAnim();

    // Along x: 1 rightwards, -1 leftwards.
    Point mDir;
    // Degrees, of the bob and of the halo's pulse.
    float mPhase;
    // The hero is hidden: it stands and drifts. The board sets it.
    bool mBlind = false;
    // Pixels an update along x.
    float mSpeed = kTopSpeed;

    static constexpr int kRows = 8;
    static constexpr float kFirstRowY = 32.0f;
    static constexpr float kRowHeight = 64.0f;
    // It comes in and leaves this far beyond the page's sides.
    static constexpr float kLeftEnd = -50.0f;
    static constexpr float kRightEnd = 850.0f;
    static constexpr float kTopSpeed = 1.5f;
    // After a blind spell it is back at full speed in 60 updates.
    static constexpr float kAcceleration = 0.025f;
    // The bob: 0.5 px of sine a update, a full swing every 144 updates; blind, a twentieth.
    static constexpr float kBob = 0.5f;
    static constexpr float kPhaseStep = 2.5f;
    static constexpr float kBlindDrift = 0.025f;
    static constexpr float kBlindPhaseStep = 1.0f;
    // The wall it pops on is probed this far ahead of its centre.
    static constexpr float kWallAhead = 12.0f;
    static constexpr float kHaloPulse = 0.1f;
    // The pupil shifts this many px a unit of speed towards where it goes.
    static constexpr float kLookAhead = 3.33f;
    static constexpr float kFlashStep = 0.1f;

private:
    void Glide();
};
