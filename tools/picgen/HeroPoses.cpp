// HeroPoses.cpp: the running, standing and climbing cycles shared by everyone built like the
// hero (the hero, his villain, the walking bomb's legs).
#include "HeroPoses.h"

#include <cmath>

namespace {
constexpr double kRunLean = 12;
double Wave(double cycle)
{
    return std::sin(2 * kPi * cycle);
}
} // namespace

HeroPose RunPose(double cycle)
{
    HeroPose pose;
    double s = Wave(cycle), c = std::cos(2 * kPi * cycle);
    pose.lean = kRunLean;
    pose.hipY = kStandingHipY + 1.2 - 1.6 * std::fabs(c);
    auto leg = [](double s) {
        double thigh = 34 * s;
        double bend = 12 + 58 * (0.5 - 0.5 * s);
        return Limb{thigh, thigh - bend};
    };
    pose.frontLeg = leg(s);
    pose.backLeg = leg(-s);
    pose.frontArm = {-30 * s + 10, -30 * s + 80};
    pose.backArm = {30 * s + 10, 30 * s + 80};
    return pose;
}

HeroPose StandPose()
{
    HeroPose pose;
    pose.hipY = kStandingHipY;
    return pose;
}

// Hand over hand up a ladder (wide) or a chain (narrow), seen from behind.
HeroPose ClimbPose(double cycle, bool narrow)
{
    HeroPose pose;
    pose.fromBehind = true;
    pose.lean = 0;
    double s = Wave(cycle);
    pose.hipY = kStandingHipY - 1 + 1.5 * std::fabs(s);
    double reach = narrow ? 160 : 148;
    pose.frontArm = {reach + 26 * s, reach + 22 + 14 * s};
    pose.backArm = {reach - 26 * s, reach + 22 - 14 * s};
    double spread = narrow ? -4 : 6;
    pose.frontLeg = {spread + 55 * std::fmax(0, -s), spread - 5 * std::fmax(0, -s)};
    pose.backLeg = {spread + 55 * std::fmax(0, s), spread - 5 * std::fmax(0, s)};
    return pose;
}
