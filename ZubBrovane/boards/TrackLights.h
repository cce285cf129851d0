// TrackLights: the swinging search lights of the robot boards. Each hangs its beam from a
// mount point and swings it to either side of a middle angle; the last of them flickers.
#pragma once

#include <vector>

#include "core/Geometry.h"
#include "core/Oscillator.h"
#include "gfx/Sprite.h"

struct TrackLight
{
    Point mMount;
    // Degrees, 0 up and clockwise.
    float mMiddleAngle;
    // Degrees to either side of the middle.
    float mSwing;
    // One swing lasts 360 times this many updates.
    float mSlowness;
    float mScale = 1.0f;
};

class TrackLights
{
public:
    // The beam picture, and the lights in drawing order.
    explicit TrackLights(std::vector<TrackLight> lights);

    // Each beam turned for the update count; the last only while the flicker is off.
    void Draw(int updateCount);

    Sprite mTrackLight;
    std::vector<TrackLight> mLights;
    Oscillator mLightFlicker;

    // The beam's middle lies this far from its mount before the light's scale.
    static constexpr float kHang = 112.0f;
    static constexpr int kFlickerPeriod = 5;
};
