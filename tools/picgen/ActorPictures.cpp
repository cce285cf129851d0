// ActorPictures.cpp: the enemies, machines and characters of the boards: robots, darts,
// saucers, squids, the walking bomb, the villain, the princess and the board machinery.
#include "HeroFigure.h"
#include "HeroPoses.h"
#include "Paint.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

// kRobot fills the torso and the lower piston of each limb, and kRobotDark fills the upper piston
// and the face panel. kRobotEye is also the glow in the walking bomb's middle.
constexpr Rgb kRobot{0.55, 0.92, 0.60};
constexpr Rgb kRobotDark{0.18, 0.40, 0.30};
constexpr Rgb kRobotEye{1.0, 0.15, 0.15};

// Converts degrees to the radians that cairo_rotate takes, so Rad(-80) is about -1.396 and
// Rad(270) about 4.712.
double Rad(double degrees)
{
    return degrees * kPi / 180;
}

// The security robot is squat: feet 20 pixels below its position, its siren 11 above it.
constexpr double kRobotLeg = 6.2, kRobotBody = 13, kRobotHead = 7;

// Draws a limb as two bars: a to b in kRobotDark at full width, then b to c in kRobot one pixel
// thinner, with a steel ball over the joint b at 0.45 of the width. For a leg of width 4.5 that
// gives a 3.5-wide lower bar and a joint ball of radius about 2.0.
void Piston(cairo_t* cr, Point2 a, Point2 b, Point2 c, double width)
{
    Bar(cr, a.x, a.y, b.x, b.y, width, kRobotDark);
    Bar(cr, b.x, b.y, c.x, c.y, width - 1, kRobot);
    Ball(cr, b.x, b.y, width * 0.45, palette::kSteel, 0.8);
}

// Lengths and thickness of a robot limb's two pistons.
struct PistonLimb
{
    // upper and lower are the lengths from start to joint and from joint to end, passed to
    // LimbEnd. width is the upper piston's thickness; the lower one is drawn one pixel thinner.
    double upper, lower, width;
};
// The legs use kRobotLeg for both pistons, 12.4 in all, which DrawRobot and Carried subtract from
// the feet row to find the hip. The arms reuse kUpperArm and kForearm.
constexpr PistonLimb kRobotLegSize{kRobotLeg, kRobotLeg, 4.5};
constexpr PistonLimb kRobotArmSize{kUpperArm, kForearm, 3.5};

// A robot limb bent at the angles of the hero's matching limb, the back one (side 0)
// mirrored when seen from behind; returns where the limb ends.
Point2 RobotLimb(cairo_t* cr, const HeroPose& pose, int side, const Limb& limb, Point2 start,
                 const PistonLimb& size)
{
    // Negating both angles mirrors the back limb only when the pose is seen from behind. In every
    // other case both limbs keep the hero's angles.
    double sign = pose.fromBehind && side == 0 ? -1 : 1;
    // The knee or elbow is found from the start point, the upper angle and the upper length, and
    // the end is then found from that joint. The returned point is the tip of the lower piston,
    // where the caller adds a foot or a hand.
    Point2 joint = LimbEnd(start, limb.upper * sign, size.upper);
    Point2 end = LimbEnd(joint, limb.lower * sign, size.lower);
    Piston(cr, start, joint, end, size.width);
    return end;
}

// The back leg (side 0) is drawn before the front leg (side 1), so the front one covers it where
// they cross.
void RobotLegs(cairo_t* cr, const HeroPose& pose, Point2 hip)
{
    for (int side = 0; side < 2; ++side)
    {
        // Hips spread 4 to each side when seen from behind, or 1.5 otherwise. The back leg always
        // sits on the +x side and the front leg on the -x side.
        Point2 h{hip.x + (pose.fromBehind ? (side ? -4 : 4) : (side ? -1.5 : 1.5)), hip.y};
        Point2 foot =
            RobotLimb(cr, pose, side, side ? pose.frontLeg : pose.backLeg, h, kRobotLegSize);
        // The foot runs from 4.5 behind to 3.5 ahead of the leg's end, and from 1.5 above to 2
        // below it.
        RoundedRectPath(cr, foot.x - 4.5, foot.y - 1.5, 8, 3.5, 1.2);
        Solid(cr, palette::kSteelDark, 0, foot.y - 2, 0, foot.y + 2, 1.0);
    }
}

void RobotArms(cairo_t* cr, const HeroPose& pose, Point2 shoulder)
{
    for (int side = 0; side < 2; ++side)
    {
        // Shoulders sit 10 to each side when seen from behind. Otherwise the back arm starts 4
        // right of the given shoulder point and the front arm 3 left of it.
        Point2 s{shoulder.x + (pose.fromBehind ? (side ? -10 : 10) : (side ? -3 : 4)), shoulder.y};
        Point2 hand =
            RobotLimb(cr, pose, side, side ? pose.frontArm : pose.backArm, s, kRobotArmSize);
        // Each hand is a steel disc of radius 2.4 on the end of the forearm.
        cairo_arc(cr, hand.x, hand.y, 2.4, 0, 2 * kPi);
        Solid(cr, palette::kSteelDark, hand.x - 2, hand.y - 2, hand.x + 2, hand.y + 2, 1.0);
    }
}

