// The sprite effect and its two water kin, update by update: fading, shrinking, spinning,
// moving under gravity and friction, recolouring within limits and dying at the edge of its
// bounds; the splash's half turn; the bubble rising, resting at the bobbing surface, drifting
// along it and bursting.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "CaseName.h"
#include "ZubBrovaneApp.h"
#include "core/Random.h"
#include "effects/Animator_Bubble.h"
#include "effects/Animator_Splash.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Game.h"

namespace {

// One case of the parameterised test: a setup applied to a freshly made Animator_Sprite, a number
// of Update calls, then checks on the state they leave; mName labels the instance.
struct SpriteCase
{
    const char* mName;
    std::function<void(Animator_Sprite&)> mSetUp;
    int mUpdates;
    // The state after the updates.
    std::function<void(const Animator_Sprite&)> mCheck;
};

// Every case starts from the default state, which the first case shows stays put over 10000
// updates: position (0, 0), opaque white, and no steps.
const SpriteCase kCases[] = {
    {"at rest it never ends", [](Animator_Sprite&) {}, 10000,
     [](const Animator_Sprite& e) {
         EXPECT_FALSE(e.mKilled);
         EXPECT_EQ(e.mPos, Point(0, 0));
         EXPECT_EQ(e.mColor, Color(1, 1, 1, 1));
     }},
    {"it fades and ends at alpha 0", [](Animator_Sprite& e) { e.mAlphaStep = 0.25f; }, 4,
     [](const Animator_Sprite& e) {
         // Alpha starts at 1 and loses the step each update: 0.75, 0.5, 0.25, then 0 on the
         // fourth, which ends it; the next case stops at 0.25 after three and lives.
         EXPECT_FLOAT_EQ(e.mAlpha, 0.0f);
         EXPECT_TRUE(e.mKilled);
     }},
    {"it lives while alpha is above 0", [](Animator_Sprite& e) { e.mAlphaStep = 0.25f; }, 3,
     [](const Animator_Sprite& e) { EXPECT_FALSE(e.mKilled); }},
    {"it shrinks and ends at scale 0",
     [](Animator_Sprite& e) {
         // The scale step is added each update: 3, 2, 1, then 0 on the third, which ends it.
         e.mScale = 3.0f;
         e.mScaleStep = -1.0f;
     },
     3,
     [](const Animator_Sprite& e) {
         EXPECT_FLOAT_EQ(e.mScale, 0.0f);
         EXPECT_TRUE(e.mKilled);
     }},
    {"it spins", [](Animator_Sprite& e) { e.mRotationStep = -1.5f; }, 4,
     [](const Animator_Sprite& e) { EXPECT_FLOAT_EQ(e.mRotation, -6.0f); }},
    {"it moves by the velocity before gravity and friction change it",
     [](Animator_Sprite& e) {
         // Trace: update 1 moves by (4, -2) to (104, 98), then adds gravity to get (4, -1) and
         // halves it by friction to (2, -0.5); update 2 moves to (106, 97.5), then (2, 0.5) halves
         // to (1, 0.25).
         e.mPos = Point(100, 100);
         e.mVelocity = Point(4, -2);
         e.mGravity = Point(0, 1);
         e.mFriction = Point(0.5f, 0.5f);
     },
     2,
     [](const Animator_Sprite& e) {
         // Velocities (4, -2), then (2, -0.5), then (1, 0.25).
         EXPECT_FLOAT_EQ(e.mPos.mX, 106.0f);
         EXPECT_FLOAT_EQ(e.mPos.mY, 97.5f);
         EXPECT_FLOAT_EQ(e.mVelocity.mX, 1.0f);
         EXPECT_FLOAT_EQ(e.mVelocity.mY, 0.25f);
     }},
    {"colour channels stop at their limits",
     [](Animator_Sprite& e) {
         // Each channel is kept within 0 to 1. Red goes 0.7, 0.9, then 1.1, held at 1; green goes
         // 0.3, 0.1, then -0.1, held at 0; blue goes 0.03, 0.01, then -0.01, held at 0; alpha
         // reaches 1 on the first update.
         e.mColor = Color(0.5f, 0.5f, 0.05f, 0.9f);
         e.mColorStep = Color(0.2f, -0.2f, -0.02f, 0.2f);
     },
     3,
     [](const Animator_Sprite& e) {
         EXPECT_FLOAT_EQ(e.mColor.mRed, 1.0f);
         EXPECT_FLOAT_EQ(e.mColor.mGreen, 0.0f);
         EXPECT_NEAR(e.mColor.mBlue, 0.0f, 1e-6f);
         EXPECT_FLOAT_EQ(e.mColor.mAlpha, 1.0f);
         EXPECT_FALSE(e.mKilled) << "the colour's alpha is not the effect's";
     }},
    {"it ends on leaving its bounds by the right edge",
     [](Animator_Sprite& e) {
         // With bounds from 0 to 10, x goes 9, then 10: a position on the right edge already
         // counts as outside, while the next case shows x = 0 on the left edge still inside.
         e.mBounds = Rect(0, 0, 10, 10);
         e.mPos = Point(8, 5);
         e.mVelocity = Point(1, 0);
     },
     2,
     [](const Animator_Sprite& e) {
         EXPECT_EQ(e.mPos, Point(10, 5));
         EXPECT_TRUE(e.mKilled);
     }},
    {"the left edge is inside its bounds",
     [](Animator_Sprite& e) {
         e.mBounds = Rect(0, 0, 10, 10);
         e.mPos = Point(2, 5);
         e.mVelocity = Point(-1, 0);
     },
     2,
     [](const Animator_Sprite& e) {
         EXPECT_EQ(e.mPos, Point(0, 5));
         EXPECT_FALSE(e.mKilled);
     }},
    {"the default bounds reach far beyond the page",
     [](Animator_Sprite& e) {
         // 96 updates of 100 take y from 300 to 9900, still inside the default bounds.
         e.mPos = Point(400, 300);
         e.mVelocity = Point(0, 100);
     },
     96,
     [](const Animator_Sprite& e) {
         EXPECT_FLOAT_EQ(e.mPos.mY, 9900.0f);
         EXPECT_FALSE(e.mKilled) << "the bounds end at 300 + 9999";
     }},
    {"an ended effect still finishes its update",
     [](Animator_Sprite& e) {
         // Alpha goes from 1 to -1 in the first update, which ends the effect, yet the position
         // still moves by the velocity, so ending only sets mKilled and the update runs on.
         e.mAlphaStep = 2.0f;
         e.mVelocity = Point(3, 0);
     },
     1,
     [](const Animator_Sprite& e) {
         EXPECT_TRUE(e.mKilled);
         EXPECT_EQ(e.mPos, Point(3, 0));
     }},
};

class SpriteEffectTest : public testing::TestWithParam<SpriteCase>
{};

TEST_P(SpriteEffectTest, FollowsItsUpdateRules)
{
    // Each case runs on its own effect and picture, so no state passes from one case to the next.
    const SpriteCase& c = GetParam();
    Sprite picture;
    Animator_Sprite effect(&picture);
    c.mSetUp(effect);
    for (int i = 0; i < c.mUpdates; ++i)
        effect.Update();
    c.mCheck(effect);
}

INSTANTIATE_TEST_SUITE_P(Rules, SpriteEffectTest, testing::ValuesIn(kCases), CaseName<SpriteCase>);

// The water effects follow the surface of a board.
class WaterEffectTest : public testing::Test
{
protected:
    // A fixed seed makes the bubbles' random drift repeatable; mApp is set as gApp for the test
    // and cleared in TearDown. The surface at 400 is the line the tests measure from, with y
    // growing downward.
    void SetUp() override
    {
        gRand.Seed(7);
        gApp = &mApp;
        mBoard = std::make_unique<Board>(&mGame);
        mBoard->mWaterSurface = 400.0f;
    }
    void TearDown() override
    {
        // The board is destroyed while gApp still points at mApp.
        mBoard.reset();
        gApp = nullptr;
    }

