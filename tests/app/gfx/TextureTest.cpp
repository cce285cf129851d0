// Textures: deferred upload while loading, power-of-two padding, recovery after the
// display is re-created, deletion from another thread, rectangle snapping and alpha maps.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_opengl.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "DisplayFixture.h"
#include "gfx/FXImage.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Texture.h"

namespace {

// A picture whose pixel (x, y) is (x, y, 200, alpha), alpha 255 on the left half and
// 0 on the right, so reads can tell where a pixel came from.
Image TestPicture(int w, int h)
{
    // Red and green store x and y as bytes, so they name a pixel only for coordinates below 256.
    Image image;
    image.MakeBlank(w, h, true);
    for (int y = 0; y < h; ++y)
    {
        for (int x = 0; x < w; ++x)
        {
            unsigned char* p = image.PixelAt(x, y);
            p[0] = static_cast<unsigned char>(x);
            p[1] = static_cast<unsigned char>(y);
            p[2] = 200;
            p[3] = x < w / 2 ? 255 : 0;
        }
    }
    return image;
}

// A case holds the input rectangle, whether to inset, the state of gG.mSafeMode, and the rectangle
// expected back.
struct KludgeCase
{
    Rect in;
    bool inset;
    bool safe;
    Rect out;
};

TEST(TextureRects, SnapsToTexelsAndInsets)
{
    auto app = std::make_unique<App>();
    app->mLoading = true; // nothing is uploaded: no window is needed
    Image picture = TestPicture(64, 32);
    Texture t(&picture);
    // On the 64 by 32 picture, inset moves the rectangle in by one texel on each side: 1/64 and
    // 1/32, with sizes 62.5/64 and 30.5/32. An x of 0.01 is 0.64 of a texel and snaps to one whole
    // texel. Quarters and halves are already on texels and stay as they are. In safe mode both
    // cases give plain (0, 0, 1, 1).
    const KludgeCase cases[] = {
        {Rect(0, 0, 1, 1), true, false, Rect(1 / 64.0f, 1 / 32.0f, 62.5f / 64, 30.5f / 32)},
        {Rect(0, 0, 1, 1), false, false, Rect(0, 0, 1, 1)},
        {Rect(0.25f, 0.5f, 0.75f, 1), false, false, Rect(0.25f, 0.5f, 0.75f, 1)},
        {Rect(0.01f, 0, 1, 1), false, false, Rect(1 / 64.0f, 0, 1, 1)},
        {Rect(0.01f, 0, 1, 1), false, true, Rect(0, 0, 1, 1)},
        {Rect(0, 0, 1, 1), true, true, Rect(0, 0, 1, 1)},
    };
    for (const KludgeCase& c : cases)
    {
        gG.mSafeMode = c.safe;
        Rect r = t.KludgeTextureRect(c.in, c.inset);
        EXPECT_FLOAT_EQ(r.mX, c.out.mX);
        EXPECT_FLOAT_EQ(r.mY, c.out.mY);
        EXPECT_FLOAT_EQ(r.mWidth, c.out.mWidth);
        EXPECT_FLOAT_EQ(r.mHeight, c.out.mHeight);
    }
    // gG is shared, so safe mode is switched off again for later tests.
    gG.mSafeMode = false;
}

TEST(TextureAlpha, WithoutAPictureEveryPixelIsOpaque)
{
    CP_Texture t;
    int w = 0, h = 0;
    // With no picture attached, the result is a 3 by 2 array of 255. It is freed with std::free,
    // as every alpha array here is.
    unsigned char* alpha = t.CreateAlphaArray(0, 0, 3, 2, &w, &h);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(w, 3);
    EXPECT_EQ(h, 2);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(alpha[i], 255);
    std::free(alpha);
}

// Rows of a picture lie a pitch apart, which may be more than its width; and a
// rectangle reaching past the picture reads its edge instead of foreign memory.
TEST(TextureAlpha, FollowsThePitchAndClampsToThePicture)
{
    constexpr int kWidth = 4;
    constexpr int kHeight = 3;
    // Each row is 16 bytes of pixels plus 12 padding bytes, filled with 0xEE so that a read that
    // ignores the pitch would show. The alpha byte of pixel (x, y) is 10y + x.
    constexpr int kPitch = kWidth * 4 + 12;
    std::vector<Uint8> pixels(kPitch * kHeight, 0xEE);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            pixels[y * kPitch + x * 4 + 3] = static_cast<Uint8>(10 * y + x);
    SDL_Surface* s = SDL_CreateRGBSurfaceFrom(pixels.data(), kWidth, kHeight, 32, kPitch,
                                              0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000);
    ASSERT_NE(s, nullptr);
    CP_Texture t;
    t.SetPendingSurface(s);

    int w = 0, h = 0;
    // The four numbers are corners, not a size. From (1, 1) to (4, 3) gives 3 by 2: columns 1 to 3
    // of rows 1 and 2, so 11, 12, 13, 21, 22, 23.
    unsigned char* alpha = t.CreateAlphaArray(1, 1, 4, 3, &w, &h);
    ASSERT_EQ(w, 3);
    ASSERT_EQ(h, 2);
    const unsigned char expected[] = {11, 12, 13, 21, 22, 23};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(alpha[i], expected[i]) << "byte " << i;
    std::free(alpha);

    // From (−2, 2) to (6, 5) gives 8 by 3. Rows 3 and 4 clamp to row 2, and columns −2 and −1 read
    // column 0 (20). Columns 4 and 5 read column 3 (23).
    alpha = t.CreateAlphaArray(-2, 2, 6, 5, &w, &h);
    ASSERT_EQ(w, 8);
    ASSERT_EQ(h, 3);
    for (int j = 0; j < h; ++j)
    {
        EXPECT_EQ(alpha[j * w + 0], 20) << "left of the picture reads its left edge";
        EXPECT_EQ(alpha[j * w + 7], 23) << "right of the picture reads its right edge";
    }
    std::free(alpha);
}

TEST(TextureLoad, RectangleOutsideThePictureCopiesNothing)
{
    auto app = std::make_unique<App>();
    app->mLoading = true;
    Image picture = TestPicture(8, 8);
    Texture t(&picture);
    EXPECT_TRUE(t.mLoaded);
    // The second texture's picture is cleared and its loaded flag reset first, so a copy that did
    // happen would show. A rectangle starting at x 8 lies past column 7 of the 8-wide picture.
    Texture empty(&picture);
    empty.mSurface->Clear();
    empty.mLoaded = false;
    empty.CopyImage(&picture, Rect(8, 0, 4, 4));
    EXPECT_FALSE(empty.mLoaded);
    EXPECT_EQ(empty.mSurface->KeptSurface(), nullptr);
}

TEST(TextureCopy, ImageCopiesThePictureATextureKeeps)
{
    auto app = std::make_unique<App>();
    app->mLoading = true;
    Image picture = TestPicture(6, 4);
    Texture t(&picture);
    FXImage copy;
    copy.Copy(&t);
    ASSERT_EQ(copy.mWidth, 6);
    ASSERT_EQ(copy.mHeight, 4);
    EXPECT_EQ(copy.mBits, picture.mBits);

    // After Release, Copy still gives the texture's size, but its pixels are transparent.
    t.Release();
    copy.Copy(&t);
    EXPECT_EQ(copy.mWidth, 6) << "a texture without its picture gives a blank copy";
    EXPECT_EQ(copy.PixelAt(1, 1)[3], 0);
}

class UploadTest : public PageFrameFixture
{
protected:
    // Draws the whole texture over the page rectangle (x, y, w, h).
    void DrawTexture(Texture& t, float x, float y, float w, float h)
    {
        // The corners go top-left, top-right, bottom-left, bottom-right, and the whole texture (0,
        // 0, 1, 1) is mapped onto them.
        const Point corners[4] = {Point(x, y), Point(x + w, y), Point(x, y + h),
                                  Point(x + w, y + h)};
        const Color white[4] = {Color(1, 1, 1, 1), Color(1, 1, 1, 1), Color(1, 1, 1, 1),
                                Color(1, 1, 1, 1)};
        gG.SetColor(Color(1, 1, 1, 1));
        gG.FillRectEX(corners, white, &t, Rect(0, 0, 1, 1));
    }
};

// While mLoading is set, the texture waits with no name, and even a bind shows nothing. The first
// draw after loading uploads it. Page (103, 105) shows picture pixel (3, 5) with blue 200, and
// page x 112 is picture column 12, which is transparent.
TEST_F(UploadTest, TextureMadeWhileLoadingUploadsAtItsFirstBindAfterwards)
{
    mApp->mLoading = true;
    Image picture = TestPicture(16, 16);
    Texture t(&picture);
    EXPECT_EQ(t.mSurface->TextureNumber(), 0u);
    EXPECT_TRUE(t.mSurface->mUploadPending);

    t.mSurface->BindTexture();
    EXPECT_EQ(t.mSurface->TextureNumber(), 0u) << "a bind while loading shows nothing";
    EXPECT_TRUE(t.mSurface->mUploadPending);

    mApp->mLoading = false;
    DrawTexture(t, 100, 100, 16, 16);
    EXPECT_NE(t.mSurface->TextureNumber(), 0u);
    EXPECT_FALSE(t.mSurface->mUploadPending);
    std::array<int, 4> p = ScreenPixel(103, 105);
    EXPECT_EQ(p[0], 3);
    EXPECT_EQ(p[1], 5);
    EXPECT_EQ(p[2], 200);
    EXPECT_EQ(ScreenPixel(112, 105)[2], 0) << "the transparent half leaves the black page";
}

TEST_F(UploadTest, WrappablePictureIsPaddedToPowersOfTwo)
{
    // Outside loading the picture uploads at construction and is then dropped. EnsureWrappable
    // pads 100 by 60 up to 128 by 64.
    Image picture = TestPicture(100, 60);
    Texture t(&picture);
    ASSERT_EQ(t.mSurface->KeptSurface(), nullptr) << "uploaded at once, and dropped";
    t.EnsureWrappable();
    EXPECT_EQ(t.mWidth, 128);
    EXPECT_EQ(t.mHeight, 64);
    EXPECT_TRUE(t.mWrappable);
    t.mSurface->BindTexture();
    EXPECT_EQ(t.mSurface->KeptSurface(), nullptr) << "the padded picture is dropped once uploaded";

    GLint w = 0, h = 0;
    // These reads query whichever texture is bound, which is the one BindTexture just bound.
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 64);
    SurfacePtr spare;
    SDL_Surface* padded = t.mSurface->Picture(spare);
    ASSERT_NE(padded, nullptr);
    EXPECT_EQ(padded->w, 128);
    EXPECT_EQ(padded->h, 64);
    auto pixel = [padded](int x, int y) {
        return static_cast<const Uint8*>(padded->pixels) + y * padded->pitch + x * 4;
    };
    EXPECT_EQ(pixel(10, 20)[0], 10);
    EXPECT_EQ(pixel(10, 20)[1], 20);
    EXPECT_EQ(pixel(10, 20)[3], 255);
    for (const auto& [x, y] : {std::pair{110, 10}, std::pair{10, 62}, std::pair{127, 63}})
    {
        EXPECT_EQ(pixel(x, y)[2], 0) << "padding is transparent black";
        EXPECT_EQ(pixel(x, y)[3], 0);
    }

