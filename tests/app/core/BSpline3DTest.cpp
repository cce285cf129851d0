// The spatial spline: its three coordinates, segment lengths and the spaced point walk.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ListRecords.h"
#include "core/BSpline3D.h"
#include "core/List.h"

namespace {

BSpline3D MakeSpline(const std::vector<Vector>& points, bool linear = false)
{
    // Points are added in order and CalculateSpline runs once at the end; linear asks for straight
    // segments in place of cubic ones.
    BSpline3D spline;
    for (const Vector& p : points)
        spline.AddPoint(p.x, p.y, p.z);
    spline.CalculateSpline(linear);
    return spline;
}

float Distance(const Vector& a, const Vector& b)
{
    // This is the straight-line distance in three coordinates, with depth counted.
    return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                     (a.z - b.z) * (a.z - b.z));
}

void ExpectPoint(const Vector& got, const Vector& want, const char* what)
{
    // The 1e-4 tolerance on each coordinate absorbs float error from the cubic evaluation.
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

} // namespace

TEST(BSpline3DTest, EachCoordinateFollowsThePlaneSplinesCurve)
{
    // Two points give the smooth step 3u^2 - 2u^3 in every coordinate, or a straight line.
    struct Case
    {
        const char* name;
        bool linear;
        float t;
        Vector want;
    };
    // At t = 0.25 the smooth step is 3(0.0625) - 2(0.015625) = 0.15625, times (10, 20, -30).
    // Parameters outside 0 to 1 are held at the end points.
    const Case cases[] = {
        {"cubic middle", false, 0.5f, {5, 10, -15}},
        {"cubic quarter", false, 0.25f, {1.5625f, 3.125f, -4.6875f}},
        {"straight quarter", true, 0.25f, {2.5f, 5, -7.5f}},
        {"before the start", false, -3.0f, {0, 0, 0}},
        {"past the end", false, 7.0f, {10, 20, -30}},
    };
    for (const Case& c : cases)
    {
        BSpline3D spline = MakeSpline({{0, 0, 0}, {10, 20, -30}}, c.linear);
        ExpectPoint(spline.GetPoint(c.t), c.want, c.name);
        // GetZPoint must agree with the z of GetPoint.
        EXPECT_FLOAT_EQ(spline.GetZPoint(c.t), c.want.z) << c.name;
    }
}

TEST(BSpline3DTest, SegmentLengthsCountDepth)
{
    // The first segment runs only along z and is 10 long. The second is the flat 3-4-5 step, so 5.
    // The repeated last point gives 0.
    BSpline3D spline = MakeSpline({{0, 0, 0}, {0, 0, 10}, {3, 4, 10}, {3, 4, 10}});
    EXPECT_EQ(spline.mSegmentLengths, (std::vector<float>{10, 5, 0}));
}

TEST(BSpline3DTest, CubicPassesThroughEveryControlPoint)
{
    const std::vector<Vector> points = {{0, 0, 0}, {10, 5, 2}, {20, -5, 8}, {25, 0, 1}};
    BSpline3D spline = MakeSpline(points);
    // The parameter i lands on control point i.
    for (size_t i = 0; i < points.size(); ++i)
        ExpectPoint(spline.GetPoint(static_cast<float>(i)), points[i], "control point");
}

TEST(BSpline3DTest, DumpPointsWalksAboutSpacingApartAndEndsOnceOnTheLastPoint)
{
    BSpline3D spline = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    List out;
    // A `to` of -1 walks the whole curve from parameter 0.
    spline.DumpPoints(out, 1.0f, 0.0f, -1.0f);
    std::vector<Vector> points = TakeRecords<Vector>(out);

    ASSERT_GE(points.size(), 10u);
    ExpectPoint(points.front(), {0, 0, 0}, "first");
    ExpectPoint(points.back(), {0, 0, 10}, "last");
    for (size_t i = 1; i + 1 < points.size(); ++i)
    {
        // Inner points lie at least the spacing apart, but less than 1.1 apart.
        EXPECT_GE(Distance(points[i], points[i - 1]), 1.0f) << "point " << i;
        EXPECT_LT(Distance(points[i], points[i - 1]), 1.1f) << "point " << i;
    }
    // The end point is appended only if the walk has not already landed on it, so the last two
    // points never coincide.
    EXPECT_GT(Distance(points[points.size() - 1], points[points.size() - 2]), 0.0f)
        << "the last point is appended only once";
}

TEST(BSpline3DTest, DumpPointsRange)
{
    // Three segments along x, each 10 long.
    BSpline3D spline = MakeSpline({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}, {30, 0, 0}}, true);
    struct Case
    {
        const char* name;
        float from;
        float to;
        float firstX;
        float lastX;
        size_t count;
    };
    const Case cases[] = {
        {"to not above from: only the point at to", 1, 1, 10, 10, 1},
        {"backwards: only the point at to", 2, 1, 10, 10, 1},
        // 0 to 9 and 10 to 19 whole pixels, then the point at 1.5.
        {"the segment holding to is walked to its end", 0, 1.5f, 0, 15, 21},
        {"from inside a segment", 2.5f, -1, 25, 30, 6},
    };
    for (const Case& c : cases)
    {
        List out;
        spline.DumpPoints(out, 1.0f, c.from, c.to);
        std::vector<Vector> points = TakeRecords<Vector>(out);
        ASSERT_EQ(points.size(), c.count) << c.name;
        EXPECT_NEAR(points.front().x, c.firstX, 1e-3f) << c.name;
        EXPECT_NEAR(points.back().x, c.lastX, 1e-3f) << c.name;
    }
}

TEST(BSpline3DTest, DumpPointsRefusesSpacingsThatCannotWalkForward)
{
    BSpline3D spline = MakeSpline({{0, 0, 0}, {0, 0, 10}});
    // Each spacing here must give an empty list rather than a walk that never advances.
    for (float spacing : {101.0f, 150.0f, 0.0f, -1.0f})
    {
        List out;
        spline.DumpPoints(out, spacing, 0.0f, -1.0f);
        EXPECT_EQ(out.mCount, 0) << "spacing " << spacing;
    }
}
