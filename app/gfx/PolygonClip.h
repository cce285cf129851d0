// Software transform and clipping of the triangle strips that every primitive draws.
// Clipping runs on the CPU in page pixels, so the clip rectangle works without any
// scissor or stencil. Everything here is pure: the finished triangles go to an emitter
// (strip flag, vertices, count), which the renderer points at OpenGL and tests at a list.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

#include "core/Geometry.h"
#include "core/Matrix.h"
#include "gfx/Vertex2D.h"

// A working list with room for the vertices of ordinary primitives inside itself, so
// that quads and triangles allocate nothing; long strips move to the heap.
template <class V>
class VertexList
{
public:
    static constexpr int kInsideRoom = 100;

    VertexList() = default;
    VertexList(const VertexList&) = delete;
    VertexList& operator=(const VertexList&) = delete;

    void Append(const V& vertex)
    {
        if (mCount == mCapacity)
            Grow(std::max(2 * mCount, kInsideRoom));
        mData[mCount++] = vertex;
    }
    void Reserve(int n)
    {
        if (n > mCapacity)
            Grow(n);
    }
    void Clear() { mCount = 0; }
    V& operator[](int i) { return mData[i]; }
    const V& operator[](int i) const { return mData[i]; }

    V mRoom[kInsideRoom];
    V* mData = mRoom;
    int mCount = 0;
    int mCapacity = kInsideRoom;

private:
    void Grow(int capacity)
    {
        std::unique_ptr<V[]> grown(new V[capacity]);
        for (int i = 0; i < mCount; ++i)
            grown[i] = mData[i];
        mHeap = std::move(grown);
        mData = mHeap.get();
        mCapacity = capacity;
    }

    std::unique_ptr<V[]> mHeap;
};

// Axis numbers: 0 x, 1 y, 2 z, 3 u, 4 v; any other reads as 0.
template <class V>
float VertexAxis(const V& vertex, int axis)
{
    switch (axis)
    {
    case 0: return vertex.x;
    case 1: return vertex.y;
    case 2: return vertex.z;
    case 3: return vertex.u;
    case 4: return vertex.v;
    default: return 0.0f;
    }
}

inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// The point a fraction t of the way from a to b; z stays a's.
inline Vertex2DD Crossing(const Vertex2DD& a, const Vertex2DD& b, float t)
{
    Vertex2DD c = a;
    c.x = Lerp(a.x, b.x, t);
    c.y = Lerp(a.y, b.y, t);
    c.u = Lerp(a.u, b.u, t);
    c.v = Lerp(a.v, b.v, t);
    return c;
}

inline Vertex2DManual Crossing(const Vertex2DManual& a, const Vertex2DManual& b, float t)
{
    Vertex2DManual c = a;
    c.x = Lerp(a.x, b.x, t);
    c.y = Lerp(a.y, b.y, t);
    c.u = Lerp(a.u, b.u, t);
    c.v = Lerp(a.v, b.v, t);
    c.r = Lerp(a.r, b.r, t);
    c.g = Lerp(a.g, b.g, t);
    c.b = Lerp(a.b, b.b, t);
    c.a = Lerp(a.a, b.a, t);
    return c;
}

// One Sutherland-Hodgman pass against one edge. A vertex whose coordinate c makes
// Compare()(c, value) true lies on the side cut away: std::less keeps c >= value,
// std::greater_equal keeps c < value.
template <class Compare, class V>
class PointClipper
{
public:
    static void ClipPoints(int axis, float value, const VertexList<V>& in, VertexList<V>& out)
    {
        if (in.mCount < 2)
            return;
        ClipPoint(axis, value, in[in.mCount - 1], in[0], out);
        for (int i = 1; i < in.mCount; ++i)
            ClipPoint(axis, value, in[i - 1], in[i], out);
    }

    static void ClipPoint(int axis, float value, const V& a, const V& b, VertexList<V>& out)
    {
        Compare cut;
        float ca = VertexAxis(a, axis);
        float cb = VertexAxis(b, axis);
        bool aCut = cut(ca, value);
        bool bCut = cut(cb, value);
        if (aCut && bCut)
            return;
        if (aCut != bCut)
            out.Append(Crossing(a, b, (value - ca) / (cb - ca)));
        if (!bCut)
            out.Append(b);
    }
};

// Clips a polygon (boundary order, already transformed) and emits what remains as one
// triangle fan. The edges are cut on whole pixels.
template <class V, class Emit>
void DrawPolyClipped(const Rect* clip, const VertexList<V>& polygon, Emit&& emit)
{
    float left = std::trunc(clip->mX);
    float top = std::trunc(clip->mY);
    float right = std::trunc(left + clip->mWidth);
    float bottom = std::trunc(top + clip->mHeight);

    VertexList<V> a;
    VertexList<V> b;
    a.Reserve(polygon.mCount);
    for (int i = 0; i < polygon.mCount; ++i)
        a.Append(polygon[i]);
    PointClipper<std::less<float>, V>::ClipPoints(0, left, a, b);
    a.Clear();
    PointClipper<std::less<float>, V>::ClipPoints(1, top, b, a);
    b.Clear();
    PointClipper<std::greater_equal<float>, V>::ClipPoints(0, right, a, b);
    a.Clear();
    PointClipper<std::greater_equal<float>, V>::ClipPoints(1, bottom, b, a);
    if (a.mCount > 2)
        emit(0, a.mData, a.mCount);
}

// Transforms a triangle strip by m and emits it: whole when every vertex lies inside the
// clip rectangle (edges count as inside), otherwise clipped. A partly outside quad is
// clipped as one polygon; longer strips are clipped triangle by triangle.
template <class V, class Emit>
void DrawPoly(const Rect* clip, const V* vertices, int n, const Matrix& m, Emit&& emit)
{
    float left = clip->mX;
    float right = clip->mX + clip->mWidth;
    float top = clip->mY;
    float bottom = clip->mY + clip->mHeight;
    auto outside = [&](const V& p) {
        return p.x < left || p.x > right || p.y < top || p.y > bottom;
    };

    VertexList<V> work;
    work.Reserve(n);
    bool anyOutside = false;
    for (int i = 0; i < n; ++i)
    {
        V p = vertices[i];
        p.x = vertices[i].x * m.At(0, 0) + vertices[i].y * m.At(1, 0) + m.At(3, 0);
        p.y = vertices[i].x * m.At(0, 1) + vertices[i].y * m.At(1, 1) + m.At(3, 1);
        anyOutside = anyOutside || outside(p);
        work.Append(p);
    }
    if (!anyOutside)
    {
        emit(1, work.mData, work.mCount);
        return;
    }
    if (n == 4)
    {
        std::swap(work[2], work[3]);
        DrawPolyClipped(clip, work, emit);
        return;
    }
    for (int t = 0; t + 2 < n; ++t)
    {
        const V* tri = &work[t];
        if (outside(tri[0]) || outside(tri[1]) || outside(tri[2]))
        {
            VertexList<V> piece;
            for (int k = 0; k < 3; ++k)
                piece.Append(tri[k]);
            DrawPolyClipped(clip, piece, emit);
        }
        else
        {
            emit(1, tri, 3);
        }
    }
}
