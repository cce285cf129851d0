// Textured splines: cross lines along straight curves, the refusals and their messages,
// the vertex range drawn for two fractions, the line cap with its full strip, and the
// strip's picture read back from a real window.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DisplayFixture.h"
#include "Rgba.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "gfx/Texture.h"
#include "gfx/TextureSpline.h"

namespace {

// A picture whose left half (the start side of a strip) is red and right half green.
Image HalvesPicture(int w, int h)
{
    // The picture starts all red, and then the columns from w / 2 onward are painted green. For an
    // odd width the green half is one column narrower.
    Image image = Solid<Image>(w, h, {255, 0, 0, 255});
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x)
            SetPixel(image, x, y, {0, 255, 0, 255});
    return image;
}

// A wrappable sprite, as girders, ropes and chains use.
std::unique_ptr<Sprite> PieceSprite(int w, int h)
{
    Image picture = HalvesPicture(w, h);
    auto s = std::make_unique<Sprite>();
    // mWrappable is set before Load. The strip tests expect the loaded texture to end up in repeat
    // mode.
    s->mWrappable = true;
    s->Load(&picture);
    return s;
}

// Gives the spline its points and generates its strip from the sprite.
void Build(TextureSpline& spline, Sprite* sprite, const std::vector<Point>& points, bool linear)
{
    for (Point p : points)
        spline.AddPoint(p.mX, p.mY);
    spline.Generate(sprite, linear);
}

// Refusals are reported on stderr with a "MSGBOX: " prefix, so stderr is captured around a
// non-linear Generate and returned for searching.
std::string GenerateCapturingMessages(TextureSpline& spline, Sprite* sprite)
{
    testing::internal::CaptureStderr();
    spline.Generate(sprite, false);
    return testing::internal::GetCapturedStderr();
}

// A straightness of 0.9999 lets a straight two-point curve merge into a single quad. Two cross
// lines give 6 vertices, which is 4 × 2 − 2.
TEST(TextureSplineTest, StraightCubicRunBecomesOneQuad)
{
    auto sprite = PieceSprite(16, 16);
    TextureSpline spline;
    spline.mStraightness = 0.9999f;
    spline.mTextureOffset = 0.25f;
    Build(spline, sprite.get(), {{0, 0}, {300, 0}}, false);

    ASSERT_EQ(spline.mLineCount, 2);
    EXPECT_EQ(spline.mVertexCount, 6);
    const Line& first = spline.mLines[0];
    const Line& last = spline.mLines[1];
    EXPECT_NEAR(first.mStart.mX, 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(last.mStart.mX, 300.0f);
    for (const Line& l : {first, last})
    {
        // The cross lines are perpendicular to the horizontal curve. Their length, 16, is the
        // sprite's width (the refusal cases show a 24-wide sprite giving 24-long lines).
        EXPECT_FLOAT_EQ(l.mStart.mX, l.mEnd.mX) << "the line is vertical";
        EXPECT_FLOAT_EQ(l.mEnd.mY - l.mStart.mY, 16.0f)
            << "16 long, start above for a curve running right";
    }
    const Vertex2DD* v = spline.mVertexBuffer.Lock();
    // v runs along the strip starting from mTextureOffset. At the far line it is 300 / 16 + 0.25 =
    // 19.0, and u runs 0 to 1 across the strip.
    EXPECT_FLOAT_EQ(v[0].v, 0.25f);
    EXPECT_NEAR(v[2].v, 300.0f / 16.0f + 0.25f, 1e-3f);
    EXPECT_FLOAT_EQ(v[0].u, 0.0f);
    EXPECT_FLOAT_EQ(v[1].u, 1.0f);
    EXPECT_EQ(sprite->GetTexture()->mMode, Texture::kModeRepeat);
}

TEST(TextureSplineTest, UnmergedLinearRunPlacesALineEveryThirdOfTheWidth)
{
    auto sprite = PieceSprite(16, 16);
    TextureSpline spline;
    // A straightness of 1.0 keeps the lines from merging, so the spacing rule itself shows in the
    // positions.
    spline.mStraightness = 1.0f;
    Build(spline, sprite.get(), {{0, 100}, {300, 100}}, true);

    ASSERT_GT(spline.mLineCount, 2);
    // After the first two (a hundredth of the width apart) the lines are 16 / 3 apart,
    // and the closing line sits on the end point.
    for (int i = 2; i < spline.mLineCount - 1; ++i)
    {
        float gap = spline.mLines[i].mStart.mX - spline.mLines[i - 1].mStart.mX;
        EXPECT_NEAR(gap, 16.0f / 3.0f, 0.01f) << "between lines " << i - 1 << " and " << i;
    }
    EXPECT_FLOAT_EQ(spline.mLines[spline.mLineCount - 1].mStart.mX, 300.0f);
    EXPECT_LE(spline.mLines[spline.mLineCount - 1].mStart.mX -
                  spline.mLines[spline.mLineCount - 2].mStart.mX,
              16.0f / 3.0f + 0.01f);
    // The vertex count follows 4n − 2 for n lines, the same rule that gives 6 for the two lines
    // above.
    EXPECT_EQ(spline.mVertexCount, 4 * spline.mLineCount - 2);
}

// When the curve runs straight up from (50, 200) to (50, 0), its left is smaller x. The 8-wide
// line runs from 46 to 54, centred on the curve.
TEST(TextureSplineTest, CurveRunningUpKeepsStartOnItsLeft)
{
    auto sprite = PieceSprite(8, 8);
    TextureSpline spline;
    spline.mStraightness = 0.9999f;
    Build(spline, sprite.get(), {{50, 200}, {50, 0}}, true);
    ASSERT_EQ(spline.mLineCount, 2);
    EXPECT_FLOAT_EQ(spline.mLines[1].mStart.mX, 46.0f);
    EXPECT_FLOAT_EQ(spline.mLines[1].mEnd.mX, 54.0f);
}

struct RefusalCase
{
    const char* name;
    int height;
    bool textured;
    const char* message; // null: accepted
};

// gtest uses this to print the parameter, so each instance is named by its case name.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << c.name;
}

