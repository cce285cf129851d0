// A 2-D curve through control points: one cubic per segment for x and one for y, with one
// unit of parameter per segment. Ropes, chains, girders, beams and flight paths ride on it.
#pragma once

#include <vector>

#include "core/Geometry.h"

class List;

// A dense linear system solved by Gaussian elimination with partial pivoting; the spline
// fills it row by row and reads the solution back.
class EquationSystem
{
public:
    explicit EquationSystem(int unknowns);

    void SetCoefficient(int row, int column, float value);
    void SetConstantTerm(int row, float value);
    void Solve();

    std::vector<float> mCoefficients; // row-major, n rows of n + 1; last column is the constant
    std::vector<float> mSolution;
    int mColumns;
    int mRow = 0; // next row to fill; advanced by whoever writes the rows

private:
    float& At(int row, int column) { return mCoefficients[row * mColumns + column]; }
    int Unknowns() const { return mColumns - 1; }
    void Eliminate(int pivot);
    void BackSubstitute();
};

class BSpline
{
public:
    void Reset();
    void AddPoint(float x, float y);
    void CalculateSpline(bool linear);

    Point GetPoint(float t) const;
    float GetXPoint(float t) const;
    float GetYPoint(float t) const;
    float GetPoint(float t, const std::vector<float>& coefficients) const;

    void CalcArcLengths();
    // One coordinate at a time, so the spatial spline solves its three with the same code.
    static void CalculateSplinePrv(std::vector<float>& values, std::vector<float>& coefficients);
    static void CalculateSplinePrvLinear(std::vector<float>& values,
                                         std::vector<float>& coefficients);
    static void CalculateSplinePrvSemiLinear(std::vector<float>& values,
                                             std::vector<float>& coefficients);
    // One coordinate at t of a curve of `segments` segments: before the start the first
    // point, at or past the end the last one.
    static float Evaluate(float t, int segments, const std::vector<float>& coefficients);

    bool GetNextPoint(float& x, float& y, float& t) const;
    void DumpPoints(List& out, float spacing) const;
    float GetClosestPosition(float x, float y) const;

    std::vector<float> mPointsX;
    std::vector<float> mPointsY;
    std::vector<float> mSegmentLengths; // chord length of each segment
    std::vector<float> mCoefficientsX;  // a, b, c, d per segment: a*u^3 + b*u^2 + c*u + d
    std::vector<float> mCoefficientsY;
    bool mLinear = false; // the straight-segment choice a textured spline keeps for recalculation

private:
    int SegmentCount() const { return static_cast<int>(mPointsX.size()) - 1; }
    float SegmentLength(int segment) const;
    float DistanceSquared(float t, float x, float y) const;
};
