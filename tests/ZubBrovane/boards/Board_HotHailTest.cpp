// Board 14 and its hailstones: exactly one new stone every 325 updates, whether the hero
// plays or not; a stone drops over one of three columns, over the hero's more often than not;
// a stone splits at most twice and never against a wall; large stones bounce left and small
// ones any way; a wall undoes the sideways step; stones near the hero's arrival are pushed away
// from it; a stone that kills the hero sticks to him, and the hero, moved to the end of the
// actor list to be drawn over the stones, is still updated once in that update; a stuck stone
// lets go once his body is gone, even when a new hero has come.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "OwnLevel.h"
#include "actors/Hailstone.h"
#include "boards/Board_HotHail.h"
#include "core/Random.h"
#include "game/BoardId.h"
#include "game/GameObject.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

constexpr float kStanding = 28.6f;

struct Hail
{
    explicit Hail(const std::string& level = "")
        : mOwn(level.empty() ? nullptr : std::make_unique<OwnLevel>(BoardId::HotHail, level)),
          h(mOwn ? BoardHarness("", 1, mOwn->Maker()) : BoardHarness(BoardId::HotHail, 1))
    {}
    Board_HotHail& B() const { return *static_cast<Board_HotHail*>(h.mBoard); }
    ZubBrovane* HeroAt(Point at)
    {
        EXPECT_TRUE(h.ArriveHero());
        h.PlaceHero(at);
        h.Hero()->mHasMoved = true;
        return h.Hero();
    }
    // A placed stone of the board's, falling at `velocityY`.
    Hailstone* StoneAt(Point at, float size = Hailstone::kStartSize, float velocityY = 0.0f)
    {
        auto* stone = new Hailstone();
        stone->mBoard = &B();
        stone->mUnplaced = false;
        stone->mPos = at;
        stone->mSize = size;
        stone->mVelocityY = velocityY;
        B().mActors += stone;
        return stone;
    }
    std::vector<Hailstone*> Stones() const
    {
        std::vector<Hailstone*> stones;
        for (int i = 0; i < B().mActors.mList.mCount; ++i)
            if (auto* s =
                    dynamic_cast<Hailstone*>(static_cast<Object*>(B().mActors.mList.mData[i])))
                stones.push_back(s);
        return stones;
    }

    std::unique_ptr<OwnLevel> mOwn;
    BoardHarness h;
};

std::string Floors(std::vector<LevelRecord> more = {})
{
    std::vector<LevelRecord> records = {{PieceType::Girder, "(10,480),(790,480)"},
                                        {PieceType::Bomb, "(700,100)"}};
    records.insert(records.end(), more.begin(), more.end());
    return LevelText(records);
}

