// EffectPictures.cpp: flashes, glows, smoke, stars, sparks, bolts and splashes. Most are drawn
// light so that the game's tint colours them; shapes are centred in their frames because the
// effects are drawn centred, turned and scaled.
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

void Spiky(cairo_t* cr, double cx, double cy, double outer, double inner, int points, uint32_t seed)
{
    // Vertices alternate between outer and inner radius, each jittered by a Scatter seeded from
    // seed; the angle step is kPi / points, so 2 * points vertices go once round, e.g. 11 points
    // give 22 vertices about 16.4 degrees apart.
    Scatter rnd(seed);
    for (int i = 0; i < points * 2; ++i)
    {
        double r = (i % 2 == 0 ? outer : inner) * (0.75 + 0.25 * rnd.Next());
        double a = i * kPi / points;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void RadialFill(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer)
{
    // Fills with cairo_fill_preserve, so the path is still set afterwards; callers either stroke
    // it with Ink or clear it with cairo_new_path.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, inner.r, inner.g, inner.b);
    cairo_pattern_add_color_stop_rgb(p, 1, outer.r, outer.g, outer.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

Painter GlowOf(Rgb color, double alpha)
{
    // The glow's radius is half the frame's width, so it reaches the frame's sides.
    return [color, alpha](cairo_t* cr, const Frame& f) {
        Glow(cr, f.width / 2, f.height / 2, f.width / 2, color, alpha);
    };
}

void Explosion(cairo_t* cr, const Frame& f, uint32_t seed)
{
    // Two spiky layers, an 11-point fiery one and a smaller 9-point one seeded seed + 7 so its
    // jags differ; cairo_new_path after each fill keeps the preserved path from joining the next
    // outline.
    double c = f.width / 2, r = f.width / 2 - 1;
    Glow(cr, c, c, r, palette::kOrange, 0.8);
    Spiky(cr, c, c, r * 0.92, r * 0.55, 11, seed);
    RadialFill(cr, c, c, r, palette::kWhite, palette::kFire);
    cairo_new_path(cr);
    Spiky(cr, c, c, r * 0.6, r * 0.35, 9, seed + 7);
    RadialFill(cr, c, c, r * 0.6, palette::kWhite, palette::kGold);
    cairo_new_path(cr);
}

void BlastOutline(cairo_t* cr, const Frame& f)
{
    // A fixed seed, so this outline's jags do not follow any Explosion seed.
    double c = f.width / 2, r = f.width / 2 - 3;
    Spiky(cr, c, c, r, r * 0.6, 11, 5);
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 3);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

void HalfBlast(cairo_t* cr, const Frame& f)
{
    cairo_save(cr);
    // Clips to the top half plus 4 px, so only the upper part of a seed-17 explosion is painted.
    cairo_rectangle(cr, 0, 0, f.width, f.height / 2 + 4);
    cairo_clip(cr);
    Explosion(cr, f, 17);
    cairo_restore(cr);
}

void Puff(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // Each blob is x offset, y offset and radius as fractions of the width; both offsets start
    // from width / 2, so the puff is centred only in a square frame.
    const double blobs[][3] = {{0, 0, 0.42},
                               {-0.3, -0.15, 0.3},
                               {0.28, -0.2, 0.3},
                               {0.2, 0.28, 0.28},
                               {-0.25, 0.25, 0.27}};
    for (const auto& b : blobs)
    {
        double x = c + b[0] * f.width, y = c + b[1] * f.width, r = b[2] * f.width;
        // The gradient's focus sits up and left of the blob's centre for a lit look, and its alpha
        // falls to 0 at the rim so the blobs blend.
        cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, 0, x, y, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.9);
        cairo_pattern_add_color_stop_rgba(p, 0.7, 0.82, 0.82, 0.86, 0.7);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.7, 0.7, 0.75, 0);
        cairo_set_source(cr, p);
        cairo_arc(cr, x, y, r, 0, 2 * kPi);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void Ring(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // The radius c - 6 keeps the 8 px faint stroke inside the frame; the thin opaque stroke is
    // laid down the middle of it, which is why the first stroke preserves the path.
    cairo_arc(cr, c, c, c - 6, 0, 2 * kPi);
    SetColor(cr, palette::kWhite, 0.35);
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void Star(cairo_t* cr, const Frame& f, Rgb color, int points)
{
    double c = f.width / 2;
    StarPath(cr, c, f.height / 2, c - 1.5, c * 0.45, points, 0);
    Solid(cr, color, 0, 0, f.width, f.height, 1.4);
}

// Four star colours that pop out of a hurt hero.
void Ouchie(cairo_t* cr, const Frame& f)
{
    static const Rgb kColors[] = {palette::kGold, palette::kWhite, palette::kCyan,
                                  palette::kMagenta};
    // The colour cycles with the frame index, so frame 5 takes kColors[1], white.
    Star(cr, f, kColors[f.index % 4], 5);
}

void StarOutline(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    StarPath(cr, c, c, c - 2, c * 0.4, 8, 11);
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

void ShockStar(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    Glow(cr, c, c, c, palette::kCyan, 0.6);
    StarPath(cr, c, c, c - 3, c * 0.3, 8, 0);
    RadialFill(cr, c, c, c, palette::kWhite, palette::kCyan);
    cairo_new_path(cr);
}

// An opaque square with a round hole: the iris that closes a board.
void Iris(cairo_t* cr, const Frame& f)
{
    // Under even-odd the circle inside the rectangle is filled twice over and so left empty,
    // giving the hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, f.width, f.height);
    cairo_arc(cr, f.width / 2, f.height / 2, f.width / 2 - 2, 0, 2 * kPi);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
}

void GlareLight(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // Eight rays 45 degrees apart, the odd ones 0.55 as long: with c = 32, long rays reach 31 px
    // and short ones about 17.
    Glow(cr, c, c, c * 0.5, palette::kWhite, 0.9);
    for (int i = 0; i < 8; ++i)
    {
        double a = i * kPi / 4, len = (i % 2 ? 0.55 : 1.0) * (c - 1);
        // Each ray is a thin triangle, its tip out at len and a 5 px base across the centre,
        // filled by a radial gradient that fades to transparent at len.
        cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, len);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        cairo_move_to(cr, c + std::cos(a) * len, c + std::sin(a) * len);
        cairo_line_to(cr, c + std::cos(a + kPi / 2) * 2.5, c + std::sin(a + kPi / 2) * 2.5);
        cairo_line_to(cr, c - std::cos(a + kPi / 2) * 2.5, c - std::sin(a + kPi / 2) * 2.5);
        cairo_close_path(cr);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
}

void Dot(cairo_t* cr, const Frame& f)
{
    Glow(cr, f.width / 2, f.height / 2, f.width / 2, palette::kWhite, 1.0);
}

void Bubble(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    cairo_arc(cr, c, c, c - 1.5, 0, 2 * kPi);
    SetColor(cr, palette::kIce, 0.3);
    // The highlight dot is filled with the white still set for the rim.
    cairo_fill_preserve(cr);
    SetColor(cr, palette::kWhite, 0.9);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, c - 2.5, c - 2.5, 1.6, 0, 2 * kPi);
    cairo_fill(cr);
}

void Splash(cairo_t* cr, const Frame& f)
{
    double w = f.width, h = f.height;
    // Nine ridge points; odd ones sit at 0.3 of the height and even ones at a random height, and
    // each is lowered by 0.1 of the height per step away from the middle point, e.g. with h = 40
    // point 1 lands at 12 + 12 = 24.
    Scatter rnd(3);
    cairo_move_to(cr, 2, h);
    for (int i = 0; i <= 8; ++i)
    {
        double x = 4 + i * (w - 8) / 8;
        double peak = (i % 2 ? 0.3 : 0.05 + 0.25 * rnd.Next()) * h;
        cairo_line_to(cr, x, peak + (std::fabs(i - 4) * h * 0.1));
    }
    cairo_line_to(cr, w - 2, h);
    cairo_close_path(cr);
    ShadePreserve(cr, palette::kWhite, Rgb{0.35, 0.7, 1.0}, 0, 0, 0, h);
    Ink(cr, 1.2);
}

void Shard(cairo_t* cr, const Frame& f, Rgb color)
{
    // A four-cornered, off-square shard touching each side of the frame.
    cairo_move_to(cr, f.width * 0.5, 0.5);
    cairo_line_to(cr, f.width - 1, f.height * 0.6);
    cairo_line_to(cr, f.width * 0.35, f.height - 0.5);
    cairo_line_to(cr, 1, f.height * 0.4);
    cairo_close_path(cr);
    Solid(cr, color, 0, 0, f.width, f.height, 1.0);
}

void Blob(cairo_t* cr, const Frame& f, Rgb color)
{
    Ball(cr, f.width / 2, f.height / 2, f.width / 2 - 1, color, 1.0);
}

// The bolt points up the page; it is turned to the way it flies.
void LaserBolt(cairo_t* cr, const Frame& f)
{
    double w = f.width;
    // A corner radius of w / 2 - 1 rounds the ends fully; the horizontal gradient is opaque down
    // the middle and 0.2 alpha at the sides.
    RoundedRectPath(cr, 1, 1, w - 2, f.height - 2, w / 2 - 1);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.2);
    cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.2);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void LightningBolt(cairo_t* cr, const Frame& f)
{
    // The seed follows the frame index, so each frame has its own zigzag; both ends are pinned to
    // the middle of the top and bottom edges, with a bend every 12 px.
    Scatter rnd(41 + f.index * 13);
    double x = f.width / 2;
    cairo_move_to(cr, x, 0);
    for (double y = 12; y < f.height; y += 12)
    {
        x = f.width / 2 + (rnd.Next() - 0.5) * (f.width - 14);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, f.width / 2, f.height);
    SetColor(cr, Rgb{0.6, 0.8, 1.0}, 0.5);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::kWhite);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

// A ball of fire whose flames lick backwards (up the picture), turning over 20 frames.
void Fireball(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    Glow(cr, c, c + 6, c, palette::kOrange, 0.8);
    // The seed follows the frame index, so the five tongues change shape from frame to frame; all
    // are filled as one path by the gold-to-fire gradient before the white core is laid on.
    Scatter rnd(7 + f.index);
    for (int i = 0; i < 5; ++i)
    {
        double dx = (rnd.Next() - 0.5) * 14;
        cairo_move_to(cr, c - 8 + i * 4, c + 6);
        cairo_curve_to(cr, c - 10 + i * 5, c - 4, c + dx, c - 10, c + dx * 0.5, 2 + rnd.Next() * 6);
        cairo_curve_to(cr, c + 4 + dx, c - 6, c + 8, c, c + 8 - i * 2, c + 6);
    }
    RadialFill(cr, c, c + 6, c, palette::kGold, palette::kFire);
    cairo_new_path(cr);
    cairo_arc(cr, c, c + 6, 10, 0, 2 * kPi);
    RadialFill(cr, c, c + 6, 10, palette::kWhite, palette::kGold);
    cairo_new_path(cr);
}

// The freezer's icy comet, pointing down, with a shimmering tail.
void Freeze(cairo_t* cr, const Frame& f)
{
    // The tail's four glows, 7 px apart, sway sideways by sin(phase + i) * 4, with the phase taken
    // from f.Cycle() so the shimmer moves over the cycle.
    double c = f.width / 2, phase = f.Cycle() * 2 * kPi;
    for (int i = 0; i < 4; ++i)
    {
        double y = 6 + i * 7, x = c + std::sin(phase + i) * 4;
        Glow(cr, x, y, 6 + i, palette::kIce, 0.5);
    }
    cairo_move_to(cr, c, f.height - 3);
    cairo_line_to(cr, c + 9, f.height - 18);
    cairo_line_to(cr, c, f.height - 30);
    cairo_line_to(cr, c - 9, f.height - 18);
    cairo_close_path(cr);
    Solid(cr, palette::kIce, c - 9, f.height - 30, c + 9, f.height, 1.4);
    StarPath(cr, c, f.height - 18, 4, 1.2, 4, f.index * 9.0);
    SetColor(cr, palette::kWhite);
    cairo_fill(cr);
}

// A red-hot hailstone turning a full circle over 36 frames: a jagged lump glowing
// yellow-white at its heart through orange to a deep red rim, with charred crust and a
// glowing crack, so that it reads as burning, never as ice.
void Hailstone(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    cairo_save(cr);
    // Everything below is drawn about the origin in turned coordinates, so the crust patches and
    // crack turn with the lump; restore undoes the translate and rotate.
    cairo_translate(cr, c, c);
    cairo_rotate(cr, f.Cycle() * 2 * kPi);
    // Six points with radii c - 1.5 and c - 5 give shallow jags.
    Spiky(cr, 0, 0, c - 1.5, c - 5, 6, 29);
    // The gradient's focus sits 2 px up and left of the centre, so the hottest spot is off-centre.
    cairo_pattern_t* p = cairo_pattern_create_radial(-2, -2, 0, 0, 0, c - 1.5);
    cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.95, 0.62);
    cairo_pattern_add_color_stop_rgb(p, 0.3, palette::kGold.r, palette::kGold.g, palette::kGold.b);
    cairo_pattern_add_color_stop_rgb(p, 0.65, palette::kFire.r, palette::kFire.g, palette::kFire.b);
    cairo_pattern_add_color_stop_rgb(p, 1, palette::kHeroRedDark.r, palette::kHeroRedDark.g,
                                     palette::kHeroRedDark.b);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Ink(cr, 1.2);
    const Rgb crust = Mix(palette::kInk, palette::kHeroRedDark, 0.35);
    const double patches[][3] = {{5, 4, 2.2}, {-5, 5, 1.8}, {4, -6, 1.6}};
    for (const auto& patch : patches)
    {
        cairo_arc(cr, patch[0], patch[1], patch[2], 0, 2 * kPi);
        SetColor(cr, crust, 0.6);
        cairo_fill(cr);
    }
    cairo_move_to(cr, -1, -1);
    cairo_line_to(cr, 2, 1.5);
    cairo_line_to(cr, 2.5, 5);
    cairo_set_line_width(cr, 1);
    SetColor(cr, palette::kWhite, 0.85);
    cairo_stroke(cr);
    cairo_restore(cr);
}

void IceCube(cairo_t* cr, const Frame& f)
{
    RoundedRectPath(cr, 4, 2, f.width - 8, f.height - 4, 6);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, f.width, f.height);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 1, 1, 0.7);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.4, 0.7, 1, 0.45);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    SetColor(cr, palette::kWhite, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    // The two glint strokes reuse the white and the 2 px width of the rim stroke.
    cairo_move_to(cr, 10, 10);
    cairo_line_to(cr, 22, 8);
    cairo_move_to(cr, 10, 14);
    cairo_line_to(cr, 14, 30);
    cairo_stroke(cr);
}

void HoloRay(cairo_t* cr, const Frame& f)
{
    // Three bands at thirds of the height, each a 6 px cyan strip with a 2 px white core.
    for (double y = 0; y < f.height; y += f.height / 3)
    {
        cairo_rectangle(cr, 2, y, f.width - 4, 6);
        SetColor(cr, palette::kCyan, 0.55);
        cairo_fill(cr);
        cairo_rectangle(cr, 2, y + 2, f.width - 4, 2);
        SetColor(cr, palette::kWhite, 0.8);
        cairo_fill(cr);
    }
}

void SmashGirder(cairo_t* cr, const Frame& f)
{
    // The text is held to 4 px less than the frame's width.
    Label(cr, f.face, "CRUNCH!", f.width / 2, f.height / 2, 17, palette::kGold, palette::kOrange,
          f.width - 4);
}

void PopDartPop(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // RadialFill preserves the spiky path so Ink can outline it before the label goes on top.
    Spiky(cr, c, c, c - 1, c * 0.5, 8, 23);
    RadialFill(cr, c, c, c, palette::kWhite, palette::kMagenta);
    Ink(cr, 1.4);
    Label(cr, f.face, "POP", c, c, 12, palette::kWhite, palette::kGold);
}

void EyeballPop(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    Spiky(cr, c, c, c - 2, c * 0.55, 10, 37);
    RadialFill(cr, c, c, c, palette::kWhite, palette::kGreen);
    Ink(cr, 1.4);
}

} // namespace

