// The drawing half of Graphics: colour and tint, translation, clip rectangle, world
// matrix, blending, texture and filter state with their stacks, and the primitives.
// Every primitive goes through the software clipping of PolygonClip.h.
#include "gfx/Graphics.h"

#include <SDL_opengl.h>

#include <cmath>

#include "core/RectComplex.h"
#include "core/Region.h"
#include "gfx/DrawCensus.h"
#include "gfx/GraphicDevice.h"
#include "gfx/PolygonClip.h"
#include "gfx/Texture.h"

namespace {

// Plain fills have no texture; their vertices still sit in front of the far plane.
constexpr float kFillDepth = 1.0f;

// Blending is left as the last primitive set it and changed only when a primitive needs
// it otherwise, so a run of draws changes no OpenGL state between them (a software
// renderer re-validates on every change). Alpha blending is left off where it cannot
// change a pixel: an opaque fragment replaces what lies under it, blended or not, and
// skipping the read of what lies under it is much of the cost of a large picture.
void ApplyBlend(bool opaque)
{
    bool additive = gG.mBlendMode == Graphics::kBlendAdditive;
    int enabled = additive || !opaque || gG.mRenderWhite ? Graphics::kGLOn : Graphics::kGLOff;
    if (gG.mBlendEnabled != enabled)
    {
        if (enabled == Graphics::kGLOn)
            glEnable(GL_BLEND);
        else
            glDisable(GL_BLEND);
        gG.mBlendEnabled = enabled;
    }
    int function = additive ? Graphics::kBlendAdditive : Graphics::kBlendAlpha;
    if (enabled == Graphics::kGLOff || gG.mBlendFunction == function)
        return;
    glBlendFunc(GL_SRC_ALPHA, additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    gG.mBlendFunction = function;
}

// Whether every fragment of the primitive is opaque: the current colour or every vertex
// colour has an alpha of 1, and the bound texture (if any) is opaque.
bool Opaque(const Vertex2DD*, int)
{
    return gG.mShaderOpaque;
}

bool Opaque(const Vertex2DManual* v, int n)
{
    if (!gG.mTextureOpaque)
        return false;
    for (int i = 0; i < n; ++i)
    {
        if (v[i].a != 1.0f)
            return false;
    }
    return true;
}

// Whether every vertex's texture coordinate is its position moved by the same whole
// number of texels in each axis: then every pixel centre samples a texel centre.
template <class V>
bool TexelForPixel(const V* v, int n)
{
    float du = v[0].u - v[0].x;
    float dv = v[0].v - v[0].y;
    if (du != std::trunc(du) || dv != std::trunc(dv))
        return false;
    for (int i = 1; i < n; ++i)
    {
        if (v[i].u - v[i].x != du || v[i].v - v[i].y != dv)
            return false;
    }
    return true;
}

template <class V>
void BeginPrimitive(const V* v, int n)
{
    ApplyBlend(Opaque(v, n));
    gG.SampleRectangleTexture(n > 0 && TexelForPixel(v, n));
    if (gG.mRenderWhite)
    {
        // The texture only lends its alpha: a silhouette in the current colour.
        const float colour[4] = {gG.mColor.mRed, gG.mColor.mGreen, gG.mColor.mBlue,
                                 gG.mColor.mAlpha};
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_BLEND);
        glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, colour);
    }
}

template <class V>
void CountPixels(int strip, const V* v, int n)
{
    if (!gG.mCensus)
        return;
    double area = DrawCensus::Area(strip, &v->x, sizeof(V) / sizeof(float), n);
    gG.mCensus->Count(gG.mBoundTexture, area, gG.mBlendEnabled == Graphics::kGLOn,
                      gG.mBlendEnabled == Graphics::kGLOn &&
                          gG.mBlendFunction == Graphics::kBlendAdditive);
}

void EndPrimitive()
{
    if (gG.mRenderWhite)
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
}

GLenum PrimitiveKind(int strip)
{
    return strip ? GL_TRIANGLE_STRIP : GL_TRIANGLE_FAN;
}

// Positions and texture coordinates straight from the vertices.
template <class V>
void PointArrays(const V* v)
{
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(V), &v->x);
    glTexCoordPointer(2, GL_FLOAT, sizeof(V), &v->u);
}

