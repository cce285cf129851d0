// HeroRange: a board with one girder across the page and its hero standing on it, in play,
// for tests of the actors that fire at him, hit him or pass him by. Darts are put in place
// by hand, fired or still entering.
#pragma once

#include "BoardHarness.h"
#include "core/Geometry.h"

class Board;
class SmartDart;
class ZubBrovane;

class HeroRange
{
public:
    // The hero stands at `heroX` on a girder at y 500. A board class given by `make` plays
    // on that girder alone, without its own level.
    explicit HeroRange(float heroX = kHeroX, BoardHarness::BoardMaker make = nullptr, int seed = 1);

    Board* GetBoard() const { return mHarness.mBoard; }
    ZubBrovane* Hero() const { return mHarness.Hero(); }

    // A new dart moved to `at` with `velocity`, fired or not, and added to the board's
    // actors.
    template <class Dart>
    Dart* Put(Dart* dart, Point at, Point velocity, bool fired)
    {
        Place(dart, at, velocity, fired);
        return dart;
    }

    BoardHarness mHarness;

    static constexpr float kHeroX = 400.0f;
    static constexpr float kGirderY = 500.0f;

private:
    void Place(SmartDart* dart, Point at, Point velocity, bool fired);
};
