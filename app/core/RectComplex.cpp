// Rectangle sets: union and difference on whole-pixel edges, merging of pieces, and the
// outline with its corners, edges and outward directions.
#include "core/RectComplex.h"

#include <algorithm>
#include <vector>

#include "core/Console.h"

namespace {

// A runaway guard for one subtraction: a cut needs far fewer fetches than this on any
// area the game builds.
constexpr int kMaxFetchesPerSubtract = 500;

// Slightly above 1/sqrt(2): the length of each component of a corner's diagonal.
constexpr float kDiagonal = 0.707107f;

// Linking starts from a distance no real outline reaches.
constexpr float kFarAway = 1e16f;

// Closed intervals [p, p + lp] and [q, q + lq]; sharing an end counts.
bool Touch(float p, float lp, float q, float lq)
{
    // [0, 5] and [5, 8] touch because q = 5 equals p + lp; the second test catches an interval q
    // that starts before p.
    return (q >= p && q <= p + lp) || (q <= p && p <= q + lq);
}

bool SameColumn(const Rect& a, const Rect& b)
{
    // Same x and width and touching in y: stacked, the two form one rectangle.
    return b.mX == a.mX && b.mWidth == a.mWidth && Touch(a.mY, a.mHeight, b.mY, b.mHeight);
}

bool SameRow(const Rect& a, const Rect& b)
{
    return b.mY == a.mY && b.mHeight == a.mHeight && Touch(a.mX, a.mWidth, b.mX, b.mWidth);
}

std::vector<Rect> Pieces(const List& rects)
{
    std::vector<Rect> pieces;
    // Values are copied, so callers may change the source list, even when it is this complex,
    // while walking them.
    for (int i = 0; i < rects.mCount; ++i)
        pieces.push_back(*static_cast<Rect*>(rects.mData[i]));
    return pieces;
}

template <class T>
T* At(const List& list, int i)
{
    return static_cast<T*>(list.mData[i]);
}

template <class T>
void DeleteElements(List& list)
{
    for (int i = 0; i < list.mCount; ++i)
        delete At<T>(list, i);
    list.Clear();
}

} // namespace

RectComplex::PerimeterData::~PerimeterData()
{
    // Each list owns its heap elements.
    DeleteElements<PerimeterCorner>(mCorners);
    DeleteElements<Point>(mCornerPoints);
    DeleteElements<Point>(mCornerNormals);
    DeleteElements<Line>(mEdgeNormals);
    DeleteElements<Line>(mEdges);
    DeleteElements<Point>(mEdgeSides);
}

RectComplex::RectComplex(float x, float y, float w, float h)
{
    Add(x, y, w, h);
}

RectComplex::RectComplex(const Rect& r) : RectComplex(r.mX, r.mY, r.mWidth, r.mHeight) {}

RectComplex::RectComplex(const RectComplex& other)
{
    // Rebuilt through Add, so the copy holds its own heap pieces.
    AddAll(other);
}

RectComplex& RectComplex::operator=(const RectComplex& other)
{
    // Without this check DeleteAll would empty the source before copying it.
    if (this == &other)
        return *this;
    DeleteAll();
    AddAll(other);
    return *this;
}

RectComplex::~RectComplex()
{
    DeleteAll();
}

void RectComplex::DeleteAll()
{
    DeleteElements<Rect>(mRects);
    // An outline of the old pieces would be stale.
    mPerimeter.reset();
}

void RectComplex::AddAll(const RectComplex& other)
{
    for (const Rect& piece : Pieces(other.mRects))
        Add(piece.mX, piece.mY, piece.mWidth, piece.mHeight);
}

