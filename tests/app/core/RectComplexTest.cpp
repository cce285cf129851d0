// Rectangle sets: the piece lists that union and difference leave, merging, queries and
// the outline.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/RectComplex.h"

namespace {

// Plain rectangle values for the case tables, compared field by field with the stored Rect pieces.
struct Box
{
    float x, y, w, h;
};

// Which RectComplex call Apply makes: Add merges a rectangle in, Subtract cuts one out, and
// AppendRect stores it as a new piece with no overlap check.
enum class Edit
{
    kAdd,
    kSubtract,
    kAppend
};

struct Step
{
    Edit edit;
    Box box;
};

// Runs the steps in order on the same area, since the resulting piece list depends on that order.
void Apply(RectComplex& area, const std::vector<Step>& steps)
{
    for (const Step& s : steps)
    {
        const Box& b = s.box;
        switch (s.edit)
        {
        case Edit::kAdd: area.Add(b.x, b.y, b.w, b.h); break;
        case Edit::kSubtract: area.Subtract(b.x, b.y, b.w, b.h); break;
        case Edit::kAppend: area.AppendRect(b.x, b.y, b.w, b.h); break;
        }
    }
}

// Lists every piece for failure messages; mRects holds untyped pointers, and each is cast back to
// a Rect.
std::string Describe(const RectComplex& area)
{
    std::string text;
    for (int i = 0; i < area.mRects.mCount; ++i)
    {
        const Rect& r = *static_cast<Rect*>(area.mRects.mData[i]);
        text += "(" + std::to_string(r.mX) + ", " + std::to_string(r.mY) + ", " +
            std::to_string(r.mWidth) + ", " + std::to_string(r.mHeight) + ") ";
    }
    return text;
}

void ExpectPieces(const RectComplex& area, const std::vector<Box>& expected,
                  const std::string& name)
{
    // The count is asserted first so the loop below never indexes past mCount. Pieces are then
    // compared exactly and in list order.
    ASSERT_EQ(area.mRects.mCount, static_cast<int>(expected.size()))
        << name << ": " << Describe(area);
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const Rect& r = *static_cast<Rect*>(area.mRects.mData[i]);
        EXPECT_TRUE(r.mX == expected[i].x && r.mY == expected[i].y && r.mWidth == expected[i].w &&
                    r.mHeight == expected[i].h)
            << name << ", piece " << i << ": " << Describe(area);
    }
}

const Box kPage = {0, 0, 800, 600};

} // namespace

