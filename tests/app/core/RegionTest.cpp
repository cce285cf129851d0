// Polygon regions: storage growth, placement, measures, and point and edge tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/Matrix.h"
#include "core/Region.h"

namespace {

// The square runs right, then down, then back on a page whose y grows downwards, which the
// direction test counts as clockwise; the reversed ring is the same square listed the other way
// round.
const std::vector<Point> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<Point> kSquareReversed = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
// The same 10 by 10 square moved 20 to the right, used to show that area and inertia depend on
// where the ring lies relative to the origin.
const std::vector<Point> kFarSquare = {{20, 0}, {30, 0}, {30, 10}, {20, 10}};
// An L made of three 10 by 10 squares centred at (5, 5), (15, 5) and (5, 15), so its centroid is
// (25/3, 25/3) and its notch is x 10..20, y 10..20.
const std::vector<Point> kEll = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
// The edges from (0, 0) to (10, 10) and from (10, 0) to (0, 10) cross at (5, 5), so this ring is
// not simple and encloses a left and a right triangle.
const std::vector<Point> kBowTie = {{0, 0}, {10, 10}, {10, 0}, {0, 10}};

void Build(Region& region, const std::vector<Point>& points)
{
    for (const Point& p : points)
        region.AddPoint(p.mX, p.mY);
}

// A tolerance is used because placements turn points with trigonometry, so even a 90 degree turn
// lands only close to whole numbers.
void ExpectPoint(Point actual, Point expected, const char* what)
{
    EXPECT_NEAR(actual.mX, expected.mX, 1e-4f) << what;
    EXPECT_NEAR(actual.mY, expected.mY, 1e-4f) << what;
}

// Exact comparison is used because every rectangle tested here comes from whole-number vertices.
void ExpectRect(const Rect& r, float x, float y, float w, float h, const char* what)
{
    EXPECT_EQ(r.mX, x) << what;
    EXPECT_EQ(r.mY, y) << what;
    EXPECT_EQ(r.mWidth, w) << what;
    EXPECT_EQ(r.mHeight, h) << what;
}

} // namespace

// Points on the left or top edge count as inside and points on the right or bottom edge do not, so
// (0, 0) is inside the square but (10, 0) and (10, 10) are not; rings with fewer than three
// vertices contain nothing.
TEST(RegionTest, PointTestGivesLeftAndTopEdgesToTheRegion)
{
    struct Case
    {
        std::vector<Point> ring;
        Point p;
        bool inside;
    };
    const std::vector<Point> triangle = {{0, 0}, {20, 0}, {0, 20}};
    const Case cases[] = {
        {kSquare, {5, 5}, true},
        {kSquare, {0, 5}, true},
        {kSquare, {5, 0}, true},
        {kSquare, {0, 0}, true},
        {kSquare, {10, 5}, false},
        {kSquare, {5, 10}, false},
        {kSquare, {10, 10}, false},
        {kSquare, {10, 0}, false},
        {kSquare, {-1, 5}, false},
        {kSquareReversed, {5, 5}, true},
        {kSquareReversed, {10, 5}, false},
        {kEll, {15, 15}, false}, // the notch of the L
        {kEll, {5, 15}, true},
        {kEll, {15, 5}, true},
        {kBowTie, {5, 2}, false}, // even-odd: the crossing halves alternate
        {kBowTie, {2, 5}, true},
        {triangle, {9, 9}, true},
        {triangle, {11, 11}, false},
        {{}, {0, 0}, false},
        {{{5, 5}}, {5, 5}, false},
        {{{0, 0}, {10, 10}}, {2, 5}, false},
    };
    for (const Case& c : cases)
    {
        Region region;
        Build(region, c.ring);
        EXPECT_EQ(region.Intersects(c.p.mX, c.p.mY), c.inside)
            << c.ring.size() << "-vertex ring at (" << c.p.mX << ", " << c.p.mY << ")";
    }
}

// The point test reads the placed vertices, so after a move of 100 to the right the square covers
// x 100..110 and (5, 5) is no longer inside it.
TEST(RegionTest, PointTestReadsThePlacedOutline)
{
    Region region;
    Build(region, kSquare);
    region.Transform(Point(100, 0), 0, 1);
    EXPECT_FALSE(region.Intersects(5, 5));
    EXPECT_TRUE(region.Intersects(105, 5));
}