// The torso starts 13 above the hip and its rect is 15 tall, so it reaches 2 below the hip and
// covers the tops of the legs, which DrawRobot has already drawn.
void RobotBody(cairo_t* cr, const HeroPose& pose, Point2 hip)
{
    double top = hip.y - kRobotBody;
    RoundedRectPath(cr, hip.x - 10, top, 20, kRobotBody + 2, 4);
    Solid(cr, kRobot, hip.x - 10, top, hip.x + 10, hip.y, 1.5);
    RoundedRectPath(cr, hip.x - 6, top + 3, 12, 5, 1.5);
    SetColor(cr, kRobotDark);
    cairo_fill(cr);
    // Three indicator lights sit 4 apart on the dark panel, with only the middle one gold.
    for (int i = 0; i < 3; ++i)
    {
        cairo_arc(cr, hip.x - 4 + i * 4, top + 5.5, 1, 0, 2 * kPi);
        SetColor(cr, i == 1 ? palette::kGold : palette::kGreen);
        cairo_fill(cr);
    }
    // cairo's y axis points down, so the arc from pi to 2*pi is the upper half circle. This makes
    // a dome of radius 7 on the torso's top edge, closed along its base.
    cairo_arc(cr, hip.x, top + 1, kRobotHead, kPi, 2 * kPi);
    cairo_close_path(cr);
    Solid(cr, palette::kSteel, hip.x - 7, top - 6, hip.x + 7, top + 1, 1.4);
    // The red eye is left off for poses seen from behind.
    if (!pose.fromBehind)
    {
        Glow(cr, hip.x - 3, top - 2, 4, kRobotEye, 0.95);
        cairo_arc(cr, hip.x - 3, top - 2, 1.4, 0, 2 * kPi);
        SetColor(cr, palette::kWhite);
        cairo_fill(cr);
    }
    // The orange siren is a 5-by-4 block from top - 10 to top - 6, just above the 7-pixel dome.
    RoundedRectPath(cr, hip.x - 2.5, top - kRobotHead - 3, 5, 4, 1.5);
    Solid(cr, palette::kOrange, 0, top - 10, 0, top - 5, 1.0);
}

// Draws the robot with its feet on row `feetRow`, on the hero's limb angles.
void DrawRobot(cairo_t* cr, const HeroPose& pose, double feetRow)
{
    // The hip sits 12.4 above the feet and then moves by the pose's hip offset from standing, so a
    // crouching run pose lowers the whole body. With feetRow 47.5 and a standing pose the hip
    // lands at 35.1, the torso top at 22.1 and the shoulders at 25.1.
    Point2 hip{pose.hipX, feetRow - 2 * kRobotLeg + (pose.hipY - kStandingHipY)};
    // Legs, then body, then arms: the torso hides the leg tops, and the arms are drawn over the
    // torso.
    RobotLegs(cr, pose, hip);
    RobotBody(cr, pose, hip);
    RobotArms(cr, pose, {hip.x, hip.y - kRobotBody + 3});
}

// The caught hero, held over the robot's head or slung on its back while it climbs.
void Carried(cairo_t* cr, double feetRow, bool climbing)
{
    // top is the torso's top edge, as in DrawRobot for a standing pose. The hero drawing's point
    // (27, 30) is moved to x 27, at 14 above that edge when held overhead or 4 below it when slung
    // on the back. The drawing is then shrunk to 0.55 and tipped -80 or -30 degrees. With feetRow
    // 74.5, top is 49.1 and the overhead anchor is at (27, 35.1).
    double top = feetRow - 2 * kRobotLeg - kRobotBody;
    cairo_save(cr);
    cairo_translate(cr, 27, climbing ? top + 4 : top - 14);
    cairo_scale(cr, 0.55, 0.55);
    cairo_rotate(cr, Rad(climbing ? -30 : -80));
    cairo_translate(cr, -27, -30);
    DrawHero(cr, StandPose());
    cairo_restore(cr);
}

// Raises both robot arms high enough to hold the hero overhead. The back arm's angles are the
// negatives of the front arm's.
HeroPose CarryPose(HeroPose pose)
{
    pose.frontArm = {160, 175};
    pose.backArm = {-160, -175};
    return pose;
}

// Darts point up, down, left, right in frames 0 to 3.
void Dart(cairo_t* cr, const Frame& f, Rgb body, Rgb fins)
{
    // f.index picks the turn, so the table covers frames 0 to 3. The dart is drawn nose up at (0,
    // -14), and cairo turns clockwise on screen, so 270 degrees points the nose left and 90 points
    // it right.
    static const double kTurn[] = {0, 180, 270, 90};
    double c = f.width / 2;
    cairo_save(cr);
    cairo_translate(cr, c, c);
    cairo_rotate(cr, Rad(kTurn[f.index]));
    // The exhaust glow sits at the tail, 10 below the centre before the turn, so it always trails
    // the nose.
    Glow(cr, 0, 10, 7, palette::kOrange, 0.8);
    cairo_move_to(cr, -6, 10);
    cairo_line_to(cr, -2, 2);
    cairo_line_to(cr, 2, 2);
    cairo_line_to(cr, 6, 10);
    cairo_close_path(cr);
    Solid(cr, fins, -6, 2, 6, 10, 1.2);
    cairo_move_to(cr, 0, -14);
    cairo_curve_to(cr, 5, -6, 4, 6, 3, 9);
    cairo_line_to(cr, -3, 9);
    cairo_curve_to(cr, -4, 6, -5, -6, 0, -14);
    cairo_close_path(cr);
    Solid(cr, body, -4, -14, 4, 9, 1.3);
    cairo_restore(cr);
}

void Cog(cairo_t* cr, const Frame& f, Rgb color, int teeth)
{
    // The outline is 2*teeth arcs, each pi/teeth wide, alternating between radius r and 0.84 r.
    // cairo joins consecutive arcs with straight lines, which gives square teeth; with 12 teeth
    // each arc spans 15 degrees.
    double c = f.width / 2, r = c - 2;
    for (int i = 0; i < teeth * 2; ++i)
    {
        double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
        double rr = (i % 2 == 0) ? r : r * 0.84;
        cairo_arc(cr, c, c, rr, a0, a1);
    }
    cairo_close_path(cr);
    // The hub circle is traced in the opposite direction to the outline, so a nonzero-winding fill
    // leaves it as a hole.
    cairo_arc_negative(cr, c, c, r * 0.3, 2 * kPi, 0);
    Solid(cr, color, 0, 0, f.width, f.width, 2.0);
    // Six holes, 60 degrees apart, sit at 0.58 r with radius 0.11 r and are filled in
    // semi-transparent ink.
    for (int i = 0; i < 6; ++i)
    {
        double a = i * kPi / 3;
        cairo_arc(cr, c + std::cos(a) * r * 0.58, c + std::sin(a) * r * 0.58, r * 0.11, 0, 2 * kPi);
    }
    SetColor(cr, palette::kInk, 0.6);
    cairo_fill(cr);
}

