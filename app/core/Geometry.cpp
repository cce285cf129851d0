// The geometry records' operations that do more than component arithmetic.
#include "core/Geometry.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"
#include "core/Random.h"

namespace {
// Lets an axis-parallel segment, whose bounding box has no width or height, accept a
// crossing point computed with rounding.
constexpr float kIntersectTolerance = 0.0001f;
} // namespace

// A NaN squared length also fails the test, so the result is 0 rather than NaN.
float Point::Length() const
{
    float sq = LengthSquared();
    return sq > 0.0f ? std::sqrt(sq) : 0.0f;
}

Point Point::Unit() const
{
    float len = Length();
    // Written as a negated test so that a NaN length also yields the zero vector, and the
    // reciprocal is never taken of 0.
    if (!(len > 0.0f))
        return Point();
    float inv = 1.0f / len;
    return Point(mX * inv, mY * inv);
}

// The differences are taken in 64 bits so that extreme edges, such as left INT32_MIN and right
// INT32_MAX, cannot overflow. Example: left 10 and right 19 give width 10.
Rect::Rect(tagRECT r)
    : mX(static_cast<float>(r.left)),
      mY(static_cast<float>(r.top)),
      mWidth(static_cast<float>(int64_t(r.right) - r.left) + 1.0f),
      mHeight(static_cast<float>(int64_t(r.bottom) - r.top) + 1.0f)
{}

void Rect::Resize(float x, float y, float w, float h)
{
    mX = x;
    mY = y;
    mWidth = w;
    mHeight = h;
}

bool Rect::ContainsPoint(float px, float py) const
{
    // Half-open: for Rect(0, 0, 10, 10), x = 0 is inside and x = 10 is not.
    return mX <= px && px < mX + mWidth && mY <= py && py < mY + mHeight;
}

bool Rect::Intersects(float x, float y, float w, float h) const
{
    // Strict tests: a rectangle whose left edge equals this one's right edge is rejected, even
    // though the two share that edge.
    if (mX >= x + w || mY >= y + h)
        return false;
    if (x >= mX + mWidth || y >= mY + mHeight)
        return false;
    return true;
}

void Rect::ClipInto(Rect r)
{
    // Each edge is clamped into [r.mX, r.Right()] on its own. Example: this (-5, 0, 10, 10)
    // clipped into (0, 0, 8, 8) gives left 0 and right 5. A rectangle at x = 20 gives left = right
    // = 8, a zero width. r is taken by value, so a rectangle can be clipped into itself without
    // Resize changing r partway through.
    float left = std::min(r.Right(), std::max(r.mX, mX));
    float right = std::min(r.Right(), std::max(r.mX, Right()));
    float top = std::min(r.Bottom(), std::max(r.mY, mY));
    float bottom = std::min(r.Bottom(), std::max(r.mY, Bottom()));
    Resize(left, top, right - left, bottom - top);
}

Rect Rect::GetIntersection(const Rect& o) const
{
    float left = std::max(mX, o.mX);
    float top = std::max(mY, o.mY);
    float right = std::min(Right(), o.Right());
    float bottom = std::min(Bottom(), o.Bottom());
    // Only a negative extent is rejected, and it gives the all-zero Rect; a zero extent is kept.
    if (right - left < 0.0f || bottom - top < 0.0f)
        return Rect();
    return Rect(left, top, right - left, bottom - top);
}

Rect Rect::Union(const Rect& o) const
{
    // This lets a union be built up from a default Rect. A real zero-size rectangle at the origin
    // is also treated as empty.
    if (mX == 0.0f && mY == 0.0f && mWidth == 0.0f && mHeight == 0.0f)
        return o;
    float left = std::min(mX, o.mX);
    float top = std::min(mY, o.mY);
    float right = std::max(Right(), o.Right());
    float bottom = std::max(Bottom(), o.Bottom());
    return Rect(left, top, right - left, bottom - top);
}

Point Rect::RandomPoint() const
{
    // The sizes are truncated to ints before drawing. Each call passes whether its size is
    // negative.
    int h = static_cast<int>(mHeight);
    int dy = gRand.Get(h, h < 0);
    int w = static_cast<int>(mWidth);
    int dx = gRand.Get(w, w < 0);
    return Point(mX + static_cast<float>(dx), mY + static_cast<float>(dy));
}

bool Rect::operator==(const Rect& o) const
{
    return mX == o.mX && mY == o.mY && mWidth == o.mWidth && mHeight == o.mHeight;
}

bool Line::Intersect(const Line& other, Point* out) const
{
    const Point& a = mStart;
    const Point& b = mEnd;
    const Point& c = other.mStart;
    const Point& d = other.mEnd;
    // The cross product of the two directions. Zero means parallel, collinear or zero-length
    // segments, and no crossing is reported.
    float den = (d.mY - c.mY) * (b.mX - a.mX) - (d.mX - c.mX) * (b.mY - a.mY);
    if (den == 0.0f)
        return false;
    // This is the parameter along this segment. Example: a(0,0), b(10,0), c(5,-5) and d(5,5) give
    // den 100 and t = 50 / 100 = 0.5, so p = (5, 0).
    float t = ((a.mY - c.mY) * (d.mX - c.mX) - (d.mY - c.mY) * (a.mX - c.mX)) / den;
    if (t < 0.0f || t > 1.0f)
        return false;
    Point p(a.mX + (b.mX - a.mX) * t, a.mY + (b.mY - a.mY) * t);
    // The other segment is tested by its (slightly widened) box, not by its parameter.
    if (p.mX < std::min(c.mX, d.mX) - kIntersectTolerance ||
        p.mX > std::max(c.mX, d.mX) + kIntersectTolerance)
        return false;
    if (p.mY < std::min(c.mY, d.mY) - kIntersectTolerance ||
        p.mY > std::max(c.mY, d.mY) + kIntersectTolerance)
        return false;
    if (out)
        *out = p;
    return true;
}

Point Line::ClosestPoint(Point p) const
{
    Point d = mEnd - mStart;
    float len = d.Length();
    // A zero-length segment gives u = (0, 0) and s = 0, which passes both tests and returns
    // mStart.
    Point u = len > 0.0f ? d / len : Point();
    float s = (p - mStart).Dot(u);
    if (s < 0.0f)
        return mStart;
    if (s > len)
        return mEnd;
    return mStart + u * s;
}

void Line::Rotate(float angle, Point centre)
{
    mStart = gMath.Rotate2D(mStart, centre, angle);
    mEnd = gMath.Rotate2D(mEnd, centre, angle);
}

Line& Line::operator*=(float f)
{
    mStart *= f;
    mEnd *= f;
    return *this;
}

void Quad::Rotate(float angle, Point centre)
{
    for (Point& corner : mCorner)
        corner = gMath.Rotate2D(corner, centre, angle);
}

Quad& Quad::operator*=(float f)
{
    for (Point& corner : mCorner)
        corner *= f;
    return *this;
}
