// SuperDart: a smart dart that does not give up. When its shot passes the hero it brakes to a
// stop, turns, and fires a second, straight shot at where he is going.
#pragma once

#include "actors/SmartDart.h"

class SuperDart : public SmartDart
{
public:
    explicit SuperDart(Board* board);

    // The smart dart's flight until the first shot misses; then braking, then the second shot.
    void Update() override;
    // During the second shot the dart is drawn turned along its flight.
    void Draw() override;

    // Missed and slowing down.
    bool mBraking = false;
    // Re-aimed: flying the second shot.
    bool mSecondFlight = false;
    // Heading of the second shot in degrees, 0 up, clockwise, plus 360.
    float mAngle = 0.0f;

    static constexpr float kSecondShotSpeed = 4.45f;
    static constexpr float kBraking = 0.93f;
    // Slower than this, it re-aims.
    static constexpr float kStopSpeed = 0.05f;

private:
    // The first shot has passed the hero: it brakes, with a skid for each way it passed him.
    void TestMiss();
    void Brake();
    // The second shot, at where the hero will be when it gets there.
    void ReAim();
    Point LeadDirection() const;
    void FlySecondShot();
};
