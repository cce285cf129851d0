// Cutting a region into triangles or convex pieces, and the separating-axis overlap tests
// between regions, their pieces and rectangles. Outlines that only touch overlap.
#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Region.h"

namespace {

// The push-out search starts here, so outlines that overlap by this much on every axis
// leave the push at zero.
constexpr float kLargestPush = 5000.0f;

// The outline of a test: a run of points, or a piece's vertices in its index order.
class Outline
{
public:
    // Wraps borrowed points without copying them, so they must outlive the Outline.
    Outline(const Point* points, int count) : mPoints(points), mCount(count) {}
    // A piece's vertex k is read as mPoints[mIndex[k]], so the order of the test is the piece's
    // index order, not the order of the shared point array.
    explicit Outline(const Region::SubPoly* piece)
        : mPoints(piece->mPoints), mIndex(piece->mIndex.get()), mCount(piece->mCount)
    {}

    int Count() const { return mCount; }
    Point operator[](int i) const { return mIndex ? mPoints[mIndex[i]] : mPoints[i]; }
    // The perpendicular of the edge that ends at vertex i, not normalised.
    Point Axis(int i) const
    {
        const Point cur = (*this)[i];
        const Point prev = (*this)[i == 0 ? mCount - 1 : i - 1];
        // The edge direction (dx, dy) turned to (dy, -dx). For the edge from (0,0) to (1,0) the
        // axis is (0,-1). Vertex 0 pairs with the last vertex, so the closing edge is included.
        return Point(cur.mY - prev.mY, prev.mX - cur.mX);
    }
    Point Interval(Point axis) const
    {
        // An empty outline gives Point(); Overlap never asks for one, since it rejects empty
        // outlines first.
        if (mCount < 1)
            return Point();
        const float first = (*this)[0].Dot(axis);
        Point interval(first, first);
        for (int i = 1; i < mCount; ++i)
        {
            const float p = (*this)[i].Dot(axis);
            // The else is enough because the interval starts as the first projection, so no later
            // value can be both below the minimum and above the maximum.
            if (p < interval.mX)
                interval.mX = p;
            else if (p > interval.mY)
                interval.mY = p;
        }
        return interval;
    }

private:
    const Point* mPoints;
    const int* mIndex = nullptr;
    int mCount;
};

// Widened along the move, so the interval covers the outline on its whole way.
Point Widened(Point interval, Point axis, Point v)
{
    // w is how far the move carries the outline along the axis. A backward move stretches the
    // lower end and a forward one the upper end. With (0,2): w = 3 gives (0,5), and w = -1 gives
    // (-1,2).
    const float w = v.Dot(axis);
    if (w < 0.0f)
        interval.mX += w;
    else
        interval.mY += w;
    return interval;
}

// Positive when the intervals are apart.
float Gap(Point a, Point b)
{
    // The intervals are (min, max). With a = (0,2) and b = (3,5) the gap is 1, so they are apart.
    // With a = (0,3) it is 0, touching, which counts as overlapping. With a = (0,4) it is -1, and
    // its size is the overlap depth.
    return a.mX < b.mX ? b.mX - a.mY : a.mX - b.mY;
}

// The test of one axis; a is widened by *v when a velocity is given.
bool SeparatedOn(Point axis, const Outline& a, const Outline& b, const Point* v)
{
    // Only a's interval is widened and b stays put, so v must be a's motion relative to b.
    Point interval = a.Interval(axis);
    if (v)
        interval = Widened(interval, axis, *v);
    return Gap(interval, b.Interval(axis)) > 0.0f;
}

bool SeparatedOnEdgesOf(const Outline& edges, const Outline& a, const Outline& b, const Point* v,
                        bool unitAxes)
{
    // Returns at the first axis that separates the outlines.
    for (int i = 0; i < edges.Count(); ++i)
    {
        const Point axis = unitAxes ? edges.Axis(i).Unit() : edges.Axis(i);
        if (SeparatedOn(axis, a, b, v))
            return true;
    }
    return false;
}

// Axes from a's edges, then b's; a moves by *v when a velocity is given.
bool Overlap(const Outline& a, const Outline& b, const Point* v, bool unitAxes = false)
{
    // An outline without vertices overlaps nothing.
    if (a.Count() < 1 || b.Count() < 1)
        return false;
    // If any edge normal of either outline separates them, they are apart. If none does, they
    // overlap. The test is exact only for convex outlines, which is why the callers prefer pieces
    // when a region has them.
    return !SeparatedOnEdgesOf(a, a, b, v, unitAxes) && !SeparatedOnEdgesOf(b, a, b, v, unitAxes);
}

std::unique_ptr<Region::SubPoly> MakePiece(Point* points, const std::vector<int>& indices)
{
    // The piece owns a copy of the indices but only points at the shared vertex array.
    auto piece = std::make_unique<Region::SubPoly>();
    piece->mPoints = points;
    piece->mCount = static_cast<int>(indices.size());
    piece->mIndex = std::make_unique<int[]>(indices.size());
    std::copy(indices.begin(), indices.end(), piece->mIndex.get());
    return piece;
}

// The run with the vertex numbers just outside its two ends: one below the start and
// one above the end when the run counts up, the other way round when it counts down.
std::vector<int> RunBetweenNeighbours(const std::vector<int>& run, bool countsDown)
{
    // A run {4,5,6} counting up gives {3,4,5,6,7}, and {6,5,4} counting down gives {7,6,5,4,3}.
    // Neighbours are vertex numbers one apart, not positions in a piece. They can fall outside the
    // region, and ClosedRun then refuses the run.
    const int step = countsDown ? 1 : -1;
    std::vector<int> closed{run.front() + step};
    closed.insert(closed.end(), run.begin(), run.end());
    closed.push_back(run.back() - step);
    return closed;
}

} // namespace