void RectComplex::Add(float x, float y, float w, float h)
{
    // Empty rectangles add nothing.
    if (w == 0.0f || h == 0.0f)
        return;
    if (mRects.mCount == 0)
    {
        // The first piece needs no cutting.
        AppendRect(x, y, w, h);
        return;
    }

    // Cut everything already covered out of the new rectangle, then keep what is left.
    RectComplex uncovered(x, y, w, h);
    const Rect added(x, y, w, h);
    // Only existing pieces that meet the new rectangle cut it, and once nothing is left, the
    // rectangle already being covered, nothing is added. The kept remainders thus stay apart from
    // the existing pieces, as far as the whole-pixel cut reaches.
    for (int i = mRects.mCount - 1; i >= 0; --i)
    {
        const Rect& piece = *Piece(i);
        if (!added.Intersects(piece))
            continue;
        uncovered.Subtract(piece.mX, piece.mY, piece.mWidth, piece.mHeight);
        if (uncovered.mRects.mCount == 0)
            return;
    }
    for (int i = uncovered.mRects.mCount - 1; i >= 0; --i)
    {
        const Rect& piece = *uncovered.Piece(i);
        // Remainders are appended from last to first.
        AppendRect(piece.mX, piece.mY, piece.mWidth, piece.mHeight);
    }
}

void RectComplex::Add(const RectComplex& other)
{
    AddAll(other);
}

void RectComplex::Subtract(float x, float y, float w, float h)
{
    if (w == 0.0f || h == 0.0f)
        return;
    // Edges truncate toward zero, so x = 1.7, w = 2.5 gives left 1 and right 4, from 4.2.
    const Edges cut = Truncate(x, y, w, h);
    int fetches = 0;
    // From the end, so that the remainders of a split piece, put in its place, are cut
    // further before the walk moves on to the pieces in front of it.
    for (int i = mRects.mCount - 1; i >= 0;)
    {
        // Every loop turn counts as a fetch, including steps past untouched pieces.
        if (++fetches > kMaxFetchesPerSubtract)
        {
            gOut.Out("RectComplex::Subtract gave up after %d pieces; part of the cut "
                     "(%g, %g, %g, %g) is still covered",
                     kMaxFetchesPerSubtract, x, y, w, h);
            return;
        }
        Rect* piece = Piece(i);
        const Edges edges = Truncate(piece->mX, piece->mY, piece->mWidth, piece->mHeight);
        // Strict comparisons: a piece that only shares an edge with the cut is kept.
        const bool overlaps = cut.mRight > edges.mLeft && cut.mLeft < edges.mRight &&
            cut.mBottom > edges.mTop && cut.mTop < edges.mBottom;
        if (!overlaps)
        {
            --i;
            continue;
        }
        // The old piece goes; its replacements are built from its truncated edges.
        mRects.Remove(i);
        delete piece;
        // Piece [0, 10] x [0, 10] cut by [5, 15] x [0, 10]: Split leaves [0, 5] at i and [5, 10]
        // at i + 1. ++i revisits [5, 10], which lies inside the cut, so it is deleted and the walk
        // steps back to [0, 5], which only touches the cut and stays.
        if (Split(i, edges, cut))
            ++i; // the part still cut, inserted first, now sits just above i
        else
            --i;
    }
}

void RectComplex::Subtract(const RectComplex& other)
{
    for (const Rect& piece : Pieces(other.mRects))
        Subtract(piece.mX, piece.mY, piece.mWidth, piece.mHeight);
}

RectComplex::Edges RectComplex::Truncate(float x, float y, float w, float h)
{
    // The right and bottom edges truncate x + w and y + h, not the truncated x plus w.
    return Edges{static_cast<int>(x), static_cast<int>(y), static_cast<int>(x + w),
                 static_cast<int>(y + h)};
}

void RectComplex::InsertPiece(const Edges& e, int index)
{
    mRects.Insert(new Rect(static_cast<float>(e.mLeft), static_cast<float>(e.mTop),
                           static_cast<float>(e.mRight - e.mLeft),
                           static_cast<float>(e.mBottom - e.mTop)),
                  index);
}