    // Coordinates now run 0..1 over the padded texture: the picture fills 100/128 of it.
    DrawTexture(t, 0, 0, 128, 64);
    EXPECT_EQ(ScreenPixel(30, 20)[0], 30);
    EXPECT_EQ(ScreenPixel(30, 20)[1], 20);
}

TEST_F(UploadTest, PowerOfTwoPictureIsNotCopiedWhenMadeWrappable)
{
    Image picture = TestPicture(64, 32);
    Texture t(&picture);
    // The picture is kept on purpose. Since 64 by 32 already has power-of-two sides,
    // EnsureWrappable keeps the same surface and the width stays 64.
    t.mSurface->mKeepsPicture = true;
    t.mSurface->KeepPicture();
    SDL_Surface* before = t.mSurface->KeptSurface();
    ASSERT_NE(before, nullptr);
    t.EnsureWrappable();
    t.mSurface->BindTexture();
    EXPECT_EQ(t.mSurface->KeptSurface(), before);
    EXPECT_EQ(t.mWidth, 64);
}

// Once uploaded, a picture lives on the card alone; whoever reads it later reads it back
// from there, and a new display gets it again whole.
TEST_F(UploadTest, DroppedPictureIsReadBackAndDrawnAfterADisplayModeChange)
{
    Image picture = TestPicture(40, 24);
    Texture t(&picture);
    ASSERT_NE(t.mSurface->TextureNumber(), 0u);
    EXPECT_EQ(t.mSurface->KeptSurface(), nullptr);
    EXPECT_EQ(t.mSurface->PictureBits(), 32);

    FXImage copy;
    copy.Copy(&t);
    EXPECT_EQ(copy.mBits, picture.mBits) << "the picture read back from the card";
    int w = 0, h = 0;
    // This reads row 5, columns 18 to 21, from the picture read back. The half point is at 20, so
    // 18 and 19 are opaque and 20 and 21 are clear.
    unsigned char* alpha = t.mSurface->CreateAlphaArray(18, 5, 22, 6, &w, &h);
    ASSERT_EQ(w, 4);
    const unsigned char halves[] = {255, 255, 0, 0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(alpha[i], halves[i]) << "alpha across the middle, byte " << i;
    std::free(alpha);

    for (const auto& [width, height] : {std::pair{640, 480}, std::pair{800, 600}})
    {
        gG.ChangeDisplayMode(width, height, false);
        EXPECT_NE(t.mSurface->TextureNumber(), 0u) << "uploaded into the new display at once";
        EXPECT_EQ(t.mSurface->KeptSurface(), nullptr) << "and dropped again";
        gG.BeginRender();
        gG.Clear(Color(0, 0, 0, 1));
        DrawTexture(t, 0, 0, 40, 24);
        // Page pixels at whole multiples of 5 land on whole window pixels at both sizes.
        const float scale = float(width) / 800.0f;
        for (const auto& [x, y] : {std::pair{5, 5}, std::pair{15, 20}, std::pair{10, 10}})
        {
            std::array<int, 4> p = ScreenPixel(int(float(x) * scale), int(float(y) * scale));
            EXPECT_NEAR(p[0], x, 1) << width << ": red tells the column " << x;
            EXPECT_NEAR(p[1], y, 1) << width << ": green tells the row " << y;
            EXPECT_EQ(p[2], 200);
        }
        EXPECT_EQ(ScreenPixel(int(30.0f * scale), int(10.0f * scale))[2], 0)
            << "the clear half stays clear";
    }
}

TEST_F(UploadTest, FocusChangeKeepsTexturesAndANewDisplayUploadsThemAgain)
{
    Image picture = TestPicture(16, 16);
    Texture t(&picture);
    unsigned int name = t.mSurface->TextureNumber();
    ASSERT_NE(name, 0u);

    // Losing and regaining focus leaves nothing to recover and keeps the same texture name.
    gG.Activate(false);
    gG.Activate(true);
    gG.BeginRender();
    EXPECT_FALSE(gG.mRecoverPending);
    EXPECT_EQ(t.mSurface->TextureNumber(), name) << "a focus change loses no texture";
    EXPECT_FALSE(t.mSurface->mUploadPending);

    // A texture still waiting for its first upload waits on for its first bind.
    mApp->mLoading = true;
    Texture waiting(&picture);
    mApp->mLoading = false;
    gG.ChangeDisplayMode(640, 480, false);
    EXPECT_EQ(waiting.mSurface->TextureNumber(), 0u) << "the new display forgot the name";
    EXPECT_TRUE(waiting.mSurface->mUploadPending);

    gG.BeginRender();
    gG.Clear(Color(0, 0, 0, 1));
    DrawTexture(waiting, 0, 0, 16, 16);
    EXPECT_NE(waiting.mSurface->TextureNumber(), 0u);
    // The 800 by 600 page on a 640 by 480 window: page (5, 5) is window (4, 4).
    EXPECT_EQ(ScreenPixel(4, 4)[2], 200);
    // The texture uploaded before the mode change also draws in the new display. Page (5, 5) lands
    // on window (4, 4), so red is 5.
    DrawTexture(t, 0, 0, 16, 16);
    EXPECT_EQ(ScreenPixel(4, 4)[0], 5);
}

TEST_F(UploadTest, RecoverInALiveContextDeletesTheOldName)
{
    Image picture = TestPicture(16, 16);
    Texture t(&picture);
    GLuint name = t.mSurface->TextureNumber();
    ASSERT_TRUE(glIsTexture(name));
    // Recover reads the picture back, deletes the live name, and marks the texture both pending
    // and recovered. The next draw uploads it again.
    t.mSurface->Recover();
    EXPECT_FALSE(glIsTexture(name));
    EXPECT_TRUE(t.mSurface->mUploadPending);
    EXPECT_TRUE(t.mSurface->mRecovered);
    ASSERT_NE(t.mSurface->KeptSurface(), nullptr) << "the picture came back before the name went";
    DrawTexture(t, 0, 0, 16, 16);
    EXPECT_EQ(ScreenPixel(3, 5)[1], 5);
}

TEST_F(UploadTest, TextureFreedOnAnotherThreadIsDeletedByTheMainThread)
{
    Image picture = TestPicture(16, 16);
    auto t = std::make_unique<Texture>(&picture);
    GLuint name = t->mSurface->TextureNumber();
    ASSERT_TRUE(glIsTexture(name));
    // The texture is destroyed on the loader thread, but its name stays valid until the main
    // thread's BeginRender deletes it.
    std::thread loader([&t]() { t.reset(); });
    loader.join();
    EXPECT_TRUE(glIsTexture(name)) << "the other thread made no OpenGL call";
    gG.BeginRender();
    EXPECT_FALSE(glIsTexture(name));
}

TEST_F(UploadTest, TextureMadeOnAnotherThreadUploadsOnTheMainThread)
{
    Image picture = TestPicture(16, 16);
    std::unique_ptr<Texture> t;
    // The texture is built on another thread and gets no name there. The first draw on the main
    // thread uploads it, and window (2, 3) then shows green 3.
    std::thread loader([&]() { t = std::make_unique<Texture>(&picture); });
    loader.join();
    EXPECT_EQ(t->mSurface->TextureNumber(), 0u);
    DrawTexture(*t, 0, 0, 16, 16);
    EXPECT_NE(t->mSurface->TextureNumber(), 0u);
    EXPECT_EQ(ScreenPixel(2, 3)[1], 3);
}

} // namespace
