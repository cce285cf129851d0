// HunterPictures.cpp: the boards whose creatures hunt the hero: the walk-in freezer of the
// freezer-burn board, the culture under the microscope of the phages board, and the magic
// show of the vanishing-act board with the waves that scroll up its glass columns.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

// Freezer burn: the inside of a walk-in freezer, kept dark so that the pale ghosts stand out:
// ribbed wall panels under frost, a vault door with its wheel, icicles along the ceiling and
// cold mist lying over the floor.
constexpr int kWallPanels = 10;
constexpr int kIcicles = 46;
constexpr int kFrostFlakes = 60;

void FreezerWall(cairo_t* cr, const Frame& f)
{
    cairo_pattern_t* cold = cairo_pattern_create_linear(0, 0, 0, f.height);
    Rgb top = Mix(palette::kPanel, palette::kIce, 0.18);
    Rgb deep = Mix(palette::kSpace, palette::kPanel, 0.4);
    cairo_pattern_add_color_stop_rgb(cold, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(cold, 1, deep.r, deep.g, deep.b);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_set_source(cr, cold);
    cairo_fill(cr);
    cairo_pattern_destroy(cold);
    const double panel = f.width / kWallPanels;
    for (int i = 0; i < kWallPanels; ++i)
    {
        double x = i * panel;
        cairo_rectangle(cr, x + 3, 30, panel - 6, f.height - 60);
        SetColor(cr, Mix(palette::kPanel, palette::kSpace, 0.35), 0.6);
        cairo_fill(cr);
        for (double rib = x + 12; rib < x + panel - 8; rib += 14)
            Bar(cr, rib, 40, rib, f.height - 40, 3, Mix(palette::kSteelDark, palette::kSpace, 0.5));
    }
}

void VaultDoor(cairo_t* cr, double cx, double cy)
{
    cairo_arc(cr, cx, cy, 70, 0, 2 * kPi);
    Solid(cr, Mix(palette::kSteelDark, palette::kSpace, 0.3), cx - 70, cy - 70, cx + 70, cy + 70,
          3);
    cairo_arc(cr, cx, cy, 54, 0, 2 * kPi);
    SetColor(cr, Mix(palette::kSteel, palette::kSpace, 0.55), 1);
    cairo_fill(cr);
    for (int spoke = 0; spoke < 6; ++spoke)
    {
        double a = spoke * kPi / 3;
        Bar(cr, cx, cy, cx + std::cos(a) * 34, cy + std::sin(a) * 34, 5,
            Mix(palette::kSteelDark, palette::kSpace, 0.2));
    }
    cairo_arc(cr, cx, cy, 34, 0, 2 * kPi);
    SetColor(cr, Mix(palette::kSteelDark, palette::kSpace, 0.2), 1);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Glow(cr, cx, cy, 100, palette::kIce, 0.08);
}

void Icicles(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    Bar(cr, 0, 8, f.width, 8, 18, Mix(palette::kSteelDark, palette::kSpace, 0.4));
    for (int i = 0; i < kIcicles; ++i)
    {
        double x = (i + 0.5) * f.width / kIcicles + (rnd.Next() - 0.5) * 8;
        double length = 10 + rnd.Next() * 34;
        cairo_move_to(cr, x - 5, 16);
        cairo_line_to(cr, x + 5, 16);
        cairo_line_to(cr, x, 16 + length);
        cairo_close_path(cr);
        cairo_pattern_t* ice = cairo_pattern_create_linear(0, 16, 0, 16 + length);
        cairo_pattern_add_color_stop_rgba(ice, 0, 0.85, 0.97, 1.0, 0.85);
        cairo_pattern_add_color_stop_rgba(ice, 1, 0.6, 0.85, 1.0, 0.15);
        cairo_set_source(cr, ice);
        cairo_fill(cr);
        cairo_pattern_destroy(ice);
    }
}

void Frost(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    for (int i = 0; i < kFrostFlakes; ++i)
    {
        double x = rnd.Next() * f.width, y = 40 + rnd.Next() * (f.height - 120);
        StarPath(cr, x, y, 2 + rnd.Next() * 3, 0.8, 6, rnd.Next() * 60);
        SetColor(cr, palette::kIce, 0.18 + rnd.Next() * 0.2);
        cairo_fill(cr);
    }
    for (double corner : {0.0, 1.0})
        Glow(cr, corner * f.width, 0, 160, palette::kIce, 0.16);
}

void FloorMist(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    for (int i = 0; i < 14; ++i)
        Glow(cr, rnd.Next() * f.width, f.height - 10 - rnd.Next() * 30, 50 + rnd.Next() * 40,
             palette::kIce, 0.12);
}

void FreezerBurn(cairo_t* cr, const Frame& f)
{
    Scatter rnd(829);
    FreezerWall(cr, f);
    VaultDoor(cr, 650, 200);
    Frost(cr, f, rnd);
    Icicles(cr, f, rnd);
    FloorMist(cr, f, rnd);
}

// Phages: a culture seen down a microscope, dark so that the green phages stand out: a murky
// broth of teal, pale cells drifting in it with their nuclei, strands of membrane, and the
// round edge of the lens closing in the corners.
constexpr int kCells = 26;
constexpr int kSpecks = 220;

void Broth(cairo_t* cr, const Frame& f)
{
    cairo_pattern_t* broth =
        cairo_pattern_create_radial(f.width / 2, f.height / 2, 40, f.width / 2, f.height / 2, 520);
    Rgb middle = Mix(palette::kGreenDark, palette::kSpace, 0.55);
    Rgb rim = Mix(palette::kPanel, palette::kSpace, 0.7);
    cairo_pattern_add_color_stop_rgb(broth, 0, middle.r, middle.g, middle.b);
    cairo_pattern_add_color_stop_rgb(broth, 1, rim.r, rim.g, rim.b);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_set_source(cr, broth);
    cairo_fill(cr);
    cairo_pattern_destroy(broth);
}

void Cell(cairo_t* cr, double cx, double cy, double r, double squash, double turn, Scatter& rnd)
{
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, turn);
    cairo_scale(cr, 1.0, squash);
    cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Mix(palette::kCyan, palette::kGreenDark, 0.6), 0.12);
    cairo_fill_preserve(cr);
    SetColor(cr, Mix(palette::kCyan, palette::kWhite, 0.3), 0.22);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    double nx = cx + (rnd.Next() - 0.5) * r * 0.5, ny = cy + (rnd.Next() - 0.5) * r * 0.4;
    cairo_arc(cr, nx, ny, r * 0.3, 0, 2 * kPi);
    SetColor(cr, Mix(palette::kPurple, palette::kSpace, 0.35), 0.35);
    cairo_fill(cr);
}

