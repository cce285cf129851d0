// HeroFigure.h: the hero's body parts and a pose model, shared by every picture that shows a
// person (the hero, his villain and the princess), so they all share one build and style.
// Pictures face left: an angle of 0 points a limb straight down and positive angles swing it
// forward, to the left.
#pragma once

#include "Paint.h"

struct Limb
{
    double upper; // angle of the thigh or upper arm, degrees
    double lower; // angle of the shin or forearm, degrees
};

enum class Gear
{
    None,
    Gun,
    Cannon
};

struct HeroPose
{
    double hipX = 27, hipY = 33; // the hip in frame pixels
    double lean = 6;             // torso tilt, degrees, positive forward
    Limb frontLeg{4, 2}, backLeg{-4, -6};
    Limb frontArm{14, 40}, backArm{-10, 20};
    bool fromBehind = false; // seen from the back (ladders, chains): no visor, both sides lit
    Gear gear = Gear::None;
    double aim = 0;      // gear angle, degrees above the forward horizontal
    double gearPull = 0; // recoil: gear pulled back along its aim, pixels
};

struct HeroLook
{
    Rgb suit = palette::kSuit;
    Rgb suitShade = palette::kSuitShade;
    Rgb accent = palette::kHeroRed; // helmet crest, belt, gloves and boots
    Rgb visor = palette::kVisor;
    bool charred = false;  // soot-black body for the burnt pictures
    bool longHair = false; // the princess
};

// Lengths of the figure, shared with the pictures that place things on it.
constexpr double kThigh = 9.5, kShin = 9.0, kUpperArm = 7.0, kForearm = 7.0;
constexpr double kTorso = 12.0, kHeadRadius = 8.3;

struct Point2
{
    double x, y;
};

// The point `length` pixels from `from` along a limb or the body at the given angle.
Point2 LimbEnd(Point2 from, double angleDegrees, double length);
Point2 Neck(const HeroPose& pose);
Point2 Shoulder(const HeroPose& pose);
Point2 HeadCentre(const HeroPose& pose);

void DrawHero(cairo_t* cr, const HeroPose& pose, const HeroLook& look = HeroLook());
// The villain: the hero's build in purple with a red visor, in play and on the win screen.
HeroLook OttoLook();
