// Geometry records: the value types in which the game speaks about places and areas on
// the 800 by 600 page (x grows right, y grows down). Rect carries the edge rules that
// picking, clipping and hit tests rely on: left and top edges inside, right and bottom out.
#pragma once

#include <cstdint>

struct Point
{
    float mX = 0.0f;
    float mY = 0.0f;

    Point() = default;
    Point(float x, float y) : mX(x), mY(y) {}

    Point operator+(Point o) const { return Point(mX + o.mX, mY + o.mY); }
    Point operator-(Point o) const { return Point(mX - o.mX, mY - o.mY); }
    Point operator*(float f) const { return Point(mX * f, mY * f); }
    Point operator/(float f) const { return Point(mX / f, mY / f); }
    Point operator-() const { return Point(-mX, -mY); }
    Point& operator+=(Point o)
    {
        mX += o.mX;
        mY += o.mY;
        return *this;
    }
    Point& operator-=(Point o)
    {
        mX -= o.mX;
        mY -= o.mY;
        return *this;
    }
    Point& operator*=(float f)
    {
        mX *= f;
        mY *= f;
        return *this;
    }
    Point& operator/=(float f)
    {
        mX /= f;
        mY /= f;
        return *this;
    }
    bool operator==(Point o) const { return mX == o.mX && mY == o.mY; }
    bool operator!=(Point o) const { return !(*this == o); }

    float Dot(Point o) const { return mX * o.mX + mY * o.mY; }
    float LengthSquared() const { return mX * mX + mY * mY; }
    // A zero vector has length 0 and unit vector (0, 0), never a NaN.
    float Length() const;
    Point Unit() const;
};

// An inclusive integer pixel rectangle, as some picture formats store one.
struct tagRECT
{
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
};

class Rect
{
public:
    Rect() = default;
    Rect(float x, float y, float w, float h) : mX(x), mY(y), mWidth(w), mHeight(h) {}
    // Inclusive edges: left = right gives width 1.
    explicit Rect(tagRECT r);

    void Resize(float x, float y, float w, float h);
    bool ContainsPoint(float px, float py) const;
    bool ContainsPoint(Point p) const { return ContainsPoint(p.mX, p.mY); }
    // Rectangles that only touch along an edge do not intersect.
    bool Intersects(float x, float y, float w, float h) const;
    bool Intersects(const Rect& r) const { return Intersects(r.mX, r.mY, r.mWidth, r.mHeight); }
    // Moves each edge into r by itself; outside r it collapses onto r's nearest edge.
    void ClipInto(Rect r);
    // The overlap; edge-touching rectangles give a zero-width (or zero-height) strip.
    Rect GetIntersection(const Rect& o) const;
    // The smallest rectangle holding both; an all-zero receiver counts as empty.
    Rect Union(const Rect& o) const;
    // A whole-pixel offset point, height drawn before width.
    Point RandomPoint() const;

    float Right() const { return mX + mWidth; }
    float Bottom() const { return mY + mHeight; }
    bool operator==(const Rect& o) const;
    bool operator!=(const Rect& o) const { return !(*this == o); }

    float mX = 0.0f;
    float mY = 0.0f;
    float mWidth = 0.0f;
    float mHeight = 0.0f;
};

class Line
{
public:
    Line() = default;
    Line(Point a, Point b) : mStart(a), mEnd(b) {}

    // Segment crossing; writes the crossing point to out only when there is one.
    bool Intersect(const Line& other, Point* out) const;
    Point ClosestPoint(Point p) const;
    // Each end through gMath.Rotate2D, which turns by angle + 180 degrees.
    void Rotate(float angle, Point centre);
    // Scales about the page origin, not about the segment.
    Line& operator*=(float f);

    Point mStart;
    Point mEnd;
};

class Quad
{
public:
    Quad() = default;
    Quad(Point a, Point b, Point c, Point d) : mCorner{a, b, c, d} {}

    void Rotate(float angle, Point centre);
    Quad& operator*=(float f);

    static constexpr int kCorners = 4;
    Point mCorner[kCorners];
};
