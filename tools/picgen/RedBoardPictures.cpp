// RedBoardPictures.cpp: the backgrounds of the red boards: the sauna's hot cabin, the
// foundry of the steel balls, the scorched sky of the hot hail, the burning mill of the
// melt and the air-raid shelter of the bombing, whose vent the windy board shares.
// They are kept dark so that the red pieces and the actors stand out in front.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

Rgb Dim(Rgb c, double toSpace)
{
    return Mix(c, palette::kSpace, toSpace);
}

// Where the sauna board stands its steam jets and which way each blows (degrees, 0 up,
// clockwise): the feed pipes behind them run from their backs to the nearest edge.
struct JetPlace
{
    double x, y, angle;
};
const JetPlace kSaunaJets[] = {
    {439, 114, 0}, {620, 116, 0},  {157, 118, 0},  {263, 178, 90}, {774, 178, -90}, {542, 241, 0},
    {144, 365, 0}, {75, 371, -90}, {119, 483, 15}, {474, 511, 0},  {659, 523, 0},
};

// Board slats of a cabin wall, warm wood dimmed into the dark, with a seam between each.
void Slats(cairo_t* cr, const Frame& f)
{
    const Rgb wood = Dim(palette::kGirderDark, 0.72);
    const Rgb seam = Dim(palette::kRedPieceDark, 0.6);
    for (double y = 0; y < f.height; y += 36)
    {
        cairo_rectangle(cr, 0, y, f.width, 33);
        SetColor(cr, wood, 0.9);
        cairo_fill(cr);
        Bar(cr, 0, y + 34.5, f.width, y + 34.5, 3, seam);
    }
}

// A pipe from the back of a jet, straight away from where it blows, off the page.
void FeedPipe(cairo_t* cr, const JetPlace& jet)
{
    const double a = jet.angle * kPi / 180;
    const double dx = -std::sin(a), dy = std::cos(a);
    const double x0 = jet.x + dx * 20, y0 = jet.y + dy * 20;
    const double x1 = jet.x + dx * 900, y1 = jet.y + dy * 900;
    Bar(cr, x0, y0, x1, y1, 12, Dim(palette::kSteelDark, 0.35));
    Bar(cr, x0, y0, x1, y1, 4, Dim(palette::kSteel, 0.45));
    for (double t = 60; t < 900; t += 120)
        Ball(cr, jet.x + dx * t, jet.y + dy * t, 8, Dim(palette::kSteel, 0.4), 1.5);
}

// The sauna: a cabin of dark wooden slats in a red heat haze, the coals glowing low down and
// the feed pipes of the steam jets running behind the pieces.
void Sauna(cairo_t* cr, const Frame& f)
{
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace);
    cairo_fill(cr);
    Slats(cr, f);
    Glow(cr, 400, f.height, 420, palette::kFire, 0.35);
    Glow(cr, 400, f.height * 0.4, 380, palette::kHeroRedDark, 0.25);
    for (const JetPlace& jet : kSaunaJets)
        FeedPipe(cr, jet);
    for (double x = 60; x < f.width; x += 130)
        Glow(cr, x, f.height - 6, 30, palette::kOrange, 0.5);
}

// Riveted iron plates of a furnace hall, dimmed into the dark.
void IronPlates(cairo_t* cr, const Frame& f, double size)
{
    const Rgb plate = Dim(palette::kSteelDark, 0.7);
    const Rgb rivet = Dim(palette::kSteel, 0.6);
    for (double y = 0; y < f.height; y += size)
        for (double x = 0; x < f.width; x += size)
        {
            cairo_rectangle(cr, x + 2, y + 2, size - 4, size - 4);
            SetColor(cr, plate, 0.8);
            cairo_fill(cr);
            for (double cx : {x + 8, x + size - 8})
                for (double cy : {y + 8, y + size - 8})
                    Ball(cr, cx, cy, 2.5, rivet, 0.5);
        }
}

