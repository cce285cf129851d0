// The maths operations: distances, the program's angle convention, power-of-two helpers
// and the ellipse and circle tests behind every hit test.
#include "core/Math.h"

#include <algorithm>
#include <cmath>

#include "core/Random.h"

namespace {
constexpr float kFullTurn = 360.0f;
constexpr int kRotationProbes = 360;
// The largest power of two a positive int can hold.
constexpr int kLargestPowerOfTwo = 1 << 30;
// Below this size a float angle loses no precision when 360 is subtracted from it.
constexpr float kExactAngleRange = 67108864.0f;

float NormaliseAngle(float a)
{
    // fmod bounds very large angles first, so the loops below run only a few times. The result
    // lies in [0, 360], because 360 itself is kept. Example: 725 becomes 5, and -30 becomes 330.
    if (std::fabs(a) > kExactAngleRange)
        a = std::fmod(a, kFullTurn);
    while (a > kFullTurn)
        a -= kFullTurn;
    while (a < 0.0f)
        a += kFullTurn;
    return a;
}
} // namespace

float Math::Distance(float x1, float y1, float x2, float y2) const
{
    return std::sqrt(DistanceSquared(x1, y1, x2, y2));
}

float Math::Distance(float x1, float y1, float z1, float x2, float y2, float z2) const
{
    return std::sqrt(DistanceSquared(x1, y1, z1, x2, y2, z2));
}

float Math::DistanceSquared(float x1, float y1, float x2, float y2) const
{
    float dx = x2 - x1;
    float dy = y2 - y1;
    return dx * dx + dy * dy;
}

float Math::DistanceSquared(float x1, float y1, float z1, float x2, float y2, float z2) const
{
    float dx = x2 - x1;
    float dy = y2 - y1;
    float dz = z2 - z1;
    return dx * dx + dy * dy + dz * dz;
}

bool Math::CrossTheshold(float a, float b, float t) const
{
    // True when t lies between a and b, with exactly one end inclusive. Example: a = 1, b = 3 and
    // t = 3 is a crossing, but a = b = t is not.
    if ((a <= t && t < b) || (a < t && t <= b))
        return true;
    return (b < t && t <= a) || (b <= t && t < a);
}

int Math::NearestPowerOfTwo(int n) const
{
    // Rounds up, not to the nearest value: 5 gives 8, and 8 gives 8. The cap keeps the shift from
    // overflowing.
    if (n < 2)
        return 1;
    if (n > kLargestPowerOfTwo)
        return kLargestPowerOfTwo;
    int p = 1;
    while (p < n)
        p <<= 1;
    return p;
}

bool Math::IsPowerOfTwo(int n) const
{
    return n > 0 && (n & (n - 1)) == 0;
}

int Math::Clip(int v, int low, int high) const
{
    if (v < low)
        return low;
    return std::min(v, high);
}

float Math::GetBestRotation(float current, float target) const
{
    // An infinite or NaN angle has no direction to turn toward.
    if (!std::isfinite(current) || !std::isfinite(target))
        return 0.0f;
    current = NormaliseAngle(current);
    target = NormaliseAngle(target);
    // Steps one degree at a time in both directions, testing the increasing direction first, so an
    // exactly opposite target gives 1. Example: 350 toward 10 wraps upward and is found after 20
    // probes, returning 1.
    float up = current;
    float down = current;
    for (int i = 0; i < kRotationProbes; ++i)
    {
        float upNext = up + 1.0f;
        if (upNext >= kFullTurn)
        {
            up -= kFullTurn;
            upNext -= kFullTurn;
        }
        if (up < target && target <= upNext)
            return 1.0f;
        float downNext = down - 1.0f;
        if (downNext < 0.0f)
        {
            down += kFullTurn;
            downNext += kFullTurn;
        }
        if (downNext <= target && target < down)
            return -1.0f;
        up = upNext;
        down = downNext;
    }
    return 0.0f;
}

bool Math::EllipseIntersect(Point c1, Point r1, Point c2, Point r2) const
{
    // Scales the centre offset by the summed radii on each axis, and reports an overlap inside the
    // unit circle. Example: radii (2, 1) each and offset (3, 0) give 0.75² = 0.5625, an overlap.
    // Offset (4, 0) gives exactly 1, which counts as touching, not overlapping.
    float sx = r1.mX + r2.mX;
    float sy = r1.mY + r2.mY;
    float dx = (c1.mX - c2.mX) * (1.0f / sx);
    float dy = (c1.mY - c2.mY) * (1.0f / sy);
    return dx * dx + dy * dy < 1.0f;
}

Point Math::AngleToVector(float degrees) const
{
    float r = ToRadians(degrees);
    // 0 degrees gives (0, -1), up the page, and 90 gives (1, 0). Angles increase clockwise on
    // screen.
    return Point(std::sin(r), -std::cos(r));
}

Point Math::AngleToVector(Random* r) const
{
    Random& generator = r ? *r : gRand;
    return AngleToVector(generator.GetFloat(kFullTurn, false));
}

Point Math::Rotate2D(Point p, Point c, float a) const
{
    Point d = p - c;
    float r = ToRadians(a);
    float cs = std::cos(r);
    float sn = std::sin(r);
    // Subtracting the rotated offset from c adds a half turn. Example: a = 0 maps (1, 0) about the
    // origin to (-1, 0).
    return Point(c.mX - (cs * d.mX - sn * d.mY), c.mY - (sn * d.mX + cs * d.mY));
}

bool Math::EllipseIntersectLine(Point c, Point r, Line l) const
{
    Point d = l.ClosestPoint(c) - c;
    float big = std::max(r.mX, r.mY);
    float small = std::min(r.mX, r.mY);
    // Shrinking the offset along the longer radius turns the ellipse into a circle of the shorter
    // radius. Example: r = (4, 2) and offset (3, 0) become (1.5, 0), which is inside 2.
    float ratio = small / big;
    if (big == r.mX)
        d.mX *= ratio;
    if (big == r.mY)
        d.mY *= ratio;
    return d.Length() <= small;
}

bool Math::CollideCircleCircle(Point a, float ra, Point move, Point b, float rb, Point* out) const
{
    // Without a hit, out keeps the whole move.
    if (out)
        *out = move;
    float sum = ra + rb;
    float reach = move.Length();
    if ((a - b).Length() - sum > reach)
        return false;
    // n is the unit move direction, and dot is how far along it the closest approach to b lies. A
    // zero move gives dot 0, so it is rejected.
    Point n = move.Unit();
    Point c = b - a;
    float dot = n.Dot(c);
    if (dot <= 0.0f)
        return false;
    float f = c.LengthSquared() - dot * dot;
    float sumSquared = sum * sum;
    if (f > sumSquared)
        return false;
    float rest = sumSquared - f;
    if (rest < 0.0f)
        return false;
    // Example: a(0,0) and b(10,0), both radius 1, moving (20, 0) give dot 10, f 0 and travel 10 -
    // 2 = 8, so out becomes (8, 0).
    float travel = dot - std::sqrt(rest);
    if (travel > reach)
        return false;
    if (out)
        *out = n * travel;
    return true;
}

Point Math::GetRandomPoint(float radius, Random* r) const
{
    Random& generator = r ? *r : gRand;
    // The angle is a whole degree, and the distance is the drawn fraction times radius.
    float angle = static_cast<float>(generator.Get(static_cast<int>(kFullTurn), false));
    float f = generator.GetFraction(false) * radius;
    return AngleToVector(angle) * f;
}