void Saucer(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // The upper half of a circle of radius 12 forms the dome. The hull below it is a unit circle
    // scaled to half-width c - 2 and half-height 8 at y 25, so its bounds are y 17 to 33, the
    // range passed to Solid.
    cairo_arc(cr, c, 20, 12, kPi, 2 * kPi);
    cairo_close_path(cr);
    ShadePreserve(cr, palette::kIce, palette::kVisorDark, c - 10, 8, c + 10, 20);
    Ink(cr, 1.4);
    cairo_save(cr);
    cairo_translate(cr, c, 25);
    cairo_scale(cr, c - 2, 8);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Solid(cr, palette::kPurple, 2, 17, f.width - 2, 33, 1.6);
    // Five gold lights, 12 apart, sit across the hull at y 26.
    for (int i = -2; i <= 2; ++i)
        Glow(cr, c + i * 12, 26, 3.5, palette::kGold, 1.0);
}

// The saucer's ring of lights chasing round over 11 frames, white so that the game's beam
// colour tints it.
void SaucerRing(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    for (int i = 0; i < 11; ++i)
    {
        // Adding f.Cycle() to every light's angle turns the whole ring by the same amount, so over
        // the frames each light travels round the ellipse.
        double a = 2 * kPi * (i / 11.0 + f.Cycle());
        // The ellipse leaves 5 pixels at each side and 4 at top and bottom, so the glows are not
        // cut off at the frame edge.
        double x = c + std::cos(a) * (c - 5), y = f.height / 2 + std::sin(a) * (f.height / 2 - 4);
        // Among i = 0..10, every third light (0, 3, 6 and 9) is bigger and brighter, so the ring
        // shows four bright lights moving along it.
        bool lit = i % 3 == 0;
        Glow(cr, x, y, lit ? 5.5 : 3.5, palette::kWhite, lit ? 1.0 : 0.6);
    }
}

// The ray emitter that slides down out of the saucer's belly.
void Emitter(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // The emitter tapers from 8 wide at the frame top to 5 wide at 6 above the bottom, where the
    // green glow marks its tip.
    cairo_move_to(cr, c - 4, 0);
    cairo_line_to(cr, c + 4, 0);
    cairo_line_to(cr, c + 2.5, f.height - 6);
    cairo_line_to(cr, c - 2.5, f.height - 6);
    cairo_close_path(cr);
    Solid(cr, palette::kSteel, c - 4, 0, c + 4, 0, 1.0);
    Glow(cr, c, f.height - 4, 4, palette::kGreen, 1.0);
}

void Tray(cairo_t* cr, const Frame& f)
{
    // The tray is a trapezoid that narrows from 2 pixels inside each side at the top to 6 inside
    // at the bottom.
    cairo_move_to(cr, 1, 3);
    cairo_line_to(cr, f.width - 1, 3);
    cairo_line_to(cr, f.width - 6, f.height - 2);
    cairo_line_to(cr, 6, f.height - 2);
    cairo_close_path(cr);
    Solid(cr, palette::kSteel, 0, 3, 0, f.height, 1.4);
}

// A bomb tumbling as it falls: a full turn over the frames.
void FallingBomb(cairo_t* cr, const Frame& f)
{
    // The rotation is about the frame centre, so the bomb tumbles in place. The cap on top turns
    // with the 12-radius ball beneath it.
    cairo_save(cr);
    cairo_translate(cr, f.width / 2, f.height / 2);
    cairo_rotate(cr, f.Cycle() * 2 * kPi);
    RoundedRectPath(cr, -3, -15, 6, 5, 1.5);
    Solid(cr, palette::kSteelDark, 0, -15, 0, -10, 1.0);
    Ball(cr, 0, 2, 12, Rgb{0.3, 0.3, 0.4}, 1.5);
    cairo_restore(cr);
}

// The bombed board turns the big fan about a point 17 px below its picture's middle: its hub
// sits there, so that it turns in place.
constexpr double kBigFanHubDrop = 17;

// The big fan behind the windy boards: three broad blades round a gold hub that lies
// kBigFanHubDrop below the picture's middle, where the boards turn it.
void BigFan(cairo_t* cr, const Frame& f)
{
    // The hub sits kBigFanHubDrop below the picture's middle. reach is 95% of the half-width less
    // that drop; a 100-pixel-wide frame would give (50 - 17) * 0.95 = 31.35.
    double c = f.width / 2;
    double cy = f.height / 2 + kBigFanHubDrop;
    double reach = (c - kBigFanHubDrop) * 0.95;
    for (int i = 0; i < 3; ++i)
    {
        cairo_save(cr);
        cairo_translate(cr, c, cy);
        // Each blade is a unit circle centred at (0.5, 0), so it runs from the hub out to reach
        // along its own turned x axis and is 0.3 of that across. The three blades are 120 degrees
        // apart.
        cairo_rotate(cr, i * 2 * kPi / 3);
        cairo_scale(cr, reach, reach * 0.3);
        cairo_arc(cr, 0.5, 0, 0.5, 0, 2 * kPi);
        cairo_restore(cr);
        Solid(cr, palette::kSteelDark, c - 10, cy - 10, c + 10, cy + 10, 1.2);
    }
    // The hub ball is drawn last so it covers where the blades meet.
    Ball(cr, c, cy, 12, palette::kGold, 1.2);
}

void WagonWheel(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // Twelve spokes, 30 degrees apart and 6 wide, run from the centre to c - 10, just inside the
    // rim.
    for (int i = 0; i < 12; ++i)
    {
        double a = i * kPi / 6;
        Bar(cr, c, c, c + std::cos(a) * (c - 10), c + std::sin(a) * (c - 10), 6,
            palette::kSpaceLight);
    }
    // The rim is stroked twice on the same path: 14 wide in ink, then 10 wide in panel light. That
    // leaves a 2-pixel dark edge on each side of the light ring.
    cairo_arc(cr, c, c, c - 8, 0, 2 * kPi);
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, 14);
    cairo_stroke_preserve(cr);
    SetColor(cr, palette::kPanelLight);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    // The hub ball of radius 18 covers the spokes' inner ends.
    Ball(cr, c, c, 18, palette::kPanelLight, 2);
}

