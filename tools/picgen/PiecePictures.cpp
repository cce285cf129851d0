// PiecePictures.cpp: the level pieces: girders, ladders, ropes and chains (drawn by the game as
// strips whose picture repeats along their length, so each tiles seamlessly from top to bottom
// and has a power-of-two height), their end caps, wall tiles and the bombs, in the normal look
// and the red-hot look of the fire boards.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

// These are the colours one piece is drawn in: main for the body, dark for shadowed parts and
// metal for fittings.
struct PieceLook
{
    Rgb main, dark, metal;
};

constexpr PieceLook kNormal{palette::kGirder, palette::kGirderDark, palette::kSteel};
constexpr PieceLook kRed{palette::kRedPiece, palette::kRedPieceDark, Rgb{1.0, 0.55, 0.45}};

// A girder runs along the picture's height; its left edge is the girder's top side.
void Girder(cairo_t* cr, const Frame& f, const PieceLook& look)
{
    double w = f.width, h = f.height;
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, look.dark);
    cairo_fill(cr);
    // Truss web: diagonals from flange to flange, repeating twice per tile.
    SetColor(cr, Mix(look.dark, palette::kInk, 0.45));
    // The zigzags start half a period above the tile and repeat every h / 2. Four of them cover
    // the tile, and the web at y = 0 matches the web at y = h, so strips join.
    for (double y = -h / 2; y <= h; y += h / 2)
    {
        cairo_move_to(cr, 4, y);
        cairo_line_to(cr, w - 4, y + h / 4);
        cairo_line_to(cr, 4, y + h / 2);
    }
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {0.0, w - 4.5})
    {
        cairo_rectangle(cr, x, 0, 4.5, h);
        ShadePreserve(cr, Mix(look.main, palette::kWhite, 0.35), look.main, x, 0, x + 4.5, 0);
        cairo_new_path(cr);
        SetColor(cr, palette::kInk, 0.8);
        // A thin ink line runs along the inner side of each 4.5-wide flange: at x = 4.5 for the
        // left flange and 0.8 inside the right one.
        cairo_rectangle(cr, x == 0 ? 4.5 : x - 0.8, 0, 0.8, h);
        cairo_fill(cr);
        // Rivets sit at h/8, 3h/8, 5h/8 and 7h/8, which keeps them h/4 apart across the seam
        // between tiles too.
        for (double y = h / 8; y < h; y += h / 4)
        {
            cairo_arc(cr, x + 2.25, y, 1.2, 0, 2 * kPi);
            SetColor(cr, Mix(look.main, palette::kWhite, 0.7));
            cairo_fill(cr);
        }
    }
    SetColor(cr, palette::kWhite, 0.6);
    cairo_rectangle(cr, 0, 0, 1, h);
    cairo_fill(cr);
}

void Ladder(cairo_t* cr, const Frame& f, const PieceLook& look)
{
    double w = f.width, h = f.height;
    Rgb rail = look.metal;
    // The rungs at h/4 and 3h/4 stay h/2 apart across seams. With x0 equal to x1, each rung shades
    // vertically over its own thickness.
    for (double y : {h / 4, 3 * h / 4})
    {
        cairo_rectangle(cr, 6, y - 2, w - 12, 4);
        Solid(cr, Mix(rail, palette::kWhite, 0.2), 0, y - 2, 0, y + 2, 1.0);
    }
    for (double x : {3.0, w - 8.0})
    {
        // The rails run 2 past both ends, so the top and bottom of their ink outline fall outside
        // the frame and no ink line crosses a seam.
        cairo_rectangle(cr, x, -2, 5, h + 4);
        ShadePreserve(cr, Mix(rail, palette::kWhite, 0.4), Mix(rail, palette::kInk, 0.3), x, 0,
                      x + 5, 0);
        Ink(cr, 1.2);
    }
}

