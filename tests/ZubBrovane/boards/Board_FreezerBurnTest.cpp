// Board 29 on its own level: no freezie in the quiet start, the first entering between
// updates 391 and 460; never more than three, each next one 31 to 100 updates after the one
// before or after one has gone by catching the hero; each new one entering by the edge of the
// first free quarter from the drawn one, from its side or from the top or bottom; the freezies
// leaving the low slide hiss to whoever holds it, the frozen hero's cube letting go of its
// own.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "actors/Freezie.h"
#include "boards/Board_FreezerBurn.h"
#include "core/Random.h"
#include "game/BoardId.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {

Board_FreezerBurn& B(BoardHarness& h)
{
    return *static_cast<Board_FreezerBurn*>(h.mBoard);
}

int Freezies(BoardHarness& h)
{
    return B(h).mFreezies.mList.mCount;
}

Freezie& Last(BoardHarness& h)
{
    const List& list = B(h).mFreezies.mList;
    return *static_cast<Freezie*>(list.mData[list.mCount - 1]);
}

// The hero who never moves is of no interest to the freezies, so they only come and glide.
TEST(Board_FreezerBurn, TheFirstFreezieEntersBetweenUpdates391And460)
{
    std::set<int> entries;
    for (int seed = 1; seed <= 12; ++seed)
    {
        BoardHarness h(BoardId::FreezerBurn, seed);
        int update = 0;
        while (Freezies(h) == 0 && update < 1000)
        {
            h.Step();
            ++update;
        }
        EXPECT_GE(update, 391) << "seed " << seed;
        EXPECT_LE(update, 460) << "seed " << seed;
        entries.insert(update);
    }
    EXPECT_GT(entries.size(), 3u) << "the wait is drawn afresh on each board";
}

TEST(Board_FreezerBurn, NoMoreThanThreeComeEachOneAWhileAfterTheOneBefore)
{
    for (int seed : {2, 7})
    {
        BoardHarness h(BoardId::FreezerBurn, seed);
        std::vector<int> entries;
        for (int update = 1; update <= 3000; ++update)
        {
            const int before = Freezies(h);
            h.Step();
            ASSERT_LE(Freezies(h), 3) << "seed " << seed << ", update " << update;
            if (Freezies(h) > before)
                entries.push_back(update);
        }
        ASSERT_EQ(entries.size(), 3u) << "seed " << seed;
        for (size_t i = 1; i < entries.size(); ++i)
        {
            EXPECT_GE(entries[i] - entries[i - 1], 31) << "seed " << seed;
            EXPECT_LE(entries[i] - entries[i - 1], 100) << "seed " << seed;
        }
        // Nobody leaves the page for good.
        for (Object* o : ListWalk<Object>(B(h).mFreezies.mList, LIST_SITE))
        {
            const Point at = static_cast<Freezie*>(o)->mPos;
            EXPECT_TRUE(at.mX >= -32.0f && at.mX <= 832.0f && at.mY >= -32.0f && at.mY <= 582.0f)
                << at.mX << "," << at.mY;
        }
    }
}

TEST(Board_FreezerBurn, AFreezieThatCatchesTheHeroGoesAndTheNextComesAWhileAfter)
{
    BoardHarness h(BoardId::FreezerBurn, 3);
    for (int update = 0; update < 2000 && Freezies(h) < 3; ++update)
        h.Step();
    ASSERT_EQ(Freezies(h), 3);
    ASSERT_NE(h.Hero(), nullptr);
    h.Run(150);
    Last(h).Boom();
    EXPECT_EQ(h.Hero()->mDeathType, DeathType::Ice);
    h.Step();
    ASSERT_EQ(Freezies(h), 2) << "it went in its catch";
    int updates = 1;
    while (Freezies(h) < 3 && updates < 200)
    {
        h.Step();
        ++updates;
    }
    EXPECT_GE(updates, 31);
    EXPECT_LE(updates, 100);
}

int QuarterOf(Point at)
{
    return (at.mY >= 275.0f ? 2 : 0) + (at.mX >= 400.0f ? 0 : 1);
}

// Where a freezie of each quarter stands while the next one is brought in.
const Point kInQuarter[4] = {
    {600.0f, 100.0f}, {200.0f, 100.0f}, {600.0f, 400.0f}, {200.0f, 400.0f}};

