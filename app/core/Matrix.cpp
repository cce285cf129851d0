// Matrix operations: row-vector convention, right multiplication, degrees clockwise.
#include "core/Matrix.h"

#include <cmath>
#include <cstdint>

#include "core/Math.h"

namespace {
// With the translation in row 3, its x, y and z sit at elements 4 * 3 + 0, 1 and 2.
constexpr int kTranslateX = 12;
constexpr int kTranslateY = 13;
constexpr int kTranslateZ = 14;

// Compares v with its truncation to a 32-bit integer: 2.5 becomes 2 and differs, so it is
// fractional, while -3.0 comes back equal.
bool IsFractional(float v)
{
    // NaN and values beyond the 32-bit range have no integer twin.
    if (!(v >= static_cast<float>(INT32_MIN) && v < 2147483648.0f))
        return true;
    return static_cast<float>(static_cast<int32_t>(v)) != v;
}

// The determinant of the 3 by 3 minor that leaves out one row and one column.
float Minor(const Matrix& m, int skipRow, int skipColumn)
{
    float e[3][3];
    // i counts only kept rows and j restarts at each kept row, so the three remaining rows and
    // columns pack into e in order.
    for (int r = 0, i = 0; r < Matrix::kSize; ++r)
    {
        if (r == skipRow)
            continue;
        for (int c = 0, j = 0; c < Matrix::kSize; ++c)
        {
            if (c == skipColumn)
                continue;
            e[i][j++] = m.At(r, c);
        }
        ++i;
    }
    return e[0][0] * (e[1][1] * e[2][2] - e[1][2] * e[2][1]) -
        e[0][1] * (e[1][0] * e[2][2] - e[1][2] * e[2][0]) +
        e[0][2] * (e[1][0] * e[2][1] - e[1][1] * e[2][0]);
}

float Cofactor(const Matrix& m, int row, int column)
{
    float minor = Minor(m, row, column);
    // The checkerboard sign: (0, 1) is negated, (1, 1) is not.
    return (row + column) % 2 == 0 ? minor : -minor;
}

// The sine and cosine of an angle in degrees, by the program's conversion.
void SinCos(float degrees, float& s, float& c)
{
    float r = gMath.ToRadians(degrees);
    s = std::sin(r);
    c = std::cos(r);
}
} // namespace

Matrix::Matrix()
{
    Reset();
}

void Matrix::Reset()
{
    // Elements 0, 5, 10 and 15, the multiples of kSize + 1, are the diagonal, so this builds the
    // identity.
    for (int i = 0; i < kElements; ++i)
        mMatrix[i] = (i % (kSize + 1) == 0) ? 1.0f : 0.0f;
}

void Matrix::Translate(float x, float y, float z)
{
    // Adding to row 3 moves points after the current rotation and scale, which leave the added
    // amount untouched.
    mMatrix[kTranslateX] += x;
    mMatrix[kTranslateY] += y;
    mMatrix[kTranslateZ] += z;
}

void Matrix::SetTranslate(Vector v)
{
    mMatrix[kTranslateX] = v.x;
    mMatrix[kTranslateY] = v.y;
    mMatrix[kTranslateZ] = v.z;
}

Vector Matrix::GetTranslate() const
{
    return Vector{mMatrix[kTranslateX], mMatrix[kTranslateY], mMatrix[kTranslateZ]};
}

void Matrix::Scale(float sx, float sy, float sz)
{
    Matrix factor;
    factor.At(0, 0) = sx;
    factor.At(1, 1) = sy;
    factor.At(2, 2) = sz;
    // Right multiplication scales after the current transform, so an existing translation is
    // scaled too.
    Multiply(&factor);
}

void Matrix::RotateX(float degrees)
{
    RotateInPlane(1, 2, degrees);
}

void Matrix::RotateY(float degrees)
{
    RotateInPlane(2, 0, degrees);
}

void Matrix::RotateZ(float degrees)
{
    RotateInPlane(0, 1, degrees);
}

void Matrix::RotateInPlane(int from, int to, float degrees)
{
    float s, c;
    SinCos(degrees, s, c);
    Matrix factor;
    // With row vectors, the unit point along `from` becomes c along `from` plus s along `to`; at
    // 90 degrees RotateZ carries (1, 0) to (0, 1), a clockwise quarter turn on the y-down page.
    factor.At(from, from) = c;
    factor.At(from, to) = s;
    factor.At(to, from) = -s;
    factor.At(to, to) = c;
    Multiply(&factor);
}

void Matrix::Multiply(const Matrix* other)
{
    // Row i of this is still read after its first elements are written, so the products take it
    // from the copy.
    Matrix copy = *this;
    for (int i = 0; i < kSize; ++i)
    {
        for (int j = 0; j < kSize; ++j)
        {
            float sum = 0.0f;
            for (int k = 0; k < kSize; ++k)
                sum += copy.At(i, k) * other->At(k, j);
            At(i, j) = sum;
        }
    }
}

Point Matrix::ProcessPoint(Point p) const
{
    // z is taken as 0 and nothing is divided by a w: after Translate(5, 0, 0), (1, 2) maps to (6,
    // 2).
    return Point(p.mX * At(0, 0) + p.mY * At(1, 0) + At(3, 0),
                 p.mX * At(0, 1) + p.mY * At(1, 1) + At(3, 1));
}

Vertex Matrix::ProcessVertex(Vertex v) const
{
    Vertex out;
    out.x = v.x * At(0, 0) + v.y * At(1, 0) + v.z * At(2, 0) + At(3, 0);
    out.y = v.x * At(0, 1) + v.y * At(1, 1) + v.z * At(2, 1) + At(3, 1);
    out.z = v.x * At(0, 2) + v.y * At(1, 2) + v.z * At(2, 2) + At(3, 2);
    return out;
}

bool Matrix::IsRotatedOrScaled() const
{
    for (int column = 0; column < 3; ++column)
    {
        for (int row = 0; row < 3; ++row)
        {
            float identity = row == column ? 1.0f : 0.0f;
            // Exact comparison: a rounding residue left by turning and turning back still counts
            // as rotated, and so does NaN.
            if (!(At(row, column) == identity))
                return true;
        }
    }
    return false;
}

bool Matrix::IsFractionalTranslate() const
{
    return IsFractional(mMatrix[kTranslateX]) || IsFractional(mMatrix[kTranslateY]) ||
        IsFractional(mMatrix[kTranslateZ]);
}

float Matrix::Determinant() const
{
    float sum = 0.0f;
    // Expands along row 0 with 3 by 3 cofactors, so all 16 elements count.
    for (int column = 0; column < kSize; ++column)
        sum += At(0, column) * Cofactor(*this, 0, column);
    return sum;
}

void Matrix::Invert()
{
    float determinant = Determinant();
    // Only an exact zero is refused; a nearly singular matrix is still inverted.
    if (determinant == 0.0f)
        return;
    Matrix before = *this;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column)
            At(row, column) = Cofactor(before, column, row) / determinant;
}