Vertex2DManual Corner(Point p, const Color& c)
{
    Vertex2DManual v;
    v.x = p.mX;
    v.y = p.mY;
    v.z = kFillDepth;
    v.r = c.mRed;
    v.g = c.mGreen;
    v.b = c.mBlue;
    v.a = c.mAlpha;
    return v;
}

} // namespace

// Vertex arrays rather than one call per vertex: the driver takes the strip in one piece.
void DrawPrimitive(int strip, const Vertex2DD* v, int n)
{
    BeginPrimitive(v, n);
    PointArrays(v);
    glDrawArrays(PrimitiveKind(strip), 0, n);
    CountPixels(strip, v, n);
    EndPrimitive();
}

void DrawPrimitive(int strip, const Vertex2DManual* v, int n)
{
    BeginPrimitive(v, n);
    PointArrays(v);
    glEnableClientState(GL_COLOR_ARRAY);
    glColorPointer(4, GL_FLOAT, sizeof(Vertex2DManual), &v->r);
    glDrawArrays(PrimitiveKind(strip), 0, n);
    glDisableClientState(GL_COLOR_ARRAY);
    CountPixels(strip, v, n);
    EndPrimitive();
}

void DrawPoly(const Rect* clip, const Vertex2DD* v, int n, const Matrix& m)
{
    DrawPoly(clip, v, n, m,
             [](int strip, const Vertex2DD* p, int k) { DrawPrimitive(strip, p, k); });
}

void DrawPoly(const Rect* clip, const Vertex2DManual* v, int n, const Matrix& m)
{
    DrawPoly(clip, v, n, m,
             [](int strip, const Vertex2DManual* p, int k) { DrawPrimitive(strip, p, k); });
}

void Graphics::SetColor(Color c)
{
    mSetColor = c;
    mColor = c;
    if (mTintOn)
    {
        mColor.mRed *= mTint.mRed;
        mColor.mGreen *= mTint.mGreen;
        mColor.mBlue *= mTint.mBlue;
        mColor.mAlpha *= mTint.mAlpha;
    }
}

void Graphics::PushColor()
{
    mColorStack.push_back(mColor);
}

void Graphics::PopColor()
{
    if (mColorStack.empty())
        return;
    mColor = mColorStack.back();
    mColorStack.pop_back();
}

void Graphics::PushTranslate()
{
    mTranslateStack.push_back(mTranslate);
}

void Graphics::PopTranslate()
{
    if (mTranslateStack.empty())
        return;
    mTranslate = mTranslateStack.back();
    mTranslateStack.pop_back();
}

void Graphics::PushClip()
{
    mClipStack.push_back(mClipRect);
}

// The restored rectangle lies on whole pixels relative to the current translation.
void Graphics::PopClip()
{
    if (mClipStack.empty())
        return;
    Rect saved = mClipStack.back();
    mClipStack.pop_back();
    float tx = mTranslate.mX;
    float ty = mTranslate.mY;
    mClipRect = Rect(tx + std::trunc(saved.mX - tx), ty + std::trunc(saved.mY - ty),
                     std::trunc(saved.mWidth), std::trunc(saved.mHeight));
}

void Graphics::PushFilter()
{
    mFilterStack.push_back(mFilterMode);
}

void Graphics::PopFilter()
{
    if (mFilterStack.empty())
        return;
    int saved = mFilterStack.back();
    mFilterStack.pop_back();
    SetFilter(saved == kFilterLinear);
}

void Graphics::Clip(float x, float y, float w, float h)
{
    mClipRect = Rect(x + mTranslate.mX, y + mTranslate.mY, w, h);
}

void Graphics::Clip()
{
    mClipRect = Rect(kClipEverything, kClipEverything, kClipEverythingSize, kClipEverythingSize);
}

void Graphics::SetWorldMatrix(const Matrix& m)
{
    mWorldMatrix = m;
    mWorldMatrix.Translate(mTranslate.mX, mTranslate.mY, 0.0f);
}

bool Graphics::ShouldFilterTextures(const Matrix* m) const
{
    if (mForceFilter || mPageWidth != mScreenWidth || mPageHeight != mScreenHeight ||
        mDisplayTransformed)
        return true;
    return m && (m->IsFractionalTranslate() || m->IsRotatedOrScaled());
}

