// GameObject: the base of the level pieces (girders, ladders, ropes, chains, walls and
// bombs). A piece is defined by a short list of points read from its record in the board's
// level file; from them it builds its textured strip, its bounding rectangle and outline
// for picking, and it carries the cuts that disintegrator traps make and the wobble of a
// struck girder.
#pragma once

#include <functional>
#include <vector>

#include "core/Geometry.h"
#include "core/Object.h"
#include "core/Region.h"
#include "gfx/TextureSpline.h"

class Registry;
class Sprite;
struct PieceSet;

// The type of a piece: the ".id" of its level-file record and GameObject::mType.
namespace PieceType {
enum : int
{
    Girder,
    Ladder,
    Rope,
    Chain,
    Wall,
    Bomb,
    Count
};
} // namespace PieceType

// A rectangle taken out of a piece by a disintegrator trap.
struct DisintegrateEffect
{
    bool mActive = false;
    Rect mRect;
    // Updates since the cut began.
    int mTicks = 0;
};

class GameObject : public Object
{
public:
    // Counts the cuts' updates and lets the wobble die away.
    void Update() override;
    // Rebuilds the geometry from the points; boards that move a piece's points call it again.
    virtual void Generate() {}
    // Whether the pixel lies on the piece: inside the bounds, outside every band cut in
    // force, inside the outline. A whole-cut piece is never picked.
    virtual bool Pick(int x, int y);

    // Reads record `index` of a level file and generates the geometry. Returns null when
    // the record gives the piece its points, otherwise what is wrong with the record; the
    // piece then keeps no points, so that the board leaves it out.
    const char* Load(int index, Registry& file);
    // Writes the piece as record `index` (a whole file's writer adds "GameObjectCount").
    void Save(int index, Registry& file) const;
    // The bounds and outline from the generated strip.
    void ComputeArea();
    // Start band cut 1 or 2 over the rectangle, replacing one already in force.
    void Disintegrate1(Rect r);
    void Disintegrate2(Rect r);

    DisintegrateEffect mDisintegrate1;
    DisintegrateEffect mDisintegrate2;
    // The defining points in file order.
    std::vector<Point> mPoints;
    int mType = PieceType::Girder;
    bool mGenerated = false;
    // Pixels added to the length over which the texture repeats once.
    float mSizing = 0.0f;
    // Shift of the texture along the strip, in repeats (girders).
    float mOffset = 0.0f;
    // Drawing displacement of a struck girder; dies away by itself.
    Point mWobble;
    TextureSpline mSpline;
    // The strip curves through the points instead of running straight between them.
    bool mSmooth = false;
    Rect mBounds;
    Region mArea;
    // The whole piece is cut: it is no longer picked, and ladders and walls dissolve.
    bool mDisintegrated = false;
    int mDisintegratedTicks = 0;

    // A cut dissolves over this many updates: the white copy rises to full over the first
    // half while the piece still shows, then fades alone.
    static constexpr int kDissolveTicks = 50;
    static constexpr int kWhiteFullTicks = 25;
    // Wobble shrinks by this factor each update and stops below the threshold.
    static constexpr float kWobbleDecay = 0.9f;
    static constexpr float kWobbleRest = 0.1f;
    // Record points beyond these are taken for damage: a real level has a few points per
    // piece, all near the page, and far larger values would make strips take forever.
    static constexpr int kMaxPoints = 100;
    static constexpr float kFarthest = 10000.0f;

protected:
    // The strip set-up that girders, ladders, ropes and chains share: through the control
    // points, with the picture repeating every `repeatHeight` + sizing pixels; then the
    // bounds and outline. With fewer than two points the piece stays ungenerated.
    void GenerateStrip(const std::vector<Point>& controls, Sprite* picture, float repeatHeight,
                       bool straight);
    // Draws a dissolve at `ticks` updates after its cut: the piece by `draw` while the white
    // copy rises, then the white copy alone fading out. The colour is left as found.
    static void DrawDissolve(int ticks, const std::function<void()>& draw);
    // The white copy's opacity at `ticks` updates after a cut.
    static float WhiteAlpha(int ticks);
    // The application's pictures the pieces are drawn with now (normal or red), and the
    // normal set, whose sizes measure the pieces whichever set is drawn.
    static PieceSet& Drawn();
    static const PieceSet& Measured();

    // The strips are built with cross lines this nearly straight.
    static constexpr float kStripStraightness = 0.9999f;

private:
    bool InCut(const DisintegrateEffect& cut, int x, int y) const;
};
