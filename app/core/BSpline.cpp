// Cubic and straight splines through control points, and the small linear solver that
// finds the cubic coefficients.
#include "core/BSpline.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "core/List.h"

namespace {

// Walks along a curve move by a hundredth of a pixel of chord per parameter step.
constexpr float kStepsPerPixel = 100.0f;

// The corner-cut curve keeps the middle 40% of each span straight and rounds the rest.
constexpr float kCutNear = 0.7f;
// With from 0 and to 10, the cut points fall at 0.7*0 + 0.3*10 = 3 and 0.3*0 + 0.7*10 = 7, leaving
// 3..7 straight.
constexpr float kCutFar = 0.3f;

// Unknowns of one segment, in the order they are stored: a*u^3 + b*u^2 + c*u + d.
enum Coefficient
{
    kA,
    kB,
    kC,
    kD,
    kPerSegment
};

// Unknowns are stored segment by segment, four each. Segment 2's c is at 2 * 4 + 2 = 10.
int Column(int segment, Coefficient coefficient)
{
    return segment * kPerSegment + coefficient;
}

// Writes one equation into row mRow and moves on. Columns the terms do not name keep the zero the
// constructor put there. Nothing checks that the rows written equal the unknowns; the spline's
// callers add exactly that many.
void AddRow(EquationSystem& system, std::initializer_list<std::pair<int, float>> terms,
            float constant)
{
    for (const auto& term : terms)
        system.SetCoefficient(system.mRow, term.first, term.second);
    system.SetConstantTerm(system.mRow, constant);
    ++system.mRow;
}

// With a = b = 0 the segment runs linearly: u = 0 gives from, u = 1 gives to.
void SetStraight(std::vector<float>& coefficients, int segment, float from, float to)
{
    coefficients[Column(segment, kA)] = 0.0f;
    coefficients[Column(segment, kB)] = 0.0f;
    coefficients[Column(segment, kC)] = to - from;
    coefficients[Column(segment, kD)] = from;
}

float SquaredDistance(Point a, Point b)
{
    float dx = a.mX - b.mX;
    float dy = a.mY - b.mY;
    return dx * dx + dy * dy;
}

// Adds a new heap Point at index mCount, the current end of the list.
void Append(List& out, Point p)
{
    out.Insert(new Point(p.mX, p.mY), out.mCount);
}

} // namespace

// n rows of n + 1 zero-filled columns, plus n zero solutions. Unknowns() is derived back from
// mColumns.
EquationSystem::EquationSystem(int unknowns)
    : mCoefficients(static_cast<size_t>(unknowns) * (unknowns + 1), 0.0f),
      mSolution(unknowns, 0.0f),
      mColumns(unknowns + 1)
{}

void EquationSystem::SetCoefficient(int row, int column, float value)
{
    At(row, column) = value;
}

void EquationSystem::SetConstantTerm(int row, float value)
{
    At(row, Unknowns()) = value;
}

// Forward elimination over every pivot column, then back substitution. Pivot swaps reorder the
// rows, so row numbers used while filling mean nothing afterwards.
void EquationSystem::Solve()
{
    for (int pivot = 0; pivot < Unknowns(); ++pivot)
        Eliminate(pivot);
    BackSubstitute();
}

// Partial pivoting: among rows pivot..n-1, picks the one with the largest magnitude in the pivot
// column and swaps whole rows. It then subtracts multiples of the pivot row to zero that column
// below it. Columns left of pivot are already zero in these rows, so only pivot..n change. Factor
// is taken before the loop overwrites At(row, pivot).
void EquationSystem::Eliminate(int pivot)
{
    const int n = Unknowns();
    int best = pivot;
    for (int row = pivot + 1; row < n; ++row)
        if (std::fabs(At(row, pivot)) > std::fabs(At(best, pivot)))
            best = row;
    for (int column = 0; column <= n; ++column)
        std::swap(At(best, column), At(pivot, column));

    for (int row = pivot + 1; row < n; ++row)
    {
        float factor = At(row, pivot) / At(pivot, pivot);
        if (factor == 0.0f)
            continue;
        for (int column = n; column >= pivot; --column)
            At(row, column) = At(row, column) - factor * At(pivot, column);
    }
}

