// An area of the page made of disjoint axis-aligned rectangles, with union, difference,
// merging and an outline with outward directions. Darkness with holes is drawn from it.
#pragma once

#include <memory>

#include "core/Geometry.h"
#include "core/List.h"

class RectComplex
{
public:
    struct PerimeterCorner
    {
        Point mPos;
        // Outline edges leaving the corner that are not linked yet.
        bool mDown = false;
        bool mUp = false;
        bool mLeft = false;
        bool mRight = false;
        bool mInner = false; // a concave corner
    };

    // The outline of an area as it was when the outline was built; owns every element.
    struct PerimeterData
    {
        PerimeterData() = default;
        PerimeterData(const PerimeterData&) = delete;
        PerimeterData& operator=(const PerimeterData&) = delete;
        ~PerimeterData();

        List mCorners;       // PerimeterCorner, newest first
        List mCornerPoints;  // Point, each corner's position
        List mCornerNormals; // Point, each corner's outward diagonal
        List mEdgeNormals;   // Line, from the normal of an edge's first corner to its second's
        List mEdges;         // Line, corner to corner
        List mEdgeSides;     // Point, the unit axis vector pointing away from the area
    };

    RectComplex() = default;
    RectComplex(float x, float y, float w, float h);
    explicit RectComplex(const Rect& r);
    RectComplex(const RectComplex& other);
    RectComplex& operator=(const RectComplex& other);
    virtual ~RectComplex();

    // Editing
    void Add(float x, float y, float w, float h);
    void Add(const RectComplex& other);
    void Subtract(float x, float y, float w, float h);
    void Subtract(const RectComplex& other);
    void AppendRect(float x, float y, float w, float h);
    void Move(float dx, float dy);
    void Consolidate();

    // Queries
    bool ContainsPoint(float x, float y) const;
    bool Intersects(const RectComplex& other) const;
    float GetMinX() const;
    float GetMinY() const;
    float GetMaxX() const;
    float GetMaxY() const;

    // Outline
    void CalculatePerimeter(float offset);
    void BuildPerimeterCorner(List* corners, List* points, List* normals, Point p, float offset);
    bool IsInnerCorner(int i) const;
    bool IsInnerLine(int i) const;

    List mRects; // Rect pieces, owned
    std::unique_ptr<PerimeterData> mPerimeter;

private:
    struct Edges
    {
        int mLeft;
        int mTop;
        int mRight;
        int mBottom;
    };

    Rect* Piece(int i) const { return static_cast<Rect*>(mRects.mData[i]); }
    static Edges Truncate(float x, float y, float w, float h);
    void InsertPiece(const Edges& edges, int index);
    bool Split(int index, const Edges& piece, const Edges& cut);
    void DeleteAll();
    void AddAll(const RectComplex& other);

    void MergeBlocksOfFour();
    bool MergePairs();
    void RemoveContained();

    void FindCorners(float offset);
    void FindCrossings(float x, float top, float bottom, const Rect& other, float offset);
    void LinkCorners();
    void AddEdge(int from, int to);
    void FindEdgeSides(float offset);
};
