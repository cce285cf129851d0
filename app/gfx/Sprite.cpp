// Sprite loading, texture re-use, quad building, placement, drawing and picking.
#include "gfx/Sprite.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>

#include "core/Math.h"
#include "core/RunState.h"
#include "gfx/Graphics.h"
#include "gfx/Image.h"
#include "gfx/Texture.h"

namespace {

constexpr float kOpaqueByte = 255.0f;
constexpr float kQuarterTurn = 90.0f;
constexpr float kFullTurn = 360.0f;
constexpr int kQuarters = 4;
// Only pictures about as large as the page are drawn in pieces: there the pixels blended
// for nothing are most of a frame's cost.
constexpr int kLeastTiledArea = 640 * 480;
// Only a picture with an alpha byte a pixel tells its clear and opaque parts apart.
constexpr int kAlphaBits = 32;

bool Quitting()
{
    const RunState* run = RunState::Current();
    return run && run->mQuit;
}

} // namespace

Sprite::Sprite()
{
    ResetShader();
}

Sprite::Sprite(String name) : Sprite()
{
    Load(name);
    ResetShader();
}

Sprite::Sprite(Image* image, Rect rect) : Sprite()
{
    mSharedTexture = true;
    Load(image, rect);
}

Sprite::Sprite(Texture* texture, Rect rect) : Sprite()
{
    Share(texture, rect);
}

void Sprite::Share(Texture* texture, Rect rect)
{
    Clean();
    mSharedTexture = true;
    mTexture = texture;
    float left = rect.mX;
    float top = rect.mY;
    float right = rect.mX + rect.mWidth;
    float bottom = rect.mY + rect.mHeight;
    bool fractions = texture->mWrappable || texture->mSplatted;
    if (fractions)
    {
        float w = float(texture->mWidth);
        float h = float(texture->mHeight);
        mTextureRect = texture->AdjustTextureRect(Rect(left / w, top / h, right / w, bottom / h));
    }
    else
    {
        mTextureRect = Rect(left, top, right, bottom);
    }
    mWidth = Trunc(rect.mWidth);
    mHeight = Trunc(rect.mHeight);
    mShader.mTexture = texture;
    Realize(nullptr);
}

Sprite::~Sprite()
{
    Clean();
}

void Sprite::ResetShader()
{
    for (int corner = 0; corner < 2; ++corner)
        for (int channel = 0; channel < Shader::kChannels; ++channel)
            mShader.mCornerColors[corner * Shader::kChannels + channel] = 1.0f;
    mShader.mTranslucent = false;
}

void Sprite::Clean()
{
    mShader.mTexture = nullptr;
    if (!mSharedTexture)
    {
        mOwnTexture.reset();
        mTexture = nullptr;
    }
    ForgetPictureMaps();
    mAlphaMapWidth = 0;
    mAlphaMapHeight = 0;
    mRealized = false;
}

// A picture loaded from a file always gets a texture of its own: a texture that was
// shared before belongs to someone else and cannot take the new picture.
void Sprite::DropSharedTexture()
{
    if (!mSharedTexture)
        return;
    mSharedTexture = false;
    mTexture = nullptr;
}

void Sprite::LoadPicture(Image* picture)
{
    DropSharedTexture();
    mWidth = picture->mWidth;
    mHeight = picture->mHeight;
    Realize(picture);
}

void Sprite::Load(String name)
{
    Clean();
    if (Quitting())
        return;
    if (mStatic && gG.mSafeMode)
    {
        LoadStatic(name);
        return;
    }
    Image picture(name, nullptr);
    LoadPicture(&picture);
}

void Sprite::Load(String name, String mask)
{
    Clean();
    if (Quitting())
        return;
    Image picture(name, mask);
    LoadPicture(&picture);
}

void Sprite::LoadStatic(String name)
{
    if (Quitting())
        return;
    if (!gG.mSafeMode)
    {
        Load(name);
        return;
    }
    Clean();
    mStatic = true;
    Image picture(name, nullptr);
    LoadPicture(&picture);
}

void Sprite::MakeStatic()
{
    if (gG.mSafeMode)
        mStatic = true;
}

bool Sprite::CanReuseTexture(const Image* image, float width, float height) const
{
    return image && !gG.mSafeMode && mTexture && !mSharedTexture && float(mWidth) == width &&
        float(mHeight) == height && !mTexture->mSplatted;
}