void Graphics::SetFilter(bool linear)
{
    int wanted = linear ? kFilterLinear : kFilterNearest;
    if (mFilterMode == wanted)
        return;
    mFilterMode = wanted;
    GLint filter = linear ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
}

bool Graphics::PageOnScreenPixels() const
{
    return mPageWidth == mScreenWidth && mPageHeight == mScreenHeight && !mDisplayTransformed &&
        !mViewMatrix.IsRotatedOrScaled() && !mViewMatrix.IsFractionalTranslate();
}

// Rectangle textures are drawn filtered. Where a primitive maps texels onto pixels one
// for one, every sample falls on a texel centre and filtering gives back the texel
// unchanged, so the texture is sampled without it there: the same picture for a fraction
// of the work in a software renderer. The setting belongs to the texture object, which
// remembers it, so a texture that is always drawn on whole pixels is set once.
void Graphics::SampleRectangleTexture(bool texelForPixel)
{
    CP_Texture* t = mBoundRectangle;
    if (!t)
        return;
    bool nearest = texelForPixel && PageOnScreenPixels();
    if (t->mNearest == nearest)
        return;
    GLint filter = nearest ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_RECTANGLE_ARB, GL_TEXTURE_MAG_FILTER, filter);
    t->mNearest = nearest;
}

void Graphics::SetTextureMode(CP_Texture& surface, int mode)
{
    if (mode == surface.mWrapMode)
        return;
    GLint wrap;
    switch (mode)
    {
    case kWrapRepeat: wrap = GL_REPEAT; break;
    case kWrapClamp: wrap = GL_CLAMP_TO_EDGE; break;
    case kWrapMirror: wrap = GL_MIRRORED_REPEAT; break;
    default: return;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    surface.mWrapMode = mode;
}

void Graphics::SetShader(Shader& s)
{
    Texture* t = s.mTexture;
    mBoundRectangle = nullptr;
    mBoundTexture = nullptr;
    mTextureOpaque = true;
    if (t && t->mSurface)
    {
        t->mSurface->BindTexture();
        mBoundTexture = t->mSurface.get();
        mTextureOpaque = t->mSurface->mOpaque;
        bool powerOfTwo = t->mSurface->mPowerOfTwo;
        if (!powerOfTwo)
            mBoundRectangle = t->mSurface.get();
        glEnable(powerOfTwo ? GL_TEXTURE_2D : GL_TEXTURE_RECTANGLE_ARB);
        glDisable(powerOfTwo ? GL_TEXTURE_RECTANGLE_ARB : GL_TEXTURE_2D);
        // A rectangle texture always clamps; setting a wrap here would change the texture
        // bound to the other target.
        if (powerOfTwo)
            SetTextureMode(*t->mSurface, t->mMode);
    }
    else
    {
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_TEXTURE_RECTANGLE_ARB);
    }
    glColor4f(mColor.mRed, mColor.mGreen, mColor.mBlue, mColor.mAlpha);
    mShaderOpaque = mTextureOpaque && mColor.mAlpha == 1.0f;
}

void Graphics::DrawShapeVB(VertexBuffer2D* vb, int count, int first)
{
    if (vb->mPrimitive != 0 && vb->mPrimitive != 1)
        return;
    if (!vb->mVertices || first < 0 || count < 0 || first + count > vb->mCount)
        return;
    DrawPoly(&mClipRect, vb->mVertices.get() + first, count, mWorldMatrix);
}

void Graphics::FillPage()
{
    FillRect(0.0f, 0.0f, float(kPageWidth), float(kPageHeight));
}

void Graphics::FillRect(float x, float y, float w, float h)
{
    if (mColor.mAlpha == 0.0f)
        return;
    Vertex2DManual v[4] = {Corner(Point(0.0f, 0.0f), mColor), Corner(Point(w, 0.0f), mColor),
                           Corner(Point(0.0f, h), mColor), Corner(Point(w, h), mColor)};
    EmitFill(v, 4, Shader(mColor), Point(x, y));
}

void Graphics::FillRect(RectComplex& area)
{
    for (Rect* r : ListWalk<Rect>(area.mRects, LIST_SITE))
        FillRect(r->mX, r->mY, r->mWidth, r->mHeight);
}