// Piece lists are checked exactly, so any change to how Add and Subtract split or order pieces
// shows here, even when the covered area stays the same.
TEST(RectComplexTest, EditsLeaveExactPieceListsInOrder)
{
    struct Case
    {
        const char* name;
        std::vector<Step> steps;
        std::vector<Box> pieces;
    };
    // Cutting (100, 100, 50, 50) out of the page splits it into columns: x 0 to 100 at full
    // height, x 100 to 150 above and below the hole, and x 150 to 800 at full height. In the
    // truncation case the piece spans 0.5 to 10.7 across and 0.5 to 11.2 down, so the rebuilt
    // pieces use edges 0, 10 and 11.
    const Case cases[] = {
        {"page with a square cut out",
         {{Edit::kAdd, kPage}, {Edit::kSubtract, {100, 100, 50, 50}}},
         {{0, 0, 100, 600}, {100, 0, 50, 100}, {100, 150, 50, 450}, {150, 0, 650, 600}}},
        {"overlapping square adds only what is new",
         {{Edit::kAdd, {0, 0, 100, 100}}, {Edit::kAdd, {50, 50, 100, 100}}},
         {{0, 0, 100, 100}, {100, 50, 50, 100}, {50, 100, 50, 50}}},
        {"covered rectangle adds nothing",
         {{Edit::kAdd, {0, 0, 100, 100}}, {Edit::kAdd, {10, 10, 20, 20}}},
         {{0, 0, 100, 100}}},
        {"first piece keeps its fractions",
         {{Edit::kAdd, {0.5f, 0.25f, 10.5f, 3.75f}}},
         {{0.5f, 0.25f, 10.5f, 3.75f}}},
        {"touching rectangle is added whole",
         {{Edit::kAdd, {0, 0, 10, 10}}, {Edit::kAdd, {10, 0, 10, 10}}},
         {{0, 0, 10, 10}, {10, 0, 10, 10}}},
        {"cut touching an edge changes nothing",
         {{Edit::kAdd, kPage}, {Edit::kSubtract, {800, 0, 10, 10}}},
         {kPage}},
        {"split piece is rebuilt from truncated edges",
         {{Edit::kAdd, {0.5f, 0.5f, 10.2f, 10.7f}}, {Edit::kSubtract, {0, 0, 3, 3}}},
         {{0, 3, 3, 8}, {3, 0, 7, 11}}},
        {"cut through the middle of a row",
         {{Edit::kAdd, {0, 0, 30, 10}}, {Edit::kSubtract, {10, 0, 10, 10}}},
         {{0, 0, 10, 10}, {20, 0, 10, 10}}},
        {"covered piece in the middle of the list goes",
         {{Edit::kAppend, {0, 0, 10, 10}},
          {Edit::kAppend, {20, 0, 10, 10}},
          {Edit::kAppend, {40, 0, 10, 10}},
          {Edit::kSubtract, {15, -5, 20, 20}}},
         {{0, 0, 10, 10}, {40, 0, 10, 10}}},
        {"hole across two pieces",
         {{Edit::kAdd, {0, 0, 20, 10}},
          {Edit::kAdd, {0, 10, 20, 10}},
          {Edit::kSubtract, {5, 5, 10, 10}}},
         {{0, 0, 5, 10},
          {5, 0, 10, 5},
          {15, 0, 5, 10},
          {0, 10, 5, 10},
          {5, 15, 10, 5},
          {15, 10, 5, 10}}},
        {"zero-width cut and zero-height add do nothing",
         {{Edit::kAdd, {0, 0, 10, 10}},
          {Edit::kSubtract, {2, 2, 0, 5}},
          {Edit::kAdd, {20, 20, 5, 0}}},
         {{0, 0, 10, 10}}},
        {"appending skips every check",
         {{Edit::kAdd, {0, 0, 10, 10}},
          {Edit::kAppend, {5, 5, 10, 10}},
          {Edit::kAppend, {1, 1, 0, 0}}},
         {{0, 0, 10, 10}, {5, 5, 10, 10}, {1, 1, 0, 0}}},
    };
    for (const Case& c : cases)
    {
        // A fresh area for each case, so no pieces carry over.
        RectComplex area;
        Apply(area, c.steps);
        ExpectPieces(area, c.pieces, c.name);
    }
}

TEST(RectComplexTest, ConstructorsTakeOneRectangle)
{
    // Both constructors store their single rectangle as one piece; a zero width stores nothing.
    ExpectPieces(RectComplex(1, 2, 3, 4), {{1, 2, 3, 4}}, "four values");
    ExpectPieces(RectComplex(Rect(1, 2, 3, 4)), {{1, 2, 3, 4}}, "a Rect");
    ExpectPieces(RectComplex(1, 2, 0, 4), {}, "zero width");
    ExpectPieces(RectComplex(), {}, "empty");
}

TEST(RectComplexTest, WholeAreasAddAndSubtractPieceByPiece)
{
    RectComplex area(0, 0, 30, 10);
    RectComplex holes;
    holes.AppendRect(0, 0, 10, 10);
    holes.AppendRect(20, 0, 10, 10);
    // Subtracting an area removes each of its pieces in turn, leaving the middle third. Adding it
    // back appends the two outer pieces after the piece already there.
    area.Subtract(holes);
    ExpectPieces(area, {{10, 0, 10, 10}}, "subtracted");
    area.Add(holes);
    ExpectPieces(area, {{10, 0, 10, 10}, {0, 0, 10, 10}, {20, 0, 10, 10}}, "added back");

    // With the area as its own operand, adding changes nothing because every piece is already
    // covered, and subtracting leaves no pieces.
    area.Add(area);
    ExpectPieces(area, {{10, 0, 10, 10}, {0, 0, 10, 10}, {20, 0, 10, 10}}, "added to itself");
    area.Subtract(area);
    ExpectPieces(area, {}, "subtracted from itself");
}

TEST(RectComplexTest, CopiesAreIndependent)
{
    RectComplex area(kPage.x, kPage.y, kPage.w, kPage.h);
    area.Subtract(100, 100, 50, 50);
    const std::vector<Box> cut = {
        {0, 0, 100, 600}, {100, 0, 50, 100}, {100, 150, 50, 450}, {150, 0, 650, 600}};

    // The copy has its own pieces, so emptying it leaves the original's four. Neither a copy nor
    // an assignment carries an outline, even onto an area that had one.
    RectComplex copy(area);
    ExpectPieces(copy, cut, "copy");
    EXPECT_FALSE(copy.mPerimeter);
    copy.Subtract(0, 0, 800, 600);
    ExpectPieces(area, cut, "original after the copy changed");

    RectComplex assigned(5, 5, 5, 5);
    assigned.CalculatePerimeter(1);
    assigned = area;
    ExpectPieces(assigned, cut, "assigned");
    EXPECT_FALSE(assigned.mPerimeter);

    RectComplex& same = assigned;
    // Self-assignment must keep the pieces rather than clearing them before copying.
    assigned = same;
    ExpectPieces(assigned, cut, "assigned to itself");
}

