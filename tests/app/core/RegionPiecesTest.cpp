// Polygon regions cut into pieces (ear clipping and convex decomposition), inner
// diagonals, and the separating-axis overlap tests with pieces, rectangles and motion.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "core/Region.h"

namespace {

using Pieces = std::vector<std::vector<int>>;

const std::vector<Point> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<Point> kSquareReversed = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
const std::vector<Point> kEll = {{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}};
// A U open at the bottom: the notch is x 10..20, y 10..30.
const std::vector<Point> kU = {{0, 0},   {30, 0},  {30, 30}, {20, 30},
                               {20, 10}, {10, 10}, {10, 30}, {0, 30}};

void Build(Region& region, const std::vector<Point>& points)
{
    for (const Point& p : points)
        region.AddPoint(p.mX, p.mY);
}

std::vector<Point> Moved(const std::vector<Point>& points, float dx, float dy)
{
    std::vector<Point> moved;
    for (const Point& p : points)
        moved.push_back(Point(p.mX + dx, p.mY + dy));
    return moved;
}

// The pieces as index lists, or nothing when the region holds no piece list.
Pieces PiecesOf(const Region& region)
{
    Pieces pieces;
    if (!region.mSubPolys)
        return pieces;
    for (int i = 0; i < region.mSubPolys->mCount; ++i)
    {
        const Region::SubPoly& piece = *region.mSubPolys->mPoly[i];
        pieces.emplace_back(piece.mIndex.get(), piece.mIndex.get() + piece.mCount);
        EXPECT_EQ(piece.mPoints, region.mPoints.get()) << "pieces refer to the placed vertices";
    }
    EXPECT_EQ(region.mSubPolys->mCapacity, region.mSubPolys->mCount) << "the list is tidied";
    return pieces;
}

struct CutCase
{
    const char* name;
    std::vector<Point> ring;
    Pieces pieces;
};

// Each ring cut by the operation gives exactly the pieces of its case, and a piece list
// only when there are pieces.
void ExpectCuts(void (Region::*cut)(), const std::vector<CutCase>& cases)
{
    for (const CutCase& c : cases)
    {
        Region region;
        Build(region, c.ring);
        (region.*cut)();
        EXPECT_EQ(PiecesOf(region), c.pieces) << c.name;
        EXPECT_EQ(region.mSubPolys != nullptr, !c.pieces.empty()) << c.name;
    }
}

} // namespace

TEST(RegionPiecesTest, TriangulateClipsEarsFromAClockwiseRing)
{
    ExpectCuts(&Region::Triangulate,
               {
                   {"square", kSquare, {{3, 0, 1}, {1, 2, 3}}},
                   {"square given the other way round", kSquareReversed, {{0, 3, 2}, {2, 1, 0}}},
                   // The first ear is taken although vertex 3 lies on its edge from 5 to 1;
                   // the last piece has no area.
                   {"L", kEll, {{5, 0, 1}, {1, 2, 3}, {3, 4, 5}, {1, 3, 5}}},
                   {"clockwise triangle", {{0, 0}, {10, 0}, {0, 10}}, {{0, 1, 2}}},
                   {"counter-clockwise triangle", {{0, 0}, {0, 10}, {10, 0}}, {{2, 1, 0}}},
                   {"two vertices", {{0, 0}, {10, 0}}, {}},
                   {"one vertex", {{0, 0}}, {}},
                   {"empty", {}, {}},
               });
}

TEST(RegionPiecesTest, TriangulateReplacesEarlierPieces)
{
    Region region;
    Build(region, kEll);
    region.Decompose();
    region.Triangulate();
    EXPECT_EQ(PiecesOf(region).size(), 4u);
}

TEST(RegionPiecesTest, DecomposeCutsConvexPieces)
{
    ExpectCuts(&Region::Decompose,
               {
                   {"L", kEll, {{0, 1, 2, 3}, {0, 3, 4, 5}}},
                   {"U", kU, {{0, 1, 4, 5}, {0, 5, 6, 7}, {1, 2, 3, 4}}},
                   {"convex square needs no cut", kSquare, {}},
                   {"triangle", {{0, 0}, {10, 0}, {0, 10}}, {}},
               });
}

// A ring of n vertices on a small grid: random points with crossing edges undone, as far
// as a bounded number of untangling steps gets (collinear points can keep it tangled).
std::vector<Point> RandomRing(std::mt19937& rng, int n)
{
    constexpr unsigned kGrid = 40;
    constexpr int kSteps = 500;
    std::vector<Point> ring(n);
    for (Point& p : ring)
        p = Point(static_cast<float>(rng() % kGrid), static_cast<float>(rng() % kGrid));
    bool crossed = true;
    for (int step = 0; crossed && step < kSteps; ++step)
    {
        crossed = false;
        for (int i = 0; i < n && !crossed; ++i)
            for (int j = i + 2; j < n && !crossed; ++j)
                if (!(i == 0 && j == n - 1) &&
                    Region::SegmentsIntersect(ring[i], ring[i + 1], ring[j], ring[(j + 1) % n]))
                {
                    std::reverse(ring.begin() + i + 1, ring.begin() + j + 1);
                    crossed = true;
                }
    }
    return ring;
}

