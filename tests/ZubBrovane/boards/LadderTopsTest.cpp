// Ladder tops: on the boards of the table, a hero who climbs any ladder to its top and walks
// off to either side stands on the girder the ladder serves, rather than hanging at the top
// for ever or dropping back onto the ladder he has just left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/BoardId.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

// A ladder serves the girder that crosses its line this far below its top at most.
constexpr float kServedBelowTop = 40.0f;
// The hero starts this far below the girder, on the ladder, and climbs for this long at most.
constexpr float kStartBelowGirder = 40.0f;
constexpr int kClimbLimit = 300;
// He walks off for long enough to clear the ladder, then settles.
constexpr int kWalkOff = 12;
constexpr int kSettle = 40;
constexpr float kClearOfLadder = 16.0f;
// He stands with the girder's line this far below his centre.
constexpr float kStandingAbove = 28.6f;
constexpr float kStandingSlack = 1.5f;

struct LadderTop
{
    float mX;
    float mGirderY;
    // How far the girder reaches to either side of the ladder.
    float mLeftRoom;
    float mRightRoom;
};

bool Straight(const GameObject& piece)
{
    return piece.mPoints.size() == 2 && piece.mPoints[0].mY == piece.mPoints[1].mY;
}

std::vector<LadderTop> LadderTops(Board& board)
{
    std::vector<const GameObject*> girders, ladders;
    for (int i = 0; i < board.mPieces.mList.mCount; ++i)
    {
        const auto* piece = static_cast<const GameObject*>(board.mPieces.mList.mData[i]);
        if (piece->mType == PieceType::Girder && Straight(*piece))
            girders.push_back(piece);
        if (piece->mType == PieceType::Ladder && piece->mPoints.size() == 2)
            ladders.push_back(piece);
    }
    std::vector<LadderTop> tops;
    for (const GameObject* ladder : ladders)
    {
        const float x = ladder->mPoints[0].mX;
        const float top = std::min(ladder->mPoints[0].mY, ladder->mPoints[1].mY);
        for (const GameObject* girder : girders)
        {
            const float left = std::min(girder->mPoints[0].mX, girder->mPoints[1].mX);
            const float right = std::max(girder->mPoints[0].mX, girder->mPoints[1].mX);
            const float y = girder->mPoints[0].mY;
            if (x >= left && x <= right && y > top && y - top <= kServedBelowTop)
                tops.push_back({x, y, x - left, right - x});
        }
    }
    return tops;
}

// Climbs from below the girder until the ladder ends; false if he never reaches the top.
bool ClimbToTop(BoardHarness& h, const LadderTop& t)
{
    h.PlaceHero(Point(t.mX, t.mGirderY + kStartBelowGirder));
    const float start = h.Hero()->mPos.mY;
    float last = start;
    for (int i = 0; i < kClimbLimit; ++i)
    {
        h.Step("U");
        const ZubBrovane& hero = *h.Hero();
        if (hero.mMode == HeroMode::Ladder && hero.mPos.mY == last && last < start)
            return true;
        last = hero.mPos.mY;
    }
    return false;
}

struct LevelCase
{
    int mBoard;
    const char* mName;
};

TEST(LadderTops, AHeroAtTheTopOfAnyLadderWalksOffOntoItsGirder)
{
    const LevelCase levels[] = {
        {BoardId::MostlyHarmless, "mostly harmless"},
        {BoardId::SmartDarts, "superdarts"},
    };
    for (const LevelCase& level : levels)
    {
        std::vector<LadderTop> tops;
        {
            BoardHarness probe(level.mBoard, 1);
            tops = LadderTops(*probe.mBoard);
        }
        ASSERT_FALSE(tops.empty()) << level.mName;
        for (const LadderTop& t : tops)
        {
            for (const char* side : {"L", "R"})
            {
                const float room = *side == 'L' ? t.mLeftRoom : t.mRightRoom;
                if (room < kClearOfLadder * 2.0f)
                    continue;
                SCOPED_TRACE(std::string(level.mName) + ": ladder at x " + std::to_string(t.mX) +
                             " to the girder at y " + std::to_string(t.mGirderY) + ", walking " +
                             side);
                BoardHarness h(level.mBoard, 1);
                h.mGame->mDartsOff = true;
                ASSERT_TRUE(h.ArriveHero());
                ASSERT_TRUE(ClimbToTop(h, t)) << "he never reached the top";
                h.Run(kWalkOff, side);
                h.Run(kSettle);
                const ZubBrovane& hero = *h.Hero();
                EXPECT_EQ(hero.mMode, HeroMode::Walk);
                EXPECT_GT(std::abs(hero.mPos.mX - t.mX), kClearOfLadder);
                EXPECT_NEAR(hero.mPos.mY, t.mGirderY - kStandingAbove, kStandingSlack);
            }
        }
    }
}

} // namespace
