// The maths conventions the whole game leans on: angle 0 up and clockwise, Rotate2D's
// extra half turn, the strict ellipse test, and the edge rules of the small helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/Math.h"
#include "core/Random.h"

namespace {

// The tolerance used for the trigonometric results below.
constexpr float kNear = 1e-5f;

void ExpectNear(Point actual, Point expected, const char* what)
{
    EXPECT_NEAR(actual.mX, expected.mX, kNear) << what;
    EXPECT_NEAR(actual.mY, expected.mY, kNear) << what;
}

TEST(MathTest, PiIsOneStepBelowTheNearestFloat)
{
    // mPi is the float one step below float(M_PI) toward zero. The second check pins its exact
    // value.
    EXPECT_EQ(gMath.mPi, std::nextafter(static_cast<float>(M_PI), 0.0f));
    EXPECT_EQ(gMath.mPi, 3.1415925025939941f);
}

TEST(MathTest, AngleZeroPointsUpAndAnglesGrowClockwise)
{
    struct Case
    {
        float degrees;
        Point direction;
    } cases[] = {
        {0.0f, Point(0, -1)},   {90.0f, Point(1, 0)},   {180.0f, Point(0, 1)},
        {270.0f, Point(-1, 0)}, {-90.0f, Point(-1, 0)}, {450.0f, Point(1, 0)},
    };
    // Angle 0 gives (0, -1), which is up on a screen where y grows downward, and 90 gives right,
    // so angles grow clockwise. -90 and 450 wrap onto 270 and 90.
    for (const Case& c : cases)
        ExpectNear(gMath.AngleToVector(c.degrees), c.direction, "AngleToVector");
    EXPECT_EQ(gMath.AngleToVector(0.0f).mY, -1.0f);
}

TEST(MathTest, Rotate2DTurnsByAngleAndAHalfTurn)
{
    struct Case
    {
        Point p;
        Point centre;
        float angle;
        Point expected;
    } cases[] = {
        {Point(10, 0), Point(0, 0), 0.0f, Point(-10, 0)},  // mirrored through the centre
        {Point(10, 0), Point(0, 0), 180.0f, Point(10, 0)}, // back where it was
        {Point(10, 0), Point(0, 0), 90.0f, Point(0, -10)}, // right of the centre goes above it
        {Point(15, 5), Point(5, 5), 90.0f, Point(5, -5)},
        {Point(0, -10), Point(0, 0), 270.0f, Point(10, 0)}, // up turned a quarter clockwise
    };
    // Rotate2D adds a half turn to the angle, so angle 0 mirrors the point through the centre and
    // 180 leaves it in place.
    for (const Case& c : cases)
        ExpectNear(gMath.Rotate2D(c.p, c.centre, c.angle), c.expected, "Rotate2D");
}

TEST(MathTest, IntegerHelpers)
{
    struct PowerCase
    {
        int n;
        int nearest;
        bool isPower;
    } powers[] = {
        {-4, 1, false},
        {0, 1, false},
        {1, 1, true},
        {2, 2, true},
        {3, 4, false},
        {4, 4, true},
        {5, 8, false},
        {1024, 1024, true},
        {1025, 2048, false},
        {1 << 30, 1 << 30, true},
        {(1 << 30) + 1, 1 << 30, false},
        {std::numeric_limits<int>::max(), 1 << 30, false},
    };
    // NearestPowerOfTwo returns the smallest power of two not below n, and 1 for n of 1 or less.
    // Anything above 2^30 gives 1 << 30, the largest power that fits an int. IsPowerOfTwo is false
    // for zero and negative numbers.
    for (const PowerCase& c : powers)
    {
        EXPECT_EQ(gMath.NearestPowerOfTwo(c.n), c.nearest) << c.n;
        EXPECT_EQ(gMath.IsPowerOfTwo(c.n), c.isPower) << c.n;
    }
    struct ClipCase
    {
        int v, low, high, expected;
    } clips[] = {
        {5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {12, 10, 3, 3}, {5, 10, 3, 10},
    };
    // When low is above high, the low bound is tested first: 5 is below 10 and becomes 10, while
    // 12 is not below 10 and is cut to 3.
    for (const ClipCase& c : clips)
        EXPECT_EQ(gMath.Clip(c.v, c.low, c.high), c.expected)
            << c.v << " in " << c.low << ".." << c.high;
}

TEST(MathTest, CrossThresholdCountsLeavingAndArriving)
{
    struct Case
    {
        float a, b, t;
        bool crosses;
    } cases[] = {
        {1, 2, 1, true}, {0, 1, 1, true}, {1, 1, 1, false},    {2, 1, 1, true},  {1, 0, 1, true},
        {0, 2, 1, true}, {2, 0, 1, true}, {0, 0.5f, 1, false}, {3, 2, 1, false},
    };
    // Leaving the threshold (1 to 2) and arriving on it (0 to 1) both count. Staying on it (1 to
    // 1) does not, and neither does moving while staying on one side (3 to 2, or 0 to 0.5).
    for (const Case& c : cases)
        EXPECT_EQ(gMath.CrossTheshold(c.a, c.b, c.t), c.crosses)
            << c.a << "->" << c.b << " over " << c.t;
}

TEST(MathTest, BestRotationDirection)
{
    struct Case
    {
        float current, target, direction;
    } cases[] = {
        {350, 10, 1}, {10, 350, -1}, {0, 180, 1}, {45, 45, 1},  {0, 360, 0}, {-90, 0, 1},
        {90, 80, -1}, {720, 10, 1},  {0, 90, 1},  {0, 270, -1}, {180, 0, 1}, {10, 0, -1},
    };
    // The result is +1 for clockwise and -1 for counter-clockwise. Angles wrap, so 350 toward 10
    // is +1 and 720 behaves as 0. An exact half turn gives +1. Equal angles of 45 give 1, but 0
    // toward 360 gives 0.
    for (const Case& c : cases)
        EXPECT_EQ(gMath.GetBestRotation(c.current, c.target), c.direction)
            << c.current << " toward " << c.target;
}

TEST(MathTest, BestRotationReturnsForUnusableAngles)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_EQ(gMath.GetBestRotation(inf, 10), 0.0f);
    EXPECT_EQ(gMath.GetBestRotation(10, -inf), 0.0f);
    EXPECT_EQ(gMath.GetBestRotation(nan, 10), 0.0f);
    // Far beyond the exactly representable range a subtraction of 360 changes nothing.
    float huge = 1e30f;
    // The test only requires that the call returns one of the three directions.
    float direction = gMath.GetBestRotation(huge, 10);
    EXPECT_TRUE(direction == 1.0f || direction == -1.0f || direction == 0.0f);
}

TEST(MathTest, EllipsesThatOnlyTouchDoNotIntersect)
{
    struct Case
    {
        Point c1, r1, c2, r2;
        bool hit;
    } cases[] = {
        {Point(0, 0), Point(5, 5), Point(10, 0), Point(5, 5), false},
        {Point(0, 0), Point(5, 5), Point(9.9f, 0), Point(5, 5), true},
        {Point(0, 0), Point(10, 2), Point(0, 3.9f), Point(10, 2), true},
        {Point(0, 0), Point(10, 2), Point(0, 4), Point(10, 2), false},
        {Point(0, 0), Point(10, 2), Point(19, 0), Point(10, 2), true},
    };
    // The test is strict: circles of radius 5 whose centres are 10 apart only touch and do not
    // intersect. Wide ellipses stacked 4 apart (2 + 2) only touch, while ones side by side 19
    // apart, inside 10 + 10, overlap.
    for (const Case& c : cases)
        EXPECT_EQ(gMath.EllipseIntersect(c.c1, c.r1, c.c2, c.r2), c.hit)
            << "centres " << c.c2.mX << "," << c.c2.mY << " apart";
}

TEST(MathTest, EllipseAgainstSegment)
{
    struct Case
    {
        Point centre, radii;
        Line line;
        bool hit;
    } cases[] = {
        {Point(0, 0), Point(5, 5), Line(Point(-10, 5), Point(10, 5)), true}, // exactly r away
        {Point(0, 0), Point(5, 5), Line(Point(-10, 5.01f), Point(10, 5.01f)), false},
        {Point(0, 0), Point(5, 5), Line(Point(6, 0), Point(20, 0)), false}, // segment ends short
        {Point(0, 0), Point(10, 2), Line(Point(8, -5), Point(8, 5)),
         true}, // wide ellipse, near its side
        {Point(0, 0), Point(10, 2), Line(Point(-5, 3), Point(5, 3)), false}, // above its top
    };
    // Unlike the ellipse-against-ellipse test, a segment exactly one radius away counts as a hit.
    // A segment whose end stops short of the ellipse does not.
    for (const Case& c : cases)
        EXPECT_EQ(gMath.EllipseIntersectLine(c.centre, c.radii, c.line), c.hit)
            << c.line.mStart.mX << "," << c.line.mStart.mY;
}

TEST(MathTest, CircleSweep)
{
    // out is shared by the calls below. The last call passes null, so no result is written for the
    // still circle.
    Point out;
    // Moving right by 20 toward a circle 10 ahead: contact after 10 - (2 + 3) = 5.
    EXPECT_TRUE(gMath.CollideCircleCircle(Point(0, 0), 2, Point(20, 0), Point(10, 0), 3, &out));
    ExpectNear(out, Point(5, 0), "contact movement");
    // Moving away never meets; out keeps the whole movement.
    EXPECT_FALSE(gMath.CollideCircleCircle(Point(0, 0), 2, Point(-20, 0), Point(10, 0), 3, &out));
    ExpectNear(out, Point(-20, 0), "unchanged movement");
    // Out of reach.
    EXPECT_FALSE(gMath.CollideCircleCircle(Point(0, 0), 2, Point(4, 0), Point(10, 0), 3, &out));
    // Passing beside it.
    EXPECT_FALSE(gMath.CollideCircleCircle(Point(0, 0), 2, Point(20, 0), Point(10, 6), 3, &out));
    // Standing still.
    EXPECT_FALSE(gMath.CollideCircleCircle(Point(0, 0), 2, Point(0, 0), Point(10, 0), 3, nullptr));
}

TEST(MathTest, RandomDirectionsAndPointsFollowTheDraws)
{
    gRand.Seed(5);
    // With a fixed seed the random point is fully determined, as a direction of 22 degrees at the
    // given distance.
    Point p = gMath.GetRandomPoint(10.0f);
    ExpectNear(p, gMath.AngleToVector(22.0f) * 0.8140999674797058f, "disc point");
    gRand.Seed(4242);
    // A null generator draws from gRand, while a given Random is used in its place. Equal seeds
    // therefore give equal directions.
    ExpectNear(gMath.AngleToVector(nullptr), gMath.AngleToVector(70.2396011352539f),
               "random direction");
    Random own;
    own.Seed(4242);
    ExpectNear(gMath.AngleToVector(&own), gMath.AngleToVector(70.2396011352539f), "own generator");
}

TEST(MathTest, Distances)
{
    // The 3-4-5 and 2-3-6-7 triangles give exact float distances. The squared forms skip the
    // square root.
    EXPECT_EQ(gMath.Distance(1, 1, 4, 5), 5.0f);
    EXPECT_EQ(gMath.DistanceSquared(1, 1, 4, 5), 25.0f);
    EXPECT_EQ(gMath.Distance(0, 0, 0, 2, 3, 6), 7.0f);
    EXPECT_EQ(gMath.DistanceSquared(0, 0, 0, 2, 3, 6), 49.0f);
}

} // namespace
