// SpriteTiles: the tiles sorted by their alpha, joined along rows, and drawn piece by piece.
#include "gfx/SpriteTiles.h"

#include <algorithm>

#include "gfx/Graphics.h"

namespace {
// The alpha map has one byte per pixel, and this value is a fully opaque pixel.
constexpr unsigned char kOpaqueByte = 255;
constexpr int kQuad = 4;
} // namespace

// The scan covers the tile plus one pixel beyond each side, clamped to the picture, so a tile is
// clear or opaque only if its bordering pixels agree; at left 0 it reads columns 0 through kTile.
SpriteTiles::Kind SpriteTiles::TileKind(const unsigned char* alpha, int width, int height, int left,
                                        int top)
{
    int x0 = std::max(0, left - 1);
    int y0 = std::max(0, top - 1);
    int x1 = std::min(width, left + kTile + 1);
    int y1 = std::min(height, top + kTile + 1);
    bool anyShown = false;
    bool allOpaque = true;
    for (int y = y0; y < y1; ++y)
    {
        // The map is stored row by row; the product is taken in size_t, so a large picture's
        // offset cannot overflow int.
        const unsigned char* row = alpha + size_t(y) * size_t(width);
        for (int x = x0; x < x1; ++x)
        {
            anyShown = anyShown || row[x] != 0;
            allOpaque = allOpaque && row[x] == kOpaqueByte;
        }
    }
    if (!anyShown)
        return Kind::Clear;
    return allOpaque ? Kind::Opaque : Kind::Blended;
}

bool SpriteTiles::Plan(const unsigned char* alpha, int width, int height, const Rect& textureRect)
{
    Clear();
    // Any old pieces are dropped first, and a missing map or a picture smaller than kLeastArea is
    // drawn whole.
    if (!alpha || width * height < kLeastArea)
        return false;
    bool pays = false;
    for (int top = 0; top < height; top += kTile)
    {
        int rowHeight = std::min(kTile, height - top);
        int runStart = 0;
        Kind runKind = TileKind(alpha, width, height, 0, top);
        // The row's last run ends at the picture's edge, also when the last tile is narrower.
        for (int left = kTile;; left += kTile)
        {
            // Past the last tile, the current kind is reused so the open run is flushed, then the
            // loop leaves the row.
            const bool rowDone = left >= width;
            Kind kind = rowDone ? runKind : TileKind(alpha, width, height, left, top);
            // Neighbouring tiles of one kind join a run: Opaque, Opaque, Blended makes two pieces,
            // the first two tiles wide.
            if (!rowDone && kind == runKind)
                continue;
            int runEnd = std::min(left, width);
            pays = pays || runKind != Kind::Blended;
            // Clear runs get no piece, so they are never drawn.
            if (runKind != Kind::Clear)
                AddPiece(
                    Rect(float(runStart), float(top), float(runEnd - runStart), float(rowHeight)),
                    runKind == Kind::Opaque, width, height, textureRect);
            if (rowDone)
                break;
            runStart = left;
            runKind = kind;
        }
    }
    // Tiles are used only when some run is clear or opaque and at least one piece exists; a
    // picture that is all blended, or all clear, is drawn whole.
    if (!pays || mOpaque.empty())
    {
        Clear();
        return false;
    }
    // The vertices are copied once into the quad buffer, and the staging vector is emptied.
    mQuads.Go(int(mVertices.size()), false);
    std::copy(mVertices.begin(), mVertices.end(), mQuads.Lock());
    mQuads.Unlock();
    mVertices.clear();
    return true;
}

// The piece's corners about the picture's centre, in strip order, each with its texel.
void SpriteTiles::AddPiece(Rect area, bool opaque, int width, int height, const Rect& textureRect)
{
    // Positions are relative to the picture's centre: in a 64-wide picture, a piece covering
    // columns 0 to 32 spans -32 to 0.
    float halfW = 0.5f * float(width);
    float halfH = 0.5f * float(height);
    float left = area.mX;
    float top = area.mY;
    float right = area.mX + area.mWidth;
    float bottom = area.mY + area.mHeight;
    // The texture coordinates are the piece's pixel offsets added to the left and top of the
    // texture rectangle.
    float u = textureRect.mX;
    float v = textureRect.mY;
    mVertices.push_back(Vertex2DD{left - halfW, top - halfH, 0.0f, u + left, v + top});
    mVertices.push_back(Vertex2DD{right - halfW, top - halfH, 0.0f, u + right, v + top});
    mVertices.push_back(Vertex2DD{left - halfW, bottom - halfH, 0.0f, u + left, v + bottom});
    mVertices.push_back(Vertex2DD{right - halfW, bottom - halfH, 0.0f, u + right, v + bottom});
    mOpaque.push_back(opaque);
}

void SpriteTiles::Draw()
{
    // The caller's opaque setting is saved and restored after the pieces are drawn.
    bool shaderOpaque = gG.mShaderOpaque;
    bool colourOpaque = gG.mColor.mAlpha == 1.0f;
    for (size_t i = 0; i < mOpaque.size(); ++i)
    {
        // A piece is drawn opaque only when its tiles are opaque and the colour's alpha is exactly
        // 1.
        gG.mShaderOpaque = mOpaque[i] && colourOpaque;
        // Each piece is its own four-vertex strip, starting at vertex 4 times i.
        gG.DrawShapeVB(&mQuads, kQuad, int(i) * kQuad);
    }
    gG.mShaderOpaque = shaderOpaque;
}

void SpriteTiles::Clear()
{
    mOpaque.clear();
    mVertices.clear();
    mQuads.Release();
}
