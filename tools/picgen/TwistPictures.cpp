// TwistPictures.cpp: the boards with a twist: the circus tent of the acrobatics board with
// the beam emitters where its traps fire from, the stage of the spotlight board with its two
// lights, the hall of mirrors of the mirror-mystery board with its turning arc, and the
// torpedo bay of the torpedo run.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

// Acrobatics: the inside of a big top at night. Dark red and violet canvas fans down from
// the peak, a string of bulbs sags across it and two searchlights cross; the emitters sit in the canvas where the traps' beams come from.
constexpr int kCanvasPanels = 16;
constexpr int kBulbs = 24;
constexpr double kPeakX = 400, kPeakY = -60;

void Canvas(cairo_t* cr, const Frame& f)
{
    for (int i = 0; i < kCanvasPanels; ++i)
    {
        double x0 = -200 + (f.width + 400) * i / kCanvasPanels;
        double x1 = -200 + (f.width + 400) * (i + 1) / kCanvasPanels;
        cairo_move_to(cr, kPeakX, kPeakY);
        cairo_line_to(cr, x0, f.height);
        cairo_line_to(cr, x1, f.height);
        cairo_close_path(cr);
        Rgb tone = i % 2 == 0 ? palette::kHeroRedDark : palette::kPurple;
        SetColor(cr, Mix(tone, palette::kSpace, 0.72), 0.85);
        cairo_fill(cr);
    }
}

void Bulbs(cairo_t* cr, const Frame& f)
{
    for (int i = 0; i <= kBulbs; ++i)
    {
        double t = double(i) / kBulbs;
        double x = 20 + (f.width - 40) * t;
        double y = 30 + 36 * std::sin(t * kPi);
        Glow(cr, x, y, 9, i % 2 == 0 ? palette::kGold : palette::kHeroRed, 0.7);
    }
}

void Searchlight(cairo_t* cr, double x0, double y0, double x1, double y1, double spread)
{
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1 - spread, y1);
    cairo_line_to(cr, x1 + spread, y1);
    cairo_close_path(cr);
    cairo_pattern_t* light = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(light, 0, 1, 0.95, 0.7, 0.14);
    cairo_pattern_add_color_stop_rgba(light, 1, 1, 0.95, 0.7, 0.0);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
}

void Acrobatics(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 401);
    Canvas(cr, f);
    Searchlight(cr, 40, f.height, 520, 0, 90);
    Searchlight(cr, f.width - 40, f.height, 280, 0, 90);
    Bulbs(cr, f);
    // The ring's edge at the foot of the tent.
    cairo_rectangle(cr, 0, f.height - 14, f.width, 14);
    Solid(cr, Mix(palette::kHeroRedDark, palette::kSpace, 0.4), 0, f.height - 14, f.width, f.height,
          2);
    BeamEmitter(cr, 0, 380, 1, 0);
    BeamEmitter(cr, f.width, 380, -1, 0);
    BeamEmitter(cr, 114, 0, 0, 1);
    BeamEmitter(cr, 681, 0, 0, 1);
    BeamEmitter(cr, 0, 0, 0.7, 0.7);
    BeamEmitter(cr, f.width, 0, -0.7, 0.7);
}