TEST(Board_HotHail, OneNewStoneEvery325UpdatesWhateverTheHeroDoes)
{
    Hail s;
    EXPECT_STREQ(s.B().Name(), "HOT HAIL");
    EXPECT_EQ(s.B().mHeroStart, Point(400.0f, 452.0f));
    std::set<int> seen;
    std::vector<int> arrivals;
    // From the board's making: the hero arrives, plays and may well die meanwhile.
    for (int i = 1; i <= 6 * Board_HotHail::kHailPeriod + 10; ++i)
    {
        s.h.Step();
        for (Hailstone* stone : s.Stones())
            if (seen.insert(stone->mUID).second && stone->mSize == Hailstone::kStartSize)
                arrivals.push_back(i);
    }
    ASSERT_EQ(arrivals.size(), 6u);
    for (size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_EQ(arrivals[i] - arrivals[i - 1], Board_HotHail::kHailPeriod);
}

TEST(Board_HotHail, AStoneDropsOverOneOfThreeColumnsMostOftenTheHeros)
{
    struct Case
    {
        float mHeroX;
        float mColumn;
    };
    const Case cases[] = {
        {100.0f, 63.0f}, {265.0f, 63.0f}, {266.0f, 400.0f}, {534.0f, 400.0f}, {535.0f, 731.0f}};
    for (const Case& c : cases)
    {
        Hail s(Floors());
        s.HeroAt(Point(c.mHeroX, 480.0f - kStanding));
        int over = 0;
        const int stones = 90;
        for (int seed = 1; seed <= stones; ++seed)
        {
            gRand.Seed(seed);
            Hailstone* stone = s.StoneAt(Point());
            stone->mUnplaced = true;
            stone->Update();
            const float x = stone->mPos.mX;
            const bool inColumn = std::abs(x - 63.0f) <= 50.0f || std::abs(x - 400.0f) <= 50.0f ||
                std::abs(x - 731.0f) <= 50.0f;
            EXPECT_TRUE(inColumn) << x;
            EXPECT_FLOAT_EQ(stone->mPos.mY,
                            Hailstone::kStartY + stone->mVelocityY - Hailstone::kGravity);
            over += std::abs(x - c.mColumn) <= 50.0f ? 1 : 0;
            stone->Kill();
        }
        // Half aimed at him, a third of the rest by chance: two in three.
        EXPECT_GT(over, stones / 2) << c.mHeroX;
        EXPECT_LT(over, stones * 5 / 6) << c.mHeroX;
    }
}

TEST(Board_HotHail, AStoneSplitsAtMostTwice)
{
    std::set<float> sizes;
    for (int seed = 1; seed <= 30; ++seed)
    {
        // Girders stepping down the page, far from the hero's start.
        Hail s(Floors({{PieceType::Girder, "(10,120),(250,120)"},
                       {PieceType::Girder, "(10,220),(250,220)"},
                       {PieceType::Girder, "(10,320),(250,320)"},
                       {PieceType::Girder, "(10,420),(250,420)"}}));
        s.B().mHailTimer.mPeriod = 100000;
        gRand.Seed(seed);
        s.StoneAt(Point(150.0f, 50.0f));
        for (int i = 0; i < 600; ++i)
        {
            s.h.Step();
            for (Hailstone* stone : s.Stones())
                sizes.insert(stone->mSize);
        }
    }
    EXPECT_EQ(sizes, (std::set<float>{1.25f, 1.25f * 0.75f, 1.25f * 0.75f * 0.75f}));
}

struct BounceCase
{
    const char* mName;
    float mSize;
    bool mOnWall;
    float mX;
};

TEST(Board_HotHail, LargeStonesBounceLeftSmallOnesAnyWayAndWallsSendThemOutward)
{
    const BounceCase cases[] = {
        {"large, on a girder", 1.25f, false, 150.0f},
        {"small, on a girder", 0.7f, false, 150.0f},
        {"large, on a wall at the left", 1.25f, true, 100.0f},
        {"large, on a wall at the right", 1.25f, true, 700.0f},
    };
    for (const BounceCase& c : cases)
    {
        std::set<float> sides;
        for (int seed = 1; seed <= 40; ++seed)
        {
            Hail s(Floors({{PieceType::Wall, "(100,300),(100,470)"},
                           {PieceType::Wall, "(700,300),(700,470)"},
                           {PieceType::Girder, "(120,300),(200,300)"}}));
            gRand.Seed(seed);
            const float groundY = c.mOnWall ? 300.0f : 300.0f;
            Hailstone* stone = s.StoneAt(Point(c.mX, groundY - 9.0f), c.mSize, 1.0f);
            stone->mVelocityX = 0.0f;
            const size_t before = s.Stones().size();
            stone->Update();
            ASSERT_GT(stone->mFloorY, groundY - 10.0f) << c.mName << ": it bounced";
            if (c.mOnWall)
            {
                EXPECT_EQ(s.Stones().size(), before) << c.mName << ": no split on a wall";
                EXPECT_EQ(stone->mPos.mX, c.mX) << c.mName;
            }
            sides.insert(stone->mVelocityX > 0.0f ? 1.0f : stone->mVelocityX < 0.0f ? -1.0f : 0.0f);
        }
        std::set<float> expected = {-1.0f, 0.0f, 1.0f};
        if (c.mOnWall)
            expected = {c.mX >= 400.0f ? 1.0f : -1.0f};
        else if (c.mSize > 1.0f)
            expected = {-1.0f};
        EXPECT_EQ(sides, expected) << c.mName;
    }
}

TEST(Board_HotHail, StonesNearTheHerosArrivalArePushedAwayFromIt)
{
    struct Case
    {
        float mX;
        bool mGuarded;
        float mSide;
    };
    // The guard runs from 90 px left of the start to 99 px right of it.
    const Case cases[] = {{311.0f, true, -1.0f}, {399.0f, true, -1.0f}, {400.0f, true, 1.0f},
                          {498.0f, true, 1.0f},  {305.0f, false, 0.0f}, {505.0f, false, 0.0f}};
    for (const Case& c : cases)
    {
        Hail s(Floors());
        gRand.Seed(3);
        Hailstone* stone = s.StoneAt(Point(c.mX, 471.0f), 0.7f, 1.0f);
        stone->Update();
        if (c.mGuarded)
        {
            EXPECT_EQ(stone->mFloorY, 0.0f) << c.mX;
            EXPECT_EQ(stone->mVelocityX, c.mSide) << c.mX;
        }
        else
            EXPECT_GT(stone->mFloorY, 400.0f) << c.mX;
    }
}

// The stone comes after the hero in the actor list, and the pass has already updated him when
// it hits: moved at once to the end, he would be reached and updated a second time.
TEST(Board_HotHail, AStoneKillsTheHeroWhoIsUpdatedOnceAndDrawnOverIt)
{
    Hail s(Floors());
    s.B().mHailTimer.mPeriod = 100000;
    ZubBrovane* hero = s.HeroAt(Point(150.0f, 480.0f - kStanding));
    Hailstone* stone = s.StoneAt(hero->mPos + Point(5.0f, -25.0f), 1.25f, 1.0f);
    s.h.Step();
    ASSERT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::Hailstone);
    EXPECT_EQ(hero->mDeathTicks, 0) << "updated once in the update that killed him";
    const List& actors = s.B().mActors.mList;
    EXPECT_EQ(actors.mData[actors.mCount - 1], hero);
    EXPECT_TRUE(stone->mStuck);
    const Point offset = stone->mStickOffset;
    const Point was = hero->mPos;
    s.h.Step();
    EXPECT_EQ(hero->mDeathTicks, 1);
    // Updated before him, it goes where he was.
    EXPECT_EQ(stone->mPos, was + offset) << "it sticks to him";
}

// The board makes its next hero as soon as the last has gone, before the stones move: a stone
// that followed whoever is the board's hero would stick to the newcomer.
TEST(Board_HotHail, AStuckStoneLetsGoOnceTheHerosBodyIsGone)
{
    Hail s(Floors());
    s.B().mHailTimer.mPeriod = 100000;
    ZubBrovane* hero = s.HeroAt(Point(150.0f, 480.0f - kStanding));
    Hailstone* stone = s.StoneAt(hero->mPos + Point(0.0f, -25.0f), 1.25f, 1.0f);
    s.h.Step();
    ASSERT_TRUE(stone->mStuck);
    const int uid = stone->mUID;
    hero->InstantDeath();
    s.h.Step();
    ASSERT_NE(s.h.Hero(), nullptr) << "the next hero has come";
    for (Hailstone* left : s.Stones())
        EXPECT_NE(left->mUID, uid);
}

} // namespace