// Each draw in its own statement, so that the picture comes out the same from any compiler.
void Strands(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    cairo_set_line_width(cr, 1.5);
    for (int i = 0; i < 9; ++i)
    {
        double p[8];
        for (double& v : p)
            v = rnd.Next();
        double x = p[0] * f.width, y = p[1] * f.height;
        cairo_move_to(cr, x, y);
        cairo_curve_to(cr, x + 60 * (p[2] - 0.5), y + 80 * p[3], x + 140 * (p[4] - 0.5),
                       y + 120 * (p[5] - 0.5), x + 200 * (p[6] - 0.5), y + 160 * (p[7] - 0.5));
        SetColor(cr, palette::kGreen, 0.12);
        cairo_stroke(cr);
    }
}

void Specks(cairo_t* cr, const Frame& f, Scatter& rnd)
{
    for (int i = 0; i < kSpecks; ++i)
    {
        double x = rnd.Next() * f.width, y = rnd.Next() * f.height;
        double r = 0.6 + rnd.Next() * 1.6;
        double pale = rnd.Next() * 0.5, alpha = 0.1 + rnd.Next() * 0.2;
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        SetColor(cr, Mix(palette::kGreen, palette::kWhite, pale), alpha);
        cairo_fill(cr);
    }
}

void LensEdge(cairo_t* cr, const Frame& f)
{
    cairo_pattern_t* edge =
        cairo_pattern_create_radial(f.width / 2, f.height / 2, 330, f.width / 2, f.height / 2, 480);
    cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, palette::kInk.r, palette::kInk.g, palette::kInk.b,
                                      0.85);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
}

void Phages(cairo_t* cr, const Frame& f)
{
    Scatter rnd(353);
    Broth(cr, f);
    Strands(cr, f, rnd);
    for (int i = 0; i < kCells; ++i)
    {
        double r = 18 + rnd.Next() * 34;
        double x = rnd.Next() * f.width, y = rnd.Next() * f.height;
        double squash = 0.55 + rnd.Next() * 0.4, turn = rnd.Next() * kPi;
        Cell(cr, x, y, r, squash, turn, rnd);
    }
    Specks(cr, f, rnd);
    Glow(cr, f.width * 0.3, f.height * 0.35, 260, palette::kGreen, 0.07);
    LensEdge(cr, f);
}

