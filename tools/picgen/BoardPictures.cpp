// BoardPictures.cpp: the backgrounds of the first boards, the dart boards, the contagious
// board and the showdown, all kept dark so that the level pieces and actors stand out in
// front.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

// The training hall of the first board: a round window onto a blue world, wall panels, and
// the two beam emitters in the side walls at the height their traps fire.
constexpr double kEmitterY = 216;

void Emitter(cairo_t* cr, double x, double dir)
{
    cairo_rectangle(cr, x, kEmitterY - 22, dir * 34, 44);
    Solid(cr, palette::kSteelDark, x, kEmitterY - 22, x + dir * 34, kEmitterY + 22, 2);
    Bar(cr, x + dir * 30, kEmitterY, x + dir * 46, kEmitterY, 8, palette::kSteel);
    Glow(cr, x + dir * 48, kEmitterY, 20, palette::kHeroRed, 0.6);
}

void LearnToPlay(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 201);
    Glow(cr, 400, 260, 230, palette::kCyan, 0.12);
    cairo_arc(cr, 400, 640, 260, 0, 2 * kPi);
    Solid(cr, Mix(palette::kPanelLight, palette::kSpace, 0.8), 140, 380, 660, 900, 3);
    Rgb panel = Mix(palette::kPanel, palette::kSpace, 0.55);
    for (int column = 0; column < 2; ++column)
        for (double y = 30; y < f.height - 60; y += 110)
        {
            double x = column == 0 ? 24 : f.width - 104;
            RoundedRectPath(cr, x, y, 80, 90, 8);
            Solid(cr, panel, x, y, x + 80, y + 90, 2);
            Glow(cr, x + 40, y + 14, 5, palette::kGreen, 0.5);
        }
    for (double x = 150; x < f.width - 120; x += 125)
        Bar(cr, x, 0, x + 40, 24, 6, Mix(palette::kSteelDark, palette::kSpace, 0.5));
    Emitter(cr, 0, 1);
    Emitter(cr, f.width, -1);
}

// The villain's perch for the showdown: a blood-red sky, a burning world sinking below the
// board, the tower along the top with the hatch of his escape at the left, and the shaft
// his bombs fall through.
void Showdown(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 202);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kHeroRedDark, 0.35);
    cairo_fill(cr);
    Glow(cr, 400, f.height, 420, palette::kFire, 0.35);
    cairo_arc(cr, 400, f.height + 150, 240, 0, 2 * kPi);
    Solid(cr, Mix(palette::kFire, palette::kSpace, 0.75), 160, f.height - 90, 640, f.height + 390,
          3);
    Rgb metal = Mix(palette::kSteelDark, palette::kSpace, 0.45);
    cairo_rectangle(cr, 60, 0, 680, 40);
    Solid(cr, metal, 60, 0, 740, 40, 3);
    for (double x = 90; x < 720; x += 60)
        Glow(cr, x, 20, 7, palette::kGold, 0.7);
    cairo_rectangle(cr, 96, 0, 60, 30);
    Solid(cr, palette::kSpace, 96, 0, 156, 30, 3);
    for (double x : {70.0, 730.0})
    {
        Bar(cr, x, 40, x, f.height, 10, metal);
        for (double y = 80; y < f.height; y += 70)
            Glow(cr, x, y, 6, palette::kHeroRed, 0.7);
    }
}

// The contagious board's quarantine bay: a sickly green haze behind a containment grid,
// cells drifting in the dark with their nuclei, and sealed hatches with warning lights down
// both walls.
constexpr int kCells = 26;
constexpr uint32_t kContagiousSeed = 205;

void Cell(cairo_t* cr, double x, double y, double r, Scatter& rnd)
{
    Glow(cr, x, y, r * 2.2, palette::kGreen, 0.16);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    Solid(cr, Mix(palette::kGreenDark, palette::kSpace, 0.55), x - r, y - r, x + r, y + r, 1.5);
    double angle = rnd.Next() * 2 * kPi;
    double nx = x + std::cos(angle) * r * 0.35;
    double ny = y + std::sin(angle) * r * 0.35;
    cairo_arc(cr, nx, ny, r * 0.3, 0, 2 * kPi);
    SetColor(cr, Mix(palette::kPurple, palette::kSpace, 0.45), 0.9);
    cairo_fill(cr);
}

void Hatch(cairo_t* cr, double x, double y)
{
    Rgb metal = Mix(palette::kSteelDark, palette::kSpace, 0.5);
    RoundedRectPath(cr, x, y, 56, 70, 10);
    Solid(cr, metal, x, y, x + 56, y + 70, 2);
    Bar(cr, x + 8, y + 35, x + 48, y + 35, 5, Mix(palette::kSteel, palette::kSpace, 0.5));
    Glow(cr, x + 28, y + 12, 7, palette::kMagenta, 0.7);
}