// ---- The piece list ----

void Region::SubPolyList::Size(int n)
{
    // Keeps the first min(old, n) pieces. Pieces past n are destroyed with the old array. mCount
    // is left as it is.
    auto grown = std::make_unique<std::unique_ptr<SubPoly>[]>(n);
    for (int i = 0; i < std::min(mCapacity, n); ++i)
        grown[i] = std::move(mPoly[i]);
    mPoly = std::move(grown);
    mCapacity = n;
}

void Region::SubPolyList::Tidy()
{
    // Already fitted, so there is nothing to reallocate.
    if (mCount == mCapacity)
        return;
    auto fitted = std::make_unique<std::unique_ptr<SubPoly>[]>(mCount);
    for (int i = 0; i < mCount; ++i)
        fitted[i] = std::move(mPoly[i]);
    mPoly = std::move(fitted);
    mCapacity = mCount;
}

void Region::SubPolyList::Clear()
{
    // Destroys every piece the list owns.
    mPoly.reset();
    mCount = 0;
    mCapacity = 0;
}

bool Region::SubPolyList::Intersects(const SubPolyList* other) const
{
    // Tests every pair and stops at the first overlapping one.
    for (int i = 0; i < mCount; ++i)
        for (int j = 0; j < other->mCount; ++j)
            if (mPoly[i]->Intersects(other->mPoly[j].get()))
                return true;
    return false;
}

bool Region::SubPolyList::WillIntersect(const SubPolyList* other, Point v) const
{
    // The same pairwise search, with each of this list's pieces moving by v relative to the
    // other's.
    for (int i = 0; i < mCount; ++i)
        for (int j = 0; j < other->mCount; ++j)
            if (mPoly[i]->WillIntersect(other->mPoly[j].get(), v))
                return true;
    return false;
}

bool Region::SubPoly::Intersects(const SubPoly* other) const
{
    return Overlap(Outline(this), Outline(other), nullptr);
}

