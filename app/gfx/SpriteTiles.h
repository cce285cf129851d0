// SpriteTiles: a large, partly transparent picture drawn in pieces. A software renderer's
// cost is the pixels it touches, and blending a pixel costs a read of what lies under it:
// a mask or a frame that leaves most of the page showing through would blend every pixel of
// the page. Cut into tiles, the wholly transparent ones are skipped, the wholly opaque ones
// are drawn without blending, and only the rest is blended; neighbouring tiles of a row that
// are drawn alike go as one piece.
#pragma once

#include <vector>

#include "core/Geometry.h"
#include "gfx/GraphicDevice.h"

class SpriteTiles
{
public:
    // Tiles are this many pixels a side.
    static constexpr int kTile = 32;
    // Pictures smaller than this many pixels are drawn whole: the pieces would not pay.
    static constexpr int kLeastArea = 128 * 128;

    // Plans the pieces of a width by height picture centred on the origin, from its alpha
    // bytes (row by row) and its texture rectangle (left, top, right, bottom, in texels).
    // False, with no pieces, when the cut would not pay: a small picture, one with no tile
    // to skip or to draw unblended, or one with nothing to draw.
    bool Plan(const unsigned char* alpha, int width, int height, const Rect& textureRect);
    // Draws the pieces with the current shader, colour and world matrix.
    void Draw();
    bool Planned() const { return !mOpaque.empty() && mQuads.mVertices; }
    void Clear();

private:
    enum class Kind
    {
        Clear,
        Opaque,
        Blended
    };
    // A tile's kind by its own pixels and a one-pixel margin, so that a filtered (scaled)
    // draw, which mixes neighbouring pixels, never reads past what the kind says.
    static Kind TileKind(const unsigned char* alpha, int width, int height, int left, int top);
    void AddPiece(Rect area, bool opaque, int width, int height, const Rect& textureRect);

    // Whether each piece is drawn unblended, in drawing order.
    std::vector<bool> mOpaque;
    std::vector<Vertex2DD> mVertices;
    VertexBuffer2D mQuads;
};
