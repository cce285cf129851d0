// Paint.h: the shared look of every generated picture: the palette, the ink outline and the
// small cairo helpers (shaded fills, glows, stars, labels) that all themes draw with.
#pragma once

#include <cairo.h>

#include <cstdint>

struct Rgb
{
    double r, g, b;
};

namespace palette {
constexpr Rgb kInk{0.07, 0.05, 0.16}; // outline of everything
constexpr Rgb kWhite{1.0, 1.0, 1.0};
constexpr Rgb kSuit{0.88, 0.93, 1.0}; // the hero's suit
constexpr Rgb kSuitShade{0.52, 0.62, 0.92};
constexpr Rgb kHeroRed{0.90, 0.14, 0.16}; // the parts a clone shows in grey
constexpr Rgb kHeroRedDark{0.60, 0.06, 0.10};
constexpr Rgb kVisor{0.25, 0.95, 1.0};
constexpr Rgb kVisorDark{0.05, 0.35, 0.70};
constexpr Rgb kGold{1.0, 0.82, 0.18};
constexpr Rgb kOrange{1.0, 0.55, 0.10};
constexpr Rgb kSteel{0.62, 0.70, 0.82};
constexpr Rgb kSteelDark{0.28, 0.33, 0.48};
constexpr Rgb kGirder{1.0, 0.62, 0.12};
constexpr Rgb kGirderDark{0.72, 0.30, 0.05};
constexpr Rgb kRedPiece{0.95, 0.22, 0.20};
constexpr Rgb kRedPieceDark{0.55, 0.05, 0.08};
constexpr Rgb kSpace{0.04, 0.03, 0.14};
constexpr Rgb kSpaceLight{0.16, 0.10, 0.38};
constexpr Rgb kPanel{0.10, 0.14, 0.38};
constexpr Rgb kPanelLight{0.22, 0.36, 0.78};
constexpr Rgb kCyan{0.20, 0.90, 1.0};
constexpr Rgb kMagenta{0.95, 0.25, 0.85};
constexpr Rgb kGreen{0.30, 0.95, 0.35};
constexpr Rgb kGreenDark{0.05, 0.45, 0.20};
constexpr Rgb kPurple{0.55, 0.30, 0.95};
constexpr Rgb kIce{0.70, 0.92, 1.0};
constexpr Rgb kFire{1.0, 0.35, 0.05};
} // namespace palette

constexpr double kPi = 3.14159265358979323846;

Rgb Mix(Rgb a, Rgb b, double t);
void SetColor(cairo_t* cr, Rgb color, double alpha = 1.0);

// Fills the current path with a gradient from `light` at (x0, y0) to `dark` at (x1, y1),
// keeping the path.
void ShadePreserve(cairo_t* cr, Rgb light, Rgb dark, double x0, double y0, double x1, double y1);
// Strokes the current path in ink and clears it.
void Ink(cairo_t* cr, double width);
// Shaded fill plus ink outline of the current path, lit from the top left.
void Solid(cairo_t* cr, Rgb color, double x0, double y0, double x1, double y1, double ink);
// A round soft light fading to nothing at radius r.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb color, double alpha);
// A shiny ball with a highlight.
void Ball(cairo_t* cr, double cx, double cy, double r, Rgb color, double ink);

// The night sky behind the game: a deep blue to violet gradient, two faint nebula glows and
// stars scattered from the seed.
void Starfield(cairo_t* cr, double w, double h, uint32_t seed);

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double radius);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points,
              double turnDegrees);
// A thick stroke from (x0, y0) to (x1, y1) in `color` with an ink rim.
void Bar(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb color);
// A warning band `height` high across the picture's `width` from `y` down: `ground` slanted
// with stripes of `stripe` as wide as the band is high.
void WarningBand(cairo_t* cr, double width, double y, double height, Rgb ground, Rgb stripe,
                 double stripeAlpha);

// A disintegrator trap's beam emitter in a wall, pointing its red eye along (dx, dy).
void BeamEmitter(cairo_t* cr, double x, double y, double dx, double dy);

// Text centred on (cx, cy) in the game's face, filled with a vertical gradient, ink outline;
// made smaller when needed to fit `maxWidth` (0: no limit).
void Label(cairo_t* cr, cairo_font_face_t* face, const char* text, double cx, double cy,
           double size, Rgb top, Rgb bottom, double maxWidth = 0);

// A fixed sequence of pseudo-random numbers, so ragged shapes and star fields come out the
// same on every run.
class Scatter
{
public:
    explicit Scatter(uint32_t seed) : mState(seed) {}
    double Next()
    { // 0 up to 1
        mState = mState * 1664525u + 1013904223u;
        return (mState >> 8) / 16777216.0;
    }

private:
    uint32_t mState;
};
