// A polygon held twice: the outline as it was built and the outline as placed by a
// rotation, a uniform scale and an offset. Level pieces use it as their hit area.
#pragma once

#include <memory>
#include <vector>

#include "core/Geometry.h"

class Matrix;

class Region
{
public:
    // A piece of a cut-up region: vertex numbers into the region's placed outline.
    struct SubPoly
    {
        Point Vertex(int i) const { return mPoints[mIndex[i]]; }
        // Separating-axis tests of two convex pieces; the swept form moves this one by v.
        bool Intersects(const SubPoly* other) const;
        bool WillIntersect(const SubPoly* other, Point v) const;

        Point* mPoints = nullptr; // the placed vertices when the piece was made; borrowed
        std::unique_ptr<int[]> mIndex;
        int mCount = 0;
    };

    // The pieces of a cut-up region; the list owns every piece.
    struct SubPolyList
    {
        void operator+=(std::unique_ptr<SubPoly> piece);
        // Grows the slot array to n slots.
        void Size(int n);
        // Shrinks the slot array to the pieces held.
        void Tidy();
        // Frees every piece; the list itself stays.
        void Clear();
        // Some piece of this list meets some piece of other (false when either is empty).
        bool Intersects(const SubPolyList* other) const;
        bool WillIntersect(const SubPolyList* other, Point v) const;

        std::unique_ptr<std::unique_ptr<SubPoly>[]> mPoly;
        Region* mRegion = nullptr;
        int mCount = 0;
        int mCapacity = 0;
    };

    Region() = default;
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;

    // Building and storage
    void Clear();
    void AddPoint(float x, float y);
    void Size(int slots);
    int Tidy();
    void ReverseDirection();
    void MakeRegular(Point centre, int sides, float radius);

    // Placement
    void Transform(Point offset, float angle, float scale);
    void Transform(const Matrix& matrix);
    Point GetCentroid() const;
    void Center();
    void CenterAt(Point p);

    // Measures
    bool IsClockwise() const;
    static bool IsClockwise(Point a, Point b, Point c);
    bool IsConvex() const;
    bool IsSimple() const;
    float GetArea() const;
    float GetInertia() const;
    Rect GetBoundingRect() const;
    float GetBoundingRadius() const;
    Rect GetBoundingBox() const;

    // Tests
    bool Intersects(float x, float y) const;
    bool Intersects(const Line& line) const;
    bool Intersects(Point centre, Point radii) const;
    static bool SegmentsIntersect(Point p1, Point p2, Point p3, Point p4);
    static bool TriangleContainsPoint(Point a, Point b, Point c, Point p);

    // Pieces (RegionPieces.cpp). Triangulate cuts the ring into triangles by ear clipping,
    // Decompose into convex pieces; either leaves mSubPolys null when there is nothing to cut.
    void GetTriangle(int piece, Point* a, Point* b, Point* c) const;
    void Triangulate();
    bool IsEar(const int* ring, int n, int i) const;
    void Decompose();
    // Whether the segment between vertices a and b is an inner diagonal of the ring.
    bool Diagonal(int a, int b) const;

    // Overlap tests (RegionPieces.cpp): separating axes on convex outlines, a static form
    // and a swept form that widens this outline along the velocity v. A region with pieces
    // is tested piece by piece, so a concave one is handled through its convex pieces.
    // An interval is the smallest (mX) and largest (mY) projection on the axis.
    Point FindInterval(Point axis) const;
    Point FindInterval(Point axis, Point v) const;
    static Point FindInterval(const SubPoly* piece, Point axis);
    static Point FindInterval(const SubPoly* piece, Point axis, Point v);
    static Point FindInterval(const Point* points, int n, Point axis);
    static Point FindInterval(const Point* points, int n, Point axis, Point v);
    bool Intersects(const SubPoly* piece) const;
    bool WillIntersect(const SubPoly* piece, Point v) const;
    bool Intersects(float x, float y, float w, float h) const;
    bool Intersects(const SubPolyList* list) const;
    bool WillIntersect(const SubPolyList* list, Point v) const;
    bool Intersects(const Region* other) const;
    // This region moving by va while other moves by vb.
    bool WillIntersect(const Region* other, Point va, Point vb) const;
    // The same on the whole outlines (pieces unused); when true and push is not null, the
    // push-out vector that moves this region out of other along the axis of least overlap.
    bool WillIntersect(const Region* other, Point* push, Point va, Point vb) const;

    std::unique_ptr<Point[]> mLocalPoints; // the outline as added, in ring order
    std::unique_ptr<Point[]> mPoints;      // the outline as placed by the last Transform
    Point mCenter;                         // pivot of placement, in outline coordinates
    Point mWorldCenter;                    // the pivot after placement
    Point mOffset;                         // offset of the last placement
    std::unique_ptr<SubPolyList> mSubPolys;
    int mCapacity = 0;
    int mCount = 0;

private:
    int Previous(int i) const { return i == 0 ? mCount - 1 : i - 1; }
    // The even-odd crossing rule on the first `count` points of a ring.
    static bool RingContains(const Point* ring, int count, float x, float y);
    std::unique_ptr<SubPolyList> NewPieceList();
    // A cut-off run of Decompose closed into a piece, or null when it names a vertex the
    // ring does not have.
    std::unique_ptr<SubPoly> ClosedRun(const std::vector<int>& indices) const;
    // One piece of Decompose's work: a convex one is kept whole; otherwise the kept ring
    // is appended to the pieces and the cut-off runs are pushed on the work stack.
    void SplitPiece(std::unique_ptr<SubPoly> piece, std::vector<std::unique_ptr<SubPoly>>& stack);
};
