// MachineryPictures.cpp: the machinery boards: the death-ray chamber with its turret, which
// throws its two rays from emitters at both ends, and the glowing hub the turret turns on; the
// floor fans of the windy board, whose blades spin in their housing; the cannonball board's
// firing range.
#include "Paint.h"
#include "Recipe.h"

#include <algorithm>
#include <cmath>

namespace {

using R = ResourceId;

// Where the board's turret turns, on the background.
constexpr double kTurretX = 400;
constexpr double kTurretY = 220;
// The warning band along the death-ray chamber's floor.
constexpr double kHazardHeight = 16;

// Death ray: a dark chamber lit dull red from the turret: scorched rings round its pivot,
// the spokes of the rays' sweep burnt into the back wall, a pylon carrying the turret from
// the floor and hazard stripes along the floor.
void ScorchRings(cairo_t* cr)
{
    for (double r = 60; r < 520; r += 70)
    {
        cairo_arc(cr, kTurretX, kTurretY, r, 0, 2 * kPi);
        cairo_set_line_width(cr, 3);
        SetColor(cr, Mix(palette::kHeroRedDark, palette::kSpace, 0.35 + r / 1000), 0.7);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 24; ++i)
    {
        const double a = i * kPi / 12;
        cairo_move_to(cr, kTurretX + 70 * std::cos(a), kTurretY + 70 * std::sin(a));
        cairo_line_to(cr, kTurretX + 600 * std::cos(a), kTurretY + 600 * std::sin(a));
        cairo_set_line_width(cr, 1.5);
        SetColor(cr, palette::kHeroRedDark, 0.25);
        cairo_stroke(cr);
    }
}

void Pylon(cairo_t* cr, double floor)
{
    Rgb metal = Mix(palette::kSteelDark, palette::kSpace, 0.45);
    cairo_move_to(cr, kTurretX - 16, kTurretY + 40);
    cairo_line_to(cr, kTurretX + 16, kTurretY + 40);
    cairo_line_to(cr, kTurretX + 44, floor);
    cairo_line_to(cr, kTurretX - 44, floor);
    cairo_close_path(cr);
    Solid(cr, metal, kTurretX - 44, kTurretY, kTurretX + 44, floor, 2.5);
    for (double y = kTurretY + 70; y < floor - 10; y += 45)
        Glow(cr, kTurretX, y, 6, palette::kHeroRed, 0.55);
}

void DeathRayChamber(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 538);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace, 0.55);
    cairo_fill(cr);
    Glow(cr, kTurretX, kTurretY, 330, palette::kHeroRedDark, 0.35);
    ScorchRings(cr);
    Pylon(cr, f.height - kHazardHeight);
    WarningBand(cr, f.width, f.height - kHazardHeight, kHazardHeight,
                Mix(palette::kGold, palette::kSpace, 0.55), palette::kInk, 0.8);
}

// The turret seen from above: a round steel body with an emitter barrel at each end, so that
// it shows where both rays leave it; turned by the board with the first ray's direction, up.
void Emitter(cairo_t* cr, double c, double tip, double dir)
{
    const double base = c + dir * 34;
    RoundedRectPath(cr, c - 9, std::min(tip, base), 18, std::fabs(base - tip), 4);
    Solid(cr, palette::kSteelDark, c - 9, tip, c + 9, base, 1.6);
    cairo_rectangle(cr, c - 11, tip + (dir < 0 ? 0 : -6), 22, 6);
    Solid(cr, palette::kSteel, c - 11, tip - 6, c + 11, tip + 6, 1.2);
    Glow(cr, c, tip, 9, palette::kOrange, 0.95);
}

void Turret(cairo_t* cr, const Frame& f)
{
    const double c = f.width / 2;
    Emitter(cr, c, 6, -1);
    Emitter(cr, c, f.height - 6, 1);
    cairo_arc(cr, c, c, c * 0.42, 0, 2 * kPi);
    Solid(cr, palette::kSteel, c - 27, c - 27, c + 27, c + 27, 2.0);
    for (int i = 0; i < 8; ++i)
    {
        const double a = i * kPi / 4 + kPi / 8;
        cairo_arc(cr, c + 21 * std::cos(a), c + 21 * std::sin(a), 2.2, 0, 2 * kPi);
        SetColor(cr, palette::kSteelDark);
        cairo_fill(cr);
    }
}

// The hub over the turret's middle: a hot core in a dark ring.
void RayCentre(cairo_t* cr, const Frame& f)
{
    const double c = f.width / 2;
    cairo_arc(cr, c, c, c * 0.5, 0, 2 * kPi);
    Solid(cr, palette::kSteelDark, c - 16, c - 16, c + 16, c + 16, 1.8);
    Ball(cr, c, c, c * 0.32, palette::kFire, 1.2);
    Glow(cr, c, c, c * 0.3, palette::kGold, 0.9);
}

