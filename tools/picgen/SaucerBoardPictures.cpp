// SaucerBoardPictures.cpp: the saucer board's night over a sleeping town: a moon, the
// glow of a far saucer over the haze, and dark rooftops along the bottom, kept dim so that
// the saucers' rings and rays stand out. The mothership's board: high above the same town,
// the planet's curve with its lit haze below, the ship's glow over it and the dark sky the
// white beams sweep across.
#include "Paint.h"
#include "Recipe.h"

namespace {

using R = ResourceId;

Rgb Dim(Rgb c, double toSpace)
{
    return Mix(c, palette::kSpace, toSpace);
}

// A row of rooftops with a few lit windows.
void Town(cairo_t* cr, double width, double height)
{
    Rgb roof = Dim(palette::kSteelDark, 0.25);
    const double heights[] = {60, 95, 70, 120, 80, 105, 65, 90};
    double x = 0;
    for (int i = 0; x < width; ++i)
    {
        double w = 70 + (i * 37) % 50;
        double top = height - heights[i % 8];
        Solid(cr, roof, x, top, x + w, height, 1.5);
        for (double wy = top + 14; wy < height - 10; wy += 22)
            for (double wx = x + 10; wx < x + w - 10; wx += 18)
                if ((int(wx + wy) / 7) % 3 == 0)
                    Glow(cr, wx, wy, 3, palette::kGold, 0.45);
        x += w + 6;
    }
}

void CloseEncounters(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 404);
    Glow(cr, 640, 90, 70, palette::kIce, 0.35);
    Ball(cr, 640, 90, 34, Dim(palette::kIce, 0.35), 1);
    // A far saucer's glow lighting the haze over the town.
    Glow(cr, 150, 380, 220, palette::kGreen, 0.12);
    Glow(cr, 150, 90, 30, palette::kGreen, 0.35);
    Town(cr, f.width, f.height);
}

// The planet's edge: a huge dim disc whose top shows as a curve, its rim lit by the haze,
// and the town's lights scattered over it.
void Planet(cairo_t* cr, double width, double height)
{
    const double r = 1400, cx = width / 2, cy = height + r - 150;
    Glow(cr, cx, height - 150, 520, palette::kCyan, 0.12);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    ShadePreserve(cr, Dim(palette::kPanelLight, 0.6), Dim(palette::kSteelDark, 0.85), cx,
                  height - 150, cx, height);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    SetColor(cr, palette::kIce, 0.35);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (int i = 0; i < 60; ++i)
    {
        double x = (i * 131) % int(width);
        double y = height - 120 + (i * 53) % 110;
        Glow(cr, x, y, 2 + i % 3, palette::kGold, 0.35);
    }
}

void Mothership(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 414);
    // The ship's own glow where it hovers, high in the middle.
    Glow(cr, 400, 150, 260, palette::kPurple, 0.12);
    Planet(cr, f.width, f.height);
}

} // namespace

std::vector<Recipe> SaucerBoardRecipes()
{
    return {{R::BackgroundCloseEncounters, CloseEncounters}, {R::BackgroundMothership, Mothership}};
}
