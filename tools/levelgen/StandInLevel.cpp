// StandInLevel: laying out the floors around a hero start and writing them as level records.
#include "StandInLevel.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/Console.h"
#include "game/Bomb.h"
#include "game/Girder.h"
#include "game/Ladder.h"
#include "game/Rope.h"
#include "game/Wall.h"
#include "io/Registry.h"

namespace {

// A hero stands with his position this far above the girder under him.
constexpr float kFeet = 25.0f;
// Floors lie between these heights, at most kMostGap apart so that a fall from one to the
// next is survived, and at least kLeastGap so that the hero fits between them.
constexpr float kHighestFloor = 80.0f;
constexpr float kLowestFloor = 500.0f;
constexpr float kMostGap = 120.0f;
constexpr float kLeastGap = 75.0f;
// Floors span the page but for a margin; the hero's own floor reaches at least this far on
// either side of him, and the lowest floor runs from edge to edge between two walls.
constexpr float kFloorLeft = 40.0f;
constexpr float kFloorRight = 760.0f;
constexpr float kReachAroundStart = 40.0f;
constexpr float kPageWidth = 800.0f;
constexpr float kWallInset = 8.0f;
constexpr float kWallHeight = 90.0f;
constexpr float kWallFoot = 8.0f;
// Ladders and ropes take turns at these two x, the ladder reaching 13 px above the floor it
// leads to, where a climber at its top steps off onto the floor (from higher he cannot), the
// rope ending above the floor it leads down to.
constexpr float kLeftShaft = 200.0f;
constexpr float kRightShaft = 600.0f;
constexpr float kLadderAbove = 13.0f;
constexpr float kRopeEndAbove = 30.0f;
// Bombs sit at the ends of the floors, and one more on the hero's floor this far from him.
constexpr float kLeftBomb = 110.0f;
constexpr float kRightBomb = 690.0f;
constexpr float kStartBombDistance = 260.0f;

// Heights from the hero's floor towards a limit, evenly spaced, none further apart than the
// most gap; none when the limit is too near.
std::vector<float> FloorsToward(float from, float limit)
{
    float span = limit - from;
    if (std::fabs(span) < kLeastGap)
        return {};
    int count = int(std::ceil(std::fabs(span) / kMostGap));
    std::vector<float> floors;
    for (int k = 1; k <= count; ++k)
        floors.push_back(std::round(from + span * float(k) / float(count)));
    return floors;
}

// Floor heights from the top down.
std::vector<float> FloorHeights(float heroFloor)
{
    std::vector<float> floors = {heroFloor};
    for (float y : FloorsToward(heroFloor, kLowestFloor))
        floors.push_back(y);
    for (float y : FloorsToward(heroFloor, kHighestFloor))
        floors.push_back(y);
    std::sort(floors.begin(), floors.end());
    return floors;
}

template <class Piece>
std::unique_ptr<GameObject> Make(std::vector<Point> points)
{
    auto piece = std::make_unique<Piece>();
    piece->mPoints = std::move(points);
    return piece;
}

std::vector<std::unique_ptr<GameObject>> LayOut(Point heroStart)
{
    float heroFloor = heroStart.mY + kFeet;
    std::vector<float> floors = FloorHeights(heroFloor);
    std::vector<std::unique_ptr<GameObject>> pieces;
    for (size_t i = 0; i < floors.size(); ++i)
    {
        float y = floors[i];
        bool lowest = i + 1 == floors.size();
        float left = lowest ? 0.0f : kFloorLeft;
        float right = lowest ? kPageWidth : kFloorRight;
        if (y == heroFloor)
        {
            left = std::min(left, std::max(0.0f, heroStart.mX - kReachAroundStart));
            right = std::max(right, std::min(kPageWidth, heroStart.mX + kReachAroundStart));
        }
        pieces.push_back(Make<Girder>({{left, y}, {right, y}}));
        float bombX = i % 2 == 0 ? kLeftBomb : kRightBomb;
        pieces.push_back(Make<Bomb>({{bombX, y - kFeet}}));
        if (lowest)
            for (float x : {kWallInset, kPageWidth - kWallInset})
                pieces.push_back(Make<Wall>({{x, y - kWallHeight}, {x, y - kWallFoot}}));
        if (i == 0)
            continue;
        float above = floors[i - 1];
        float ladderX = i % 2 == 0 ? kLeftShaft : kRightShaft;
        float ropeX = i % 2 == 0 ? kRightShaft : kLeftShaft;
        pieces.push_back(Make<Ladder>({{ladderX, above - kLadderAbove}, {ladderX, y}}));
        pieces.push_back(Make<Rope>({{ropeX, above}, {ropeX, y - kRopeEndAbove}}));
    }
    float startBombX = heroStart.mX < kPageWidth / 2 ? heroStart.mX + kStartBombDistance
                                                     : heroStart.mX - kStartBombDistance;
    pieces.push_back(Make<Bomb>({{startBombX, heroStart.mY}}));
    return pieces;
}

} // namespace

void WriteStandInLevel(Point heroStart, Registry& level)
{
    std::vector<std::unique_ptr<GameObject>> pieces = LayOut(heroStart);
    level.SetInt("GameObjectCount", int(pieces.size()));
    level.SetString("StandIn.HeroStart", FormatC("(%f,%f)", heroStart.mX, heroStart.mY).c_str());
    for (size_t i = 0; i < pieces.size(); ++i)
    {
        // A code-built rope keeps a shorter texture; a stand-in rope is like any in a file.
        pieces[i]->mSizing = 0.0f;
        pieces[i]->Save(int(i + 1), level);
    }
}
