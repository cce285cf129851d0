// HeroPictures.cpp: the hero's 22 pictures: running, standing, climbing, sliding, jumping,
// aiming, and his deaths. All face left with the feet near the frame's bottom edge, where the
// game puts the floor 25 pixels below the frame's centre.
#include "HeroFigure.h"
#include "HeroPoses.h"
#include "Recipe.h"

#include <cmath>

namespace {

using R = ResourceId;

double Wave(double cycle)
{
    // One cycle from 0 to 1 is a full sine period: 0.25 gives 1, 0.75 gives -1.
    return std::sin(2 * kPi * cycle);
}

HeroPose WithGun(HeroPose pose, double aim)
{
    pose.gear = Gear::Gun;
    pose.aim = aim;
    // The front arm turns with the aim: aim 0 gives {85, 92}, near horizontal toward the left, and
    // aim 90 gives {166, 177.5}, pointing up.
    pose.frontArm = {85 + aim * 0.9, 92 + aim * 0.95};
    return pose;
}

HeroPose WithCannon(HeroPose pose, double aim)
{
    pose.gear = Gear::Cannon;
    pose.aim = aim;
    // For aim 15 this gives {62.5, 114}, bending the forearm back up to the shoulder that carries
    // the cannon.
    pose.frontArm = {55 + aim * 0.5, 105 + aim * 0.6};
    return pose;
}

HeroPose JumpPose()
{
    HeroPose pose;
    pose.hipY = 31;
    pose.lean = 10;
    pose.frontLeg = {75, 10};
    pose.backLeg = {-15, -75};
    pose.frontArm = {105, 140};
    pose.backArm = {-70, -25};
    return pose;
}

HeroPose SlidePose(const Frame& f)
{
    HeroPose pose;
    // s swings between -1 and 1, so the lean runs from -3 to 7 degrees while the legs scissor
    // against each other.
    double s = Wave(f.Cycle());
    pose.lean = 2 + 5 * s;
    pose.hipY = kStandingHipY + 2;
    // Arm angles near 180 point both arms straight up.
    pose.frontArm = {172, 180};
    pose.backArm = {176, 182};
    pose.frontLeg = {30 + 8 * s, -4 + 10 * s};
    pose.backLeg = {14 - 8 * s, -22 - 6 * s};
    return pose;
}

HeroPose BrokenPose(int index)
{
    HeroPose pose;
    pose.hipY = 31;
    // Frames 0 and 1 have their own poses; any other index falls through to the splayed default.
    switch (index)
    {
    case 0:
        pose.lean = -20;
        pose.frontArm = {140, 100};
        pose.backArm = {-130, -170};
        pose.frontLeg = {60, 20};
        pose.backLeg = {-40, -10};
        break;
    case 1:
        pose.lean = 35;
        pose.frontArm = {80, 160};
        pose.backArm = {-70, -20};
        pose.frontLeg = {95, 10};
        pose.backLeg = {30, -60};
        break;
    default:
        pose.lean = -5;
        pose.frontArm = {100, 60};
        pose.backArm = {-100, -60};
        pose.frontLeg = {30, 70};
        pose.backLeg = {-30, -70};
        break;
    }
    return pose;
}

HeroPose TuckedPose()
{
    HeroPose pose;
    pose.hipY = 32;
    pose.lean = 40;
    pose.frontLeg = {110, 0};
    pose.backLeg = {95, -10};
    pose.frontArm = {60, 120};
    pose.backArm = {40, 110};
    return pose;
}

void Sparkle(cairo_t* cr, double x, double y, double r, Rgb color)
{
    // A four-point star whose inner radius is a quarter of its outer one.
    StarPath(cr, x, y, r, r * 0.25, 4, 0);
    SetColor(cr, color);
    cairo_fill(cr);
}

// The game draws this picture 4 pixels lower than his others; the figure sits 4 pixels
// higher in its frame so that he materialises exactly where he will stand.
constexpr double kEnergizeRaise = 4;

void DrawEnergize(cairo_t* cr)
{
    // The glow is lifted by the same raise as the figure so it stays centred on him.
    Glow(cr, 27, 28 - kEnergizeRaise, 26, palette::kCyan, 0.55);
    // The figure goes into its own group. ATOP then tints only the pixels the figure covers with
    // ice, and the whole layer is composited at 85% opacity.
    cairo_push_group(cr);
    HeroPose pose = StandPose();
    pose.hipY -= kEnergizeRaise;
    DrawHero(cr, pose);
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    SetColor(cr, palette::kIce, 0.55);
    cairo_paint(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.85);
    // Each spark is x, y and outer radius.
    const double sparks[][3] = {{10, 12, 5}, {44, 18, 4}, {8, 40, 3.5}, {46, 44, 5}, {27, 4, 3}};
    for (const auto& s : sparks)
        Sparkle(cr, s[0], s[1], s[2], palette::kWhite);
}

void Zigzag(cairo_t* cr, double x0, double y0, double x1, double y1, int steps)
{
    cairo_move_to(cr, x0, y0);
    for (int i = 1; i <= steps; ++i)
    {
        double t = static_cast<double>(i) / steps;
        // Points alternate 3 px to either side of the straight line along its normal. The last
        // offset is 0, so the bolt ends exactly at (x1, y1); 5 steps give +3, -3, +3, -3, 0.
        double side = (i % 2 ? 3.0 : -3.0) * (i == steps ? 0 : 1);
        double nx = -(y1 - y0), ny = x1 - x0, len = std::hypot(nx, ny);
        cairo_line_to(cr, x0 + (x1 - x0) * t + nx / len * side,
                      y0 + (y1 - y0) * t + ny / len * side);
    }
}

HeroPose ShockPose()
{
    HeroPose pose;
    pose.lean = -4;
    pose.frontArm = {120, 150};
    pose.backArm = {-120, -150};
    pose.frontLeg = {22, 10};
    pose.backLeg = {-22, -10};
    return pose;
}

void DrawShock(cairo_t* cr)
{
    // The three bolts share one path and are stroked together in cyan.
    DrawHero(cr, ShockPose());
    cairo_set_line_width(cr, 1.4);
    SetColor(cr, palette::kCyan);
    Zigzag(cr, 6, 8, 16, 30, 5);
    Zigzag(cr, 48, 10, 38, 34, 5);
    Zigzag(cr, 10, 50, 22, 40, 3);
    cairo_stroke(cr);
}

void Bone(cairo_t* cr, Point2 a, Point2 b)
{
    Bar(cr, a.x, a.y, b.x, b.y, 1.8, palette::kWhite);
}

void DrawSkeleton(cairo_t* cr)
{
    // Uses ShockPose so the bones line up with the figure in the first shock frame.
    HeroPose pose = ShockPose();
    Point2 hip{pose.hipX, pose.hipY}, neck = Neck(pose), shoulder = Shoulder(pose);
    const Limb* arms[] = {&pose.frontArm, &pose.backArm};
    // Pass 0 draws the front limbs and pass 1 the back ones; Side is not applied because this pose
    // is never seen from behind.
    for (int side = 0; side < 2; ++side)
    {
        double sign = side ? -1 : 1;
        Point2 knee = LimbEnd(hip, side ? pose.backLeg.upper : pose.frontLeg.upper, kThigh);
        Bone(cr, hip, knee);
        Bone(cr, knee, LimbEnd(knee, side ? pose.backLeg.lower : pose.frontLeg.lower, kShin));
        Point2 elbow = LimbEnd(shoulder, arms[side]->upper, kUpperArm);
        Bone(cr, shoulder, elbow);
        Bone(cr, elbow, LimbEnd(elbow, arms[side]->lower, kForearm));
        // A collar bar 8 px wide, 3 px below the shoulder.
        Bone(cr, {shoulder.x - 4 * sign, shoulder.y + 3}, {shoulder.x + 4 * sign, shoulder.y + 3});
    }
    Bone(cr, hip, neck);
    for (int rib = 0; rib < 3; ++rib)
    {
        // Three rib bars 2.6 px apart, starting 3 px below the neck.
        double y = neck.y + 3 + rib * 2.6;
        Bone(cr, {neck.x - 4, y}, {neck.x + 4, y});
    }
    Point2 head = HeadCentre(pose);
    cairo_arc(cr, head.x, head.y, kHeadRadius - 1, 0, 2 * kPi);
    Solid(cr, palette::kWhite, head.x - 6, head.y - 6, head.x + 6, head.y + 6, 1.2);
    SetColor(cr, palette::kInk);
    cairo_arc(cr, head.x - 3.5, head.y - 0.5, 1.6, 0, 2 * kPi);
    cairo_arc(cr, head.x + 1, head.y - 0.5, 1.6, 0, 2 * kPi);
    cairo_fill(cr);
}

void DrawBurnt(cairo_t* cr, const Frame& f)
{
    HeroLook look;
    look.charred = true;
    cairo_save(cr);
    cairo_translate(cr, 27, 30);
    // Each frame turns the tucked body a further quarter turn about (27, 30), so frames 0 to 3
    // make one full tumble.
    cairo_rotate(cr, f.index * kPi / 2);
    cairo_translate(cr, -27, -30);
    DrawHero(cr, TuckedPose(), look);
    cairo_restore(cr);
    const double embers[][2] = {{18, 24}, {33, 36}, {26, 18}, {38, 26}};
    for (int i = 0; i < 4; ++i)
    {
        // Frame index shifts which ember gets which radius (3.5, 3, 2.5, 2), so the embers appear
        // to flicker between frames.
        const auto& e = embers[(i + f.index) % 4];
        Glow(cr, e[0], e[1], 3.5 - i * 0.5, palette::kOrange, 0.9);
    }
    SetColor(cr, Rgb{0.35, 0.33, 0.35}, 0.6);
    cairo_set_line_width(cr, 2);
    // The smoke curl's control points sway 1.5 px further per frame.
    double sway = f.index * 1.5;
    cairo_move_to(cr, 30, 14);
    cairo_curve_to(cr, 34 + sway, 9, 26 - sway, 6, 31, 1);
    cairo_stroke(cr);
}

void DrawShip(cairo_t* cr)
{
    Glow(cr, 32, 56, 10, palette::kOrange, 0.9);
    // Fins.
    for (int side = -1; side <= 1; side += 2)
    {
        cairo_move_to(cr, 32 + side * 12, 34);
        cairo_line_to(cr, 32 + side * 22, 52);
        cairo_line_to(cr, 32 + side * 10, 48);
        cairo_close_path(cr);
        Solid(cr, palette::kHeroRed, 32 + side * 10, 34, 32 + side * 20, 52, 1.4);
    }
    cairo_move_to(cr, 32, 4);
    cairo_curve_to(cr, 50, 16, 48, 42, 40, 52);
    cairo_line_to(cr, 24, 52);
    cairo_curve_to(cr, 16, 42, 14, 16, 32, 4);
    cairo_close_path(cr);
    Solid(cr, palette::kSteel, 18, 10, 46, 50, 1.6);
    RoundedRectPath(cr, 24, 48, 16, 6, 2);
    Solid(cr, palette::kSteelDark, 24, 48, 40, 54, 1.3);
    // Dome with the hero's helmet inside.
    cairo_arc(cr, 32, 27, 9.5, 0, 2 * kPi);
    Solid(cr, palette::kVisorDark, 24, 18, 40, 36, 1.4);
    Ball(cr, 32, 28, 6, palette::kWhite, 1.0);
    // From 0 to pi the arc covers the lower half of the helmet, filled in visor colour.
    cairo_arc(cr, 32, 28.5, 3.2, 0, kPi);
    SetColor(cr, palette::kVisor);
    cairo_fill(cr);
    SetColor(cr, palette::kWhite, 0.35);
    // A quarter arc on the upper left of the dome as a glass highlight.
    cairo_arc(cr, 29, 24, 4, kPi, 1.5 * kPi);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
}

// Painters for pictures that are one pose per frame.
template <typename PoseOf>
Painter Posed(PoseOf poseOf)
{
    // poseOf is captured by copy and called for every frame, and DrawHero uses the default look.
    return [poseOf](cairo_t* cr, const Frame& f) { DrawHero(cr, poseOf(f)); };
}

HeroPose Shifted(HeroPose pose, double dx, double dy)
{
    pose.hipX += dx;
    pose.hipY += dy;
    return pose;
}

// The standing gun pictures are drawn shifted by the game by (-7, 0), (2, 1) and (0, -3);
// the body sits the other way round in the picture so that it stays where the hero stands.
constexpr double kGunShiftX = 7, kRecoilShiftX = 4.5, kGunUpShiftX = -2, kGunUpShiftY = -1;
constexpr double kGunDownShiftY = 2.5;
// Cannon aims 0 (down), 1 (level), 2 (up): the muzzle lands where the shot starts.
constexpr double kAimAngles[] = {-24, 15, 39};

} // namespace