bool Region::SubPoly::WillIntersect(const SubPoly* other, Point v) const
{
    return Overlap(Outline(this), Outline(other), &v);
}

// ---- Cutting ----

std::unique_ptr<Region::SubPolyList> Region::NewPieceList()
{
    // The new list points back at this region and starts with room for one piece per vertex.
    auto list = std::make_unique<SubPolyList>();
    list->mRegion = this;
    list->Size(mCount);
    return list;
}

void Region::Triangulate()
{
    // The old pieces are dropped first, so a region of fewer than three vertices ends with none.
    mSubPolys.reset();
    if (mCount < 3)
        return;
    auto pieces = NewPieceList();
    // The working ring runs clockwise on the page whichever way the outline was given.
    const bool clockwise = IsClockwise();
    // The ring holds vertex numbers, not points. It is read backwards when the outline was given
    // counterclockwise.
    std::vector<int> ring(mCount);
    for (int i = 0; i < mCount; ++i)
        ring[i] = clockwise ? i : mCount - 1 - i;

    bool everyPassFound = true;
    // Passes repeat while the last one clipped an ear. A pass that finds none ends the loop and
    // leaves a ring of more than three vertices.
    while (ring.size() >= 4 && everyPassFound)
    {
        everyPassFound = false;
        // For a convex square [0,1,2,3], position 0 is an ear, giving the triangle (3,0,1). The
        // ring becomes [1,2,3] and the loop stops at three vertices.
        for (size_t i = 0; ring.size() > 3 && i < ring.size(); ++i)
        {
            const int n = static_cast<int>(ring.size());
            if (!IsEar(ring.data(), n, static_cast<int>(i)))
                continue;
            const int prev = ring[i == 0 ? n - 1 : i - 1];
            const int next = ring[i + 1 == ring.size() ? 0 : i + 1];
            *pieces += MakePiece(mPoints.get(), {prev, ring[i], next});
            // The vertex that moves into position i waits for the next pass.
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            everyPassFound = true;
        }
    }
    *pieces += MakePiece(mPoints.get(), ring);
    // The ring left over was added as the last piece: a triangle when clipping finished, or a
    // larger polygon when a pass found no ear.
    pieces->Tidy();
    mSubPolys = std::move(pieces);
}

bool Region::IsEar(const int* ring, int n, int i) const
{
    // Ears are judged on mLocalPoints, while the pieces keep the same vertex numbers into mPoints.
    const auto vertex = [&](int position) { return mLocalPoints[ring[position]]; };
    const Point a = vertex(i == 0 ? n - 1 : i - 1);
    const Point b = vertex(i);
    const Point c = vertex(i == n - 1 ? 0 : i + 1);
    // This is the z of the cross product of (b - a) and (c - b). A negative value turns against
    // the ring's winding, so b is reflex and cannot be an ear.
    if ((b.mX - a.mX) * (c.mY - b.mY) - (c.mX - b.mX) * (b.mY - a.mY) < 0.0f)
        return false;
    for (int k = 0; k < n; ++k)
    {
        // The triangle's own three corners are skipped, and every other vertex of the ring must
        // lie outside the triangle.
        const bool neighbour = k >= i - 1 && k <= i + 1;
        if (!neighbour && TriangleContainsPoint(a, b, c, vertex(k)))
            return false;
    }
    return true;
}

