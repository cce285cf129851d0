// The disintegrator beam: its jags every 20 pixels within reach of the straight line, on
// alternating sides; its end point exact; new jags every 5 updates with the first jag
// changing side; a short beam without jags; its end after 30 updates.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "PieceApp.h"
#include "core/Random.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/Board.h"
#include "game/Game.h"

namespace {

// The signed distance of control point i from the line from -> to, positive to the left of
// the direction of travel.
float Offset(const Animator_DisintegratorBeam& beam, int i)
{
    Point d = beam.mTo - beam.mFrom;
    Point p = Point(beam.mSpline.mPointsX[i], beam.mSpline.mPointsY[i]) - beam.mFrom;
    return (p.mX * d.mY - p.mY * d.mX) / d.Length();
}

// The side of the first jag, read from the first jag pushed off the line.
float FirstSide(const Animator_DisintegratorBeam& beam)
{
    for (int i = 0; i + 1 < int(beam.mSpline.mPointsX.size()); ++i)
        if (float o = Offset(beam, i); o != 0.0f)
            return (o > 0 ? 1.0f : -1.0f) * (i % 2 == 0 ? 1.0f : -1.0f);
    return 0.0f;
}

class Animator_DisintegratorBeamTest : public testing::Test
{
protected:
    void SetUp() override
    {
        gRand.Seed(11);
        mBoard = std::make_unique<Board>(&mGame);
    }

    PieceApp mApp;
    Game mGame;
    std::unique_ptr<Board> mBoard;
};

TEST_F(Animator_DisintegratorBeamTest, JagsAlternateSidesWithinReachEveryTwentyPixels)
{
    for (bool wide : {false, true})
    {
        Animator_DisintegratorBeam beam(mBoard.get(), Point(400, 600), Point(400, 390));
        beam.mWide = wide;
        beam.AdjustBeam();
        // 210 pixels: ten jags at 0, 20, ... 180, then the end.
        ASSERT_EQ(beam.mSpline.mPointsX.size(), 11u);
        float reach = wide ? 19.0f : 9.0f;
        for (int i = 0; i < 10; ++i)
        {
            float along = 600.0f - beam.mSpline.mPointsY[i];
            EXPECT_NEAR(along, 20.0f * i, 1e-3f) << i;
            float offset = Offset(beam, i);
            EXPECT_LE(std::fabs(offset), reach + 1e-3f) << i;
            // A fresh beam (30 ticks left, a multiple of 10) starts to the right.
            EXPECT_LE(offset * (i % 2 == 0 ? 1.0f : -1.0f), 0.0f) << i;
        }
        EXPECT_EQ(beam.mSpline.mPointsX.back(), 400.0f);
        EXPECT_EQ(beam.mSpline.mPointsY.back(), 390.0f);
    }
}

TEST_F(Animator_DisintegratorBeamTest, NewJagsEveryFiveUpdatesWithTheFirstOnTheOtherSide)
{
    Animator_DisintegratorBeam beam(mBoard.get(), Point(0, 100), Point(300, 100));
    std::vector<float> sides = {FirstSide(beam)};
    for (int update = 1; update <= 30; ++update)
    {
        std::vector<float> before = beam.mSpline.mPointsY;
        beam.Update();
        bool rejagged = beam.mSpline.mPointsY != before;
        ASSERT_EQ(rejagged, beam.mTicks % 5 == 0) << "ticks " << beam.mTicks;
        EXPECT_EQ(beam.mKilled, update == 30) << "update " << update;
        if (rejagged)
            sides.push_back(FirstSide(beam));
    }
    // Made at 30, then new at 25, 20, 15, 10, 5 and (unseen, as it ends) 0.
    EXPECT_EQ(sides, (std::vector<float>{-1, 1, -1, 1, -1, 1, -1}));
}

TEST_F(Animator_DisintegratorBeamTest, AShortBeamHasOnlyItsEndPoint)
{
    Animator_DisintegratorBeam beam(mBoard.get(), Point(100, 100), Point(110, 115));
    ASSERT_EQ(beam.mSpline.mPointsX.size(), 1u);
    EXPECT_EQ(beam.mSpline.mPointsX[0], 110.0f);
    EXPECT_EQ(beam.mSpline.mPointsY[0], 115.0f);
    Animator_DisintegratorBeam none(mBoard.get(), Point(100, 100), Point(100, 100));
    EXPECT_EQ(none.mSpline.mPointsX.size(), 1u);
}

} // namespace