// After elimination the system is upper triangular. Unknowns are solved from the last up, each
// using the ones already found to its right.
void EquationSystem::BackSubstitute()
{
    const int n = Unknowns();
    for (int k = n - 1; k >= 0; --k)
    {
        float sum = 0.0f;
        for (int j = k + 1; j < n; ++j)
            sum += At(k, j) * mSolution[j];
        mSolution[k] = (At(k, n) - sum) / At(k, k);
    }
}

void BSpline::Reset()
{
    mPointsX.clear();
    mPointsY.clear();
    mSegmentLengths.clear();
    mCoefficientsX.clear();
    mCoefficientsY.clear();
}

void BSpline::AddPoint(float x, float y)
{
    mPointsX.push_back(x);
    mPointsY.push_back(y);
}

// Lengths are straight chords between control points, the same for both modes. x and y are solved
// separately against the same parameter, one unit per segment.
void BSpline::CalculateSpline(bool linear)
{
    CalcArcLengths();
    if (linear)
    {
        CalculateSplinePrvLinear(mPointsX, mCoefficientsX);
        CalculateSplinePrvLinear(mPointsY, mCoefficientsY);
    }
    else
    {
        CalculateSplinePrv(mPointsX, mCoefficientsX);
        CalculateSplinePrv(mPointsY, mCoefficientsY);
    }
}

Point BSpline::GetPoint(float t) const
{
    return Point(GetXPoint(t), GetYPoint(t));
}

float BSpline::GetXPoint(float t) const
{
    return GetPoint(t, mCoefficientsX);
}

float BSpline::GetYPoint(float t) const
{
    return GetPoint(t, mCoefficientsY);
}

float BSpline::GetPoint(float t, const std::vector<float>& coefficients) const
{
    return Evaluate(t, SegmentCount(), coefficients);
}

// t splits into a segment index and a local u in [0, 1). With 4 segments, t = 2.25 gives segment
// 2, u = 0.25. t = 5 gives segment 3, u = 1. t = -1 gives segment 0, u = 0. If only 2 segments
// were computed, segment 3 falls back to segment 1 at u = 1.
float BSpline::Evaluate(float t, int segments, const std::vector<float>& coefficients)
{
    // Coefficients left from fewer points than the spline now has are read only as far as
    // they reach; with none there is no curve and the value is 0.
    const int computed = std::min(segments, static_cast<int>(coefficients.size()) / kPerSegment);
    if (computed < 1)
        return 0.0f;

    int segment = 0;
    float u = 0.0f; // before the start (or NaN): the first point
    if (t >= 0.0f && t < static_cast<float>(segments))
    {
        segment = static_cast<int>(t);
        u = t - static_cast<float>(segment);
    }
    else if (t >= 0.0f)
    {
        segment = segments - 1;
        u = 1.0f;
    }
    if (segment >= computed)
    {
        segment = computed - 1;
        u = 1.0f;
    }

    float u2 = u * u;
    return u * u2 * coefficients[Column(segment, kA)] + u2 * coefficients[Column(segment, kB)] +
        u * coefficients[Column(segment, kC)] + coefficients[Column(segment, kD)];
}

// A chord is the straight distance between neighbouring control points, not the curve's length.
// With no points SegmentCount is -1 and nothing is added.
void BSpline::CalcArcLengths()
{
    mSegmentLengths.clear();
    for (int s = 0; s < SegmentCount(); ++s)
    {
        float dx = mPointsX[s + 1] - mPointsX[s];
        float dy = mPointsY[s + 1] - mPointsY[s];
        mSegmentLengths.push_back(std::sqrt(dx * dx + dy * dy));
    }
}

