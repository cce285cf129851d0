// Ladder tops: in every board's level file each ladder ends 13 px above the girder it serves,
// and a hero who climbs it to its top and walks off to either side stands on that girder,
// rather than hanging at the top for ever or dropping back onto the ladder he has just left.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "boards/BoardTable.h"
#include "game/Board.h"
#include "game/BoardId.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

// A ladder serves the highest girder that crosses its line this far below its top at most,
// and should end this far above it.
constexpr float kServedBelowTop = 40.0f;
constexpr float kTopAboveGirder = 13.0f;
// The hero starts this far below the girder, on the ladder, or half-way down a short ladder
// (lower he would stand on the girder at its foot), and climbs for this long at most.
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
    float mTop;
    float mBottom;
    float mGirderY;
    // How far the girder reaches to either side of the ladder.
    float mLeftRoom;
    float mRightRoom;
};

// A girder of straight segments crosses a vertical line at one height, or not at all.
bool GirderYAt(const GameObject& girder, float x, float& y)
{
    const std::vector<Point>& points = girder.mPoints;
    for (size_t i = 1; i < points.size(); ++i)
    {
        const Point a = points[i - 1];
        const Point b = points[i];
        if (x < std::min(a.mX, b.mX) || x > std::max(a.mX, b.mX))
            continue;
        y = a.mX == b.mX ? std::min(a.mY, b.mY) : a.mY + (b.mY - a.mY) * (x - a.mX) / (b.mX - a.mX);
        return true;
    }
    return false;
}

// The highest and lowest y of a ladder.
void Span(const GameObject& ladder, float& top, float& bottom)
{
    top = ladder.mPoints[0].mY;
    bottom = top;
    for (const Point& p : ladder.mPoints)
    {
        top = std::min(top, p.mY);
        bottom = std::max(bottom, p.mY);
    }
}

std::vector<LadderTop> LadderTops(Board& board)
{
    std::vector<const GameObject*> girders, ladders;
    for (int i = 0; i < board.mPieces.mList.mCount; ++i)
    {
        const auto* piece = static_cast<const GameObject*>(board.mPieces.mList.mData[i]);
        if (piece->mType == PieceType::Girder && !piece->mSmooth)
            girders.push_back(piece);
        if (piece->mType == PieceType::Ladder && piece->mPoints.size() >= 2)
            ladders.push_back(piece);
    }
    std::vector<LadderTop> tops;
    for (const GameObject* ladder : ladders)
    {
        const float x = ladder->mPoints[0].mX;
        float top = 0.0f;
        float bottom = 0.0f;
        Span(*ladder, top, bottom);
        // A ladder another one carries on upwards has no top to step off from.
        const bool continued =
            std::any_of(ladders.begin(), ladders.end(), [&](const GameObject* other) {
                float otherTop = 0.0f;
                float otherBottom = 0.0f;
                Span(*other, otherTop, otherBottom);
                return other != ladder && other->mPoints[0].mX == x && otherTop < top &&
                    otherBottom >= top;
            });
        if (continued)
            continue;
        const GameObject* served = nullptr;
        float servedY = 0.0f;
        for (const GameObject* girder : girders)
        {
            float y = 0.0f;
            if (GirderYAt(*girder, x, y) && y > top && y - top <= kServedBelowTop &&
                (!served || y < servedY))
            {
                served = girder;
                servedY = y;
            }
        }
        if (!served)
            continue;
        float left = served->mPoints.front().mX;
        float right = left;
        for (const Point& p : served->mPoints)
        {
            left = std::min(left, p.mX);
            right = std::max(right, p.mX);
        }
        tops.push_back({x, top, bottom, servedY, x - left, right - x});
    }
    return tops;
}

// The board's level file on the plain board, its hero arriving where the board's own does:
// the ladders and girders are the file's, and no board's own actors (robots, darts, traps)
// get in a climber's way. False when the level gave no pieces, which would leave no ladder to
// check.
bool LoadBoardLevel(BoardHarness& h, int board)
{
    const BoardEntry& entry = BoardEntryOf(board);
    h.LoadLevel(entry.mLevel);
    h.mBoard->mHeroStart = entry.mHeroStart;
    return h.mBoard->mPieces.mList.mCount > 0;
}

// Steps until the board's hero has come out of his arrival and can be steered, wherever he
// came to rest (some boards drop him onto a ladder that catches him); false after `limit`.
bool Arrived(BoardHarness& h, int limit = 1000)
{
    for (int i = 0; i < limit; ++i)
    {
        const ZubBrovane* hero = h.Hero();
        if (hero && hero->mPresent && !hero->mInShip && hero->mMode != HeroMode::Energize &&
            hero->mMode != HeroMode::Jump)
            return true;
        h.Step();
    }
    return false;
}

// Climbs from below the girder until the ladder ends; false if he never reaches the top.
bool ClimbToTop(BoardHarness& h, const LadderTop& t)
{
    h.PlaceHero(Point(t.mX, std::min(t.mGirderY + kStartBelowGirder, (t.mTop + t.mBottom) / 2.0f)));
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

TEST(LadderTops, EveryLadderEndsWhereAClimberStepsOffOntoItsGirder)
{
    for (int board = 0; board < BoardId::Count; ++board)
    {
        std::vector<LadderTop> tops;
        {
            BoardHarness probe("");
            EXPECT_TRUE(LoadBoardLevel(probe, board)) << "board " << board << "'s level is missing";
            tops = LadderTops(*probe.mBoard);
        }
        for (const LadderTop& t : tops)
        {
            const std::string ladder = "board " + std::to_string(board) + ": ladder at x " +
                std::to_string(t.mX) + " to the girder at y " + std::to_string(t.mGirderY);
            EXPECT_EQ(t.mTop, t.mGirderY - kTopAboveGirder) << ladder;
            for (const char* side : {"L", "R"})
            {
                const float room = *side == 'L' ? t.mLeftRoom : t.mRightRoom;
                if (room < kClearOfLadder * 2.0f)
                    continue;
                SCOPED_TRACE(ladder + ", walking " + side);
                BoardHarness h("");
                ASSERT_TRUE(LoadBoardLevel(h, board));
                h.mGame->mDartsOff = true;
                ASSERT_TRUE(Arrived(h));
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
