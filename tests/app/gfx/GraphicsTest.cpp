// The display under Xvfb: settings read and written, window sizes and page scale, mode
// changes, and the drawing state read back from the frame buffer.
#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <string>

#include "DisplayFixture.h"
#include "core/RectComplex.h"
#include "core/Region.h"
#include "gfx/GraphicDevice.h"
#include "gfx/Graphics.h"

namespace {

// One row of the parameterised display test: the settings text written before the display opens,
// and the window size that must result.
struct SettingsCase
{
    const char* name;
    const char* settings; // null: no settings file at all
    int width;
    int height;
};

// Only a readable size at least as large as the smallest mode, 640 by 480, is kept. Zero,
// negative, damaged and too-small sizes fall back to 800 by 600, even 639 by 480 or 640 by 479,
// one pixel short. The tall window is the odd row: a width of 800 with a height of 6000 steps down
// to 640 by 480, while unknown widths with huge heights still fall back to 800 by 600.
const SettingsCase kSettingsCases[] = {
    {"missing file", nullptr, 800, 600},
    {"configured window",
     "DX::ScreenWidth=640\r\nDX::ScreenHeight=480\r\nDX::ColorDepth=32\r\nDX::Fullscreen=false\r\n",
     640, 480},
    {"damaged bytes", "\x01\xff=\xfe\r\n\r\n===\x7f\r\nDX::ScreenWidth=abc\r\n", 800, 600},
    {"zero width",
     "DX::ScreenWidth=0\r\nDX::ScreenHeight=480\r\nDX::ColorDepth=16\r\nDX::Fullscreen=false\r\n",
     800, 600},
    {"negative size",
     "DX::ScreenWidth=-5\r\nDX::ScreenHeight=-7\r\nDX::ColorDepth=16\r\nDX::Fullscreen=false\r\n",
     800, 600},
    {"huge window of unknown width",
     "DX::ScreenWidth=100000\r\nDX::ScreenHeight=100000\r\nDX::ColorDepth=16\r\nDX::Fullscreen="
     "false\r\n",
     800, 600},
    {"huge full screen",
     "DX::ScreenWidth=99999\r\nDX::ScreenHeight=99999\r\nDX::ColorDepth=16\r\nDX::Fullscreen="
     "true\r\n",
     800, 600},
    {"tall window steps down",
     "DX::ScreenWidth=800\r\nDX::ScreenHeight=6000\r\nDX::ColorDepth=16\r\nDX::Fullscreen="
     "false\r\n",
     640, 480},
    {"a window of one pixel",
     "DX::ScreenWidth=1\r\nDX::ScreenHeight=1\r\nDX::ColorDepth=16\r\nDX::Fullscreen=false\r\n",
     800, 600},
    {"just narrower than the smallest mode",
     "DX::ScreenWidth=639\r\nDX::ScreenHeight=480\r\nDX::ColorDepth=16\r\nDX::Fullscreen=false\r\n",
     800, 600},
    {"just lower than the smallest mode",
     "DX::ScreenWidth=640\r\nDX::ScreenHeight=479\r\nDX::ColorDepth=16\r\nDX::Fullscreen=false\r\n",
     800, 600},
    {"a tiny full screen",
     "DX::ScreenWidth=2\r\nDX::ScreenHeight=2\r\nDX::ColorDepth=16\r\nDX::Fullscreen=true\r\n", 800,
     600},
    {"wide window of unknown width",
     "DX::ScreenWidth=1000\r\nDX::ScreenHeight=99999\r\nDX::ColorDepth=16\r\nDX::Fullscreen="
     "false\r\n",
     800, 600},
};

// Mixes the display-opening fixture with gtest's parameter interface, so each row of
// kSettingsCases gets a fresh display.
class DisplaySettingsTest : public DisplayFixture, public testing::WithParamInterface<SettingsCase>
{};

TEST_P(DisplaySettingsTest, OpensAUsableDisplay)
{
    const SettingsCase& c = GetParam();
    OpenDisplay(c.settings);
    // The video surface is read back from SDL, so the size is checked against the real window as
    // well as against the fields of gG.
    ASSERT_NE(SDL_GetVideoSurface(), nullptr) << c.name;
    EXPECT_EQ(gG.mScreenWidth, c.width) << c.name;
    EXPECT_EQ(gG.mScreenHeight, c.height) << c.name;
    EXPECT_EQ(SDL_GetVideoSurface()->w, c.width) << c.name;
    EXPECT_EQ(SDL_GetVideoSurface()->h, c.height) << c.name;
    EXPECT_TRUE(gG.mDisplayReady);
    // The page is 800 units wide whatever the window is. For example, a 640-wide window gives 640
    // / 800 = 0.8, and every fallback row gives 1.0.
    EXPECT_FLOAT_EQ(gG.mScaleX, c.width / 800.0f);
}

// Runs OpensAUsableDisplay once per row. c.name is streamed into each failure message so the
// failing row can be told apart.
INSTANTIATE_TEST_SUITE_P(Cases, DisplaySettingsTest, testing::ValuesIn(kSettingsCases));

using GraphicsTest = DisplayFixture;

// Opening with no file writes the defaults into config.cfg at once, but DX::SafeMode appears only
// after Destroy. The mode change before Destroy shows that the values saved at shut-down are the
// current ones, not the ones read at start.
TEST_F(GraphicsTest, MissingSettingsAreAddedAtStartAndSavedAtShutDown)
{
    OpenDisplay(nullptr);
    std::string atStart = mFolder.ReadFile("config.cfg");
    EXPECT_NE(atStart.find("DX::ScreenWidth=800\r\n"), std::string::npos) << atStart;
    EXPECT_NE(atStart.find("DX::ScreenHeight=600\r\n"), std::string::npos);
    EXPECT_NE(atStart.find("DX::ColorDepth=16\r\n"), std::string::npos);
    EXPECT_NE(atStart.find("DX::Fullscreen=false\r\n"), std::string::npos);
    EXPECT_NE(atStart.find("DX::UseCustomCursors=false\r\n"), std::string::npos);
    EXPECT_EQ(atStart.find("DX::SafeMode"), std::string::npos)
        << "safe mode is written only at shut-down";

    gG.ChangeDisplayMode(640, 480);
    gG.Destroy();
    std::string atEnd = mFolder.ReadFile("config.cfg");
    EXPECT_NE(atEnd.find("DX::ScreenWidth=640\r\n"), std::string::npos) << atEnd;
    EXPECT_NE(atEnd.find("DX::ScreenHeight=480\r\n"), std::string::npos);
    EXPECT_NE(atEnd.find("DX::SafeMode=false\r\n"), std::string::npos);
}

TEST_F(GraphicsTest, AWindowSmallerThanTheSmallestModeIsReported)
{
    // stderr is captured before opening so the fallback message printed during opening can be
    // searched.
    testing::internal::CaptureStderr();
    OpenDisplay("DX::ScreenWidth=1\r\nDX::ScreenHeight=1\r\nDX::ColorDepth=16\r\nDX::"
                "Fullscreen=false\r\n");
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_NE(messages.find("A 1 by 1 display is smaller than the smallest mode, 640 by 480: "
                            "using 800 by 600"),
              std::string::npos)
        << messages;
}

// With mQuit set, Initialize refuses, reports it on stderr and leaves mDisplayReady false.
// Clearing mQuit lets the same constructed Graphics open on the second try, so a refusal leaves
// nothing behind that blocks a later open.
TEST_F(GraphicsTest, OpeningReportsWhetherADisplayOpened)
{
    gG.Construct();
    mApp->mQuit = true;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(gG.Initialize()) << "a quitting application opens no display";
    EXPECT_NE(testing::internal::GetCapturedStderr().find("No display was opened"),
              std::string::npos);
    EXPECT_FALSE(gG.mDisplayReady);
    mApp->mQuit = false;
    EXPECT_TRUE(gG.Initialize());
    mOpened = true;
    EXPECT_TRUE(gG.mDisplayReady);
}

// A 1024 by 768 window gives 1024 / 800 = 768 / 600 = 1.28 on both axes. The page rectangle (0, 0,
// 400, 300) therefore covers window pixels up to (512, 384), and the probes sit just inside and
// just outside that corner.
TEST_F(GraphicsTest, LargerWindowScalesThePage)
{
    OpenDisplay("DX::ScreenWidth=1024\r\nDX::ScreenHeight=768\r\nDX::ColorDepth=32\r\nDX::"
                "Fullscreen=false\r\n");
    EXPECT_FLOAT_EQ(gG.mScaleX, 1.28f);
    EXPECT_FLOAT_EQ(gG.mScaleY, 1.28f);

    gG.BeginRender();
    gG.Clear(Color(0, 0, 0, 1));
    gG.SetColor(Color(1, 1, 1, 1));
    gG.FillRect(0, 0, 400, 300);
    // Page (400, 300) lands on window (512, 384).
    EXPECT_EQ(ScreenPixel(505, 378)[0], 255);
    EXPECT_EQ(ScreenPixel(520, 378)[0], 0);
    EXPECT_EQ(ScreenPixel(505, 392)[0], 0);
}

// Construct alone opens no window. A mode change at this point only records the size and
// full-screen flag for the display opened later.
TEST_F(GraphicsTest, ModeChangeBeforeAnyDisplayOpensNone)
{
    gG.Construct();
    gG.ChangeDisplayMode(640, 480, false);
    EXPECT_EQ(SDL_GetVideoSurface(), nullptr) << "no window is made by a mode change";
    EXPECT_FALSE(gG.mDisplayReady);
    EXPECT_EQ(gG.mScreenWidth, 640) << "the mode is kept for the display that opens later";
    EXPECT_EQ(gG.mScreenHeight, 480);
    EXPECT_FALSE(gG.mFullscreen);
}

// mContextGeneration counts rebuilt contexts. Asking for the current 800 by 600 mode must not bump
// it, while 640 by 480 bumps it by exactly one and rescales the page to 640 / 800 = 0.8.
TEST_F(GraphicsTest, ModeChangeToTheSameModeKeepsTheContext)
{
    OpenDisplay("DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\nDX::ColorDepth=16\r\nDX::"
                "Fullscreen=false\r\n");
    int generation = gG.mContextGeneration;
    gG.ChangeDisplayMode(800, 600);
    EXPECT_EQ(gG.mContextGeneration, generation);
    gG.ChangeDisplayMode(640, 480, false);
    EXPECT_EQ(gG.mContextGeneration, generation + 1);
    EXPECT_EQ(SDL_GetVideoSurface()->w, 640);
    EXPECT_FLOAT_EQ(gG.mScaleX, 0.8f);
}

class DrawingTest : public PageFrameFixture
{
protected:
    int Red(int x, int y) const { return ScreenPixel(x, y)[0]; }
};

// The clip is offset by the current translation, so Clip(0, 0, 50, 50) after Translate(10, 20)
// becomes (10, 20, 50, 50). The 100 by 100 fill, also moved by (10, 20), is cut to window x 10 to
// 60 and y 20 to 70. Each probe sits one pixel inside or outside one of those edges.
TEST_F(DrawingTest, RectangleIsCutByTheClipWithTheTranslationAdded)
{
    gG.SetColor(Color(1, 0, 0, 1));
    gG.Translate(10, 20);
    gG.Clip(0, 0, 50, 50);
    EXPECT_EQ(gG.mClipRect, Rect(10, 20, 50, 50));
    gG.FillRect(0, 0, 100, 100);

    struct Probe
    {
        int x, y, red;
    };
    const Probe probes[] = {
        {11, 21, 255}, {58, 68, 255}, // inside the clipped rectangle
        {9, 40, 0},    {61, 40, 0},   // left of it, right of the clip
        {30, 19, 0},   {30, 71, 0},   // above it, below the clip
    };
    for (const Probe& p : probes)
        EXPECT_EQ(Red(p.x, p.y), p.red) << "at (" << p.x << ", " << p.y << ")";
}

// The probes two or three pixels off each line must stay black, so a line may be no wider than
// about one pixel. Red(450, 150) is the midpoint of the diagonal from (400, 100) to (500, 200).
TEST_F(DrawingTest, LinesCoverAboutOnePixel)
{
    gG.SetColor(Color(1, 0, 0, 1));
    gG.DrawLine(100, 100, 200, 100);
    gG.DrawLine(300, 100, 300, 200);
    gG.DrawLine(400, 100, 500, 200);
    EXPECT_EQ(Red(150, 100), 255) << "horizontal";
    EXPECT_EQ(Red(150, 102), 0);
    EXPECT_EQ(Red(150, 98), 0);
    EXPECT_EQ(Red(300, 150), 255) << "vertical";
    EXPECT_EQ(Red(303, 150), 0);
    EXPECT_EQ(Red(450, 150), 255) << "diagonal";
    EXPECT_EQ(Red(450, 160), 0);
}

// The first line lies wholly right of the 100 by 100 clip. The second crosses the clip edge at x =
// 100, so it is red at x = 80 and black at x = 120.
TEST_F(DrawingTest, LineOutsideTheClipIsNotDrawn)
{
    gG.SetColor(Color(1, 0, 0, 1));
    gG.Clip(0, 0, 100, 100);
    gG.DrawLine(150, 50, 250, 50);
    gG.DrawLine(50, 50, 150, 50);
    EXPECT_EQ(Red(200, 50), 0);
    EXPECT_EQ(Red(120, 50), 0);
    EXPECT_EQ(Red(80, 50), 255);
}

// Half-transparent white over black gives about 255 / 2 = 128. A tint of (0, 1, 0, 1) multiplies
// white down to pure green. Two additive coats of 0.5 red add to about 127 + 127 = 254.
TEST_F(DrawingTest, ColourAlphaTintAndBlending)
{
    gG.SetColor(Color(1, 1, 1, 0.5f));
    gG.FillRect(0, 0, 10, 10);
    EXPECT_NEAR(Red(5, 5), 128, 2) << "half-transparent white over black";

    gG.SetColor(Color(1, 0, 0, 0));
    gG.FillRect(20, 0, 10, 10);
    EXPECT_EQ(Red(25, 5), 0) << "zero alpha draws nothing";

    gG.mTintOn = true;
    gG.mTint = Color(0, 1, 0, 1);
    gG.SetColor(Color(1, 1, 1, 1));
    gG.FillRect(40, 0, 10, 10);
    std::array<int, 4> tinted = ScreenPixel(45, 5);
    EXPECT_EQ(tinted[0], 0);
    EXPECT_EQ(tinted[1], 255);
    gG.mTintOn = false;

    gG.SetColor(Color(0.5f, 0, 0, 1));
    gG.FillRect(60, 0, 10, 10);
    gG.SetAdditive(true);
    gG.FillRect(60, 0, 10, 10);
    gG.SetAdditive(false);
    EXPECT_NEAR(Red(65, 5), 254, 2) << "additive blending adds the second coat";
}

// FillRectEX takes its colour from the four corner colours, so blue is drawn even though the
// current colour has zero alpha. The triangle's corners, moved by (100, 100), are (100, 150),
// (140, 150) and (100, 190). Its slanted side is x + y = 290, so (135, 185), with a sum of 320,
// lies outside it.
TEST_F(DrawingTest, CornerColoursAndTrianglesFollowTheTranslation)
{
    gG.Translate(100, 100);
    const Point corners[4] = {Point(0, 0), Point(20, 0), Point(0, 20), Point(20, 20)};
    const Color colours[4] = {Color(0, 0, 1, 1), Color(0, 0, 1, 1), Color(0, 0, 1, 1),
                              Color(0, 0, 1, 1)};
    gG.SetColor(Color(1, 0, 0, 0));
    gG.FillRectEX(corners, colours);
    EXPECT_EQ(ScreenPixel(110, 110)[2], 255) << "corner colours ignore the current colour";
    EXPECT_EQ(ScreenPixel(95, 110)[2], 0);

    gG.SetColor(Color(1, 0, 0, 1));
    gG.FillTriangle(Point(0, 50), Point(40, 50), Point(0, 90));
    EXPECT_EQ(Red(105, 155), 255);
    EXPECT_EQ(Red(135, 185), 0) << "beyond the slanted side";
}

// The two rectangles span x 10 to 30 and x 50 to 70, so x = 40 falls in the gap that must stay
// black.
TEST_F(DrawingTest, AreaFillsEveryRectangle)
{
    RectComplex area(10, 10, 20, 20);
    area.AppendRect(50, 10, 20, 20);
    gG.SetColor(Color(1, 0, 0, 1));
    gG.FillRect(area);
    EXPECT_EQ(Red(15, 15), 255);
    EXPECT_EQ(Red(55, 15), 255);
    EXPECT_EQ(Red(40, 15), 0) << "the gap between the rectangles";
}

// DrawRegion outlines the polygon and marks each vertex with a dot. The dot reaches (98, 98) but
// not (97, 97), two pixels from the vertex at (100, 100). The centre must stay black because
// nothing is filled.
TEST_F(DrawingTest, RegionDrawsDotsOnItsVerticesAndItsOutline)
{
    Region square;
    square.AddPoint(100, 100);
    square.AddPoint(200, 100);
    square.AddPoint(200, 200);
    square.AddPoint(100, 200);
    gG.SetColor(Color(1, 0, 0, 1));
    gG.DrawRegion(square);
    EXPECT_EQ(Red(98, 98), 255) << "the dot reaches two pixels up and left of a vertex";
    EXPECT_EQ(Red(97, 97), 0);
    EXPECT_EQ(Red(150, 100), 255) << "top edge";
    EXPECT_EQ(Red(200, 150), 255) << "right edge";
    EXPECT_EQ(Red(150, 200), 255) << "bottom edge";
    EXPECT_EQ(Red(100, 150), 255) << "left edge";
    EXPECT_EQ(Red(150, 150), 0) << "the inside stays empty";
}

// Either diagonal of this square passes through (150, 150), so a 3 by 3 search there finds the
// dividing line whichever way Triangulate splits it. (170, 120) lies at least 7 pixels from both
// diagonals and from every edge.
TEST_F(DrawingTest, ACutUpRegionDrawsTheOutlineOfEachPiece)
{
    Region square;
    square.AddPoint(100, 100);
    square.AddPoint(200, 100);
    square.AddPoint(200, 200);
    square.AddPoint(100, 200);
    square.Triangulate();
    ASSERT_NE(square.mSubPolys, nullptr);
    ASSERT_EQ(square.mSubPolys->mCount, 2);
    gG.SetColor(Color(1, 0, 0, 1));
    gG.DrawRegion(square);
    bool diagonal = false;
    for (int y = 149; y <= 151; ++y)
        for (int x = 149; x <= 151; ++x)
            diagonal = diagonal || Red(x, y) == 255;
    EXPECT_TRUE(diagonal) << "the diagonal between the two triangles crosses the middle";
    EXPECT_EQ(Red(150, 100), 255) << "top edge";
    EXPECT_EQ(Red(98, 98), 255) << "the vertex dots";
    EXPECT_EQ(Red(170, 120), 0) << "inside a triangle stays empty";
}

// The vertices span 0 to 10 on each axis. The translation (300, 300) and the world matrix's 5 on x
// put them at window x 305 to 315, so (310, 305) is covered and (303, 305) is not. After
// mPrimitive becomes 2, even the draw with the identity matrix, which would cover x 300 to 310 and
// so (303, 305), must leave that pixel black.
TEST_F(DrawingTest, VertexBufferDrawsWithTheWorldMatrixAndItsPrimitiveKind)
{
    VertexBuffer2D vb;
    vb.Go(4, false);
    const float xs[4] = {0, 10, 0, 10};
    const float ys[4] = {0, 0, 10, 10};
    for (int i = 0; i < 4; ++i)
    {
        vb.Lock()[i].x = xs[i];
        vb.Lock()[i].y = ys[i];
    }
    gG.Translate(300, 300);
    Matrix place;
    place.Translate(5, 0, 0);
    gG.SetWorldMatrix(place);
    gG.SetColor(Color(1, 0, 0, 1));
    Shader plain(gG.mColor);
    gG.SetShader(plain);
    gG.DrawShapeVB(&vb, 4, 0);
    EXPECT_EQ(Red(310, 305), 255) << "moved by the matrix and the translation";
    EXPECT_EQ(Red(303, 305), 0);

    vb.mPrimitive = 2;
    gG.DrawShapeVB(&vb, 4, 0);
    gG.SetWorldMatrix(Matrix());
    gG.DrawShapeVB(&vb, 4, 0);
    EXPECT_EQ(Red(303, 305), 0) << "other primitive kinds draw nothing";
}

// Blending is left on or off from one primitive to the next and opaque ones skip it:
// each primitive must still blend as its own colour, texture and mode ask.
TEST_F(DrawingTest, EachPrimitiveBlendsAsItsColourAndModeAsk)
{
    // Half-transparent green over opaque red must give about 128 in both red and green, even after
    // an opaque primitive that skipped blending.
    gG.SetColor(Color(1, 0, 0, 1));
    gG.FillRect(0, 0, 10, 10);
    gG.SetColor(Color(0, 1, 0, 0.5f));
    gG.FillRect(0, 0, 10, 10);
    std::array<int, 4> over = ScreenPixel(5, 5);
    EXPECT_NEAR(over[0], 128, 2) << "a translucent coat after an opaque one blends";
    EXPECT_NEAR(over[1], 128, 2);

    gG.SetColor(Color(0.5f, 0, 0, 1));
    gG.FillRect(20, 0, 10, 10);
    gG.SetAdditive(true);
    gG.FillRect(20, 0, 10, 10);
    gG.SetAdditive(false);
    EXPECT_NEAR(Red(25, 5), 254, 2) << "an opaque colour still adds in additive mode";
    gG.SetColor(Color(0, 0, 1, 1));
    gG.FillRect(20, 0, 10, 10);
    // Once additive mode is off, the opaque blue must replace the pixel exactly, leaving no red
    // from the two additive coats.
    EXPECT_EQ(ScreenPixel(25, 5), (std::array<int, 4>{0, 0, 255, 255}))
        << "and replaces once it is off";

    Point corners[4] = {Point(40, 0), Point(50, 0), Point(40, 10), Point(50, 10)};
    // The two lower corners have alpha 0 although every corner colour is white. Row 9 must
    // therefore come out nearly black while row 0 stays nearly white.
    Color colours[4] = {Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 0), Color(1, 1, 1, 0)};
    gG.FillRectEX(corners, colours);
    EXPECT_GT(Red(45, 0), 230) << "next to the opaque corners";
    EXPECT_LT(Red(45, 9), 30) << "corners of alpha 0 blend even in an opaque colour";