// The foundry of the steel balls: iron walls lit by a glowing furnace mouth at each top
// corner, where the balls come in, and a row of moulds along the floor. The pulsing bar the
// board draws stands in front of a dark slot at x 533.
void BallsOfSteel(cairo_t* cr, const Frame& f)
{
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace);
    cairo_fill(cr);
    IronPlates(cr, f, 64);
    Glow(cr, 400, f.height, 380, palette::kHeroRedDark, 0.3);
    for (double x : {40.0, 736.0})
    {
        Glow(cr, x, 10, 110, palette::kFire, 0.5);
        RoundedRectPath(cr, x - 34, -20, 68, 50, 10);
        Solid(cr, Dim(palette::kGold, 0.2), x - 34, -20, x + 34, 30, 3);
        Glow(cr, x, 10, 30, palette::kGold, 0.8);
    }
    cairo_rectangle(cr, 528, 205, 38, f.height - 205);
    SetColor(cr, Dim(palette::kInk, 0.3), 0.9);
    cairo_fill(cr);
    for (double x = 30; x < f.width; x += 95)
        Ball(cr, x, f.height - 10, 14, Dim(palette::kSteelDark, 0.45), 2);
}

// The hot hail: a scorched red sky over dark cracked ground, embers hanging in the air, and
// three glowing streaks where the hail falls, over the left, middle and right of the page.
void HotHail(cairo_t* cr, const Frame& f)
{
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 0, 0, f.height);
    const Rgb top = Dim(palette::kHeroRedDark, 0.55);
    const Rgb low = Dim(palette::kFire, 0.75);
    cairo_pattern_add_color_stop_rgb(sky, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(sky, 1, low.r, low.g, low.b);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_set_source(cr, sky);
    cairo_fill(cr);
    cairo_pattern_destroy(sky);
    for (double x : {63.0, 400.0, 731.0})
    {
        cairo_rectangle(cr, x - 40, 0, 80, f.height);
        SetColor(cr, palette::kOrange, 0.05);
        cairo_fill(cr);
        Glow(cr, x, 0, 70, palette::kGold, 0.35);
    }
    Scatter rnd(314);
    for (int i = 0; i < 60; ++i)
        Glow(cr, rnd.Next() * f.width, rnd.Next() * f.height, 2 + rnd.Next() * 3, palette::kGold,
             0.6);
    cairo_rectangle(cr, 0, f.height - 18, f.width, 18);
    SetColor(cr, Dim(palette::kInk, 0.2));
    cairo_fill(cr);
    for (double x = 20; x < f.width; x += 70 + rnd.Next() * 40)
        Bar(cr, x, f.height - 18, x + 12, f.height, 2, Dim(palette::kFire, 0.4));
}

// The melt: the timbers of an old mill going up in flames, fire licking up from the floor
// and the smoke hanging dark under the roof.
void Melt(cairo_t* cr, const Frame& f)
{
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace);
    cairo_fill(cr);
    const Rgb timber = Dim(palette::kGirderDark, 0.65);
    for (double x = 40; x < f.width; x += 180)
    {
        cairo_rectangle(cr, x, 0, 26, f.height);
        SetColor(cr, timber, 0.9);
        cairo_fill(cr);
    }
    for (double y = 60; y < f.height; y += 150)
        Bar(cr, 0, y, f.width, y + 30, 14, Dim(palette::kGirderDark, 0.7));
    Scatter rnd(1313);
    for (double x = 0; x < f.width; x += 40)
    {
        const double h = 80 + rnd.Next() * 120;
        Glow(cr, x + rnd.Next() * 30, f.height, h, palette::kFire, 0.35);
    }
    Glow(cr, 400, f.height + 40, 420, palette::kOrange, 0.3);
    cairo_rectangle(cr, 0, 0, f.width, 40);
    SetColor(cr, Dim(palette::kInk, 0.1), 0.6);
    cairo_fill(cr);
}

// Where the boards that turn a big fan behind the level put its hub; the vent's housing is
// drawn round it.
constexpr double kVentX = 401;
constexpr double kVentY = 262;
constexpr double kVentRadius = 188;

// Concrete slabs of a shelter wall, dimmed into the dark, with cast seams between them.
void ConcreteWall(cairo_t* cr, const Frame& f, double top)
{
    const Rgb slab = Dim(palette::kSteelDark, 0.78);
    const Rgb seam = Dim(palette::kInk, 0.2);
    for (double y = top; y < f.height; y += 88)
        for (double x = (int(y / 88) % 2) * -60.0; x < f.width; x += 120)
        {
            cairo_rectangle(cr, x + 2, y + 2, 116, 84);
            SetColor(cr, slab, 0.85);
            cairo_fill(cr);
            cairo_rectangle(cr, x, y, 120, 88);
            SetColor(cr, seam, 0.7);
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
        }
}

