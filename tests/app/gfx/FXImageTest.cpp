// FXImage: the blend and its rounding, stamps, fills, polygons, gradients, the ellipse,
// outlines (including widths past the old table size), crops, borders, the colour and
// alpha filters, and the strip stream with its refusals of damaged data.
#include "gfx/FXImage.h"

#include "Rgba.h"
#include "core/List.h"
#include "core/Random.h"
#include "io/IOBuffer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

// All four bytes are zero. GetBounds treats such a picture as empty and returns the 1-by-1
// rectangle at the origin.
const Rgba kClear = {0, 0, 0, 0};

TEST(FXImageBlend, AddsOneInAllAndCapsAt255)
{
    struct Case
    {
        float sourceTimesWeight;
        int destination;
        float destinationWeight;
        int expected;
    };
    // Each byte is int(sourceTimesWeight + destination × destinationWeight + 1), capped at 255.
    // For example, 127.5 + 100×0.5 + 1 = 178.5 gives 178, and 10.2 + 20×0.25 + 1 = 16.2 gives 16.
    const Case cases[] = {
        {0.0f, 100, 1.0f, 101}, // weight 0 over weight 1 raises the byte by 1
        {0.0f, 255, 1.0f, 255}, // but never past 255
        {127.5f, 100, 0.5f, 178}, {300.0f, 0, 0.0f, 255}, {10.2f, 20, 0.25f, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FXImage::Blend(c.sourceTimesWeight, static_cast<unsigned char>(c.destination),
                                 c.destinationWeight),
                  c.expected)
            << c.sourceTimesWeight << " over " << c.destination << " x " << c.destinationWeight;
}

TEST(FXImageStampPixel, BlendsByColourAlpha)
{
    struct Case
    {
        const char* what;
        Rgba before;
        Color color;
        Rgba after;
    };
    // The colour is scaled to 255 and weighted by its alpha, and then blended as in Blend. For
    // half white over 100 grey: 127.5 + 50 + 1 = 178. For half black over 100: 0 + 50 + 1 = 51. A
    // pixel with zero alpha takes the colour's bytes instead, 0.5 × 255 giving 127.
    const Case cases[] = {
        {"alpha 0 changes nothing", {100, 100, 100, 255}, Color(1, 1, 1, 0), {100, 100, 100, 255}},
        {"alpha 1 replaces and makes opaque",
         {1, 2, 3, 10},
         Color(1, 0.5f, 0, 1),
         {255, 127, 0, 255}},
        {"half alpha over opaque grey",
         {100, 100, 100, 255},
         Color(1, 1, 1, 0.5f),
         {178, 178, 178, 255}},
        {"a clear pixel takes the colour's bytes",
         {9, 9, 9, 0},
         Color(1, 0, 0, 0.5f),
         {255, 0, 0, 127}},
        {"a black colour still adds one",
         {100, 100, 100, 200},
         Color(0, 0, 0, 0.5f),
         {51, 51, 51, 200}},
        {"alpha becomes the larger one", {0, 0, 0, 50}, Color(1, 1, 1, 0.5f), {128, 128, 128, 127}},
    };
    for (const Case& c : cases)
    {
        FXImage image = Solid<FXImage>(1, 1, c.before);
        image.StampPixel(0, 0, c.color);
        EXPECT_EQ(PixelOf(image, 0, 0), c.after) << c.what;
    }
    FXImage image = Solid<FXImage>(2, 2, kClear);
    for (auto at : {std::pair<int, int>{-1, 0}, {0, -1}, {2, 0}, {0, 2}})
        image.StampPixel(at.first, at.second, Color(1, 1, 1, 1));
    // Because GetBounds returns 1 by 1 at the origin for a clear picture, this together with the
    // pixel check shows that none of the four outside stamps wrote anything.
    EXPECT_EQ(image.GetBounds(), Rect(0, 0, 1, 1)) << "stamps outside the picture must not land";
    EXPECT_EQ(PixelOf(image, 0, 0), kClear);
}

TEST(FXImageStampImage, PixelRules)
{
    struct Case
    {
        const char* what;
        Rgba source;
        Rgba destination;
        Color color;
        Rgba after;
    };
    const Color white(1, 1, 1, 1);
    // Middle alpha weights the source by 128/255: 200 × 0.502 + 0 + 1 gives 101, and the alpha
    // becomes the larger of the two. A tint multiplies the source channels by the colour: 200 ×
    // 0.5 = 100. The colour's alpha scales the source's weight, giving 200 × 0.5 + 1 = 101.
    const Case cases[] = {
        {"alpha 2 is skipped", {255, 255, 255, 2}, {5, 6, 7, 255}, white, {5, 6, 7, 255}},
        {"alpha 250 replaces an opaque pixel",
         {10, 20, 30, 250},
         {200, 200, 200, 255},
         white,
         {10, 20, 30, 250}},
        {"any alpha replaces a clear pixel",
         {10, 20, 30, 100},
         {5, 5, 5, 0},
         white,
         {10, 20, 30, 100}},
        {"middle alpha blends", {200, 100, 0, 128}, {0, 0, 0, 255}, white, {101, 51, 1, 255}},
        {"middle alpha keeps the larger alpha",
         {200, 100, 0, 128},
         {0, 0, 0, 90},
         white,
         {101, 51, 1, 128}},
        {"opaque tint multiplies",
         {200, 100, 0, 255},
         {0, 0, 0, 255},
         Color(0.5f, 1, 1, 1),
         {100, 100, 0, 255}},
        {"half tint weights the source only",
         {200, 100, 50, 255},
         {0, 0, 0, 255},
         Color(1, 1, 1, 0.5f),
         {101, 51, 26, 255}},
        {"tint over a clear pixel",
         {200, 100, 50, 200},
         {0, 0, 0, 0},
         Color(0.5f, 0.5f, 0.5f, 0.5f),
         {100, 50, 25, 100}},
    };
    for (const Case& c : cases)
    {
        FXImage source = Solid<FXImage>(1, 1, c.source);
        FXImage image = Solid<FXImage>(1, 1, c.destination);
        image.StampImage(source, 0, 0, c.color);
        EXPECT_EQ(PixelOf(image, 0, 0), c.after) << c.what;
    }
}

TEST(FXImageStampImage, ClipsToBothPictures)
{
    FXImage source;
    source.MakeBlank(3, 3, true);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            SetPixel(source, x, y, {x * 10 + 1, y * 10 + 1, 0, 255});
    struct Case
    {
        const char* what;
        int x, y;
        Rect rect;
    };
    const Case cases[] = {
        {"hanging over the top right", 2, -1, Rect(0, 0, 3, 3)},
        {"hanging over the left", -2, 1, Rect(0, 0, 3, 3)},
        {"a rectangle inside the source", 1, 1, Rect(1, 1, 2, 2)},
        {"a rectangle reaching past the source", 0, 0, Rect(1, -1, 5, 5)},
        {"wholly right of the picture", 4, 0, Rect(0, 0, 3, 3)},
        {"wholly above the picture", 0, -3, Rect(0, 0, 3, 3)},
    };
    for (const Case& c : cases)
    {
        FXImage image = Solid<FXImage>(4, 4, kClear);
        image.StampImage(source, c.x, c.y, c.rect, Color(1, 1, 1, 1));
        // Each pixel of the picture shows the source pixel that lands on it, or stays clear.
        for (int y = 0; y < 4; ++y)
        {
            for (int x = 0; x < 4; ++x)
            {
                // Image pixel (x,y) takes source pixel (x − c.x + rect.mX, y − c.y + rect.mY), but
                // only if it falls within the rectangle's size and on the source. For the
                // rectangle (1,−1,5,5) at (0,0), image (0,0) maps to source (1,−1) and stays
                // clear, while image (0,1) shows source (1,0).
                const int sx = x - c.x + int(c.rect.mX), sy = y - c.y + int(c.rect.mY);
                const bool inRect = x - c.x >= 0 && y - c.y >= 0 && x - c.x < int(c.rect.mWidth) &&
                    y - c.y < int(c.rect.mHeight);
                const bool onSource = sx >= 0 && sy >= 0 && sx < 3 && sy < 3;
                Rgba expected = inRect && onSource ? PixelOf(source, sx, sy) : kClear;
                EXPECT_EQ(PixelOf(image, x, y), expected) << c.what << " at " << x << "," << y;
            }
        }
    }
}

TEST(FXImageStampBits, CopiesAllBytesWithoutBlending)
{
    FXImage source = Solid<FXImage>(3, 2, {1, 2, 3, 1});
    SetPixel(source, 2, 1, {9, 9, 9, 9});
    FXImage image = Solid<FXImage>(4, 3, {200, 200, 200, 255});
    // Image (3,2) maps to rectangle cell (1,1), which is source (2,1), the 9s pixel. Alpha 1 still
    // replaces the opaque grey, although StampImage skips alpha 2.
    image.StampBits(source, 2, 1, Rect(1, 0, 2, 2));
    EXPECT_EQ(PixelOf(image, 2, 1), (Rgba{1, 2, 3, 1}))
        << "faint source pixels still replace the target";
    EXPECT_EQ(PixelOf(image, 3, 2), (Rgba{9, 9, 9, 9}));
    EXPECT_EQ(PixelOf(image, 1, 1), (Rgba{200, 200, 200, 255}));

    FXImage left = Solid<FXImage>(2, 1, kClear);
    // At x −2, only rectangle column 2 lands in the image, on column 0. Column 1 would need source
    // column 3, which lies past the rectangle's width of 3, so it stays clear.
    left.StampBits(source, -2, 0, Rect(0, 0, 3, 1));
    EXPECT_EQ(PixelOf(left, 0, 0), (Rgba{1, 2, 3, 1}))
        << "a negative x moves the first source column right";
    EXPECT_EQ(PixelOf(left, 1, 0), kClear);
}

TEST(FXImageFills, FillKeepsAlphaUnlessAsked)
{
    FXImage image = Solid<FXImage>(2, 1, {1, 1, 1, 30});
    SetPixel(image, 1, 0, {1, 1, 1, 200});
    // Channels are truncated after scaling by 255: 0.5 → 127 and 0.1 → 25. The false flag keeps
    // each pixel's own alpha. The later call, with true, writes 0.01 × 255 = 2.
    image.Fill(Color(1, 0.5f, 0.1f, 0.01f), false);
    EXPECT_EQ(PixelOf(image, 0, 0), (Rgba{255, 127, 25, 30}));
    EXPECT_EQ(PixelOf(image, 1, 0), (Rgba{255, 127, 25, 200}));
    image.Fill(Color(0, 0, 0, 0.01f), true);
    EXPECT_EQ(PixelOf(image, 1, 0), (Rgba{0, 0, 0, 2}));
}

TEST(FXImageFills, FillRectIncludesBothEndEdges)
{
    struct Case
    {
        const char* what;
        Rect rect;
        Rect painted;
    };
    // FillRect covers from mX to mX + mWidth inclusive. So the rectangle (−3,2,30,1.5) spans
    // columns −3 to 27 and rows 2 to 3.5, which is clipped to 20 columns and rows 2–3.
    const Case cases[] = {
        {"the empty rectangle paints one pixel", Rect(0, 0, 0, 0), Rect(0, 0, 1, 1)},
        {"10 wide covers 11 columns", Rect(1, 1, 10, 0), Rect(1, 1, 11, 1)},
        {"clipped at the picture's edges", Rect(-3, 2, 30, 1.5f), Rect(0, 2, 20, 2)},
    };
    for (const Case& c : cases)
    {
        FXImage image = Solid<FXImage>(20, 5, kClear);
        image.FillRect(c.rect, Color(1, 1, 1, 1));
        EXPECT_EQ(image.GetBounds(), c.painted) << c.what;
        for (int y = int(c.painted.mY); y < int(c.painted.Bottom()); ++y)
            for (int x = int(c.painted.mX); x < int(c.painted.Right()); ++x)
                EXPECT_EQ(PixelOf(image, x, y).a, 255) << c.what << " at " << x << "," << y;
    }
}

TEST(FXImageFills, ClearIsClippedToThePicture)
{
    FXImage image = Solid<FXImage>(4, 4, {9, 9, 9, 9});
    // Unlike FillRect, the end here is exclusive. Columns −2 to 1 clip to columns 0–1, and rows 2
    // to 11 clip to rows 2–3, so (2,3) keeps its value.
    image.Clear(-2, 2, 4, 10);
    EXPECT_EQ(PixelOf(image, 1, 3), kClear);
    EXPECT_EQ(PixelOf(image, 2, 3), (Rgba{9, 9, 9, 9}));
    EXPECT_EQ(PixelOf(image, 1, 1), (Rgba{9, 9, 9, 9}));
    // A rectangle that starts at x 4, just past the last column, clears nothing.
    image.Clear(4, 0, 5, 5);
    EXPECT_EQ(PixelOf(image, 3, 0), (Rgba{9, 9, 9, 9}));
}

TEST(FXImagePolygon, SquareFillsBothEndEdges)
{
    const Point square[] = {Point(0, 0), Point(10, 0), Point(10, 10), Point(0, 10)};
    FXImage image = Solid<FXImage>(15, 15, kClear);
    image.FillPolygon(square, 4, Color(1, 0, 0, 1), false);
    // Corners 0 to 10 cover 11 pixels each way, because both end edges are filled.
    EXPECT_EQ(image.GetBounds(), Rect(0, 0, 11, 11));
    for (int y = 0; y <= 10; ++y)
        for (int x = 0; x <= 10; ++x)
            EXPECT_EQ(PixelOf(image, x, y), (Rgba{255, 0, 0, 255})) << x << "," << y;
}

TEST(FXImagePolygon, TriangleRowsSpanTheirEdges)
{
    // Below the apex each row runs from the left edge to the right edge, both included.
    // The apex row draws nothing: its two equal crossings take the next row's left
    // crossing as their right end, which lies left of the apex.
    const Point triangle[] = {Point(5, 0), Point(9, 4), Point(1, 4)};
    FXImage image = Solid<FXImage>(12, 6, kClear);
    image.FillPolygon(triangle, 3, Color(1, 1, 1, 1), false);
    for (int y = 0; y <= 4; ++y)
        for (int x = 0; x < 12; ++x)
            EXPECT_EQ(PixelOf(image, x, y).a, (y > 0 && x >= 5 - y && x <= 5 + y) ? 255 : 0)
                << x << "," << y;
    // The bottom row reaches from x 1 to x 9, and row 0 stays empty, hence (1,1,9,4).
    EXPECT_EQ(image.GetBounds(), Rect(1, 1, 9, 4));
}

TEST(FXImageGradient, TwoColoursStepTowardTheBottomColour)
{
    FXImage image = Solid<FXImage>(2, 4, {0, 0, 0, 77});
    image.GradientV(Color(0, 0, 0, 0), Color(1, 1, 1, 1), false);
    // Row y takes y/4 of the way to the bottom colour: 0, 63.75, 127.5 and 191.25, each truncated.
    // The last row therefore never reaches the bottom colour.
    const int expected[] = {0, 63, 127, 191};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(PixelOf(image, 1, y), (Rgba{expected[y], expected[y], expected[y], 77}))
            << "row " << y;
    // With true, alpha follows the same ramp, so the bottom row's alpha is 191.
    image.GradientV(Color(0, 0, 0, 0), Color(1, 1, 1, 1), true);
    EXPECT_EQ(PixelOf(image, 0, 3).a, 191);
}

TEST(FXImageGradient, BandsThroughAList)
{
    Color colors[] = {Color(1, 0, 0, 1), Color(0, 1, 0, 1), Color(0, 0, 1, 1), Color(1, 1, 1, 1)};
    FXImage fromArray = Solid<FXImage>(1, 100, {7, 7, 7, 7});
    fromArray.GradientV(colors, 4, false);
    List list;
    for (Color& c : colors)
        list.Append(&c);
    FXImage fromList = Solid<FXImage>(1, 100, {7, 7, 7, 7});
    fromList.GradientV(list, false);
    // The array and the list of the same colours must produce the same bytes.
    EXPECT_EQ(fromArray.mBits, fromList.mBits);
    EXPECT_EQ(PixelOf(fromArray, 0, 0), (Rgba{255, 0, 0, 7}));
    // Four colours make three bands of 100 / 3 = 33 rows, starting at rows 0, 33 and 66. The three
    // bands end after row 98, so row 99 is never written.
    EXPECT_EQ(PixelOf(fromArray, 0, 33), (Rgba{0, 255, 0, 7}));
    EXPECT_EQ(PixelOf(fromArray, 0, 66), (Rgba{0, 0, 255, 7}));
    EXPECT_NE(PixelOf(fromArray, 0, 98), (Rgba{7, 7, 7, 7}));
    EXPECT_EQ(PixelOf(fromArray, 0, 99), (Rgba{7, 7, 7, 7}))
        << "rows below the last band keep their pixels";

    FXImage single = Solid<FXImage>(2, 2, {7, 7, 7, 7});
    // A single colour fills every pixel, alpha included. A count of 0 then changes nothing.
    single.GradientV(colors + 1, 1, true);
    EXPECT_EQ(PixelOf(single, 1, 1), (Rgba{0, 255, 0, 255}));
    single.GradientV(colors, 0, true);
    EXPECT_EQ(PixelOf(single, 1, 1), (Rgba{0, 255, 0, 255}));
}

TEST(FXImageEllipse, SoftEdgedWhiteEllipse)
{
    FXImage image;
    image.MakeEllipseImage(10, 10);
    // The picture is 2r + 5 on each side: 2×10 + 5 = 25, with its centre at 12. Alpha is full 9
    // pixels from the centre and zero at 10.
    ASSERT_EQ(image.mWidth, 25);
    ASSERT_EQ(image.mHeight, 25);
    EXPECT_EQ(PixelOf(image, 12, 12).a, 255);
    EXPECT_EQ(PixelOf(image, 12, 3).a, 255);
    EXPECT_EQ(PixelOf(image, 12, 2).a, 0);
    EXPECT_EQ(PixelOf(image, 12, 22).a, 0);
    EXPECT_EQ(PixelOf(image, 0, 0).a, 0);
    // Every pixel, including the clear ones, is pure white, so only alpha carries the shape.
    for (size_t i = 0; i < image.mBits.size(); i += 4)
        EXPECT_EQ(image.mBits[i] + image.mBits[i + 1] + image.mBits[i + 2], 3 * 255);

    FXImage oval;
    oval.MakeEllipseImage(20, 10);
    ASSERT_EQ(oval.mWidth, 45);
    ASSERT_EQ(oval.mHeight, 25);
    // Along the 20-pixel radius, alpha is full at 18 from the centre, partial at 19 and zero at
    // 20.
    EXPECT_EQ(PixelOf(oval, 22 + 18, 12).a, 255) << "x is squeezed along the longer radius";
    EXPECT_EQ(PixelOf(oval, 22 + 20, 12).a, 0);
    EXPECT_EQ(PixelOf(oval, 22, 12 + 10).a, 0);
    EXPECT_GT(PixelOf(oval, 22 + 19, 12).a, 0);
}

// The hard outline paints every clear pixel within `width` of a source pixel.
void ExpectDiscsAround(const FXImage& image, const std::vector<std::pair<int, int>>& sources,
                       int width, Rgba paint, Rgba source, const std::string& what)
{
    // A source keeps its colour. Any other pixel must be the paint if its squared distance to some
    // source is at most width², and clear otherwise. ASSERT_EQ stops the helper at the first
    // mismatch.
    for (int y = 0; y < image.mHeight; ++y)
    {
        for (int x = 0; x < image.mWidth; ++x)
        {
            bool isSource = false, covered = false;
            for (const auto& s : sources)
            {
                const int dx = x - s.first, dy = y - s.second;
                isSource = isSource || (dx == 0 && dy == 0);
                covered = covered || dx * dx + dy * dy <= width * width;
            }
            const Rgba expected = isSource ? source : covered ? paint : kClear;
            ASSERT_EQ(PixelOf(image, x, y), expected) << what << " at " << x << "," << y;
        }
    }
}

TEST(FXImageOutline, HardOutlineCoversTheDiscOfEveryWidth)
{
    const Rgba white = {255, 255, 255, 255};
    const Rgba paint = {255, 0, 0, 255};
    for (int width : {1, 4, 6, 8, 9, 10, 12, 20})
    {
        // The sources lie from column width to width + 6. A size of 2·width + 7 puts each source
        // at least width away from every edge, because sources nearer the edge are not used.
        const int size = 2 * width + 7;
        FXImage image = Solid<FXImage>(size, size, kClear);
        // A run of three sources and one apart, so runs and single sources both show.
        const std::vector<std::pair<int, int>> sources = {
            {width, width}, {width + 1, width}, {width + 2, width}, {width + 4, width + 6}};
        for (const auto& s : sources)
            SetPixel(image, s.first, s.second, white);
        image.Outline(Color(1, 0, 0, 1), width, 0.5f, false);
        ExpectDiscsAround(image, sources, width, paint, white, "width " + std::to_string(width));
    }
}

TEST(FXImageOutline, LeavesPixelsAtTheThresholdAndNearTheEdge)
{
    FXImage image = Solid<FXImage>(9, 9, kClear);
    SetPixel(image, 4, 4, {255, 255, 255, 255});
    // 130 is above 0.5 × 255 = 127.5, so this pixel counts as drawn and is left as it is.
    SetPixel(image, 5, 4, {1, 2, 3, 130});       // at the threshold already: kept
    SetPixel(image, 1, 1, {255, 255, 255, 255}); // nearer than 2 to the edge: not a source
    image.Outline(Color(0, 0, 1, 1), 2, 0.5f, false);
    EXPECT_EQ(PixelOf(image, 5, 4), (Rgba{1, 2, 3, 130}));
    // (4,2) is exactly 2 above the source at (4,4), and a distance equal to the width is painted.
    EXPECT_EQ(PixelOf(image, 4, 2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(PixelOf(image, 0, 0), kClear);

    FXImage narrow = Solid<FXImage>(8, 30, kClear);
    SetPixel(narrow, 4, 15, {255, 255, 255, 255});
    const std::vector<unsigned char> before = narrow.mBits;
    // In an 8-wide picture, x 4 is only 3 from the right edge, which is less than the width of 4,
    // so the picture has no sources.
    narrow.Outline(Color(1, 0, 0, 1), 4, 0.5f, false);
    EXPECT_EQ(narrow.mBits, before) << "a picture too narrow for the width has no sources";
    narrow.Outline(Color(1, 0, 0, 1), 500, 0.5f, false);
    // A width of 500 or −3 must also leave the bytes unchanged.
    narrow.Outline(Color(1, 0, 0, 1), -3, 0.5f, false);
    EXPECT_EQ(narrow.mBits, before);
}

TEST(FXImageOutline, AdditiveModeAddsPerCoveringDisc)
{
    FXImage image = Solid<FXImage>(12, 12, kClear);
    SetPixel(image, 5, 5, {255, 255, 255, 255});
    SetPixel(image, 6, 5, {255, 255, 255, 255});
    // Each covering disc adds 0.2 × 255 = 51 to each channel. (5,4) is 1 from both sources and
    // gets 102. (4,4) is at distance² 2 from (5,5) but 5 from (6,5), which is above 4, so it gets
    // one share.
    image.Outline(Color(0.2f, 0.2f, 0.2f, 0.2f), 2, 0.5f, true);
    EXPECT_EQ(PixelOf(image, 5, 4), (Rgba{102, 102, 102, 102})) << "under both discs";
    EXPECT_EQ(PixelOf(image, 3, 5), (Rgba{51, 51, 51, 51})) << "under one disc";
    EXPECT_EQ(PixelOf(image, 4, 4), (Rgba{51, 51, 51, 51})) << "under one disc";
    EXPECT_EQ(PixelOf(image, 5, 5), (Rgba{255, 255, 255, 255})) << "sources reach the threshold";
    EXPECT_EQ(PixelOf(image, 2, 5), kClear) << "beyond the width";
}

TEST(FXImageCrop, BoundsAndCrop)
{
    FXImage image = Solid<FXImage>(6, 5, kClear);
    // A wholly clear picture reports the 1-by-1 rectangle at the origin.
    EXPECT_EQ(image.GetBounds(), Rect(0, 0, 1, 1));
    SetPixel(image, 2, 1, {1, 1, 1, 1});
    SetPixel(image, 4, 3, {2, 2, 2, 2});
    // The pixel with alpha 1 still counts as drawn, so the bounds run from (2,1) to (4,3).
    EXPECT_EQ(image.GetBounds(), Rect(2, 1, 3, 3));

    FXImage cropped = image;
    // An empty rectangle crops to GetBounds, so a clear picture keeps only its corner pixel, zero
    // alpha and all.
    cropped.Crop(Rect());
    EXPECT_EQ(cropped.mWidth, 3);
    EXPECT_EQ(cropped.mHeight, 3);
    EXPECT_EQ(PixelOf(cropped, 2, 2), (Rgba{2, 2, 2, 2}));

    FXImage clear = Solid<FXImage>(4, 4, kClear);
    SetPixel(clear, 0, 0, {5, 0, 0, 0});
    clear.Crop(Rect());
    EXPECT_EQ(clear.mWidth, 1);
    EXPECT_EQ(PixelOf(clear, 0, 0), (Rgba{5, 0, 0, 0}));

    struct Case
    {
        const char* what;
        Rect rect;
        int width, height;
    };
    // Rectangles are clipped to the picture: (−3,−3,5,5) covers −3 to 1, which leaves columns and
    // rows 0–1. A rectangle wholly outside gives width −1, the same as a picture without pixels.
    const Case cases[] = {
        {"reaching past the bottom right", Rect(4, 3, 100, 100), 2, 2},
        {"starting left of the picture", Rect(-3, -3, 5, 5), 2, 2},
        {"wholly outside", Rect(10, 10, 2, 2), -1, -1},
    };
    for (const Case& c : cases)
    {
        FXImage copy = image;
        copy.Crop(c.rect);
        EXPECT_EQ(copy.mWidth, c.width) << c.what;
        EXPECT_EQ(copy.mHeight, c.height) << c.what;
    }
    FXImage corner = image;
    corner.Crop(Rect(4, 3, 100, 100));
    EXPECT_EQ(PixelOf(corner, 0, 0), (Rgba{2, 2, 2, 2}));
}

TEST(FXImageBorders, AddBordersAndTilingBorder)
{
    FXImage image = Solid<FXImage>(2, 1, {10, 20, 30, 255});
    SetPixel(image, 1, 0, {99, 99, 99, 2});
    image.AddBorders(2, Color(1, 0, 0, 1));
    // Two pixels are added on every side: 2 + 4 = 6 and 1 + 4 = 5.
    ASSERT_EQ(image.mWidth, 6);
    ASSERT_EQ(image.mHeight, 5);
    EXPECT_EQ(PixelOf(image, 0, 0), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(PixelOf(image, 2, 2), (Rgba{10, 20, 30, 255}));
    EXPECT_EQ(PixelOf(image, 3, 2), (Rgba{255, 0, 0, 255}))
        << "a faint pixel lets the border colour show";

    FXImage tile;
    tile.MakeBlank(2, 2, true);
    const Rgba a = {1, 0, 0, 255}, b = {2, 0, 0, 255}, c = {3, 0, 0, 255}, d = {4, 0, 0, 255};
    SetPixel(tile, 0, 0, a);
    SetPixel(tile, 1, 0, b);
    SetPixel(tile, 0, 1, c);
    SetPixel(tile, 1, 1, d);
    tile.MakeTilingBorder();
    ASSERT_EQ(tile.mWidth, 4);
    // The 4-by-4 result equals the 2-by-2 picture with a one-pixel ring copied from the nearest
    // edge pixels.
    const Rgba expected[4][4] = {{a, a, b, b}, {a, a, b, b}, {c, c, d, d}, {c, c, d, d}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(PixelOf(tile, x, y), expected[y][x]) << x << "," << y;
}

TEST(FXImageFlip, MirrorsLeftToRight)
{
    FXImage image = Solid<FXImage>(3, 1, kClear);
    SetPixel(image, 0, 0, {255, 0, 0, 255});
    SetPixel(image, 1, 0, {0, 255, 0, 128});
    SetPixel(image, 2, 0, {0, 0, 255, 9});
    image.FlipH();
    EXPECT_EQ(PixelOf(image, 0, 0), (Rgba{0, 0, 255, 9}));
    EXPECT_EQ(PixelOf(image, 1, 0), (Rgba{0, 255, 0, 128}));
    EXPECT_EQ(PixelOf(image, 2, 0), (Rgba{255, 0, 0, 255}));
}

TEST(FXImageFilters, EachFilterOnOnePixel)
{
    struct Case
    {
        const char* what;
        Rgba before;
        std::function<void(FXImage&)> apply;
        Rgba after;
    };
    const Rgba p = {60, 120, 180, 100};
    // Grey is (60 + 120 + 180) / 3 = 120. GreyScale(−1) gives 120 − 255 = −135, which is stored in
    // a byte as 121. AdjustColors gives 180 × 1.5 = 270, capped at 255. AdjustGreyColors with
    // brightness 1 makes the grey 255 first, then scales it, so 0.5 gives 127. MultiplyAlpha(3)
    // gives 300, stored as 44.
    const Case cases[] = {
        {"grey", p, [](FXImage& i) { i.GreyScale(0); }, {120, 120, 120, 100}},
        {"grey brightened past white", p, [](FXImage& i) { i.GreyScale(1); }, {255, 255, 255, 100}},
        {"grey darkened below black wraps",
         p,
         [](FXImage& i) { i.GreyScale(-1); },
         {121, 121, 121, 100}},
        {"adjust colours",
         p,
         [](FXImage& i) { i.AdjustColors(2, 0.5f, 1.5f); },
         {120, 60, 255, 100}},
        {"tinted grey",
         p,
         [](FXImage& i) { i.AdjustGreyColors(1, 0.5f, 2, 0); },
         {120, 60, 240, 100}},
        {"tinted grey brightened",
         p,
         [](FXImage& i) { i.AdjustGreyColors(1, 0.5f, 2, 1); },
         {255, 127, 255, 100}},
        {"negate", p, [](FXImage& i) { i.Negate(); }, {195, 135, 75, 100}},
        {"remove red", p, [](FXImage& i) { i.RemoveRed(); }, {0, 120, 180, 100}},
        {"remove green", p, [](FXImage& i) { i.RemoveGreen(); }, {60, 0, 180, 100}},
        {"remove blue", p, [](FXImage& i) { i.RemoveBlue(); }, {60, 120, 0, 100}},
        {"negate alpha", p, [](FXImage& i) { i.NegateAlpha(); }, {60, 120, 180, 155}},
        {"clear alpha", p, [](FXImage& i) { i.ClearAlpha(); }, {60, 120, 180, 0}},
        {"halve alpha", p, [](FXImage& i) { i.MultiplyAlpha(0.5f); }, {60, 120, 180, 50}},
        {"triple alpha wraps", p, [](FXImage& i) { i.MultiplyAlpha(3); }, {60, 120, 180, 44}},
        {"alpha to grey", p, [](FXImage& i) { i.AlphaToRGB(); }, {100, 100, 100, 255}},
        {"clean alpha leaves visible pixels", p,
         [](FXImage& i) { i.CleanAlpha(Color(1, 0, 0.5f, 0.3f)); }, p},
        {"clean alpha colours clear pixels",
         {60, 120, 180, 0},
         [](FXImage& i) { i.CleanAlpha(Color(1, 0, 0.5f, 0.3f)); },
         {255, 0, 127, 0}},
    };
    for (const Case& c : cases)
    {
        FXImage image = Solid<FXImage>(1, 1, c.before);
        c.apply(image);
        EXPECT_EQ(PixelOf(image, 0, 0), c.after) << c.what;
    }
}

TEST(FXImageFilters, PictureWithoutPixelsIsLeftAlone)
{
    // An empty FXImage has mWidth −1 and no bits. Each operation must keep both, without writing
    // or reading any pixel.
    const std::function<void(FXImage&)> operations[] = {
        [](FXImage& i) { i.Fill(Color(1, 1, 1, 1), true); },
        [](FXImage& i) { i.GreyScale(0.5f); },
        [](FXImage& i) { i.Average(); },
        [](FXImage& i) { i.Speckle(1); },
        [](FXImage& i) { i.Outline(Color(1, 1, 1, 1), 2, 0.1f, false); },
        [](FXImage& i) { i.GradientV(Color(), Color(1, 1, 1, 1), true); },
        [](FXImage& i) { i.FlipH(); },
        [](FXImage& i) { i.AddBorders(2, Color(1, 1, 1, 1)); },
        [](FXImage& i) { i.MakeTilingBorder(); },
        [](FXImage& i) { i.FillRect(Rect(0, 0, 5, 5), Color(1, 1, 1, 1)); },
        [](FXImage& i) { i.StampImage(Image(), 0, 0, Color(1, 1, 1, 1)); },
    };
    for (const auto& op : operations)
    {
        FXImage empty;
        op(empty);
        EXPECT_EQ(empty.mWidth, -1);
        EXPECT_TRUE(empty.mBits.empty());
    }
}

TEST(FXImageFilters, AverageBlursTheInteriorAndSkipsClearPixels)
{
    FXImage image = Solid<FXImage>(5, 3, {90, 90, 90, 255});
    for (int x = 0; x < 5; ++x)
        SetPixel(image, x, 2, {0, 0, 0, 255});
    SetPixel(image, 3, 0, {0, 0, 0, 0}); // clear: counts as its left neighbour in the centre row
    image.Average();
    // Each result is the mean of the 3-by-3 neighbourhood: six 90s and three 0s give 540 / 9 = 60.
    // Only columns 2 and 3 of row 1 are written.
    EXPECT_EQ(PixelOf(image, 2, 1), (Rgba{60, 60, 60, 255}));
    EXPECT_EQ(PixelOf(image, 3, 1), (Rgba{60, 60, 60, 255}));
    EXPECT_EQ(PixelOf(image, 1, 1), (Rgba{90, 90, 90, 255})) << "column 1 is not written";
    EXPECT_EQ(PixelOf(image, 3, 0), kClear) << "the outer ring is not written";

    FXImage small = Solid<FXImage>(3, 3, {90, 90, 90, 255});
    SetPixel(small, 1, 1, {0, 0, 0, 255});
    small.Average();
    EXPECT_EQ(PixelOf(small, 1, 1), (Rgba{0, 0, 0, 255}))
        << "pictures 3 wide or less are left alone";
}

TEST(FXImageFilters, SpeckleDarkensSomePixelsByAQuarter)
{
    // A fixed seed makes the speckle pattern the same on every run.
    gRand.Seed(1234);
    FXImage image = Solid<FXImage>(10, 10, {200, 100, 40, 77});
    image.Speckle(1);
    int darkened = 0;
    for (int y = 0; y < 10; ++y)
    {
        for (int x = 0; x < 10; ++x)
        {
            Rgba p = PixelOf(image, x, y);
            EXPECT_EQ(p.a, 77);
            int r = 200, g = 100, b = 40;
            // This steps the expected pixel down by 0.75, with each channel truncated (200 → 150 →
            // 112), until red reaches the pixel's value. A value not on that chain fails the
            // comparison.
            while (r > p.r)
            {
                r = int(r * 0.75f);
                g = int(g * 0.75f);
                b = int(b * 0.75f);
            }
            EXPECT_EQ(p, (Rgba{r, g, b, 77})) << x << "," << y;
            darkened += p.r < 200;
        }
    }
    EXPECT_GT(darkened, 0);
}

TEST(FXImageAlpha, SplitAndSubtract)
{
    FXImage source = Solid<FXImage>(1, 1, {1, 2, 3, 255});
    struct Case
    {
        char letter;
        int alpha;
    };
    // The letter's case does not matter. R reads byte 2, G reads byte 1 and B reads byte 0, so the
    // source {1,2,3} gives 3, 2 and 1. An unknown letter leaves alpha at 200.
    for (Case c : {Case{'R', 3}, Case{'r', 3}, Case{'G', 2}, Case{'b', 1}, Case{'x', 200}})
    {
        FXImage image = Solid<FXImage>(1, 1, {0, 0, 0, 200});
        image.SplitRGBAlpha(source, c.letter, Rect());
        EXPECT_EQ(PixelOf(image, 0, 0).a, c.alpha) << c.letter;
    }
    FXImage wide = Solid<FXImage>(3, 1, {0, 0, 0, 200});
    wide.SplitRGBAlpha(source, 'G', Rect(0, 0, 2, 1));
    EXPECT_EQ(PixelOf(wide, 0, 0).a, 2);
    EXPECT_EQ(PixelOf(wide, 1, 0).a, 0) << "outside the source";
    EXPECT_EQ(PixelOf(wide, 2, 0).a, 0) << "outside the rectangle is cleared";

    FXImage image = Solid<FXImage>(2, 1, {0, 0, 0, 100});
    FXImage other = Solid<FXImage>(2, 1, {30, 0, 0, 0});
    SetPixel(other, 1, 0, {200, 0, 0, 0});
    image.SubtractRGBFromAlpha(&other);
    // Each alpha loses byte 0 of the other picture: 100 − 30 = 70, and 100 − 200 stops at 0. A
    // picture of another size changes nothing.
    EXPECT_EQ(PixelOf(image, 0, 0).a, 70);
    EXPECT_EQ(PixelOf(image, 1, 0).a, 0);
    FXImage otherSize = Solid<FXImage>(1, 1, {50, 0, 0, 0});
    image.SubtractRGBFromAlpha(&otherSize);
    EXPECT_EQ(PixelOf(image, 0, 0).a, 70);
}

TEST(FXImageQueries, ApproximateColour)
{
    FXImage image = Solid<FXImage>(3, 1, {200, 200, 200, 0});
    SetPixel(image, 1, 0, {10, 20, 30, 255});
    SetPixel(image, 2, 0, {30, 40, 50, 128});
    // Byte 2 is reported as red and byte 0 as blue.
    Color mean = image.GetApproximateColor(0.5f, false);
    EXPECT_FLOAT_EQ(mean.mRed, 40 / 255.0f);
    EXPECT_FLOAT_EQ(mean.mGreen, 30 / 255.0f);
    EXPECT_FLOAT_EQ(mean.mBlue, 20 / 255.0f);
    EXPECT_FLOAT_EQ(mean.mAlpha, 1.0f);
    Color first = image.GetApproximateColor(0.5f, true);
    EXPECT_FLOAT_EQ(first.mRed, 30 / 255.0f);
    EXPECT_FLOAT_EQ(first.mBlue, 10 / 255.0f);
    EXPECT_EQ(Solid<FXImage>(2, 2, kClear).GetApproximateColor(0.5f, false), Color(0, 0, 0, 1));
}

std::vector<int> Ints(IOBuffer& buffer)
{
    std::vector<int> ints;
    buffer.SeekBeginning();
    // Only whole four-byte ints are read, starting from the beginning. The buffer's position moves
    // to the end of the last int read.
    while (buffer.mPosition + 4 <= buffer.mSize)
        ints.push_back(buffer.ReadInt());
    return ints;
}

TEST(FXImageStrips, ExportsRunsAndImportsThemBack)
{
    FXImage image = Solid<FXImage>(3, 1, kClear);
    SetPixel(image, 0, 0, {9, 9, 9, 0});
    SetPixel(image, 1, 0, {0x11, 0x22, 0x33, 0xFF});
    IOBuffer buffer;
    image.ExportAsStrips(buffer);
    const uint32_t pixel = 0xFF332211u;
    // The header is width then height. It is followed by records: kind 0 with a count of clear
    // pixels, kind 1 with a count followed by that many packed pixels (byte 0 low), and kind 2 to
    // end. The trailing clear pixel gets no record.
    const std::vector<int> expected = {3, 1, 0, 1, 1, 1, int(pixel), 2};
    EXPECT_EQ(Ints(buffer), expected);

    buffer.SeekBeginning();
    FXImage back = Solid<FXImage>(1, 1, {5, 5, 5, 5});
    back.ImportAsStrips(buffer);
    ASSERT_EQ(back.mWidth, 3);
    ASSERT_EQ(back.mHeight, 1);
    // A pixel with zero alpha is exported as clear, so its 9s do not survive the round trip.
    EXPECT_EQ(PixelOf(back, 0, 0), kClear) << "clear pixels come back as zeros";
    EXPECT_EQ(PixelOf(back, 1, 0), (Rgba{0x11, 0x22, 0x33, 0xFF}));
    EXPECT_EQ(PixelOf(back, 2, 0), kClear);
}

TEST(FXImageStrips, RoundTripOfAMixedPicture)
{
    FXImage image = Solid<FXImage>(7, 5, kClear);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            if ((x * 3 + y * 5) % 4 != 0)
                SetPixel(image, x, y, {x * 30, y * 40, x + y, (x * 37 + y * 11) % 255 + 1});
    IOBuffer buffer;
    image.ExportAsStrips(buffer);
    buffer.SeekBeginning();
    FXImage back;
    back.ImportAsStrips(buffer);
    EXPECT_EQ(back.mWidth, 7);
    EXPECT_EQ(back.mHeight, 5);
    EXPECT_EQ(back.mBits, image.mBits);

    IOBuffer emptyBuffer;
    FXImage().ExportAsStrips(emptyBuffer);
    // A picture without pixels writes only the header −1, −1 and no end record.
    EXPECT_EQ(Ints(emptyBuffer), (std::vector<int>{-1, -1}));
    emptyBuffer.SeekBeginning();
    FXImage kept = Solid<FXImage>(2, 2, {1, 2, 3, 4});
    kept.ImportAsStrips(emptyBuffer);
    EXPECT_EQ(kept.mWidth, 2) << "an empty picture in the stream leaves the picture as it was";
}

struct DamagedStrips
{
    const char* what;
    std::vector<int> ints;
    int width; // expected size after the import
    int height;
};

class FXImageDamagedStrips : public ::testing::TestWithParam<DamagedStrips>
{};

TEST_P(FXImageDamagedStrips, EndsTheImportWithoutOverrun)
{
    const DamagedStrips& c = GetParam();
    IOBuffer buffer;
    for (int v : c.ints)
        buffer.WriteInt(v);
    buffer.SeekBeginning();
    // The import starts from a 1-by-1 picture whose bytes are 5s, so a leftover byte, or a size
    // that was not reset, makes a check fail.
    FXImage image = Solid<FXImage>(1, 1, {5, 5, 5, 5});
    image.ImportAsStrips(buffer);
    EXPECT_EQ(image.mWidth, c.width) << c.what;
    EXPECT_EQ(image.mHeight, c.height) << c.what;
    // Negative sizes count as zero bytes, so a result of −1 by −1 must leave no bits.
    EXPECT_EQ(image.mBits.size(), size_t(std::max(c.width, 0) * std::max(c.height, 0) * 4))
        << c.what;
    // At most the first two pixels are checked. Each must be either cleared or a written grey
    // pixel, whose every byte is 0x7F.
    for (size_t i = 0; i + 3 < image.mBits.size() && i < 8; i += 4)
        EXPECT_TRUE(image.mBits[i + 3] == 0 || image.mBits[i + 3] == 0x7F) << c.what;
}

const int kOpaqueGrey = int(0x7F7F7F7Fu);

// In the first case, a run of 5 pixels meets a 2-by-1 picture. Only the size, the byte count and
// the first pixels are checked, so the import must stop at the picture's end. A header with no
// records still sets the new size.
const DamagedStrips kDamagedStrips[] = {
    {"a run longer than the picture",
     {2, 1, 1, 5, kOpaqueGrey, kOpaqueGrey, kOpaqueGrey, kOpaqueGrey, kOpaqueGrey, 2},
     2,
     1},
    {"runs adding up past the picture", {2, 2, 0, 3, 1, 2, kOpaqueGrey, kOpaqueGrey, 2}, 2, 2},
    {"a negative count", {2, 1, 0, -4, 1, 1, kOpaqueGrey, 2}, 2, 1},
    {"data ending before the end record", {2, 1, 1, 2, kOpaqueGrey}, 2, 1},
    {"unknown kinds and no end", {2, 1, 7, 7, 7, 9}, 2, 1},
    {"a size too large to be a picture", {100000, 100000, 2}, -1, -1},
    {"a negative height", {4, -2, 2}, -1, -1},
    {"a header cut short", {4}, -1, -1},
    {"no records at all", {2, 2}, 2, 2},
};

INSTANTIATE_TEST_SUITE_P(Cases, FXImageDamagedStrips, ::testing::ValuesIn(kDamagedStrips));

} // namespace
