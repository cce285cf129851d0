// Paint.cpp: the shared drawing helpers of the picture generator.
#include "Paint.h"

#include <cmath>

namespace {
constexpr double kHighlightAlpha = 0.55;
constexpr double kLabelInkRatio = 0.16; // outline width per unit of text size
} // namespace

// Linear blend per channel: t = 0 gives a and t = 1 gives b, with no clamping. Mix(kSteelDark,
// kSpace, 0.35) has red 0.28 + (0.04 - 0.28) * 0.35 = 0.196.
Rgb Mix(Rgb a, Rgb b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

void SetColor(cairo_t* cr, Rgb color, double alpha)
{
    cairo_set_source_rgba(cr, color.r, color.g, color.b, alpha);
}

void ShadePreserve(cairo_t* cr, Rgb light, Rgb dark, double x0, double y0, double x1, double y1)
{
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgb(pattern, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, dark.r, dark.g, dark.b);
    // The context keeps its own reference to the pattern after cairo_set_source, so the pattern
    // can be released once the fill is done.
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
}

void Ink(cairo_t* cr, double width)
{
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void Solid(cairo_t* cr, Rgb color, double x0, double y0, double x1, double y1, double ink)
{
    // The shade runs from the colour lifted 35% toward white to the colour sunk 35% toward ink,
    // along (x0, y0) to (x1, y1). Equal x values give a vertical shade and equal y values a
    // horizontal one.
    ShadePreserve(cr, Mix(color, palette::kWhite, 0.35), Mix(color, palette::kInk, 0.35), x0, y0,
                  x1, y1);
    // Ink's stroke consumes the path. Without ink, the preserved path is dropped here so it is not
    // added to the next shape.
    if (ink > 0)
    {
        Ink(cr, ink);
    }
    else
    {
        cairo_new_path(cr);
    }
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha)
{
    cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    // Full alpha at the centre, 45% of it at 0.4 of the radius, and none at the rim. With alpha
    // 0.6 the middle stop is 0.27.
    cairo_pattern_add_color_stop_rgba(pattern, 0, color.r, color.g, color.b, alpha);
    cairo_pattern_add_color_stop_rgba(pattern, 0.4, color.r, color.g, color.b, alpha * 0.45);
    cairo_pattern_add_color_stop_rgba(pattern, 1, color.r, color.g, color.b, 0);
    cairo_set_source(cr, pattern);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(pattern);
}

void Ball(cairo_t* cr, double cx, double cy, double r, Rgb color, double ink)
{
    // The inner circle sits up and to the left of the centre by 0.35r and 0.4r, so the brightest
    // stop falls top-left.
    cairo_pattern_t* pattern =
        cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    Rgb light = Mix(color, palette::kWhite, 0.6);
    Rgb dark = Mix(color, palette::kInk, 0.5);
    cairo_pattern_add_color_stop_rgb(pattern, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(pattern, 0.5, color.r, color.g, color.b);
    cairo_pattern_add_color_stop_rgb(pattern, 1, dark.r, dark.g, dark.b);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_set_source(cr, pattern);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pattern);
    if (ink > 0)
    {
        Ink(cr, ink);
    }
    else
    {
        cairo_new_path(cr);
    }
    // The spot is drawn last, near the gradient's light point, so it lies over both the fill and
    // the outline.
    SetColor(cr, palette::kWhite, kHighlightAlpha);
    cairo_arc(cr, cx - r * 0.38, cy - r * 0.42, r * 0.22, 0, 2 * kPi);
    cairo_fill(cr);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius)
{
    // The radius is capped at half the shorter side, so a 4.8 by 18 rectangle with radius 2.4 gets
    // fully round ends. cairo_new_sub_path stops the first arc from joining any current point.
    double r = std::fmin(radius, std::fmin(w, h) / 2);
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turnDegrees)
{
    // The path has 2 * points vertices that alternate between the outer and inner radii, pi /
    // points apart, starting straight up at -pi/2 plus the turn. Five points give ten vertices 36
    // degrees apart.
    double turn = turnDegrees * kPi / 180;
    for (int i = 0; i < points * 2; ++i)
    {
        double r = (i % 2 == 0) ? outer : inner;
        double a = turn + i * kPi / points - kPi / 2;
        double x = cx + r * std::cos(a);
        double y = cy + r * std::sin(a);
        if (i == 0)
        {
            cairo_move_to(cr, x, y);
        }
        else
        {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void Bar(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb color)
{
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    SetColor(cr, palette::kInk);
    // The ink pass is 2.4 wider than the colour pass, which leaves a 1.2 rim on each side. The
    // round cap, which stays set on the context, rims the ends too.
    cairo_set_line_width(cr, width + 2.4);
    cairo_stroke_preserve(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void WarningBand(cairo_t* cr, double width, double y, double height, Rgb ground, Rgb stripe,
                 double stripeAlpha)
{
    cairo_rectangle(cr, 0, y, width, height);
    SetColor(cr, ground);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, 0, y, width, height);
    cairo_clip(cr);
    // Each stripe is a parallelogram that slants right by height. Stepping by 2 * height makes
    // stripes and gaps equal, and starting at -height fills the left corner. For height 14 the
    // stripes start at -14, 14, 42 and so on.
    for (double x = -height; x < width + height; x += 2 * height)
    {
        cairo_move_to(cr, x, y + height);
        cairo_line_to(cr, x + height, y);
        cairo_line_to(cr, x + 2 * height, y);
        cairo_line_to(cr, x + height, y + height);
        cairo_close_path(cr);
        SetColor(cr, stripe, stripeAlpha);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Label(cairo_t* cr, cairo_font_face_t* face, const char* text, double cx, double cy,
           double size, Rgb top, Rgb bottom, double maxWidth)
{
    cairo_save(cr);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(cr, text, &extents);
    // Text that is too wide is scaled by the limit over its width and then measured again. A width
    // of 200 against 150 scales the size by 0.75.
    if (maxWidth > 0 && extents.width > maxWidth)
    {
        size *= maxWidth / extents.width;
        cairo_set_font_size(cr, size);
        cairo_text_extents(cr, text, &extents);
    }
    // The bearings centre the drawn glyph box, not the text origin, on (cx, cy).
    double x = cx - extents.width / 2 - extents.x_bearing;
    double y = cy - extents.height / 2 - extents.y_bearing;
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, text);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, size * kLabelInkRatio);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The outline is stroked before the fill, so the gradient covers its inner half.
    cairo_stroke_preserve(cr);
    // Both x values are 0, so the shade is purely vertical over one text size around cy. The path
    // is cleared next because ShadePreserve keeps it.
    ShadePreserve(cr, top, bottom, 0, cy - size / 2, 0, cy + size / 2);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void Starfield(cairo_t* cr, double w, double h, uint32_t seed)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.02, 0.02, 0.10);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.12, 0.05, 0.28);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    Scatter rnd(seed);
    Glow(cr, w * 0.25, h * 0.35, w * 0.35, palette::kMagenta, 0.18);
    Glow(cr, w * 0.8, h * 0.7, w * 0.3, palette::kCyan, 0.14);
    // The star count follows the area: 800 by 600 gives 192 stars. Each star draws x, y and s in
    // that order, and s sets both its opacity (0.3 to 1) and its radius (0.4 to 1.5), so a seed
    // always gives the same field.
    for (int i = 0; i < static_cast<int>(w * h / 2500); ++i)
    {
        double x = rnd.Next() * w, y = rnd.Next() * h, s = rnd.Next();
        SetColor(cr, palette::kWhite, 0.3 + 0.7 * s);
        cairo_arc(cr, x, y, 0.4 + s * 1.1, 0, 2 * kPi);
        cairo_fill(cr);
    }
}

void BeamEmitter(cairo_t* cr, double x, double y, double dx, double dy)
{
    // For a unit (dx, dy), the barrel reaches 30 from the centre and the eye sits 34 out.
    Rgb metal = Mix(palette::kSteelDark, palette::kSpace, 0.35);
    cairo_arc(cr, x, y, 22, 0, 2 * kPi);
    Solid(cr, metal, x - 22, y - 22, x + 22, y + 22, 2);
    Bar(cr, x, y, x + dx * 30, y + dy * 30, 8, palette::kSteel);
    Glow(cr, x + dx * 34, y + dy * 34, 18, palette::kHeroRed, 0.6);
}
