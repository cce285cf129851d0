// SpriteBatch: many copies of one small picture, each placed by its own matrix and drawn in its
// own colour, sent to the renderer as a single strip. A software renderer pays a fixed price for
// every draw however few pixels it covers, so a cloud of puffs drawn one by one costs far more
// than the pixels it lights.
#pragma once

#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "gfx/Vertex2D.h"

class Matrix;
class Sprite;

class SpriteBatch
{
public:
    // Borrows the picture; the batch is meant to live for one draw.
    explicit SpriteBatch(Sprite& picture);

    // One more copy of the picture, placed as Sprite::Draw(world) would place it now (the
    // current translation counts), in the colour (tinted as the drawing colour is).
    void Add(const Matrix& world, const Color& color);
    // Every copy added, in order, with the current blending and clip; then
    // empties. The copies wholly inside the clip go as one strip, each joined to the next by
    // two repeated corners that cover no pixel; one that crosses its edge goes alone (the clip
    // would cut a strip into single triangles), and one wholly outside is not sent at all.
    void Draw();

    int Count() const { return int(mCorners.size()) / kCorners; }

private:
    static constexpr int kCorners = 4;

    // Where a copy lies against the clip rectangle.
    enum class Lies
    {
        Inside,
        Across,
        Outside
    };
    static Lies Place(const Vertex2DManual* copy, const Rect& clip);
    void Flush();

    Sprite& mPicture;
    // Four strip corners a copy, placed on the page.
    std::vector<Vertex2DManual> mCorners;
    // The strip being built by Draw.
    std::vector<Vertex2DManual> mStrip;
};