// Cuts the piece along the first of the cut's edges that runs strictly inside it and puts
// both parts at index: the part still under the cut first, so that it ends up just above
// the part that is done. Returns false when the piece lies wholly inside the cut.
bool RectComplex::Split(int index, const Edges& p, const Edges& cut)
{
    Edges first;
    Edges second;
    // The cut's left, right, top and bottom edges are tried in that order; only the first that
    // lies strictly inside the piece splits it, and the remainder is split further when the walk
    // revisits it.
    if (cut.mLeft > p.mLeft && cut.mLeft < p.mRight)
    {
        first = {cut.mLeft, p.mTop, p.mRight, p.mBottom};
        second = {p.mLeft, p.mTop, cut.mLeft, p.mBottom};
    }
    else if (cut.mRight < p.mRight && cut.mRight > p.mLeft)
    {
        first = {cut.mRight, p.mTop, p.mRight, p.mBottom};
        second = {p.mLeft, p.mTop, cut.mRight, p.mBottom};
    }
    else if (cut.mTop > p.mTop && cut.mTop < p.mBottom)
    {
        first = {p.mLeft, cut.mTop, p.mRight, p.mBottom};
        second = {p.mLeft, p.mTop, p.mRight, cut.mTop};
    }
    else if (cut.mBottom < p.mBottom && cut.mBottom > p.mTop)
    {
        first = {p.mLeft, cut.mBottom, p.mRight, p.mBottom};
        second = {p.mLeft, p.mTop, p.mRight, cut.mBottom};
    }
    else
    {
        // No cut edge lies strictly inside, so an overlapping piece is wholly covered and the
        // caller just drops it.
        return false;
    }
    // Both inserts go to index, so second lands at index and first at index + 1.
    InsertPiece(first, index);
    InsertPiece(second, index);
    return true;
}

void RectComplex::AppendRect(float x, float y, float w, float h)
{
    mRects.Append(new Rect(x, y, w, h));
}

void RectComplex::Move(float dx, float dy)
{
    for (int i = 0; i < mRects.mCount; ++i)
    {
        // Any computed outline keeps the old coordinates until CalculatePerimeter runs again.
        Piece(i)->mX += dx;
        Piece(i)->mY += dy;
    }
}

void RectComplex::Consolidate()
{
    // Fours first, then pairs until a pass merges nothing, since each merge can line up new pairs;
    // contained pieces go last.
    MergeBlocksOfFour();
    while (MergePairs())
    {}
    RemoveContained();
}

void RectComplex::MergeBlocksOfFour()
{
    for (Rect* a : ListWalk<Rect>(mRects, LIST_SITE))
    {
        for (Rect* b : ListWalk<Rect>(mRects, LIST_SITE))
        {
            // b shares a's column; c, below, must share a's row.
            if (b == a || !SameColumn(*a, *b))
                continue;
            for (Rect* c : ListWalk<Rect>(mRects, LIST_SITE))
            {
                if (c == a || c == b || !SameRow(*a, *c))
                    continue;
                // Only the far corner of d is compared: d is taken to fill the rest.
                const Rect block = a->Union(*b).Union(*c);
                Rect* d = nullptr;
                for (Rect* candidate : ListWalk<Rect>(mRects, LIST_SITE))
                {
                    // The candidate must end where the block ends, in x and in y.
                    if (candidate != a && candidate != b && candidate != c &&
                        candidate->Right() == block.Right() &&
                        candidate->Bottom() == block.Bottom())
                    {
                        d = candidate;
                        break;
                    }
                }
                if (!d)
                    continue;
                *a = block;
                // a grows in place into the block; b, c and d leave the list and are freed.
                for (Rect* piece : {b, c, d})
                {
                    mRects.Remove(static_cast<void*>(piece));
                    delete piece;
                }
                break; // b is gone; go on with the next b for the grown a
            }
        }
    }
}

bool RectComplex::MergePairs()
{
    bool merged = false;
    for (Rect* a : ListWalk<Rect>(mRects, LIST_SITE))
    {
        for (Rect* b : ListWalk<Rect>(mRects, LIST_SITE))
        {
            // Only pieces in the same column or row are joined, so their union covers exactly the
            // two: (0, 0, 10, 5) and (0, 5, 10, 5) become (0, 0, 10, 10).
            if (b == a || !(SameColumn(*a, *b) || SameRow(*a, *b)))
                continue;
            *a = a->Union(*b);
            mRects.Remove(static_cast<void*>(b));
            delete b;
            merged = true;
        }
    }
    // True when any pair was merged, so Consolidate runs another pass.
    return merged;
}