// The hot steel ball: pale steel, which the game tints with the ball's heat (yellow-white,
// orange, dull red), as large as the ball burns (radius 12) so what shows is what kills.
constexpr double kSteelBallRadius = 13;

void SteelBall(cairo_t* cr, const Frame& f)
{
    // The ball is drawn in near-white, centred in the frame at radius kSteelBallRadius.
    Ball(cr, f.width / 2, f.height / 2, kSteelBallRadius, Rgb{0.97, 0.95, 0.92}, 1.4);
}

// A darker seam round the ball, which turns as it rolls.
void SteelBand(cairo_t* cr, const Frame& f)
{
    // The clip to 0.7 inside the ball's radius keeps the band's straight ends inside the ball's
    // outline. cairo_save and cairo_restore remove the clip again for later drawing.
    double c = f.width / 2;
    cairo_save(cr);
    cairo_arc(cr, c, c, kSteelBallRadius - 0.7, 0, 2 * kPi);
    cairo_clip(cr);
    // A 5-pixel dark stripe runs across the centre, with a 1-pixel white line along its top edge.
    cairo_rectangle(cr, 0, c - 2.5, f.width, 5);
    SetColor(cr, Mix(palette::kSteelDark, palette::kInk, 0.3), 0.55);
    cairo_fill(cr);
    cairo_rectangle(cr, 0, c - 2.5, f.width, 1);
    SetColor(cr, palette::kWhite, 0.5);
    cairo_fill(cr);
    cairo_restore(cr);
}

// A jellyfish pulsing over its frames: the bell squeezes and the tentacles trail.
void ManOWar(cairo_t* cr, const Frame& f)
{
    // pulse runs from -1 to 1. At pulse 1 the bell is 15 wide by 19 tall; at -1 it is 21 wide by
    // 13 tall. Its width and height always move in opposite directions.
    double c = f.width / 2, pulse = std::sin(f.Cycle() * 2 * kPi);
    double bellW = 18 - 3 * pulse, bellH = 16 + 3 * pulse;
    // Five tentacles, 5 apart, hang from y 24 to y 62. Each gets a phase offset of i, so they do
    // not sway together. They are drawn before the bell, which covers their tops.
    for (int i = -2; i <= 2; ++i)
    {
        double x = c + i * 5;
        cairo_move_to(cr, x, 24);
        cairo_curve_to(cr, x + 4 * std::sin(f.Cycle() * 6.28 + i), 38, x - 4, 48, x + 2 * pulse,
                       62);
    }
    SetColor(cr, palette::kMagenta, 0.85);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_save(cr);
    cairo_translate(cr, c, 26);
    cairo_scale(cr, bellW, bellH);
    cairo_arc(cr, 0, 0, 1, kPi, 2 * kPi);
    cairo_restore(cr);
    cairo_close_path(cr);
    Solid(cr, Rgb{0.85, 0.45, 1.0}, c - bellW, 26 - bellH, c + bellW, 26, 1.4);
    Glow(cr, c - 5, 18, 5, palette::kWhite, 0.7);
}

// The squid, head up with tentacles below; its tentacles swim through the frames.
void Squid(cairo_t* cr, const Frame& f, bool jumping)
{
    // A jumping squid's tentacles fan out from 2 to 6 apart as f.Progress() moves on. A swimming
    // squid's spread swings between 3 and 7 with the sine of the cycle.
    double c = f.width / 2, s = std::sin(f.Cycle() * 2 * kPi);
    double spread = jumping ? 2 + 4 * f.Progress() : 5 + 2 * s;
    for (int i = -2; i <= 2; ++i)
    {
        cairo_move_to(cr, c + i * 3, 26);
        cairo_curve_to(cr, c + i * spread, 36, c + i * spread * 1.4 + 3 * s, 42,
                       c + i * spread * 1.6, 46);
    }
    // Each tentacle is stroked 4.5 wide in ink, then 2.5 wide in colour on the same path, which
    // leaves an ink outline about one pixel wide.
    SetColor(cr, palette::kInk);
    cairo_set_line_width(cr, 4.5);
    cairo_stroke_preserve(cr);
    SetColor(cr, Rgb{1.0, 0.5, 0.4});
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, c, 2);
    cairo_curve_to(cr, c + 14, 10, c + 12, 26, c + 9, 28);
    cairo_line_to(cr, c - 9, 28);
    cairo_curve_to(cr, c - 12, 26, c - 14, 10, c, 2);
    cairo_close_path(cr);
    Solid(cr, palette::kFire, c - 12, 2, c + 12, 28, 1.5);
    // Two eyes sit 4 to each side of the centre, with the pupil 1 pixel below the eye's centre.
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_arc(cr, c + side * 4, 20, 3, 0, 2 * kPi);
        Solid(cr, palette::kWhite, 0, 17, 0, 23, 1.0);
        cairo_arc(cr, c + side * 4, 21, 1.3, 0, 2 * kPi);
        SetColor(cr, palette::kInk);
        cairo_fill(cr);
    }
}

// The hero drawing's point (27, 27) is placed on the frame centre and scaled from there. With
// squash 1 the hero is 1.3 times as wide and 0.65 times as tall; with squash 0 it keeps its size.
// A tinted disc at 45% opacity is then laid over it.
void HeroInside(cairo_t* cr, const Frame& f, Rgb tint, double squash)
{
    cairo_save(cr);
    cairo_translate(cr, f.width / 2, f.height / 2);
    cairo_scale(cr, 1 + squash * 0.3, 1 - squash * 0.35);
    cairo_translate(cr, -27, -27);
    DrawHero(cr, StandPose());
    cairo_restore(cr);
    cairo_arc(cr, f.width / 2, f.height / 2, f.width / 2 - 2, 0, 2 * kPi);
    SetColor(cr, tint, 0.45);
    cairo_fill(cr);
}

// The walking bomb: a bomb body on the hero's running or climbing legs. The game draws it 5
// pixels below the walker's position, so its feet stand 15.5 below the frame's centre.
constexpr double kFootBombHip = 31, kFootBombLeg = 6.2;