void Rope(cairo_t* cr, const Frame& f, const PieceLook& look)
{
    double w = f.width, h = f.height;
    bool red = look.main.g < 0.4;
    Rgb fibre = red ? Rgb{0.95, 0.40, 0.35} : Rgb{0.90, 0.74, 0.45};
    cairo_rectangle(cr, 1, 0, w - 2, h);
    ShadePreserve(cr, Mix(fibre, palette::kWhite, 0.3), Mix(fibre, palette::kInk, 0.35), 1, 0,
                  w - 1, 0);
    cairo_new_path(cr);
    SetColor(cr, Mix(fibre, palette::kInk, 0.55));
    cairo_set_line_width(cr, 1.4);
    // Twist lines start 8 above the tile and end 8 below it, so lines cut by either edge still
    // appear. The step of 8 divides any power-of-two height of 8 or more, so the pattern meets
    // itself at the seam.
    for (double y = -8; y <= h + 8; y += 8)
    {
        cairo_move_to(cr, 1, y);
        cairo_line_to(cr, w - 1, y + 6);
    }
    cairo_stroke(cr);
    SetColor(cr, palette::kInk);
    cairo_rectangle(cr, 0, 0, 1, h);
    cairo_rectangle(cr, w - 1, 0, 1, h);
    cairo_fill(cr);
}

void ChainLinkFace(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb metal)
{
    cairo_save(cr);
    // The path is built in a frame scaled to (rx, ry), which turns the unit circle into an
    // ellipse. Restoring before the strokes keeps the pen round rather than squashed.
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, palette::kInk);
    // A 4.4 ink stroke under a 2.4 metal stroke leaves a rim 1 wide on each side.
    cairo_set_line_width(cr, 4.4);
    cairo_stroke_preserve(cr);
    SetColor(cr, metal);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
}

void Chain(cairo_t* cr, const Frame& f, const PieceLook& look)
{
    double w = f.width, h = f.height;
    Rgb metal = Mix(look.metal, palette::kWhite, 0.15);
    // The edge-on links at -h/4 and 3h/4 are one tile apart, so the half shown at the top
    // continues the link cut at the bottom. Between them, the face link at h/4 reaches from about
    // 0 to h/2.
    for (double y : {-h / 4, 3 * h / 4})
    {
        RoundedRectPath(cr, w / 2 - 2.4, y - 9, 4.8, 18, 2.4);
        Solid(cr, Mix(metal, palette::kInk, 0.2), w / 2 - 2.4, 0, w / 2 + 2.4, 0, 1.2);
    }
    ChainLinkFace(cr, w / 2, h / 4, w / 2 - 2.2, h / 4 + 1, metal);
}

void RopeTop(cairo_t* cr, const Frame&, const PieceLook& look)
{
    // This shape ignores the frame size and draws in fixed coordinates: a clamp plate, a disc in
    // the main colour below it, and a bolt at the disc's centre.
    RoundedRectPath(cr, 1, 1, 14, 6, 2);
    Solid(cr, look.metal, 1, 1, 15, 7, 1.2);
    cairo_arc(cr, 8, 9, 5, 0, 2 * kPi);
    Solid(cr, look.main, 3, 4, 13, 14, 1.2);
    Ball(cr, 8, 9, 1.8, palette::kSteelDark, 0.8);
}

void ChainTop(cairo_t* cr, const Frame&, const PieceLook& look)
{
    // A plate, then a hanger that narrows from 8 wide at y = 7 to 4 wide at y = 15, then two
    // rivets drawn without ink.
    RoundedRectPath(cr, 1, 1, 18, 7, 2);
    Solid(cr, look.main, 1, 1, 19, 8, 1.2);
    cairo_move_to(cr, 6, 7);
    cairo_line_to(cr, 14, 7);
    cairo_line_to(cr, 12, 15);
    cairo_line_to(cr, 8, 15);
    cairo_close_path(cr);
    Solid(cr, look.metal, 6, 7, 14, 15, 1.2);
    Ball(cr, 4, 4.5, 1.3, palette::kSteel, 0);
    Ball(cr, 16, 4.5, 1.3, palette::kSteel, 0);
}

void ChainTip(cairo_t* cr, const Frame&, const PieceLook& look)
{
    // A small face link sits at the top, with a diamond weight hanging below it from y = 7 to y =
    // 17.
    ChainLinkFace(cr, 7, 4, 2.5, 3.5, look.metal);
    cairo_move_to(cr, 7, 7);
    cairo_line_to(cr, 12, 12);
    cairo_line_to(cr, 7, 17);
    cairo_line_to(cr, 2, 12);
    cairo_close_path(cr);
    Solid(cr, look.main, 2, 7, 12, 17, 1.2);
}