// When the store is full it grows to 2 * count + 1 for both vertex arrays: the 1st point gives 3,
// the 4th gives 9, the 10th gives 21 and the 22nd gives 45.
TEST(RegionTest, StorageGrowsToTwiceTheCountPlusOne)
{
    const struct
    {
        int points;
        int capacity;
    } cases[] = {{1, 3}, {3, 3}, {4, 9}, {9, 9}, {10, 21}, {22, 45}};
    for (const auto& c : cases)
    {
        Region region;
        for (int i = 0; i < c.points; ++i)
            region.AddPoint(static_cast<float>(i), static_cast<float>(2 * i));
        EXPECT_EQ(region.mCapacity, c.capacity) << c.points;
        EXPECT_EQ(region.mCount, c.points);
        for (int i = 0; i < c.points; ++i)
        {
            EXPECT_EQ(region.mPoints[i].mY, 2.0f * i) << "kept across growth";
            EXPECT_EQ(region.mLocalPoints[i].mX, static_cast<float>(i));
        }
    }
}

// Tidy returns the count and shrinks the store to it; the next point then grows the store from 4
// to 2 * 5 + 1 = 11.
TEST(RegionTest, TidyFitsStorageToTheCount)
{
    Region region;
    Build(region, kSquare);
    EXPECT_EQ(region.Tidy(), 4);
    EXPECT_EQ(region.mCapacity, 4);
    ExpectPoint(region.mPoints[2], Point(10, 10), "kept");
    region.AddPoint(1, 1);
    EXPECT_EQ(region.mCapacity, 11);
}

// The world centre is the pivot plus the position, (5, 5) + (3, 4) = (8, 9); Clear frees the
// vertices and pieces but leaves both centres in place.
TEST(RegionTest, ClearKeepsThePivotAndForgetsTheOffset)
{
    Region region;
    Build(region, kSquare);
    region.Center();
    region.Transform(Point(3, 4), 0, 1);
    region.Clear();
    EXPECT_EQ(region.mCount, 0);
    EXPECT_EQ(region.mCapacity, 0);
    EXPECT_FALSE(region.mPoints);
    EXPECT_FALSE(region.mLocalPoints);
    EXPECT_FALSE(region.mSubPolys);
    ExpectPoint(region.mCenter, Point(5, 5), "centre kept");
    ExpectPoint(region.mWorldCenter, Point(8, 9), "world centre kept");
    ExpectPoint(region.mOffset, Point(0, 0), "offset reset");
}

// Direction is read from the placed vertices: an empty ring is not clockwise, and a reversal shows
// only after the next Transform copies the built outline.
TEST(RegionTest, DirectionOfTheRing)
{
    Region clockwise;
    Build(clockwise, kSquare);
    Region counter;
    Build(counter, kSquareReversed);
    Region empty;
    EXPECT_TRUE(clockwise.IsClockwise());
    EXPECT_FALSE(counter.IsClockwise());
    EXPECT_FALSE(empty.IsClockwise());

    // Reversing changes the outline as built; the placed one follows at the next placement.
    clockwise.ReverseDirection();
    ExpectPoint(clockwise.mLocalPoints[0], Point(0, 10), "reversed");
    EXPECT_TRUE(clockwise.IsClockwise());
    clockwise.Transform(Point(0, 0), 0, 1);
    EXPECT_FALSE(clockwise.IsClockwise());
}

// A straight run of three points counts as a clockwise turn.
TEST(RegionTest, TurnOfThreePoints)
{
    const struct
    {
        Point a, b, c;
        bool clockwise;
    } cases[] = {
        {{0, 0}, {10, 0}, {10, 10}, true}, // right then down: clockwise on the page
        {{0, 0}, {10, 0}, {10, -10}, false},
        {{0, 0}, {10, 0}, {20, 0}, true}, // straight counts as clockwise
    };
    for (const auto& c : cases)
        EXPECT_EQ(Region::IsClockwise(c.a, c.b, c.c), c.clockwise) << c.c.mY;
}