// The spotlight board's lights are black pictures whose alpha is the dark: opaque at the edges,
// clear where the light falls. The hero's is a round pool; a dart's is a cone thrown from the
// dart, which sits 45 px behind the middle of the frame, frame 0 pointing up and each next
// one turned a quarter clockwise.
void CutLight(cairo_t* cr, double cx, double cy, double inner, double outer)
{
    cairo_pattern_t* light = cairo_pattern_create_radial(cx, cy, inner, cx, cy, outer);
    cairo_pattern_add_color_stop_rgba(light, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0);
    cairo_set_source(cr, light);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_paint(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(light);
}

void Dark(cairo_t* cr, const Frame& f)
{
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
}

void HeroLight(cairo_t* cr, const Frame& f)
{
    Dark(cr, f);
    CutLight(cr, f.width / 2, f.height / 2, f.width * 0.28, f.width / 2 - 2);
}

constexpr double kDartBehind = 45;
constexpr double kDartGlow = 18;

void DartLight(cairo_t* cr, const Frame& f)
{
    Dark(cr, f);
    double cx = f.width / 2, cy = f.height / 2;
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, f.index * kPi / 2);
    // The cone from the dart's nose, opening ahead of it, lit most near the middle.
    cairo_move_to(cr, -6, kDartBehind - 8);
    cairo_line_to(cr, 6, kDartBehind - 8);
    cairo_line_to(cr, cx - 10, -cy + 14);
    cairo_arc_negative(cr, 0, 0, cx - 8, -kPi / 4, -3 * kPi / 4);
    cairo_close_path(cr);
    cairo_pattern_t* light = cairo_pattern_create_radial(0, -8, 8, 0, -8, cx - 6);
    cairo_pattern_add_color_stop_rgba(light, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(light, 0.6, 0, 0, 0, 0.85);
    cairo_pattern_add_color_stop_rgba(light, 1, 0, 0, 0, 0);
    cairo_set_source(cr, light);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pattern_destroy(light);
    // The dart itself glows, so that the player sees what throws the light.
    CutLight(cr, 0, kDartBehind, 6, kDartGlow);
}

// Spotlight: a theatre stage that only its lights reveal: heavy curtains at both sides, a
// painted backdrop of a moonlit sky, and the boards of the stage floor.
void Curtain(cairo_t* cr, double x0, double x1, double height)
{
    const int folds = 6;
    for (int i = 0; i < folds; ++i)
    {
        double a = x0 + (x1 - x0) * i / folds;
        double b = x0 + (x1 - x0) * (i + 1) / folds;
        cairo_rectangle(cr, a, 0, b - a, height);
        cairo_pattern_t* fold = cairo_pattern_create_linear(a, 0, b, 0);
        Rgb deep = Mix(palette::kHeroRedDark, palette::kSpace, 0.35);
        Rgb lit = Mix(palette::kHeroRed, palette::kSpace, 0.35);
        cairo_pattern_add_color_stop_rgb(fold, 0, deep.r, deep.g, deep.b);
        cairo_pattern_add_color_stop_rgb(fold, 0.5, lit.r, lit.g, lit.b);
        cairo_pattern_add_color_stop_rgb(fold, 1, deep.r, deep.g, deep.b);
        cairo_set_source(cr, fold);
        cairo_fill(cr);
        cairo_pattern_destroy(fold);
    }
}

void SpotlightStage(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 402);
    Glow(cr, 560, 150, 140, palette::kIce, 0.25);
    cairo_arc(cr, 560, 150, 46, 0, 2 * kPi);
    Solid(cr, Mix(palette::kIce, palette::kSpace, 0.3), 514, 104, 606, 196, 2);
    Rgb hills = Mix(palette::kPurple, palette::kSpace, 0.7);
    cairo_move_to(cr, 0, 420);
    for (double x = 0; x <= f.width; x += 40)
        cairo_line_to(cr, x, 380 + 30 * std::sin(x / 90.0));
    cairo_line_to(cr, f.width, f.height);
    cairo_line_to(cr, 0, f.height);
    cairo_close_path(cr);
    SetColor(cr, hills, 1);
    cairo_fill(cr);
    for (double y = 470; y < f.height; y += 14)
        Bar(cr, 0, y, f.width, y, 2, Mix(palette::kGirderDark, palette::kSpace, 0.6));
    Curtain(cr, 0, 110, f.height);
    Curtain(cr, f.width - 110, f.width, f.height);
    Curtain(cr, 0, f.width, 36);
}

// Mirror mystery: a hall of mirrors, the same on both sides of the line down its middle: tall
// mirror frames glinting, a line of light where the halves meet.
void MirrorFrame(cairo_t* cr, double x, double y, double w, double h)
{
    RoundedRectPath(cr, x, y, w, h, w / 2);
    Solid(cr, Mix(palette::kGold, palette::kSpace, 0.55), x, y, x + w, y + h, 2);
    RoundedRectPath(cr, x + 8, y + 8, w - 16, h - 16, w / 2 - 8);
    cairo_pattern_t* glass = cairo_pattern_create_linear(x, y, x + w, y + h);
    Rgb pale = Mix(palette::kCyan, palette::kSpace, 0.6);
    Rgb deep = Mix(palette::kPanel, palette::kSpace, 0.5);
    cairo_pattern_add_color_stop_rgb(glass, 0, pale.r, pale.g, pale.b);
    cairo_pattern_add_color_stop_rgb(glass, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, glass);
    cairo_fill(cr);
    cairo_pattern_destroy(glass);
    Bar(cr, x + w * 0.3, y + h * 0.2, x + w * 0.55, y + h * 0.08, 3,
        Mix(palette::kWhite, palette::kSpace, 0.4));
}

