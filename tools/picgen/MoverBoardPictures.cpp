// MoverBoardPictures.cpp: the backgrounds of the boards whose level moves: the big wheel, the
// lift shafts, the sagging girders, the princess under the crusher and the endless shaft.
// All are kept dark so that the pieces and actors stand out in front, and they draw the
// machinery the board's rules move, where those rules place it.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

Rgb Dim(Rgb c, double toSpace)
{
    return Mix(c, palette::kSpace, toSpace);
}

// A beam emitter pointing its red eye along (dx, dy), for the trap beams that come from it.
void Emitter(cairo_t* cr, double x, double y, double dx, double dy)
{
    Rgb metal = Dim(palette::kSteelDark, 0.35);
    cairo_arc(cr, x, y, 20, 0, 2 * kPi);
    Solid(cr, metal, x - 20, y - 20, x + 20, y + 20, 2);
    Bar(cr, x, y, x + dx * 26, y + dy * 26, 7, palette::kSteel);
    Glow(cr, x + dx * 30, y + dy * 30, 16, palette::kHeroRed, 0.55);
}

// A lattice column from the top of the page to its bottom, lit at intervals.
void Tower(cairo_t* cr, double x0, double x1, double h, Rgb tone)
{
    Rgb metal = Dim(palette::kSteelDark, 0.55);
    Bar(cr, x0, 0, x0, h, 5, metal);
    Bar(cr, x1, 0, x1, h, 5, metal);
    for (double y = 10; y < h; y += 60)
    {
        Bar(cr, x0, y, x1, y + 60, 2.5, metal);
        Bar(cr, x1, y, x0, y + 60, 2.5, metal);
    }
    for (double y = 40; y < h; y += 120)
        Glow(cr, (x0 + x1) / 2, y, 8, tone, 0.5);
}

// The big wheel: its rim on the riders' circle about (400, 374), spokes to a hub on an
// A-frame, the two towers and the trap emitters below, beside and above the page.
void Orbital(cairo_t* cr, const Frame& f)
{
    const double cx = 400, cy = 374, rim = 130;
    Starfield(cr, f.width, f.height, 401);
    Glow(cr, cx, cy, 260, palette::kPurple, 0.2);
    Tower(cr, 30, 180, f.height, palette::kMagenta);
    Tower(cr, 620, 770, f.height, palette::kMagenta);
    Rgb frame = Dim(palette::kSteel, 0.55);
    Bar(cr, cx, cy, 320, f.height, 9, frame);
    Bar(cr, cx, cy, 480, f.height, 9, frame);
    for (int i = 0; i < 12; ++i)
    {
        double a = i * kPi / 6;
        Bar(cr, cx, cy, cx + std::sin(a) * rim, cy - std::cos(a) * rim, 3, frame);
    }
    cairo_arc(cr, cx, cy, rim, 0, 2 * kPi);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, 9);
    cairo_stroke_preserve(cr);
    SetColor(cr, frame);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    for (int i = 0; i < 24; ++i)
    {
        double a = i * kPi / 12;
        Glow(cr, cx + std::sin(a) * rim, cy - std::cos(a) * rim, 7, palette::kGold, 0.6);
    }
    Ball(cr, cx, cy, 18, Dim(palette::kSteel, 0.3), 2);
    Emitter(cr, 340, f.height, 0, -1);
    Emitter(cr, 460, f.height, 0, -1);
    Emitter(cr, 0, 350, 1, 0);
    Emitter(cr, f.width, 350, -1, 0);
    Emitter(cr, 230, 0, 0, 1);
    Emitter(cr, 400, 0, 0, 1);
    Emitter(cr, 570, 0, 0, 1);
}

// One lift shaft: a dark well between two guide rails, cross-braced, with the cable drum at
// the top and lamps down its sides. The lamps show no direction: every bomb turns the lifts.
void Shaft(cairo_t* cr, double x, double h)
{
    cairo_rectangle(cr, x - 50, 0, 100, h);
    SetColor(cr, palette::kSpace, 0.65);
    cairo_fill(cr);
    Rgb rail = Dim(palette::kSteel, 0.45);
    for (double side : {-46.0, 46.0})
        Bar(cr, x + side, 0, x + side, h, 6, rail);
    for (double y = 0; y < h; y += 90)
        Bar(cr, x - 46, y, x + 46, y + 90, 2, Dim(palette::kSteelDark, 0.5));
    for (double side : {-24.0, 24.0})
        Bar(cr, x + side, 0, x + side, h, 1.5, Dim(palette::kSteel, 0.3));
    Ball(cr, x, 10, 16, Dim(palette::kSteel, 0.35), 2);
    for (double y = 50; y < h; y += 100)
        for (double side : {-60.0, 60.0})
        {
            Glow(cr, x + side, y, 10, palette::kCyan, 0.55);
            Ball(cr, x + side, y, 3, palette::kCyan, 0.8);
        }
}