    // A display opened afresh has a fresh OpenGL context, with blending off.
    gG.Destroy();
    // Shutting down SDL video after Destroy makes the next Initialize build a new window, and with
    // it a new OpenGL context.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    gG.Initialize();
    gG.BeginRender();
    gG.Clear(Color(1, 0, 0, 1));
    gG.SetColor(Color(0, 0, 1, 0.5f));
    gG.FillRect(0, 0, 800, 600);
    std::array<int, 4> fresh = ScreenPixel(400, 300);
    EXPECT_NEAR(fresh[0], 128, 2) << "a new display context blends from its first primitive";
    EXPECT_NEAR(fresh[2], 128, 2);
}

// A Graphics with no display is enough here, because these checks read only its fields. Each stack
// is popped once more than it was pushed, and the extra pop on the empty stack must leave the
// value unchanged.
TEST(GraphicsState, StacksRestoreAndEmptyPopsChangeNothing)
{
    Graphics g;
    g.mTintOn = true;
    g.mTint = Color(0.5f, 1, 1, 0.5f);
    g.SetColor(Color(1, 1, 1, 1));
    EXPECT_EQ(g.mColor, Color(0.5f, 1, 1, 0.5f)) << "the tint multiplies all four channels";
    g.PushColor();
    g.mTintOn = false;
    g.SetColor(Color(0, 0, 0, 1));
    g.PopColor();
    EXPECT_EQ(g.mColor, Color(0.5f, 1, 1, 0.5f));
    g.PopColor();
    EXPECT_EQ(g.mColor, Color(0.5f, 1, 1, 0.5f));

    g.mTranslate = Point(5, 5);
    g.Clip(10, 10, 100, 50);
    EXPECT_EQ(g.mClipRect, Rect(15, 15, 100, 50));
    g.Clip(0, 0, 10, 10);
    EXPECT_EQ(g.mClipRect, Rect(5, 5, 10, 10)) << "a second clip replaces the first";

    g.mClipRect = Rect(10.7f, 3.2f, 100.9f, 50.5f);
    g.PushClip();
    g.mTranslate = Point(0.5f, 0);
    g.Clip();
    g.PopClip();
    // The popped clip is not the fractional rectangle that was pushed. With the translation (0.5,
    // 0) in force, (10.7, 3.2, 100.9, 50.5) comes back as (10.5, 3, 100, 50).
    EXPECT_EQ(g.mClipRect, Rect(10.5f, 3, 100, 50));
    g.PopClip();
    EXPECT_EQ(g.mClipRect, Rect(10.5f, 3, 100, 50));

    g.PushTranslate();
    g.Translate(3, 4);
    g.PopTranslate();
    EXPECT_EQ(g.mTranslate, Point(0.5f, 0));
    g.PopTranslate();
    EXPECT_EQ(g.mTranslate, Point(0.5f, 0));
}

// At 800 wide the page is unscaled, so a null matrix or a whole-pixel translation needs no
// filtering. A half-pixel shift or a rotation does. A 1024 width scales the page by 1.28, which
// turns filtering on even for the whole-pixel matrix.
TEST(GraphicsState, TexturesAreFilteredWhenThePageIsScaledOrTheMatrixIsNotWhole)
{
    Graphics g;
    g.mScreenWidth = 800;
    g.mScreenHeight = 600;
    Matrix whole;
    whole.Translate(3, -2, 0);
    Matrix half;
    half.Translate(0.5f, 0, 0);
    Matrix turned;
    turned.RotateZ(1);
    EXPECT_FALSE(g.ShouldFilterTextures(nullptr));
    EXPECT_FALSE(g.ShouldFilterTextures(&whole));
    EXPECT_TRUE(g.ShouldFilterTextures(&half));
    EXPECT_TRUE(g.ShouldFilterTextures(&turned));
    g.mScreenWidth = 1024;
    EXPECT_TRUE(g.ShouldFilterTextures(&whole));
}

} // namespace