bool Region::Diagonal(int a, int b) const
{
    // Vertex numbers one apart are an edge of the ring, so they count as a diagonal without
    // further tests.
    if (a - b >= -1 && a - b <= 1)
        return true;
    const int n = mCount;
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    const Point* p = mLocalPoints.get();
    // Every edge that shares no end point with the segment.
    const auto crossesEdge = [&](int k) { return SegmentsIntersect(p[lo], p[hi], p[k - 1], p[k]); };
    // The loops skip edges lo, lo+1, hi and hi+1, the four that touch an end of the segment. With
    // n = 8, lo = 2 and hi = 5, edges 0-1, 3-4 and 6-7 are tested here.
    for (int k = 1; k <= lo - 1; ++k)
        if (crossesEdge(k))
            return false;
    for (int k = lo + 2; k <= hi - 1; ++k)
        if (crossesEdge(k))
            return false;
    for (int k = hi + 2; k <= n - 1; ++k)
        if (crossesEdge(k))
            return false;
    // The closing edge from p[n-1] to p[0] is tested only when it shares no end with the segment.
    if (lo != 0 && hi != n - 1 && SegmentsIntersect(p[lo], p[hi], p[0], p[n - 1]))
        return false;
    // With no crossing, the segment lies wholly inside or wholly outside the ring, so its middle
    // decides.
    const Point middle = (p[lo] + p[hi]) / 2.0f;
    return RingContains(p, n, middle.mX, middle.mY);
}

void Region::Decompose()
{
    mSubPolys.reset();
    // A triangle needs no cut, so a region needs at least four vertices.
    if (mCount < 4)
        return;
    mSubPolys = NewPieceList();

    std::vector<int> whole(mCount);
    for (int i = 0; i < mCount; ++i)
        whole[i] = i;
    std::vector<std::unique_ptr<SubPoly>> stack;
    stack.reserve(mCount);
    // The whole ring is the first piece. Each SplitPiece either keeps a piece in mSubPolys or
    // pushes smaller runs, and pushed runs are split again until the stack is empty.
    stack.push_back(MakePiece(mPoints.get(), whole));
    while (!stack.empty())
    {
        std::unique_ptr<SubPoly> piece = std::move(stack.back());
        stack.pop_back();
        SplitPiece(std::move(piece), stack);
    }

    // A ring that needed no cut is left without pieces.
    if (mSubPolys->mCount < 2)
        mSubPolys.reset();
    else
        mSubPolys->Tidy();
}

std::unique_ptr<Region::SubPoly> Region::ClosedRun(const std::vector<int>& indices) const
{
    // Any vertex number outside 0..mCount-1 makes the run null, and the push in SplitPiece then
    // drops it.
    for (int index : indices)
        if (index < 0 || index >= mCount)
            return nullptr;
    return MakePiece(mPoints.get(), indices);
}

