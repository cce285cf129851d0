// The toolbox: bits, sprite outlines and pixel overlaps (sprites made from pictures in
// memory, no window), unique points and the list orderings.
#include "gfx/Utils.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ListRecords.h"
#include "core/List.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"

namespace {

// A width-by-height sprite whose pixels are opaque where `opaque` says so.
class TestSprite
{
public:
    // Builds a blank picture and sets only the fourth byte of each pixel: 255 where the predicate
    // says opaque and 0 elsewhere, so opacity alone tells the pixels apart. The picture is a
    // local, so Load gets the address of an object that ends with the constructor.
    TestSprite(int width, int height, bool (*opaque)(int x, int y))
    {
        Image picture;
        picture.MakeBlank(width, height, true);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.PixelAt(x, y)[3] = opaque(x, y) ? 255 : 0;
        mSprite.Load(&picture);
    }
    Sprite mSprite;
};

// Writes the points as "(x,y)" back to back with no separator, so an expected string also fixes
// their order. The stream prints floats in their shortest form, so 2.5f gives "2.5" and 2.0f gives
// "2".
std::string Text(const std::vector<Point>& points)
{
    std::ostringstream text;
    for (const Point& p : points)
        text << "(" << p.mX << "," << p.mY << ")";
    return text.str();
}

// A record for the sort tests: mTag spells the result order, and mZ and mPos are the keys the
// sorts read.
struct Item
{
    char mTag;
    float mZ;
    Point mPos;
};

// Casts every element to Item, so only lists that hold Item pointers may be passed.
std::string Tags(const List& list)
{
    std::string tags;
    for (int i = 0; i < list.mCount; ++i)
        tags += static_cast<Item*>(list.mData[i])->mTag;
    return tags;
}

} // namespace

TEST(UtilsTest, BitArithmetic)
{
    // GetBitShift gives the index of the lowest set bit: 8 gives 3 and 7 gives 0. With no bit set
    // it gives the full width of unsigned long. GetBitLength(v, n) matches a count of v's clear
    // low bits, capped at n: 0xF0 gives 4, 0 gives all 8, and 0xFFFF gives 0.
    EXPECT_EQ(Utils::GetBitShift(8), 3);
    EXPECT_EQ(Utils::GetBitShift(7), 0);
    EXPECT_EQ(Utils::GetBitShift(0x80000000ul), 31);
    EXPECT_EQ(Utils::GetBitShift(0), static_cast<int>(8 * sizeof(unsigned long))) << "no set bit";
    EXPECT_EQ(Utils::GetBitLength(0xF0, 8), 4);
    EXPECT_EQ(Utils::GetBitLength(0, 8), 8);
    EXPECT_EQ(Utils::GetBitLength(0xFFFF, 16), 0);
}

TEST(UtilsTest, OutlineRingsTheOpaquePixels)
{
    // Only the centre of the 3-by-3 sprite is opaque, so the outline is its four edge neighbours.
    // Passing true moves every point by (-1,-1); for example (0,1) becomes (-1,0).
    TestSprite dot(3, 3, [](int x, int y) { return x == 1 && y == 1; });
    List out;
    Utils::GetSpriteOutline(dot.mSprite, out, false);
    EXPECT_EQ(Text(TakeRecords<Point>(out)), "(0,1)(1,0)(1,2)(2,1)");
    Utils::GetSpriteOutline(dot.mSprite, out, true);
    EXPECT_EQ(Text(TakeRecords<Point>(out)), "(-1,0)(0,-1)(0,1)(1,0)");

    // Every pixel is opaque, so no clear pixel of the sprite can carry an outline point.
    TestSprite full(2, 2, [](int, int) { return true; });
    Utils::GetSpriteOutline(full.mSprite, out, false);
    EXPECT_EQ(out.mCount, 0) << "the outline lies on clear pixels of the sprite only";
}

