// Software transform and clipping of triangle strips, checked without a window: the
// emitted primitives are recorded instead of drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "gfx/PolygonClip.h"

namespace {

// One call made to the output sink, with its strip flag and a copy of the vertices it received.
template <class V>
struct Emitted
{
    int strip;
    std::vector<V> vertices;
};

template <class V>
struct Recorder
{
    std::vector<Emitted<V>> calls;
    // Copies the n vertices at v, so the test can still inspect them after DrawPoly returns.
    void operator()(int strip, const V* v, int n)
    {
        calls.push_back({strip, std::vector<V>(v, v + n)});
    }
};

// A quad in strip order: top-left, top-right, bottom-left, bottom-right, textured
// across its width from u = 0 to u = 256.
std::vector<Vertex2DD> Quad(float x, float y, float w, float h)
{
    // The four vertices are in strip order. u runs from 0 on the left to 256 on the right, so a
    // cut at a fraction of the width should give that fraction of 256.
    std::vector<Vertex2DD> q(4);
    const float xs[4] = {x, x + w, x, x + w};
    const float ys[4] = {y, y, y + h, y + h};
    const float us[4] = {0.0f, 256.0f, 0.0f, 256.0f};
    for (int i = 0; i < 4; ++i)
    {
        q[i].x = xs[i];
        q[i].y = ys[i];
        q[i].u = us[i];
    }
    return q;
}

struct Bounds
{
    float left, top, right, bottom;
};

template <class V>
Bounds BoundsOf(const std::vector<V>& vs)
{
    // Starts from the first vertex, so `vs` must not be empty.
    Bounds b{vs[0].x, vs[0].y, vs[0].x, vs[0].y};
    for (const V& v : vs)
    {
        b.left = std::min(b.left, v.x);
        b.right = std::max(b.right, v.x);
        b.top = std::min(b.top, v.y);
        b.bottom = std::max(b.bottom, v.y);
    }
    return b;
}

struct QuadCase
{
    const char* name;
    Rect clip;
    Rect quad;
    bool drawn;
    // The expected value is ignored when `drawn` is false.
    int strip; // 1 drawn whole as a strip, 0 clipped into a fan
    Bounds expected;
};

// The fractional cases show that the inside test uses the exact clip edge but the cut lands on a
// truncated whole pixel. For a left edge of 10.5 the cut is at 10. For a right edge of 0 + 50.9 it
// is at 50. A quad starting at y 100.5 lies wholly below a bottom edge of 100.
const QuadCase kQuadCases[] = {
    {"inside", Rect(0, 0, 100, 100), Rect(10, 10, 20, 20), true, 1, {10, 10, 30, 30}},
    {"right side on the right edge counts as inside",
     Rect(0, 0, 100, 100),
     Rect(80, 10, 20, 20),
     true,
     1,
     {80, 10, 100, 30}},
    {"crossing the right edge",
     Rect(0, 0, 100, 100),
     Rect(90, 10, 20, 20),
     true,
     0,
     {90, 10, 100, 30}},
    {"crossing every edge", Rect(10, 10, 30, 30), Rect(0, 0, 50, 50), true, 0, {10, 10, 40, 40}},
    {"fractional left edge tests exactly, cuts truncated",
     Rect(10.5f, 0, 50, 100),
     Rect(0, 10, 20, 20),
     true,
     0,
     {10, 10, 20, 30}},
    {"fractional width is cut at a whole pixel",
     Rect(0, 0, 50.9f, 100),
     Rect(40, 10, 20, 20),
     true,
     0,
     {40, 10, 50, 30}},
    {"wholly outside", Rect(0, 0, 100, 100), Rect(200, 200, 20, 20), false, 0, {0, 0, 0, 0}},
    {"touching the bottom edge from below",
     Rect(0, 0, 100, 100),
     Rect(10, 100.5f, 20, 20),
     false,
     0,
     {0, 0, 0, 0}},
    {"default clip cuts at 9999",
     Rect(-9999, -9999, 19998, 19998),
     Rect(9990, 0, 20, 20),
     true,
     0,
     {9990, 0, 9999, 20}},
};

class QuadClipTest : public testing::TestWithParam<QuadCase>
{};

TEST_P(QuadClipTest, EmitsTheVisiblePart)
{
    const QuadCase& c = GetParam();
    std::vector<Vertex2DD> q = Quad(c.quad.mX, c.quad.mY, c.quad.mWidth, c.quad.mHeight);
    Recorder<Vertex2DD> out;
    // The arguments are the clip rectangle, the vertices and their count, the transform, and the
    // sink that receives every emitted primitive.
    DrawPoly(&c.clip, q.data(), 4, Matrix(), out);
    if (!c.drawn)
    {
        EXPECT_TRUE(out.calls.empty()) << "nothing of the quad is visible";
        return;
    }
    // Whether emitted whole as a strip or clipped into a fan, a quad reaches the sink in a single
    // call.
    ASSERT_EQ(out.calls.size(), 1u) << "a quad is always one primitive";
    EXPECT_EQ(out.calls[0].strip, c.strip);
    Bounds b = BoundsOf(out.calls[0].vertices);
    EXPECT_FLOAT_EQ(b.left, c.expected.left);
    EXPECT_FLOAT_EQ(b.top, c.expected.top);
    EXPECT_FLOAT_EQ(b.right, c.expected.right);
    EXPECT_FLOAT_EQ(b.bottom, c.expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(Cases, QuadClipTest, testing::ValuesIn(kQuadCases));

// A strip wholly inside is passed on as given: same order, positions and texture coordinates.
TEST(PolygonClip, InsideStripIsSentUnchangedInStripOrder)
{
    std::vector<Vertex2DD> q = Quad(10, 10, 20, 20);
    Rect clip(0, 0, 100, 100);
    Recorder<Vertex2DD> out;
    DrawPoly(&clip, q.data(), 4, Matrix(), out);
    ASSERT_EQ(out.calls.size(), 1u);
    for (int i = 0; i < 4; ++i)
    {
        EXPECT_EQ(out.calls[0].vertices[i].x, q[i].x);
        EXPECT_EQ(out.calls[0].vertices[i].y, q[i].y);
        EXPECT_EQ(out.calls[0].vertices[i].u, q[i].u);
    }
}

// The transform is applied before clipping, so the inside test sees the moved and turned
// positions.
TEST(PolygonClip, MatrixMovesAndTurnsBeforeTheInsideTest)
{
    Matrix m;
    m.RotateZ(90.0f);
    m.Translate(50.0f, 5.0f, 0.0f);
    std::vector<Vertex2DD> q = Quad(0, 0, 10, 4);
    Rect clip(0, 0, 100, 100);
    Recorder<Vertex2DD> out;
    DrawPoly(&clip, q.data(), 4, m, out);
    ASSERT_EQ(out.calls.size(), 1u);
    // (10, 0) turns clockwise to (0, 10) and moves to (50, 15).
    EXPECT_NEAR(out.calls[0].vertices[1].x, 50.0f, 1e-4f);
    EXPECT_NEAR(out.calls[0].vertices[1].y, 15.0f, 1e-4f);
    // Moved left of the clip rectangle, the turned quad is cut at x = 0.
    Matrix left;
    left.RotateZ(90.0f);
    // RotateZ(90) maps (x, y) to (-y, x). The 10 by 4 quad therefore spans x -4..0, and moving it
    // by 2 gives -2..2. That crosses x = 0, so the quad is clipped and its left bound becomes 0.
    left.Translate(2.0f, 5.0f, 0.0f);
    Recorder<Vertex2DD> cut;
    DrawPoly(&clip, q.data(), 4, left, cut);
    ASSERT_EQ(cut.calls.size(), 1u);
    EXPECT_EQ(cut.calls[0].strip, 0);
    EXPECT_FLOAT_EQ(BoundsOf(cut.calls[0].vertices).left, 0.0f);
}

TEST(PolygonClip, TextureCoordinatesAreInterpolatedAtTheCut)
{
    // Cut at x = 50, halfway across the 100-wide quad, u is interpolated halfway between 0 and 256
    // = 128.
    std::vector<Vertex2DD> q = Quad(0, 0, 100, 10);
    Rect clip(0, 0, 50, 100);
    Recorder<Vertex2DD> out;
    DrawPoly(&clip, q.data(), 4, Matrix(), out);
    ASSERT_EQ(out.calls.size(), 1u);
    int atCut = 0;
    for (const Vertex2DD& v : out.calls[0].vertices)
    {
        if (v.x == 50.0f)
        {
            EXPECT_FLOAT_EQ(v.u, 128.0f);
            ++atCut;
        }
    }
    EXPECT_EQ(atCut, 2) << "both corners of the new edge lie on x = 50";
}

TEST(PolygonClip, VertexColoursAreInterpolatedAtTheCut)
{
    // Red rises linearly with x and alpha falls linearly with x. Any correctly interpolated
    // vertex, including the new ones at x = 25, keeps r = x/100 and a = 1 - x/100.
    Vertex2DManual q[4];
    const float xs[4] = {0, 100, 0, 100};
    const float ys[4] = {0, 0, 10, 10};
    for (int i = 0; i < 4; ++i)
    {
        q[i].x = xs[i];
        q[i].y = ys[i];
        q[i].r = xs[i] / 100.0f;
        q[i].a = 1.0f - xs[i] / 100.0f;
    }
    Rect clip(0, 0, 25, 100);
    Recorder<Vertex2DManual> out;
    DrawPoly(&clip, q, 4, Matrix(), out);
    ASSERT_EQ(out.calls.size(), 1u);
    for (const Vertex2DManual& v : out.calls[0].vertices)
    {
        EXPECT_FLOAT_EQ(v.r, v.x / 100.0f);
        EXPECT_FLOAT_EQ(v.a, 1.0f - v.x / 100.0f);
    }
}

// A long strip partly outside goes out triangle by triangle: the inside ones whole, the
// others clipped.
TEST(PolygonClip, LongerStripIsClippedTriangleByTriangle)
{
    // Positions are x 0,0,40,40,80,80 and y 0,10,0,10,0,10. The first two triangles span x 0..40
    // and lie inside the clip. The last two span 40..80 and cross x = 60.
    std::vector<Vertex2DD> strip(6);
    for (int i = 0; i < 6; ++i)
    {
        strip[i].x = float((i / 2) * 40);
        strip[i].y = float((i % 2) * 10);
    }
    Rect clip(0, 0, 60, 100);
    Recorder<Vertex2DD> out;
    DrawPoly(&clip, strip.data(), 6, Matrix(), out);
    ASSERT_EQ(out.calls.size(), 4u) << "one primitive per triangle of the strip";
    EXPECT_EQ(out.calls[0].strip, 1) << "the first triangle lies inside";
    EXPECT_EQ(out.calls[0].vertices.size(), 3u);
    EXPECT_EQ(out.calls[1].strip, 1);
    for (int t = 2; t < 4; ++t)
    {
        EXPECT_EQ(out.calls[t].strip, 0);
        EXPECT_LE(BoundsOf(out.calls[t].vertices).right, 60.0f);
    }
}

// x = i/2 gives 125 columns from 0 to 124, alternating y 0 and 10. Uncut, all 250 vertices must
// arrive in one call. Cut at y = 5, every one of the 248 triangles crosses the edge, so each gives
// its own clipped call.
TEST(PolygonClip, StripLongerThanTheInsideRoomDrawsTheSame)
{
    constexpr int kVertices = 250;
    std::vector<Vertex2DD> strip(kVertices);
    for (int i = 0; i < kVertices; ++i)
    {
        strip[i].x = float(i / 2);
        strip[i].y = float((i % 2) * 10);
    }
    Rect everything(-9999, -9999, 19998, 19998);
    Recorder<Vertex2DD> whole;
    DrawPoly(&everything, strip.data(), kVertices, Matrix(), whole);
    ASSERT_EQ(whole.calls.size(), 1u);
    ASSERT_EQ(whole.calls[0].vertices.size(), size_t(kVertices));
    EXPECT_EQ(whole.calls[0].vertices[kVertices - 1].x, strip[kVertices - 1].x);

    // Every triangle crosses y = 5, so every one of them is clipped and drawn.
    Rect clip(0, 0, 1000, 5);
    Recorder<Vertex2DD> cut;
    DrawPoly(&clip, strip.data(), kVertices, Matrix(), cut);
    ASSERT_EQ(cut.calls.size(), size_t(kVertices - 2));
    for (const auto& call : cut.calls)
        EXPECT_LE(BoundsOf(call.vertices).bottom, 5.0f);
}

// Appending 450 vertices doubles the room from 100 to 200, 400 and then 800. Once past its room,
// mData no longer points at mRoom, yet the earlier vertices are still in order.
TEST(PolygonClip, VertexListGrowsPastItsInsideRoom)
{
    VertexList<Vertex2DD> list;
    for (int i = 0; i < 450; ++i)
    {
        Vertex2DD v;
        v.x = float(i);
        list.Append(v);
    }
    EXPECT_EQ(list.mCount, 450);
    EXPECT_EQ(list.mCapacity, 800) << "the room doubles from 100";
    EXPECT_NE(list.mData, list.mRoom);
    for (int i = 0; i < 450; ++i)
        ASSERT_EQ(list[i].x, float(i));
}

struct EdgeCase
{
    const char* name;
    float ax, bx;
    std::vector<float> appended;
};

// One Sutherland-Hodgman edge against "keep x >= 10".
TEST(PolygonClip, ClipPointAppendsByWhichEndIsKept)
{
    const EdgeCase cases[] = {
        {"both kept", 20, 30, {30}},
        {"leaving", 20, 0, {10}},
        {"entering", 0, 20, {10, 20}},
        {"both cut", 0, 5, {}},
        {"ending on the edge is kept", 0, 10, {10, 10}},
    };
    for (const EdgeCase& c : cases)
    {
        Vertex2DD a, b;
        a.x = c.ax;
        b.x = c.bx;
        a.z = 7.0f;
        VertexList<Vertex2DD> out;
        // Axis 0 is x and the boundary is 10. With std::less, a coordinate below 10 is on the cut
        // side.
        PointClipper<std::less<float>, Vertex2DD>::ClipPoint(0, 10.0f, a, b, out);
        ASSERT_EQ(out.mCount, int(c.appended.size())) << c.name;
        for (int i = 0; i < out.mCount; ++i)
            EXPECT_FLOAT_EQ(out[i].x, c.appended[i]) << c.name;
    }
}

TEST(PolygonClip, PolygonWithTooFewVerticesDrawsNothing)
{
    // With only two vertices there is no triangle, so nothing is emitted even though the second
    // one lies outside the clip.
    Vertex2DD two[2];
    two[1].x = 200.0f;
    Rect clip(0, 0, 100, 100);
    Recorder<Vertex2DD> out;
    DrawPoly(&clip, two, 2, Matrix(), out);
    EXPECT_TRUE(out.calls.empty());
}

} // namespace