void Contagious(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, kContagiousSeed);
    Glow(cr, f.width / 2, f.height * 0.55, 420, palette::kGreen, 0.12);
    Rgb grid = Mix(palette::kGreenDark, palette::kSpace, 0.65);
    for (double x = 40; x < f.width; x += 80)
        Bar(cr, x, 0, x, f.height, 2, grid);
    for (double y = 20; y < f.height; y += 80)
        Bar(cr, 0, y, f.width, y, 2, grid);
    Scatter rnd(kContagiousSeed);
    for (int i = 0; i < kCells; ++i)
    {
        double x = 90 + rnd.Next() * (f.width - 180);
        double y = 20 + rnd.Next() * (f.height - 40);
        Cell(cr, x, y, 6 + rnd.Next() * 20, rnd);
    }
    for (double y = 40; y < f.height - 80; y += 120)
    {
        Hatch(cr, 10, y);
        Hatch(cr, f.width - 66, y);
    }
}

// Run Zub run: a dim workshop hall with tall windows onto an orange world, the beam
// emitters at the height of the lower traps and the warning stripes of the floor.
void RunZubRun(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 301);
    Glow(cr, 560, f.height, 380, palette::kOrange, 0.2);
    Rgb wall = Mix(palette::kPanel, palette::kSpace, 0.65);
    for (double x = 120; x < f.width - 60; x += 160)
    {
        RoundedRectPath(cr, x, 40, 90, 320, 40);
        Solid(cr, wall, x, 40, x + 90, 360, 2);
        Glow(cr, x + 45, 200, 60, palette::kOrange, 0.15);
    }
    for (double x = 0; x < f.width; x += 40)
        Bar(cr, x, f.height - 8, x + 20, f.height - 8, 10,
            Mix(palette::kGold, palette::kSpace, 0.55));
    BeamEmitter(cr, 0, 437, 1, 0);
    BeamEmitter(cr, f.width, 437, -1, 0);
}

// Pop darts: a violet world and, across the page, the rail of the tray conveyor, which climbs
// 85 px for every 91.25 to the right.
void PopDarts(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 302);
    cairo_arc(cr, 140, f.height + 60, 200, 0, 2 * kPi);
    Solid(cr, Mix(palette::kPurple, palette::kSpace, 0.7), -60, f.height - 140, 340, f.height + 260,
          3);
    Glow(cr, 140, f.height, 300, palette::kPurple, 0.25);
    const double slope = -85.0 / 91.25;
    const double x0 = 380, x1 = 820;
    Rgb rail = Mix(palette::kSteelDark, palette::kSpace, 0.4);
    for (double offset : {14.0, 22.0})
        Bar(cr, x0, 576 + offset + slope * (x0 - 431), x1, 576 + offset + slope * (x1 - 431), 5,
            rail);
    for (double x = x0; x < x1; x += 45)
        Glow(cr, x, 594 + slope * (x - 431), 6, palette::kMagenta, 0.5);
}

// Mostly harmless: a calm green world under a quiet sky, with a few soft lights.
void MostlyHarmless(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 303);
    Glow(cr, 400, f.height + 40, 460, palette::kGreen, 0.18);
    cairo_arc(cr, 400, f.height + 320, 420, 0, 2 * kPi);
    Solid(cr, Mix(palette::kGreenDark, palette::kSpace, 0.55), -20, f.height - 100, 820,
          f.height + 740, 3);
    Scatter rnd(303);
    for (int i = 0; i < 6; ++i)
        Glow(cr, 60 + rnd.Next() * 680, 40 + rnd.Next() * 300, 30 + rnd.Next() * 30, palette::kCyan,
             0.12);
}

// Superdarts: a tower on red alert, its central shaft lit from the emitters above and below
// it, and the two side emitters that cut the ladders.
void SuperDarts(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 304);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kHeroRedDark, 0.2);
    cairo_fill(cr);
    Rgb metal = Mix(palette::kSteelDark, palette::kSpace, 0.5);
    cairo_rectangle(cr, 340, 0, 120, f.height);
    Solid(cr, metal, 340, 0, 460, f.height, 3);
    for (double y = 30; y < f.height; y += 60)
        Glow(cr, 400, y, 8, palette::kHeroRed, 0.6);
    BeamEmitter(cr, 400, 0, 0, 1);
    BeamEmitter(cr, 0, 239, 1, 0);
    BeamEmitter(cr, f.width, 239, -1, 0);
}

} // namespace

std::vector<Recipe> BoardRecipes()
{
    return {
        {R::BackgroundLearnToPlay, LearnToPlay},       {R::BackgroundShowdown, Showdown},
        {R::BackgroundRunZubRun, RunZubRun},           {R::BackgroundPopDarts, PopDarts},
        {R::BackgroundMostlyHarmless, MostlyHarmless}, {R::BackgroundSuperDarts, SuperDarts},
        {R::BackgroundContagious, Contagious},
    };
}
