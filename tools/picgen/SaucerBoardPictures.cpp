// SaucerBoardPictures.cpp: the saucer board's night over a sleeping town: a moon, the
// glow of a far saucer over the haze, and dark rooftops along the bottom, kept dim so that
// the saucers' rings and rays stand out.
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

} // namespace

std::vector<Recipe> SaucerBoardRecipes()
{
    return {{R::BackgroundCloseEncounters, CloseEncounters}};
}
