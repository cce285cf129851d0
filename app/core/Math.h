// Math: the maths operations of the whole program, on one global instance gMath.
// Angles are degrees; 0 points up the page and angles grow clockwise, so the direction
// of angle a is (sin a, -cos a). Every computation is single precision.
#pragma once

#include "core/Geometry.h"

class Random;

// Page positions become whole pixels toward zero, as a plain conversion does.
inline int Trunc(float v)
{
    return static_cast<int>(v);
}

class Math
{
public:
    float Distance(float x1, float y1, float x2, float y2) const;
    float Distance(float x1, float y1, float z1, float x2, float y2, float z2) const;
    float DistanceSquared(float x1, float y1, float x2, float y2) const;
    float DistanceSquared(float x1, float y1, float z1, float x2, float y2, float z2) const;
    // Whether a value moving from a to b crosses t; leaving t counts, arriving on t counts.
    bool CrossTheshold(float a, float b, float t) const;
    // Smallest power of two >= n, 1 below 2; sizes above 2^30 give 2^30.
    int NearestPowerOfTwo(int n) const;
    bool IsPowerOfTwo(int n) const;
    // low is tested first, so when low > high a v >= low yields high.
    int Clip(int v, int low, int high) const;
    // +1 to turn clockwise toward target, -1 anticlockwise, 0 when no turn finds it.
    float GetBestRotation(float current, float target) const;
    // Overlap of two axis-parallel ellipses (centres, radii); touching does not count.
    bool EllipseIntersect(Point c1, Point r1, Point c2, Point r2) const;
    Point AngleToVector(float degrees) const;
    // A random angle 0..360 from r (gRand when null).
    Point AngleToVector(Random* r) const;
    // c - R(a)(p - c): turns p about c by a + 180 degrees clockwise.
    Point Rotate2D(Point p, Point c, float a) const;
    // Whether a segment touches an axis-parallel ellipse (an approximation: the nearest
    // point is found unscaled, then squeezed).
    bool EllipseIntersectLine(Point c, Point r, Line l) const;
    // Sweeps a circle at a moving by move against a resting one at b; out receives the
    // movement up to contact (or move itself when they never meet).
    bool CollideCircleCircle(Point a, float ra, Point move, Point b, float rb, Point* out) const;
    // A random point of the disc around (0, 0) from r (gRand when null); crowds toward the
    // centre.
    Point GetRandomPoint(float radius, Random* r = nullptr) const;

    float ToRadians(float degrees) const { return degrees * mPi / 180.0f; }
    float ToDegrees(float radians) const { return radians * 180.0f / mPi; }

    // One step below the float nearest to pi: every angle conversion of the game uses
    // exactly this value, so it is kept as the game has always had it.
    const float mPi = 3.1415925025939941f;
};

extern Math gMath;
