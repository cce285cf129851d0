// Animator_DisintegratorBeam: the jagged beam of a disintegrator trap, from a point (usually
// off the playfield) to the spot it cuts, with a flickering blast at that spot. It lives
// 30 updates and changes its jags every 5.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "gfx/TextureSpline.h"

class Board;
class ZubBrovaneApp;

class Animator_DisintegratorBeam : public Object
{
public:
    // Builds the first jags and plays the beam's sound.
    Animator_DisintegratorBeam(Board* board, Point from, Point to);

    void Update() override;
    void Draw() override;
    // New jags: a control point every 20 pixels from the start, each pushed aside by a
    // random distance, alternately to either side, then the end point exactly.
    void AdjustBeam();

    ZubBrovaneApp* mApp;
    Board* mBoard;
    Point mFrom;
    Point mTo;
    int mTicks = kLifeTicks;
    TextureSpline mSpline;
    // Set by a creator for jags twice as far out.
    bool mWide = false;

    static constexpr int kLifeTicks = 30;
    static constexpr int kRejagTicks = 5;
    static constexpr float kJagSpacing = 20.0f;
    static constexpr int kJagReach = 10;
    static constexpr int kWideJagReach = 20;
    // The blast at the cut turns, grows and shrinks by up to a quarter, and shakes by up
    // to 4 pixels each frame.
    static constexpr float kBlastScaleRange = 0.25f;
    static constexpr int kBlastShake = 5;
};
