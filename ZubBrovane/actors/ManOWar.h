// ManOWar: a jellyfish of the flooding board. It waits below the page until the water has
// risen onto it, then drifts slowly along the surface, riding its waves, turning now and then
// and never into the top left corner where heroes arrive. A hero who touches it is swallowed:
// it shakes and spits globs for 50 updates, ends him, and shows him fading inside it.
#pragma once

#include "core/Geometry.h"
#include "game/Player.h"

class ManOWar : public Player
{
public:
    // Below the page at x, drifting towards the middle of the page.
    ManOWar(Board* board, int x);

    // Drift and catch while the water is up, then the gulp, the catch's countdown and the
    // pulse.
    void Update() override;
    // The swallowed hero inside it, then the jelly, shaking while it chews.
    void Draw() override;

    Board* mSea;
    Point mJellyPos;
    // (1, 0) or (-1, 0).
    Point mDrift;
    // Degrees.
    float mPulse;
    // The frame of its strip: it opens as it holds a catch and closes after.
    float mGulp = 0.0f;
    bool mHolding = false;
    // The serial number of the hero it swallowed while it still shows him; 0 for none.
    int mVictimUID = 0;
    // Where the swallowed hero is drawn, from the jelly; pulled in to its middle.
    Point mVictimOffset;
    int mHoldTicks = 0;

    // It comes to life once the water is above this line.
    static constexpr float kAwakeLine = 520.0f;
    static constexpr float kBelowPage = 999.0f;
    static constexpr float kDriftSlowdown = 5.0f;
    // One chance in this many per update that it turns.
    static constexpr int kTurnChance = 1000;
    static constexpr int kTurnDraw = 50;
    // The corner where heroes arrive, and the edges it turns back at.
    static constexpr float kCorner = 100.0f;
    static constexpr float kRightEdge = 800.0f;
    static constexpr float kBodyX = 12.6f;
    static constexpr float kBodyY = 9.9f;
    // The swallowed hero sits this far below its centre.
    static constexpr float kBellyDrop = 9.0f;
    // A catch lasts this long; the hero is ended when the shaking stops, 50 updates in.
    static constexpr int kHoldTicks = 300;
    static constexpr int kShakeEnds = 250;
    static constexpr int kFadeTicks = 100;
    static constexpr float kGulpOpen = 0.2f;
    static constexpr float kGulpClose = 0.1f;
    static constexpr float kGulpFrames = 10.0f;
    // The swallowed hero is pulled in to this far from its middle, then closer 1 px an update.
    static constexpr float kPullLength = 34.0f;
    static constexpr float kPullStart = 35.0f;
    static constexpr float kPulseStep = 2.0f;

private:
    void Drift();
    void Catch();
    void PullVictimIn();
    void CountDownHold();
    void SpitGlob();
    void DrawVictim();
};