TEST(UtilsTest, SpritesCollideWhereBothShow)
{
    // a shows its two left columns; b is opaque everywhere.
    TestSprite a(4, 4, [](int x, int) { return x < 2; });
    TestSprite b(4, 4, [](int, int) { return true; });
    // Each case puts b's top-left at pb, with a fixed at (10,20), and expects the shared pixels in
    // world coordinates. With pb = (7,17), b covers x 7..10 and y 17..20, so it meets a's 4-by-4
    // area only at (10,20). With pb = (12,20), b covers x 12..15, which misses a's opaque columns
    // 10 and 11.
    const Point pa(10, 20);
    struct Case
    {
        const char* name;
        Point pb;
        const char* shared;
    };
    const Case cases[] = {
        {"over a's second column", {11, 20}, "(11,20)(11,21)(11,22)(11,23)"},
        {"over a's clear half only", {12, 20}, ""},
        {"touching a's right edge", {14, 20}, ""},
        {"from the upper left", {7, 17}, "(10,20)"},
        {"far away", {100, 100}, ""},
    };
    for (const Case& c : cases)
    {
        List out;
        const bool any = Utils::GetSpriteOverlap(&a.mSprite, pa, &b.mSprite, c.pb, out);
        EXPECT_EQ(Text(TakeRecords<Point>(out)), c.shared) << c.name;
        // An empty expected string means no overlap, so both GetSpriteOverlap's return and
        // SpriteCollision must be false in exactly those cases.
        EXPECT_EQ(any, *c.shared != 0) << c.name;
        EXPECT_EQ(Utils::SpriteCollision(&a.mSprite, pa, &b.mSprite, c.pb), *c.shared != 0)
            << c.name;
    }
}

TEST(UtilsTest, UniquePointsOnly)
{
    List list;
    // The second (1,2) is skipped as equal in both coordinates. (1,2.5) differs only in y and is
    // added.
    Utils::AddUniquePointToList(list, Point(1, 2));
    Utils::AddUniquePointToList(list, Point(1, 2));
    Utils::AddUniquePointToList(list, Point(1, 2.5f));
    EXPECT_EQ(Text(TakeRecords<Point>(list)), "(1,2)(1,2.5)");
}

TEST(UtilsTest, SortsByAMemberAscendingAndStable)
{
    // Ties test stability: a and c share z 3, b and c share x 2, and a and d share y 1. Each pair
    // keeps its list order in the expected result, so "dbac" has a before c.
    Item items[] = {{'a', 3, {5, 1}}, {'b', 1, {2, 9}}, {'c', 3, {2, 0}}, {'d', 0, {7, 1}}};
    struct Case
    {
        const char* name;
        void (*sort)(List&, Item&);
        const char* order;
    };
    const Case cases[] = {
        {"by z", [](List& l, Item& i) { Utils::SortListByZ(l, &i, &i.mZ); }, "dbac"},
        {"by x", [](List& l, Item& i) { Utils::SortPointListByX(l, &i, &i.mPos); }, "bcad"},
        {"by y", [](List& l, Item& i) { Utils::SortPointListByY(l, &i, &i.mPos); }, "cadb"},
    };
    for (const Case& c : cases)
    {
        List list;
        for (Item& item : items)
            list.Append(&item);
        // The sort gets this zeroed example and the address of one of its members. The expected
        // orders show each list element is ordered by that same member.
        Item example{};
        c.sort(list, example);
        EXPECT_EQ(Tags(list), c.order) << c.name;
    }
}

TEST(UtilsTest, ClosestFirstLeavesTheUnreachableInTheirOldOrder)
{
    // F and G lie 3e6 and 2e6 from the origin. The expected "bcdaFG" leaves them at the end in
    // their old order, F before G although G is nearer, while the near items sort by distance and
    // the tie between c and d keeps c first.
    Item items[] = {{'a', 0, {10, 0}},   {'F', 0, {3e6f, 0}}, {'b', 0, {1, 0}},
                    {'G', 0, {2e6f, 0}}, {'c', 0, {5, 0}},    {'d', 0, {5, 0}}};
    List list;
    for (Item& item : items)
        list.Append(&item);
    Item example{};
    Utils::SortPointListByClosest(list, &example, &example.mPos, Point(0, 0));
    EXPECT_EQ(Tags(list), "bcdaFG");

    // This overload reads each element as a bare Point. (1,1) lies about 1.41 from the origin and
    // (0,3) lies 3, so both copies of (1,1) come first.
    List points;
    for (Point p : {Point(4, 4), Point(1, 1), Point(1, 1), Point(0, 3)})
        points.Append(new Point(p));
    Utils::SortPointListByClosest(points, Point(0, 0));
    EXPECT_EQ(Text(TakeRecords<Point>(points)), "(1,1)(1,1)(0,3)(4,4)") << "equal points both kept";
}