// Vanishing act: a magician's stage at night, dark so that the white eyeballs stand out: a
// starry violet backdrop, red curtains drawn to the sides under a pelmet, footlights along the
// floor, and three glass columns in which the board scrolls its waves (their glass lies where
// the board draws the strips).
struct Column
{
    double x, top, bottom;
};
constexpr Column kColumns[] = {{55, 54, 472}, {160, 36, 444}, {681, 86, 494}};
constexpr double kColumnWidth = 64;

void Curtain(cairo_t* cr, double x0, double x1, double height)
{
    const int folds = 7;
    double w = (x1 - x0) / folds;
    for (int i = 0; i < folds; ++i)
    {
        double x = x0 + i * w;
        cairo_rectangle(cr, x, 0, w + 1, height);
        cairo_pattern_t* fold = cairo_pattern_create_linear(x, 0, x + w, 0);
        Rgb lit = Mix(palette::kHeroRed, palette::kSpace, 0.35);
        Rgb dark = Mix(palette::kHeroRedDark, palette::kSpace, 0.6);
        cairo_pattern_add_color_stop_rgb(fold, 0, dark.r, dark.g, dark.b);
        cairo_pattern_add_color_stop_rgb(fold, 0.5, lit.r, lit.g, lit.b);
        cairo_pattern_add_color_stop_rgb(fold, 1, dark.r, dark.g, dark.b);
        cairo_set_source(cr, fold);
        cairo_fill(cr);
        cairo_pattern_destroy(fold);
    }
}

void GlassColumn(cairo_t* cr, const Column& c)
{
    RoundedRectPath(cr, c.x - 4, c.top - 10, kColumnWidth + 8, c.bottom - c.top + 20, 8);
    SetColor(cr, Mix(palette::kPurple, palette::kSpace, 0.75), 0.9);
    cairo_fill_preserve(cr);
    Ink(cr, 3);
    for (double y : {c.top - 14, c.bottom + 6})
    {
        RoundedRectPath(cr, c.x - 10, y, kColumnWidth + 20, 10, 3);
        Solid(cr, palette::kGold, c.x - 10, y, c.x + kColumnWidth + 10, y + 10, 1.6);
    }
    cairo_rectangle(cr, c.x + 6, c.top, 5, c.bottom - c.top);
    SetColor(cr, palette::kWhite, 0.08);
    cairo_fill(cr);
}

void VanishingAct(cairo_t* cr, const Frame& f)
{
    Starfield(cr, f.width, f.height, 344);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, Mix(palette::kPurple, palette::kSpace, 0.6), 0.35);
    cairo_fill(cr);
    Glow(cr, f.width / 2, f.height * 0.45, 300, palette::kMagenta, 0.12);
    Curtain(cr, 0, 40, f.height);
    Curtain(cr, f.width - 40, f.width, f.height);
    Curtain(cr, 0, f.width, 22);
    for (const Column& c : kColumns)
        GlassColumn(cr, c);
    for (double x = 30; x < f.width; x += 60)
        Glow(cr, x, f.height - 4, 30, palette::kGold, 0.25);
}

// The waves in the columns: three glowing sines of one period that divides the picture's
// height, so that copies laid end to end run on without a seam.
void Siner(cairo_t* cr, const Frame& f)
{
    const Rgb colours[] = {palette::kMagenta, palette::kCyan, palette::kPurple};
    for (int wave = 0; wave < 3; ++wave)
    {
        double phase = wave * 2 * kPi / 3;
        for (double width : {7.0, 2.5})
        {
            for (double y = 0; y <= f.height; y += 2)
            {
                double x = f.width / 2 + (f.width / 2 - 8) * std::sin(y * 2 * kPi / 120 + phase);
                if (y == 0)
                    cairo_move_to(cr, x, y);
                else
                    cairo_line_to(cr, x, y);
            }
            SetColor(cr, width > 3 ? colours[wave] : palette::kWhite, width > 3 ? 0.35 : 0.7);
            cairo_set_line_width(cr, width);
            cairo_stroke(cr);
        }
    }
}

} // namespace

std::vector<Recipe> HunterRecipes()
{
    return {
        {R::BackgroundFreezerBurn, FreezerBurn},
        {R::BackgroundPhages, Phages},
        {R::BackgroundVanishingAct, VanishingAct},
        {R::Siner, Siner},
    };
}
