// TextureSpline: a spline drawn as a strip of constant width whose picture repeats along
// its length; girders, ladders, ropes, chains and beams. Cross lines are placed densely
// where the curve bends and sparsely where it runs straight, then joined into one
// triangle strip that is drawn whole or between two fractions with a single call. A strip
// holds only what it draws: an ungenerated one (the walls' and bombs' among the level pieces)
// keeps no lines and no vertices, and a generated one as many as its lines make.
#pragma once

#include <vector>

#include "core/BSpline.h"
#include "core/Geometry.h"
#include "gfx/GraphicDevice.h"

class Sprite;

class TextureSpline : public BSpline
{
public:
    static constexpr int kMaxLines = 1024;
    // Every line but the last makes four vertices, the last two more.
    static constexpr int kMaxVertices = 4 * kMaxLines - 2;

    TextureSpline();
    TextureSpline(const TextureSpline&) = delete;
    TextureSpline& operator=(const TextureSpline&) = delete;
    virtual ~TextureSpline() = default;

    // Places the cross lines along the curve and fills the strip. A null sprite only
    // stores itself; a sprite that cannot repeat is refused with a message box and the
    // previous strip stays.
    void Generate(Sprite* sprite, bool linear);
    // Recalculates the curve and places the cross lines for the given widths.
    void GenerateLines(float startWidth, float endWidth);
    // How many lines a placement at this width would produce.
    int CountSteps(float width);
    // Draws the part of the strip between two fractions (clamped to 0..1) of its length.
    void Draw(float from = 0.0f, float to = 1.0f);
    // A 3 by 3 dot on each end of every cross line, in the current colour.
    void DrawMarker(float, float);

    // The first vertex and the number of vertices that Draw(from, to) sends.
    struct VertexRange
    {
        int mFirst;
        int mCount;
    };
    VertexRange RangeOf(float from, float to) const;

    // mStart lies left of the direction of travel, mEnd right; mLineCount of them.
    std::vector<Line> mLines;
    int mLineCount = 0;
    float mTipWidth = 0.0f;
    float mStartSpacing = 0.0f;
    // Holds at least mVertexCount vertices: it grows when a strip needs more and is kept for
    // a strip regenerated every update (a wiggling rope).
    VertexBuffer2D mVertexBuffer;
    int mVertexCount = 0;
    Shader mShader;
    Sprite* mSprite = nullptr;
    // Direction-cosine threshold of the placement (0.95 is about 18 degrees).
    float mStraightness = kDefaultStraightness;
    // Pixels of length per texture repeat; 0 means the sprite's height.
    float mTextureScale = 0.0f;
    float mTextureOffset = 0.0f;

private:
    static constexpr float kDefaultStraightness = 0.95f;

    int Walk(float startWidth, float widthStep, bool place);
    void PlaceLine(Point p, Point direction, float halfWidth);
    void BuildStrip(float u0, float u1, float repeatLength);
    void MakeRoomFor(int vertices);
    bool Refuses(const Sprite* sprite) const;
};