// Wall tiles lose their outer pixel when loaded; the ring there matches the tile's own rim.
void Wall(cairo_t* cr, const Frame& f, const PieceLook& look)
{
    double w = f.width, h = f.height;
    Rgb stone = look.main.g < 0.4 ? Rgb{0.75, 0.18, 0.20} : Rgb{0.40, 0.34, 0.85};
    // Ink fills the tile first, then the shade is inset by 2, which leaves an ink rim 2 wide.
    cairo_rectangle(cr, 0, 0, w, h);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, 2, 2, w - 4, h - 4);
    ShadePreserve(cr, Mix(stone, palette::kWhite, 0.35), Mix(stone, palette::kInk, 0.3), 2, 2,
                  w - 2, h - 2);
    cairo_new_path(cr);
    // A faint diamond joins points 4 in from the edge midpoints, and a stud sits 4 in from each
    // corner.
    cairo_move_to(cr, 4, h / 2);
    cairo_line_to(cr, w / 2, 4);
    cairo_line_to(cr, w - 4, h / 2);
    cairo_line_to(cr, w / 2, h - 4);
    cairo_close_path(cr);
    SetColor(cr, palette::kWhite, 0.25);
    cairo_fill(cr);
    for (double x : {4.0, w - 4.0})
    {
        for (double y : {4.0, h - 4.0})
            Ball(cr, x, y, 1.1, palette::kSteel, 0);
    }
}

// Six bomb looks in two blink phases: frames 0-5 unlit, 6-11 with the fuse flaring.
void Bomb(cairo_t* cr, const Frame& f, bool red)
{
    static const Rgb kLooks[] = {{0.95, 0.20, 0.25}, {0.20, 0.55, 1.0}, {0.25, 0.85, 0.35},
                                 {1.0, 0.80, 0.15},  {0.70, 0.35, 1.0}, {1.0, 0.50, 0.10}};
    // For example, frame 8 is variant 2 with the fuse lit. The red strip pulls each body colour
    // 70% toward kRedPiece.
    int variant = f.index % 6;
    bool lit = f.index >= 6;
    Rgb body = red ? Mix(kLooks[variant], palette::kRedPiece, 0.7) : kLooks[variant];
    double cx = 17, cy = 20, r = 12;
    if (lit)
        Glow(cr, cx, cy, 17, red ? palette::kFire : palette::kGold, 0.7);
    // The cap straddles the top of the ball at cy - r. The fuse curves from the cap's top to the
    // spark point (cx + 9, cy - r - 9), which is used again below.
    RoundedRectPath(cr, cx - 4, cy - r - 3, 8, 5, 1.5);
    Solid(cr, palette::kSteelDark, 0, cy - r - 3, 0, cy - r + 2, 1.2);
    cairo_move_to(cr, cx, cy - r - 3);
    cairo_curve_to(cr, cx + 1, cy - r - 8, cx + 7, cy - r - 6, cx + 9, cy - r - 9);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgb{0.85, 0.75, 0.55});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    Ball(cr, cx, cy, r, body, 1.6);
    // Each look carries its own mark: stripes, a band, rings, a star, dots or a skull-less X.
    cairo_save(cr);
    cairo_arc(cr, cx, cy, r - 0.8, 0, 2 * kPi);
    cairo_clip(cr);
    SetColor(cr, palette::kWhite, 0.75);
    // The marks by variant are: 0 a star, 1 a band, 2 a ring, 3 three stripes, 4 three dots, 5 an
    // X.
    switch (variant)
    {
    case 0:
        StarPath(cr, cx, cy + 1, 5.5, 2.3, 5, 0);
        cairo_fill(cr);
        break;
    case 1:
        cairo_rectangle(cr, cx - r, cy - 2, 2 * r, 4);
        cairo_fill(cr);
        break;
    case 2:
        cairo_arc(cr, cx, cy, 5, 0, 2 * kPi);
        cairo_set_line_width(cr, 2);
        cairo_stroke(cr);
        break;
    case 3:
        for (int i = -1; i <= 1; ++i)
            cairo_rectangle(cr, cx - r, cy + i * 5 - 1, 2 * r, 2);
        cairo_fill(cr);
        break;
    case 4:
        for (int i = 0; i < 3; ++i)
            cairo_arc(cr, cx - 5 + i * 5, cy + 2, 1.8, 0, 2 * kPi);
        cairo_fill(cr);
        break;
    default:
        cairo_move_to(cr, cx - 4, cy - 3);
        cairo_line_to(cr, cx + 4, cy + 5);
        cairo_move_to(cr, cx + 4, cy - 3);
        cairo_line_to(cr, cx - 4, cy + 5);
        cairo_set_line_width(cr, 2.2);
        cairo_stroke(cr);
        break;
    }
    cairo_restore(cr);
    double sx = cx + 9, sy = cy - r - 9;
    Glow(cr, sx, sy, lit ? 7 : 4, palette::kGold, 1.0);
    // The spark turns 11 degrees per frame. When lit, it grows from four points to eight.
    StarPath(cr, sx, sy, lit ? 5.5 : 3, lit ? 1.5 : 1, lit ? 8 : 4, f.index * 11.0);
    SetColor(cr, lit ? palette::kWhite : palette::kGold);
    cairo_fill(cr);
}

