// RobotPictures.cpp: the pictures of the two robot boards: the security hall of the first,
// with the alarm console whose monitor the board types its message into, the warmer guard
// hall of the second, the search-light beam both swing over their scene, and the message.
#include "Paint.h"
#include "Recipe.h"

#include <algorithm>

namespace {

using R = ResourceId;

// The first board's console: the monitor where the message is typed in dark blue, line by
// line from (80, 98), and the status lamp whose dark blue block blinks at (170, 43).
constexpr double kScreenX = 74, kScreenY = 91, kScreenW = 88, kScreenH = 52;
constexpr double kLampX = 166, kLampY = 39, kLampW = 13, kLampH = 15;
constexpr Rgb kScreenLit{0.62, 0.92, 0.80};
constexpr Rgb kLampLit{0.70, 0.86, 1.0};

// A lamp housing on a wall or the floor, its beam's mount at (x, y).
void LampMount(cairo_t* cr, double x, double y, Rgb tone)
{
    Rgb metal = Mix(palette::kSteelDark, palette::kSpace, 0.3);
    cairo_arc(cr, x, y, 13, 0, 2 * kPi);
    Solid(cr, metal, x - 13, y - 13, x + 13, y + 13, 2);
    cairo_arc(cr, x, y, 6, 0, 2 * kPi);
    SetColor(cr, Mix(tone, palette::kWhite, 0.5));
    cairo_fill(cr);
    Glow(cr, x, y, 26, tone, 0.45);
}

// The dim shell of a building: a dark wall whose tall windows look out on the night, and
// columns with rivet lights in the hall's colour.
void Hall(cairo_t* cr, const Frame& f, Rgb tone, uint32_t seed)
{
    Starfield(cr, f.width, f.height, seed);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    for (double x = 0; x < f.width; x += 200)
        for (double y : {30.0, 270.0})
            RoundedRectPath(cr, x + 60, y, 80, y < 100 ? 200 : 170, 12);
    SetColor(cr, Mix(palette::kPanel, palette::kSpace, 0.75), 0.94);
    cairo_fill_preserve(cr);
    Ink(cr, 3);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Rgb column = Mix(palette::kSteelDark, palette::kSpace, 0.6);
    for (double x = 0; x <= f.width; x += 200)
    {
        cairo_rectangle(cr, x - 10, 0, 20, f.height);
        Solid(cr, column, x - 10, 0, x + 10, f.height, 2);
        for (double y = 24; y < f.height; y += 64)
            Glow(cr, x, y, 4, tone, 0.6);
    }
    // Hazard stripes along the floor.
    for (double x = 0; x < f.width; x += 36)
        Bar(cr, x, f.height - 6, x + 18, f.height - 6, 8,
            Mix(palette::kGold, palette::kSpace, 0.6));
}

// Text in the game's face, left-aligned with its baseline at (x, y), made smaller until it
// fits `width`.
void FittedText(cairo_t* cr, cairo_font_face_t* face, const char* text, double x, double y,
                double size, double width, Rgb color)
{
    cairo_set_font_face(cr, face);
    cairo_text_extents_t extents;
    for (;; size -= 0.5)
    {
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text, &extents);
        if (extents.x_advance <= width || size <= 4)
            break;
    }
    SetColor(cr, color);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text);
}

