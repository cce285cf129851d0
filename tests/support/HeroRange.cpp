// HeroRange: the girder, the hero's arrival, and darts put in place.
#include "HeroRange.h"

#include <gtest/gtest.h>

#include "actors/SmartDart.h"
#include "game/Board.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

// A board class's own level goes; the range's girder comes in its place.
BoardHarness::BoardMaker Bare(BoardHarness::BoardMaker make)
{
    if (!make)
        return nullptr;
    return [make](Game* game) {
        Board* board = make(game);
        board->mPieces.Free();
        return board;
    };
}

} // namespace

HeroRange::HeroRange(float heroX, BoardHarness::BoardMaker make, int seed)
    : mHarness(LevelText({{PieceType::Girder, "(0,500),(800,500)"}}), seed, Bare(make))
{
    mHarness.mBoard->mHeroStart = Point(heroX, kGirderY - 30.0f);
    EXPECT_TRUE(mHarness.ArriveHero());
    mHarness.Run(5);
    // In play, as if the player had moved him.
    Hero()->mHasMoved = true;
}

void HeroRange::Place(SmartDart* dart, Point at, Point velocity, bool fired)
{
    dart->mPos = at;
    dart->mVelocity = velocity;
    dart->mFired = fired;
    GetBoard()->mActors += dart;
}