void MirrorHall(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 403);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kPanel, 0.35);
    cairo_fill(cr);
    for (double x : {60.0, 230.0})
    {
        MirrorFrame(cr, x, 90, 90, 300);
        MirrorFrame(cr, f.width - x - 90, 90, 90, 300);
    }
    cairo_rectangle(cr, 398, 0, 4, f.height);
    cairo_set_source_rgba(cr, 0.8, 0.95, 1.0, 0.35);
    cairo_fill(cr);
    Glow(cr, 400, f.height / 2, 160, palette::kCyan, 0.12);
    for (double x = 0; x < f.width; x += 50)
        Bar(cr, x, f.height - 6, x + 25, f.height - 6, 8,
            Mix(palette::kPurple, palette::kSpace, 0.5));
}

// The turning arcs behind the mirror hall: two broad bands of a ring, bright at their middles
// and fading to nothing at their ends, drawn translucent by the board.
void Arc(cairo_t* cr, const Frame& f)
{
    double cx = f.width / 2, cy = f.height / 2;
    const int steps = 48;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < steps; ++i)
        {
            double t = double(i) / steps;
            double a0 = side * kPi + t * kPi * 0.8;
            double a1 = a0 + kPi * 0.8 / steps + 0.01;
            double fade = std::sin(t * kPi);
            cairo_new_path(cr);
            cairo_arc(cr, cx, cy, cx - 16, a0, a1);
            cairo_arc_negative(cr, cx, cy, cx - 46, a1, a0);
            cairo_close_path(cr);
            cairo_set_source_rgba(cr, 0.7, 0.9, 1.0, 0.9 * fade);
            cairo_fill(cr);
        }
}

// Torpedo run: a torpedo bay under the sea: blue water light through the ports, racks of
// torpedoes along the back wall and pipes overhead.
void Torpedo(cairo_t* cr, double x, double y)
{
    RoundedRectPath(cr, x, y - 9, 90, 18, 9);
    Solid(cr, Mix(palette::kSteelDark, palette::kSpace, 0.35), x, y - 9, x + 90, y + 9, 1.5);
    Bar(cr, x + 84, y - 10, x + 96, y - 16, 3, Mix(palette::kSteel, palette::kSpace, 0.5));
    Bar(cr, x + 84, y + 10, x + 96, y + 16, 3, Mix(palette::kSteel, palette::kSpace, 0.5));
    Glow(cr, x + 6, y, 5, palette::kHeroRed, 0.5);
}

void TorpedoBay(cairo_t* cr, const Frame& f)
{
    cairo_pattern_t* sea = cairo_pattern_create_linear(0, 0, 0, f.height);
    Rgb top = Mix(palette::kPanel, palette::kSpace, 0.3);
    Rgb deep = palette::kSpace;
    cairo_pattern_add_color_stop_rgb(sea, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sea, 1, deep.r, deep.g, deep.b);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_set_source(cr, sea);
    cairo_fill(cr);
    cairo_pattern_destroy(sea);
    for (double x = 100; x < f.width; x += 200)
    {
        cairo_arc(cr, x, 120, 42, 0, 2 * kPi);
        Solid(cr, Mix(palette::kSteelDark, palette::kSpace, 0.4), x - 42, 78, x + 42, 162, 3);
        cairo_arc(cr, x, 120, 32, 0, 2 * kPi);
        SetColor(cr, Mix(palette::kCyan, palette::kSpace, 0.55), 1);
        cairo_fill(cr);
        Glow(cr, x, 120, 90, palette::kCyan, 0.12);
    }
    Scatter rnd(404);
    for (int i = 0; i < 30; ++i)
    {
        double x = rnd.Next() * f.width, y = 200 + rnd.Next() * (f.height - 220);
        cairo_arc(cr, x, y, 1.5 + rnd.Next() * 3, 0, 2 * kPi);
        cairo_set_source_rgba(cr, 0.7, 0.9, 1.0, 0.25);
        cairo_fill(cr);
    }
    for (double y : {230.0, 330.0, 430.0})
        for (double x = 30; x < f.width - 100; x += 190)
            Torpedo(cr, x + (int(y) % 200 == 30 ? 40 : 0), y);
    Rgb pipe = Mix(palette::kSteelDark, palette::kSpace, 0.45);
    Bar(cr, 0, 24, f.width, 24, 14, pipe);
    Bar(cr, 0, 48, f.width, 48, 8, pipe);
    for (double x = 50; x < f.width; x += 150)
        Glow(cr, x, 24, 6, palette::kGold, 0.6);
}

} // namespace

std::vector<Recipe> TwistRecipes()
{
    return {
        {R::BackgroundAcrobatics, Acrobatics},
        {R::BackgroundSpotlight, SpotlightStage},
        {R::Spotlight, HeroLight},
        {R::DartSpotlight, DartLight},
        {R::BackgroundMysteriousForces, MirrorHall},
        {R::Arc, Arc},
        {R::BackgroundTorpedoRun, TorpedoBay},
    };
}
