// RopeWiggler: the short-lived swing of a rope or chain that the hero has taken. It bends the
// rope below where he hangs by an amount that shrinks each update, and straightens it again
// before it ends. The hero's own object list holds it.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"

class Rope;
class ZubBrovane;

class RopeWiggler : public Object
{
public:
    RopeWiggler(ZubBrovane* hero, Rope* rope, float amount);
    // Lets the hero know he has no wiggler any more, so the next rope he takes gets one.
    ~RopeWiggler() override;

    void Update() override;
    // The rope's form follows the decaying amount every frame.
    void Draw() override;

    ZubBrovane* mHero;
    Rope* mRope;
    // Where the hero hangs on the rope; he moves it while he slides or climbs.
    Point mPoint;
    // The size of the swing; its sign gives the side.
    float mAmount;
};