// Floor fan: seen from a little above, four blades turn flat inside a round steel housing,
// their near edges lit and their far ones dark, a blur of motion trailing each. Over the
// strip the blades turn a quarter of a turn, after which the picture repeats. The housing's
// foot stands on the board's base plate under the picture.
constexpr int kFanBlades = 4;
constexpr double kFanTilt = 0.3;

void FanHousing(cairo_t* cr, double c, double cy, double rx, double bottom)
{
    cairo_move_to(cr, c - rx, cy);
    cairo_line_to(cr, c - rx + 4, bottom);
    cairo_line_to(cr, c + rx - 4, bottom);
    cairo_line_to(cr, c + rx, cy);
    cairo_close_path(cr);
    Solid(cr, palette::kSteelDark, c - rx, cy, c + rx, bottom, 1.4);
    for (double x = c - rx + 10; x < c + rx - 6; x += 8)
        Bar(cr, x, cy + 4, x, bottom - 3, 1.5, Mix(palette::kSteelDark, palette::kInk, 0.5));
    Glow(cr, c, bottom - 3, 4, palette::kGold, 0.8);
}

void FanBlade(cairo_t* cr, double c, double cy, double r, double a)
{
    const double half = 0.32;
    cairo_save(cr);
    cairo_translate(cr, c, cy);
    cairo_scale(cr, 1, kFanTilt);
    cairo_move_to(cr, 0, 0);
    cairo_arc(cr, 0, 0, r, a - half, a + half);
    cairo_close_path(cr);
    cairo_restore(cr);
    // Blades swinging towards the viewer catch the light.
    const double near = 0.5 + 0.5 * std::sin(a);
    SetColor(cr, Mix(palette::kSteelDark, palette::kSteel, near));
    cairo_fill_preserve(cr);
    Ink(cr, 1.0);
    cairo_save(cr);
    cairo_translate(cr, c, cy);
    cairo_scale(cr, 1, kFanTilt);
    cairo_arc(cr, 0, 0, r * 0.92, a - half - 0.5, a - half);
    cairo_restore(cr);
    cairo_set_line_width(cr, 3);
    SetColor(cr, palette::kSteel, 0.35);
    cairo_stroke(cr);
}

void FloorFan(cairo_t* cr, const Frame& f)
{
    const double c = f.width / 2;
    const double rx = c - 2;
    const double cy = 13;
    FanHousing(cr, c, cy, rx, f.height - 4);
    cairo_save(cr);
    cairo_translate(cr, c, cy);
    cairo_scale(cr, rx, rx * kFanTilt);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
    const double turn = f.Cycle() * 2 * kPi / kFanBlades;
    for (int i = 0; i < kFanBlades; ++i)
        FanBlade(cr, c, cy, rx - 3, turn + i * 2 * kPi / kFanBlades);
    cairo_save(cr);
    cairo_translate(cr, c, cy);
    cairo_scale(cr, rx, rx * kFanTilt);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_set_line_width(cr, 2.5);
    SetColor(cr, palette::kSteel);
    cairo_stroke(cr);
    Ball(cr, c, cy, 4, palette::kGold, 1.0);
}

// Rubble rouser: a half-wrecked steel hall. Broken girders hang from the dark roof, cracked
// pillars stand in dust that hangs in the air, and rubble lies heaped along the floor.
void BrokenBeam(cairo_t* cr, double x, double y, double length, double tilt)
{
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_rectangle(cr, 0, -5, length, 10);
    Solid(cr, Mix(palette::kGirderDark, palette::kSpace, 0.6), 0, -5, length, 5, 1.2);
    for (double t = 6; t < length - 6; t += 12)
    {
        cairo_move_to(cr, t, -4);
        cairo_line_to(cr, t + 6, 4);
        cairo_set_line_width(cr, 1.2);
        SetColor(cr, palette::kInk, 0.6);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

void CrackedPillar(cairo_t* cr, double x, double top, double bottom, Scatter& rnd)
{
    cairo_rectangle(cr, x - 14, top, 28, bottom - top);
    Solid(cr, Mix(palette::kSteelDark, palette::kSpace, 0.55), x - 14, top, x + 14, bottom, 1.5);
    double cx = x - 10 + rnd.Next() * 20;
    cairo_move_to(cr, cx, top + 10);
    for (double y = top + 30; y < bottom; y += 30)
    {
        cx = std::clamp(cx + (rnd.Next() - 0.5) * 14, x - 12, x + 12);
        cairo_line_to(cr, cx, y);
    }
    cairo_set_line_width(cr, 1.5);
    SetColor(cr, palette::kInk, 0.8);
    cairo_stroke(cr);
}

void RubbleHall(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 620);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace, 0.6);
    cairo_fill(cr);
    Scatter rnd(620);
    for (double x = 60; x < f.width; x += 170)
        CrackedPillar(cr, x + rnd.Next() * 30, 20 + rnd.Next() * 60, f.height, rnd);
    for (int i = 0; i < 7; ++i)
        BrokenBeam(cr, rnd.Next() * f.width, 10 + rnd.Next() * 40, 60 + rnd.Next() * 90,
                   0.3 + rnd.Next() * 0.9);
    for (int i = 0; i < 9; ++i)
        Glow(cr, rnd.Next() * f.width, 80 + rnd.Next() * (f.height - 160), 70 + rnd.Next() * 60,
             Mix(palette::kGirder, palette::kSteel, 0.6), 0.08);
    for (double x = -10; x < f.width; x += 18 + rnd.Next() * 16)
    {
        const double r = 6 + rnd.Next() * 10;
        cairo_arc(cr, x, f.height - 4 - rnd.Next() * 6, r, kPi, 2 * kPi);
        cairo_close_path(cr);
        Solid(cr, Mix(palette::kSteelDark, palette::kSpace, 0.35), x - r, f.height - 20, x + r,
              f.height, 1.0);
    }
}