void RectComplex::RemoveContained()
{
    for (Rect* a : ListWalk<Rect>(mRects, LIST_SITE))
    {
        for (Rect* b : ListWalk<Rect>(mRects, LIST_SITE))
        {
            if (b == a)
                continue;
            Rect clipped = *b;
            clipped.ClipInto(*a);
            if (clipped.mX == b->mX && clipped.mY == b->mY && clipped.mWidth == b->mWidth &&
                clipped.mHeight == b->mHeight)
            {
                mRects.Remove(static_cast<void*>(b));
                delete b;
            }
        }
    }
}

bool RectComplex::ContainsPoint(float x, float y) const
{
    // One piece containing the point is enough.
    for (int i = 0; i < mRects.mCount; ++i)
        if (Piece(i)->ContainsPoint(x, y))
            return true;
    return false;
}

bool RectComplex::Intersects(const RectComplex& other) const
{
    for (int i = 0; i < mRects.mCount; ++i)
        for (int j = 0; j < other.mRects.mCount; ++j)
            if (Piece(i)->Intersects(*other.Piece(j)))
                return true;
    return false;
}

float RectComplex::GetMinX() const
{
    // An empty complex reports 0 for every bound.
    float value = mRects.mCount ? Piece(0)->mX : 0.0f;
    for (int i = 1; i < mRects.mCount; ++i)
        value = std::min(value, Piece(i)->mX);
    return value;
}

float RectComplex::GetMinY() const
{
    float value = mRects.mCount ? Piece(0)->mY : 0.0f;
    for (int i = 1; i < mRects.mCount; ++i)
        value = std::min(value, Piece(i)->mY);
    return value;
}

float RectComplex::GetMaxX() const
{
    float value = mRects.mCount ? Piece(0)->Right() : 0.0f;
    for (int i = 1; i < mRects.mCount; ++i)
        value = std::max(value, Piece(i)->Right());
    return value;
}

float RectComplex::GetMaxY() const
{
    float value = mRects.mCount ? Piece(0)->Bottom() : 0.0f;
    for (int i = 1; i < mRects.mCount; ++i)
        value = std::max(value, Piece(i)->Bottom());
    return value;
}

void RectComplex::CalculatePerimeter(float offset)
{
    // A fresh outline replaces the old one; the steps run in this order because linking needs the
    // corners' open directions and the sides need the edges.
    mPerimeter = std::make_unique<PerimeterData>();
    FindCorners(offset);
    LinkCorners();
    FindEdgeSides(offset);
}

// Every piece's own corners, then the points where its vertical edges meet the other
// pieces' horizontal edges; the probes decide which of them are corners of the area.
void RectComplex::FindCorners(float offset)
{
    PerimeterData& outline = *mPerimeter;
    for (int i = 0; i < mRects.mCount; ++i)
    {
        const Rect piece = *Piece(i);
        const float left = piece.mX;
        const float top = piece.mY;
        const float right = piece.Right();
        const float bottom = piece.Bottom();
        for (Point corner :
             {Point(left, top), Point(right, top), Point(right, bottom), Point(left, bottom)})
            BuildPerimeterCorner(&outline.mCorners, &outline.mCornerPoints, &outline.mCornerNormals,
                                 corner, offset);
        for (int j = 0; j < mRects.mCount; ++j)
        {
            if (j == i)
                continue;
            const Rect other = *Piece(j);
            // The left edge counts when it lies within other's x span, ends included; the right
            // edge only when strictly inside. For a piece spanning x 0..10, other at -5..0 tests
            // the left edge and other at 10..20 tests neither.
            if (other.mX <= left && left <= other.Right())
                FindCrossings(left, top, bottom, other, offset);
            if (other.mX < right && right < other.Right())
                FindCrossings(right, top, bottom, other, offset);
        }
    }
}

void RectComplex::FindCrossings(float x, float top, float bottom, const Rect& other, float offset)
{
    PerimeterData& outline = *mPerimeter;
    // other's horizontal edges strictly between this piece's top and bottom give the candidate
    // points where they meet the vertical edge at x.
    for (float y : {other.Bottom(), other.mY})
        if (top < y && y < bottom)
            BuildPerimeterCorner(&outline.mCorners, &outline.mCornerPoints, &outline.mCornerNormals,
                                 Point(x, y), offset);
}

