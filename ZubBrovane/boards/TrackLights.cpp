// TrackLights: each beam's matrix: hung from the mount, scaled, swung and moved there.
#include "boards/TrackLights.h"

#include <cmath>

#include "core/Math.h"
#include "core/Matrix.h"

TrackLights::TrackLights(std::vector<TrackLight> lights) : mLights(std::move(lights))
{
    mTrackLight.Load("textures\\tracklight");
    mLightFlicker.mPeriod = kFlickerPeriod;
}

void TrackLights::Draw(int updateCount)
{
    for (size_t i = 0; i < mLights.size(); ++i)
    {
        const TrackLight& light = mLights[i];
        if (i + 1 == mLights.size() && mLightFlicker.mOn)
            continue;
        // The swing runs through the sine of updateCount/mSlowness degrees: with a slowness of 2
        // it goes out and back once in 720 updates.
        const float swing = std::sin(gMath.ToRadians(float(updateCount) / light.mSlowness));
        Matrix m;
        // The beam is hung before it is scaled and turned, so it swings about its mount, and the
        // hang scales with it: at scale 0.5 its middle lies 56 px away.
        m.Translate(0.0f, -kHang, 0.0f);
        if (light.mScale != 1.0f)
            m.Scale(light.mScale, light.mScale, light.mScale);
        m.RotateZ(light.mSwing * swing + light.mMiddleAngle);
        m.Translate(light.mMount.mX, light.mMount.mY, 0.0f);
        mTrackLight.Draw(m);
    }
}
