// The edge rules of the geometry records: left and top edges inside, right and bottom
// outside, touching rectangles apart, and the segment crossing with its tolerance.
#include <gtest/gtest.h>

#include "core/Geometry.h"
#include "core/Random.h"

namespace {

// Compares with Rect's operator== and, on failure, prints all four fields of the rectangle it got.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what)
{
    EXPECT_EQ(r, Rect(x, y, w, h)) << what << ": got (" << r.mX << ", " << r.mY << ", " << r.mWidth
                                   << ", " << r.mHeight << ")";
}

TEST(GeometryTest, PointLengthOfZeroVectorIsZero)
{
    // The zero vector has length 0, and Unit returns the zero vector instead of dividing by that
    // zero length.
    EXPECT_EQ(Point().Length(), 0.0f);
    EXPECT_EQ(Point().Unit(), Point());
    EXPECT_EQ(Point(3, 4).Length(), 5.0f);
    EXPECT_EQ(Point(0, -2).Unit(), Point(0, -1));
}

TEST(GeometryTest, LeftAndTopEdgesBelongToTheRectangle)
{
    struct Case
    {
        float x, y;
        bool inside;
    } cases[] = {
        {10, 10, true},  {14.99f, 14.99f, true}, {15, 12, false},
        {12, 15, false}, {9.99f, 12, false},     {12, 9.99f, false},
    };
    // Containment is half-open: x in [10, 15) and y in [10, 15). So 14.99 is inside and 15 is
    // outside.
    Rect r(10, 10, 5, 5);
    for (const Case& c : cases)
        EXPECT_EQ(r.ContainsPoint(c.x, c.y), c.inside) << c.x << "," << c.y;
    // A rectangle of zero width contains nothing, not even a point on its own left edge.
    EXPECT_FALSE(Rect(10, 10, 0, 5).ContainsPoint(10, 12));
}

TEST(GeometryTest, TouchingRectanglesDoNotIntersect)
{
    struct Case
    {
        Rect other;
        bool hit;
    } cases[] = {
        {Rect(10, 0, 5, 5), false}, {Rect(9.5f, 0, 5, 5), true},  {Rect(-5, 0, 5, 5), false},
        {Rect(0, 10, 5, 5), false}, {Rect(0, -5, 5, 5), false},   {Rect(0, -4.5f, 5, 5), true},
        {Rect(5, 5, 0, 0), true},   {Rect(-1, -1, 20, 20), true},
    };
    // The overlap test is strict: a neighbour that only shares the x = 10 or y = 0 edge is not a
    // hit, while a 0.5 overlap is. A zero-size rectangle strictly inside does count. Each case is
    // checked in both orders to prove the test is symmetric.
    Rect r(0, 0, 10, 10);
    for (const Case& c : cases)
    {
        EXPECT_EQ(r.Intersects(c.other), c.hit) << c.other.mX << "," << c.other.mY;
        EXPECT_EQ(c.other.Intersects(r), c.hit) << "reversed " << c.other.mX << "," << c.other.mY;
    }
}

TEST(GeometryTest, UnionIntersectionAndClip)
{
    Rect r(7, 8, 9, 10);
    // Union is not symmetric. An empty receiver yields the argument as it is, but an empty
    // argument acts as a point at the origin, so (10,10,5,5) grows to (0,0,15,15).
    ExpectRect(Rect().Union(r), 7, 8, 9, 10, "empty receiver");
    ExpectRect(Rect(10, 10, 5, 5).Union(Rect()), 0, 0, 15, 15, "empty argument counts as origin");
    ExpectRect(Rect(0, 0, 2, 2).Union(Rect(5, 6, 1, 1)), 0, 0, 6, 7, "disjoint");

    Rect a(0, 0, 10, 10);
    // Rectangles sharing only an edge give a zero-width rectangle on that edge (x 10, width 0).
    // Rectangles that are apart give all zeros.
    ExpectRect(a.GetIntersection(Rect(10, 0, 5, 5)), 10, 0, 0, 5, "shared edge");
    ExpectRect(a.GetIntersection(Rect(11, 0, 5, 5)), 0, 0, 0, 0, "apart");
    ExpectRect(a.GetIntersection(Rect(5, 5, 10, 10)), 5, 5, 5, 5, "overlap");

    struct ClipCase
    {
        Rect start;
        Rect expected;
    } clips[] = {
        {Rect(-20, 5, 10, 10), Rect(0, 5, 0, 10)},
        {Rect(50, 50, 100, 100), Rect(50, 50, 50, 50)},
        {Rect(10, 10, 5, 5), Rect(10, 10, 5, 5)},
        {Rect(10, 120, 5, 5), Rect(10, 100, 5, 0)},
    };
    // ClipInto first moves the origin into the bounds, then trims the size. (-20,5,10,10) ends at
    // x -10, left of 0, so it becomes x 0 with width 0. y 120 is pulled to 100 with height 0.
    for (const ClipCase& c : clips)
    {
        Rect clipped = c.start;
        clipped.ClipInto(Rect(0, 0, 100, 100));
        ExpectRect(clipped, c.expected.mX, c.expected.mY, c.expected.mWidth, c.expected.mHeight,
                   "ClipInto");
    }
}

TEST(GeometryTest, InclusivePixelRectangleConversion)
{
    // The tagRECT fields are left, top, right, bottom, and right and bottom are inclusive. So
    // {2,3,9,4} gives width 9 - 2 + 1 = 8 and height 4 - 3 + 1 = 2, and an all-zero RECT is one
    // pixel.
    ExpectRect(Rect(tagRECT{0, 0, 0, 0}), 0, 0, 1, 1, "single pixel");
    ExpectRect(Rect(tagRECT{2, 3, 9, 4}), 2, 3, 8, 2, "span");
}

TEST(GeometryTest, RandomPointDrawsHeightThenWidth)
{
    // Seeding fixes the draws, so the point for seed 7 is exact. The negative height leaves y at
    // the top edge 20, and x lands on 14, a whole offset of 4 from 10.
    gRand.Seed(7);
    EXPECT_EQ(Rect(10, 20, 5.9f, -3.5f).RandomPoint(), Point(14, 20));
    gRand.Seed(7);
    // With a width of 0.9, x stays at 3.25 in all 50 draws, so the horizontal offset comes out as
    // a whole number below the width.
    for (int i = 0; i < 50; ++i)
    {
        Point p = Rect(3.25f, 0, 0.9f, 4).RandomPoint();
        EXPECT_EQ(p.mX, 3.25f);
        EXPECT_TRUE(Rect(3.25f, 0, 1, 4).ContainsPoint(p));
    }
}

TEST(GeometryTest, SegmentCrossing)
{
    struct Case
    {
        const char* name;
        Line a, b;
        bool hit;
        Point at;
    } cases[] = {
        {"cross", Line(Point(0, 0), Point(10, 10)), Line(Point(0, 10), Point(10, 0)), true,
         Point(5, 5)},
        {"overlapping on one line", Line(Point(0, 0), Point(10, 0)),
         Line(Point(5, 0), Point(15, 0)), false, Point()},
        {"parallel", Line(Point(0, 0), Point(10, 0)), Line(Point(0, 1), Point(10, 1)), false,
         Point()},
        {"ends on the other", Line(Point(0, 0), Point(0, 10)), Line(Point(-5, 10), Point(5, 10)),
         true, Point(0, 10)},
        {"short of the other", Line(Point(0, 0), Point(0, 9)), Line(Point(-5, 10), Point(5, 10)),
         false, Point()},
        {"beyond the other's end", Line(Point(20, 0), Point(20, 20)),
         Line(Point(-5, 10), Point(5, 10)), false, Point()},
    };
    // out starts at (-1, -1) so the check can tell that Intersect writes it only on a hit.
    // Collinear overlapping segments report no hit, while a segment ending exactly on the other
    // does report one.
    for (const Case& c : cases)
    {
        Point out(-1, -1);
        EXPECT_EQ(c.a.Intersect(c.b, &out), c.hit) << c.name;
        EXPECT_EQ(out, c.hit ? c.at : Point(-1, -1)) << c.name;
    }
    // The other segment is judged by its box widened by a hair, so a crossing computed
    // with rounding just past its end still counts, and a clear miss does not.
    Line vertical(Point(0, 0), Point(0, 10));
    // A crossing 0.00005 short of the end still hits and 0.0002 short misses, so the widening
    // falls between those two distances.
    EXPECT_TRUE(vertical.Intersect(Line(Point(-5, 5), Point(-0.00005f, 5)), nullptr));
    EXPECT_FALSE(vertical.Intersect(Line(Point(-5, 5), Point(-0.0002f, 5)), nullptr));
}

TEST(GeometryTest, ClosestPointOnSegment)
{
    // The result is clamped to the endpoints. A zero-length segment returns its single point, with
    // no division by its zero length.
    Line l(Point(0, 0), Point(10, 0));
    EXPECT_EQ(l.ClosestPoint(Point(-5, 3)), Point(0, 0));
    EXPECT_EQ(l.ClosestPoint(Point(15, 3)), Point(10, 0));
    EXPECT_EQ(l.ClosestPoint(Point(4, -3)), Point(4, 0));
    EXPECT_EQ(Line(Point(2, 2), Point(2, 2)).ClosestPoint(Point(9, 9)), Point(2, 2));
}

TEST(GeometryTest, LineAndQuadTransforms)
{
    Line l(Point(1, 2), Point(3, 4));
    // *= scales both endpoints about the origin.
    l *= 2;
    EXPECT_EQ(l.mStart, Point(2, 4));
    EXPECT_EQ(l.mEnd, Point(6, 8));

    Line mirrored(Point(1, 0), Point(2, 0));
    // Rotate follows the Rotate2D convention: angle 0 mirrors the line through the centre, and 180
    // leaves it where it started.
    mirrored.Rotate(0, Point(0, 0));
    EXPECT_NEAR(mirrored.mStart.mX, -1, 1e-6f);
    EXPECT_NEAR(mirrored.mEnd.mX, -2, 1e-6f);
    Line same(Point(1, 0), Point(2, 0));
    same.Rotate(180, Point(0, 0));
    EXPECT_NEAR(same.mEnd.mX, 2, 1e-5f);
    EXPECT_NEAR(same.mEnd.mY, 0, 1e-5f);

    Quad q(Point(1, 0), Point(0, 1), Point(-1, 0), Point(0, -1));
    // A quarter turn moves the corner right of the centre, (1, 0), to above it, (0, -1). The *=
    // that follows scales every corner, giving -3.
    q.Rotate(90, Point(0, 0));
    EXPECT_NEAR(q.mCorner[0].mY, -1, 1e-5f);
    EXPECT_NEAR(q.mCorner[1].mX, 1, 1e-5f);
    q *= 3;
    EXPECT_NEAR(q.mCorner[0].mY, -3, 1e-5f);
}

} // namespace
