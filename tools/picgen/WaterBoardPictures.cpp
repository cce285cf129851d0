// WaterBoardPictures.cpp: the backgrounds of the water and fire boards: the flooding sea
// station under a storm. They are kept dark so that the pieces, the water and the creatures
// stand out in front.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

Rgb Dim(Rgb c, double toSpace)
{
    return Mix(c, palette::kSpace, toSpace);
}

// Heavy storm clouds across the top of the sky, lit faintly from below.
void StormClouds(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    const Rgb cloud = Dim(palette::kSteelDark, 0.55);
    for (int i = 0; i < 26; ++i)
    {
        double x = rnd.Next() * f.width;
        double y = 10 + rnd.Next() * 150;
        double r = 40 + rnd.Next() * 70;
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColor(cr, cloud, 0.35 + 0.3 * rnd.Next());
        cairo_fill(cr);
    }
    Glow(cr, 560, 90, 160, palette::kIce, 0.12);
}

// Rain slanting down to the left over the whole page.
void Rain(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    cairo_set_line_width(cr, 1.2);
    for (int i = 0; i < 260; ++i)
    {
        double x = rnd.Next() * (f.width + 80);
        double y = rnd.Next() * f.height;
        double length = 12 + rnd.Next() * 16;
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x - length * 0.3, y + length);
        SetColor(cr, palette::kIce, 0.12 + 0.15 * rnd.Next());
        cairo_stroke(cr);
    }
}

// The sea station: dark pylons standing in the flood, with marker lights up their sides at
// the heights the water climbs to, and a tide gauge at the left.
void Pylons(cairo_t* cr, const Frame& f)
{
    const Rgb metal = Dim(palette::kSteelDark, 0.45);
    for (double x : {120.0, 420.0, 700.0})
    {
        cairo_rectangle(cr, x - 12, 60, 24, f.height - 60);
        Solid(cr, metal, x - 12, 60, x + 12, f.height, 2);
        for (double y = 488; y > 60; y -= 42)
            Glow(cr, x, y, 6, palette::kCyan, 0.45);
    }
    for (double y = 488; y > 60; y -= 42)
        Bar(cr, 16, y, 34, y, 3, Dim(palette::kIce, 0.3));
}

// Monsoon: a stormy night over the sea station, rain sheeting down and the sea's glow low on
// the horizon where the flood comes from.
void Monsoon(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 733);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kPanel, 0.35);
    cairo_fill(cr);
    Scatter rnd(733);
    StormClouds(cr, f, rnd);
    Glow(cr, 400, f.height + 30, 480, palette::kVisorDark, 0.45);
    Pylons(cr, f);
    Rain(cr, f, rnd);
}

} // namespace

std::vector<Recipe> WaterBoardRecipes()
{
    return {
        {R::BackgroundMonsoon, Monsoon},
    };
}