void RectComplex::BuildPerimeterCorner(List* corners, List* points, List* normals, Point p,
                                       float offset)
{
    enum Probe
    {
        kTopRight,
        kBottomRight,
        kBottomLeft,
        kTopLeft,
        kProbes
    };
    // With offset 0.5 at (10, 10) the probes are (10.5, 9.5), (10.5, 10.5), (9.5, 10.5) and (9.5,
    // 9.5).
    const Point probes[kProbes] = {
        Point(p.mX + offset, p.mY - offset), Point(p.mX + offset, p.mY + offset),
        Point(p.mX - offset, p.mY + offset), Point(p.mX - offset, p.mY - offset)};
    bool inside[kProbes] = {};
    int found = 0;
    // Each probe counts once, and the search stops when all four are filled.
    for (int i = 0; i < mRects.mCount && found < kProbes; ++i)
        for (int k = 0; k < kProbes; ++k)
            if (!inside[k] && Piece(i)->ContainsPoint(probes[k].mX, probes[k].mY))
            {
                inside[k] = true;
                ++found;
            }

    // One quadrant filled: a convex corner; three: a concave one; otherwise no corner.
    const bool convex = found == 1;
    // 0 or 4 filled quadrants lie off the outline; 2 lie on a straight edge or where two pieces
    // meet only at p.
    if (found != 1 && found != 3)
        return;
    // Pieces meeting at one point offer the same corner; the first one built stays.
    for (int i = 0; i < corners->mCount; ++i)
        if (At<PerimeterCorner>(*corners, i)->mPos == p)
            return;

    // The odd quadrant out is the one the two outline edges enclose.
    int odd = 0;
    // A convex corner looks for its one filled quadrant, a concave one for its one empty quadrant.
    // The top-left corner of a lone rectangle fills only kBottomRight, so its edges run down and
    // right.
    while (inside[odd] != convex)
        ++odd;
    auto corner = std::make_unique<PerimeterCorner>();
    corner->mPos = p;
    corner->mInner = !convex;
    corner->mUp = odd == kTopRight || odd == kTopLeft;
    corner->mDown = !corner->mUp;
    corner->mRight = odd == kTopRight || odd == kBottomRight;
    corner->mLeft = !corner->mRight;

    // The normal points into the empty diagonal quadrant.
    Point normal(kDiagonal, kDiagonal);
    // That top-left corner gets (-0.707107, -0.707107), up and left, out of the area; a concave
    // corner whose empty quadrant is top-right gets (0.707107, -0.707107).
    if (convex ? corner->mDown : corner->mUp)
        normal.mY = -normal.mY;
    if (convex ? corner->mRight : corner->mLeft)
        normal.mX = -normal.mX;

    // All three lists insert at the front, so index i names the same corner in each, newest first.
    corners->Insert(corner.release(), 0);
    normals->Insert(new Point(normal), 0);
    points->Insert(new Point(p), 0);
}

// Joins each corner, in the order found, to the nearest corner that takes its open
// rightward edge and to the nearest that takes its open upward edge.
void RectComplex::LinkCorners()
{
    PerimeterData& outline = *mPerimeter;
    const List& corners = outline.mCorners;
    outline.mEdges.GuaranteeSize(corners.mCount);
    outline.mEdgeNormals.GuaranteeSize(corners.mCount);
    // From last to first is the order in which the corners were found.
    for (int a = corners.mCount - 1; a >= 0; --a)
    {
        PerimeterCorner& from = *At<PerimeterCorner>(corners, a);
        int horizontal = -1;
        int vertical = -1;
        float nearestHorizontal = kFarAway;
        float nearestVertical = kFarAway;
        for (int b = 0; b < corners.mCount; ++b)
        {
            const PerimeterCorner& to = *At<PerimeterCorner>(corners, b);
            if (b == a)
                continue;
            // A rightward link joins corners on one row: from still open to the right, to open to
            // the left, and the nearest one wins.
            if (to.mPos.mY == from.mPos.mY && from.mRight && to.mLeft &&
                to.mPos.mX > from.mPos.mX && to.mPos.mX - from.mPos.mX < nearestHorizontal)
            {
                nearestHorizontal = to.mPos.mX - from.mPos.mX;
                horizontal = b;
            }
            // An upward link: same x, to above from (smaller y), from open upward, to open
            // downward.
            if (to.mPos.mX == from.mPos.mX && from.mUp && to.mDown && to.mPos.mY < from.mPos.mY &&
                from.mPos.mY - to.mPos.mY < nearestVertical)
            {
                nearestVertical = from.mPos.mY - to.mPos.mY;
                vertical = b;
            }
        }
        if (horizontal >= 0)
        {
            // Closing both sides keeps any corner from taking a second edge in the same direction;
            // each edge is made only from its left or lower end.
            from.mRight = false;
            At<PerimeterCorner>(corners, horizontal)->mLeft = false;
            AddEdge(a, horizontal);
        }
        if (vertical >= 0)
        {
            from.mUp = false;
            At<PerimeterCorner>(corners, vertical)->mDown = false;
            AddEdge(a, vertical);
        }
    }
}

