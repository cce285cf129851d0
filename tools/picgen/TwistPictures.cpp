// TwistPictures.cpp: the boards with a twist: the circus tent of the acrobatics board with
// the beam emitters where its traps fire from.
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

} // namespace

std::vector<Recipe> TwistRecipes()
{
    return {
        {R::BackgroundAcrobatics, Acrobatics},
    };
}
