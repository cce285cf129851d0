// Squid: a squid of the flooding board. It lurks below the page and rises with the water,
// sinks slowly, and now and then gathers itself and leaps upwards, though never to within 50
// px of the water line, so that its reach ends just above it. A hero it reaches is grabbed and
// squeezed; 100 updates later it ends him and charges for its next leap at once.
#pragma once

#include "core/Geometry.h"
#include "game/Player.h"

class Squid : public Player
{
public:
    // Resting; its board sets its position.
    explicit Squid(Board* board);

    // Rise with the water, swim, charge or sink and leap, the hold, the grab.
    void Update() override;
    // Shaking around the squeezed hero while it holds him; otherwise swimming or charging,
    // bobbing.
    void Draw() override;

    Board* mSea;
    ZubBrovaneApp* mSeaApp;
    // The swim animation, 0 up to below 22: frames 0 to 10 and back.
    float mFrame;
    // Degrees.
    float mPhase;
    // Upward speed of a leap.
    float mLeap = 0.0f;
    bool mCharging = false;
    float mCharge = 0.0f;
    // The serial number of the hero it holds; 0 for none.
    int mVictimUID = 0;
    Point mGrabPos;
    Point mHoldPos;
    // Degrees, 0 up, clockwise: from the grabbed hero to the squid.
    float mGrabAngle = 0.0f;
    int mHoldTicks = 0;

    // Below the playfield it only rises with the water.
    static constexpr float kPlayfieldBottom = 524.0f;
    static constexpr float kSink = 0.1f;
    // It stays this far below the water line, and charges once this far below it.
    static constexpr float kWaterGap = 50.0f;
    static constexpr float kDeep = 100.0f;
    // Deep and this low it charges at once, else on one chance in 800 per update.
    static constexpr float kLowDown = 500.0f;
    static constexpr int kChargeChance = 800;
    static constexpr int kChargeDraw = 50;
    static constexpr float kChargeStep = 0.5f;
    static constexpr float kFullCharge = 10.0f;
    static constexpr float kLeapSpeed = 11.0f;
    static constexpr int kLeapBubbles = 20;
    static constexpr float kLeapBubbleReach = 50.0f;
    static constexpr float kGrabBubbleReach = 10.0f;
    static constexpr float kGrabBubbleSpeed = 0.01f;
    // Its reach: an ellipse a little left of its centre, long towards its tentacles.
    static constexpr float kReachOffsetX = -5.0f;
    static constexpr float kReachX = 21.0f;
    static constexpr float kReachY = 37.0f;
    static constexpr int kHoldTicks = 100;
    static constexpr float kHoldDistance = 25.0f;
    static constexpr float kFrames = 22.0f;
    static constexpr float kFrameStep = 0.05f;

private:
    void Charge();
    void Swim();
    void Hold();
    void Grab();
    void Bubble(Point at, Point velocity);
};