void RectComplex::AddEdge(int from, int to)
{
    PerimeterData& outline = *mPerimeter;
    // Edges insert at the front; mEdgeNormals gets, at the same index, a Line from the start
    // corner's normal to the end corner's.
    outline.mEdges.Insert(new Line(At<PerimeterCorner>(outline.mCorners, from)->mPos,
                                   At<PerimeterCorner>(outline.mCorners, to)->mPos),
                          0);
    outline.mEdgeNormals.Insert(
        new Line(*At<Point>(outline.mCornerNormals, from), *At<Point>(outline.mCornerNormals, to)),
        0);
}

void RectComplex::FindEdgeSides(float offset)
{
    PerimeterData& outline = *mPerimeter;
    outline.mEdgeSides.GuaranteeSize(outline.mEdges.mCount);
    for (int e = outline.mEdges.mCount - 1; e >= 0; --e)
    {
        const Line& edge = *At<Line>(outline.mEdges, e);
        const float midX = (edge.mStart.mX + edge.mEnd.mX) / 2.0f;
        const float midY = (edge.mStart.mY + edge.mEnd.mY) / 2.0f;
        Point side;
        // A vertical edge probes right of its midpoint, and a filled probe means the outside is
        // left: the left edge of a rectangle at x = 0 probes inside, giving (-1, 0).
        if (edge.mStart.mX == edge.mEnd.mX)
            side = ContainsPoint(midX + offset, midY) ? Point(-1.0f, 0.0f) : Point(1.0f, 0.0f);
        else
            side = ContainsPoint(midX, midY + offset) ? Point(0.0f, -1.0f) : Point(0.0f, 1.0f);
        // Inserted at the front while walking edges from the last, so mEdgeSides lines up with
        // mEdges.
        outline.mEdgeSides.Insert(new Point(side), 0);
    }
}

bool RectComplex::IsInnerCorner(int i) const
{
    // Before CalculatePerimeter, or for an index out of range, the answer is false.
    if (!mPerimeter || i < 0 || i >= mPerimeter->mCorners.mCount)
        return false;
    return At<PerimeterCorner>(mPerimeter->mCorners, i)->mInner;
}

// An edge is an inner line unless both of its ends are concave corners.
bool RectComplex::IsInnerLine(int i) const
{
    if (!mPerimeter || i < 0 || i >= mPerimeter->mEdges.mCount)
        return false;
    const Line& edge = *At<Line>(mPerimeter->mEdges, i);
    const PerimeterCorner* ends[2] = {};
    int found = 0;
    const List& corners = mPerimeter->mCorners;
    // The ends are the first two corners whose position matches either end of the edge.
    for (int c = 0; c < corners.mCount && found < 2; ++c)
    {
        const PerimeterCorner* corner = At<PerimeterCorner>(corners, c);
        if (corner->mPos == edge.mStart || corner->mPos == edge.mEnd)
            ends[found++] = corner;
    }
    // An edge without two matching corners is not an inner line.
    if (found < 2)
        return false;
    return !(ends[0]->mInner && ends[1]->mInner);
}