TEST(RegionPiecesTest, DecomposedPiecesNameOnlyVerticesOfTheRing)
{
    // A cut-off run is closed by the vertex numbers next to its ends; a piece that would
    // name a number the ring does not have is dropped, never handed to the overlap tests.
    std::mt19937 rng(5);
    int cut = 0;
    for (int trial = 0; trial < 400; ++trial)
    {
        const int n = 6 + static_cast<int>(rng() % 14);
        Region region;
        Build(region, RandomRing(rng, n));
        if (!region.IsSimple())
            continue;
        region.Decompose();
        for (const std::vector<int>& piece : PiecesOf(region))
        {
            EXPECT_GE(piece.size(), 2u);
            for (int index : piece)
                ASSERT_TRUE(index >= 0 && index < n) << "ring " << trial << " names " << index;
        }
        cut += region.mSubPolys ? 1 : 0;
    }
    EXPECT_GT(cut, 200) << "most random rings are concave and get cut";
}

TEST(RegionPiecesTest, DiagonalIsAnInnerSegmentOfTheRing)
{
    Region region;
    Build(region, kEll);
    struct Case
    {
        int a, b;
        bool inner;
    };
    const Case cases[] = {
        {2, 3, true},  // neighbours, no test made
        {3, 3, true},  // one vertex
        {1, 3, true},  // across the L's upper arm
        {0, 3, true},  // to the inner corner
        {2, 4, false}, // passes outside through the notch
        {1, 4, false}, // touches the inner corner on its way
        {0, 5, true},  // the closing edge: its middle lies on the left edge, which is inside
    };
    for (const Case& c : cases)
        EXPECT_EQ(region.Diagonal(c.a, c.b), c.inner) << c.a << "-" << c.b;
}

TEST(RegionPiecesTest, PieceListGrowsAndShrinksToFit)
{
    Region::SubPolyList list;
    list.Size(2);
    list += std::make_unique<Region::SubPoly>();
    list.Size(6);
    EXPECT_EQ(list.mCapacity, 6);
    ASSERT_EQ(list.mCount, 1);
    EXPECT_NE(list.mPoly[0], nullptr) << "growing keeps the pieces";
    list.Tidy();
    EXPECT_EQ(list.mCapacity, 1);
    EXPECT_NE(list.mPoly[0], nullptr);
    list.Clear();
    EXPECT_EQ(list.mCount, 0);
    EXPECT_EQ(list.mCapacity, 0);
    EXPECT_EQ(list.mPoly, nullptr);
}

TEST(RegionPiecesTest, StaticOverlapOfWholeOutlines)
{
    struct Case
    {
        const char* name;
        std::vector<Point> other;
        bool overlap;
    };
    const Case cases[] = {
        {"sharing an edge", Moved(kSquare, 10, 0), true},
        {"sharing a corner", Moved(kSquare, 10, 10), true},
        {"one pixel apart", Moved(kSquare, 11, 0), false},
        {"inside", {{2, 2}, {4, 2}, {4, 4}}, true},
        {"touching a corner with a slanted edge", {{8, 12}, {20, 0}, {20, 12}}, true},
        {"apart only across a slanted edge", {{9, 12}, {21, 0}, {21, 12}}, false},
        {"a single vertex", {{5, 5}}, false},
    };
    for (const Case& c : cases)
    {
        Region square;
        Build(square, kSquare);
        Region other;
        Build(other, c.other);
        EXPECT_EQ(square.Intersects(&other), c.overlap) << c.name;
    }
}

TEST(RegionPiecesTest, RectangleTestTouchingCounts)
{
    Region square;
    Build(square, kSquare);
    struct Case
    {
        float x, y, w, h;
        bool overlap;
    };
    const Case cases[] = {
        {10, 0, 5, 5, true},     // touching the right edge
        {10.5f, 0, 5, 5, false}, // half a pixel off
        {3, 3, 2, 2, true},      // inside
        {-5, -5, 30, 30, true},  // around it
        {3, 12, 0, 0, false},    // an empty rectangle below it
        {3, 10, 0, 0, true},     // an empty rectangle on its bottom edge
    };
    for (const Case& c : cases)
        EXPECT_EQ(square.Intersects(c.x, c.y, c.w, c.h), c.overlap)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
}

