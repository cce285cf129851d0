// Polygon storage, placement, measures and point and edge tests.
#include "core/Region.h"

#include <algorithm>
#include <cmath>

#include "core/Math.h"

namespace {

constexpr float kDegreesPerTurn = 360.0f;
constexpr float kDegreesPerHalfTurn = 180.0f;
constexpr float kInertiaFactor = 1.0f / 12.0f;

// Twice the signed area of the triangle (origin, prev, cur), as the ring sums use it.
float EdgeCross(Point cur, Point prev)
{
    return cur.mX * prev.mY - cur.mY * prev.mX;
}

float Cross(Point o, Point a, Point b)
{
    return (a.mX - o.mX) * (b.mY - o.mY) - (a.mY - o.mY) * (b.mX - o.mX);
}

bool Between(float v, float a, float b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

// Whether q, already known to be collinear with a-b, lies on the segment.
bool OnSegment(Point q, Point a, Point b)
{
    if (a.mX == b.mX)
        return Between(q.mY, a.mY, b.mY);
    return Between(q.mX, a.mX, b.mX);
}

std::unique_ptr<Point[]> CopyPoints(const Point* from, int count, int slots)
{
    auto to = std::make_unique<Point[]>(slots);
    if (from)
        std::copy(from, from + count, to.get());
    return to;
}

} // namespace

// Appending to a full list grows it to 2×count+1 slots and moves the held pieces across. For
// example, the first piece of an empty list makes 3 slots, and the fourth makes 9.
void Region::SubPolyList::operator+=(std::unique_ptr<SubPoly> piece)
{
    ++mCount;
    if (mCount > mCapacity)
    {
        const int slots = 2 * mCount + 1;
        auto grown = std::make_unique<std::unique_ptr<SubPoly>[]>(slots);
        for (int i = 0; i < mCount - 1; ++i)
            grown[i] = std::move(mPoly[i]);
        mPoly = std::move(grown);
        mCapacity = slots;
    }
    mPoly[mCount - 1] = std::move(piece);
}

// Frees both outlines and the pieces and resets the offset. mCenter and mWorldCenter keep their
// values.
void Region::Clear()
{
    mPoints.reset();
    mLocalPoints.reset();
    mSubPolys.reset();
    mCapacity = 0;
    mCount = 0;
    mOffset = Point();
}

// The point goes into both outlines, so until the next Transform the placed outline equals the
// built one. Growth follows the same 2×count+1 rule as the piece list.
void Region::AddPoint(float x, float y)
{
    ++mCount;
    if (mCount > mCapacity)
        Size(2 * mCount + 1);
    mPoints[mCount - 1] = Point(x, y);
    mLocalPoints[mCount - 1] = mPoints[mCount - 1];
}

// A negative size counts as 0. Shrinking drops trailing points: Size(2) on a 5-point ring keeps
// points 0 and 1 and sets the count to 2.
void Region::Size(int slots)
{
    slots = std::max(slots, 0);
    const int kept = std::min(mCapacity, slots);
    mPoints = CopyPoints(mPoints.get(), kept, slots);
    mLocalPoints = CopyPoints(mLocalPoints.get(), kept, slots);
    mCapacity = slots;
    mCount = std::min(mCount, slots);
}

// Reallocates both arrays to exactly the points held and returns that count.
int Region::Tidy()
{
    mPoints = CopyPoints(mPoints.get(), mCount, mCount);
    mLocalPoints = CopyPoints(mLocalPoints.get(), mCount, mCount);
    mCapacity = mCount;
    return mCount;
}

// Only the built outline is reversed. The placed outline keeps the old order until the next
// Transform rewrites it.
void Region::ReverseDirection()
{
    if (mLocalPoints)
        std::reverse(mLocalPoints.get(), mLocalPoints.get() + mCount);
}

// Size(sides) makes room first, so no AddPoint grows the arrays. Vertices are spaced 360/sides
// apart, for example 90 for 4 sides. A sides value of 0 or less adds no vertex.
void Region::MakeRegular(Point centre, int sides, float radius)
{
    Clear();
    Size(sides);
    // The angle is accumulated step by step, so later vertices carry the summed rounding.
    const float step = kDegreesPerTurn / static_cast<float>(sides);
    float angle = 0.0f;
    for (float k = 0.0f; k < static_cast<float>(sides); k += 1.0f)
    {
        const Point direction = gMath.AngleToVector(angle);
        AddPoint(centre.mX + radius * direction.mX, centre.mY + radius * direction.mY);
        angle += step;
    }
}

// Each built point is turned by angle degrees and scaled about mCenter, then moved so the pivot
// lands at mCenter+offset. With mCenter (0,0), point (1,0), angle 90, scale 2 and offset (5,5),
// cos≈0 and sin=1, which gives (5,7).
void Region::Transform(Point offset, float angle, float scale)
{
    mOffset = offset;
    mWorldCenter = Point(mCenter.mX + offset.mX, mCenter.mY + offset.mY);
    const float radians = angle * gMath.mPi / kDegreesPerHalfTurn;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    for (int i = 0; i < mCount; ++i)
    {
        const float dx = mLocalPoints[i].mX - mCenter.mX;
        const float dy = mLocalPoints[i].mY - mCenter.mY;
        mPoints[i] = Point(mWorldCenter.mX + scale * (c * dx - s * dy),
                           mWorldCenter.mY + scale * (s * dx + c * dy));
    }
}

void Region::Transform(const Matrix&)
{
    // Regions are placed by offset, angle and scale only; a matrix leaves them as they are.
}

// Area-weighted centroid of the built outline; the sign of the cross terms cancels in the
// quotient. A square (0,0),(2,0),(2,2),(0,2) gives (1,1), and mOffset is added to that. A ring of
// zero area divides by 0.
Point Region::GetCentroid() const
{
    float area = 0.0f;
    float cx = 0.0f;
    float cy = 0.0f;
    for (int i = 0; i < mCount; ++i)
    {
        const Point cur = mLocalPoints[i];
        const Point prev = mLocalPoints[Previous(i)];
        const float k = EdgeCross(cur, prev);
        area += k;
        cx += (cur.mX + prev.mX) * k;
        cy += (cur.mY + prev.mY) * k;
    }
    return Point(cx / (3.0f * area) + mOffset.mX, cy / (3.0f * area) + mOffset.mY);
}

// The pivot becomes the centroid, offset included. The placed pivot equals it until a Transform
// moves it.
void Region::Center()
{
    mCenter = GetCentroid();
    mWorldCenter = mCenter;
}

// Both outlines shift by the same amount so the centroid lands on p. A centroid of (3,4) with p at
// (0,0) moves every point by (-3,-4).
void Region::CenterAt(Point p)
{
    mCenter = GetCentroid();
    const float dx = mCenter.mX - p.mX;
    const float dy = mCenter.mY - p.mY;
    for (int i = 0; i < mCount; ++i)
    {
        mLocalPoints[i] = Point(mLocalPoints[i].mX - dx, mLocalPoints[i].mY - dy);
        mPoints[i] = Point(mPoints[i].mX - dx, mPoints[i].mY - dy);
    }
    mWorldCenter = p;
    mCenter = p;
}

// Reads the placed outline. The sum is the usual shoelace sum with its sign flipped, so the result
// is true when that usual sum is positive. A ring of zero area gives false.
bool Region::IsClockwise() const
{
    float sum = 0.0f;
    for (int i = 0; i < mCount; ++i)
        sum += EdgeCross(mPoints[i], mPoints[Previous(i)]);
    return sum < 0.0f;
}

bool Region::IsClockwise(Point a, Point b, Point c)
{
    // A straight turn counts as clockwise.
    return (b.mX - a.mX) * (c.mY - b.mY) - (c.mX - b.mX) * (b.mY - a.mY) >= 0.0f;
}

// Every consecutive triple must turn the same way as (p0,p1,p2). Because a straight triple counts
// as clockwise, a straight run in a ring whose first triple is not clockwise makes it non-convex.
bool Region::IsConvex() const
{
    if (mCount <= 3)
        return true;
    const Point* p = mLocalPoints.get();
    const bool reference = IsClockwise(p[0], p[1], p[2]);
    for (int i = 0; i < mCount; ++i)
    {
        const int j = Previous(i);
        const int k = Previous(j);
        if (IsClockwise(p[k], p[j], p[i]) != reference)
            return false;
    }
    return true;
}

// Edge i runs from p[i-1] to p[i]. The closing edge p[n-1]→p[0] shares a vertex with edges 1 and
// n-1, hence j from 2 to n-2. For n=5 the first loop pairs (1,3),(1,4),(2,4) and the second tests
// edges 2 and 3.
bool Region::IsSimple() const
{
    const int n = mCount;
    if (n <= 3)
        return true;
    const Point* p = mLocalPoints.get();
    // Every pair of edges without a shared vertex, once each.
    for (int i = 1; i <= n - 3; ++i)
        for (int j = i + 2; j <= n - 1; ++j)
            if (SegmentsIntersect(p[i], p[i - 1], p[j], p[j - 1]))
                return false;
    for (int j = 2; j <= n - 2; ++j)
        if (SegmentsIntersect(p[n - 1], p[0], p[j], p[j - 1]))
            return false;
    return true;
}

// Reads the placed outline; an empty region gives 0.
float Region::GetArea() const
{
    // Each edge's triangle with the page origin is counted unsigned.
    float sum = 0.0f;
    for (int i = 0; i < mCount; ++i)
        sum += std::fabs(EdgeCross(mPoints[i], mPoints[Previous(i)]));
    return 0.5f * sum;
}

// Reads the placed outline and measures about the page origin, not about mCenter.
float Region::GetInertia() const
{
    float sum = 0.0f;
    for (int i = 0; i < mCount; ++i)
    {
        const Point cur = mPoints[i];
        const Point prev = mPoints[Previous(i)];
        const float weight = std::fabs(prev.mX * cur.mY - prev.mY * cur.mX);
        sum += weight *
            (cur.mX * cur.mX + cur.mY * cur.mY + cur.mX * prev.mX + cur.mY * prev.mY +
             prev.mX * prev.mX + prev.mY * prev.mY);
    }
    return kInertiaFactor * sum;
}

// Bounds the built outline, not the placed one. An empty region gives a zero rect.
Rect Region::GetBoundingRect() const
{
    if (mCount == 0)
        return Rect(0.0f, 0.0f, 0.0f, 0.0f);
    float left = mLocalPoints[0].mX;
    float right = left;
    float top = mLocalPoints[0].mY;
    float bottom = top;
    for (int i = 1; i < mCount; ++i)
    {
        left = std::min(left, mLocalPoints[i].mX);
        right = std::max(right, mLocalPoints[i].mX);
        top = std::min(top, mLocalPoints[i].mY);
        bottom = std::max(bottom, mLocalPoints[i].mY);
    }
    return Rect(left, top, right - left, bottom - top);
}

// Farthest built vertex from the pivot; 0 when empty.
float Region::GetBoundingRadius() const
{
    float radius = 0.0f;
    for (int i = 0; i < mCount; ++i)
        radius = std::max(
            radius, gMath.Distance(mCenter.mX, mCenter.mY, mLocalPoints[i].mX, mLocalPoints[i].mY));
    return radius;
}

// A square of side 2r around the pivot, so it holds the built outline at any rotation about
// mCenter. For r=5 and centre (10,10) it is (5,5,10,10).
Rect Region::GetBoundingBox() const
{
    if (mCount == 0)
        return Rect(0.0f, 0.0f, 0.0f, 0.0f);
    const float r = GetBoundingRadius();
    return Rect(mCenter.mX - r, mCenter.mY - r, 2.0f * r, 2.0f * r);
}

bool Region::Intersects(float x, float y) const
{
    return RingContains(mPoints.get(), mCount, x, y);
}

// The half-open test never accepts a horizontal edge, so the division never has b.mY==a.mY. For
// the square (0,0)–(2,2) and the point (1,1), only the right edge's crossing at x=2 lies past x,
// so the point is inside.
bool Region::RingContains(const Point* ring, int count, float x, float y)
{
    if (count < 2)
        return false;
    // Even-odd crossings to the right; an edge counts when exactly one end lies below y,
    // which gives the left and top edges to the region and the right and bottom ones away.
    bool inside = false;
    for (int i = 0; i < count; ++i)
    {
        const Point a = ring[i];
        const Point b = ring[i == 0 ? count - 1 : i - 1];
        if ((a.mY <= y && y < b.mY) || (b.mY <= y && y < a.mY))
        {
            const float crossing = a.mX + (b.mX - a.mX) * (y - a.mY) / (b.mY - a.mY);
            if (crossing > x)
                inside = !inside;
        }
    }
    return inside;
}

// Only the edges are tested, so a segment wholly inside the region without touching an edge gives
// false.
bool Region::Intersects(const Line& line) const
{
    for (int i = 0; i < mCount; ++i)
        if (SegmentsIntersect(line.mStart, line.mEnd, mPoints[i], mPoints[Previous(i)]))
            return true;
    return false;
}

// Each edge of the placed outline is handed to the ellipse test; the first hit ends the loop.
bool Region::Intersects(Point centre, Point radii) const
{
    for (int i = 0; i < mCount; ++i)
        if (gMath.EllipseIntersectLine(centre, radii, Line(mPoints[i], mPoints[Previous(i)])))
            return true;
    return false;
}

// Orientation tests with every collinear case split out, so touching ends and collinear overlap
// count as meeting. For (0,0)–(2,2) against (0,2)–(2,0), d1=4 and d2=-4, and d3 and d4 differ
// likewise, so the result is true.
bool Region::SegmentsIntersect(Point p1, Point p2, Point p3, Point p4)
{
    const float d1 = Cross(p1, p2, p3);
    if (d1 == 0.0f)
    {
        if (OnSegment(p3, p1, p2))
            return true;
        // p3 lies on the line but outside the segment. If p4 is off the line, p3 was the only
        // possible contact.
        if (Cross(p1, p2, p4) != 0.0f)
            return false;
        // Both segments are collinear. Overlap without p3 inside p1–p2 means p1–p2 has an end
        // inside p3–p4.
        return OnSegment(p1, p3, p4) || OnSegment(p2, p3, p4);
    }
    const float d2 = Cross(p1, p2, p4);
    if (d2 == 0.0f)
        return OnSegment(p4, p1, p2);
    const float d3 = Cross(p3, p4, p1);
    if (d3 == 0.0f)
    {
        if (OnSegment(p1, p3, p4))
            return true;
        if (Cross(p3, p4, p2) != 0.0f)
            return false;
        return OnSegment(p3, p1, p2) || OnSegment(p4, p1, p2);
    }
    const float d4 = Cross(p3, p4, p2);
    if (d4 == 0.0f)
        return OnSegment(p2, p3, p4);
    return (d1 > 0.0f) != (d2 > 0.0f) && (d3 > 0.0f) != (d4 > 0.0f);
}

// Both windings work. A point on an edge makes that test count as clockwise, so it is inside only
// when the other two tests are clockwise as well.
bool Region::TriangleContainsPoint(Point a, Point b, Point c, Point p)
{
    const bool s1 = IsClockwise(a, p, b);
    const bool s2 = IsClockwise(b, p, c);
    const bool s3 = IsClockwise(c, p, a);
    return s1 == s2 && s2 == s3;
}

// Needs mSubPolys set, piece below its count and at least three indices. The vertices are read
// from the current placed outline, not from the piece's own pointer.
void Region::GetTriangle(int piece, Point* a, Point* b, Point* c) const
{
    const SubPoly& poly = *mSubPolys->mPoly[piece];
    *a = mPoints[poly.mIndex[0]];
    *b = mPoints[poly.mIndex[1]];
    *c = mPoints[poly.mIndex[2]];
}