void DisintegratorBeam(cairo_t* cr, const Frame& f)
{
    double w = f.width, h = f.height;
    // A horizontal gradient, clear at both sides and brightest at mid-width, is painted over the
    // whole frame.
    cairo_pattern_t* core = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(core, 0, 0.2, 0.9, 1, 0);
    cairo_pattern_add_color_stop_rgba(core, 0.5, 0.6, 1, 1, 0.8);
    cairo_pattern_add_color_stop_rgba(core, 1, 0.2, 0.9, 1, 0);
    cairo_set_source(cr, core);
    cairo_paint(cr);
    cairo_pattern_destroy(core);
    // The core line swings 4 either way at the quarter heights. It starts and ends on the centre
    // line, so beam tiles join.
    cairo_move_to(cr, w / 2, 0);
    cairo_line_to(cr, w / 2 - 4, h / 4);
    cairo_line_to(cr, w / 2 + 4, 3 * h / 4);
    cairo_line_to(cr, w / 2, h);
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Binds a look into a three-argument drawer, giving the two-argument Painter that a Recipe needs.
// Both draw and look are captured by value.
template <typename Draw>
Painter Look(Draw draw, const PieceLook& look)
{
    return [draw, look](cairo_t* cr, const Frame& f) { draw(cr, f, look); };
}

} // namespace

std::vector<Recipe> PieceRecipes()
{
    // Every piece except the beam has a normal entry and a red entry. The bombs pass the red flag
    // through a lambda because Bomb takes a bool rather than a PieceLook.
    return {
        {R::Girder, Look(Girder, kNormal)},
        {R::GirderRed, Look(Girder, kRed)},
        {R::Ladder, Look(Ladder, kNormal)},
        {R::LadderRed, Look(Ladder, kRed)},
        {R::Rope, Look(Rope, kNormal)},
        {R::RopeRed, Look(Rope, kRed)},
        {R::Chain, Look(Chain, kNormal)},
        {R::ChainRed, Look(Chain, kRed)},
        {R::RopeTop, Look(RopeTop, kNormal)},
        {R::RopeTopRed, Look(RopeTop, kRed)},
        {R::ChainTop, Look(ChainTop, kNormal)},
        {R::ChainTopRed, Look(ChainTop, kRed)},
        {R::ChainTip, Look(ChainTip, kNormal)},
        {R::ChainTipRed, Look(ChainTip, kRed)},
        {R::Wall, Look(Wall, kNormal)},
        {R::WallRed, Look(Wall, kRed)},
        {R::BombStrip, [](cairo_t* cr, const Frame& f) { Bomb(cr, f, false); }},
        {R::BombStripRed, [](cairo_t* cr, const Frame& f) { Bomb(cr, f, true); }},
        {R::DisintegratorBeam, DisintegratorBeam},
    };
}