void Graphics::EmitFill(const Vertex2DManual* v, int n, const Shader& s, Point offset)
{
    mWorldMatrix.Reset();
    mWorldMatrix.Translate(offset.mX + mTranslate.mX, offset.mY + mTranslate.mY, 0.0f);
    Go2D();
    Shader shader(s);
    SetShader(shader);
    DrawPoly(&mClipRect, v, n, mWorldMatrix);
}

void Graphics::FillRectEX(const Point* p, const Color* c)
{
    Vertex2DManual v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = Corner(p[i], c[i]);
    EmitFill(v, 4, Shader(mColor));
}

void Graphics::FillRectEX(const Point* p, const Color* c, Texture* t, Rect uv)
{
    if (!t->mWrappable)
        uv = Rect(uv.mX * t->mWidth, uv.mY * t->mHeight, uv.mWidth * t->mWidth,
                  uv.mHeight * t->mHeight);
    const float us[4] = {uv.mX, uv.mWidth, uv.mX, uv.mWidth};
    const float vs[4] = {uv.mY, uv.mY, uv.mHeight, uv.mHeight};
    Vertex2DManual v[4];
    for (int i = 0; i < 4; ++i)
    {
        v[i] = Corner(p[i], c[i]);
        v[i].u = us[i];
        v[i].v = vs[i];
    }
    Shader textured(mColor);
    textured.mTexture = t;
    EmitFill(v, 4, textured);
}

// Two quads, one slanted and one flat, cover a line about a pixel wide in any direction.
void Graphics::DrawLine(float x1, float y1, float x2, float y2)
{
    const Color c[4] = {mColor, mColor, mColor, mColor};
    const Point slanted[4] = {Point(x1, y1), Point(x1 + 1.0f, y1 + 1.0f), Point(x2, y2),
                              Point(x2 + 1.0f, y2 + 1.0f)};
    const Point flat[4] = {Point(x1, y1), Point(x1 + 1.0f, y1), Point(x2, y2),
                           Point(x2 + 1.0f, y2)};
    FillRectEX(slanted, c);
    FillRectEX(flat, c);
}

void Graphics::FillTriangle(Point a, Point b, Point c)
{
    if (mColor.mAlpha == 0.0f)
        return;
    const Point p[3] = {a, b, c};
    const Color colours[3] = {mColor, mColor, mColor};
    FillTriangleEX(p, colours);
}

void Graphics::FillTriangleEX(const Point* p, const Color* c)
{
    Vertex2DManual v[3];
    for (int i = 0; i < 3; ++i)
        v[i] = Corner(p[i], c[i]);
    EmitFill(v, 3, Shader(mColor));
}

void Graphics::FillRegion(Region* r)
{
    if (!r->mSubPolys)
        return;
    for (int i = 0; i < r->mSubPolys->mCount; ++i)
    {
        Point a, b, c;
        r->GetTriangle(i, &a, &b, &c);
        FillTriangle(a, b, c);
    }
}

void Graphics::DrawRegion(const Region& r)
{
    constexpr float kDotSize = 5.0f;
    constexpr float kDotOffset = 2.0f;
    const Point* points = r.mPoints.get();
    for (int i = 0; i < r.mCount; ++i)
        FillRect(points[i].mX - kDotOffset, points[i].mY - kDotOffset, kDotSize, kDotSize);
    auto drawRing = [&](int count, auto vertex) {
        for (int i = 0; i < count; ++i)
        {
            Point p = vertex(i);
            Point q = vertex(i == 0 ? count - 1 : i - 1);
            DrawLine(p.mX, p.mY, q.mX, q.mY);
        }
    };
    if (!r.mSubPolys)
    {
        drawRing(r.mCount, [&](int i) { return points[i]; });
        return;
    }
    for (int piece = 0; piece < r.mSubPolys->mCount; ++piece)
    {
        const Region::SubPoly& poly = *r.mSubPolys->mPoly[piece];
        drawRing(poly.mCount, [&](int i) { return points[poly.mIndex[i]]; });
    }
}

void Graphics::Clear(Color c)
{
    glClearColor(c.mRed, c.mGreen, c.mBlue, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}
