// HarmlessDart: a smart dart that flies and fires like any other but passes through the hero
// unharmed; a swarm of them hides the few real darts among them.
#pragma once

#include "actors/SmartDart.h"

class HarmlessDart : public SmartDart
{
public:
    // Never pays the close call.
    explicit HarmlessDart(Board* board);

    void Draw() override;
    // Faster than a smart dart, with a higher, quieter zoom and a small ring.
    void Fire(Point direction) override;
    // Nothing: it flies on through him.
    void HitZub(Point) override {}
    // A trail puff only one time in five.
    void AmbientSmoke() override;

    static constexpr float kFireSpeed = 6.5f;
    static constexpr float kZoomPitch = 1.5f;
    static constexpr float kZoomVolume = 0.5f;
    static constexpr int kTrailChance = 5;
};