void FootBomb(cairo_t* cr, const Frame& f, bool ladder)
{
    // The legs follow the hero's climb or run cycle, so the walking bomb steps in time with the
    // hero.
    HeroPose pose = ladder ? ClimbPose(f.Cycle(), false) : RunPose(f.Cycle());
    for (const Limb* leg : {&pose.backLeg, &pose.frontLeg})
    {
        // On ladders the back leg's angles are negated, as for the robot's back limbs seen from
        // behind.
        double sign = ladder && leg == &pose.backLeg ? -1 : 1;
        // Both legs hang from (hipX, 31) with two 6.2-pixel segments each, so a fully stretched
        // leg ends 12.4 below the hip.
        Point2 hip{pose.hipX, kFootBombHip};
        Point2 knee = LimbEnd(hip, leg->upper * sign, kFootBombLeg);
        Point2 foot = LimbEnd(knee, leg->lower * sign, kFootBombLeg);
        Bar(cr, hip.x, hip.y, knee.x, knee.y, 3.6, palette::kOrange);
        Bar(cr, knee.x, knee.y, foot.x, foot.y, 3.6, palette::kOrange);
        cairo_arc(cr, foot.x - 1, foot.y, 3, 0, 2 * kPi);
        Solid(cr, palette::kHeroRed, foot.x - 3, foot.y - 3, foot.x + 3, foot.y + 3, 1.0);
    }
    if (ladder)
    {
        for (double side : {-1.0, 1.0})
        {
            // The two climbing arms move with opposite sine signs, so one reaches up by up to 4
            // pixels as the other reaches down.
            double reach = std::sin(f.Cycle() * 2 * kPi) * 4 * side;
            Bar(cr, 27 + side * 8, 24, 27 + side * 12, 8 + reach, 3, palette::kSteelDark);
        }
    }
    // The body is drawn last, at 13 above the hip, so it covers the legs' and arms' tops.
    Ball(cr, 27, kFootBombHip - 13, 11, Rgb{0.3, 0.3, 0.42}, 1.6);
    Glow(cr, 27, kFootBombHip - 13, 5, kRobotEye, 0.9);
}

// Only the suit, shade, accent, visor and hair are set; every other part of the look keeps its
// HeroLook default.
HeroLook PrincessLook()
{
    HeroLook look;
    look.suit = Rgb{1.0, 0.75, 0.9};
    look.suitShade = Rgb{0.85, 0.45, 0.7};
    look.accent = palette::kMagenta;
    look.visor = Rgb{0.9, 0.95, 1.0};
    look.longHair = true;
    return look;
}

// The dragon lizard: frame 0 standing, 1 breathing fire (mouth open), 2 leaping. The first
// strip faces right, the second left. The game centres it 36 pixels above its feet, and its
// fireballs leave 60 pixels ahead of it and 35 above its feet, where the mouth is.
void Lizard(cairo_t* cr, const Frame& f, bool left)
{
    cairo_save(cr);
    // Moving by the width and then scaling x by -1 maps each x to width - x. The same drawing
    // therefore serves the left-facing strip.
    if (left)
    {
        cairo_translate(cr, f.width, 0);
        cairo_scale(cr, -1, 1);
    }
    // On the leap frame (index 2) the body, neck and tail are raised 6 pixels.
    double lift = f.index == 2 ? -6 : 0;
    double feet = f.height - 1.5;
    // Tail.
    cairo_move_to(cr, 40, 48 + lift);
    cairo_curve_to(cr, 24, 50 + lift, 12, 58, 2, 44);
    cairo_curve_to(cr, 14, 62, 30, 60 + lift, 44, 58 + lift);
    cairo_close_path(cr);
    Solid(cr, palette::kGreen, 2, 44, 44, 62, 1.6);
    // Legs: planted, or tucked in a leap.
    for (int leg = 0; leg < 2; ++leg)
    {
        double x = 52 + leg * 30;
        // A planted foot sits 3 behind its hip and 2 above the frame's foot line; a tucked one
        // sits 8 behind and 10 above it. For leg 0 (x = 52) that is (49, feet - 2) standing and
        // (44, feet - 10) leaping.
        double footX = f.index == 2 ? x - 8 : x - 3, footY = f.index == 2 ? feet - 10 : feet - 2;
        Bar(cr, x, 54 + lift, footX, footY, 6, palette::kGreenDark);
        RoundedRectPath(cr, footX - 5, footY - 2, 10, 4, 2);
        Solid(cr, palette::kGreenDark, 0, footY - 2, 0, footY + 2, 1.0);
    }
    // Body and neck up to the head.
    cairo_move_to(cr, 38, 50 + lift);
    cairo_curve_to(cr, 50, 36 + lift, 84, 34 + lift, 96, 40 + lift);
    cairo_curve_to(cr, 104, 44 + lift, 100, 60 + lift, 86, 60 + lift);
    cairo_curve_to(cr, 70, 62 + lift, 48, 62 + lift, 38, 50 + lift);
    cairo_close_path(cr);
    Solid(cr, palette::kGreen, 40, 34, 100, 62, 1.8);
    // Five gold spines, 9 apart, run along the back from x 52.
    for (int i = 0; i < 5; ++i)
    {
        double x = 52 + i * 9;
        cairo_move_to(cr, x - 4, 38 + lift);
        cairo_line_to(cr, x, 30 + lift);
        cairo_line_to(cr, x + 4, 37 + lift);
        cairo_close_path(cr);
        Solid(cr, palette::kGold, x - 4, 30, x + 4, 38, 1.0);
    }
    // With the mouth open on frame 1, the jaw tips sit at hy - 5 and hy + 7 instead of hy - 1 and
    // hy + 3, a gap of 12 pixels rather than 4. An orange glow fills the mouth.
    bool open = f.index == 1;
    double hx = 110, hy = 37;
    cairo_move_to(cr, 94, hy - 6);
    cairo_curve_to(cr, 104, hy - 12, 118, hy - 10, 125, hy - (open ? 5 : 1));
    cairo_line_to(cr, 104, hy + 1);
    cairo_line_to(cr, 125, hy + (open ? 7 : 3));
    cairo_curve_to(cr, 116, hy + 10, 100, hy + 10, 94, hy + 6);
    cairo_close_path(cr);
    Solid(cr, palette::kGreen, 94, hy - 12, 126, hy + 10, 1.6);
    if (open)
        Glow(cr, 122, hy + 1, 8, palette::kOrange, 0.9);
    cairo_arc(cr, hx - 2, hy - 5, 2.6, 0, 2 * kPi);
    Solid(cr, palette::kGold, 0, hy - 8, 0, hy - 2, 1.0);
    cairo_restore(cr);
}

