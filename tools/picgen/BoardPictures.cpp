// BoardPictures.cpp: the boards' backgrounds. Until a board gets its own, it shows a stand-in
// in the game's look: the night sky, a world of the board's colour low on the horizon and the
// dim frame of a distant station with lights in that colour, all kept dark so that the level
// pieces and actors stand out in front.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

constexpr int kColumns = 5;
constexpr int kCatwalks = 3;

void World(cairo_t* cr, const Frame& f, Rgb tone, Scatter& rnd)
{
    double r = 110 + rnd.Next() * 90;
    double cx = 80 + rnd.Next() * (f.width - 160);
    double cy = f.height + r * 0.35;
    Glow(cr, cx, cy, r * 1.5, tone, 0.3);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Solid(cr, Mix(tone, palette::kSpace, 0.75), cx - r, cy - r, cx + r, cy + r, 3);
}

void StationFrame(cairo_t* cr, const Frame& f, Rgb tone, Scatter& rnd)
{
    Rgb metal = Mix(tone, palette::kSpace, 0.8);
    double spacing = f.width / kColumns;
    for (int i = 0; i < kColumns; ++i)
    {
        double x = spacing * (i + 0.2 + 0.6 * rnd.Next());
        double top = 20 + rnd.Next() * f.height * 0.4;
        cairo_rectangle(cr, x - 7, top, 14, f.height - top);
        SetColor(cr, metal, 0.7);
        cairo_fill(cr);
        for (double y = top + 12; y < f.height; y += 48)
            Glow(cr, x, y, 5, tone, 0.5);
    }
    for (int i = 0; i < kCatwalks; ++i)
    {
        double y = f.height * (0.25 + 0.22 * i) + rnd.Next() * 20;
        cairo_rectangle(cr, 0, y, f.width, 6);
        SetColor(cr, metal, 0.5);
        cairo_fill(cr);
    }
}

Painter StandIn(Rgb tone, uint32_t seed)
{
    return [tone, seed](cairo_t* cr, const Frame& f) {
        Starfield(cr, f.width, f.height, seed);
        Scatter rnd(seed);
        World(cr, f, tone, rnd);
        StationFrame(cr, f, tone, rnd);
    };
}

} // namespace

std::vector<Recipe> BoardRecipes()
{
    return {
        {R::BackgroundAcrobatics, StandIn(palette::kMagenta, 101)},
        {R::BackgroundBombed, StandIn(palette::kOrange, 102)},
        {R::BackgroundHeavy, StandIn(palette::kSteel, 103)},
        {R::BackgroundHaywire2, StandIn(palette::kGreen, 104)},
        {R::BackgroundContagious, StandIn(palette::kPurple, 105)},
        {R::BackgroundReptilia, StandIn(palette::kGreenDark, 106)},
        {R::BackgroundCannonball, StandIn(palette::kGold, 107)},
        {R::BackgroundFreezerBurn, StandIn(palette::kIce, 108)},
        {R::BackgroundTheRescue, StandIn(palette::kCyan, 109)},
        {R::BackgroundZubpyHolograms, StandIn(palette::kPurple, 110)},
        {R::BackgroundVanishingAct, StandIn(palette::kMagenta, 111)},
        {R::BackgroundShakedown, StandIn(palette::kOrange, 112)},
        {R::BackgroundDeathRay, StandIn(palette::kHeroRed, 113)},
        {R::BackgroundMothership, StandIn(palette::kCyan, 114)},
    };
}
