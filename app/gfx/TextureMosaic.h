// TextureMosaic: plans how a picture too large or too oddly sized for one texture is cut
// into rectangles that each fit one: a grid of good texture sizes with smaller pieces
// along the right and bottom edges, merged where neighbours make a power of two, or a
// tiling with power-of-two squares. It only computes the rectangles.
#pragma once

#include <vector>

#include "core/Geometry.h"

class TextureMosaic
{
public:
    // Replaces the pieces by the grid for a picture of width by height.
    void Go(int width, int height);
    // Appends the grid pieces, then merges neighbours.
    void SexyCreateTextureDimensions(int width, int height);
    // Rounds a size pair to texture sizes in place: edge pieces to the power of two at or
    // above them, inner ones to a good size; then within the display's limits and aspect.
    static void SexyGetBestTextureDimensions(int& w, int& h, bool isEdge, bool usePowerOfTwo);
    // Joins pieces in one row (or column) whose widths (or heights) add up to a power of two.
    void SexyMerge();
    // Appends power-of-two squares covering width by height at origin.
    void MoltMosaic(int width, int height, Point origin);

    // The good texture size for a size: the power of two at or above it, or a smaller one
    // that leaves a remainder of at most 63 or a power of two; from 1024 on, the largest
    // power of two not above it.
    static int GoodTextureSize(int size);

    // Position in the picture and texture size of each piece, in placement order.
    std::vector<Rect> mRects;
};
