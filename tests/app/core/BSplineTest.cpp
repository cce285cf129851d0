// Cubic and straight splines: the solver, the coefficients, sampling and the walks.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "ListRecords.h"
#include "core/BSpline.h"
#include "core/List.h"

namespace {

BSpline MakeSpline(const std::vector<Point>& points, bool linear)
{
    // This is the two-coordinate form of the helper: add points in order, then calculate once.
    BSpline spline;
    for (const Point& p : points)
        spline.AddPoint(p.mX, p.mY);
    spline.CalculateSpline(linear);
    return spline;
}

// Slope and second derivative of one coordinate's segment at u.
float Slope(const std::vector<float>& c, int segment, float u)
{
    // Coefficients are four per segment, highest power first (a u^3 + b u^2 + c u + d), so the
    // slope is 3a u^2 + 2b u + c.
    return 3.0f * c[4 * segment] * u * u + 2.0f * c[4 * segment + 1] * u + c[4 * segment + 2];
}

float Curvature(const std::vector<float>& c, int segment, float u)
{
    // The second derivative is 6a u + 2b.
    return 6.0f * c[4 * segment] * u + 2.0f * c[4 * segment + 1];
}

} // namespace

TEST(EquationSystemTest, SolvesWithPartialPivoting)
{
    struct Case
    {
        const char* name;
        int n;
        std::vector<float> rows; // n rows of n coefficients and the constant
        std::vector<float> solution;
    };
    // In the first case, row one is 0x + y = 2 and row two is x = 3, so x has no pivot until the
    // rows are swapped. The second case pivots on the 4 in row three.
    const Case cases[] = {
        {"zero pivot forces a row swap", 2, {0, 1, 2, 1, 0, 3}, {3, 2}},
        {"larger pivot further down wins", 3, {1, 1, 1, 6, 2, 1, -1, 1, 4, -2, 1, 3}, {1, 2, 3}},
        {"diagonal system", 2, {2, 0, 4, 0, 4, 2}, {2, 0.5f}},
    };
    for (const Case& c : cases)
    {
        EquationSystem system(c.n);
        // The system is augmented: n coefficient columns plus one for the constant, and row
        // filling starts at 0.
        EXPECT_EQ(system.mColumns, c.n + 1) << c.name;
        EXPECT_EQ(system.mRow, 0) << c.name;
        for (int r = 0; r < c.n; ++r)
        {
            for (int col = 0; col < c.n; ++col)
                system.SetCoefficient(r, col, c.rows[r * (c.n + 1) + col]);
            system.SetConstantTerm(r, c.rows[r * (c.n + 1) + c.n]);
        }
        system.Solve();
        for (int k = 0; k < c.n; ++k)
            EXPECT_FLOAT_EQ(system.mSolution[k], c.solution[k]) << c.name << " unknown " << k;
    }
}

TEST(BSplineTest, TwoPointCubicIsTheSmoothStep)
{
    BSpline spline = MakeSpline({{0, 0}, {10, 20}}, false);
    // -20u^3 + 30u^2 is 10(3u^2 - 2u^3), and the y coefficients are twice these. The slope and
    // offset terms are 0.
    const float x[] = {-20, 30, 0, 0};
    const float y[] = {-40, 60, 0, 0};
    ASSERT_EQ(spline.mCoefficientsX.size(), 4u);
    ASSERT_EQ(spline.mCoefficientsY.size(), 4u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(spline.mCoefficientsX[i], x[i]) << i;
        EXPECT_FLOAT_EQ(spline.mCoefficientsY[i], y[i]) << i;
    }
}