// Because straight runs count as clockwise turns, a straight corner in a counter-clockwise ring
// looks like one turn against the rest, so that ring is not convex; the same corner in a clockwise
// ring is. An empty ring is both convex and simple.
TEST(RegionTest, ConvexityAndSimplicity)
{
    const struct
    {
        const char* name;
        std::vector<Point> ring;
        bool convex;
        bool simple;
    } cases[] = {
        {"triangle", {{0, 0}, {10, 0}, {5, 10}}, true, true},
        {"square", kSquare, true, true},
        {"reversed square", kSquareReversed, true, true},
        {"L", kEll, false, true},
        {"bow-tie", kBowTie, false, false},
        {"counter-clockwise with a straight corner",
         {{0, 10}, {10, 10}, {10, 5}, {10, 0}, {0, 0}},
         false,
         true},
        {"clockwise with a straight corner",
         {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}},
         true,
         true},
        {"empty", {}, true, true},
    };
    for (const auto& c : cases)
    {
        Region region;
        Build(region, c.ring);
        EXPECT_EQ(region.IsConvex(), c.convex) << c.name;
        EXPECT_EQ(region.IsSimple(), c.simple) << c.name;
    }
}

// kFarSquare shows the unsigned edge terms: about the origin its edges give cross products 0, 300,
// 100 and -200, which sum to 200 (area 100) with signs but to 600 (area 300) without.
TEST(RegionTest, AreaAndInertiaSumEachEdgeAboutTheOrigin)
{
    const struct
    {
        const char* name;
        std::vector<Point> ring;
        float area;
        float inertia;
    } cases[] = {
        {"square at the origin", kSquare, 100, 80000.0f / 12.0f},
        {"square in reverse", kSquareReversed, 100, 80000.0f / 12.0f},
        // Not 100 and not the true polar moment: each edge's term counts unsigned.
        {"square away from the origin", kFarSquare, 300, 110000},
        {"empty", {}, 0, 0},
    };
    for (const auto& c : cases)
    {
        Region region;
        Build(region, c.ring);
        EXPECT_FLOAT_EQ(region.GetArea(), c.area) << c.name;
        EXPECT_FLOAT_EQ(region.GetInertia(), c.inertia) << c.name;
    }
}

// The centroid does not change when the ring's direction is reversed, and it follows the
// placement: a move by (3, 4) takes (5, 5) to (8, 9).
TEST(RegionTest, CentroidIgnoresDirectionAndAddsTheOffset)
{
    for (const std::vector<Point>* ring : {&kSquare, &kSquareReversed})
    {
        Region region;
        Build(region, *ring);
        ExpectPoint(region.GetCentroid(), Point(5, 5), "unplaced");
        region.Transform(Point(3, 4), 0, 1);
        ExpectPoint(region.GetCentroid(), Point(8, 9), "placed");
    }
    Region ell;
    Build(ell, kEll);
    ExpectPoint(ell.GetCentroid(), Point(25.0f / 3.0f, 25.0f / 3.0f), "L");
}

// The built point (1, 0) is scaled by 2 to (2, 0), turned 90 degrees to (0, 2) and moved by (5, 5)
// to (5, 7). After Center the square turns about (5, 5), so corner (0, 0), at (-5, -5) from the
// pivot, ends at (10, 0).
TEST(RegionTest, TransformTurnsScalesAndMovesAboutThePivot)
{
    Region region;
    region.AddPoint(1, 0);
    region.Transform(Point(5, 5), 90, 2);
    ExpectPoint(region.mPoints[0], Point(5, 7), "a positive angle turns clockwise");
    ExpectPoint(region.mLocalPoints[0], Point(1, 0), "outline as built untouched");
    ExpectPoint(region.mWorldCenter, Point(5, 5), "world centre");
    ExpectPoint(region.mOffset, Point(5, 5), "offset");

    Region square;
    Build(square, kSquare);
    square.Center();
    square.Transform(Point(0, 0), 90, 1);
    ExpectPoint(square.mPoints[0], Point(10, 0), "turned about its centre");
    ExpectPoint(square.mPoints[1], Point(10, 10), "turned about its centre");
    ExpectPoint(square.mWorldCenter, Point(5, 5), "centre stays");
}

// A placement by matrix leaves the placed outline, the offset and the world centre as the earlier
// Transform set them.
TEST(RegionTest, MatrixPlacementChangesNothing)
{
    Region region;
    Build(region, kSquare);
    region.Transform(Point(1, 2), 30, 2);
    const Point placed = region.mPoints[2];
    Matrix m;
    m.Translate(50, 50, 0);
    region.Transform(m);
    ExpectPoint(region.mPoints[2], placed, "placed outline");
    ExpectPoint(region.mOffset, Point(1, 2), "offset");
    ExpectPoint(region.mWorldCenter, Point(1, 2), "world centre");
}