// Cannonball: a firing range at night. Faint dotted arcs of old shots cross the sky between
// worn bullseyes, and the two travelling cannons run on rails whose length shows how far they
// go: the upper one from the middle to the right, the lower one along the whole floor.
constexpr double kUpperRailY = 75;
constexpr double kUpperRailFrom = 400;
constexpr double kLowerRailY = 470;
constexpr double kLowerRailFrom = 70;
constexpr double kRailTo = 730;

void Rail(cairo_t* cr, double from, double to, double y)
{
    const Rgb steel = Mix(palette::kSteelDark, palette::kSpace, 0.3);
    for (double x = from - 24; x <= to + 24; x += 16)
    {
        cairo_rectangle(cr, x - 3, y - 9, 6, 18);
        SetColor(cr, Mix(palette::kGirderDark, palette::kSpace, 0.65));
        cairo_fill(cr);
    }
    Bar(cr, from - 30, y - 5, to + 30, y - 5, 3, steel);
    Bar(cr, from - 30, y + 5, to + 30, y + 5, 3, steel);
    for (double x : {from - 34, to + 34})
    {
        cairo_rectangle(cr, x - 5, y - 12, 10, 24);
        Solid(cr, palette::kSteelDark, x - 5, y - 12, x + 5, y + 12, 1.2);
        Glow(cr, x, y - 14, 7, palette::kGold, 0.7);
    }
}

void Bullseye(cairo_t* cr, double x, double y, double r)
{
    for (int ring = 4; ring >= 1; --ring)
    {
        cairo_arc(cr, x, y, r * ring / 4, 0, 2 * kPi);
        SetColor(cr,
                 ring % 2 ? Mix(palette::kHeroRedDark, palette::kSpace, 0.6)
                          : Mix(palette::kSteel, palette::kSpace, 0.8));
        cairo_fill_preserve(cr);
        Ink(cr, 1.2);
    }
}

// A shot's flight, dotted: thrown from (x, y) along the angle (0 up, clockwise) under the
// game's gravity, as far as `steps` updates.
void ShotArc(cairo_t* cr, double x, double y, double degrees, int steps)
{
    const double a = degrees * kPi / 180;
    double vx = 7.12 * std::sin(a);
    double vy = -7.12 * std::cos(a);
    for (int i = 0; i < steps; ++i)
    {
        x += vx;
        vy += 0.169;
        y += vy;
        if (i % 3 == 0)
        {
            cairo_arc(cr, x, y, 1.8, 0, 2 * kPi);
            SetColor(cr, palette::kGold, 0.28);
            cairo_fill(cr);
        }
    }
}

void FiringRange(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 727);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace, 0.5);
    cairo_fill(cr);
    Glow(cr, 400, 300, 320, palette::kOrange, 0.1);
    Bullseye(cr, 560, 150, 46);
    Bullseye(cr, 240, 330, 34);
    Bullseye(cr, 700, 390, 28);
    ShotArc(cr, 120, 240, 55, 60);
    ShotArc(cr, 450, 240, 30, 70);
    ShotArc(cr, 680, 260, 300, 60);
    ShotArc(cr, 285, 110, 80, 40);
    Rail(cr, kUpperRailFrom, kRailTo, kUpperRailY);
    Rail(cr, kLowerRailFrom, kRailTo, kLowerRailY);
    Scatter rnd(727);
    for (int i = 0; i < 10; ++i)
        Glow(cr, rnd.Next() * f.width, 60 + rnd.Next() * (f.height - 140), 40 + rnd.Next() * 50,
             palette::kSteel, 0.06);
}

} // namespace

std::vector<Recipe> MachineryRecipes()
{
    return {
        {R::BackgroundDeathRay, DeathRayChamber}, {R::DeathRayTurret, Turret},
        {R::DeathRayCenter, RayCentre},           {R::Fan, FloorFan},
        {R::BackgroundRubbleRouser, RubbleHall},  {R::BackgroundCannonball, FiringRange},
    };
}
