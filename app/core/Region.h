// A polygon held twice: the outline as it was built and the outline as placed by a
// rotation, a uniform scale and an offset. Level pieces use it as their hit area.
#pragma once

#include <memory>

#include "core/Geometry.h"

class Matrix;

class Region
{
public:
    // A piece of a cut-up region: vertex numbers into the region's placed outline.
    struct SubPoly
    {
        Point* mPoints = nullptr; // the placed vertices when the piece was made; borrowed
        std::unique_ptr<int[]> mIndex;
        int mCount = 0;
    };

    // The pieces of a cut-up region; the list owns every piece.
    struct SubPolyList
    {
        void operator+=(std::unique_ptr<SubPoly> piece);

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

    // Pieces
    void GetTriangle(int piece, Point* a, Point* b, Point* c) const;

    // Debug drawing with the renderer's current colour: a dot on every vertex, then the
    // outline, or the outline of every piece once the region is cut up.
    void Draw() const;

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
};