void Elevators(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 402);
    Glow(cr, 380, f.height * 0.5, 300, palette::kCyan, 0.12);
    Rgb wall = Dim(palette::kPanel, 0.6);
    for (double x = 230; x < 540; x += 80)
    {
        RoundedRectPath(cr, x, 30, 60, f.height - 60, 12);
        Solid(cr, wall, x, 30, x + 60, f.height - 30, 2);
    }
    Shaft(cr, 151, f.height);
    Shaft(cr, 612, f.height);
}

// A hanging weight with its hook and chain, marked in tons.
void Weight(cairo_t* cr, const Frame& f, double x, double top, double size)
{
    Bar(cr, x, 0, x, top, 3, Dim(palette::kSteel, 0.5));
    cairo_move_to(cr, x - size * 0.5, top + size);
    cairo_line_to(cr, x - size * 0.35, top);
    cairo_line_to(cr, x + size * 0.35, top);
    cairo_line_to(cr, x + size * 0.5, top + size);
    cairo_close_path(cr);
    Solid(cr, Dim(palette::kSteelDark, 0.4), x - size, top, x + size, top + size, 2);
    Label(cr, f.face, "T", x, top + size * 0.6, size * 0.5, Dim(palette::kGold, 0.3),
          Dim(palette::kOrange, 0.4));
}

// The heavy board: a loading bay under a gantry, weights hanging in the dark, springs along the
// back wall and hazard stripes at the floor.
void Heavy(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 403);
    Glow(cr, 400, f.height, 420, palette::kOrange, 0.14);
    Rgb metal = Dim(palette::kSteelDark, 0.45);
    Bar(cr, 0, 14, f.width, 14, 10, metal);
    for (double x = 60; x < f.width; x += 170)
        Weight(cr, f, x, 130 + std::fmod(x * 0.37, 90), 38);
    for (double x = 120; x < f.width; x += 140)
    {
        cairo_move_to(cr, x, 330);
        for (int i = 0; i < 12; ++i)
            cairo_line_to(cr, x + (i % 2 ? 12 : -12), 340 + i * 12);
        SetColor(cr, Dim(palette::kSteel, 0.5));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (double x = -20; x < f.width; x += 40)
    {
        cairo_move_to(cr, x, f.height);
        cairo_line_to(cr, x + 20, f.height);
        cairo_line_to(cr, x + 40, f.height - 14);
        cairo_line_to(cr, x + 20, f.height - 14);
        cairo_close_path(cr);
        SetColor(cr, Dim(palette::kGold, 0.55));
        cairo_fill(cr);
    }
}

// The rescue: the crusher's press over the middle of the board, pistons down to where the
// crusher hangs, and a soft light on the stage where the princess waits, between two torches.
void TheRescue(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 404);
    Glow(cr, 398, 350, 200, palette::kMagenta, 0.18);
    Rgb metal = Dim(palette::kSteelDark, 0.35);
    cairo_rectangle(cr, 250, 0, 300, 40);
    Solid(cr, metal, 250, 0, 550, 40, 2);
    for (double x : {300.0, 496.0})
    {
        cairo_rectangle(cr, x - 8, 40, 16, 100);
        Solid(cr, Dim(palette::kSteel, 0.35), x - 8, 40, x + 8, 140, 1.5);
    }
    for (double x = 270; x < 540; x += 40)
        Glow(cr, x, 20, 6, palette::kHeroRed, 0.7);
    for (double x : {250.0, 546.0})
    {
        Bar(cr, x, 300, x, 390, 6, Dim(palette::kSteel, 0.4));
        Glow(cr, x, 292, 22, palette::kFire, 0.6);
        Glow(cr, x, 292, 8, palette::kGold, 0.9);
    }
    cairo_arc(cr, 398, f.height + 320, 420, 0, 2 * kPi);
    Solid(cr, Dim(palette::kCyan, 0.8), -20, f.height - 100, 820, f.height + 740, 3);
}

// The shakedown: the walls of an endless shaft, with vertical rails and lamps only, so that
// nothing on the wall seems to stand still against the sliding level but the gears.
void Shakedown(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 405);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kFire, 0.08);
    cairo_fill(cr);
    Rgb rail = Dim(palette::kSteelDark, 0.5);
    for (double x = 110; x < f.width; x += 145)
    {
        Bar(cr, x, 0, x, f.height, 8, rail);
        Bar(cr, x + 18, 0, x + 18, f.height, 3, Dim(palette::kSteel, 0.6));
    }
    for (double x = 110; x < f.width; x += 145)
        for (double y = 60; y < f.height; y += 130)
            Glow(cr, x, y, 10, palette::kOrange, 0.6);
    Glow(cr, 400, f.height * 0.5, 360, palette::kOrange, 0.1);
}

} // namespace

std::vector<Recipe> MoverBoardRecipes()
{
    return {
        {R::BackgroundOrbital, Orbital},     {R::BackgroundElevators, Elevators},
        {R::BackgroundHeavy, Heavy},         {R::BackgroundTheRescue, TheRescue},
        {R::BackgroundShakedown, Shakedown},
    };
}