void Sprite::Load(Image* image, Rect rect)
{
    if (!image || rect.mWidth <= 0.0f || rect.mHeight <= 0.0f)
    {
        Clean();
        return;
    }
    int x = Trunc(rect.mX);
    int y = Trunc(rect.mY);
    int width = Trunc(rect.mWidth);
    int height = Trunc(rect.mHeight);
    Image part;
    part.Copy(image, x, y, width, height);
    // The texture gets exactly the asked rectangle, never the whole source picture.
    if (CanReuseTexture(image, rect.mWidth, rect.mHeight))
    {
        mTexture->CopyImage(&part);
        // Picking must see the new picture, not the one the map was built from.
        ForgetPictureMaps();
        return;
    }
    Clean();
    mWidth = width;
    mHeight = height;
    ResetShader();
    mSharedTexture = false;
    mTexture = nullptr;
    Realize(&part);
}

void Sprite::Load(Image* image)
{
    if (image && CanReuseTexture(image, float(image->mWidth), float(image->mHeight)))
    {
        mTexture->CopyImage(image);
        ForgetPictureMaps();
        return;
    }
    Clean();
    if (image)
        Load(image, Rect(0.0f, 0.0f, float(image->mWidth), float(image->mHeight)));
}

// Turns the picture (or, with none, the shared texture) into a drawable sprite.
void Sprite::Realize(Image* picture)
{
    mRealized = false;
    if (!mSharedTexture)
    {
        mWrapApplied = false;
        mOwnTexture = std::make_unique<Texture>(picture);
        mTexture = mOwnTexture.get();
        mShader.mTexture = mTexture;
        mTexture->mMode = Texture::kModeClamp;
        mTextureRect = Rect(0.0f, 0.0f, float(mWidth), float(mHeight));
        if (mWrappable)
            EnsureWrappable();
        if (mBorder)
        {
            // The whole picture, border included, is squeezed onto the smaller quad.
            mTexture->mMode = Texture::kModeRepeat;
            mWidth -= kBorderTrim;
            mHeight -= kBorderTrim;
        }
    }
    Optimize();
    mRealized = true;
}

void Sprite::EnsureWrappable()
{
    if (!mTexture || mWrapApplied)
        return;
    float w = float(mWidth);
    float h = float(mHeight);
    mTextureRect = Rect(mTextureRect.mX / w, mTextureRect.mY / h, mTextureRect.mWidth / w,
                        mTextureRect.mHeight / h);
    mTexture->EnsureWrappable();
    float sx = w / float(mTexture->mWidth);
    float sy = h / float(mTexture->mHeight);
    mTextureRect = Rect(mTextureRect.mX * sx, mTextureRect.mY * sy, mTextureRect.mWidth * sx,
                        mTextureRect.mHeight * sy);
    ForgetPictureMaps();
    mWrapApplied = true;
}

void Sprite::Optimize()
{
    mVertexBuffer.Go(kQuadVertices, false);
    Vertex2DD* v = mVertexBuffer.Lock();
    float halfW = 0.5f * float(mWidth);
    float halfH = 0.5f * float(mHeight);
    const Rect& t = mTextureRect;
    v[0] = Vertex2DD{-halfW, -halfH, 0.0f, t.mX, t.mY};
    v[1] = Vertex2DD{halfW, -halfH, 0.0f, t.mWidth, t.mY};
    v[2] = Vertex2DD{-halfW, halfH, 0.0f, t.mX, t.mHeight};
    v[3] = Vertex2DD{halfW, halfH, 0.0f, t.mWidth, t.mHeight};
    mVertexBuffer.Unlock();
}

bool Sprite::IsSplatted() const
{
    return mTexture && mTexture->mSplatted;
}

Matrix Sprite::TopLeftMatrix(float x, float y) const
{
    Matrix m;
    m.Translate(x + float(mWidth / 2), y + float(mHeight / 2), 0.0f);
    return m;
}

Matrix Sprite::CenterMatrix(float x, float y) const
{
    Matrix m;
    m.Translate(x, y, 0.0f);
    return m;
}

Matrix Sprite::ExMatrix(float x, float y, float degrees, float scale) const
{
    Matrix m;
    if (degrees != 0.0f)
        m.RotateZ(degrees);
    if (scale != 1.0f)
        m.Scale(scale, scale, scale);
    m.Translate(x, y, 0.0f);
    return m;
}