void Eyeball(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    Ball(cr, c, c, c - 2, palette::kWhite, 1.6);
    SetColor(cr, Rgb{0.9, 0.2, 0.2}, 0.7);
    cairo_set_line_width(cr, 0.8);
    // Six red veins, 60 degrees apart, run from 3 to 10 pixels inside the rim, each bent 0.2
    // radians along its length.
    for (int i = 0; i < 6; ++i)
    {
        double a = i * kPi / 3 + 0.3;
        cairo_move_to(cr, c + std::cos(a) * (c - 3), c + std::sin(a) * (c - 3));
        cairo_line_to(cr, c + std::cos(a + 0.2) * (c - 10), c + std::sin(a + 0.2) * (c - 10));
    }
    cairo_stroke(cr);
}

void Pupil(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // The green iris nearly fills the frame, and the ink pupil covers 0.45 of the half-width.
    cairo_arc(cr, c, c, c - 1, 0, 2 * kPi);
    Solid(cr, palette::kGreen, 0, 0, f.width, f.width, 1.0);
    cairo_arc(cr, c, c, c * 0.45, 0, 2 * kPi);
    SetColor(cr, palette::kInk);
    cairo_fill(cr);
}

void HoloCamera(cairo_t* cr, const Frame& f)
{
    // The steel body leaves 8 pixels at the top for the red tab. The lens and cyan glow sit 1
    // pixel below the frame centre.
    RoundedRectPath(cr, 4, 8, f.width - 8, f.height - 14, 5);
    Solid(cr, palette::kSteel, 4, 8, f.width - 4, f.height, 1.6);
    cairo_arc(cr, f.width / 2, f.height / 2 + 1, 10, 0, 2 * kPi);
    Solid(cr, palette::kVisorDark, 0, 14, 0, 36, 1.4);
    Glow(cr, f.width / 2, f.height / 2 + 1, 7, palette::kCyan, 1.0);
    RoundedRectPath(cr, 10, 2, 14, 8, 2);
    Solid(cr, palette::kHeroRed, 10, 2, 24, 10, 1.2);
}

void Barrel(cairo_t* cr, const Frame& f, bool withHero)
{
    double c = f.width / 2;
    // The drum runs from y 6 to 8 above the bottom, with gold hoops at y 14 and 44. Its open top
    // is an ellipse 12 by 4 at y 7, drawn in ink.
    RoundedRectPath(cr, c - 12, 6, 24, f.height - 14, 6);
    Solid(cr, palette::kSteelDark, c - 12, 6, c + 12, f.height, 1.8);
    for (double y : {14.0, 44.0})
    {
        cairo_rectangle(cr, c - 12, y, 24, 4);
        Solid(cr, palette::kGold, 0, y, 0, y + 4, 1.0);
    }
    cairo_save(cr);
    cairo_translate(cr, c, 7);
    cairo_scale(cr, 12, 4);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Solid(cr, palette::kInk, c - 12, 3, c + 12, 11, 1.2);
    // In the version with the hero, a white head and visor sit in the barrel's mouth.
    if (withHero)
    {
        Ball(cr, c, 4, 6, palette::kWhite, 1.2);
        cairo_arc(cr, c - 2, 5, 3, 0, 2 * kPi);
        SetColor(cr, palette::kVisor);
        cairo_fill(cr);
    }
}

void Plate(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    cairo_arc(cr, c, c, c - 3, 0, 2 * kPi);
    Solid(cr, palette::kPanelLight, 0, 0, f.width, f.width, 2.0);
    // Eight rivets, 45 degrees apart, sit 10 pixels inside the plate's centre radius.
    for (int i = 0; i < 8; ++i)
    {
        double a = i * kPi / 4;
        Ball(cr, c + std::cos(a) * (c - 10), c + std::sin(a) * (c - 10), 2.2, palette::kSteel, 0);
    }
}

// Phage: a green blob with a ring of feelers and a toothy mouth at the top, which the game
// turns to its heading; frame 0 bites open, frame 1 shut.
void Phage(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    for (int i = 0; i < 9; ++i)
    {
        // Nine feelers are spread 40 degrees apart, starting 0.35 radians round. Odd-numbered
        // feelers are 3 pixels shorter.
        double a = i * 2 * kPi / 9 + 0.35;
        double reach = c - 2 - (i % 2) * 3;
        Bar(cr, c, c + 2, c + std::cos(a) * reach, c + 2 + std::sin(a) * reach, 2.2,
            palette::kGreenDark);
    }
    Ball(cr, c, c + 2, c * 0.62, palette::kGreen, 1.6);
    // The mouth is a wedge about straight up (-pi/2), open by this many radians to each side: 0.62
    // (about 36 degrees) on frame 0 and 0.12 (about 7 degrees) on frame 1.
    double open = f.index == 0 ? 0.62 : 0.12;
    double my = c - c * 0.1;
    cairo_move_to(cr, c, my + 4);
    cairo_arc(cr, c, my + 4, c * 0.5, -kPi / 2 - open, -kPi / 2 + open);
    cairo_close_path(cr);
    SetColor(cr, palette::kRedPieceDark);
    cairo_fill_preserve(cr);
    Ink(cr, 1.2);
    for (double side : {-1.0, 1.0})
    {
        // The eyes sit 0.36 of the half-width to each side, 3 below the centre, with the dark
        // pupil 1 pixel above each eye's middle.
        double ex = c + side * c * 0.36, ey = c + 3;
        cairo_arc(cr, ex, ey, 3.2, 0, 2 * kPi);
        SetColor(cr, palette::kWhite);
        cairo_fill(cr);
        cairo_arc(cr, ex, ey - 1, 1.5, 0, 2 * kPi);
        SetColor(cr, palette::kInk);
        cairo_fill(cr);
    }
}