// Four unknowns per segment are met by 4 * segments rows. There is one start-slope row; each inner
// segment adds start value, end value, slope match and curvature match; the last adds start value,
// end value and end slope: 1 + 4(segments - 1) + 3. For two points 0 and 10 this gives c = 0, d =
// 0, a = -20, b = 30, so u = 0.5 yields 5.
void BSpline::CalculateSplinePrv(std::vector<float>& values, std::vector<float>& coefficients)
{
    const int count = static_cast<int>(values.size());
    if (count < 2)
        return;
    const int segments = count - 1;
    EquationSystem system(segments * kPerSegment);

    // Flat start: the curve leaves the first point with zero slope.
    AddRow(system, {{Column(0, kC), 1.0f}}, 0.0f);
    for (int s = 0; s < segments; ++s)
    {
        const bool last = s == segments - 1;
        AddRow(system, {{Column(s, kD), 1.0f}}, values[s]);
        // End value a + b + c + d = values[s + 1], written without d because the row above fixes d
        // = values[s].
        AddRow(system, {{Column(s, kA), 1.0f}, {Column(s, kB), 1.0f}, {Column(s, kC), 1.0f}},
               values[s + 1] - values[s]);
        if (last)
        {
            // Flat end: the curve arrives at the last point with zero slope.
            AddRow(system, {{Column(s, kA), 3.0f}, {Column(s, kB), 2.0f}, {Column(s, kC), 1.0f}},
                   0.0f);
            break;
        }
        // Slope continuity: the derivative 3a + 2b + c at u = 1 equals the next segment's c, its
        // slope at u = 0.
        AddRow(system,
               {{Column(s, kA), 3.0f},
                {Column(s, kB), 2.0f},
                {Column(s, kC), 1.0f},
                {Column(s + 1, kC), -1.0f}},
               0.0f);
        // Curvature continuity: the second derivative 6a + 2b at u = 1 equals twice the next
        // segment's b.
        AddRow(system, {{Column(s, kA), 6.0f}, {Column(s, kB), 2.0f}, {Column(s + 1, kB), -2.0f}},
               0.0f);
    }
    system.Solve();
    // Replaces the coefficients with the solution, 4 * segments values.
    coefficients = system.mSolution;
}

// With fewer than two points the coefficients are left as they were. Evaluate then finds no
// segments to read and returns 0.
void BSpline::CalculateSplinePrvLinear(std::vector<float>& values, std::vector<float>& coefficients)
{
    const int count = static_cast<int>(values.size());
    if (count < 2)
        return;
    coefficients.resize(static_cast<size_t>(count - 1) * kPerSegment);
    for (int s = 0; s < count - 1; ++s)
        SetStraight(coefficients, s, values[s], values[s + 1]);
}

// Replaces values with the cut points, 2 * (count - 1) of them. Values 0, 10, 20 become 0, 7, 13,
// 20: segment 0 is straight 0..7, segment 1 is the corner 7..13, and segment 2 is straight 13..20.
// The caller's value vector changes size.
void BSpline::CalculateSplinePrvSemiLinear(std::vector<float>& values,
                                           std::vector<float>& coefficients)
{
    const int count = static_cast<int>(values.size());
    if (count < 2)
        return;

    // Each span is replaced by its middle part; the corners between spans get a cubic.
    std::vector<float> cut;
    for (int s = 0; s < count - 1; ++s)
    {
        const float from = values[s];
        const float to = values[s + 1];
        cut.push_back(s == 0 ? from : kCutNear * from + kCutFar * to);
        cut.push_back(s == count - 2 ? to : kCutFar * from + kCutNear * to);
    }
    values = cut;

    const int segments = static_cast<int>(cut.size()) - 1;
    coefficients.resize(static_cast<size_t>(segments) * kPerSegment);
    for (int j = 0; j < segments; ++j)
    {
        if (j % 2 == 0 || j == segments - 1)
        {
            SetStraight(coefficients, j, cut[j], cut[j + 1]);
            continue;
        }
        // A corner whose end slopes match the straight spans on either side.
        const float p = cut[j - 1];
        const float q = cut[j];
        const float r = cut[j + 1];
        const float s = cut[j + 2];
        const float a = -2.0f * (r - 2.0f * q + p) - (q - p) + (s - r);
        coefficients[Column(j, kA)] = a;
        coefficients[Column(j, kB)] = p + r - a - 2.0f * q;
        coefficients[Column(j, kC)] = q - p;
        coefficients[Column(j, kD)] = q;
    }
}

