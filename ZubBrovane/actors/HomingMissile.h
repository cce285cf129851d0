// HomingMissile: the missile the stunned mothership may fire back. It leaves the ship fast in
// a random upward direction, slows to a crawl and then creeps after the hero, turning slowly
// towards him and puffing exhaust. It never dies by itself: the mothership board tests armed
// missiles against each other and against the hero and kills them there.
#pragma once

#include "core/Geometry.h"
#include "core/Object.h"
#include "game/OldObjectManager.h"

class Board;
class ZubBrovaneApp;

class HomingMissile : public Object
{
public:
    // A random heading within 90 degrees of straight up, cruising speed and turn; launched at
    // full speed. The creator places it and adds it to its list.
    explicit HomingMissile(Board* board);
    // Its own exhaust puffs go with it.
    ~HomingMissile() override;

    void Update() override;
    // Its puffs, then the missile turned along its heading.
    void Draw() override;

    // Launched and slowed down to its cruising speed: the board arms it from now on.
    bool Cruising() const { return mSpeed == mMinSpeed; }

    Point mPos;
    // Degrees, 0 up, clockwise.
    float mHeading;
    Board* mBoard;
    ZubBrovaneApp* mApp;
    // Pixels per update once launched, 0.5 to 0.75.
    float mMinSpeed;
    // How fast it turns after the hero, 0.425 to 0.575.
    float mTurn;
    float mSpeed = kLaunchSpeed;
    // The puffs it makes once cruising, which follow it; the launch's stay behind on the board.
    OldObjectManager mSmoke;

    static constexpr float kLaunchSpeed = 10.0f;

private:
    void Steer(Point target);
    void Puff();
};