// Only the height is checked for a power of two: every textured case is 24 wide and 24 is
// accepted. A Sprite that was never loaded gets the splatted or multitextured message.
const RefusalCase kRefusals[] = {
    {"height 16", 16, true, nullptr},
    {"height 32", 32, true, nullptr},
    {"height 64", 64, true, nullptr},
    {"height 48", 48, true,
     "TextureSpline requires a sprite with a height that is a power of two! (the texture cannot "
     "wrap properly)!"},
    {"no texture", 16, false,
     "TextureSpline cannot use a splatted or multitextured Sprite! (the texture cannot wrap "
     "properly)!"},
};

class SplineRefusalTest : public testing::TestWithParam<RefusalCase>
{};

// A refused sprite is still stored in mSprite. The earlier strip's line count and shader texture
// stay as they were. An accepted sprite rebuilds the strip at its own 24 width.
TEST_P(SplineRefusalTest, RefusedSpritesLeaveThePreviousStrip)
{
    const RefusalCase& c = GetParam();
    auto good = PieceSprite(16, 16);
    TextureSpline spline;
    Build(spline, good.get(), {{0, 0}, {100, 50}, {200, 0}}, false);
    int lines = spline.mLineCount;
    ASSERT_GT(lines, 1);

    std::unique_ptr<Sprite> candidate =
        c.textured ? PieceSprite(24, c.height) : std::make_unique<Sprite>();
    std::string err = GenerateCapturingMessages(spline, candidate.get());
    EXPECT_EQ(spline.mSprite, candidate.get()) << c.name << ": the sprite is stored either way";
    if (c.message)
    {
        EXPECT_NE(err.find(std::string("MSGBOX: ") + c.message), std::string::npos)
            << c.name << ": " << err;
        EXPECT_EQ(spline.mLineCount, lines) << c.name;
        EXPECT_EQ(spline.mShader.mTexture, good->GetTexture()) << c.name;
    }
    else
    {
        EXPECT_EQ(err.find("MSGBOX"), std::string::npos) << c.name << ": " << err;
        EXPECT_NEAR((spline.mLines[0].mEnd - spline.mLines[0].mStart).Length(), 24.0f, 1e-4f)
            << c.name;
        EXPECT_EQ(spline.mShader.mTexture, candidate->GetTexture()) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Sprites, SplineRefusalTest, testing::ValuesIn(kRefusals));

// Generate with a null sprite still records both the sprite and the linear flag, but leaves the
// vertex count of the earlier strip.
TEST(TextureSplineTest, NullSpriteIsStoredAndTheStripStays)
{
    auto sprite = PieceSprite(16, 16);
    TextureSpline spline;
    Build(spline, sprite.get(), {{0, 0}, {100, 0}}, false);
    int vertices = spline.mVertexCount;
    spline.Generate(nullptr, true);
    EXPECT_EQ(spline.mSprite, nullptr);
    EXPECT_TRUE(spline.mLinear);
    EXPECT_EQ(spline.mVertexCount, vertices);
}

TEST(TextureSplineTest, DegenerateCurvesPlaceNoLine)
{
    auto sprite = PieceSprite(16, 16);
    struct Case
    {
        const char* name;
        std::vector<Point> points;
    };
    const Case cases[] = {
        {"all points equal", {Point(5, 5), Point(5, 5), Point(5, 5)}},
        {"a single point", {Point(5, 5)}},
        {"no points", {}},
    };
    for (const Case& c : cases)
    {
        TextureSpline spline;
        Build(spline, sprite.get(), c.points, false);
        EXPECT_EQ(spline.mLineCount, 0) << c.name;
        // The −2 matches the 4n − 2 vertex count with n = 0.
        EXPECT_EQ(spline.mVertexCount, -2) << c.name;
        EXPECT_EQ(spline.RangeOf(0, 1).mCount, 0) << c.name;
    }
}

// In both modes, and whether the repeat is at the start, middle or end, the last cross line's
// midpoint must land on the last point.
TEST(TextureSplineTest, RepeatedPointsAreWalkedPastToTheEnd)
{
    auto sprite = PieceSprite(16, 16);
    struct Case
    {
        const char* name;
        std::vector<Point> points;
    };
    // A ladder straightened to one x can end on two equal points.
    const Case cases[] = {
        {"repeated last point", {Point(600, 40), Point(600, 76), Point(600, 76)}},
        {"repeated first point", {Point(600, 40), Point(600, 40), Point(600, 76)}},
        {"repeated middle point", {Point(0, 10), Point(50, 10), Point(50, 10), Point(100, 10)}},
    };
    for (const Case& c : cases)
        for (bool linear : {true, false})
        {
            TextureSpline spline;
            Build(spline, sprite.get(), c.points, linear);
            ASSERT_GT(spline.mLineCount, 1) << c.name;
            const Line& last = spline.mLines[spline.mLineCount - 1];
            Point middle((last.mStart.mX + last.mEnd.mX) / 2, (last.mStart.mY + last.mEnd.mY) / 2);
            EXPECT_NEAR(middle.mX, c.points.back().mX, 0.01f) << c.name << " linear " << linear;
            EXPECT_NEAR(middle.mY, c.points.back().mY, 0.01f) << c.name << " linear " << linear;
        }
}

struct RangeCase
{
    const char* name;
    int lines;
    float from, to;
    int first, count; // first is only looked at when something is drawn
};

void PrintTo(const RangeCase& c, std::ostream* os)
{
    *os << c.name;
}

// These rows set a strip of 4n − 2 vertices, and each row lists the range RangeOf is expected to
// give. For example, each half of a 7-line strip draws 12 vertices, the second half starting at
// vertex 12. Out-of-range fractions are clamped, and a range that is empty after clamping draws
// nothing.
const RangeCase kRanges[] = {
    {"whole strip of 4 lines", 4, 0, 1, 0, 12},
    {"whole strip of 2 lines", 2, 0, 1, 0, 6},
    {"second half of 7 lines", 7, 0.5f, 1, 12, 12},
    {"first half of 7 lines", 7, 0, 0.5f, 0, 12},
    {"fractions beyond both ends are clamped", 4, -1, 2, 0, 12},
    {"a start past the end draws nothing", 4, 1.5f, 3, 0, 0},
    {"reversed fractions draw nothing", 4, 0.8f, 0.2f, 0, 0},
    {"a negative end draws nothing", 4, 0, -0.5f, 0, 0},
    {"no strip yet", 0, 0, 1, 0, 0},
};

class SplineRangeTest : public testing::TestWithParam<RangeCase>
{};

TEST_P(SplineRangeTest, VerticesDrawnForTwoFractions)
{
    const RangeCase& c = GetParam();
    TextureSpline spline;
    spline.mLineCount = c.lines;
    // Counts are set by hand rather than generated. An empty strip gets 0 here, not the −2 that
    // Generate leaves, and std::max below also covers a negative count.
    spline.mVertexCount = c.lines ? 4 * c.lines - 2 : 0;
    TextureSpline::VertexRange r = spline.RangeOf(c.from, c.to);
    EXPECT_EQ(r.mCount, c.count) << c.name;
    if (c.count > 0)
    {
        EXPECT_EQ(r.mFirst, c.first) << c.name;
    }
    EXPECT_LE(r.mFirst + r.mCount, std::max(spline.mVertexCount, 0))
        << c.name << ": stays inside the strip";
}

INSTANTIATE_TEST_SUITE_P(Fractions, SplineRangeTest, testing::ValuesIn(kRanges));

// A 4-wide sprite along an 8000-long straight line would need lines every 4 / 3. That is more than
// kMaxLines, so generation stops at the cap, the closing line is never added, and the buffer still
// holds every vertex.
TEST(TextureSplineTest, LongStripStopsAtTheLineCapAndFitsTheBuffer)
{
    auto sprite = PieceSprite(4, 4);
    TextureSpline spline;
    spline.mStraightness = 1.0f;
    Build(spline, sprite.get(), {{0, 10}, {8000, 10}}, true);
    ASSERT_EQ(spline.mLineCount, TextureSpline::kMaxLines);
    ASSERT_EQ(spline.mVertexCount, 4 * TextureSpline::kMaxLines - 2);
    EXPECT_GE(spline.mVertexBuffer.mCount, spline.mVertexCount);
    const Vertex2DD& lastVertex = spline.mVertexBuffer.Lock()[spline.mVertexCount - 1];
    const Line& lastLine = spline.mLines[TextureSpline::kMaxLines - 1];
    EXPECT_FLOAT_EQ(lastVertex.x, lastLine.mEnd.mX);
    EXPECT_FLOAT_EQ(lastVertex.y, lastLine.mEnd.mY);
    EXPECT_LT(lastLine.mStart.mX, 8000.0f) << "the closing line is dropped once the cap is reached";
    TextureSpline::VertexRange whole = spline.RangeOf(0, 1);
    EXPECT_LE(whole.mFirst + whole.mCount, spline.mVertexCount);
}

// A level is full of pieces that never draw a strip and of short straight ones: a strip
// holds only what it draws, and one regenerated every update (a wiggling rope) reuses its
// buffer instead of allocating anew.
TEST(TextureSplineTest, HoldsOnlyWhatItsStripDraws)
{
    // A spline that was never generated has reserved no lines, has no vertices, and has nothing
    // registered with the display.
    TextureSpline blank;
    EXPECT_EQ(blank.mLines.capacity(), 0u);
    EXPECT_EQ(blank.mVertexBuffer.mCount, 0);
    EXPECT_FALSE(gG.HasDevice(&blank.mVertexBuffer)) << "nothing for the display to reach";
    EXPECT_EQ(blank.RangeOf(0, 1).mCount, 0) << "and nothing drawn";

    auto sprite = PieceSprite(16, 16);
    TextureSpline spline;
    spline.mStraightness = 0.9999f;
    Build(spline, sprite.get(), {{0, 0}, {300, 0}}, true);
    ASSERT_EQ(spline.mLineCount, 2);
    EXPECT_LE(spline.mLines.capacity(), 4u);
    EXPECT_EQ(spline.mVertexBuffer.mCount, 6) << "two lines make six vertices";
    EXPECT_TRUE(gG.HasDevice(&spline.mVertexBuffer));

    // The same spline object is reset and rebuilt so its buffer is the one compared. It grows to
    // exactly the longest strip's count, and comparing the locked pointers shows that the shorter
    // rebuild did not reallocate.
    spline.Reset();
    Build(spline, sprite.get(), {{0, 0}, {100, 0}, {100, 100}, {200, 100}}, true);
    const int longest = spline.mVertexCount;
    ASSERT_GT(longest, 6);
    EXPECT_EQ(spline.mVertexBuffer.mCount, longest) << "grown to the longer strip";
    const Vertex2DD* grown = spline.mVertexBuffer.Lock();
    spline.Reset();
    Build(spline, sprite.get(), {{0, 0}, {300, 0}}, true);
    EXPECT_EQ(spline.mVertexCount, 6);
    EXPECT_EQ(spline.mVertexBuffer.Lock(), grown) << "the shorter strip reuses the buffer";
}

TEST(TextureSplineTest, CountStepsAgreesWithPlacementAtTheUsualThreshold)
{
    auto sprite = PieceSprite(16, 16);
    TextureSpline spline;
    Build(spline, sprite.get(), {{0, 0}, {120, 80}, {260, -40}, {400, 30}}, false);
    // With the default straightness, CountSteps(16) predicts the number of lines that generation
    // places for this cubic curve.
    EXPECT_EQ(spline.CountSteps(16), spline.mLineCount);
}

using SplineDrawTest = PageFrameFixture;

TEST_F(SplineDrawTest, StripShowsThePictureAcrossItsWidth)
{
    auto sprite = PieceSprite(16, 16);
    TextureSpline spline;
    spline.mStraightness = 0.9999f;
    Build(spline, sprite.get(), {{100, 300}, {400, 300}}, false);
    // The strip is 16 wide around y 300, spanning 292 to 308. Red shows at 296, green at 304,
    // nothing at 310, and nothing at x 90, before the start at 100.
    spline.Draw(0, 1);
    EXPECT_EQ(ScreenPixel(250, 296)[0], 255)
        << "the picture's left half lies on the start side (above)";
    EXPECT_EQ(ScreenPixel(250, 304)[1], 255) << "its right half below";
    EXPECT_EQ(ScreenPixel(250, 310)[1], 0) << "nothing beyond the width";
    EXPECT_EQ(ScreenPixel(90, 300)[0], 0) << "nothing before the start";
}

TEST_F(SplineDrawTest, FractionsOutsideTheStripDrawItWhole)
{
    auto sprite = PieceSprite(16, 16);
    TextureSpline spline;
    spline.mStraightness = 1.0f;
    Build(spline, sprite.get(), {{100, 300}, {400, 300}}, true);
    // Fractions of −5 and 5 clamp to the whole strip, so both ends draw and nothing appears past
    // 400.
    spline.Draw(-5, 5);
    EXPECT_EQ(ScreenPixel(102, 296)[0], 255);
    EXPECT_EQ(ScreenPixel(395, 296)[0], 255);
    EXPECT_EQ(ScreenPixel(405, 296)[0], 0);
}

// Each texture keeps its own wrap mode: drawing a clamped picture between strips of two
// repeating pictures must not leave the first strip's picture clamped, which would stretch
// its last row over the rest of its length.
TEST_F(SplineDrawTest, AStripKeepsRepeatingAfterAClampedPictureIsDrawn)
{
    // Rows 0 to 7 red, 8 to 15 green: along the strip, 8 pixels of each in turn.
    Image bands = Solid<Image>(16, 16, {0, 255, 0, 255});
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            SetPixel(bands, x, y, {255, 0, 0, 255});
    Sprite first;
    first.mWrappable = true;
    first.Load(&bands);
    auto second = PieceSprite(16, 16);
    Image white = Solid<Image>(10, 10, {255, 255, 255, 255});
    Sprite clamped;
    clamped.Load(&white);

    TextureSpline strip, other;
    strip.mStraightness = other.mStraightness = 0.9999f;
    Build(strip, &first, {{100, 300}, {400, 300}}, true);
    Build(other, second.get(), {{100, 400}, {400, 400}}, true);
    // The order matters: a repeating strip, then a clamped sprite, then another repeating strip,
    // and only then, after a clear, the first strip again.
    strip.Draw(0, 1);
    clamped.Draw(500, 500);
    other.Draw(0, 1);
    gG.Clear(Color(0, 0, 0, 1));
    strip.Draw(0, 1);
    // About 20 pixels along, the picture's first repeat has ended and its red rows are back.
    EXPECT_EQ(ScreenPixel(120, 300)[0], 255) << "red rows in the second repeat";
    // 20 pixels along is row 4 of the second 16-row repeat, so it is red. 28 pixels along is row
    // 12, so it is green. At x 326, 226 pixels along, 226 mod 16 = 2, so it is red again.
    EXPECT_EQ(ScreenPixel(128, 300)[1], 255) << "green rows after them";
    EXPECT_EQ(ScreenPixel(326, 300)[0], 255) << "still repeating far along";
}

} // namespace