void Region::SplitPiece(std::unique_ptr<SubPoly> piece,
                        std::vector<std::unique_ptr<SubPoly>>& stack)
{
    const int m = piece->mCount;
    int* I = piece->mIndex.get();
    const auto P = [&](int position) { return mLocalPoints[I[position]]; };
    // Triangles are convex, so they are kept as they are.
    if (m <= 3)
    {
        *mSubPolys += std::move(piece);
        return;
    }

    int clockwise = 0;
    for (int i = 0; i < m; ++i)
    {
        // i, j and k walk the piece backwards, so the turn counted is the one at j between its two
        // neighbours.
        const int j = i == 0 ? m - 1 : i - 1;
        const int k = j == 0 ? m - 1 : j - 1;
        clockwise += IsClockwise(P(k), P(j), P(i)) ? 1 : 0;
    }
    const int counterClockwise = m - clockwise;
    // When every turn goes one way the piece is convex and is kept whole.
    if (clockwise == 0 || counterClockwise == 0)
    {
        *mSubPolys += std::move(piece);
        return;
    }
    // Reversing makes clockwise the majority. It rewrites the piece's own index order, which keep
    // and cut are read from.
    if (clockwise < counterClockwise)
        std::reverse(I, I + m);

    // Walk from the first vertex: a vertex stays while the kept ring turns clockwise and
    // reaches it by an inner diagonal; runs of vertices left out become pieces of their own.
    std::vector<int> keep{I[0], I[1]};
    std::vector<int> cut;
    // last and beforeLast are the positions of the two latest kept vertices, so each new turn is
    // checked against the kept ring, not the original one.
    int last = 1;
    int beforeLast = 0;
    const auto push = [&](std::vector<int> indices) {
        if (auto closed = ClosedRun(indices))
            stack.push_back(std::move(closed));
    };
    for (int k = 2; k <= m - 2; ++k)
    {
        // A vertex is cut when it lies against edge 0-1, when the kept ring would turn the wrong
        // way to reach it, or when 0 cannot see it by an inner diagonal.
        const bool cutOff = !IsClockwise(P(k), P(0), P(1)) ||
            !IsClockwise(P(beforeLast), P(last), P(k)) || !Diagonal(I[0], I[k]);
        if (cutOff)
        {
            cut.push_back(I[k]);
            continue;
        }
        keep.push_back(I[k]);
        if (!cut.empty())
        {
            // A run of cut vertices is closed once a later vertex is kept, taking its two
            // neighbouring vertex numbers.
            push(RunBetweenNeighbours(cut, cut.back() < cut.front()));
            cut.clear();
        }
        beforeLast = last;
        last = k;
    }
    // The last vertex is next to vertex 0 on the ring, so it needs the turn tests but no diagonal
    // test.
    const bool lastKept =
        IsClockwise(P(m - 1), P(0), P(1)) && IsClockwise(P(beforeLast), P(last), P(m - 1));
    (lastKept ? keep : cut).push_back(I[m - 1]);

    // A trailing cut run becomes a piece only when the kept ring has more than two vertices.
    if (keep.size() > 2 && !cut.empty())
    {
        const bool countsUp = cut.front() < cut.back();
        if (lastKept)
        {
            push(RunBetweenNeighbours(cut, !countsUp));
        }
        else
        {
            // The run ends on the piece's last vertex, so it closes on the first one.
            const int outside = countsUp ? cut.front() - 1
                : I[0] >= I[m - 1]       ? cut.front() + 1
                                         : I[m - 1] - 1;
            std::vector<int> closed{I[0], outside};
            closed.insert(closed.end(), cut.begin(), cut.end());
            push(closed);
        }
    }
    *mSubPolys += MakePiece(piece->mPoints, keep);
}

// ---- Overlap ----

Point Region::FindInterval(Point axis) const
{
    // The projection of the whole outline, ignoring any pieces.
    return Outline(mPoints.get(), mCount).Interval(axis);
}

Point Region::FindInterval(Point axis, Point v) const
{
    // Widened, so the interval also covers the outline after it moves by v.
    return Widened(FindInterval(axis), axis, v);
}

Point Region::FindInterval(const SubPoly* piece, Point axis)
{
    return Outline(piece).Interval(axis);
}

Point Region::FindInterval(const SubPoly* piece, Point axis, Point v)
{
    return Widened(FindInterval(piece, axis), axis, v);
}

Point Region::FindInterval(const Point* points, int n, Point axis)
{
    return Outline(points, n).Interval(axis);
}

Point Region::FindInterval(const Point* points, int n, Point axis, Point v)
{
    return Widened(FindInterval(points, n, axis), axis, v);
}

bool Region::Intersects(const SubPoly* piece) const
{
    // The whole outline against a single piece.
    return Overlap(Outline(mPoints.get(), mCount), Outline(piece), nullptr);
}

bool Region::WillIntersect(const SubPoly* piece, Point v) const
{
    return Overlap(Outline(mPoints.get(), mCount), Outline(piece), &v);
}

bool Region::Intersects(float x, float y, float w, float h) const
{
    const Outline region(mPoints.get(), mCount);
    // An axis-aligned rectangle with its corner at (x, y) and size w by h.
    const Point corners[] = {Point(x, y), Point(x + w, y), Point(x + w, y + h), Point(x, y + h)};
    const Outline rectangle(corners, 4);
    // The region's edge normals are tried first. The rectangle's normals are the two world axes,
    // which are tried next.
    if (region.Count() < 1 || SeparatedOnEdgesOf(region, region, rectangle, nullptr, false))
        return false;
    return !SeparatedOn(Point(0.0f, 1.0f), region, rectangle, nullptr) &&
        !SeparatedOn(Point(1.0f, 0.0f), region, rectangle, nullptr);
}

