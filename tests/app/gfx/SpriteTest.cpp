// Sprites: where each draw form puts the quad, texture rectangles for plain, bordered
// and wrappable pictures, progress-bar clips, picking, texture re-use and loads while
// quitting (all without a window: textures defer their upload), the pieces a large picture
// is cut into, then pixels read back from a real window.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

#include <SDL.h>
#include <SDL_opengl.h>

#include "DisplayFixture.h"
#include "ScopedRunState.h"
#include "TempFolder.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Sprite.h"
#include "gfx/SpriteTiles.h"
#include "gfx/Texture.h"

namespace {

// A picture whose alpha byte is its column index and whose colour is the given one, so
// a pick tells which column of the source a pixel came from.
Image ColumnPicture(int w, int h, unsigned char red = 255, unsigned char green = 0)
{
    Image image;
    image.MakeBlank(w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned char* p = image.PixelAt(x, y);
            p[0] = red;
            p[1] = green;
            // The alpha byte is the column index cast to unsigned char, so widths past 256 would
            // wrap, and a pick of column x reads x / 255 (column 7 gives 7 / 255). The blue byte
            // is left as MakeBlank set it.
            p[3] = static_cast<unsigned char>(x);
        }
    return image;
}

Image OpaquePicture(int w, int h, unsigned char red, unsigned char green, unsigned char blue)
{
    Image image;
    image.MakeBlank(w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned char* p = image.PixelAt(x, y);
            p[0] = red;
            p[1] = green;
            p[2] = blue;
            p[3] = 255;
        }
    return image;
}

// The page area the sprite's quad covers under a matrix: left, top, right, bottom.
std::array<float, 4> Covered(Sprite& s, const Matrix& m)
{
    // Each of the kQuadVertices corners is mapped through the matrix, and the smallest and largest
    // page coordinates are kept. That bounding box is what the placement cases compare.
    const Vertex2DD* v = s.mVertexBuffer.Lock();
    // The ±1e9 starting values let the first mapped corner set all four edges.
    std::array<float, 4> box = {1e9f, 1e9f, -1e9f, -1e9f};
    for (int i = 0; i < Sprite::kQuadVertices; ++i)
    {
        Point p = m.ProcessPoint(Point(v[i].x, v[i].y));
        box[0] = std::min(box[0], p.mX);
        box[1] = std::min(box[1], p.mY);
        box[2] = std::max(box[2], p.mX);
        box[3] = std::max(box[3], p.mY);
    }
    return box;
}

enum class Form
{
    TopLeft,
    Centre,
    Turned
};

struct PlacementCase
{
    const char* name;
    int width, height;
    Form form;
    float x, y, degrees, scale;
    std::array<float, 4> box;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

// Quad vertices sit at ±half the picture size around the origin, and the top-left form shifts them
// by the whole-number half size. Width 33 at x 100 gives -16.5 + 116 = 99.5 up to 132.5, so an odd
// size lands half a pixel left or up. Width 32 at x 0 gives -16 + 16 = 0, which is exact. A
// fractional position such as 0.25 is carried through unrounded.
const PlacementCase kPlacements[] = {
    {"odd width at top-left goes half a pixel left",
     33,
     20,
     Form::TopLeft,
     100,
     50,
     0,
     1,
     {99.5f, 50, 132.5f, 70}},
    {"odd both ways at top-left", 33, 21, Form::TopLeft, 10, 10, 0, 1, {9.5f, 9.5f, 42.5f, 30.5f}},
    {"even size at top-left is exact", 32, 16, Form::TopLeft, 0, 0, 0, 1, {0, 0, 32, 16}},
    {"fractional top-left is kept",
     32,
     16,
     Form::TopLeft,
     0.25f,
     0.5f,
     0,
     1,
     {0.25f, 0.5f, 32.25f, 16.5f}},
    {"centred odd width", 33, 20, Form::Centre, 100, 50, 0, 1, {83.5f, 40, 116.5f, 60}},
    {"turned a quarter and doubled", 20, 10, Form::Turned, 100, 100, 90, 2, {90, 80, 110, 120}},
    {"scaled only", 20, 10, Form::Turned, 50, 50, 0, 0.5f, {45, 47.5f, 55, 52.5f}},
};

class SpritePlacementTest : public testing::TestWithParam<PlacementCase>
{};

// The centred form adds no rounding: 33 wide at x 100 gives 100 ± 16.5, that is 83.5 to 116.5. The
// turned form scales, then turns about the point. A 20 by 10 quad doubled spans ±20 by ±10, and a
// quarter turn makes that ±10 across and ±20 down, hence 90..110 and 80..120 around (100, 100).
TEST_P(SpritePlacementTest, QuadCoversTheExpectedPageArea)
{
    const PlacementCase& c = GetParam();
    Image picture = ColumnPicture(c.width, c.height);
    Sprite s(&picture, Rect(0, 0, float(c.width), float(c.height)));
    // Degrees and scale are only passed to ExMatrix. The top-left and centred forms ignore them.
    Matrix m = c.form == Form::TopLeft ? s.TopLeftMatrix(c.x, c.y)
        : c.form == Form::Centre       ? s.CenterMatrix(c.x, c.y)
                                       : s.ExMatrix(c.x, c.y, c.degrees, c.scale);
    std::array<float, 4> box = Covered(s, m);
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(box[i], c.box[i], 1e-4f) << c.name << ", edge " << i;
}

INSTANTIATE_TEST_SUITE_P(Forms, SpritePlacementTest, testing::ValuesIn(kPlacements));

TEST(SpriteTest, UnturnedUnscaledDrawExIsExactlyACentredDraw)
{
    Image picture = ColumnPicture(33, 21);
    Sprite s(&picture, Rect(0, 0, 33, 21));
    // A fractional x of 12.5 and an odd size are used so that any rounding in either matrix would
    // show as a differing element.
    Matrix ex = s.ExMatrix(12.5f, 7, 0, 1);
    Matrix centre = s.CenterMatrix(12.5f, 7);
    for (int i = 0; i < Matrix::kElements; ++i)
        EXPECT_EQ(ex.mMatrix[i], centre.mMatrix[i]) << "element " << i;
    EXPECT_FALSE(ex.IsRotatedOrScaled());
}

struct LoadCase
{
    const char* name;
    int width, height;
    bool wrappable, border;
    int drawnWidth, drawnHeight;
    Rect textureRect;
    int textureWidth, textureHeight, mode;
};

void PrintTo(const LoadCase& c, std::ostream* os)
{
    *os << c.name;
}

// A plain picture maps in texels with the clamp mode. A wrappable one is padded to powers of two
// and mapped in fractions: 48 by 20 goes on a 64 by 32 texture, with its edges at 48/64 = 0.75 and
// 20/32 = 0.625. A bordered 34 by 34 picture keeps all 34 texels in its rectangle and the repeat
// mode, yet draws a 32 by 32 quad. A wrappable picture already 16 by 32 maps 0 to 1 with no
// padding.
const LoadCase kLoads[] = {
    {"plain picture in texels", 33, 20, false, false, 33, 20, Rect(0, 0, 33, 20), 33, 20,
     Texture::kModeClamp},
    {"wrappable picture in fractions of a power-of-two texture", 48, 20, true, false, 48, 20,
     Rect(0, 0, 0.75f, 0.625f), 64, 32, Texture::kModeClamp},
    {"bordered picture squeezed onto a smaller quad", 34, 34, false, true, 32, 32,
     Rect(0, 0, 34, 34), 34, 34, Texture::kModeRepeat},
    {"power-of-two wrappable picture maps whole", 16, 32, true, false, 16, 32, Rect(0, 0, 1, 1), 16,
     32, Texture::kModeClamp},
};

class SpriteLoadTest : public testing::TestWithParam<LoadCase>
{};

TEST_P(SpriteLoadTest, TextureRectangleAndQuad)
{
    const LoadCase& c = GetParam();
    Image picture = ColumnPicture(c.width, c.height);
    Sprite s;
    s.mWrappable = c.wrappable;
    s.mBorder = c.border;
    s.Load(&picture);
    ASSERT_TRUE(s.IsRealized()) << c.name;
    EXPECT_EQ(s.mWidth, c.drawnWidth) << c.name;
    EXPECT_EQ(s.mHeight, c.drawnHeight) << c.name;
    // mTextureRect keeps the right and bottom edges in its width and height fields, not a size.
    // That is why v[3].u and v[3].v below are compared against them.
    EXPECT_EQ(s.mTextureRect, c.textureRect) << c.name;
    ASSERT_NE(s.GetTexture(), nullptr);
    EXPECT_EQ(s.GetTexture()->mWidth, c.textureWidth) << c.name;
    EXPECT_EQ(s.GetTexture()->mHeight, c.textureHeight) << c.name;
    EXPECT_EQ(s.GetTexture()->mMode, c.mode) << c.name;
    // Vertex 0 is the top-left corner and vertex 3 the bottom-right, centred on the origin. The
    // quad uses the drawn size while u and v span the texture rectangle.
    const Vertex2DD* v = s.mVertexBuffer.Lock();
    EXPECT_FLOAT_EQ(v[0].x, -0.5f * c.drawnWidth);
    EXPECT_FLOAT_EQ(v[3].y, 0.5f * c.drawnHeight);
    EXPECT_FLOAT_EQ(v[3].u, c.textureRect.mWidth);
    EXPECT_FLOAT_EQ(v[3].v, c.textureRect.mHeight);
    EXPECT_FLOAT_EQ(v[0].u, c.textureRect.mX);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpriteLoadTest, testing::ValuesIn(kLoads));

TEST(SpriteTest, SharingARegionOfARectangleTexture)
{
    Image page = ColumnPicture(64, 16);
    Texture texture(&page);
    {
        // A region at (8, 0), 5 by 9, of a texel-addressed texture is stored with right edge 8 + 5
        // = 13 and bottom 9. The sprite draws at the region's own size.
        Sprite glyph(&texture, Rect(8, 0, 5, 9));
        EXPECT_TRUE(glyph.IsRealized());
        EXPECT_EQ(glyph.mWidth, 5);
        EXPECT_EQ(glyph.mHeight, 9);
        EXPECT_EQ(glyph.mTextureRect, Rect(8, 0, 13, 9));
        EXPECT_EQ(glyph.GetTexture(), &texture);
        EXPECT_NEAR(glyph.Pick(2, 0), 10.0f / 255.0f, 1e-6f)
            << "the pick reads column 8 + 2 of the page";
    }
    // The glyph did not own the page: it is still usable.
    EXPECT_TRUE(texture.mSurface != nullptr);
    EXPECT_TRUE(texture.mLoaded);
}

TEST(SpriteTest, SharingARegionOfAPowerOfTwoTextureUsesFractions)
{
    Image page = ColumnPicture(64, 16);
    Texture texture(&page);
    texture.EnsureWrappable();
    Sprite piece(&texture, Rect(16, 4, 8, 4));
    // On the 64 by 16 power-of-two texture, the region (16, 4), 8 by 4, becomes left 16/64 = 0.25,
    // top 4/16 = 0.25, right 24/64 = 0.375 and bottom 8/16 = 0.5.
    EXPECT_EQ(piece.mTextureRect, Rect(0.25f, 0.25f, 0.375f, 0.5f));
}

TEST(SpriteTest, EmptyRectangleLeavesTheSpriteUnrealized)
{
    Image picture = ColumnPicture(10, 10);
    for (Rect r : {Rect(0, 0, 0, 10), Rect(0, 0, 10, -1)})
    {
        Sprite s(&picture, Rect(0, 0, 10, 10));
        ASSERT_TRUE(s.IsRealized());
        // A zero width or negative height unrealizes a sprite that was realized just before, and
        // picking it then returns 0.
        s.Load(&picture, r);
        EXPECT_FALSE(s.IsRealized()) << r.mWidth << " by " << r.mHeight;
        EXPECT_EQ(s.Pick(0, 0), 0.0f);
    }
    // The cast picks the Image overload for the null pointer.
    Sprite none(static_cast<Image*>(nullptr), Rect(0, 0, 10, 10));
    EXPECT_FALSE(none.IsRealized()) << "no picture at all";
}

struct ProgressCase
{
    const char* name;
    bool vertical;
    float x, y, fraction;
    int direction;
    std::optional<Rect> clip;
};

void PrintTo(const ProgressCase& c, std::ostream* os)
{
    *os << c.name;
}

// Bar positions are truncated, not rounded: 10.7 becomes 10 and 1.9 becomes 1. A quarter of the
// 200-wide bar is 50. From the right it starts at 10 + 200 - 50 = 160, and half of the 30-high bar
// from the bottom starts at 2 + 30 - 15 = 17. Any direction above 1 acts like 1. Direction 0 gives
// no clip at all, meaning the bar is drawn whole.
const ProgressCase kProgress[] = {
    {"a quarter from the left", false, 10.7f, 5.2f, 0.25f, 1, Rect(10, 5, 50, 30)},
    {"a quarter from the right", false, 10.7f, 5.2f, 0.25f, -1, Rect(160, 5, 50, 30)},
    {"any direction above 1 grows from the left", false, 0, 0, 0.5f, 7, Rect(0, 0, 100, 30)},
    {"direction 0 draws whole", false, 3, 4, 0.1f, 0, std::nullopt},
    {"empty bar", false, 0, 0, 0, 1, Rect(0, 0, 0, 30)},
    {"full bar from the right", false, 0, 0, 1, -1, Rect(0, 0, 200, 30)},
    {"a third from the top", true, 1.9f, 2.9f, 1.0f / 3.0f, 1, Rect(1, 2, 200, 10)},
    {"half from the bottom", true, 1.9f, 2.9f, 0.5f, -1, Rect(1, 17, 200, 15)},
};

class SpriteProgressTest : public testing::TestWithParam<ProgressCase>
{};

TEST_P(SpriteProgressTest, ClipRectangle)
{
    const ProgressCase& c = GetParam();
    Image picture = ColumnPicture(200, 30);
    Sprite bar(&picture, Rect(0, 0, 200, 30));
    std::optional<Rect> clip = c.vertical ? bar.ProgressClipV(c.x, c.y, c.fraction, c.direction)
                                          : bar.ProgressClipH(c.x, c.y, c.fraction, c.direction);
    // The presence of a clip is checked first, so that a missing clip never has its value
    // compared.
    ASSERT_EQ(clip.has_value(), c.clip.has_value()) << c.name;
    if (clip)
    {
        EXPECT_EQ(*clip, *c.clip) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Bars, SpriteProgressTest, testing::ValuesIn(kProgress));

struct PieCase
{
    const char* name;
    int quarter;
    float fraction;
    std::array<Point, 4> corners;
};

void PrintTo(const PieCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fraction is of the whole circle, swept clockwise from straight up on a 20 by 20 sprite.
// Quarter 1 is top-right and quarter 3 bottom-left, in corners relative to the centre. Thirty
// degrees meets the top edge at 10 × tan 30° ≈ 5.7735, and corners 1 and 3 then coincide, folding
// the quad into a triangle. 210 degrees lies 30 degrees past straight down, at x ≈ -5.7735 on the
// bottom edge.
const PieCase kPies[] = {
    {"first quarter whole", 1, 1.0f, {Point(0, -10), Point(10, -10), Point(0, 0), Point(10, 0)}},
    {"first quarter to 30 degrees",
     1,
     30.0f / 360.0f,
     {Point(0, -10), Point(5.7735f, -10), Point(0, 0), Point(5.7735f, -10)}},
    {"third quarter to 210 degrees",
     3,
     210.0f / 360.0f,
     {Point(-5.7735f, 10), Point(0, 0), Point(-5.7735f, 10), Point(0, 10)}},
    {"last quarter whole", 4, 1.0f, {Point(-10, -10), Point(0, -10), Point(-10, 0), Point(0, 0)}},
};

class SpritePieTest : public testing::TestWithParam<PieCase>
{};

TEST_P(SpritePieTest, QuarterCorners)
{
    const PieCase& c = GetParam();
    Image picture = ColumnPicture(20, 20);
    Sprite s(&picture, Rect(0, 0, 20, 20));
    std::array<Point, 4> corners = s.PieQuarter(c.quarter, c.fraction);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(corners[i].mX, c.corners[i].mX, 1e-3f) << c.name << ", vertex " << i;
        EXPECT_NEAR(corners[i].mY, c.corners[i].mY, 1e-3f) << c.name << ", vertex " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, SpritePieTest, testing::ValuesIn(kPies));

struct PickCase
{
    const char* name;
    bool wrappable;
    int x, y;
    float expected;
};

void PrintTo(const PickCase& c, std::ostream* os)
{
    *os << c.name;
}

// The 48 by 20 picture counts as inside for x in 0..47 and y in 0..19, so 48 and 20 are already
// outside. Made wrappable, it sits on a 64 by 32 texture, and x 50 falls in that padding yet still
// picks 0.
const PickCase kPicks[] = {
    {"inside", false, 7, 3, 7.0f / 255.0f},
    {"left of the picture", false, -1, 0, 0},
    {"above the picture", false, 0, -1, 0},
    {"right edge is outside", false, 48, 0, 0},
    {"bottom edge is outside", false, 0, 20, 0},
    {"wrappable inside", true, 47, 19, 47.0f / 255.0f},
    {"wrappable in the padding is outside", true, 50, 0, 0},
};

class SpritePickTest : public testing::TestWithParam<PickCase>
{};

TEST_P(SpritePickTest, AlphaOfThePicture)
{
    const PickCase& c = GetParam();
    Image picture = ColumnPicture(48, 20);
    Sprite s;
    s.mWrappable = c.wrappable;
    s.Load(&picture);
    EXPECT_FLOAT_EQ(s.Pick(c.x, c.y), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Pixels, SpritePickTest, testing::ValuesIn(kPicks));

TEST(SpriteTest, PickWithoutAPictureOrSprite)
{
    Sprite unrealized;
    EXPECT_EQ(unrealized.Pick(0, 0), 0.0f);

    Image nothing;
    Texture blank(&nothing);
    ASSERT_FALSE(blank.mLoaded);
    // The empty Image leaves the texture unloaded. Over such a texture, points inside the 10 by 10
    // rectangle pick 1 and points from x 10 on pick 0.
    Sprite overBlank(&blank, Rect(0, 0, 10, 10));
    EXPECT_EQ(overBlank.Pick(3, 3), 1.0f) << "a texture without a picture counts as solid";
    EXPECT_EQ(overBlank.Pick(10, 3), 0.0f);
}

TEST(SpriteTest, SameSizedPictureReusesTheTextureAndPicksTheNewPicture)
{
    Image first = ColumnPicture(16, 8);
    Sprite s;
    s.Load(&first);
    Texture* texture = s.GetTexture();
    EXPECT_FLOAT_EQ(s.Pick(5, 0), 5.0f / 255.0f);

    Image second = ColumnPicture(16, 8);
    for (int x = 0; x < 16; ++x)
        second.PixelAt(x, 0)[3] = 255;
    // The second picture has the same 16 by 8 size, so its load keeps the texture pointer. The
    // pick must still see row 0's new alpha of 255 rather than the first picture's 5 / 255.
    s.Load(&second);
    EXPECT_EQ(s.GetTexture(), texture);
    EXPECT_FLOAT_EQ(s.Pick(5, 0), 1.0f) << "the alpha map follows the new picture";
}

TEST(SpriteTest, ReusedTextureGetsOnlyTheAskedRectangle)
{
    Image source = ColumnPicture(64, 8);
    Sprite s;
    s.Load(&source, Rect(0, 0, 8, 8));
    Texture* texture = s.GetTexture();
    // The second region has the same 8 by 8 size, so the texture is kept. Its surface must hold
    // just that region, not the 64-wide source, and its pixel (0, 0) must be source column 40.
    s.Load(&source, Rect(40, 0, 8, 8));
    ASSERT_EQ(s.GetTexture(), texture);
    SDL_Surface* kept = texture->mSurface->KeptSurface();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->w, 8);
    EXPECT_EQ(kept->h, 8);
    EXPECT_FLOAT_EQ(s.Pick(0, 0), 40.0f / 255.0f) << "the frame shows column 40 of the source";
}

TEST(SpriteTest, SpriteSharingATextureKeepsAFreshlyLoadedPicture)
{
    TempFolder folder;
    // Moving into the temporary folder lets the relative names below, such as "fresh", find the
    // PNG saved there.
    WorkingDirectory cwd(folder.Path());
    Image file = OpaquePicture(12, 6, 0, 255, 0);
    ASSERT_TRUE(file.SavePNG("fresh.png"));

    Image page = ColumnPicture(64, 16);
    Texture shared(&page);
    Sprite s(&shared, Rect(0, 0, 8, 8));
    // A sprite built over a shared texture region gets a texture of its own when it loads from a
    // file. It is sized and mapped in texels for the file's 12 by 6 picture, and it is fully
    // opaque, so its pick is 1.
    s.Load(String("fresh"));
    ASSERT_TRUE(s.IsRealized());
    EXPECT_NE(s.GetTexture(), &shared);
    EXPECT_EQ(s.mWidth, 12);
    EXPECT_EQ(s.mHeight, 6);
    EXPECT_EQ(s.mTextureRect, Rect(0, 0, 12, 6));
    EXPECT_FLOAT_EQ(s.Pick(0, 0), 1.0f);
    EXPECT_TRUE(shared.mLoaded) << "the shared texture is left alone";
}

TEST(SpriteTest, MissingPictureIsRealizedWithoutSizeAndNeverPicked)
{
    TempFolder folder;
    WorkingDirectory cwd(folder.Path());
    // The load's error message goes to stderr and is captured. The sprite still counts as
    // realized, but with width -1 and no pickable pixels.
    testing::internal::CaptureStderr();
    Sprite s(String("textures\\nothing"));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Could not load image"), std::string::npos) << err;
    EXPECT_TRUE(s.IsRealized());
    EXPECT_EQ(s.mWidth, -1);
    EXPECT_EQ(s.Pick(0, 0), 0.0f);
}

TEST(SpriteTest, LoadsWhileQuittingLoadNothing)
{
    TempFolder folder;
    WorkingDirectory cwd(folder.Path());
    Image file = OpaquePicture(4, 4, 255, 0, 0);
    ASSERT_TRUE(file.SavePNG("pic.png"));
    ScopedRunState run;
    Sprite s;
    s.Load(String("pic"));
    ASSERT_TRUE(s.IsRealized());
    // Once mQuit is set, both the one-name and the two-name loads unrealize the sprite that was
    // loaded just before and load nothing in its place.
    run.mQuit = true;
    s.Load(String("pic"));
    EXPECT_FALSE(s.IsRealized()) << "the sprite is cleaned, then nothing is loaded";
    s.Load(String("pic"), String("pic"));
    EXPECT_FALSE(s.IsRealized());
}

// A large frame: an opaque border, a clear window, and across it a band of half-transparent
// colour that fades in over its first columns.
Image FramePicture(int w, int h)
{
    // The border is 40 pixels wide on each side, and the band covers rows 90 to 129.
    constexpr int kBorder = 40;
    constexpr int kBandTop = 90;
    constexpr int kBandBottom = 130;
    Image image;
    image.MakeBlank(w, h, true);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
        {
            unsigned char* p = image.PixelAt(x, y);
            bool border = x < kBorder || y < kBorder || x >= w - kBorder || y >= h - kBorder;
            bool band = y >= kBandTop && y < kBandBottom;
            p[0] = static_cast<unsigned char>(x * 255 / w);
            p[1] = static_cast<unsigned char>(y * 255 / h);
            p[2] = 200;
            // Inside the clear window, x is at least 40, so the band's alpha starts at 40 and
            // reaches 128 at column 128. On a 100 by 100 frame, rows from 60 on are border, so no
            // band shows there.
            p[3] = border ? 255 : band ? static_cast<unsigned char>(std::min(128, x)) : 0;
        }
    return image;
}

std::vector<unsigned char> Alphas(const Image& image)
{
    std::vector<unsigned char> alpha;
    for (int y = 0; y < image.mHeight; ++y)
        for (int x = 0; x < image.mWidth; ++x)
            alpha.push_back(const_cast<Image&>(image).PixelAt(x, y)[3]);
    return alpha;
}

TEST(SpriteTest, OnlyALargePictureWithPartsToSkipOrDrawUnblendedIsCutIntoPieces)
{
    struct Case
    {
        const char* mName;
        int mWidth;
        int mHeight;
        int mAlpha; // every pixel's alpha, or -1 for the frame picture's
        bool mCut;
    };
    const Case cases[] = {
        {"a large frame", 320, 240, -1, true},
        {"a small frame", 100, 100, -1, false},
        {"wholly half-transparent", 320, 240, 128, false},
        {"wholly clear", 320, 240, 0, false},
    };
    for (const Case& c : cases)
    {
        Image picture = FramePicture(c.mWidth, c.mHeight);
        std::vector<unsigned char> alpha = Alphas(picture);
        if (c.mAlpha >= 0)
            std::fill(alpha.begin(), alpha.end(), static_cast<unsigned char>(c.mAlpha));
        SpriteTiles tiles;
        Rect texels(0.0f, 0.0f, float(c.mWidth), float(c.mHeight));
        // Plan is given the alpha bytes and the texel rectangle and reports whether it cut the
        // picture; Planned must agree. Only the 320 by 240 frame, with its opaque border and clear
        // window, is cut. The small frame is not, nor is a picture whose every alpha is the same
        // 128 or 0.
        EXPECT_EQ(tiles.Plan(alpha.data(), c.mWidth, c.mHeight, texels), c.mCut) << c.mName;
        EXPECT_EQ(tiles.Planned(), c.mCut) << c.mName;
    }
}

class SpriteDrawTest : public PageFrameFixture
{
protected:
    // At reads a screen pixel back as four channels, with red at index 0 and green at index 1.
    std::array<int, 4> At(int x, int y) const { return ScreenPixel(x, y); }
    // The picture of this size drawn in pieces and whole, in several forms, shows the same.
    void ExpectPiecesShowAsWhole(int width, int height);
};

TEST_F(SpriteDrawTest, OddSizedSpriteLandsHalfAPixelLeft)
{
    Image picture = OpaquePicture(33, 20, 255, 0, 0);
    Sprite s(&picture, Rect(0, 0, 33, 20));
    s.Draw(100, 50);
    struct Probe
    {
        int x, y, red;
    };
    // The quad spans 99.5 to 132.5 across and 50 to 70 down. The probes stay off the half-covered
    // columns 99 and 132 and test pixels that are wholly in or wholly out.
    const Probe probes[] = {{98, 60, 0},  {100, 60, 255}, {131, 60, 255}, {133, 60, 0},
                            {110, 49, 0}, {110, 50, 255}, {110, 69, 255}, {110, 70, 0}};
    for (const Probe& p : probes)
        EXPECT_EQ(At(p.x, p.y)[0], p.red) << "at (" << p.x << ", " << p.y << ")";
}

TEST_F(SpriteDrawTest, ProgressBarShowsOnlyItsFraction)
{
    Image picture = OpaquePicture(200, 20, 0, 255, 0);
    Sprite bar(&picture, Rect(0, 0, 200, 20));
    // A quarter of 200 is 50 columns. The bar at y 100 shows columns 100 to 149, so column 140 is
    // green and 160 is not. The bar at y 200 grows from the right and shows 250 to 299, so column
    // 240 is dark and 260 is green.
    bar.ProgressDrawH(100, 100, 0.25f, 1);
    bar.ProgressDrawH(100, 200, 0.25f, -1);
    EXPECT_EQ(At(140, 110)[1], 255);
    EXPECT_EQ(At(160, 110)[1], 0);
    EXPECT_EQ(At(240, 210)[1], 0);
    EXPECT_EQ(At(260, 210)[1], 255);
    EXPECT_EQ(gG.mClipRect, Rect(-9999, -9999, 19998, 19998)) << "the clip is restored";
}

TEST_F(SpriteDrawTest, PieRevealShowsTheSweptQuarters)
{
    Image picture = OpaquePicture(40, 40, 255, 0, 0);
    Sprite s(&picture, Rect(0, 0, 40, 40));
    // A quarter fraction reveals only quarter 1, the top-right one, around the centre (400, 300).
    // A zero fraction draws nothing at (200, 300).
    s.ProgressDrawCircle(400, 300, 0.25f);
    s.ProgressDrawCircle(200, 300, 0.0f);
    EXPECT_EQ(At(410, 290)[0], 255) << "top-right quarter";
    EXPECT_EQ(At(390, 290)[0], 0) << "top-left quarter";
    EXPECT_EQ(At(410, 310)[0], 0) << "bottom-right quarter";
    EXPECT_EQ(At(200, 290)[0], 0) << "nothing for an empty fraction";
}

TEST_F(SpriteDrawTest, BlendedSpritesShowInCallOrder)
{
    Image red = OpaquePicture(20, 20, 255, 0, 0);
    Image green = OpaquePicture(20, 20, 0, 255, 0);
    Sprite r(&red, Rect(0, 0, 20, 20));
    Sprite g(&green, Rect(0, 0, 20, 20));
    // The same two sprites in the two orders: the one drawn last covers a quarter.
    r.Draw(10, 10);
    // At alpha 0.25, the sprite drawn second adds a quarter of its colour over three quarters of
    // the first: 0.75 × 255 ≈ 191 and 0.25 × 255 ≈ 63. Swapping the order swaps red and green.
    gG.SetColor(Color(1, 1, 1, 0.25f));
    g.Draw(10, 10);
    gG.SetColor(Color(1, 1, 1, 1));
    g.Draw(50, 10);
    gG.SetColor(Color(1, 1, 1, 0.25f));
    r.Draw(50, 10);
    std::array<int, 4> redFirst = At(20, 20);
    std::array<int, 4> greenFirst = At(60, 20);
    EXPECT_NEAR(redFirst[0], 191, 2);
    EXPECT_NEAR(redFirst[1], 63, 2);
    EXPECT_NEAR(greenFirst[0], 63, 2);
    EXPECT_NEAR(greenFirst[1], 191, 2);
    gG.SetColor(Color(1, 1, 1, 1));
    // Doubled, the square is 40 by 40, and turned 45 degrees its corners reach 20 × √2 ≈ 28.3 from
    // the centre. At (381, 281), |dx| + |dy| = 38 exceeds 28.3, so that point lies outside the
    // diamond.
    r.DrawEx(400, 300, 45, 2);
    EXPECT_EQ(At(400, 300)[0], 255);
    EXPECT_EQ(At(400, 279)[0], 255) << "a turned, doubled square reaches about 28 pixels up";
    EXPECT_EQ(At(381, 281)[0], 0) << "its corners are cut away";
}

// The same picture drawn in pieces and whole, over the same background, in the plain, scaled
// and turned forms and through a half-transparent colour, shows the same pixels.
// A size that is no whole number of tiles shows its last, narrower column and row too.
TEST_F(SpriteDrawTest, APictureDrawnInPiecesShowsAsItDoesDrawnWhole)
{
    for (const Point size : {Point(640.0f, 480.0f), Point(650.0f, 490.0f)})
    {
        SCOPED_TRACE(testing::Message() << size.mX << " by " << size.mY);
        ExpectPiecesShowAsWhole(int(size.mX), int(size.mY));
    }
}

void SpriteDrawTest::ExpectPiecesShowAsWhole(int width, int height)
{
    Image picture = FramePicture(width, height);
    Sprite tiled(&picture, Rect(0, 0, float(width), float(height)));
    Sprite whole(&picture, Rect(0, 0, float(width), float(height)));
    // Both sprites share the same picture. Clearing mTiled on one gives the whole draw that the
    // pieces are compared against.
    whole.mTiled = false;
    struct Case
    {
        const char* mName;
        float mDegrees;
        float mScale;
        float mAlpha;
        int mTolerance;
    };
    // The plain draws must match exactly. Scaled and turned draws may differ by 1 in any channel.
    const Case cases[] = {
        {"plain", 0.0f, 1.0f, 1.0f, 0},
        {"through half-transparent colour", 0.0f, 1.0f, 0.5f, 0},
        {"scaled", 0.0f, 1.13f, 1.0f, 1},
        {"turned", 17.0f, 0.9f, 1.0f, 1},
    };
    // The page: a striped background with the sprite drawn over it, read back.
    auto page = [](Sprite& s, const Case& c) {
        gG.Clear(Color(0, 0, 0, 1));
        // The stripes are 10 rows high and start every 20 rows, with red rising down the page.
        // Their blue of 0.2 × 255 ≈ 51 stays below the 100 that counts a pixel as shown.
        for (int stripe = 0; stripe < 600; stripe += 20)
        {
            gG.SetColor(Color(float(stripe) / 600.0f, 0.5f, 0.2f, 1.0f));
            gG.FillRect(0.0f, float(stripe), 800.0f, 10.0f);
        }
        gG.SetColor(Color(1, 1, 1, c.mAlpha));
        s.DrawEx(400, 300, c.mDegrees, c.mScale);
        gG.SetColor(Color(1, 1, 1, 1));
        // The whole 800 by 600 back buffer is read as RGBA bytes. Pack alignment 1 keeps the rows
        // at exactly 3200 bytes with no padding.
        std::vector<unsigned char> pixels(size_t(800) * 600 * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    };
    for (const Case& c : cases)
    {
        std::vector<unsigned char> pieces = page(tiled, c);
        std::vector<unsigned char> drawnWhole = page(whole, c);
        int worst = 0;
        int shown = 0;
        for (size_t i = 0; i < pieces.size(); ++i)
        {
            worst = std::max(worst, std::abs(int(pieces[i]) - int(drawnWhole[i])));
            // Index 2 of each pixel is blue. The picture's blue of 200 shows above 100 where it
            // covers the background, so more than 1000 such pixels proves that it was drawn.
            shown += i % 4 == 2 && pieces[i] > 100;
        }
        EXPECT_LE(worst, c.mTolerance) << c.mName;
        EXPECT_GT(shown, 1000) << c.mName << ": the picture was drawn";
    }
}

// Opaque columns, red and black in turn: a pixel that mixes two columns shows it.
Image StripedPicture(int w, int h)
{
    Image image = OpaquePicture(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; x += 2)
            image.PixelAt(x, y)[0] = 255;
    return image;
}

TEST_F(SpriteDrawTest, TexelForPixelShowsTheTexelsAndEveryOtherPlacementIsFiltered)
{
    Image picture = StripedPicture(16, 4);
    Sprite s(&picture, Rect(0, 0, 16, 4));
    // The same texture in turn on whole pixels, half a pixel off, on whole pixels again,
    // and doubled: the placements in between must not keep the last one's sampling.
    s.Draw(100, 100);
    s.Draw(100.5f, 200);
    s.Draw(100, 300);
    s.DrawEx(400, 100, 0, 2);
    for (int y : {101, 301})
    {
        for (int x = 100; x < 116; ++x)
            EXPECT_EQ(At(x, y)[0], x % 2 == 0 ? 255 : 0) << "at (" << x << ", " << y << ")";
    }
    // The draw at x 100.5 covers rows 200 to 203. A texel straddles two pixel columns there, so
    // red and black average to about 128.
    EXPECT_NEAR(At(101, 201)[0], 128, 2) << "half a pixel off mixes two columns";
    EXPECT_NEAR(At(103, 201)[0], 128, 2);
    int mixed = 0;
    // The doubled picture spans about x 384 to 416. A red value that is neither 0 nor 255 is a
    // filtered mix of neighbouring columns.
    for (int x = 385; x < 415; ++x)
        mixed += At(x, 100)[0] % 255 != 0;
    EXPECT_GT(mixed, 10) << "a doubled picture is filtered";
}

// A 1024 by 768 window shows the page scaled: page pixels are not screen pixels.
class ScaledPageSpriteTest : public DisplayFixture
{
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        // Opening the display is skipped when the fixture's own setup skipped the test or failed
        // fatally.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The display is opened from configuration text with a 1024 by 768 window.
        OpenDisplay("DX::ScreenWidth=1024\r\nDX::ScreenHeight=768\r\nDX::ColorDepth=32\r\nDX::"
                    "Fullscreen=false\r\n");
        gG.BeginRender();
        gG.mTranslate = Point(0, 0);
        gG.Clear(Color(0, 0, 0, 1));
        gG.SetColor(Color(1, 1, 1, 1));
    }
};

TEST_F(ScaledPageSpriteTest, SpritesOnWholePagePixelsAreStillFiltered)
{
    Image picture = StripedPicture(16, 4);
    Sprite s(&picture, Rect(0, 0, 16, 4));
    s.Draw(100, 100);
    int mixed = 0;
    // With 800 page pixels across 1024 screen pixels, a factor of 1.28, the page point (100, 100)
    // lands near screen (128, 128). The 16-column picture covers about 20 screen columns. Each
    // texel spans 1.28 screen pixels, so drawing on whole page pixels still leaves mixed red
    // values.
    for (int x = 128; x < 148; ++x)
        mixed += ScreenPixel(x, 129)[0] % 255 != 0;
    EXPECT_GT(mixed, 5);
}

} // namespace
