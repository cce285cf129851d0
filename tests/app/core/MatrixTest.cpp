// Matrix operations apply to points in call order and RotateZ turns clockwise on the
// y-down page; the filtering tests of the renderer read IsRotatedOrScaled and
// IsFractionalTranslate.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "core/Matrix.h"

namespace {

// Tolerance for results that pass through a rotation, where the sine and cosine of 90 degrees are
// not exact in float; pure moves are compared exactly instead.
constexpr float kNear = 1e-5f;

TEST(MatrixTest, OperationsApplyInCallOrder)
{
    // Each case starts from a default Matrix, which the identity case shows maps points to
    // themselves. It runs build on that matrix and maps one point, so each case checks the whole
    // chain of calls.
    struct Case
    {
        const char* name;
        std::function<void(Matrix&)> build;
        Point in;
        Point out;
    } cases[] = {
        {"identity", [](Matrix&) {}, Point(3, 4), Point(3, 4)},
        {"rotate clockwise", [](Matrix& m) { m.RotateZ(90); }, Point(1, 0), Point(0, 1)},
        {"rotate then move",
         [](Matrix& m) {
             // Rotate first: (1, 0) turns to (0, 1), then the move adds 10 to x, giving (10, 1).
             m.RotateZ(90);
             m.Translate(10, 0, 0);
         },
         Point(1, 0), Point(10, 1)},
        {"move then rotate",
         [](Matrix& m) {
             // Move first: (1, 0) becomes (11, 0), which the turn carries to (0, 11), so swapping
             // the two calls changes the result.
             m.Translate(10, 0, 0);
             m.RotateZ(90);
         },
         Point(1, 0), Point(0, 11)},
        {"scale", [](Matrix& m) { m.Scale(2, 3, 1); }, Point(1, 1), Point(2, 3)},
        {"rotate, scale, move",
         [](Matrix& m) {
             // (1, 0) turns to (0, 1), is scaled to (0, 3) and is moved to (5, 8).
             m.RotateZ(90);
             m.Scale(2, 3, 1);
             m.Translate(5, 5, 0);
         },
         Point(1, 0), Point(5, 8)},
        {"move, scale",
         [](Matrix& m) {
             // The scale acts on the point already moved to (1, 1), so the origin lands at (2, 3),
             // not at (1, 1).
             m.Translate(1, 1, 0);
             m.Scale(2, 3, 1);
         },
         Point(0, 0), Point(2, 3)},
        {"reset forgets",
         [](Matrix& m) {
             m.RotateZ(30);
             // Reset returns to the identity and drops the earlier turn.
             m.Reset();
         },
         Point(3, 4), Point(3, 4)},
    };
    for (const Case& c : cases)
    {
        Matrix m;
        c.build(m);
        Point p = m.ProcessPoint(c.in);
        EXPECT_NEAR(p.mX, c.out.mX, kNear) << c.name;
        EXPECT_NEAR(p.mY, c.out.mY, kNear) << c.name;
    }
}

// Multiply keeps the receiver's operations first and the argument's after them. (1, 0) is moved to
// (11, 0) and then turned to (0, 11), the same as the move-then-rotate case.
TEST(MatrixTest, MultiplyTakesTheReceiverFirst)
{
    Matrix first;
    first.Translate(10, 0, 0);
    Matrix second;
    second.RotateZ(90);
    first.Multiply(&second);
    Point p = first.ProcessPoint(Point(1, 0));
    EXPECT_NEAR(p.mX, 0, kNear);
    EXPECT_NEAR(p.mY, 11, kNear);
}

TEST(MatrixTest, ThreeDimensionalRotations)
{
    Matrix y;
    // Turning 90 degrees about y carries +x to -z; turning about x, below, carries +y to +z.
    y.RotateY(90);
    Vertex v = y.ProcessVertex(Vertex{1, 0, 0});
    EXPECT_NEAR(v.x, 0, kNear);
    EXPECT_NEAR(v.z, -1, kNear);
    Matrix x;
    x.RotateX(90);
    v = x.ProcessVertex(Vertex{0, 1, 0});
    EXPECT_NEAR(v.y, 0, kNear);
    EXPECT_NEAR(v.z, 1, kNear);
    Matrix moved;
    // A pure move involves no trigonometry, so the vertex is expected exactly.
    moved.Translate(1, 2, 3);
    v = moved.ProcessVertex(Vertex{1, 1, 1});
    EXPECT_EQ(v.x, 2);
    EXPECT_EQ(v.y, 3);
    EXPECT_EQ(v.z, 4);
}

// IsRotatedOrScaled looks at the upper 3x3 part, depth scale included, and IsFractionalTranslate
// looks at the move. A move of 3e9 is past the int32 range of about 2.1e9, and a NaN move cannot
// be whole, so both count as fractional. A NaN written into the 3x3 part counts as rotated or
// scaled.
TEST(MatrixTest, FilteringQuestions)
{
    struct Case
    {
        const char* name;
        std::function<void(Matrix&)> build;
        bool rotatedOrScaled;
        bool fractional;
    } cases[] = {
        {"identity", [](Matrix&) {}, false, false},
        {"no turn, unit scale",
         [](Matrix& m) {
             // A zero turn and a unit scale leave an identity, so both questions answer no.
             m.RotateZ(0);
             m.Scale(1, 1, 1);
         },
         false, false},
        {"one degree", [](Matrix& m) { m.RotateZ(1); }, true, false},
        {"depth scale", [](Matrix& m) { m.Scale(1, 1, 2); }, true, false},
        {"whole move", [](Matrix& m) { m.Translate(3, -2, 0); }, false, false},
        {"half pixel", [](Matrix& m) { m.Translate(0.5f, 0, 0); }, false, true},
        {"fractional depth", [](Matrix& m) { m.Translate(0, 0, -0.25f); }, false, true},
        {"beyond int range", [](Matrix& m) { m.Translate(3e9f, 0, 0); }, false, true},
        {"not a number",
         [](Matrix& m) { m.Translate(0, std::numeric_limits<float>::quiet_NaN(), 0); }, false,
         true},
        {"NaN in the turn", [](Matrix& m) { m.At(1, 1) = std::numeric_limits<float>::quiet_NaN(); },
         true, false},
    };
    for (const Case& c : cases)
    {
        Matrix m;
        c.build(m);
        EXPECT_EQ(m.IsRotatedOrScaled(), c.rotatedOrScaled) << c.name;
        EXPECT_EQ(m.IsFractionalTranslate(), c.fractional) << c.name;
    }
}

TEST(MatrixTest, TranslationAccessTouchesOnlyTheTranslation)
{
    Matrix m;
    m.RotateZ(30);
    // Snapshot taken before the move, so the check below can show that the rotated part is
    // untouched.
    Matrix before = m;
    m.SetTranslate(Vector{1.5f, -2, 7});
    Vector t = m.GetTranslate();
    EXPECT_EQ(t.x, 1.5f);
    EXPECT_EQ(t.y, -2);
    EXPECT_EQ(t.z, 7);
    Matrix expected = before;
    // The translation is stored in elements 12, 13 and 14; every other element must still equal
    // the snapshot.
    expected.mMatrix[12] = 1.5f;
    expected.mMatrix[13] = -2;
    expected.mMatrix[14] = 7;
    for (int i = 0; i < Matrix::kElements; ++i)
        EXPECT_EQ(m.mMatrix[i], expected.mMatrix[i]) << "element " << i;
}

TEST(MatrixTest, DeterminantAndInverse)
{
    Matrix m;
    EXPECT_EQ(m.Determinant(), 1.0f);
    m.Scale(2, 3, 4);
    // A pure scale has the product of its factors as its determinant: 2 * 3 * 4 = 24.
    EXPECT_EQ(m.Determinant(), 24.0f);

    Matrix t;
    t.RotateZ(30);
    t.Scale(2, 0.5f, 1);
    t.Translate(7, -3, 2);
    Matrix inverse = t;
    inverse.Invert();
    // The original times its inverse must come back to the identity within kNear at every row and
    // column.
    t.Multiply(&inverse);
    for (int r = 0; r < Matrix::kSize; ++r)
        for (int c = 0; c < Matrix::kSize; ++c)
            EXPECT_NEAR(t.At(r, c), r == c ? 1.0f : 0.0f, kNear) << r << "," << c;

    Matrix singular;
    singular.Scale(0, 1, 1);
    Matrix kept = singular;
    // A scale of 0 on x gives a zero determinant, and Invert then leaves every element as it was.
    singular.Invert();
    for (int i = 0; i < Matrix::kElements; ++i)
        EXPECT_EQ(singular.mMatrix[i], kept.mMatrix[i]) << "element " << i;
}

} // namespace