TEST(Board_FreezerBurn, ANewFreezieEntersTheFirstFreeQuarterFromTheDrawnOne)
{
    struct EntryCase
    {
        std::vector<int> mTaken;
        int mDrawn;
        bool mFromSide;
        int mEnters;
    };
    const EntryCase cases[] = {
        {{}, 0, true, 0},      {{}, 1, false, 1},        {{}, 2, true, 2},
        {{}, 3, false, 3},     {{0, 1}, 0, true, 2},     {{0, 1}, 1, false, 2},
        {{0, 1}, 3, true, 3},  {{0, 2, 3}, 2, false, 1}, {{1, 2}, 1, true, 3},
        {{2, 3}, 3, false, 0}, {{0, 1, 3}, 3, true, 2},
    };
    for (const EntryCase& c : cases)
    {
        std::string name = "drawn " + std::to_string(c.mDrawn) + ", taken";
        for (int q : c.mTaken)
            name += " " + std::to_string(q);
        BoardHarness h(LevelText({}), 1, [](Game* game) { return new Board_FreezerBurn(game); });
        for (int q : c.mTaken)
        {
            auto* f = new Freezie();
            f->mBoard = h.mBoard;
            f->mPos = kInQuarter[q];
            B(h).mFreezies += f;
        }
        // A seed whose draws for the new freezie give the case's quarter and side.
        bool found = false;
        for (int seed = 1; seed < 500 && !found; ++seed)
        {
            gRand.Seed(seed);
            Random peek = gRand;
            peek.GetFraction();
            const int drawn = peek.Get(4);
            peek.GetFraction();
            peek.GetFraction();
            found = drawn == c.mDrawn && (peek.Get(2) == 0) == c.mFromSide;
            if (found)
                gRand.Seed(seed);
        }
        ASSERT_TRUE(found) << name;
        B(h).AddCube();
        ASSERT_EQ(Freezies(h), int(c.mTaken.size()) + 1) << name;
        const Freezie& f = Last(h);
        EXPECT_EQ(QuarterOf(f.mPos), c.mEnters) << name << ": at " << f.mPos.mX << "," << f.mPos.mY;
        if (c.mFromSide)
        {
            const bool right = f.mPos.mX == 900.0f;
            EXPECT_TRUE(right || f.mPos.mX == -40.0f) << name << ": x " << f.mPos.mX;
            EXPECT_EQ(f.mMoveDir, right ? FreezieDir::Left : FreezieDir::Right) << name;
            const float fromSplit = std::fabs(f.mPos.mY - 275.0f);
            EXPECT_TRUE(fromSplit >= 30.0f && fromSplit <= 265.0f) << name << ": y " << f.mPos.mY;
        }
        else
        {
            const bool bottom = f.mPos.mY == 590.0f;
            EXPECT_TRUE(bottom || f.mPos.mY == -40.0f) << name << ": y " << f.mPos.mY;
            EXPECT_EQ(f.mMoveDir, bottom ? FreezieDir::Up : FreezieDir::Down) << name;
            const float fromSplit = std::fabs(f.mPos.mX - 400.0f);
            EXPECT_TRUE(fromSplit >= 30.0f && fromSplit <= 390.0f) << name << ": x " << f.mPos.mX;
        }
    }
}

// Someone else holds the low slide hiss all along; the board takes no part in it, and a
// frozen hero's cube lets go of only its own hold when the ship takes him.
TEST(Board_FreezerBurn, TheLowHissIsLetGoOnlyByTheCubeThatTookIt)
{
    for (bool frozen : {false, true})
    {
        SCOPED_TRACE(frozen ? "a frozen hero sliding" : "no ice cube");
        BoardHarness h(BoardId::FreezerBurn, 1);
        ZubBrovaneApp& app = h.mApp;
        ASSERT_TRUE(h.ArriveHero());
        app.mLoopRopeHissLow.Inc();
        if (frozen)
        {
            // On the start girder the cube lands and slides.
            h.Hero()->mHasMoved = true;
            h.Hero()->DeathByIce();
            for (int i = 0; i < 40 && app.mLoopRopeHissLow.mUsers == 1; ++i)
                h.Step();
            ASSERT_EQ(app.mLoopRopeHissLow.mUsers, 2);
        }
        h.mBoard->SkipBoard();
        for (int i = 0; i < 60 && !h.mBoard->mIrisClosing; ++i)
            h.Step();
        ASSERT_TRUE(h.mBoard->mIrisClosing);
        h.Run(2);
        EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 1) << "the other hold stays while the board runs";
        // The board gone, nothing is left sounding.
        h.mGame->GoNextLevel();
        h.Run(2);
        EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 0);
    }
}

} // namespace