std::vector<Recipe> EffectRecipes()
{
    // Several ids share one painter, such as Dot; lambdas bind a seed or colour, so
    // DisintegratorBlast and Blast are explosions with different seeds.
    return {
        {R::DisintegratorBlast, [](cairo_t* cr, const Frame& f) { Explosion(cr, f, 3); }},
        {R::SmokyBit, Dot},
        {R::Exhaust, Puff},
        {R::ZubEnergizeHalo, Ring},
        {R::Ouchies, Ouchie},
        {R::ImpactStar, [](cairo_t* cr, const Frame& f) { Star(cr, f, palette::kGold, 8); }},
        {R::ShockStar, ShockStar},
        {R::ShockStarOutline, StarOutline},
        {R::TransitionH, Iris},
        {R::GlareHalo, GlowOf(palette::kWhite, 1.0)},
        {R::GlareLight, GlareLight},
        {R::PopDartPop, PopDartPop},
        {R::SteelBallGlow, GlowOf(Rgb{1.0, 0.6, 0.3}, 0.9)},
        {R::Spark, Dot},
        {R::LaserBolt, LaserBolt},
        {R::Blast, [](cairo_t* cr, const Frame& f) { Explosion(cr, f, 11); }},
        {R::BlastOutline, BlastOutline},
        {R::SmashGirder, SmashGirder},
        {R::Splash, Splash},
        {R::Bubble, Bubble},
        {R::JellyGlob, [](cairo_t* cr, const Frame& f) { Blob(cr, f, palette::kMagenta); }},
        {R::HalfBlast, HalfBlast},
        {R::Shard, [](cairo_t* cr, const Frame& f) { Shard(cr, f, palette::kIce); }},
        {R::EyeballPop, EyeballPop},
        {R::EyeballHalo, GlowOf(palette::kGreen, 0.8)},
        {R::WindDot, Dot},
        {R::ZubChunk, [](cairo_t* cr, const Frame& f) { Shard(cr, f, palette::kSuit); }},
        {R::LightningSpark, [](cairo_t* cr, const Frame& f) { Star(cr, f, palette::kIce, 4); }},
        {R::Lightning, LightningBolt},
        {R::PrincessGanymedeHalo, GlowOf(palette::kMagenta, 0.8)},
        {R::Fireball, Fireball},
        {R::Freeze, Freeze},
        {R::Hailstone, Hailstone},
        {R::IceCube, IceCube},
        {R::HoloRay, HoloRay},
    };
}