// The night sky over the shelter's open roof: searchlights sweeping for the bombers and the
// orange bursts of a raid far off.
void RaidSky(cairo_t* cr, const Frame& f, double bottom)
{
    Starfield(cr, f.width, bottom, 1111);
    Glow(cr, 400, bottom, 380, palette::kFire, 0.22);
    for (double angle : {-0.55, -0.2, 0.35, 0.6})
    {
        const double x = 400 + angle * 520;
        cairo_move_to(cr, x - 10, bottom);
        cairo_line_to(cr, x + std::sin(angle) * 600 - 40, -20);
        cairo_line_to(cr, x + std::sin(angle) * 600 + 40, -20);
        cairo_line_to(cr, x + 10, bottom);
        cairo_close_path(cr);
        SetColor(cr, palette::kIce, 0.07);
        cairo_fill(cr);
    }
    Scatter rnd(1112);
    for (int i = 0; i < 7; ++i)
        Glow(cr, 30 + rnd.Next() * (f.width - 60), 15 + rnd.Next() * (bottom - 40),
             12 + rnd.Next() * 18, i % 2 ? palette::kOrange : palette::kGold, 0.35);
}

// The round vent the fan turns in: a thick riveted collar round a dark shaft with a grille at
// its back, and struts bracing it to the wall.
void Vent(cairo_t* cr)
{
    for (double angle = 0.4; angle < 2 * kPi; angle += kPi / 2)
        Bar(cr, kVentX + std::cos(angle) * kVentRadius, kVentY + std::sin(angle) * kVentRadius,
            kVentX + std::cos(angle) * (kVentRadius + 120),
            kVentY + std::sin(angle) * (kVentRadius + 120), 14, Dim(palette::kSteelDark, 0.55));
    cairo_arc(cr, kVentX, kVentY, kVentRadius + 16, 0, 2 * kPi);
    Solid(cr, Dim(palette::kSteel, 0.74), kVentX - kVentRadius, kVentY - kVentRadius,
          kVentX + kVentRadius, kVentY + kVentRadius, 3);
    cairo_arc(cr, kVentX, kVentY, kVentRadius, 0, 2 * kPi);
    SetColor(cr, Dim(palette::kInk, 0.05));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_arc(cr, kVentX, kVentY, kVentRadius - 6, 0, 2 * kPi);
    cairo_clip(cr);
    for (double d = -kVentRadius; d < kVentRadius; d += 20)
    {
        Bar(cr, kVentX + d, kVentY - kVentRadius, kVentX + d, kVentY + kVentRadius, 2,
            Dim(palette::kSteelDark, 0.66));
        Bar(cr, kVentX - kVentRadius, kVentY + d, kVentX + kVentRadius, kVentY + d, 2,
            Dim(palette::kSteelDark, 0.66));
    }
    Glow(cr, kVentX, kVentY, kVentRadius, palette::kOrange, 0.12);
    cairo_restore(cr);
    for (double angle = 0; angle < 2 * kPi; angle += kPi / 14)
        Ball(cr, kVentX + std::cos(angle) * (kVentRadius + 8),
             kVentY + std::sin(angle) * (kVentRadius + 8), 2.5, Dim(palette::kSteel, 0.45), 0.5);
}

// The bombing: an air-raid shelter open to a night sky full of searchlights, its concrete
// wall banded with warning stripes, red lamps along it, and the great vent whose fan the board
// turns behind the level.
void Bombed(cairo_t* cr, const Frame& f)
{
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    SetColor(cr, palette::kSpace);
    cairo_fill(cr);
    const double roof = 120;
    RaidSky(cr, f, roof);
    ConcreteWall(cr, f, roof);
    cairo_rectangle(cr, 0, roof - 8, f.width, 10);
    SetColor(cr, Dim(palette::kSteelDark, 0.45));
    cairo_fill(cr);
    WarningBand(cr, f.width, 400, 16, Dim(palette::kGold, 0.7), Dim(palette::kInk, 0.1), 1.0);
    for (double x = 60; x < f.width; x += 170)
        Glow(cr, x, 150, 16, palette::kHeroRed, 0.55);
    Vent(cr);
    Glow(cr, 400, f.height, 300, palette::kFire, 0.15);
}

} // namespace

std::vector<Recipe> RedBoardRecipes()
{
    return {
        {R::BackgroundSauna, Sauna},     {R::BackgroundBallsOfSteel, BallsOfSteel},
        {R::BackgroundHotHail, HotHail}, {R::BackgroundFire, Melt},
        {R::BackgroundBombed, Bombed},
    };
}
