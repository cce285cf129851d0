// The software cursor: its built-in picture (every cursor whole in its frame with the
// hotspot on the frame's centre), a custom picture from the resources, and the drawn
// cursor read back from a real window where the mouse is.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "DisplayFixture.h"
#include "ScopedVariable.h"
#include "ScriptedInput.h"
#include "TempFolder.h"
#include "gfx/CursorManager.h"
#include "gfx/Cursors.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"

namespace {

using Sys::CursorManager;

// Reads one pixel byte of the built-in picture, which is stored row by row with kPictureWidth
// bytes to a row. There is no bounds check, so x and y must lie inside the picture.
uint8_t At(const std::vector<uint8_t>& bytes, int x, int y)
{
    return bytes[size_t(y) * CursorManager::kPictureWidth + x];
}

// Counts the set bits over all mask bytes, which gives the number of pixels the cursor shows. The
// frame test compares this count with the non-clear bytes it finds in the frame.
int MaskedPixels(const CursorBits& bits)
{
    int count = 0;
    for (uint8_t byte : bits.mMask)
        count += __builtin_popcount(byte);
    return count;
}

TEST(CursorManagerTest, BuiltInFramesHoldWholeCursorsWithTheHotspotCentred)
{
    struct Case
    {
        const char* mName;
        const CursorPicture* mPicture;
    };
    // The order must match the strip: frame f starts at column f * kFrameSide. SetCursor(3) in the
    // draw tests picks the I-beam by this same index.
    const Case frames[CursorManager::kFrames] = {
        {"arrow", &StandardCursor::kArrow},   {"wait", &StandardCursor::kWait},
        {"finger", &StandardCursor::kFinger}, {"I-beam", &StandardCursor::kIBeam},
        {"hand", &StandardCursor::kHand},
    };
    std::vector<uint8_t> bytes = Sys::StandardCustomCursors();
    // Guards At: the vector must hold exactly one byte per pixel of the whole picture before any
    // frame is read.
    ASSERT_EQ(bytes.size(), size_t(CursorManager::kPictureWidth) * CursorManager::kPictureHeight);
    for (int f = 0; f < CursorManager::kFrames; ++f)
    {
        CursorBits bits = MakeCursorBits(*frames[f].mPicture);
        int left = f * CursorManager::kFrameSide;
        int drawn = 0;
        for (int y = 0; y < CursorManager::kFrameSide; ++y)
            for (int x = 0; x < CursorManager::kFrameSide; ++x)
                drawn += At(bytes, left + x, y) != CursorManager::kClear;
        // The two counts are equal only if no shown pixel fell outside the kFrameSide square and
        // nothing else was drawn into the frame.
        EXPECT_EQ(drawn, MaskedPixels(bits))
            << frames[f].mName << ": the picture lies whole inside its frame";
        int centre = CursorManager::kFrameSide / 2;
        // Each bitmap row is 4 bytes, or 32 pixels, with the leftmost pixel in the top bit. For
        // example, hotX 10 reads byte 1 of its row with mask 0x80 >> 2 = 0x20. The arrow's hotspot
        // at (0,0) is black, so its frame centre must be kBlack.
        bool hotBlack =
            (bits.mData[bits.mHotY * 4 + bits.mHotX / 8] & (0x80 >> (bits.mHotX % 8))) != 0;
        EXPECT_EQ(At(bytes, left + centre, centre),
                  hotBlack ? CursorManager::kBlack : CursorManager::kWhite)
            << frames[f].mName << ": the hotspot pixel sits on the frame's centre";
    }
    // The arrow's tip is its hotspot: white inside below it, nothing left of it.
    EXPECT_EQ(At(bytes, 33, 34), CursorManager::kWhite);
    // These coordinates take the arrow as frame 0 with its tip at (32,32). So (33,34) lies inside
    // the arrow, and (31,32) is one column left of the tip.
    EXPECT_EQ(At(bytes, 31, 32), CursorManager::kClear);
}

TEST(CursorManagerTest, PictureBytesBecomeOpaqueBlackAndWhiteOrNothing)
{
    Image image;
    // Bytes past the four given here fall back to the blank pixel, which case 4 checks.
    Sys::MakeCustomCursorImage(
        {CursorManager::kBlack, CursorManager::kWhite, CursorManager::kClear, 7}, image);
    ASSERT_EQ(image.mWidth, CursorManager::kPictureWidth);
    ASSERT_EQ(image.mHeight, CursorManager::kPictureHeight);
    struct Case
    {
        int mX;
        std::array<int, 4> mRgba;
    };
    // kClear becomes 255 in the first byte with zero alpha. This tells it apart from an unknown
    // byte, which leaves the blank all-zero pixel.
    const Case cases[] = {
        {0, {0, 0, 0, 255}}, {1, {255, 255, 255, 255}},
        {2, {255, 0, 0, 0}}, {3, {0, 0, 0, 0}}, // an unknown byte leaves the blank pixel
        {4, {0, 0, 0, 0}},                      // beyond the given bytes, blank too
    };
    for (const Case& c : cases)
    {
        const unsigned char* p = image.PixelAt(c.mX, 0);
        // PixelAt is read as four consecutive bytes and compared in that order.
        EXPECT_EQ((std::array<int, 4>{p[0], p[1], p[2], p[3]}), c.mRgba) << "pixel " << c.mX;
    }
}

TEST(CursorManagerTest, ResourcePictureReplacesTheBuiltInOne)
{
    // The dummy SDL video driver lets both managers be built without a real screen. ScopedVariable
    // sets the variable only for the length of this test.
    ScopedVariable driver("SDL_VIDEODRIVER", "dummy");
    TempFolder folder;
    folder.MakeFolder("textures");
    Image custom;
    // The picture is 100 wide and 20 high, so frames 20 pixels wide are cut from it. That width
    // differs from kFrameSide, which shows the file was used.
    custom.MakeBlank(100, 20, true);
    ASSERT_TRUE(custom.SavePNG((folder / "textures/customcursors.png").c_str()));
    {
        // The working directory changes only for this block, so that "textures/customcursors.png"
        // resolves inside the temporary folder. Once the block closes, builtIn finds no file and
        // falls back to the built-in frames.
        WorkingDirectory here(folder.Path());
        CursorManager manager;
        ASSERT_EQ(manager.mStrip.mCount, CursorManager::kFrames);
        EXPECT_EQ(manager.mStrip.mSprite[0].mWidth, 20)
            << "frames are cut from the resource picture";
        // A new manager starts on frame 0, the arrow.
        EXPECT_EQ(manager.mFrame, 0);
    }
    CursorManager builtIn;
    ASSERT_EQ(builtIn.mStrip.mCount, CursorManager::kFrames);
    EXPECT_EQ(builtIn.mStrip.mSprite[0].mWidth, CursorManager::kFrameSide);
}

// A real window: the software cursor drawn at the end of a frame, read back.
class CursorDrawTest : public DisplayFixture
{
protected:
    void Open(const char* settings)
    {
        // OpenDisplay must run first, because Install needs the application it creates through
        // mApp.
        OpenDisplay(settings);
        mInput = &ScriptedInput::Install(*mApp);
        ASSERT_TRUE(gG.mCursorManager) << "the display makes the software cursor";
    }

