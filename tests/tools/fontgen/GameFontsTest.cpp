// The game's generated fonts keep a picture of every glyph, so that text can be stamped into
// pictures of the game's own making (the numbers of the result screens, the level banners)
// as well as drawn; and they read back with the metrics the screens lay text out by.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "ZubBrovaneApp.h"
#include "gfx/FXImage.h"
#include "gfx/Font.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kFonts[] = {ZubBrovaneApp::kFont15, ZubBrovaneApp::kFont30,
                                  ZubBrovaneApp::kFont44};
constexpr int kFirstPrintable = 33;
constexpr int kLastPrintable = 126;

int LitPixels(FXImage& image)
{
    int lit = 0;
    for (int y = 0; y < image.mHeight; ++y)
        for (int x = 0; x < image.mWidth; ++x)
            lit += image.PixelAt(x, y)[3] > 0;
    return lit;
}

TEST(GameFonts, EveryPrintableCharacterHasAGlyphPicture)
{
    WorkingDirectory resources(static_cast<const char*>(ResourceFolder()));
    for (const char* name : kFonts)
    {
        Font font;
        font.Load(name, false);
        EXPECT_GT(font.mSpaceWidth, 0.0f) << name;
        EXPECT_GT(font.mLineHeight, 0.0f) << name;
        for (int code = kFirstPrintable; code <= kLastPrintable; ++code)
        {
            const Image* glyph = font.ManualGetCharImage(char(code));
            ASSERT_NE(glyph, nullptr) << name << " '" << char(code) << "'";
            EXPECT_TRUE(glyph->HasPixels()) << name << " '" << char(code) << "'";
            EXPECT_GT(font.CharWidth(char(code)), 0) << name << " '" << char(code) << "'";
        }
    }
}

TEST(GameFonts, TextStampedIntoAPictureShowsInWhite)
{
    WorkingDirectory resources(static_cast<const char*>(ResourceFolder()));
    for (const char* name : kFonts)
    {
        Font font;
        font.Load(name, false);
        for (bool raw : {true, false})
        {
            FXImage image;
            image.MakeTextImage("90000 15:00:00", font, 0, raw);
            ASSERT_TRUE(image.HasPixels()) << name;
            EXPECT_GT(LitPixels(image), image.mWidth * image.mHeight / 20)
                << name << (raw ? " copied" : " stamped");
        }
        FXImage ground;
        ground.MakeBlank(200, 80, true);
        ground.StampText("SCORE", font, 4, 4, Color(1.0f, 1.0f, 1.0f, 1.0f));
        EXPECT_GT(LitPixels(ground), 0) << name;
    }
}

} // namespace