void SteamJet(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // The nozzle widens from 12 across at the top to 22 across at 8 above the bottom. A 26-wide
    // base plate sits over its lower end.
    cairo_move_to(cr, c - 6, 2);
    cairo_line_to(cr, c + 6, 2);
    cairo_line_to(cr, c + 11, f.height - 8);
    cairo_line_to(cr, c - 11, f.height - 8);
    cairo_close_path(cr);
    Solid(cr, palette::kSteel, c - 11, 0, c + 11, f.height, 1.6);
    RoundedRectPath(cr, c - 13, f.height - 10, 26, 8, 2);
    Solid(cr, palette::kSteelDark, 0, f.height - 10, 0, f.height, 1.4);
}

void Crusher(cairo_t* cr, const Frame& f)
{
    double w = f.width, h = f.height;
    RoundedRectPath(cr, 4, 4, w - 8, h - 24, 6);
    Solid(cr, palette::kSteelDark, 4, 4, w - 4, h - 20, 2.0);
    // Each pass starts a new subpath with a V from the body's lower edge down to h - 2 and back.
    // The fill closes each V into its own triangular tooth. A 120-wide frame gets teeth at x 12,
    // 36, 60 and 84.
    for (double x = 12; x < w - 12; x += 24)
    {
        cairo_move_to(cr, x, h - 20);
        cairo_line_to(cr, x + 12, h - 2);
        cairo_line_to(cr, x + 24, h - 20);
    }
    cairo_close_path(cr);
    Solid(cr, palette::kSteel, 0, h - 20, 0, h, 1.6);
    // Gold bars start at x 30 and repeat every 60 while x is below w - 20; a 120-wide frame gets
    // two, at 30 and 90.
    for (double x = 30; x < w - 20; x += 60)
    {
        cairo_rectangle(cr, x, 16, 30, 8);
        Solid(cr, palette::kGold, 0, 16, 0, 24, 1.0);
    }
}

void Gem(cairo_t* cr, const Frame& f)
{
    double c = f.width / 2;
    // The cyan glow fills the whole frame behind the diamond, whose points touch 2 to 3 pixels
    // inside each edge.
    Glow(cr, c, c, c, palette::kCyan, 0.7);
    cairo_move_to(cr, c, 2);
    cairo_line_to(cr, f.width - 3, c - 2);
    cairo_line_to(cr, c, f.height - 2);
    cairo_line_to(cr, 3, c - 2);
    cairo_close_path(cr);
    Solid(cr, palette::kCyan, 3, 2, f.width - 3, f.height - 2, 1.3);
}

void Mothership(cairo_t* cr, const Frame& f)
{
    double w = f.width, h = f.height, c = w / 2;
    // The dome is the upper half of a circle of radius 0.36 h, centred at 0.45 h. The hull is an
    // ellipse with half-width c - 4 and half-height 0.2 h, centred at 0.58 h.
    cairo_arc(cr, c, h * 0.45, h * 0.36, kPi, 2 * kPi);
    cairo_close_path(cr);
    ShadePreserve(cr, palette::kIce, palette::kVisorDark, c - 40, 10, c + 40, h * 0.45);
    Ink(cr, 2.5);
    cairo_save(cr);
    cairo_translate(cr, c, h * 0.58);
    cairo_scale(cr, c - 4, h * 0.2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    Solid(cr, palette::kPurple, 4, h * 0.38, w - 4, h * 0.78, 3.0);
    // Eleven lights sit 28 apart, each 1.5 higher per step from the centre, so the outer ones sit
    // 7.5 higher. i % 2 is -1 for negative odd i, which still counts as true, so every odd
    // position is gold and every even one is cyan.
    for (int i = -5; i <= 5; ++i)
    {
        Glow(cr, c + i * 28, h * 0.6 + std::fabs(i) * -1.5, 7,
             i % 2 ? palette::kGold : palette::kCyan, 1.0);
    }
    // A 100-wide belly block from 0.74 h to 0.86 h sits under the hull, with a green glow centred
    // at 0.9 h.
    cairo_rectangle(cr, c - 50, h * 0.74, 100, h * 0.12);
    Solid(cr, palette::kSteelDark, 0, h * 0.74, 0, h * 0.86, 2.0);
    Glow(cr, c, h * 0.9, 18, palette::kGreen, 0.8);
}

void Missile(cairo_t* cr, const Frame& f)
{
    double h = f.height;
    // The missile points right, with its nose at width - 1. The exhaust glow and red tail fin are
    // at the left end.
    Glow(cr, 4, h / 2, 6, palette::kOrange, 0.9);
    cairo_move_to(cr, 6, 2);
    cairo_line_to(cr, 12, h / 2);
    cairo_line_to(cr, 6, h - 2);
    cairo_close_path(cr);
    Solid(cr, palette::kHeroRed, 6, 0, 12, h, 1.0);
    cairo_move_to(cr, f.width - 1, h / 2);
    cairo_curve_to(cr, f.width - 8, 3, 14, 4, 8, 5);
    cairo_line_to(cr, 8, h - 5);
    cairo_curve_to(cr, 14, h - 4, f.width - 8, h - 3, f.width - 1, h / 2);
    cairo_close_path(cr);
    Solid(cr, palette::kSteel, 8, 3, f.width, h - 3, 1.2);
}

// Robot strips: which pose, where its feet are in the frame, and whether it carries the hero.
template <typename PoseOf>
Painter Robot(PoseOf poseOf, double feetRow, bool carrying, bool climbing = false)
{
    // The order depends on the carry. Slung on a climbing robot's back, the hero is drawn first so
    // the robot covers him. Held overhead, the arms are raised and the hero is drawn after the
    // robot, on top of it.
    return [poseOf, feetRow, carrying, climbing](cairo_t* cr, const Frame& f) {
        HeroPose pose = poseOf(f);
        if (carrying && climbing)
            Carried(cr, feetRow, true);
        if (carrying && !climbing)
            pose = CarryPose(pose);
        DrawRobot(cr, pose, feetRow);
        if (carrying && !climbing)
            Carried(cr, feetRow, false);
    };
}

// Draws the hero figure in another look, with its pose chosen per frame by poseOf.
template <typename PoseOf>
Painter Person(PoseOf poseOf, HeroLook look)
{
    return [poseOf, look](cairo_t* cr, const Frame& f) { DrawHero(cr, poseOf(f), look); };
}

// The villain is a head taller than the hero; the game draws him 8 pixels higher (5 on
// ladders), so his feet sit on `feetRow` of his 64-pixel frames.
constexpr double kOttoScale = 1.15;

template <typename PoseOf>
Painter Otto(PoseOf poseOf, double feetRow)
{
    // The hero drawing's point (27, 51) is placed at the frame's centre column on feetRow and
    // scaled 1.15 about it. The enlarged figure therefore grows upwards from that row.
    return [poseOf, feetRow](cairo_t* cr, const Frame& f) {
        cairo_save(cr);
        cairo_translate(cr, f.width / 2, feetRow);
        cairo_scale(cr, kOttoScale, kOttoScale);
        cairo_translate(cr, -27, -51);
        DrawHero(cr, poseOf(f), OttoLook());
        cairo_restore(cr);
    };
}

// The panic pose ignores the frame, so each frame of the strip shows the same arms-up standing
// pose.
HeroPose PanicPose(const Frame&)
{
    HeroPose pose = StandPose();
    pose.frontArm = {150, 175};
    pose.backArm = {-150, -175};
    return pose;
}

} // namespace