TEST(RegionPiecesTest, SweptOverlapFollowsTheRelativeMotion)
{
    struct Case
    {
        const char* name;
        Point va;
        Point vb;
        bool overlap;
    };
    // The other square starts 20 pixels to the right.
    const Case cases[] = {
        {"moving onto it", {25, 0}, {0, 0}, true},
        {"stopping short", {9, 0}, {0, 0}, false},
        {"reaching its edge", {10, 0}, {0, 0}, true},
        {"both moving the same way", {25, 0}, {25, 0}, false},
        {"it coming towards us", {0, 0}, {-15, 0}, true},
        {"moving away", {-25, 0}, {0, 0}, false},
        {"moving up, away from its row", {0, -30}, {0, 0}, false},
    };
    for (const Case& c : cases)
    {
        Region square;
        Build(square, kSquare);
        Region other;
        Build(other, Moved(kSquare, 20, 0));
        EXPECT_EQ(square.WillIntersect(&other, c.va, c.vb), c.overlap) << c.name;
        EXPECT_EQ(square.WillIntersect(&other, nullptr, c.va, c.vb), c.overlap) << c.name;
    }
}

TEST(RegionPiecesTest, PushOutMovesAwayFromTheOtherPivotByTheLeastOverlap)
{
    struct Case
    {
        const char* name;
        float otherX;
        Point push;
    };
    const Case cases[] = {
        {"other to the right", 8, {-2, 0}},
        {"other to the left", -7, {3, 0}},
    };
    for (const Case& c : cases)
    {
        Region mine;
        Build(mine, kSquare);
        mine.Center();
        Region other;
        Build(other, Moved(kSquare, c.otherX, 0));
        other.Center();
        Point push(99, 99);
        ASSERT_TRUE(mine.WillIntersect(&other, &push, Point(), Point())) << c.name;
        EXPECT_FLOAT_EQ(push.mX, c.push.mX) << c.name;
        EXPECT_FLOAT_EQ(push.mY, c.push.mY) << c.name;
    }
}

TEST(RegionPiecesTest, PushIsNotWrittenWithoutOverlap)
{
    Region mine;
    Build(mine, kSquare);
    Region other;
    Build(other, Moved(kSquare, 30, 0));
    Point push(99, 99);
    EXPECT_FALSE(mine.WillIntersect(&other, &push, Point(), Point()));
    EXPECT_EQ(push, Point(99, 99));
}

TEST(RegionPiecesTest, ConcaveRegionIsTestedThroughItsPieces)
{
    // A square in the notch of the U overlaps the U's outline on every axis of the U, so
    // only the convex pieces tell that it is outside.
    Region u;
    Build(u, kU);
    Region inNotch;
    Build(inNotch, {{12, 15}, {18, 15}, {18, 25}, {12, 25}});
    EXPECT_TRUE(u.Intersects(&inNotch)) << "the whole outline cannot see the notch";

    u.Decompose();
    ASSERT_TRUE(u.mSubPolys);
    EXPECT_FALSE(u.Intersects(&inNotch)) << "pieces on this side";
    EXPECT_FALSE(inNotch.Intersects(&u)) << "pieces on the other side";
    EXPECT_FALSE(u.WillIntersect(&inNotch, Point(), Point()));
    EXPECT_FALSE(inNotch.WillIntersect(&u, Point(), Point()));
    EXPECT_TRUE(inNotch.WillIntersect(&u, Point(5, 0), Point())) << "moving into the arm";
    EXPECT_TRUE(u.WillIntersect(&inNotch, Point(), Point(5, 0))) << "the same seen from the U";
    EXPECT_TRUE(u.WillIntersect(&inNotch, nullptr, Point(), Point()))
        << "the push-out test uses whole outlines";

    inNotch.Decompose(); // convex: stays without pieces
    Region other;
    Build(other, Moved(kU, 0, 0));
    other.Decompose();
    EXPECT_FALSE(u.Intersects(&inNotch));
    EXPECT_TRUE(u.Intersects(&other)) << "pieces against pieces";
}

TEST(RegionPiecesTest, FindIntervalProjectsAndWidens)
{
    Region square;
    Build(square, kSquare);
    EXPECT_EQ(square.FindInterval(Point(1, 0)), Point(0, 10));
    EXPECT_EQ(square.FindInterval(Point(1, 1)), Point(0, 20));
    EXPECT_EQ(square.FindInterval(Point(1, 0), Point(-4, 7)), Point(-4, 10));
    EXPECT_EQ(square.FindInterval(Point(0, 1), Point(-4, 7)), Point(0, 17));
    const Point points[] = {{3, 1}, {-2, 5}};
    EXPECT_EQ(Region::FindInterval(points, 1, Point(1, 0)), Point(3, 3)) << "n points only";
    EXPECT_EQ(Region::FindInterval(points, 2, Point(1, 0)), Point(-2, 3));
}