void Sprite::Draw(const Matrix& world)
{
    Reference();
    // A picture that could not be loaded has no size and nothing to show.
    if (!mRealized || !mTexture || mWidth <= 0 || mHeight <= 0)
        return;
    gG.Go2D();
    gG.SetShader(mShader);
    gG.SetWorldMatrix(world);
    bool sharp = mSharpen && !gG.ShouldFilterTextures(&world);
    if (sharp)
    {
        gG.PushFilter();
        gG.SetFilter(false);
    }
    // A turned picture goes whole: the corners of one row's pieces meet the middle of the
    // next row's edges, and turned, such a meeting can leave a pixel of the page showing.
    const bool turned = world.At(0, 1) != 0.0f || world.At(1, 0) != 0.0f;
    if (!turned && DrawsInTiles())
        mTiles.Draw();
    else
        gG.DrawShapeVB(&mVertexBuffer, kQuadVertices, 0);
    if (sharp)
        gG.PopFilter();
}

void Sprite::ForgetPictureMaps()
{
    mAlphaMap.reset();
    mTiles.Clear();
    mTilesPlanned = false;
}

// Only a picture on an ordinary texture, quad and texture rectangle of one size: a bordered
// one is squeezed onto its quad, and a repeating one keeps its coordinates as fractions.
bool Sprite::DrawsInTiles()
{
    if (!mTiled || mTilesPlanned)
        return mTiled && mTiles.Planned();
    if (!mTexture->mLoaded || !mTexture->mSurface)
        return false;
    mTilesPlanned = true;
    CP_Texture& surface = *mTexture->mSurface;
    if (mWidth * mHeight < std::max(SpriteTiles::kLeastArea, kLeastTiledArea) || surface.mOpaque ||
        surface.mPowerOfTwo || mBorder || IsSplatted() || surface.PictureBits() != kAlphaBits)
        return false;
    if (!mAlphaMap)
        BuildAlphaMap();
    // A piece's texels are its pixels only where the picture is drawn texel for pixel.
    const Rect& t = mTextureRect;
    if (t.mX != std::trunc(t.mX) || t.mY != std::trunc(t.mY) || t.mWidth - t.mX != float(mWidth) ||
        t.mHeight - t.mY != float(mHeight))
        return false;
    if (!mAlphaMap || mAlphaMapWidth != mWidth || mAlphaMapHeight != mHeight)
        return false;
    return mTiles.Plan(mAlphaMap.get(), mWidth, mHeight, mTextureRect);
}

void Sprite::Draw(float x, float y)
{
    Draw(TopLeftMatrix(x, y));
}

void Sprite::Center(float x, float y)
{
    Draw(CenterMatrix(x, y));
}

void Sprite::DrawEx(float x, float y, float degrees, float scale)
{
    Draw(ExMatrix(x, y, degrees, scale));
}

std::optional<Rect> Sprite::ProgressClipH(float x, float y, float fraction, int direction) const
{
    float left = float(Trunc(x));
    float top = float(Trunc(y));
    if (direction >= 1)
        return Rect(left, top, float(Trunc(fraction * float(mWidth))), float(mHeight));
    if (direction < 0)
    {
        int hidden = static_cast<int>(mWidth * (1.0 - double(fraction)));
        return Rect(left + float(hidden), top, float(Trunc(float(mWidth) * fraction)),
                    float(mHeight));
    }
    return std::nullopt;
}

std::optional<Rect> Sprite::ProgressClipV(float x, float y, float fraction, int direction) const
{
    float left = float(Trunc(x));
    float top = float(Trunc(y));
    if (direction >= 1)
        return Rect(left, top, float(mWidth), float(Trunc(fraction * float(mHeight))));
    if (direction < 0)
    {
        int hidden = static_cast<int>(mHeight * (1.0 - double(fraction)));
        return Rect(left, top + float(hidden), float(mWidth),
                    float(Trunc(float(mHeight) * fraction)));
    }
    return std::nullopt;
}

void Sprite::DrawClipped(float x, float y, const std::optional<Rect>& clip)
{
    gG.PushClip();
    if (clip)
        gG.Clip(clip->mX, clip->mY, clip->mWidth, clip->mHeight);
    Draw(x, y);
    gG.PopClip();
}

void Sprite::ProgressDrawH(float x, float y, float fraction, int direction)
{
    DrawClipped(float(Trunc(x)), float(Trunc(y)), ProgressClipH(x, y, fraction, direction));
}

void Sprite::ProgressDrawV(float x, float y, float fraction, int direction)
{
    DrawClipped(x, y, ProgressClipV(x, y, fraction, direction));
}

