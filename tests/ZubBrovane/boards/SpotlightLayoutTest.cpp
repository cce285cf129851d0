// The dark of the spotlight board, laid out apart from drawing: the page less the hero's
// rectangle (1 px inside his light) and each dart's light 45 px ahead of it in its heading
// (1 px inside), and, when a dart's light overlaps the hero's, less their union, with the
// merged picture 6 px around it and both lights placed inside it.
#include <gtest/gtest.h>

#include <vector>

#include "boards/SpotlightLayout.h"

namespace {

constexpr int kHeroLight = 256;
constexpr int kDartLight = 128;

SpotlightScene Scene(bool hero, Point centre, std::vector<SpotlightScene::Dart> darts = {})
{
    SpotlightScene scene;
    scene.mHasHero = hero;
    scene.mCentre = centre;
    scene.mHeroWidth = kHeroLight;
    scene.mHeroHeight = kHeroLight;
    scene.mDartWidth = kDartLight;
    scene.mDartHeight = kDartLight;
    scene.mDarts = darts;
    return scene;
}

// The dark keeps to whole pixels: each edge of a rectangle cut from it is truncated.
Rect Whole(const Rect& r)
{
    const int left = int(r.mX), top = int(r.mY);
    return Rect(float(left), float(top), float(int(r.Right()) - left),
                float(int(r.Bottom()) - top));
}

bool OnPage(float x, float y)
{
    return x >= 0.0f && x < 800.0f && y >= 0.0f && y < 600.0f;
}

// The dark covers exactly the page less these rectangles: inside each, nothing is dark; on
// a ring of points just outside their union, and at the page's corners, everything is.
void ExpectDarkBut(const SpotlightLayout& layout, const std::vector<Rect>& cuts)
{
    std::vector<Rect> lit;
    for (const Rect& r : cuts)
        lit.push_back(Whole(r));
    const auto inLit = [&](float x, float y) {
        for (const Rect& r : lit)
            if (r.ContainsPoint(x, y))
                return true;
        return !OnPage(x, y);
    };
    const auto expectDark = [&](float x, float y) {
        if (!inLit(x, y))
        {
            EXPECT_TRUE(layout.mDark.ContainsPoint(x, y)) << "lit at " << x << "," << y;
        }
    };
    for (const Rect& r : lit)
    {
        for (float fx : {0.0f, 0.5f, 0.999f})
            for (float fy : {0.0f, 0.5f, 0.999f})
            {
                const float x = r.mX + fx * r.mWidth;
                const float y = r.mY + fy * r.mHeight;
                EXPECT_FALSE(layout.mDark.ContainsPoint(x, y)) << "dark at " << x << "," << y;
            }
        for (float x : {r.mX - 0.5f, r.Right() + 0.5f})
            for (float y : {r.mY + 1.0f, r.mY + r.mHeight / 2.0f, r.Bottom() - 1.0f})
                expectDark(x, y);
        for (float y : {r.mY - 0.5f, r.Bottom() + 0.5f})
            for (float x : {r.mX + 1.0f, r.mX + r.mWidth / 2.0f, r.Right() - 1.0f})
                expectDark(x, y);
    }
    for (Point corner :
         {Point(0.5f, 0.5f), Point(799.5f, 0.5f), Point(0.5f, 599.5f), Point(799.5f, 599.5f)})
        expectDark(corner.mX, corner.mY);
}

TEST(SpotlightLayout, WithoutHeroOrDartTheWholePageIsDark)
{
    const SpotlightLayout layout = SpotlightLayout::Of(Scene(false, Point(400, 300)));
    EXPECT_EQ(layout.mHero, Rect());
    EXPECT_FALSE(layout.mMerged);
    ExpectDarkBut(layout, {});
    EXPECT_TRUE(layout.mDark.ContainsPoint(400.0f, 300.0f));
}

TEST(SpotlightLayout, TheHerosRectangleLiesOnePixelInsideHisLight)
{
    const Point centres[] = {Point(400, 300), Point(50, 450), Point(123.5f, 77.25f)};
    for (Point c : centres)
    {
        SCOPED_TRACE(testing::Message() << c.mX << "," << c.mY);
        const SpotlightLayout layout = SpotlightLayout::Of(Scene(true, c));
        const Rect h(c.mX - 127.0f, c.mY - 127.0f, 254.0f, 254.0f);
        EXPECT_EQ(layout.mHero, h);
        EXPECT_FALSE(layout.mMerged);
        ExpectDarkBut(layout, {h});
    }
}

struct HeadingCase
{
    const char* mName;
    Point mVelocity;
    int mFrame;
    // Where the light's rectangle lies from the dart, before the 1 px shrink.
    Point mCorner;
};

TEST(SpotlightLayout, ADartsLightLies45PxAheadInItsHeadingWithItsFrame)
{
    const HeadingCase cases[] = {
        {"up", Point(0, -0.8f), 0, Point(-64, -109)},
        {"right", Point(0.8f, 0), 1, Point(-19, -64)},
        {"down", Point(0, 0.8f), 2, Point(-64, -19)},
        {"left", Point(-6, 0), 3, Point(-109, -64)},
        // A sideways heading wins over an upright one, which then adds nothing.
        {"up and right", Point(3, -3), 1, Point(-19, -64)},
        {"down and left", Point(-3, 3), 3, Point(-109, -64)},
        {"still", Point(0, 0), 0, Point(-64, -64)},
    };
    const Point dart(600, 150);
    for (const HeadingCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const SpotlightLayout layout =
            SpotlightLayout::Of(Scene(true, Point(100, 450), {{dart, c.mVelocity}}));
        ASSERT_EQ(layout.mDarts.size(), 1u);
        const SpotlightLayout::DartLight& light = layout.mDarts[0];
        EXPECT_EQ(light.mFrame, c.mFrame);
        const Rect area(dart.mX + c.mCorner.mX, dart.mY + c.mCorner.mY, 128, 128);
        EXPECT_EQ(light.mArea, area);
        EXPECT_TRUE(light.mAlone);
        EXPECT_FALSE(layout.mMerged);
        ExpectDarkBut(layout, {Rect(area.mX + 1, area.mY + 1, 126, 126), layout.mHero});
    }
}

TEST(SpotlightLayout, ADartsLightWithoutAHeroIsAloneInTheDark)
{
    const Point dart(60, 60);
    const SpotlightLayout layout =
        SpotlightLayout::Of(Scene(false, Point(0, 0), {{dart, Point(0.8f, 0)}}));
    ASSERT_EQ(layout.mDarts.size(), 1u);
    EXPECT_TRUE(layout.mDarts[0].mAlone);
    EXPECT_FALSE(layout.mMerged);
    ExpectDarkBut(layout, {Rect(42, -3, 126, 126)});
}

struct MergeCase
{
    const char* mName;
    Point mDart;
    Point mVelocity;
    bool mMerged;
};

TEST(SpotlightLayout, ALightOverlappingTheHerosIsMergedIntoOnePictureAroundBoth)
{
    // The hero's rectangle is (273, 173, 254, 254); a dart light's, shrunk, 126 px square.
    const MergeCase cases[] = {
        {"overlapping from the right", Point(600, 300), Point(-0.8f, 0), true},
        {"a pixel into it from above", Point(400, 66), Point(0, 0.8f), true},
        {"touching it from above", Point(400, 65), Point(0, 0.8f), false},
        {"under the hero, flying down", Point(400, 380), Point(0, 0.8f), true},
        {"clear of it below", Point(400, 560), Point(0, 0.8f), false},
    };
    const Point hero(400, 300);
    for (const MergeCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        const SpotlightLayout layout =
            SpotlightLayout::Of(Scene(true, hero, {{c.mDart, c.mVelocity}}));
        ASSERT_EQ(layout.mDarts.size(), 1u);
        const SpotlightLayout::DartLight& light = layout.mDarts[0];
        EXPECT_EQ(layout.mMerged, c.mMerged);
        EXPECT_EQ(light.mAlone, !c.mMerged);
        const Rect lit(light.mArea.mX + 1, light.mArea.mY + 1, 126, 126);
        if (!c.mMerged)
        {
            ExpectDarkBut(layout, {layout.mHero, lit});
            continue;
        }
        const Rect both = layout.mHero.Union(lit);
        EXPECT_EQ(layout.mMerge,
                  Rect(both.mX - 6, both.mY - 6, both.mWidth + 12, both.mHeight + 12));
        EXPECT_EQ(layout.mMergeHero,
                  Point(layout.mHero.mX - layout.mMerge.mX, layout.mHero.mY - layout.mMerge.mY));
        EXPECT_EQ(layout.mMergeDart,
                  Point(light.mArea.mX - layout.mMerge.mX, light.mArea.mY - layout.mMerge.mY));
        EXPECT_EQ(layout.mMergeFrame, light.mFrame);
        ExpectDarkBut(layout, {both});
    }
}

} // namespace
