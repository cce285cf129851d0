// Board_Turrets: board 38, "DEATH RAY". A turret high in the middle of the board turns two
// death rays pointing opposite ways, round and round like the hands of a clock that never
// stops. Each ray runs on until the first wall in its way, where it throws sparks: the walls
// are the hero's only shelter, and a ray that touches him burns him away.
#pragma once

#include <vector>

#include "core/Geometry.h"
#include "game/Board.h"

class Board_Turrets : public Board
{
public:
    // Its level, the edges of its walls and the rays at a random angle.
    explicit Board_Turrets(Game* game);

    // The board's update, then the turn, the rays cut at the walls with their sparks, the
    // hero and the impact hum.
    void Update() override;
    // The board, then the two flickering beams and the turret over them.
    void Draw() override;
    const char* Name() override;

    // The four edges of every wall's bounds (top, bottom, left, right), wall by wall in level
    // order. A wall that has no bounds (fewer than two points) stops nothing.
    void FindWallEdges();

    struct RayEnd
    {
        Point mEnd;
        // False when no wall edge crosses the ray: it ends kRayLength out.
        bool mCut = false;
    };
    // Where a ray from the turret along the unit vector `direction` ends: at the crossing with
    // a wall edge nearest the turret (the first in list order of equally near ones).
    RayEnd CutRay(Point direction) const;

    std::vector<Line> mWallEdges;
    // Both rays as last cut, from the turret; the second points opposite the first.
    Line mRays[2];
    // The first ray's direction in degrees, 0 up and clockwise; it grows without wrapping.
    float mRayAngle = 0.0f;

    static constexpr float kTurretX = 400.0f;
    static constexpr float kTurretY = 220.0f;
    // Beyond every side of the page from the turret.
    static constexpr float kRayLength = 800.0f;
    // Degrees per update: half a turn, after which the picture repeats, in 360 updates.
    static constexpr float kTurn = 0.5f;
    static constexpr float kSlowTurn = 0.25f;

private:
    // Sparks thrown where a ray meets a wall.
    void Spark(Point at);
    void BurnHero();
    void DrawRays();
};
