// Phage: a blob creature of the phages board. It creeps towards the hero only while he is not
// looking at it: while he walks or jumps facing it, it stops and stares; when he turns his
// back, climbs or hangs, it comes at him, gathering speed slowly and turning a degree or so an
// update. One that reaches him eats him, swells and digests, chewing and spitting bits, before
// it hunts again. Phages keep a little apart, and while no hero is in play they keep clear of
// the spot where heroes arrive.
#pragma once

#include <vector>

#include "core/Oscillator.h"
#include "game/Player.h"

class ZubBrovane;

class Phage : public Player
{
public:
    // At rest, heading a random way, at a size of 0.9 to 1; the board places it.
    Phage();

    // Digesting, or deciding, stopping or chasing, then the spacing and the hero.
    void Update() override;
    // The hero's chunk spinning in its mouth, then the body, turned to its heading.
    void Draw() override;

    // Whether it comes at the hero this update: he is in play, and he climbs or hangs, or he
    // faces away from it (a phage at exactly his x is behind him whichever way he faces).
    bool Chases() const;
    bool Digesting() const { return mFat > 1.0f; }

    // Degrees, 0 up, clockwise.
    float mHeading;
    float mSpeed = 0.0f;
    float mTopSpeed;
    // Degrees an update while chasing; the board gives each phage its own.
    float mTurnRate = 1.0f;
    float mNibblePitch;
    // The spacing and the reach scale with the size.
    float mScale;
    // It chased in the last update.
    bool mChasing = false;
    int mFrame = 1;
    // Each flip is one chew.
    Oscillator mPulse;
    // 1.5 right after a meal, back to 1 as it digests.
    float mFat = 1.0f;
    // The hero's chunk shows in its mouth.
    bool mMouthful = false;
    float mChunkAngle;
    // Every phage of the board, itself included, for the spacing; borrowed from the board.
    const std::vector<Phage*>* mPack = nullptr;

    static constexpr float kMinTopSpeed = 0.75f;
    static constexpr float kTopSpeedRange = 0.25f;
    static constexpr float kLowPitch = 1.0f;
    static constexpr float kHighPitch = 1.25f;
    static constexpr float kSizeRange = 0.1f;
    static constexpr int kPulsePeriod = 7;
    static constexpr int kPulseRange = 3;
    // From rest to a top speed of 1 takes 286 updates; a stopped phage coasts to a halt.
    static constexpr float kAcceleration = 0.0035f;
    static constexpr float kCoast = 0.95f;
    // Phages closer than twice this (scaled) are pushed apart; the body that bites is smaller.
    static constexpr float kSpacingRadius = 25.0f;
    static constexpr float kSpacingStep = 0.75f;
    static constexpr float kBiteRadius = 20.0f;
    // While no hero is in play they keep this far from where the next one arrives.
    static constexpr float kArrivalRadius = 100.0f;
    static constexpr float kLunge = 5.0f;
    static constexpr float kStarRing = 100.0f;
    // A meal swells it by half; it digests back to its size over 100 updates, and swallows
    // the chunk 30 updates in.
    static constexpr float kMealFat = 1.5f;
    static constexpr float kDigestStep = 0.005f;
    static constexpr float kSwallowedBelow = 1.35f;
    // The stare's flash as it stops.
    static constexpr float kStareScale = 1.25f;
    static constexpr float kStareStep = 0.1f;
    // The spat bits: within 20 degrees of its heading, from 15 px ahead, falling.
    static constexpr float kSpitSpread = 20.0f;
    static constexpr float kSpitFrom = 15.0f;
    static constexpr float kSpitSpeedRange = 3.0f;
    static constexpr float kSpitGravity = 0.125f;
    static constexpr float kSpitAlpha = 2.0f;
    static constexpr float kSpitFade = 0.075f;
    // The chunk is held this far ahead of its centre, before scaling.
    static constexpr float kChunkAhead = 15.0f;

private:
    void Digest();
    void Stop();
    void Chase(const ZubBrovane& hero);
    // An update in which the chewing rhythm has flipped since the phage last looked.
    bool Chew();
    // Opens or shuts its jaw; on shutting it nibbles, at the other pitch next time.
    void Bite(bool resume);
    void Spit();
    void MoveAlongHeading();
    void KeepApart();
    void KeepClearOfArrival();
    void Eat(ZubBrovane& hero);
    // Moves it a spacing step straight away from `from`.
    void StepAwayFrom(Point from);
    float DirectionTo(Point at) const;
};
