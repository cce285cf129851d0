// HeroFigure.cpp: draws the hero from a pose: limbs as thick inked strokes, a rounded suit with
// belt and emblem, the round helmet with its crest and visor, red gloves and boots.
#include "HeroFigure.h"

#include <cmath>

namespace {

// Widths are in pixels; Stroke2 lays the ink stroke kInkExtra wider underneath, so every limb
// shows a 1.2 px outline on each side of its colour.
constexpr double kLegWidth = 5.6, kArmWidth = 4.6, kTorsoWidth = 13;
constexpr double kInkExtra = 2.4; // outline around every limb

double Rad(double degrees)
{
    return degrees * kPi / 180;
}

// Mirrors limb angles for the right-hand limbs of a figure seen from behind.
double Side(const HeroPose& pose, bool back, double angle)
{
    // Only a back limb of a figure drawn from behind is negated, so an upper angle of 14 becomes
    // -14 and swings the other way; front limbs and side views keep their angle.
    return pose.fromBehind && back ? -angle : angle;
}

void Stroke2(cairo_t* cr, Point2 a, Point2 b, Point2 c, double width, Rgb color)
{
    // Round caps and joins keep the bend at the knee or elbow free of a notch and round off both
    // ends.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, width + kInkExtra);
    // The ink stroke keeps its path, so the narrower colour stroke on top follows the same
    // hip-knee-foot or shoulder-elbow-hand line and leaves only the outline visible.
    cairo_stroke_preserve(cr);
    SetColor(cr, color);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

Rgb BodyColor(const HeroLook& look, bool back)
{
    // A charred look replaces both suit colours, so callers get soot tones whatever the look's own
    // suit is; back selects the darker of each pair.
    if (look.charred)
        return back ? Rgb{0.10, 0.08, 0.08} : Rgb{0.22, 0.17, 0.15};
    return back ? look.suitShade : look.suit;
}

Rgb AccentColor(const HeroLook& look)
{
    return look.charred ? Rgb{0.30, 0.12, 0.06} : look.accent;
}

void Leg(cairo_t* cr, const HeroPose& pose, const HeroLook& look, const Limb& leg, bool back)
{
    // From behind the legs start 2.5 px to either side of the hip; in the side view both start at
    // the hip itself.
    Point2 hip{pose.hipX + (pose.fromBehind ? (back ? 2.5 : -2.5) : 0), pose.hipY};
    Point2 knee = LimbEnd(hip, Side(pose, back, leg.upper), kThigh);
    Point2 foot = LimbEnd(knee, Side(pose, back, leg.lower), kShin);
    // Only the back leg in the side view gets the shade colour; from behind both legs are lit.
    Stroke2(cr, hip, knee, foot, kLegWidth, BodyColor(look, back && !pose.fromBehind));
    // In the side view the boot sticks 2.2 px out to the left, the way the figure faces; from
    // behind each boot turns 1.5 px outward.
    double toe = pose.fromBehind ? (back ? 1.5 : -1.5) : -2.2;
    cairo_save(cr);
    // The boot is a unit circle scaled to an ellipse, 4.4 by 2.8 px in the side view. The state is
    // restored before Solid so the outline width is not scaled with it.
    cairo_translate(cr, foot.x + toe, foot.y + 0.6);
    cairo_scale(cr, pose.fromBehind ? 3.2 : 4.4, 2.8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Solid(cr, AccentColor(look), foot.x - 3, foot.y - 2, foot.x + 2, foot.y + 3, 1.2);
}

void Arm(cairo_t* cr, const HeroPose& pose, const HeroLook& look, const Limb& arm, bool back)
{
    Point2 shoulder = Shoulder(pose);
    // The shoulders spread 4.5 px to either side only in the view from behind, matching the same
    // offset in FrontHand.
    if (pose.fromBehind)
        shoulder.x += back ? 4.5 : -4.5;
    Point2 elbow = LimbEnd(shoulder, Side(pose, back, arm.upper), kUpperArm);
    Point2 hand = LimbEnd(elbow, Side(pose, back, arm.lower), kForearm);
    Stroke2(cr, shoulder, elbow, hand, kArmWidth, BodyColor(look, back && !pose.fromBehind));
    // The glove is a 2.5 px circle at the hand; Solid paints it in the accent colour.
    cairo_arc(cr, hand.x, hand.y, 2.5, 0, 2 * kPi);
    Solid(cr, AccentColor(look), hand.x - 2, hand.y - 2, hand.x + 2, hand.y + 2, 1.1);
}

void Backpack(cairo_t* cr, const HeroPose& pose, const HeroLook& look)
{
    // An angle of 180 plus the lean runs up the torso line, so the pack centre sits 6.5 px above
    // the hip.
    Point2 mid = LimbEnd({pose.hipX, pose.hipY}, 180 + pose.lean, 6.5);
    // In the side view the pack sits 5.5 px to the right, behind the back of a left-facing figure;
    // from behind it is centred and 9 px wide instead of 5.
    double dx = pose.fromBehind ? 0 : 5.5;
    double w = pose.fromBehind ? 9 : 5;
    cairo_save(cr);
    cairo_translate(cr, mid.x + dx, mid.y);
    cairo_rotate(cr, Rad(-pose.lean));
    RoundedRectPath(cr, -w / 2, -5, w, 10, 2);
    cairo_restore(cr);
    Rgb metal = look.charred ? Rgb{0.15, 0.12, 0.12} : palette::kSteel;
    Solid(cr, metal, mid.x - 4, mid.y - 5, mid.x + 4, mid.y + 5, 1.2);
}

void Torso(cairo_t* cr, const HeroPose& pose, const HeroLook& look)
{
    Point2 hip{pose.hipX, pose.hipY};
    Point2 neck = Neck(pose);
    // The torso is one thick round-capped stroke from 1.5 px above the hip to 2 px below the neck,
    // outlined the same way Stroke2 outlines limbs.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, hip.x, hip.y - 1.5);
    cairo_line_to(cr, neck.x, neck.y + 2);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, kTorsoWidth + kInkExtra);
    cairo_stroke_preserve(cr);
    // The gradient runs across 12 px centred on the hip. It goes from the lit suit colour to the
    // shade colour darkened 10% toward ink.
    cairo_pattern_t* shade = cairo_pattern_create_linear(hip.x - 6, 0, hip.x + 6, 0);
    Rgb light = BodyColor(look, false), dark = Mix(BodyColor(look, true), palette::kInk, 0.1);
    cairo_pattern_add_color_stop_rgb(shade, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(shade, 1, dark.r, dark.g, dark.b);
    cairo_set_source(cr, shade);
    cairo_set_line_width(cr, kTorsoWidth);
    cairo_stroke(cr);
    // cairo_set_source holds its own reference to the pattern, so it can be released once the
    // stroke is done.
    cairo_pattern_destroy(shade);
    // Belt.
    Point2 belt = LimbEnd(hip, 180 + pose.lean, 2.2);
    cairo_save(cr);
    cairo_translate(cr, belt.x, belt.y);
    cairo_rotate(cr, Rad(-pose.lean));
    RoundedRectPath(cr, -6.2, -1.8, 12.4, 3.6, 1.2);
    cairo_restore(cr);
    Solid(cr, AccentColor(look), belt.x - 6, belt.y - 2, belt.x + 6, belt.y + 2, 1.0);
    // The chest emblem is left off from behind and on charred bodies.
    if (pose.fromBehind || look.charred)
        return;
    Point2 chest = LimbEnd(hip, 180 + pose.lean, 8.5);
    // Gives a five-point star 8.5 px up the torso, shifted 1.5 px left toward the front.
    StarPath(cr, chest.x - 1.5, chest.y, 2.6, 1.1, 5, 0);
    SetColor(cr, palette::kGold);
    cairo_fill(cr);
}

void Helmet(cairo_t* cr, const HeroPose& pose, const HeroLook& look)
{
    Point2 head = HeadCentre(pose);
    double r = kHeadRadius;
    // The hair is drawn before the helmet ball, so the ball covers where it starts at the top of
    // the head.
    if (look.longHair)
    {
        cairo_move_to(cr, head.x + 2, head.y - r);
        cairo_curve_to(cr, head.x + 12, head.y - 4, head.x + 10, head.y + 10, head.x + 4,
                       head.y + 12);
        cairo_line_to(cr, head.x, head.y + 2);
        cairo_close_path(cr);
        Solid(cr, palette::kGold, head.x, head.y - r, head.x + 10, head.y + 12, 1.2);
    }
    // Crest along the top of the helmet.
    cairo_save(cr);
    cairo_translate(cr, head.x, head.y);
    cairo_rotate(cr, Rad(-pose.lean));
    // From behind the crest is a narrow upright bar; in the side view it is a fin that sweeps back
    // and to the right over the top.
    if (pose.fromBehind)
    {
        RoundedRectPath(cr, -1.8, -r - 2.2, 3.6, 8, 1.6);
    }
    else
    {
        cairo_move_to(cr, -3, -r + 1);
        cairo_curve_to(cr, -1, -r - 4, 5, -r - 4, 7.5, -r + 3);
        cairo_line_to(cr, 4, -r + 2.5);
        cairo_close_path(cr);
    }
    cairo_restore(cr);
    // The crest is painted only for looks without long hair.
    if (!look.longHair)
        Solid(cr, AccentColor(look), head.x - 3, head.y - r - 4, head.x + 6, head.y - r + 3, 1.1);
    // The helmet ball comes after the hair and crest, so it overlaps their bases.
    Ball(cr, head.x, head.y, r, look.charred ? Rgb{0.25, 0.20, 0.18} : palette::kWhite, 1.3);
    if (pose.fromBehind || look.charred)
        return;
    // Visor on the face side.
    cairo_save(cr);
    // The visor sits 2.6 px left of the head centre, on the face side of a left-facing figure, and
    // is scaled to a 4.6 by 3.6 px ellipse.
    cairo_translate(cr, head.x - 2.6, head.y + 0.6);
    cairo_rotate(cr, Rad(-pose.lean));
    cairo_scale(cr, 4.6, 3.6);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // The visor path is kept after shading so Ink can outline the same ellipse.
    ShadePreserve(cr, look.visor, palette::kVisorDark, head.x - 6, head.y - 3, head.x, head.y + 4);
    Ink(cr, 1.0);
    SetColor(cr, palette::kWhite, 0.85);
    cairo_arc(cr, head.x - 4.2, head.y - 0.8, 1.1, 0, 2 * kPi);
    cairo_fill(cr);
}

// Repeats Arm's geometry for the front arm. Side never negates a front limb, so the raw angles
// give the same hand point, and the -4.5 shoulder offset matches Arm's front offset.
Point2 FrontHand(const HeroPose& pose)
{
    Point2 shoulder = Shoulder(pose);
    if (pose.fromBehind)
        shoulder.x -= 4.5;
    Point2 elbow = LimbEnd(shoulder, pose.frontArm.upper, kUpperArm);
    return LimbEnd(elbow, pose.frontArm.lower, kForearm);
}

// The gun sits in the front hand; the cannon rests on the shoulder.
void GearItem(cairo_t* cr, const HeroPose& pose)
{
    if (pose.gear == Gear::None)
        return;
    bool cannon = pose.gear == Gear::Cannon;
    // With aim in degrees, (dx, dy) points along the barrel. Aim 0 gives (-1, 0), forward to the
    // left; aim 90 gives (0, -1), straight up.
    double a = Rad(pose.aim);
    double dx = -std::cos(a), dy = -std::sin(a);
    Point2 base = cannon ? Shoulder(pose) : FrontHand(pose);
    if (cannon)
        base.y += 1.5;
    // Recoil moves the base against the aim. A gearPull of 2 at aim 0 shifts the gear 2 px to the
    // right.
    base.x -= dx * pose.gearPull;
    base.y -= dy * pose.gearPull;
    // In the rotated frame the body reaches back px behind the base and front px ahead of it; for
    // the gun that is 3 and 10, 13 px in all.
    double back = cannon ? 8 : 3, front = cannon ? 19 : 10;
    double thick = cannon ? 8 : 4.2;
    cairo_save(cr);
    cairo_translate(cr, base.x, base.y);
    // After this rotation local +x runs along the aim, so the rectangles below are laid out along
    // the barrel.
    cairo_rotate(cr, std::atan2(dy, dx));
    RoundedRectPath(cr, -back, -thick / 2, back + front, thick, cannon ? 3 : 1.5);
    Solid(cr, cannon ? palette::kSteelDark : palette::kSteel, 0, -thick, 0, thick, 1.2);
    // The muzzle band covers the last 3.5 px of the barrel, extends 1 px past its end, and is 1.2
    // px wider than the barrel on each side.
    RoundedRectPath(cr, front - 3.5, -thick / 2 - 1.2, 4.5, thick + 2.4, 1.2);
    Solid(cr, cannon ? palette::kGold : palette::kCyan, 0, -thick, 0, thick, 1.0);
    double gripX = cannon ? -2 : -1.5;
    // The grip hangs below the barrel just behind the base, where the hand or shoulder holds it.
    RoundedRectPath(cr, gripX, thick / 2 - 0.5, cannon ? 4 : 3.2, cannon ? 4 : 4.5, 1);
    Solid(cr, palette::kSteelDark, 0, 0, 0, 4, 1.0);
    cairo_restore(cr);
}

} // namespace

Point2 LimbEnd(Point2 from, double angleDegrees, double length)
{
    // Angle 0 points straight down and 90 points left: from (0, 0), angle 90 and length 7 give
    // (-7, 0).
    return {from.x - std::sin(Rad(angleDegrees)) * length,
            from.y + std::cos(Rad(angleDegrees)) * length};
}

Point2 Neck(const HeroPose& pose)
{
    return LimbEnd({pose.hipX, pose.hipY}, 180 + pose.lean, kTorso);
}

Point2 Shoulder(const HeroPose& pose)
{
    // The shoulder is 2 px short of the neck along the same torso line.
    return LimbEnd({pose.hipX, pose.hipY}, 180 + pose.lean, kTorso - 2);
}

Point2 HeadCentre(const HeroPose& pose)
{
    // The head centre is kHeadRadius - 1 beyond the neck, so the helmet overlaps the neck by 1 px.
    return LimbEnd(Neck(pose), 180 + pose.lean, kHeadRadius - 1);
}

void DrawHero(cairo_t* cr, const HeroPose& pose, const HeroLook& look)
{
    // Each part is painted over the ones drawn before it, so the call order sets which part is in
    // front. Saving here means the line caps, widths and sources the parts set do not leak to the
    // caller.
    cairo_save(cr);
    if (pose.fromBehind)
    {
        Leg(cr, pose, look, pose.backLeg, true);
        Leg(cr, pose, look, pose.frontLeg, false);
        Torso(cr, pose, look);
        Backpack(cr, pose, look);
        // From behind, the cannon sits under the helmet and both arms.
        if (pose.gear == Gear::Cannon)
            GearItem(cr, pose);
        Helmet(cr, pose, look);
        Arm(cr, pose, look, pose.backArm, true);
        Arm(cr, pose, look, pose.frontArm, false);
        if (pose.gear == Gear::Gun)
            GearItem(cr, pose);
    }
    else
    {
        // In the side view the back arm and leg go first, behind the body.
        Arm(cr, pose, look, pose.backArm, true);
        Leg(cr, pose, look, pose.backLeg, true);
        Backpack(cr, pose, look);
        Torso(cr, pose, look);
        Leg(cr, pose, look, pose.frontLeg, false);
        Helmet(cr, pose, look);
        // The cannon goes before the front arm so the arm covers it; the gun goes after so it sits
        // over the hand.
        if (pose.gear == Gear::Cannon)
            GearItem(cr, pose);
        Arm(cr, pose, look, pose.frontArm, false);
        if (pose.gear == Gear::Gun)
            GearItem(cr, pose);
    }
    cairo_restore(cr);
}

HeroLook OttoLook()
{
    // Starts from the default look, so charred and longHair stay false.
    HeroLook look;
    look.suit = Rgb{0.55, 0.35, 0.75};
    look.suitShade = Rgb{0.30, 0.18, 0.45};
    look.accent = palette::kGreen;
    look.visor = Rgb{1.0, 0.3, 0.2};
    return look;
}
