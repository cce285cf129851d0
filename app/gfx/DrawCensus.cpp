// DrawCensus: the per-picture sums and the area of a strip or fan.
#include "gfx/DrawCensus.h"

#include <SDL_opengl.h>

#include <algorithm>
#include <cmath>

#include "gfx/Texture.h"

void DrawCensus::Count(const CP_Texture* texture, double area, bool blended, bool additive)
{
    // The map's operator[] creates an empty entry the first time a texture is seen; every plain
    // fill shares the null key.
    Entry& e = mEntries[texture];
    // Size and flags are read only at a texture's first primitive, so later primitives skip the GL
    // queries.
    if (texture && e.mPrimitives == 0)
    {
        e.mTextured = true;
        e.mOpaqueTexture = texture->mOpaque;
        e.mPowerOfTwo = texture->mPowerOfTwo;
        // The picture may have left memory after its upload; the card still knows its size,
        // and the texture is the one bound for this primitive.
        GLenum target = texture->mPowerOfTwo ? GL_TEXTURE_2D : GL_TEXTURE_RECTANGLE_ARB;
        GLint width = 0;
        GLint height = 0;
        glGetTexLevelParameteriv(target, 0, GL_TEXTURE_WIDTH, &width);
        glGetTexLevelParameteriv(target, 0, GL_TEXTURE_HEIGHT, &height);
        e.mWidth = width;
        e.mHeight = height;
    }
    ++e.mPrimitives;
    // Additive wins over blended: a primitive flagged both is counted as added.
    if (additive)
        e.mAdded += area;
    else if (blended)
        e.mBlended += area;
    else
        e.mUnblended += area;
}

void DrawCensus::Reset()
{
    mEntries.clear();
    mFrames = 0;
}

std::vector<DrawCensus::Entry> DrawCensus::Largest() const
{
    std::vector<Entry> entries;
    for (const auto& [texture, entry] : mEntries)
        entries.push_back(entry);
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.Total() > b.Total(); });
    return entries;
}

DrawCensus::Entry DrawCensus::Sum() const
{
    // Only the areas and the primitive count are summed; size and flags stay at their defaults.
    Entry sum;
    for (const auto& [texture, entry] : mEntries)
    {
        sum.mBlended += entry.mBlended;
        sum.mUnblended += entry.mUnblended;
        sum.mAdded += entry.mAdded;
        sum.mPrimitives += entry.mPrimitives;
    }
    return sum;
}

double DrawCensus::Area(int strip, const float* xy, size_t stride, int n)
{
    auto x = [&](int i) { return double(xy[size_t(i) * stride]); };
    auto y = [&](int i) { return double(xy[size_t(i) * stride + 1]); };
    double area = 0.0;
    // n points make n - 2 triangles, strip (i-1, i, i+1) or fan (0, i, i+1); fewer than three
    // points give 0. Fan (0,0), (2,0), (2,2): |2*2 - 2*0| * 0.5 = 2. The absolute value stops
    // opposite windings from cancelling.
    for (int i = 1; i + 1 < n; ++i)
    {
        int a = strip ? i - 1 : 0;
        int b = i;
        int c = i + 1;
        area += std::fabs((x(b) - x(a)) * (y(c) - y(a)) - (x(c) - x(a)) * (y(b) - y(a))) * 0.5;
    }
    return area;
}