TEST(BSplineTest, SamplesByParameter)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case
    {
        const char* name;
        std::vector<Point> points;
        bool linear;
        float t;
        Point expected;
    };
    const std::vector<Point> two = {{0, 0}, {10, 20}};
    const std::vector<Point> line = {{0, 0}, {10, 0}, {20, 0}};
    // NaN is treated as lying before the start, and infinity as lying past the end.
    const Case cases[] = {
        {"cubic midpoint", two, false, 0.5f, {5, 10}},
        {"cubic quarter follows 3u^2 - 2u^3", two, false, 0.25f, {1.5625f, 3.125f}},
        {"straight quarter", two, true, 0.25f, {2.5f, 5}},
        {"before the start is the first point", two, false, -3.0f, {0, 0}},
        {"past the end is the last point", two, false, 7.0f, {10, 20}},
        {"exactly the end is the last point", two, false, 1.0f, {10, 20}},
        {"NaN is the first point", two, false, nan, {0, 0}},
        {"infinity is the last point", two, true, inf, {10, 20}},
        {"cubic passes its middle point", line, false, 1.0f, {10, 0}},
        {"straight second segment", line, true, 1.5f, {15, 0}},
    };
    for (const Case& c : cases)
    {
        BSpline spline = MakeSpline(c.points, c.linear);
        const Point p = spline.GetPoint(c.t);
        EXPECT_FLOAT_EQ(p.mX, c.expected.mX) << c.name;
        EXPECT_FLOAT_EQ(p.mY, c.expected.mY) << c.name;
        // The single-coordinate getters must give exactly the same value as GetPoint.
        EXPECT_EQ(spline.GetXPoint(c.t), p.mX) << c.name;
        EXPECT_EQ(spline.GetYPoint(c.t), p.mY) << c.name;
    }
}

TEST(BSplineTest, ParametersOutsideTheCurveGiveItsEndsExactly)
{
    // Three points give two segments, so the parameter ends at 2.
    BSpline spline = MakeSpline({{1, 2}, {10, 5}, {30, 20}}, false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (float before : {-3.0f, -0.001f, nan})
    {
        EXPECT_EQ(spline.GetXPoint(before), 1.0f) << before;
        EXPECT_EQ(spline.GetYPoint(before), 2.0f) << before;
    }
    const Point end = spline.GetPoint(2.0f);
    EXPECT_NEAR(end.mX, 30.0f, 1e-4f);
    EXPECT_NEAR(end.mY, 20.0f, 1e-4f);
    for (float after : {2.5f, 7.0f, std::numeric_limits<float>::infinity()})
    {
        // Any parameter past 2 must give the very value computed at 2, not merely a near one.
        EXPECT_EQ(spline.GetXPoint(after), end.mX) << after;
        EXPECT_EQ(spline.GetYPoint(after), end.mY) << after;
    }
}

TEST(BSplineTest, CubicIsFlatAtBothEndsAndSmoothAtTheJoints)
{
    BSpline spline = MakeSpline({{0, 0}, {10, 5}, {30, 20}, {35, -10}}, false);
    for (const std::vector<float>* c : {&spline.mCoefficientsX, &spline.mCoefficientsY})
    {
        ASSERT_EQ(c->size(), 12u);
        // For the first segment at u = 0 the slope is just c[2], so it must be exactly 0: the
        // curve starts flat.
        EXPECT_EQ(Slope(*c, 0, 0), 0.0f);
        EXPECT_NEAR(Slope(*c, 2, 1), 0.0f, 1e-3f);
        for (int joint = 1; joint < 3; ++joint)
        {
            // At each inner joint, both the slope and the curvature of the incoming segment at u =
            // 1 must match the outgoing segment at u = 0.
            EXPECT_NEAR(Slope(*c, joint - 1, 1), Slope(*c, joint, 0), 1e-3f) << joint;
            EXPECT_NEAR(Curvature(*c, joint - 1, 1), Curvature(*c, joint, 0), 1e-3f) << joint;
        }
    }
    const Point points[] = {{0, 0}, {10, 5}, {30, 20}, {35, -10}};
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(spline.GetXPoint(static_cast<float>(i)), points[i].mX, 1e-4f) << i;
        EXPECT_NEAR(spline.GetYPoint(static_cast<float>(i)), points[i].mY, 1e-4f) << i;
    }
}