TEST(RectComplexTest, RunawaySubtractionStopsAndSaysSo)
{
    RectComplex area;
    // 600 unit pieces side by side, all covered by the one cut below.
    for (int i = 0; i < 600; ++i)
        area.AppendRect(static_cast<float>(i), 0, 1, 1);

    testing::internal::CaptureStderr();
    // Subtract stops after removing 500 pieces, working from the end of the list, and writes a
    // message naming Subtract to stderr.
    area.Subtract(0, 0, 600, 1);
    const std::string message = testing::internal::GetCapturedStderr();

    // 500 pieces from the end were fetched and removed; the first 100 were never reached.
    ASSERT_EQ(area.mRects.mCount, 100);
    // The survivor at index 99 has x 99, so the kept pieces are the first 100 in their original
    // order.
    EXPECT_EQ(static_cast<Rect*>(area.mRects.mData[99])->mX, 99.0f);
    EXPECT_NE(message.find("Subtract"), std::string::npos) << message;

    testing::internal::CaptureStderr();
    // With 100 pieces left, the cut finishes under the limit: every piece goes and nothing is
    // written.
    area.Subtract(0, 0, 600, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(area.mRects.mCount, 0);
}

// Consolidate joins pieces that share a full edge, so a block of four ends as one rectangle
// whatever its order. It also drops a piece that lies inside another. Pieces of different heights,
// as in the page with a hole, stay as they are.
TEST(RectComplexTest, ConsolidateMergesBlocksPairsAndContainedPieces)
{
    struct Case
    {
        const char* name;
        std::vector<Box> pieces;
        std::vector<Box> merged;
    };
    const Case cases[] = {
        {"block of four",
         {{0, 0, 10, 10}, {0, 10, 10, 10}, {10, 0, 10, 10}, {10, 10, 10, 10}},
         {{0, 0, 20, 20}}},
        {"block of four in another order",
         {{10, 10, 10, 10}, {0, 0, 10, 10}, {10, 0, 10, 10}, {0, 10, 10, 10}},
         {{0, 0, 20, 20}}},
        {"side by side", {{0, 0, 10, 10}, {10, 0, 10, 10}}, {{0, 0, 20, 10}}},
        {"column of three", {{0, 0, 10, 10}, {0, 10, 10, 10}, {0, 20, 10, 10}}, {{0, 0, 10, 30}}},
        {"piece inside another", {{5, 5, 5, 5}, {0, 0, 20, 20}}, {{0, 0, 20, 20}}},
        {"apart", {{0, 0, 10, 10}, {20, 0, 10, 10}}, {{0, 0, 10, 10}, {20, 0, 10, 10}}},
        {"different heights stay",
         {{0, 0, 100, 600}, {100, 0, 50, 100}, {100, 150, 50, 450}, {150, 0, 650, 600}},
         {{0, 0, 100, 600}, {100, 0, 50, 100}, {100, 150, 50, 450}, {150, 0, 650, 600}}},
    };
    for (const Case& c : cases)
    {
        RectComplex area;
        for (const Box& b : c.pieces)
            area.AppendRect(b.x, b.y, b.w, b.h);
        area.Consolidate();
        ExpectPieces(area, c.merged, c.name);
    }
}

TEST(RectComplexTest, QueriesUseTheRectangleEdgeRules)
{
    RectComplex area;
    area.AppendRect(0, 0, 10, 10);
    area.AppendRect(20, 5, 10, 20);
    // ContainsPoint includes the left and top edges and excludes the right and bottom ones. So (0,
    // 0) is in, (10, 5) is out, and (20, 24) lies inside the second piece, which runs from y 5 to
    // 25.
    EXPECT_TRUE(area.ContainsPoint(0, 0));
    EXPECT_TRUE(area.ContainsPoint(20, 24));
    EXPECT_FALSE(area.ContainsPoint(10, 5));
    EXPECT_FALSE(area.ContainsPoint(25, 25));
    EXPECT_FALSE(area.ContainsPoint(15, 5));
    EXPECT_FALSE(RectComplex().ContainsPoint(0, 0));

    // Bounds run over all pieces; an empty area reports 0 for each.
    EXPECT_EQ(area.GetMinX(), 0.0f);
    EXPECT_EQ(area.GetMinY(), 0.0f);
    EXPECT_EQ(area.GetMaxX(), 30.0f);
    EXPECT_EQ(area.GetMaxY(), 25.0f);
    RectComplex empty;
    EXPECT_EQ(empty.GetMinX(), 0.0f);
    EXPECT_EQ(empty.GetMaxX(), 0.0f);
    EXPECT_EQ(empty.GetMaxY(), 0.0f);

    // Intersects needs overlapping area: pieces that only share an edge do not count, and an empty
    // area never intersects.
    EXPECT_FALSE(area.Intersects(RectComplex(10, 0, 10, 5))); // shares edges only
    EXPECT_TRUE(area.Intersects(RectComplex(29, 24, 5, 5)));
    EXPECT_FALSE(area.Intersects(empty));

    // Move shifts every piece, and the bounds and point tests follow it.
    area.Move(-5, 100);
    EXPECT_EQ(area.GetMinX(), -5.0f);
    EXPECT_EQ(area.GetMinY(), 100.0f);
    EXPECT_TRUE(area.ContainsPoint(15, 105));
}

TEST(RectComplexTest, OutlineOfOneSquare)
{
    RectComplex area(0, 0, 10, 10);
    // CalculatePerimeter fills mPerimeter with corners, corner points and corner normals in
    // matching order, plus edges with their normals and outward sides.
    area.CalculatePerimeter(1);
    ASSERT_TRUE(area.mPerimeter);
    const RectComplex::PerimeterData& outline = *area.mPerimeter;
    // Compared exactly, so this must match the stored diagonal normal component bit for bit.
    const float k = 0.70710700750350952f;

    // Newest first: the corners were found top left, top right, bottom right, bottom left.
    const struct
    {
        Point pos;
        Point normal;
    } corners[] = {{{0, 10}, {-k, k}}, {{10, 10}, {k, k}}, {{10, 0}, {k, -k}}, {{0, 0}, {-k, -k}}};
    ASSERT_EQ(outline.mCorners.mCount, 4);
    ASSERT_EQ(outline.mCornerPoints.mCount, 4);
    ASSERT_EQ(outline.mCornerNormals.mCount, 4);
    for (int i = 0; i < 4; ++i)
    {
        const auto& corner = *static_cast<RectComplex::PerimeterCorner*>(outline.mCorners.mData[i]);
        const Point& point = *static_cast<Point*>(outline.mCornerPoints.mData[i]);
        const Point& normal = *static_cast<Point*>(outline.mCornerNormals.mData[i]);
        EXPECT_EQ(corner.mPos.mX, corners[i].pos.mX) << i;
        EXPECT_EQ(corner.mPos.mY, corners[i].pos.mY) << i;
        EXPECT_EQ(point.mX, corners[i].pos.mX) << i;
        EXPECT_EQ(point.mY, corners[i].pos.mY) << i;
        EXPECT_EQ(normal.mX, corners[i].normal.mX) << i;
        EXPECT_EQ(normal.mY, corners[i].normal.mY) << i;
        // No open-edge flag is left set, so each corner was joined to both of its edges.
        EXPECT_FALSE(corner.mUp || corner.mDown || corner.mLeft || corner.mRight) << "all linked";
        // No corner of a lone square is concave, and every one of its edges reports IsInnerLine
        // below.
        EXPECT_FALSE(area.IsInnerCorner(i)) << i;
    }

    const struct
    {
        Point from, to, side;
    } edges[] = {
        {{0, 10}, {0, 0}, {-1, 0}},
        {{0, 10}, {10, 10}, {0, 1}},
        {{10, 10}, {10, 0}, {1, 0}},
        {{0, 0}, {10, 0}, {0, -1}},
    };
    ASSERT_EQ(outline.mEdges.mCount, 4);
    ASSERT_EQ(outline.mEdgeNormals.mCount, 4);
    ASSERT_EQ(outline.mEdgeSides.mCount, 4);
    for (int i = 0; i < 4; ++i)
    {
        const Line& edge = *static_cast<Line*>(outline.mEdges.mData[i]);
        const Point& side = *static_cast<Point*>(outline.mEdgeSides.mData[i]);
        EXPECT_EQ(edge.mStart.mX, edges[i].from.mX) << i;
        EXPECT_EQ(edge.mStart.mY, edges[i].from.mY) << i;
        EXPECT_EQ(edge.mEnd.mX, edges[i].to.mX) << i;
        EXPECT_EQ(edge.mEnd.mY, edges[i].to.mY) << i;
        // Edge sides are unit vectors pointing away from the square, for example (-1, 0) for the
        // edge at x 0 and (0, 1) for the edge at y 10.
        EXPECT_EQ(side.mX, edges[i].side.mX) << i;
        EXPECT_EQ(side.mY, edges[i].side.mY) << i;
        EXPECT_TRUE(area.IsInnerLine(i)) << i;
    }
    // Each edge's normals form a Line holding the corner normals at its two ends. The edge from
    // (0, 10) to (0, 0) starts with (-k, k) and ends with a y of -k, matching those two corners.
    const Line& firstNormals = *static_cast<Line*>(outline.mEdgeNormals.mData[0]);
    EXPECT_EQ(firstNormals.mStart.mX, -k);
    EXPECT_EQ(firstNormals.mStart.mY, k);
    EXPECT_EQ(firstNormals.mEnd.mY, -k);
}

TEST(RectComplexTest, OutlineOfANotchFindsItsConcaveCorners)
{
    // A U: two columns joined by a low bar, open at the top.
    RectComplex area;
    // The columns at x 0 to 10 and x 20 to 30 run from y 0 to 30, and the bar joins them from y 20
    // to 30. This leaves a notch from y 0 to 20 whose two corners at y 20 are the concave ones
    // among the eight.
    area.AppendRect(0, 0, 10, 30);
    area.AppendRect(10, 20, 10, 10);
    area.AppendRect(20, 0, 10, 30);
    area.CalculatePerimeter(1);
    const RectComplex::PerimeterData& outline = *area.mPerimeter;

    ASSERT_EQ(outline.mCorners.mCount, 8);
    for (int i = 0; i < outline.mCorners.mCount; ++i)
    {
        const auto& corner = *static_cast<RectComplex::PerimeterCorner*>(outline.mCorners.mData[i]);
        const bool notch = corner.mPos.mY == 20;
        EXPECT_EQ(area.IsInnerCorner(i), notch) << corner.mPos.mX << "," << corner.mPos.mY;
        EXPECT_FALSE(corner.mUp || corner.mDown || corner.mLeft || corner.mRight)
            << "every edge linked at " << corner.mPos.mX << "," << corner.mPos.mY;
        // The normal points into the empty quadrant, for concave corners too.
        const Point& normal = *static_cast<Point*>(outline.mCornerNormals.mData[i]);
        // Stepping one normal from any corner must land outside the area, concave corners
        // included.
        EXPECT_FALSE(area.ContainsPoint(corner.mPos.mX + normal.mX, corner.mPos.mY + normal.mY))
            << corner.mPos.mX << "," << corner.mPos.mY;
    }

    ASSERT_EQ(outline.mEdges.mCount, 8);
    int notchFloor = -1;
    for (int i = 0; i < outline.mEdges.mCount; ++i)
    {
        const Line& edge = *static_cast<Line*>(outline.mEdges.mData[i]);
        const Point& side = *static_cast<Point*>(outline.mEdgeSides.mData[i]);
        const float midX = (edge.mStart.mX + edge.mEnd.mX) / 2;
        const float midY = (edge.mStart.mY + edge.mEnd.mY) / 2;
        // Stepping along the side vector leaves the area; stepping against it enters.
        EXPECT_FALSE(area.ContainsPoint(midX + side.mX * 0.5f, midY + side.mY * 0.5f)) << i;
        EXPECT_TRUE(area.ContainsPoint(midX - side.mX * 0.5f, midY - side.mY * 0.5f)) << i;
        // The notch floor is the edge along y 20 from x 10 to 20. Both of its ends are concave
        // corners, and it is expected to report false from IsInnerLine.
        if (edge.mStart.mY == 20 && edge.mEnd.mY == 20)
            notchFloor = i;
    }
    ASSERT_GE(notchFloor, 0);
    EXPECT_FALSE(area.IsInnerLine(notchFloor)) << "both ends concave";
}

TEST(RectComplexTest, OutlineQueriesWithoutAnOutline)
{
    // Before CalculatePerimeter there is no outline, and both queries answer false. Afterwards, an
    // index below 0 or past the last corner also gives false.
    RectComplex area(0, 0, 10, 10);
    EXPECT_FALSE(area.IsInnerCorner(0));
    EXPECT_FALSE(area.IsInnerLine(0));
    area.CalculatePerimeter(1);
    EXPECT_FALSE(area.IsInnerCorner(-1));
    EXPECT_FALSE(area.IsInnerCorner(4));
}
