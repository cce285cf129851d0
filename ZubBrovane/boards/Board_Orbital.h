// Board_Orbital: board 6, "ROUND AROUND". Two short girders ride a wheel about the middle of
// the board, turning anticlockwise and staying level like the cars of a big wheel; the hero
// rides them to reach bombs, and riding makes the wheel turn faster. Some bombs are trapped:
// taking one fires disintegrator beams that cut away ladders or parts of girders.
#pragma once

#include <array>

#include "core/Geometry.h"
#include "game/Board.h"
#include "game/DisintegratorTraps.h"

class Girder;

class Board_Orbital : public Board
{
public:
    // A board whose level lacks a rider keeps turning the other one.
    explicit Board_Orbital(Game* game);

    // The board's update, then each rider turned and its rider carried.
    void Update() override;
    // The trap keyed to the bomb, if any.
    void GotBomb(Bomb* bomb) override;
    const char* Name() override;

    static constexpr int kRiderCount = 2;
    // The level's girders under the pick points, or null where the level has none.
    std::array<Girder*, kRiderCount> mRiders = {};
    // Where each rider is on the wheel: degrees, 0 up, clockwise, within 0 to 360.
    std::array<float, kRiderCount> mAngles = {kFirstAngle, kSecondAngle};
    Point mOrbitCentre = Point(kCentreX, kCentreY);
    // Degrees per update by which the wheel turns back.
    float mSpin = kRestSpin;
    DisintegratorTraps mTraps;

    static constexpr float kCentreX = 400.0f;
    static constexpr float kCentreY = 374.0f;
    static constexpr float kRadius = 130.0f;
    // Each rider reaches this far to either side of its place on the wheel.
    static constexpr float kHalfLength = 39.0f;
    static constexpr float kFirstAngle = 90.0f;
    static constexpr float kSecondAngle = 270.0f;
    static constexpr int kFirstPickX = 516;
    static constexpr int kSecondPickX = 281;
    static constexpr int kPickY = 374;
    // At rest the wheel turns a little over once in 1028 updates. A rider speeds it up by
    // 0.02 a step while the wheel slows by 0.01 an update, so it gathers pace while ridden
    // and winds down to rest when left alone.
    static constexpr float kRestSpin = 0.35f;
    static constexpr float kMostSpin = 1.0f;
    static constexpr float kRiddenSpinUp = 0.02f;
    static constexpr float kSpinDown = 0.01f;
    static constexpr float kFullTurn = 360.0f;

private:
    void TurnRider(int index);
};
