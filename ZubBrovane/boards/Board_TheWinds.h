// Board_TheWinds: board 23, "THE WINDS". Four floor fans step through their powers, each on
// its own random timer, and blow columns of air straight up: a hero inside a column is lifted
// off his feet and carried up, which is the way to many of the bombs. A dying hero who drops
// into fast blades is chopped up. A big fan turns slowly behind the level.
#pragma once

#include <vector>

#include "actors/WindFan.h"
#include "boards/BackgroundFan.h"
#include "game/Board.h"

class Board_TheWinds : public Board
{
public:
    // Its level, the four fans each humming on a channel of its own, and the big fan at a
    // random angle.
    explicit Board_TheWinds(Game* game);
    // The fans fall silent with the board; the wind's loop ends with every board's.
    ~Board_TheWinds() override;

    // The board's update, then the fans, each feeding a dying hero to its blades, and the
    // lift of the hero in a column.
    void Update() override;
    // The pieces, then the fans with their columns of air, under the actors.
    void DrawGameObjects() override;
    // The big fan turning behind the pieces.
    void DrawBackground() override;
    const char* Name() override;

    std::vector<WindFan> mFans;
    BackgroundFan mBackgroundFan;

    // The wind rises a hero by this much more each update, up to kMostRise; one falling
    // faster than kFastFall is braked instead.
    static constexpr float kLift = 0.25f;
    static constexpr float kMostRise = -3.5f;
    static constexpr float kFastFall = 1.0f;
    static constexpr float kBrake = 0.75f;

private:
    void Chop(WindFan& fan);
    // The hero in play inside any column, or null.
    ZubBrovane* HeroInWind() const;
    void Lift();
    void Wisp(Point at);
};
