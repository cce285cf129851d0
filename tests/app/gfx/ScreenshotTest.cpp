// The screen capture under Xvfb: a shown frame captured and drawn back over the page and
// as a sprite, read back by a few pixels; the texture kept or made again as the display
// changes, and the sprite never left on a texture that is gone.
#include "gfx/Screenshot.h"

#include <gtest/gtest.h>

#include <array>

#include <SDL_opengl.h>

#include "DisplayFixture.h"
#include "gfx/Graphics.h"
#include "gfx/Texture.h"

namespace {

using Rgb = std::array<int, 3>;

class ScreenshotTest : public PageFrameFixture
{
protected:
    // Red above, green below, a blue square in the top-left corner, drawn straight into
    // the front buffer, where the capture reads what is shown (under Xvfb a buffer swap
    // does not reach the front buffer that OpenGL reads). The back buffer stays black.
    static void ShowPicture()
    {
        glDrawBuffer(GL_FRONT);
        Fill(Color(1, 0, 0), 0, 0, 800, 300);
        Fill(Color(0, 1, 0), 0, 300, 800, 300);
        Fill(Color(0, 0, 1), 0, 0, 100, 100);
        glFinish();
        glDrawBuffer(GL_BACK);
    }

    static void Fill(Color c, float x, float y, float w, float h)
    {
        gG.SetColor(c);
        gG.FillRect(x, y, w, h);
        gG.SetColor(Color(1, 1, 1, 1));
    }

    Rgb Pixel(int x, int y) const
    {
        const std::array<int, 4> p = ScreenPixel(x, y);
        return {p[0], p[1], p[2]};
    }

    void ExpectThePicture(const char* how)
    {
        EXPECT_EQ(Pixel(50, 50), (Rgb{0, 0, 255})) << how << ": blue corner at the top left";
        EXPECT_EQ(Pixel(400, 150), (Rgb{255, 0, 0})) << how << ": red above";
        EXPECT_EQ(Pixel(400, 450), (Rgb{0, 255, 0})) << how << ": green below";
        EXPECT_EQ(Pixel(50, 550), (Rgb{0, 255, 0})) << how << ": no blue at the bottom";
    }
};

} // namespace

TEST_F(ScreenshotTest, CaptureDrawnBackOverThePageAndAsASprite)
{
    Screenshot shot;
    ShowPicture();
    shot.Snap();
    ASSERT_EQ(Pixel(400, 150), (Rgb{0, 0, 0})) << "the back buffer was cleared";

    shot.ExportToScreen();
    ExpectThePicture("over the page");

    gG.Clear(Color(0, 0, 0, 1));
    Sprite* sprite = shot.GetSprite();
    ASSERT_TRUE(sprite->IsRealized());
    EXPECT_EQ(sprite->mWidth, 800);
    EXPECT_EQ(sprite->mHeight, 600);
    sprite->Draw(0.0f, 0.0f);
    ExpectThePicture("as a sprite");
}

TEST_F(ScreenshotTest, TextureIsKeptUntilTheDisplayChanges)
{
    Screenshot shot;
    Texture* made = shot.mTexture.get();
    shot.Snap();
    shot.Snap();
    EXPECT_EQ(shot.mTexture.get(), made) << "same display, same texture";
    Sprite* sprite = shot.GetSprite();
    EXPECT_EQ(shot.GetSprite(), sprite);
    EXPECT_EQ(sprite->GetTexture(), made);

    gG.mFullscreen = !gG.mFullscreen;
    shot.Snap();
    gG.mFullscreen = !gG.mFullscreen;
    EXPECT_EQ(shot.mShotFullscreen, !gG.mFullscreen) << "recorded with the new texture";
    EXPECT_FALSE(sprite->IsRealized()) << "the old texture is gone, so the sprite lets it go";
    EXPECT_EQ(shot.GetSprite(), sprite) << "the same sprite";
    EXPECT_EQ(sprite->GetTexture(), shot.mTexture.get()) << "now showing the new texture";
}

TEST_F(ScreenshotTest, NoTextureNoSprite)
{
    Screenshot shot;
    shot.Release();
    EXPECT_FALSE(shot.GetSprite()->IsRealized());
    shot.ExportToScreen();
    EXPECT_EQ(Pixel(400, 300), (Rgb{0, 0, 0})) << "nothing drawn";
    shot.Snap();
    EXPECT_NE(shot.mTexture, nullptr) << "a capture makes its texture again";
}
