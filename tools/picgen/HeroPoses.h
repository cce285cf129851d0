// HeroPoses.h: the poses of the hero's looping animations, shared by every figure built on
// the hero's body.
#pragma once

#include "HeroFigure.h"

constexpr double kStandingHipY = 33;

// `cycle` runs from 0 to 1 over one loop of the animation.
HeroPose RunPose(double cycle);
HeroPose StandPose();
// Hand over hand up a ladder (wide) or a chain (narrow), seen from behind.
HeroPose ClimbPose(double cycle, bool narrow);