void AlarmConsole(cairo_t* cr)
{
    Rgb casing = Mix(palette::kSteelDark, palette::kSpace, 0.45);
    RoundedRectPath(cr, 52, 22, 150, 140, 10);
    Solid(cr, casing, 52, 22, 202, 162, 2.5);
    RoundedRectPath(cr, kScreenX, kScreenY, kScreenW, kScreenH, 4);
    ShadePreserve(cr, kScreenLit, Mix(kScreenLit, palette::kCyan, 0.4), kScreenX, kScreenY,
                  kScreenX, kScreenY + kScreenH);
    Ink(cr, 2);
    Glow(cr, kScreenX + kScreenW / 2, kScreenY + kScreenH / 2, 70, palette::kCyan, 0.2);
    RoundedRectPath(cr, kLampX, kLampY, kLampW, kLampH, 3);
    ShadePreserve(cr, kLampLit, palette::kWhite, kLampX, kLampY, kLampX, kLampY + kLampH);
    Ink(cr, 1.5);
    // A row of keys under the monitor and a siren on top.
    for (double x = 78; x < 160; x += 14)
    {
        RoundedRectPath(cr, x, 148, 10, 7, 2);
        Solid(cr, Mix(palette::kSteel, palette::kSpace, 0.3), x, 148, x + 10, 155, 1);
    }
    cairo_arc(cr, 100, 22, 10, kPi, 2 * kPi);
    Solid(cr, palette::kHeroRed, 90, 12, 110, 22, 2);
    Glow(cr, 100, 16, 30, palette::kHeroRed, 0.35);
}

// Robot Rampage: the security hall at night, the alarm console at the top left and the
// mounts of the three search lights.
void Haywire(cairo_t* cr, const Frame& f)
{
    Hall(cr, f, palette::kCyan, 401);
    Glow(cr, 620, f.height, 360, palette::kCyan, 0.12);
    AlarmConsole(cr);
    LampMount(cr, 252, 494, palette::kGold);
    LampMount(cr, 34, 132, palette::kGold);
    LampMount(cr, 723, 183, palette::kGold);
}

// Robot Rampage 2: the warmer guard hall of the kill robots, lit orange from below, with the
// two floor lights in its corners and the big light hanging from the ceiling.
void Haywire2(cairo_t* cr, const Frame& f)
{
    Hall(cr, f, palette::kOrange, 402);
    Glow(cr, 400, f.height, 420, palette::kFire, 0.18);
    Rgb metal = Mix(palette::kSteelDark, palette::kSpace, 0.35);
    Bar(cr, 400, 0, 400, 20, 6, metal);
    LampMount(cr, 400, 20, palette::kGold);
    LampMount(cr, 120, 510, palette::kOrange);
    LampMount(cr, 680, 510, palette::kOrange);
}

// The beam of a search light, hanging up from its lamp at the bottom middle: narrow and
// bright at the lamp, widening and fading away.
void TrackLightBeam(cairo_t* cr, const Frame& f)
{
    const double cx = f.width / 2;
    const double foot = f.height - 8;
    cairo_move_to(cr, cx - 5, foot);
    cairo_line_to(cr, cx + 5, foot);
    cairo_line_to(cr, f.width - 2, 0);
    cairo_line_to(cr, 2, 0);
    cairo_close_path(cr);
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, foot, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0, 1.0, 0.97, 0.8, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 0.5, 1.0, 0.95, 0.7, 0.2);
    cairo_pattern_add_color_stop_rgba(fade, 1, 1.0, 0.95, 0.7, 0.0);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    Glow(cr, cx, foot, 12, palette::kWhite, 0.9);
}

// The alarm message, in white so that the board's dark blue ink shows it: three lines that
// the board reveals through clips 10 px high at rows 2, 13 and 30, about 65, 70 and 58 px
// wide.
void HaywireMessage(cairo_t* cr, const Frame& f)
{
    FittedText(cr, f.face, "ALERT! ALERT!", 0, 10, 9, 64, palette::kWhite);
    FittedText(cr, f.face, "ROBOTS HAYWIRE", 0, 21, 9, 69, palette::kWhite);
    FittedText(cr, f.face, "KEEP CLEAR!", 0, 38, 9, 57, palette::kWhite);
}

} // namespace

std::vector<Recipe> RobotRecipes()
{
    return {
        {R::BackgroundHaywire, Haywire},
        {R::BackgroundHaywire2, Haywire2},
        {R::TrackLight, TrackLightBeam},
        {R::BackgroundHaywireMessage, HaywireMessage},
    };
}