std::vector<Recipe> HeroRecipes()
{
    // Each recipe pairs a resource with a painter that gets the frame; f.Cycle() drives the
    // looping poses and f.index picks among fixed ones.
    return {
        {R::ImageZubRun, Posed([](const Frame& f) { return RunPose(f.Cycle()); })},
        {R::ImageZubRunCannon,
         Posed([](const Frame& f) { return WithCannon(RunPose(f.Cycle()), 15); })},
        {R::ImageZubRunGun, Posed([](const Frame& f) { return WithGun(RunPose(f.Cycle()), 0); })},
        {R::ImageZubStanding, Posed([](const Frame&) { return StandPose(); })},
        {R::ImageZubStandingCannon,
         Posed([](const Frame&) { return WithCannon(StandPose(), 15); })},
        {R::ImageZubStandingGun,
         Posed([](const Frame&) { return WithGun(Shifted(StandPose(), kGunShiftX, 0), 0); })},
        {R::ImageZubStandingGunRecoil, Posed([](const Frame&) {
             // Aim 6 and a 2 px pull push the gun back along its line, and the arm is set by hand
             // rather than by WithGun.
             HeroPose pose = WithGun(Shifted(StandPose(), kRecoilShiftX, 0), 6);
             pose.frontArm = {70, 105};
             pose.lean = 0;
             pose.gearPull = 2;
             return pose;
         })},
        {R::ImageZubStandingGunUp, Posed([](const Frame&) {
             // Aim 90 turns the gun and front arm straight up.
             return WithGun(Shifted(StandPose(), kGunUpShiftX, kGunUpShiftY), 90);
         })},
        {R::ImageZubStandingGunDown, Posed([](const Frame&) {
             // Aiming down, the legs bend so the body crouches over the gun.
             HeroPose pose = WithGun(Shifted(StandPose(), 0, kGunDownShiftY), -70);
             pose.frontLeg = {24, -6};
             pose.backLeg = {14, -16};
             return pose;
         })},
        {R::ImageZubClimb, Posed([](const Frame& f) { return ClimbPose(f.Cycle(), false); })},
        {R::ImageZubClimbCannon, Posed([](const Frame& f) {
             // The cannon points down at -55 while the climb pose keeps its own arms.
             HeroPose pose = ClimbPose(f.Cycle(), false);
             pose.gear = Gear::Cannon;
             pose.aim = -55;
             return pose;
         })},
        {R::ImageZubJump, Posed([](const Frame&) { return JumpPose(); })},
        {R::ImageZubJumpCannon, Posed([](const Frame&) { return WithCannon(JumpPose(), 20); })},
        {R::ImageZubSlide, Posed(SlidePose)},
        {R::ImageZubChain, Posed([](const Frame& f) { return ClimbPose(f.Cycle(), true); })},
        {R::ImageZubShip, [](cairo_t* cr, const Frame&) { DrawShip(cr); }},
        {R::ImageZubBroken, Posed([](const Frame& f) { return BrokenPose(f.index); })},
        {R::ImageZubAimCannon,
         Posed([](const Frame& f) { return WithCannon(StandPose(), kAimAngles[f.index]); })},
        {R::ImageZubBurnt, DrawBurnt},
        {R::ImageZubClimbGun, Posed([](const Frame& f) {
             // The climb is frozen at cycle 0.25, where Wave would peak.
             HeroPose pose = ClimbPose(0.25, false);
             // Frame 0 points the gun straight up with the arm raised; any other frame points it
             // straight down.
             bool up = f.index == 0;
             pose.gear = Gear::Gun;
             pose.aim = up ? 90 : -90;
             pose.frontArm = up ? Limb{178, 180} : Limb{8, 0};
             return pose;
         })},
        {R::ImageZubShock,
         [](cairo_t* cr, const Frame& f) { f.index == 0 ? DrawShock(cr) : DrawSkeleton(cr); }},
        {R::ImageZubEnergize, [](cairo_t* cr, const Frame&) { DrawEnergize(cr); }},
    };
}
