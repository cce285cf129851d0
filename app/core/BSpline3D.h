// A curve through points in space: the cubic spline's per-segment cubics, end conditions
// and solver, with a depth coordinate beside x and y.
#pragma once

#include <vector>

#include "core/Matrix.h"

class List;

class BSpline3D
{
public:
    // The walk step of DumpPoints divides by (101 - spacing), so only spacings inside
    // this range make a forward walk.
    static constexpr float kMaxSpacing = 101.0f;

    void Reset();
    void AddPoint(float x, float y, float z);
    // Cubic segments, or straight ones when linear is set; segment lengths before and after.
    void CalculateSpline(bool linear);
    void CalcArcLengths();

    Vector GetPoint(float t) const;
    float GetXPoint(float t) const;
    float GetYPoint(float t) const;
    float GetZPoint(float t) const;
    float GetPoint(float t, const std::vector<float>& coefficients) const;

    // Appends new Vector records (the list owns them) about `spacing` apart from parameter
    // `from` on, whole segments at a time until the segment holding `to`, then the point
    // at `to` (-1 means the end). A spacing outside (0, 101) appends nothing: the step
    // would not move forward.
    void DumpPoints(List& out, float spacing, float from, float to) const;

    std::vector<float> mPointsX;
    std::vector<float> mPointsY;
    std::vector<float> mPointsZ;
    std::vector<float> mSegmentLengths; // chord length of each segment
    std::vector<float> mCoefficientsX;  // a, b, c, d per segment, as the plane spline keeps them
    std::vector<float> mCoefficientsY;
    std::vector<float> mCoefficientsZ;

private:
    int SegmentCount() const { return static_cast<int>(mPointsX.size()) - 1; }
    float WalkStep(int segment, float spacing) const;
};