bool Region::Intersects(const SubPolyList* list) const
{
    // True as soon as any piece of the list overlaps this whole outline.
    for (int i = 0; i < list->mCount; ++i)
        if (Intersects(list->mPoly[i].get()))
            return true;
    return false;
}

bool Region::WillIntersect(const SubPolyList* list, Point v) const
{
    for (int i = 0; i < list->mCount; ++i)
        if (WillIntersect(list->mPoly[i].get(), v))
            return true;
    return false;
}

bool Region::Intersects(const Region* other) const
{
    // An outline of fewer than two vertices never intersects anything.
    if (mCount < 2 || other->mCount < 2)
        return false;
    // Pieces are used whenever a side has them, since the axis test is exact only for convex
    // shapes.
    if (mSubPolys && other->mSubPolys)
        return mSubPolys->Intersects(other->mSubPolys.get());
    if (other->mSubPolys)
        return Intersects(other->mSubPolys.get());
    if (mSubPolys)
    {
        for (int i = 0; i < mSubPolys->mCount; ++i)
            if (other->Intersects(mSubPolys->mPoly[i].get()))
                return true;
        return false;
    }
    return Overlap(Outline(mPoints.get(), mCount), Outline(other->mPoints.get(), other->mCount),
                   nullptr);
}

bool Region::WillIntersect(const Region* other, Point va, Point vb) const
{
    if (mCount < 2 || other->mCount < 2)
        return false;
    // Only the relative motion matters: this region moves by va - vb while other stays still.
    const Point v = va - vb;
    if (mSubPolys && other->mSubPolys)
        return mSubPolys->WillIntersect(other->mSubPolys.get(), v);
    if (other->mSubPolys)
        return WillIntersect(other->mSubPolys.get(), v);
    if (mSubPolys)
    {
        // The same motion seen from other.
        for (int i = 0; i < mSubPolys->mCount; ++i)
            if (other->WillIntersect(mSubPolys->mPoly[i].get(), -v))
                return true;
        return false;
    }
    // This is the only branch that asks for unit axes.
    return Overlap(Outline(mPoints.get(), mCount), Outline(other->mPoints.get(), other->mCount), &v,
                   true);
}

// Always tests the two whole outlines, whether or not either region has pieces.
bool Region::WillIntersect(const Region* other, Point* push, Point va, Point vb) const
{
    if (mCount < 2 || other->mCount < 2)
        return false;
    const Point v = va - vb;
    const Outline mine(mPoints.get(), mCount);
    const Outline theirs(other->mPoints.get(), other->mCount);
    // best tracks the smallest overlap found so far, and bestAxis the axis it was found on.
    float best = kLargestPush;
    Point bestAxis;
    for (const Outline* edges : {&mine, &theirs})
    {
        for (int i = 0; i < edges->Count(); ++i)
        {
            const Point axis = edges->Axis(i).Unit();
            // With a unit axis the gap is a distance. Any positive gap proves the moving outlines
            // apart.
            const float gap = Gap(Widened(mine.Interval(axis), axis, v), theirs.Interval(axis));
            if (gap > 0.0f)
                return false;
            // The axis of least overlap is the shortest way out.
            if (std::abs(gap) < best)
            {
                best = std::abs(gap);
                // Pointing from other's pivot towards this region's.
                bestAxis = (mWorldCenter - other->mWorldCenter).Dot(axis) < 0.0f ? -axis : axis;
            }
        }
    }
    // For example, if the overlaps were 3 and 1 on two axes, the push is the second axis, oriented
    // as chosen above, scaled by 1.
    if (push)
        *push = bestAxis * best;
    return true;
}
