// Matrix: the renderer's 4 by 4 single-precision transform. Points are row vectors
// multiplied on the left, so every operation applies to points after those already in
// the matrix (call order), and the 16 floats are in the order OpenGL loads them.
// Angles are degrees; RotateZ turns clockwise on the y-down page.
#pragma once

#include "core/Geometry.h"

struct Vector
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

struct Vertex
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};

class Matrix
{
public:
    Matrix();

    void Reset();
    // Moves after everything already in the matrix.
    void Translate(float x, float y, float z);
    void SetTranslate(Vector v);
    Vector GetTranslate() const;
    void Scale(float sx, float sy, float sz);
    void RotateX(float degrees);
    void RotateY(float degrees);
    void RotateZ(float degrees);
    // This matrix becomes this x other: other applies to points after this one.
    void Multiply(const Matrix* other);
    Point ProcessPoint(Point p) const;
    Vertex ProcessVertex(Vertex v) const;
    // Whether the upper-left 3 by 3 differs from the identity (exactly).
    bool IsRotatedOrScaled() const;
    // Whether the translation has a fractional (or unrepresentable) part.
    bool IsFractionalTranslate() const;
    float Determinant() const;
    // A singular matrix is left unchanged.
    void Invert();

    float& At(int row, int column) { return mMatrix[kSize * row + column]; }
    float At(int row, int column) const { return mMatrix[kSize * row + column]; }

    static constexpr int kSize = 4;
    static constexpr int kElements = kSize * kSize;
    // Element 4 * row + column; the translation is in row 3.
    float mMatrix[kElements];

private:
    // Turns about the axis that is neither `from` nor `to`, carrying `from` towards `to`.
    void RotateInPlane(int from, int to, float degrees);
};