TEST(BSplineTest, StraightCoefficientsPerSegment)
{
    BSpline spline = MakeSpline({{1, 2}, {4, 6}, {4, 0}}, true);
    // For x, the first segment is 1 + 3u from 1 to 4 and the second stays at 4. For y, they are 2
    // + 4u and 6 - 6u.
    const std::vector<float> x = {0, 0, 3, 1, 0, 0, 0, 4};
    const std::vector<float> y = {0, 0, 4, 2, 0, 0, -6, 6};
    EXPECT_EQ(spline.mCoefficientsX, x);
    EXPECT_EQ(spline.mCoefficientsY, y);
}

TEST(BSplineTest, SegmentLengthsAreChordsAndRepeatedPointsStaySolvable)
{
    // The chord from (0,0) to (3,4) is 5, and the repeated point gives 0, yet solving must produce
    // no infinity or NaN.
    BSpline spline = MakeSpline({{0, 0}, {3, 4}, {3, 4}}, false);
    EXPECT_EQ(spline.mSegmentLengths, (std::vector<float>{5, 0}));
    for (const std::vector<float>* c : {&spline.mCoefficientsX, &spline.mCoefficientsY})
        for (float value : *c)
            EXPECT_TRUE(std::isfinite(value));
    EXPECT_NEAR(spline.GetXPoint(2.0f), 3.0f, 1e-4f);
    EXPECT_NEAR(spline.GetYPoint(2.0f), 4.0f, 1e-4f);
}

TEST(BSplineTest, AddingPointsKeepsTheOldCurveUntilRecalculated)
{
    BSpline spline = MakeSpline({{0, 0}, {10, 20}}, false);
    // AddPoint stores the point but does not recompute, so only the one old segment keeps
    // coefficients.
    spline.AddPoint(50, 50);
    EXPECT_EQ(spline.mCoefficientsX.size(), 4u);
    EXPECT_EQ(spline.GetPoint(0.5f).mX, 5.0f);
    // The new segment has no coefficients yet: it reads as the end of the old curve.
    EXPECT_EQ(spline.GetPoint(1.5f).mX, 10.0f);
    EXPECT_EQ(spline.GetPoint(1.5f).mY, 20.0f);

    spline.CalculateSpline(true);
    // After recalculating, t = 1.5 is halfway from (10,20) to (50,50), which is (30,35).
    EXPECT_EQ(spline.GetPoint(1.5f).mX, 30.0f);
    EXPECT_EQ(spline.GetPoint(1.5f).mY, 35.0f);
}

TEST(BSplineTest, ResetEmptiesEverything)
{
    BSpline spline = MakeSpline({{0, 0}, {10, 20}}, false);
    spline.Reset();
    EXPECT_TRUE(spline.mPointsX.empty());
    EXPECT_TRUE(spline.mPointsY.empty());
    EXPECT_TRUE(spline.mSegmentLengths.empty());
    EXPECT_TRUE(spline.mCoefficientsX.empty());
    EXPECT_TRUE(spline.mCoefficientsY.empty());
    // Once emptied, GetPoint reads 0.
    EXPECT_EQ(spline.GetPoint(0.5f).mX, 0.0f);
}

TEST(BSplineTest, TooFewPointsLeaveTheCoefficientsAlone)
{
    BSpline spline;
    std::vector<float> one = {7};
    std::vector<float> coefficients = {1, 2, 3, 4};
    // One value gives no segment, so both calculators return without touching the output.
    spline.CalculateSplinePrv(one, coefficients);
    EXPECT_EQ(coefficients, (std::vector<float>{1, 2, 3, 4}));
    spline.CalculateSplinePrvLinear(one, coefficients);
    EXPECT_EQ(coefficients, (std::vector<float>{1, 2, 3, 4}));
}

