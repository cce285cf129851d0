// WaterBoardPictures.cpp: the backgrounds of the water and fire boards: the flooding sea
// station under a storm and the dragons' lava-lit tower. They are kept dark so that the pieces, the water and the creatures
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

// The dragons' tower: a cave of dark rock lit from below by lava, with the five floors' ledges
// cut into the rock at the heights the dragons stand on and their scorch marks where the
// fireballs fly.
void Reptilia(cairo_t* cr, const Frame& f)
{
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace);
    cairo_fill(cr);
    Scatter rnd(739);
    const Rgb rock = Dim(palette::kGreenDark, 0.7);
    for (int i = 0; i < 40; ++i)
    {
        double x = rnd.Next() * f.width;
        double y = rnd.Next() * f.height;
        double r = 30 + rnd.Next() * 60;
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColor(cr, rock, 0.35 + 0.35 * rnd.Next());
        cairo_fill(cr);
    }
    Glow(cr, 400, f.height + 40, 460, palette::kFire, 0.45);
    Glow(cr, 120, f.height, 160, palette::kOrange, 0.3);
    Glow(cr, 680, f.height, 160, palette::kOrange, 0.3);
    for (int floor = 0; floor < 5; ++floor)
    {
        const double y = 85 + 96 * floor;
        // A scorched band along the fireballs' row, and the ledge's shadow under the floor.
        cairo_rectangle(cr, 0, y - 50, f.width, 30);
        SetColor(cr, palette::kHeroRedDark, 0.12);
        cairo_fill(cr);
        Bar(cr, 0, y + 8, f.width, y + 8, 6, Dim(palette::kGreenDark, 0.55));
        for (double x : {60.0, 740.0})
            Glow(cr, x, y - 30, 40, palette::kFire, 0.25);
    }
}

} // namespace

std::vector<Recipe> WaterBoardRecipes()
{
    return {
        {R::BackgroundMonsoon, Monsoon},
        {R::BackgroundReptilia, Reptilia},
    };
}
