// The spatial spline: three coordinates solved and evaluated by the plane spline's code.
#include "core/BSpline3D.h"

#include <algorithm>
#include <cmath>

#include "core/BSpline.h"
#include "core/List.h"

namespace {

// DumpPoints' "up to the end" parameter.
constexpr float kToEnd = -1.0f;

float SquaredDistance(const Vector& a, const Vector& b)
{
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// Exact float equality, so the end point is not appended a second time when the walk already
// reached it.
bool Same(const Vector& a, const Vector& b)
{
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

} // namespace

void BSpline3D::Reset()
{
    for (auto* v : {&mPointsX, &mPointsY, &mPointsZ, &mSegmentLengths, &mCoefficientsX,
                    &mCoefficientsY, &mCoefficientsZ})
        v->clear();
}

void BSpline3D::AddPoint(float x, float y, float z)
{
    mPointsX.push_back(x);
    mPointsY.push_back(y);
    mPointsZ.push_back(z);
}

// One function pointer picks the solver for all three coordinates, so x, y and z share the same
// segment split and parameter.
void BSpline3D::CalculateSpline(bool linear)
{
    CalcArcLengths();
    const auto solve = linear ? BSpline::CalculateSplinePrvLinear : BSpline::CalculateSplinePrv;
    solve(mPointsX, mCoefficientsX);
    solve(mPointsY, mCoefficientsY);
    solve(mPointsZ, mCoefficientsZ);
    CalcArcLengths();
}

void BSpline3D::CalcArcLengths()
{
    mSegmentLengths.clear();
    for (int s = 0; s < SegmentCount(); ++s)
    {
        const Vector a{mPointsX[s], mPointsY[s], mPointsZ[s]};
        const Vector b{mPointsX[s + 1], mPointsY[s + 1], mPointsZ[s + 1]};
        mSegmentLengths.push_back(std::sqrt(SquaredDistance(a, b)));
    }
}

Vector BSpline3D::GetPoint(float t) const
{
    return Vector{GetXPoint(t), GetYPoint(t), GetZPoint(t)};
}

float BSpline3D::GetXPoint(float t) const
{
    return GetPoint(t, mCoefficientsX);
}

float BSpline3D::GetYPoint(float t) const
{
    return GetPoint(t, mCoefficientsY);
}

float BSpline3D::GetZPoint(float t) const
{
    return GetPoint(t, mCoefficientsZ);
}

float BSpline3D::GetPoint(float t, const std::vector<float>& coefficients) const
{
    return BSpline::Evaluate(t, SegmentCount(), coefficients);
}

// Chord 10 with spacing 1 gives 1 / (100 * 10) = 0.001. Spacing 50 gives 50 / (51 * 10), about
// 0.098, so larger spacings step much further. An unknown segment counts as length 0, giving an
// infinite step.
float BSpline3D::WalkStep(int segment, float spacing) const
{
    const float length =
        segment < static_cast<int>(mSegmentLengths.size()) ? mSegmentLengths[segment] : 0.0f;
    return spacing / ((kMaxSpacing - spacing) * length);
}

void BSpline3D::DumpPoints(List& out, float spacing, float from, float to) const
{
    const int segments = SegmentCount();
    if (segments < 1 || !(spacing > 0.0f && spacing < kMaxSpacing))
        return;
    // -1 is matched exactly; any other negative `to` stays as given.
    if (to == kToEnd)
        to = static_cast<float>(segments);

    const float minimum = spacing * spacing;
    bool appended = false;
    Vector last;
    const auto append = [&](const Vector& p) {
        out.Append(new Vector(p));
        last = p;
        appended = true;
    };

    if (to > from)
    {
        // from is clamped into a valid segment. On 4 segments, from 2.7 starts in segment 2 at t =
        // 2.7. From 7 starts in segment 3 at t = 7, where the inner loop does not run and only the
        // end point is added.
        int segment = std::clamp(static_cast<int>(std::floor(from)), 0, segments - 1);
        float t = std::max(from, 0.0f); // before the start every point is the first one
        for (;;)
        {
            const float step = WalkStep(segment, spacing);
            const float segmentEnd = static_cast<float>(segment + 1);
            while (t < segmentEnd)
            {
                const Vector p = GetPoint(t);
                if (!appended || SquaredDistance(p, last) >= minimum)
                    append(p);
                const float next = t + step;
                if (!(next > t)) // a step too fine to move the parameter would never arrive
                    break;
                t = next;
            }
            ++segment;
            // The segment that holds `to` is walked to its end, so points past `to` inside that
            // segment can be appended before the final point.
            if (segment >= segments || !(to > static_cast<float>(segment)))
                break;
            t = static_cast<float>(segment);
        }
    }

    // Always ends with the point at `to` unless it equals the last one kept. When `to` is not past
    // `from`, this is the only point.
    const Vector end = GetPoint(to);
    if (!appended || !Same(end, last))
        append(end);
}
