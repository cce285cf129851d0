// HunterPictures.cpp: the boards whose creatures hunt the hero: the walk-in freezer of the
// freezer-burn board.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

// Freezer burn: the inside of a walk-in freezer, kept dark so that the pale ghosts stand out:
// ribbed wall panels under frost, a vault door with its wheel, icicles along the ceiling and
// cold mist lying over the floor.
constexpr int kWallPanels = 10;
constexpr int kIcicles = 46;
constexpr int kFrostFlakes = 60;

void FreezerWall(cairo_t* cr, const Frame& f)
{
    cairo_pattern_t* cold = cairo_pattern_create_linear(0, 0, 0, f.height);
    Rgb top = Mix(palette::kPanel, palette::kIce, 0.18);
    Rgb deep = Mix(palette::kSpace, palette::kPanel, 0.4);
    cairo_pattern_add_color_stop_rgb(cold, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(cold, 1, deep.r, deep.g, deep.b);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_set_source(cr, cold);
    cairo_fill(cr);
    cairo_pattern_destroy(cold);
    const double panel = f.width / kWallPanels;
    for (int i = 0; i < kWallPanels; ++i)
    {
        double x = i * panel;
        cairo_rectangle(cr, x + 3, 30, panel - 6, f.height - 60);
        SetColor(cr, Mix(palette::kPanel, palette::kSpace, 0.35), 0.6);
        cairo_fill(cr);
        for (double rib = x + 12; rib < x + panel - 8; rib += 14)
            Bar(cr, rib, 40, rib, f.height - 40, 3, Mix(palette::kSteelDark, palette::kSpace, 0.5));
    }
}

void VaultDoor(cairo_t* cr, double cx, double cy)
{
    cairo_arc(cr, cx, cy, 70, 0, 2 * kPi);
    Solid(cr, Mix(palette::kSteelDark, palette::kSpace, 0.3), cx - 70, cy - 70, cx + 70, cy + 70,
          3);
    cairo_arc(cr, cx, cy, 54, 0, 2 * kPi);
    SetColor(cr, Mix(palette::kSteel, palette::kSpace, 0.55), 1);
    cairo_fill(cr);
    for (int spoke = 0; spoke < 6; ++spoke)
    {
        double a = spoke * kPi / 3;
        Bar(cr, cx, cy, cx + std::cos(a) * 34, cy + std::sin(a) * 34, 5,
            Mix(palette::kSteelDark, palette::kSpace, 0.2));
    }
    cairo_arc(cr, cx, cy, 34, 0, 2 * kPi);
    SetColor(cr, Mix(palette::kSteelDark, palette::kSpace, 0.2), 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Glow(cr, cx, cy, 100, palette::kIce, 0.08);
}

void Icicles(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    Bar(cr, 0, 8, f.width, 8, 18, Mix(palette::kSteelDark, palette::kSpace, 0.4));
    for (int i = 0; i < kIcicles; ++i)
    {
        double x = (i + 0.5) * f.width / kIcicles + (rnd.Next() - 0.5) * 8;
        double length = 10 + rnd.Next() * 34;
        cairo_move_to(cr, x - 5, 16);
        cairo_line_to(cr, x + 5, 16);
        cairo_line_to(cr, x, 16 + length);
        cairo_close_path(cr);
        cairo_pattern_t* ice = cairo_pattern_create_linear(0, 16, 0, 16 + length);
        cairo_pattern_add_color_stop_rgba(ice, 0, 0.85, 0.97, 1.0, 0.85);
        cairo_pattern_add_color_stop_rgba(ice, 1, 0.6, 0.85, 1.0, 0.15);
        cairo_set_source(cr, ice);
        cairo_fill(cr);
        cairo_pattern_destroy(ice);
    }
}

void Frost(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    for (int i = 0; i < kFrostFlakes; ++i)
    {
        double x = rnd.Next() * f.width, y = 40 + rnd.Next() * (f.height - 120);
        StarPath(cr, x, y, 2 + rnd.Next() * 3, 0.8, 6, rnd.Next() * 60);
        SetColor(cr, palette::kIce, 0.18 + rnd.Next() * 0.2);
        cairo_fill(cr);
    }
    for (double corner : {0.0, 1.0})
        Glow(cr, corner * f.width, 0, 160, palette::kIce, 0.16);
}

void FloorMist(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    for (int i = 0; i < 14; ++i)
        Glow(cr, rnd.Next() * f.width, f.height - 10 - rnd.Next() * 30, 50 + rnd.Next() * 40,
             palette::kIce, 0.12);
}

void FreezerBurn(cairo_t* cr, const Frame& f)
{
    Scatter rnd(829);
    FreezerWall(cr, f);
    VaultDoor(cr, 650, 200);
    Frost(cr, f, rnd);
    Icicles(cr, f, rnd);
    FloorMist(cr, f, rnd);
}

} // namespace

std::vector<Recipe> HunterRecipes()
{
    return {
        {R::BackgroundFreezerBurn, FreezerBurn},
    };
}