    // One frame of plain blue with the cursor drawn at its end.
    void DrawFrame()
    {
        // The order matters: the software cursor is drawn at the end of the frame, after the blue
        // clear. Drawing it before Clear would wipe it.
        mApp->PreRender();
        gG.Clear(Color(0.0f, 0.0f, 1.0f, 1.0f));
        mApp->PostRender();
    }

    // The thresholds leave a margin, so colours that are nearly but not exactly pure still pass.
    bool Blue(std::array<int, 4> p) { return p[0] < 40 && p[1] < 40 && p[2] > 215; }
    bool Dark(std::array<int, 4> p) { return p[0] < 80 && p[1] < 80 && p[2] < 80; }
    bool White(std::array<int, 4> p) { return p[0] > 215 && p[1] > 215 && p[2] > 215; }

    ScriptedInput* mInput = nullptr;
};

// An 800 by 600 window with the software cursor turned on; in this window the tests read one
// window pixel for each page pixel.
constexpr const char* kPageSizedWindow =
    "DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\nDX::ColorDepth=32\r\n"
    "DX::Fullscreen=false\r\nDX::UseCustomCursors=true\r\n";
// The 1024 by 768 window: the scaled test expects a scale of 1.28, which is 1024 / 800.
constexpr const char* kLargerWindow =
    "DX::ScreenWidth=1024\r\nDX::ScreenHeight=768\r\nDX::ColorDepth=32\r\n"
    "DX::Fullscreen=false\r\nDX::UseCustomCursors=true\r\n";

TEST_F(CursorDrawTest, ArrowTipIsDrawnWhereTheMouseIs)
{
    Open(kPageSizedWindow);
    mInput->mMouseX = 400;
    mInput->mMouseY = 300;
    DrawFrame();
    EXPECT_TRUE(Dark(ScreenPixel(400, 300))) << "the arrow's black tip on the mouse";
    // (401,303) lies one column right of and three rows below the tip, inside the white fill.
    // CursorsTest likewise shows the arrow white at (1,2).
    EXPECT_TRUE(White(ScreenPixel(401, 303))) << "the white inside of the arrow";
    EXPECT_TRUE(Blue(ScreenPixel(397, 297))) << "nothing above and left of the tip";
}

TEST_F(CursorDrawTest, CursorFollowsTheChoiceAndHidesWhenItMayNot)
{
    Open(kPageSizedWindow);
    mInput->mMouseX = 200;
    mInput->mMouseY = 150;
    // The I-beam's bar crosses its hotspot; the arrow has only blue there.
    gG.SetCursor(3);
    DrawFrame();
    EXPECT_TRUE(Dark(ScreenPixel(200, 145))) << "the I-beam's bar above the hotspot";
    gG.SetCursor(0);
    DrawFrame();
    EXPECT_TRUE(Blue(ScreenPixel(200, 145))) << "the arrow leaves that pixel alone";

    gG.HideCustomCursors(true);
    DrawFrame();
    EXPECT_TRUE(Blue(ScreenPixel(200, 150))) << "a hidden software cursor is not drawn";
    gG.HideCustomCursors(false);
    // This state drops SDL_APPMOUSEFOCUS, so the window is treated as not holding the mouse. The
    // line at 181 adds that flag back.
    mInput->mAppState = SDL_APPINPUTFOCUS | SDL_APPACTIVE;
    DrawFrame();
    EXPECT_TRUE(Blue(ScreenPixel(200, 150))) << "no cursor while the mouse is outside the window";
    mInput->mAppState |= SDL_APPMOUSEFOCUS;
    // With mCustomCursors off, the system cursor takes over, so nothing should be painted into the
    // frame.
    gG.mCustomCursors = false;
    DrawFrame();
    EXPECT_TRUE(Blue(ScreenPixel(200, 150))) << "no drawn cursor while the system cursor is used";
}

TEST_F(CursorDrawTest, CursorSurvivesAChangeOfDisplayMode)
{
    Open(kLargerWindow);
    int generation = gG.mContextGeneration;
    // The mode change must replace the context; the next assertion checks this before the drawing
    // is checked.
    gG.ChangeDisplayMode(800, 600);
    ASSERT_NE(gG.mContextGeneration, generation) << "the mode change makes a new context";
    ASSERT_TRUE(gG.mCursorManager) << "the software cursor outlives the old context";
    mInput->mMouseX = 400;
    mInput->mMouseY = 300;
    DrawFrame();
    EXPECT_TRUE(Dark(ScreenPixel(400, 300))) << "the arrow's black tip on the mouse";
    EXPECT_TRUE(White(ScreenPixel(401, 303))) << "the white inside of the arrow";
}

TEST_F(CursorDrawTest, ScaledWindowDrawsAtTheMouseNotAtItsPagePosition)
{
    Open(kLargerWindow);
    // 1.28 is 1024 / 800, which confirms that this window scales the page.
    ASSERT_FLOAT_EQ(gG.mScaleX, 1.28f);
    mInput->mMouseX = 640;
    mInput->mMouseY = 480;
    DrawFrame();
    // The tip itself lies at the mouse, (640,480). Thirteen rows below it, the arrow's black left
    // edge shows that the cursor is drawn at window pixels and not scaled with the page.
    EXPECT_TRUE(Dark(ScreenPixel(640, 493))) << "the arrow's left edge, below the tip at the mouse";
    EXPECT_TRUE(Blue(ScreenPixel(636, 476))) << "nothing above and left of the tip";
    // 640 * 1.28 is about 819. Scaling the mouse position once more would put the cursor near
    // (819,620) instead of at the mouse.
    EXPECT_TRUE(Blue(ScreenPixel(819, 620))) << "nothing where the unscaled position would put it";
}

} // namespace
