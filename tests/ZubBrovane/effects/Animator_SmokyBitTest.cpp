// Smoke puffs: random starts within their ranges, a drift and a fade that end each puff
// after 40 to 63 updates.
#include <gtest/gtest.h>

#include "core/Random.h"
#include "effects/Animator_SmokyBit.h"

namespace {

TEST(Animator_SmokyBitTest, PuffsStartWithinTheirRangesAndFadeOutIn40To63Updates)
{
    // Seeding gRand makes the 300 puffs the same on every run, and each range below must hold for
    // every one of those draws.
    gRand.Seed(3);
    bool halved = false, whole = false;
    for (int i = 0; i < 300; ++i)
    {
        Animator_SmokyBit puff(Point(100, 200));
        EXPECT_GE(puff.mAlpha, 0.5f);
        EXPECT_LE(puff.mAlpha, 0.625f);
        EXPECT_GE(puff.mAlphaStep, 0.01f);
        EXPECT_LE(puff.mAlphaStep, 0.0125f);
        EXPECT_LE(puff.mVelocity.Length(), 0.2f + 1e-6f);
        (puff.mScale < 1.0f ? halved : whole) = true;
        EXPECT_GE(puff.mScale, 0.5f);
        EXPECT_LE(puff.mScale, 1.5f);

        // The start velocity is kept because the position checks below expect the drift never to
        // change: after n updates the puff sits at its start plus n times this velocity.
        Point velocity = puff.mVelocity;
        int updates = 0;
        // The cap of 100 stops a puff that never ends from hanging the test; the upper bound then
        // fails instead.
        while (!puff.mKilled && updates < 100)
        {
            puff.Update();
            ++updates;
        }
        // The bounds follow from the alpha ranges if each update takes one step off alpha: 0.5 /
        // 0.0125 gives 40 updates at the quickest, and 0.625 / 0.01 gives 62.5, so 63, at the
        // slowest.
        EXPECT_GE(updates, 40);
        EXPECT_LE(updates, 63);
        EXPECT_NEAR(puff.mPos.mX, 100 + velocity.mX * updates, 1e-3f);
        EXPECT_NEAR(puff.mPos.mY, 200 + velocity.mY * updates, 1e-3f);
    }
    EXPECT_TRUE(halved && whole) << "about every other puff is half size";
}

} // namespace