    ZubBrovaneApp mApp;
    Game mGame;
    std::unique_ptr<Board> mBoard;
    Sprite mPicture;
};

TEST_F(WaterEffectTest, ASplashTurnsForThirtyUpdatesWithoutMoving)
{
    // The loop runs 29 updates, and 174 / 29 gives 6 degrees an update; the 30th update ends the
    // splash. Velocity and alpha step are set but change nothing.
    Animator_Splash splash(&mPicture, mBoard.get());
    splash.mPos = Point(100, 50);
    splash.mVelocity = Point(1, 1);
    splash.mAlphaStep = 1.0f;
    for (int i = 1; i < 30; ++i)
    {
        splash.Update();
        ASSERT_FALSE(splash.mKilled) << "update " << i;
    }
    EXPECT_FLOAT_EQ(splash.mSplashAngle, 174.0f);
    EXPECT_EQ(splash.mPos, Point(100, 50));
    EXPECT_FLOAT_EQ(splash.mAlpha, 1.0f);
    splash.Update();
    EXPECT_TRUE(splash.mKilled);
}

TEST_F(WaterEffectTest, ABubbleRisesAndStopsAtTheSurface)
{
    // From 1 below the surface, the rise of 3 would take the bubble to 398; it is stopped at 400.
    // While still under water it does not use up any of its surface updates.
    Animator_Bubble bubble(&mPicture, mBoard.get());
    bubble.mPos = Point(200, 401);
    bubble.mVelocity = Point(0, -3);
    bubble.mSurfaceTicks = 5;
    bubble.Update();
    EXPECT_EQ(bubble.mPos, Point(200, 400)) << "held at the surface, not above it";
    EXPECT_FLOAT_EQ(bubble.mSurfaceTicks, 5.0f) << "not counted while it was under water";
}

TEST_F(WaterEffectTest, ABubbleAboveTheSinkingSurfaceDriftsAndCountsDown)
{
    Animator_Bubble bubble(&mPicture, mBoard.get());
    // Sinking the surface to 403 leaves the bubble above it: it is set onto the surface and moves
    // 0.6 / 3 along it, while its velocity and gravity are left alone. With 2 surface updates, it
    // bursts on its second update found above the surface.
    bubble.mPos = Point(200, 400);
    bubble.mVelocity = Point(0.6f, -1);
    bubble.mGravity = Point(0, -0.1f);
    bubble.mSurfaceTicks = 2;
    mBoard->mWaterSurface = 403.0f;
    bubble.Update();
    EXPECT_EQ(bubble.mPos, Point(200.2f, 403)) << "a third of its speed along the surface";
    EXPECT_EQ(bubble.mVelocity, Point(0.6f, -1)) << "nothing else moves";
    EXPECT_FALSE(bubble.mKilled);
    bubble.Update();
    EXPECT_FALSE(bubble.mKilled) << "the surface at its height: under water again";
    mBoard->mWaterSurface = 405.0f;
    bubble.Update();
    EXPECT_TRUE(bubble.mKilled) << "bursts when its surface updates are used up";
}

TEST_F(WaterEffectTest, ABubbleAtRestStartsDriftingAtRandom)
{
    // Each bubble starts at rest above the surface. The first update gives it a random drift of at
    // most 0.25 either way; the second, taken with the surface moved to 401, moves it by a third
    // of that drift. The surface is then set back to 400 for the next bubble.
    for (int i = 0; i < 20; ++i)
    {
        Animator_Bubble bubble(&mPicture, mBoard.get());
        bubble.mPos = Point(200, 300);
        bubble.mSurfaceTicks = 9;
        bubble.Update();
        EXPECT_FLOAT_EQ(bubble.mPos.mX, 200.0f) << "the new drift shows from the next update";
        EXPECT_LE(std::abs(bubble.mVelocity.mX), 0.25f);
        mBoard->mWaterSurface = 401.0f;
        bubble.Update();
        mBoard->mWaterSurface = 400.0f;
        EXPECT_FLOAT_EQ(bubble.mPos.mX, 200.0f + bubble.mVelocity.mX / 3.0f);
    }
}

TEST_F(WaterEffectTest, ABubbleWithoutSurfaceTicksBurstsWhenFirstFoundAboveTheSurface)
{
    // Rising by 15 from 420, the bubble reaches 405, then is held at 400 without using its 0.25
    // surface updates. Once the surface sinks to 402, its first update above the surface uses up
    // that fraction, and the bubble bursts.
    Animator_Bubble bubble(&mPicture, mBoard.get());
    bubble.mPos = Point(200, 420);
    bubble.mVelocity = Point(0, -15);
    bubble.mSurfaceTicks = 0.25f;
    bubble.Update();
    bubble.Update();
    EXPECT_EQ(bubble.mPos.mY, 400.0f) << "risen to the surface";
    EXPECT_FALSE(bubble.mKilled);
    mBoard->mWaterSurface = 402.0f;
    bubble.Update();
    EXPECT_TRUE(bubble.mKilled);
}

} // namespace
