// HologramBoardPictures.cpp: the hologram board's studio: a dark stage whose walls and floor
// are ruled in a faint cyan grid running off towards a far point, a few projector lamps
// hanging from the ceiling, and the bright pad in the lower left corner where the camera
// stands. Kept dark so that the green and cyan holograms stand out from it.
#include "Paint.h"
#include "Recipe.h"

namespace {

using R = ResourceId;

constexpr Rgb kStage{0.03, 0.05, 0.11};
constexpr Rgb kStageLight{0.08, 0.12, 0.24};
constexpr Rgb kGrid{0.20, 0.75, 0.95};

// The far point the grid runs off towards, a little above the middle of the stage.
constexpr double kFarX = 400;
constexpr double kFarY = 230;

void Stage(cairo_t* cr, double width, double height)
{
    cairo_rectangle(cr, 0, 0, width, height);
    ShadePreserve(cr, kStageLight, kStage, 0, 0, 0, height);
    cairo_fill(cr);
    Glow(cr, kFarX, kFarY, 260, kGrid, 0.10);
}

// Lines from the far point out to the edges, and rings of rectangles around it, each
// further one fainter than the nearer.
void Grid(cairo_t* cr, double width, double height)
{
    cairo_set_line_width(cr, 1);
    for (double x = -400; x <= width + 400; x += 80)
    {
        SetColor(cr, kGrid, 0.10);
        cairo_move_to(cr, kFarX, kFarY);
        cairo_line_to(cr, x, height);
        cairo_move_to(cr, kFarX, kFarY);
        cairo_line_to(cr, x, 0);
        cairo_stroke(cr);
    }
    for (double y = 0; y <= height + 200; y += 80)
    {
        SetColor(cr, kGrid, 0.10);
        cairo_move_to(cr, kFarX, kFarY);
        cairo_line_to(cr, 0, y);
        cairo_move_to(cr, kFarX, kFarY);
        cairo_line_to(cr, width, y);
        cairo_stroke(cr);
    }
    for (double s = 0.08; s < 1.6; s *= 1.45)
    {
        SetColor(cr, kGrid, 0.05 + 0.10 * (s < 1 ? s : 1));
        cairo_rectangle(cr, kFarX - kFarX * s * 1.2, kFarY - kFarY * s, 2 * kFarX * s * 1.2,
                        (height - kFarY) * s + kFarY * s);
        cairo_stroke(cr);
    }
}

// A projector lamp hanging from the ceiling, with a faint cone of light below it.
void Lamp(cairo_t* cr, double cx)
{
    cairo_move_to(cr, cx - 8, 26);
    cairo_line_to(cr, cx - 60, 300);
    cairo_line_to(cr, cx + 60, 300);
    cairo_line_to(cr, cx + 8, 26);
    cairo_close_path(cr);
    SetColor(cr, kGrid, 0.06);
    cairo_fill(cr);
    Bar(cr, cx, 0, cx, 14, 4, Mix(palette::kSteel, kStage, 0.5));
    Solid(cr, Mix(palette::kSteelDark, kStage, 0.3), cx - 12, 12, cx + 12, 28, 1.5);
    Glow(cr, cx, 28, 14, kGrid, 0.5);
}

// The camera's pad: a lit disc on the floor in front of the lower left corner.
void CameraPad(cairo_t* cr, double height)
{
    Glow(cr, 180, height - 70, 110, kGrid, 0.16);
    cairo_save(cr);
    cairo_translate(cr, 180, height - 44);
    cairo_scale(cr, 1, 0.25);
    cairo_arc(cr, 0, 0, 60, 0, 2 * kPi);
    cairo_restore(cr);
    SetColor(cr, Mix(kGrid, kStage, 0.5), 0.6);
    cairo_fill_preserve(cr);
    Ink(cr, 1.5);
}

void ZubpyHolograms(cairo_t* cr, const Frame& f)
{
    Stage(cr, f.width, f.height);
    Grid(cr, f.width, f.height);
    for (double x : {140.0, 400.0, 660.0})
        Lamp(cr, x);
    CameraPad(cr, f.height);
}

} // namespace

std::vector<Recipe> HologramBoardRecipes()
{
    return {{R::BackgroundZubpyHolograms, ZubpyHolograms}};
}