// Quarter k sweeps clockwise from 12, 3, 6 or 9 o'clock up to the sweep angle. Where
// the ray from the centre misses an edge of the quarter, that corner of the strip falls
// back on the quarter's corner or on a neighbouring vertex, giving an empty triangle.
std::array<Point, 4> Sprite::PieQuarter(int k, float fraction) const
{
    float w = float(mWidth);
    float h = float(mHeight);
    float angle = std::min(fraction * kFullTurn, kQuarterTurn * float(k));
    Point dir = gMath.AngleToVector(angle);
    Line ray(Point(0.0f, 0.0f), Point(w * dir.mX, h * dir.mY));
    Point tl(-0.5f * w, -0.5f * h), br(0.5f * w, 0.5f * h);
    auto hit = [&](Point a, Point b, Point fallback) {
        Point p;
        return ray.Intersect(Line(a, b), &p) ? p : fallback;
    };
    Point top[2] = {tl, Point(br.mX, tl.mY)};
    Point right[2] = {Point(br.mX, tl.mY), br};
    Point bottom[2] = {Point(tl.mX, br.mY), br};
    Point left[2] = {tl, Point(tl.mX, br.mY)};
    float cx = float(mWidth / 2);
    float cy = float(mHeight / 2);
    Point centre(0.0f, 0.0f);
    std::array<Point, 4> v;
    switch (k)
    {
    case 1:
        v[0] = Point(0.0f, -0.5f * h);
        v[1] = hit(top[0], top[1], Point(cx, -cy));
        v[2] = centre;
        v[3] = hit(right[0], right[1], v[1]);
        break;
    case 2:
        v[0] = centre;
        v[1] = Point(0.5f * w, 0.0f);
        v[3] = hit(right[0], right[1], Point(cx, cy));
        v[2] = hit(bottom[0], bottom[1], v[3]);
        break;
    case 3:
        v[1] = centre;
        v[2] = hit(bottom[0], bottom[1], Point(-cx, cy));
        v[3] = Point(0.0f, 0.5f * h);
        v[0] = hit(left[0], left[1], v[2]);
        break;
    default:
        v[0] = hit(left[0], left[1], Point(-cx, -cy));
        v[1] = hit(top[0], top[1], v[0]);
        v[2] = Point(-0.5f * w, 0.0f);
        v[3] = centre;
        break;
    }
    return v;
}

void Sprite::ProgressDrawCircle(float x, float y, float fraction)
{
    if (fraction <= 0.0f)
        return;
    Reference();
    if (!mRealized || !mTexture || mWidth <= 0 || mHeight <= 0)
        return;
    gG.Go2D();
    gG.SetShader(mShader);
    gG.SetWorldMatrix(CenterMatrix(x, y));
    VertexBuffer2D quarter;
    quarter.Go(kQuadVertices, false);
    const Rect& t = mTextureRect;
    for (int k = 1; k <= kQuarters && fraction > float(k - 1) / float(kQuarters); ++k)
    {
        std::array<Point, 4> corners = PieQuarter(k, fraction);
        Vertex2DD* v = quarter.Lock();
        for (int i = 0; i < kQuadVertices; ++i)
        {
            float fx = corners[i].mX / float(mWidth) + 0.5f;
            float fy = corners[i].mY / float(mHeight) + 0.5f;
            v[i] = Vertex2DD{corners[i].mX, corners[i].mY, 0.0f, t.mX + (t.mWidth - t.mX) * fx,
                             t.mY + (t.mHeight - t.mY) * fy};
        }
        quarter.Unlock();
        gG.DrawShapeVB(&quarter, kQuadVertices, 0);
    }
}

// The alpha map covers the picture's texels; a power-of-two texture keeps its
// coordinates as fractions, which are turned back into texels first.
void Sprite::BuildAlphaMap()
{
    Rect area = mTextureRect;
    if (mTexture->mWrappable)
    {
        float w = float(mTexture->mWidth);
        float h = float(mTexture->mHeight);
        area = Rect(area.mX * w, area.mY * h, area.mWidth * w, area.mHeight * h);
    }
    int w = 0;
    int h = 0;
    mAlphaMap.reset(mTexture->mSurface->CreateAlphaArray(
        Trunc(area.mX), Trunc(area.mY), Trunc(area.mWidth), Trunc(area.mHeight), &w, &h));
    mAlphaMapWidth = w;
    mAlphaMapHeight = h;
}

float Sprite::Pick(int x, int y)
{
    if (!mRealized || x < 0 || y < 0 || x >= mWidth || y >= mHeight)
        return 0.0f;
    if (!mAlphaMap)
    {
        if (!mTexture || !mTexture->mSurface)
            return 0.0f;
        if (!mTexture->mLoaded)
            return 1.0f;
        BuildAlphaMap();
    }
    if (!mAlphaMap || x >= mAlphaMapWidth || y >= mAlphaMapHeight)
        return 0.0f;
    return float(mAlphaMap.get()[y * mAlphaMapWidth + x]) / kOpaqueByte;
}
