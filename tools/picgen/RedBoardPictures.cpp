// RedBoardPictures.cpp: the backgrounds of the red boards: the sauna's hot cabin.
// They are kept dark so that the red pieces and the actors stand out in front.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

Rgb Dim(Rgb c, double toSpace)
{
    return Mix(c, palette::kSpace, toSpace);
}

// Where the sauna board stands its steam jets and which way each blows (degrees, 0 up,
// clockwise): the feed pipes behind them run from their backs to the nearest edge.
struct JetPlace
{
    double x, y, angle;
};
const JetPlace kSaunaJets[] = {
    {439, 114, 0}, {620, 116, 0},  {157, 118, 0},  {263, 178, 90}, {774, 178, -90}, {542, 241, 0},
    {144, 365, 0}, {75, 371, -90}, {119, 483, 15}, {474, 511, 0},  {659, 523, 0},
};

// Board slats of a cabin wall, warm wood dimmed into the dark, with a seam between each.
void Slats(cairo_t* cr, const Frame& f)
{
    const Rgb wood = Dim(palette::kGirderDark, 0.72);
    const Rgb seam = Dim(palette::kRedPieceDark, 0.6);
    for (double y = 0; y < f.height; y += 36)
    {
        cairo_rectangle(cr, 0, y, f.width, 33);
        SetColor(cr, wood, 0.9);
        cairo_fill(cr);
        Bar(cr, 0, y + 34.5, f.width, y + 34.5, 3, seam);
    }
}

// A pipe from the back of a jet, straight away from where it blows, off the page.
void FeedPipe(cairo_t* cr, const JetPlace& jet)
{
    const double a = jet.angle * kPi / 180;
    const double dx = -std::sin(a), dy = std::cos(a);
    const double x0 = jet.x + dx * 20, y0 = jet.y + dy * 20;
    const double x1 = jet.x + dx * 900, y1 = jet.y + dy * 900;
    Bar(cr, x0, y0, x1, y1, 12, Dim(palette::kSteelDark, 0.35));
    Bar(cr, x0, y0, x1, y1, 4, Dim(palette::kSteel, 0.45));
    for (double t = 60; t < 900; t += 120)
        Ball(cr, jet.x + dx * t, jet.y + dy * t, 8, Dim(palette::kSteel, 0.4), 1.5);
}

// The sauna: a cabin of dark wooden slats in a red heat haze, the coals glowing low down and
// the feed pipes of the steam jets running behind the pieces.
void Sauna(cairo_t* cr, const Frame& f)
{
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace);
    cairo_fill(cr);
    Slats(cr, f);
    Glow(cr, 400, f.height, 420, palette::kFire, 0.35);
    Glow(cr, 400, f.height * 0.4, 380, palette::kHeroRedDark, 0.25);
    for (const JetPlace& jet : kSaunaJets)
        FeedPipe(cr, jet);
    for (double x = 60; x < f.width; x += 130)
        Glow(cr, x, f.height - 6, 30, palette::kOrange, 0.5);
}

} // namespace

std::vector<Recipe> RedBoardRecipes()
{
    return {
        {R::BackgroundSauna, Sauna},
    };
}