// Moves t forward until the point is at least one pixel from where it was, or until t passes the
// end. Outside [0, segments) it only reports the point at t and returns false. A segment with zero
// chord gives an infinite step, which lands on the last point and sets t to infinity, so the next
// call returns false.
bool BSpline::GetNextPoint(float& x, float& y, float& t) const
{
    const Point start = GetPoint(t);
    const float end = static_cast<float>(SegmentCount());
    if (!(t >= 0.0f && t < end))
    {
        x = start.mX;
        y = start.mY;
        return false;
    }

    // A hundredth of a pixel of chord per step: a 50-pixel chord gives a step of 1/5000, about 100
    // steps per pixel on a straight segment.
    const float step = 1.0f / (kStepsPerPixel * SegmentLength(static_cast<int>(t)));
    float next = t;
    Point p = start;
    do
    {
        const float advanced = next + step;
        if (!(advanced > next)) // a step too small to move the parameter would never arrive
            break;
        next = advanced;
        p = GetPoint(next);
    } while (SquaredDistance(p, start) < 1.0f && next <= end);

    x = p.mX;
    y = p.mY;
    t = next;
    return true;
}

// Walks each segment in parameter steps sized to cover about spacing/100 pixels of chord. A point
// is kept only when it lies at least spacing from the last one kept, and the curve's end is added
// last unless it is already there. Each segment's first step always runs, so with any segment last
// is set before it is compared.
void BSpline::DumpPoints(List& out, float spacing) const
{
    const int segments = SegmentCount();
    if (segments < 1)
        return;

    const float minimum = spacing * spacing;
    bool first = true;
    Point last;
    for (int s = 0; s < segments; ++s)
    {
        const float step = spacing / (kStepsPerPixel * SegmentLength(s));
        const float segmentEnd = static_cast<float>(s + 1);
        for (float t = static_cast<float>(s); t < segmentEnd;)
        {
            const Point p = GetPoint(t);
            if (first || SquaredDistance(p, last) >= minimum)
            {
                Append(out, p);
                last = p;
                first = false;
            }
            const float next = t + step;
            if (!(next > t)) // no spacing, or one too fine to move the parameter
                break;
            t = next;
        }
    }

    const Point end = GetPoint(static_cast<float>(segments));
    if (end.mX != last.mX || end.mY != last.mY)
        Append(out, end);
}

// Bisection over the parameter: the half is kept on the side of whichever end lies nearer (x, y).
// The loop stops once the interval is under a hundredth of a pixel of lo's segment chord. A zero
// chord makes that bound infinite, so only the final pick between the two ends happens.
float BSpline::GetClosestPosition(float x, float y) const
{
    const int segments = SegmentCount();
    if (segments < 1)
        return 0.0f;

    float lo = 0.0f;
    float hi = static_cast<float>(segments);
    while (std::fabs(lo - hi) > 1.0f / (kStepsPerPixel * SegmentLength(static_cast<int>(lo))))
    {
        const float mid = (lo + hi) / 2.0f;
        if (mid == lo || mid == hi) // float resolution reached before the pixel goal
            break;
        if (DistanceSquared(hi, x, y) <= DistanceSquared(lo, x, y))
            lo = mid;
        else
            hi = mid;
    }
    return DistanceSquared(lo, x, y) < DistanceSquared(hi, x, y) ? lo : hi;
}

// An index outside the chord list counts as zero length, which makes the callers' steps infinite.
float BSpline::SegmentLength(int segment) const
{
    if (segment < 0 || segment >= static_cast<int>(mSegmentLengths.size()))
        return 0.0f;
    return mSegmentLengths[segment];
}

float BSpline::DistanceSquared(float t, float x, float y) const
{
    return SquaredDistance(GetPoint(t), Point(x, y));
}
