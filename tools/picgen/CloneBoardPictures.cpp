// CloneBoardPictures.cpp: the cloning board's laboratory: a dim hall with a row of glass vats,
// each holding a grown copy of the hero in green fluid, pipes along the ceiling and the lit
// chute at the top left where the finished clones drop in. Kept dark so that the clones,
// their yellow bolts and the hero's green ones stand out.
#include "Paint.h"
#include "Recipe.h"

namespace {

using R = ResourceId;

constexpr Rgb kWall{0.07, 0.08, 0.15};
constexpr Rgb kWallLight{0.14, 0.17, 0.28};
constexpr Rgb kFluid{0.10, 0.55, 0.30};

Rgb Dim(Rgb c, double toWall)
{
    return Mix(c, kWall, toWall);
}

// The hall: a dark wall in panels, lighter towards the ceiling.
void Hall(cairo_t* cr, double width, double height)
{
    cairo_rectangle(cr, 0, 0, width, height);
    ShadePreserve(cr, kWallLight, kWall, 0, 0, 0, height);
    cairo_fill(cr);
    SetColor(cr, palette::kInk, 0.5);
    cairo_set_line_width(cr, 2);
    for (double x = 100; x < width; x += 100)
    {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, height);
    }
    for (double y = 130; y < height; y += 130)
    {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, width, y);
    }
    cairo_stroke(cr);
}

// A dark figure of the hero floating in the fluid: helmet, body, arms and legs.
void Copy(cairo_t* cr, double cx, double top)
{
    Rgb shade = Dim(palette::kGreenDark, 0.35);
    SetColor(cr, shade, 0.9);
    cairo_arc(cr, cx, top + 12, 10, 0, 2 * kPi);
    cairo_fill(cr);
    RoundedRectPath(cr, cx - 11, top + 24, 22, 34, 6);
    cairo_fill(cr);
    cairo_set_line_width(cr, 6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, cx - 13, top + 30);
    cairo_line_to(cr, cx - 20, top + 52);
    cairo_move_to(cr, cx + 13, top + 30);
    cairo_line_to(cr, cx + 20, top + 52);
    cairo_move_to(cr, cx - 6, top + 58);
    cairo_line_to(cr, cx - 8, top + 84);
    cairo_move_to(cr, cx + 6, top + 58);
    cairo_line_to(cr, cx + 8, top + 84);
    cairo_stroke(cr);
    // The visor catches the vat's light.
    SetColor(cr, Dim(palette::kVisor, 0.5), 0.7);
    cairo_rectangle(cr, cx - 6, top + 9, 12, 5);
    cairo_fill(cr);
}

// A glass vat on its base with a copy of the hero inside and bubbles rising.
void Vat(cairo_t* cr, double cx, double bottom, int seed)
{
    const double w = 62, h = 130, top = bottom - h;
    Glow(cr, cx, bottom - h / 2, 80, kFluid, 0.25);
    RoundedRectPath(cr, cx - w / 2, top, w, h, 14);
    ShadePreserve(cr, Dim(kFluid, 0.2), Dim(kFluid, 0.6), cx, top, cx, bottom);
    cairo_fill(cr);
    Copy(cr, cx, top + 22);
    SetColor(cr, palette::kIce, 0.35);
    for (int i = 0; i < 6; ++i)
    {
        double bx = cx - 20 + (seed * 13 + i * 17) % 40;
        double by = top + 12 + (seed * 29 + i * 23) % int(h - 24);
        cairo_arc(cr, bx, by, 2 + i % 2, 0, 2 * kPi);
        cairo_fill(cr);
    }
    // The glass: a highlight down the left and an ink rim.
    SetColor(cr, palette::kWhite, 0.18);
    cairo_rectangle(cr, cx - w / 2 + 6, top + 10, 6, h - 20);
    cairo_fill(cr);
    RoundedRectPath(cr, cx - w / 2, top, w, h, 14);
    Ink(cr, 2);
    Solid(cr, Dim(palette::kSteelDark, 0.3), cx - w / 2 - 6, bottom - 4, cx + w / 2 + 6,
          bottom + 12, 1.5);
    Solid(cr, Dim(palette::kSteelDark, 0.3), cx - w / 2 - 4, top - 12, cx + w / 2 + 4, top + 2,
          1.5);
}

// Pipes along the ceiling feeding each vat.
void Pipes(cairo_t* cr, double width, const double* vats, int count, double vatTop)
{
    Rgb pipe = Dim(palette::kSteel, 0.55);
    Bar(cr, 0, 18, width, 18, 10, pipe);
    Bar(cr, 0, 34, width, 34, 6, Dim(palette::kSteel, 0.65));
    for (int i = 0; i < count; ++i)
        Bar(cr, vats[i], 18, vats[i], vatTop - 12, 6, pipe);
}

// The chute at the top left where each finished clone drops in, lit from inside.
void Chute(cairo_t* cr)
{
    Glow(cr, 38, 30, 70, palette::kGold, 0.3);
    Solid(cr, Dim(palette::kSteelDark, 0.2), 8, 0, 68, 14, 2);
    SetColor(cr, Dim(palette::kGold, 0.3), 0.9);
    cairo_rectangle(cr, 16, 14, 44, 6);
    cairo_fill(cr);
}

void SendInTheClones(cairo_t* cr, const Frame& f)
{
    Hall(cr, f.width, f.height);
    const double vats[] = {90, 250, 410, 570, 730};
    constexpr int kVats = 5;
    const double vatBottom = f.height - 40;
    Pipes(cr, f.width, vats, kVats, vatBottom - 130);
    for (int i = 0; i < kVats; ++i)
        Vat(cr, vats[i], vatBottom, i + 1);
    Chute(cr);
}

} // namespace

std::vector<Recipe> CloneBoardRecipes()
{
    return {{R::BackgroundSendInTheClones, SendInTheClones}};
}