TEST(BSplineTest, SemiLinearCutsTheCornersWithMatchingSlopes)
{
    BSpline spline;
    std::vector<float> values = {0, 10, 20};
    std::vector<float> coefficients;
    spline.CalculateSplinePrvSemiLinear(values, coefficients);
    // The corner at 10 is cut back to 7 and 13. The middle segment 2u^3 - 3u^2 + 7u + 7 runs from
    // 7 to 13 with slope 7 at both ends, matching the straight pieces on either side.
    const std::vector<float> cut = {0, 7, 13, 20};
    const std::vector<float> expected = {0, 0, 7, 0, 2, -3, 7, 7, 0, 0, 7, 13};
    ASSERT_EQ(values.size(), cut.size());
    for (size_t i = 0; i < cut.size(); ++i)
        EXPECT_FLOAT_EQ(values[i], cut[i]) << i;
    ASSERT_EQ(coefficients.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(coefficients[i], expected[i], 1e-5f) << i;
}

TEST(BSplineTest, NextPointStepsAboutOnePixel)
{
    BSpline spline = MakeSpline({{0, 0}, {100, 0}}, true);
    // At t = 0.2 the point is x = 20. One step should move it just over one unit, and t by about
    // 1/100 on this 100-long segment.
    float x = 0, y = 0, t = 0.2f;
    ASSERT_TRUE(spline.GetNextPoint(x, y, t));
    EXPECT_GE(x - 20.0f, 1.0f - 1e-4f);
    EXPECT_LT(x - 20.0f, 1.02f);
    EXPECT_EQ(y, 0.0f);
    EXPECT_NEAR(t, 0.21f, 2e-4f);

    // At the end there is nowhere to go: the call returns false, puts x on the last point and
    // leaves t unchanged.
    t = 1.0f;
    EXPECT_FALSE(spline.GetNextPoint(x, y, t));
    EXPECT_EQ(x, 100.0f);
    EXPECT_EQ(t, 1.0f);
}

TEST(BSplineTest, NextPointLeavesAZeroLengthSegmentAtOnce)
{
    BSpline spline = MakeSpline({{0, 0}, {0, 0}, {10, 0}}, true);
    float x = 0, y = 0, t = 0.5f;
    // From inside the zero-length first segment, a single call must land at x = 10.
    ASSERT_TRUE(spline.GetNextPoint(x, y, t));
    EXPECT_EQ(x, 10.0f);
}

TEST(BSplineTest, DumpPointsSpacesPointsAlongTheCurve)
{
    BSpline spline = MakeSpline({{0, 0}, {5, 0}, {10, 0}}, true);
    List out;
    // The curve is 10 long, so a spacing of 2 gives 0, 2, 4, 6, 8 and 10, with the last point
    // exactly on the end.
    spline.DumpPoints(out, 2.0f);
    const std::vector<Point> points = TakeRecords<Point>(out);
    const float expected[] = {0, 2, 4, 6, 8, 10};
    ASSERT_EQ(points.size(), 6u);
    for (size_t i = 0; i < points.size(); ++i)
    {
        EXPECT_NEAR(points[i].mX, expected[i], 0.1f) << i;
        EXPECT_EQ(points[i].mY, 0.0f) << i;
    }
    EXPECT_EQ(points.back().mX, 10.0f);
}

TEST(BSplineTest, DumpPointsEndsForSpacingsThatCannotAdvance)
{
    BSpline spline = MakeSpline({{0, 0}, {10, 0}}, true);
    // Spacings that cannot advance must still end the walk, giving at least the first and last
    // points instead of looping.
    for (float spacing : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()})
    {
        List out;
        spline.DumpPoints(out, spacing);
        const std::vector<Point> points = TakeRecords<Point>(out);
        ASSERT_FALSE(points.empty()) << spacing;
        EXPECT_EQ(points.front().mX, 0.0f) << spacing;
        EXPECT_EQ(points.back().mX, 10.0f) << spacing;
    }
}

TEST(BSplineTest, ClosestPositionBisectsTowardTheNearerEnd)
{
    BSpline spline = MakeSpline({{0, 0}, {100, 0}}, true);
    struct Case
    {
        Point target;
        float t;
    };
    // A target off the line maps to the parameter of its foot on the line, so (30,5) gives 0.3.
    // Targets beyond either end give 0 or 1.
    const Case cases[] = {{{30, 5}, 0.3f}, {{-20, 0}, 0.0f}, {{150, -3}, 1.0f}, {{99, 0}, 0.99f}};
    for (const Case& c : cases)
        EXPECT_NEAR(spline.GetClosestPosition(c.target.mX, c.target.mY), c.t, 2e-4f)
            << c.target.mX << "," << c.target.mY;
}