// CenterAt shifts the built outline by (100, 50) - (5, 5) = (95, 45), so its centroid and centre
// both land on the target point.
TEST(RegionTest, CenterAtMovesTheOutlineOntoThePoint)
{
    Region region;
    Build(region, kSquare);
    region.CenterAt(Point(100, 50));
    ExpectPoint(region.mCenter, Point(100, 50), "centre");
    ExpectPoint(region.mWorldCenter, Point(100, 50), "world centre");
    ExpectPoint(region.mLocalPoints[0], Point(95, 45), "outline");
    ExpectPoint(region.mPoints[2], Point(105, 55), "placed outline");
    ExpectPoint(region.GetCentroid(), Point(100, 50), "centroid");
}

// With no vertices every bound is zero. The box is a square of side twice the bounding radius
// about the pivot: radius 5 from (5, 5) gives (0, 0, 10, 10).
TEST(RegionTest, Bounds)
{
    Region empty;
    ExpectRect(empty.GetBoundingRect(), 0, 0, 0, 0, "empty rect");
    ExpectRect(empty.GetBoundingBox(), 0, 0, 0, 0, "empty box");
    EXPECT_EQ(empty.GetBoundingRadius(), 0.0f);

    Region region;
    Build(region, {{2, 3}, {8, 1}, {5, 10}});
    ExpectRect(region.GetBoundingRect(), 2, 1, 6, 9, "rect");
    region.mCenter = Point(5, 5);
    EXPECT_FLOAT_EQ(region.GetBoundingRadius(), 5.0f); // (8, 1) and (5, 10) are 5 away
    ExpectRect(region.GetBoundingBox(), 0, 0, 10, 10, "box");
}

// MakeRegular drops the earlier vertex and fits the store to exactly n vertices. The first vertex
// is straight above the centre and later ones follow clockwise; n of 0 leaves the ring empty.
TEST(RegionTest, MakeRegularStartsAtTheTopAndRunsClockwise)
{
    Region region;
    region.AddPoint(99, 99);
    region.MakeRegular(Point(0, 0), 4, 10);
    ASSERT_EQ(region.mCount, 4);
    EXPECT_EQ(region.mCapacity, 4);
    const Point expected[] = {{0, -10}, {10, 0}, {0, 10}, {-10, 0}};
    for (int i = 0; i < 4; ++i)
        ExpectPoint(region.mPoints[i], expected[i], "vertex");
    EXPECT_TRUE(region.IsClockwise());

    region.MakeRegular(Point(0, 0), 0, 10);
    EXPECT_EQ(region.mCount, 0);
}

// Touching and collinear overlap count as meeting, and each case is checked with the two segments
// in both orders.
TEST(RegionTest, SegmentsIntersectCountsTouching)
{
    const struct
    {
        const char* name;
        Point p1, p2, p3, p4;
        bool meet;
    } cases[] = {
        {"shared end", {0, 0}, {10, 0}, {10, 0}, {20, 0}, true},
        {"T-junction", {0, 0}, {10, 0}, {5, 0}, {5, 5}, true},
        {"crossing diagonals", {0, 0}, {10, 10}, {10, 0}, {0, 10}, true},
        {"collinear gap", {0, 0}, {10, 0}, {11, 0}, {20, 0}, false},
        {"collinear overlap", {0, 0}, {10, 0}, {12, 0}, {5, 0}, true},
        {"vertical collinear overlap", {0, 0}, {0, 10}, {0, 12}, {0, 5}, true},
        {"vertical collinear gap", {0, 0}, {0, 10}, {0, 12}, {0, 15}, false},
        {"parallel", {0, 0}, {10, 0}, {0, 1}, {10, 1}, false},
        {"end touches the middle", {5, 5}, {5, 0}, {0, 0}, {10, 0}, true},
        {"would cross if longer", {0, 0}, {4, 4}, {10, 0}, {0, 10}, false},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(Region::SegmentsIntersect(c.p1, c.p2, c.p3, c.p4), c.meet) << c.name;
        EXPECT_EQ(Region::SegmentsIntersect(c.p3, c.p4, c.p1, c.p2), c.meet) << c.name;
    }
}

