// Screen capture through a copy of the front buffer into a rectangle texture.
#include "gfx/Screenshot.h"

#include <SDL_opengl.h>

#include <utility>

#include "core/Color.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Texture.h"

Screenshot::Screenshot()
{
    MakeScreenshotTexture();
}

Screenshot::~Screenshot() = default;

void Screenshot::Release()
{
    // The sprite must not go on drawing a texture that is gone; it shares the next one.
    mSprite.Clean();
    mTexture.reset();
}

void Screenshot::Recover()
{
    MakeScreenshotTexture();
}

void Screenshot::MakeScreenshotTexture()
{
    Release();
    Image blank;
    blank.MakeBlank(gG.mScreenWidth, gG.mScreenHeight, true);
    mTexture = std::make_unique<Texture>(&blank);
    mShotWidth = gG.mScreenWidth;
    mShotHeight = gG.mScreenHeight;
    mShotDepth = gG.mColorDepth;
    mShotFullscreen = gG.mFullscreen;
}

bool Screenshot::DisplayChanged() const
{
    return gG.mScreenWidth != mShotWidth || gG.mScreenHeight != mShotHeight ||
        gG.mColorDepth != mShotDepth || gG.mFullscreen != mShotFullscreen;
}

void Screenshot::Snap()
{
    if (DisplayChanged() || !mTexture)
        MakeScreenshotTexture();
    if (!gG.CanTalkToGL() || !mTexture->mSurface)
        return;
    // Binding uploads the blank picture first, so the texture has a name to copy into.
    mTexture->mSurface->BindTexture();
    glReadBuffer(GL_FRONT);
    glCopyTexImage2D(GL_TEXTURE_RECTANGLE_ARB, 0, GL_RGB, 0, 0, mShotWidth, mShotHeight, 0);
    glReadBuffer(GL_BACK);
    mTexture->mSurface->mOpaque = true;
}

Sprite* Screenshot::GetSprite()
{
    if (mSprite.IsRealized() || !mTexture)
        return &mSprite;
    mSprite.Share(mTexture.get(),
                  Rect(0.0f, 0.0f, float(mTexture->mWidth), float(mTexture->mHeight)));
    // OpenGL copies the bottom row first; the sprite reads the rows the other way round.
    std::swap(mSprite.mTextureRect.mY, mSprite.mTextureRect.mHeight);
    mSprite.Optimize();
    return &mSprite;
}

void Screenshot::ExportToScreen()
{
    if (!mTexture)
        return;
    const float w = float(gG.mPageWidth);
    const float h = float(gG.mPageHeight);
    // The bottom corners come first and so take the texture's first rows, which hold the
    // bottom of the capture.
    const Point corners[] = {Point(0.0f, h), Point(w, h), Point(0.0f, 0.0f), Point(w, 0.0f)};
    const Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const Color colors[] = {white, white, white, white};
    gG.FillRectEX(corners, colors, mTexture.get(), Rect(0.0f, 0.0f, 1.0f, 1.0f));
}
