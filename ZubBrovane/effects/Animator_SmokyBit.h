// Animator_SmokyBit: a faint additive smoke puff that drifts a little and fades; darts
// leave trails and rings of them.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

class OldObjectManager;
class SpriteBatch;

class Animator_SmokyBit : public Object
{
public:
    // A puff at the point with a random opacity, fade, size and drift.
    explicit Animator_SmokyBit(Point at);

    void Update() override;
    void Draw() override;
    // The puff as one copy of a batch of puffs, drawn additively.
    void AddTo(SpriteBatch& puffs) const;
    // A list of puffs, such as a dart's trail, in one draw; anything else in it is drawn as
    // itself, in its place.
    static void DrawAll(OldObjectManager& smoke);

    Point mPos;
    Point mVelocity;
    float mAlpha;
    float mAlphaStep;
    float mScale;

    // Opacity 0.5 to 0.625, fading by 0.01 to 0.0125 a frame: a puff lasts 40 to 63 updates.
    static constexpr float kAlphaBase = 0.5f;
    static constexpr float kAlphaRange = 0.25f;
    static constexpr float kFadeBase = 0.02f;
    static constexpr float kFadeRange = 0.005f;
    static constexpr float kFadeShare = 0.5f;
    // Scale 1 to 1.5, halved for every other puff.
    static constexpr float kScaleRange = 0.5f;
    // Drift: a point of a disc of radius 5, divided by 25.
    static constexpr float kDriftRadius = 5.0f;
    static constexpr float kDriftDivisor = 25.0f;
};