// Only crossings with the outline count, so a line or box wholly inside the square gives false.
// The box cases read as a centre and half sizes: (12, 5) with (2, 2) spans x 10..14 and so touches
// the edge at x = 10.
TEST(RegionTest, EdgeTestsIgnoreShapesWhollyInside)
{
    Region region;
    Build(region, kSquare);
    EXPECT_FALSE(region.Intersects(Line(Point(2, 2), Point(8, 8))));
    EXPECT_TRUE(region.Intersects(Line(Point(5, 5), Point(15, 5))));
    EXPECT_TRUE(region.Intersects(Line(Point(10, -5), Point(10, 0)))); // touches a corner
    EXPECT_FALSE(region.Intersects(Line(Point(11, 0), Point(20, 0))));

    EXPECT_FALSE(region.Intersects(Point(5, 5), Point(2, 3)));
    EXPECT_TRUE(region.Intersects(Point(12, 5), Point(2, 2))); // touches the right edge
    EXPECT_TRUE(region.Intersects(Point(5, -4), Point(10, 5)));
    EXPECT_FALSE(region.Intersects(Point(20, 5), Point(3, 3)));

    Region empty;
    EXPECT_FALSE(empty.Intersects(Line(Point(0, 0), Point(10, 10))));
    EXPECT_FALSE(empty.Intersects(Point(0, 0), Point(5, 5)));
}

// With the clockwise order a, b, c, points on the boundary are outside; with the reversed order
// they are inside.
TEST(RegionTest, TriangleBoundaryFollowsItsDirection)
{
    const Point a(0, 0), b(10, 0), c(0, 10); // clockwise on the page
    const struct
    {
        const char* name;
        Point p;
        bool clockwiseContains;
        bool counterContains;
    } cases[] = {
        {"inner point", {2, 2}, true, true},
        {"on an edge", {5, 0}, false, true},
        {"on a corner", {0, 0}, false, true},
        {"outside", {8, 8}, false, false},
    };
    for (const auto& k : cases)
    {
        EXPECT_EQ(Region::TriangleContainsPoint(a, b, c, k.p), k.clockwiseContains) << k.name;
        EXPECT_EQ(Region::TriangleContainsPoint(c, b, a, k.p), k.counterContains) << k.name;
    }
}

// Pieces are built by hand over the placed vertices, which a move of (1, 1) shifts. The piece list
// grows like the vertex store, 0 to 2 * 1 + 1 = 3, on the first add.
TEST(RegionTest, GetTriangleReadsAPieceOfThePlacedOutline)
{
    Region region;
    Build(region, kSquare);
    region.Transform(Point(1, 1), 0, 1);
    region.mSubPolys = std::make_unique<Region::SubPolyList>();
    region.mSubPolys->mRegion = &region;
    for (const std::vector<int>& indices :
         {std::vector<int>{3, 0, 1}, std::vector<int>{1, 2, 3, 0}})
    {
        auto piece = std::make_unique<Region::SubPoly>();
        piece->mPoints = region.mPoints.get();
        piece->mCount = static_cast<int>(indices.size());
        piece->mIndex = std::make_unique<int[]>(indices.size());
        std::copy(indices.begin(), indices.end(), piece->mIndex.get());
        *region.mSubPolys += std::move(piece);
    }
    EXPECT_EQ(region.mSubPolys->mCount, 2);
    EXPECT_EQ(region.mSubPolys->mCapacity, 3);

    Point p, q, r;
    // Piece 0 names vertices 3, 0 and 1, which are placed at (1, 11), (1, 1) and (11, 1).
    region.GetTriangle(0, &p, &q, &r);
    ExpectPoint(p, Point(1, 11), "first");
    ExpectPoint(q, Point(1, 1), "second");
    ExpectPoint(r, Point(11, 1), "third");
    // Piece 1 yields vertices 1, 2 and 3, placed at (11, 1), (11, 11) and (1, 11); its fourth
    // index is not read.
    region.GetTriangle(1, &p, &q, &r); // a larger piece yields its first three
    ExpectPoint(p, Point(11, 1), "first");
    ExpectPoint(r, Point(1, 11), "third");
}