// Each Recipe pairs a resource id with a painter called once per frame. run and climb step the
// hero's cycles with f.Cycle(), while stand ignores the frame.
std::vector<Recipe> ActorRecipes()
{
    auto run = [](const Frame& f) { return RunPose(f.Cycle()); };
    auto stand = [](const Frame&) { return StandPose(); };
    auto climb = [](const Frame& f) { return ClimbPose(f.Cycle(), false); };
    return {
        {R::BackgroundGear1,
         [](cairo_t* cr, const Frame& f) { Cog(cr, f, palette::kSpaceLight, 12); }},
        {R::SmartDart,
         [](cairo_t* cr, const Frame& f) { Dart(cr, f, palette::kHeroRed, palette::kGold); }},
        {R::PopDart,
         [](cairo_t* cr, const Frame& f) { Dart(cr, f, palette::kMagenta, palette::kCyan); }},
        {R::HarmlessDart,
         [](cairo_t* cr, const Frame& f) { Dart(cr, f, palette::kGreen, palette::kWhite); }},
        // Drawn centred at the robot's position raised by 0 (standing, climbing), 2 (running),
        // 7 (throwing) or 14 (running with the hero); the feet stay 20.5 below the position.
        {R::SecurityBotStanding, Robot(stand, 47.5, false)},
        {R::SecurityBotRun, Robot(run, 49.5, false)},
        {R::SecurityBotRunCarrying, Robot(run, 74.5, true)},
        {R::SecurityBotClimb, Robot(climb, 47.5, false)},
        {R::SecurityBotClimbCarrying, Robot(climb, 47.5, true, true)},
        {R::SecurityBotThrow,
         Robot(
             [](const Frame&) {
                 // Both arms are swung forward to 120 and 100 degrees at the shoulder for the
                 // throw.
                 HeroPose pose = StandPose();
                 pose.frontArm = {120, 150};
                 pose.backArm = {100, 140};
                 return pose;
             },
             59.5, false)},
        {R::Saucer, Saucer},
        {R::SaucerRing, SaucerRing},
        {R::SaucerLaser, Emitter},
        {R::Tray, Tray},
        {R::FallingBomb, FallingBomb},
        {R::BackgroundFan, BigFan},
        {R::SteelBall, SteelBall},
        {R::SteelBallBand, SteelBand},
        {R::BackgroundWagonWheel, WagonWheel},
        {R::ManOWar, ManOWar},
        {R::ZubConsumed,
         [](cairo_t* cr, const Frame& f) { HeroInside(cr, f, palette::kMagenta, 0); }},
        {R::Squid, [](cairo_t* cr, const Frame& f) { Squid(cr, f, false); }},
        {R::SquidJump, [](cairo_t* cr, const Frame& f) { Squid(cr, f, true); }},
        {R::ZubSqueeze, [](cairo_t* cr, const Frame& f) { HeroInside(cr, f, palette::kFire, 1); }},
        {R::FootBomb, [](cairo_t* cr, const Frame& f) { FootBomb(cr, f, false); }},
        {R::FootBombLadder, [](cairo_t* cr, const Frame& f) { FootBomb(cr, f, true); }},
        {R::OttoStanding, Otto(stand, 60.5)},
        {R::OttoRun, Otto(run, 60.5)},
        {R::OttoClimb, Otto(climb, 57.5)},
        {R::Liz0, [](cairo_t* cr, const Frame& f) { Lizard(cr, f, false); }},
        {R::Liz1, [](cairo_t* cr, const Frame& f) { Lizard(cr, f, true); }},
        {R::Eyeball, Eyeball},
        {R::EyeballPupil, Pupil},
        {R::HoloCamera, HoloCamera},
        {R::Barrel, [](cairo_t* cr, const Frame& f) { Barrel(cr, f, false); }},
        {R::BarrelZub, [](cairo_t* cr, const Frame& f) { Barrel(cr, f, true); }},
        {R::BarrelBacking, Plate},
        {R::Phage, Phage},
        {R::SteamJet, SteamJet},
        {R::Crusher, Crusher},
        {R::PrincessGanymede, Person(stand, PrincessLook())},
        {R::PrincessPanic, Person(PanicPose, PrincessLook())},
        {R::PrincessEnergize,
         [](cairo_t* cr, const Frame& f) {
             // The magenta glow is painted first, behind the figure. The princess is drawn into a
             // group and painted back at 70% opacity, so the whole figure fades evenly rather than
             // her overlapping parts showing through each other.
             Glow(cr, f.width / 2, f.height / 2, f.width / 2, palette::kMagenta, 0.6);
             cairo_push_group(cr);
             DrawHero(cr, StandPose(), PrincessLook());
             cairo_pop_group_to_source(cr);
             cairo_paint_with_alpha(cr, 0.7);
         }},
        {R::Gem, Gem},
        {R::Mothership, Mothership},
        {R::HomingMissile, Missile},
    };
}
