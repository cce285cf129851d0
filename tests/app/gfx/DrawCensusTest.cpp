// The census's area of a strip or fan: the figure a benchmark reads to find where a frame's
// pixels go, so a wrong winding or a dropped triangle would send it after the wrong picture.
#include <gtest/gtest.h>

#include <vector>

#include "gfx/DrawCensus.h"
#include "gfx/Vertex2D.h"

namespace {

struct AreaCase
{
    const char* mName;
    // 1 means a triangle strip and 0 means a fan, as the cases below show.
    int mStrip;
    std::vector<Vertex2DD> mVertices;
    double mArea;
};

// Only x and y count for the area; the remaining three floats are set to zero.
Vertex2DD At(float x, float y)
{
    return Vertex2DD{x, y, 0.0f, 0.0f, 0.0f};
}

TEST(DrawCensusTest, AreaOfStripsAndFans)
{
    // Worked areas: 100 × 50 = 5000; 30 × 40 = 1200; 10×10 + 10×20 = 300. The diamond has
    // diagonals of 100, so its area is 100 × 100 / 2 = 5000. Collinear points, or fewer than three
    // points, give 0.
    const AreaCase cases[] = {
        {"quad as a strip", 1, {At(10, 20), At(110, 20), At(10, 70), At(110, 70)}, 5000.0},
        {"quad as a fan, either winding", 0, {At(0, 0), At(0, 40), At(30, 40), At(30, 0)}, 1200.0},
        {"two quads in one strip",
         1,
         {At(0, 0), At(10, 0), At(0, 10), At(10, 10), At(0, 30), At(10, 30)},
         300.0},
        {"turned square", 1, {At(50, 0), At(100, 50), At(0, 50), At(50, 100)}, 5000.0},
        {"a line is no area", 1, {At(0, 0), At(5, 5), At(10, 10)}, 0.0},
        {"too few points", 1, {At(0, 0), At(5, 5)}, 0.0},
    };
    for (const AreaCase& c : cases)
    {
        // The stride is counted in floats, so Area steps from one vertex's x to the next by the
        // struct's size in floats.
        double area = DrawCensus::Area(c.mStrip, &c.mVertices[0].x,
                                       sizeof(Vertex2DD) / sizeof(float), int(c.mVertices.size()));
        EXPECT_DOUBLE_EQ(area, c.mArea) << c.mName;
    }
}

TEST(DrawCensusTest, SumsEachPictureByHowItWasDrawn)
{
    DrawCensus census;
    // The third argument marks the area as blended and the fourth as added. The 25 from the last
    // call lands only in mAdded, which is why mBlended stays at 100.
    census.Count(nullptr, 100.0, true, false);
    census.Count(nullptr, 50.0, false, false);
    census.Count(nullptr, 25.0, true, true);
    census.EndFrame();
    census.EndFrame();
    DrawCensus::Entry sum = census.Sum();
    EXPECT_DOUBLE_EQ(sum.mBlended, 100.0);
    EXPECT_DOUBLE_EQ(sum.mUnblended, 50.0);
    EXPECT_DOUBLE_EQ(sum.mAdded, 25.0) << "added pixels are blended too, but counted apart";
    // mPrimitives counts Count calls, and Frames counts EndFrame calls.
    EXPECT_EQ(sum.mPrimitives, 3);
    EXPECT_EQ(census.Frames(), 2);
    census.Reset();
    EXPECT_EQ(census.Sum().mPrimitives, 0);
    EXPECT_EQ(census.Frames(), 0);
}

} // namespace
