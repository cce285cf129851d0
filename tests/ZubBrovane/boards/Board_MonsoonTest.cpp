// Board 33: the water starts just below the playfield, each bomb lifts its target 42 px and it
// follows 1 px an update, never going down; the men-o-war wait below the page until the water
// is above 520, then drift 0.2 px an update on the surface, turn away from the edges and the
// arrival corner, and end a caught hero 50 updates into the catch; the squids rise behind the
// water, lie inert at 524 or lower, never come within 50 px of the water line, charge at once
// when deep and low, and end a grabbed hero 100 updates after the grab; a hero who is gone by
// then is never the one ended: another hero, dying of something else, is left alone.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "SoundPlays.h"
#include "actors/ManOWar.h"
#include "actors/Squid.h"
#include "boards/Board_Monsoon.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/ZubBrovane.h"

namespace {

struct Monsoon
{
    Board_Monsoon& B() const { return *static_cast<Board_Monsoon*>(h.mBoard); }
    // The creatures in the order the board made them.
    template <class T>
    std::vector<T*> All() const
    {
        std::vector<T*> found;
        const List& list = B().mActors.mList;
        for (int i = 0; i < list.mCount; ++i)
            if (auto* creature = dynamic_cast<T*>(static_cast<Object*>(list.mData[i])))
                found.push_back(creature);
        return found;
    }
    void TakeBomb() const
    {
        Bomb bomb;
        B().GotBomb(&bomb);
    }
    // The water held still at a line, as if it had risen there.
    void WaterAt(float level) const
    {
        B().mWaterLevel = level;
        B().mWaterTarget = level;
    }
    ZubBrovane* HeroAt(Point at)
    {
        EXPECT_TRUE(h.ArriveHero());
        h.PlaceHero(at);
        h.Hero()->mHasMoved = true;
        return h.Hero();
    }
    // A hero a creature has ended is deleted in the same update, and the board's hero is
    // cleared, so tests look at the board rather than at him.
    bool Swallowed(const ZubBrovane* hero) const
    {
        return hero && hero->mMode == HeroMode::Dying && hero->mDeathType == DeathType::Squid &&
            !hero->mPresent;
    }

    BoardHarness h{BoardId::Monsoon, 1};
};

struct WaterCase
{
    const char* mName;
    // Updates (counted from 0) before which a bomb is taken.
    std::vector<int> mBombs;
    int mUpdates;
    float mLevel;
    float mTarget;
};

const WaterCase kWater[] = {
    {"no bomb: no water on the playfield", {}, 300, 530.0f, 530.0f},
    {"one bomb, first update", {0}, 1, 529.0f, 488.0f},
    {"one bomb, 41 updates", {0}, 41, 489.0f, 488.0f},
    {"one bomb, 42 updates: risen", {0}, 42, 488.0f, 488.0f},
    {"one bomb, long after", {0}, 400, 488.0f, 488.0f},
    {"two bombs 10 updates apart, halfway", {0, 10}, 50, 480.0f, 446.0f},
    {"two bombs 10 updates apart, risen", {0, 10}, 84, 446.0f, 446.0f},
    {"three bombs one after another", {0, 60, 120}, 200, 404.0f, 404.0f},
};

TEST(Board_Monsoon, EachBombLiftsTheWater42PxAndItFollows1PxAnUpdate)
{
    for (const WaterCase& c : kWater)
    {
        Monsoon m;
        EXPECT_STREQ(m.B().Name(), "MONSOON");
        EXPECT_EQ(m.B().mHeroStart, Point(59.0f, 32.0f));
        for (int u = 0; u < c.mUpdates; ++u)
        {
            for (int at : c.mBombs)
                if (at == u)
                    m.TakeBomb();
            m.h.Step();
        }
        EXPECT_EQ(m.B().mWaterLevel, c.mLevel) << c.mName;
        EXPECT_EQ(m.B().mWaterTarget, c.mTarget) << c.mName;
    }
}

TEST(Board_Monsoon, TheWaterNeverGoesDownNotEvenWhenTheHeroDies)
{
    Monsoon m;
    ZubBrovane* hero = m.HeroAt(Point(300.0f, 441.0f));
    m.TakeBomb();
    m.h.Run(20);
    hero->DeathByFalling(false);
    float highest = m.B().mWaterLevel;
    for (int u = 0; u < 400; ++u)
    {
        m.h.Step();
        EXPECT_LE(m.B().mWaterLevel, highest) << "update " << u;
        highest = m.B().mWaterLevel;
    }
    EXPECT_EQ(highest, 488.0f);
}

TEST(Board_Monsoon, ABombPlaysTheRisingWater)
{
    Monsoon m;
    AudibleGame audible;
    SoundPlays rises(m.h.mApp.mSoundRiseWater, "sounds\\risewater");
    m.TakeBomb();
    m.TakeBomb();
    EXPECT_EQ(rises.Count(), 2);
}

// The four wait below the page, two beyond each side, all drifting inwards.
TEST(Board_Monsoon, TheMenOWarWaitUntilTheWaterIsAbove520ThenDriftOnTheSurface)
{
    Monsoon m;
    const std::vector<ManOWar*> jellies = m.All<ManOWar>();
    ASSERT_EQ(jellies.size(), 4u);
    const float startX[] = {820.0f, 880.0f, -20.0f, -80.0f};
    const float drift[] = {-1.0f, -1.0f, 1.0f, 1.0f};
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_EQ(jellies[i]->mJellyPos, Point(startX[i], 999.0f)) << i;
        EXPECT_EQ(jellies[i]->mDrift.mX, drift[i]) << i;
    }
    m.h.Run(200);
    m.TakeBomb();
    // The water passes above 520 in the 11th update of the rise.
    m.h.Run(10);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(jellies[i]->mJellyPos, Point(startX[i], 999.0f)) << "still waiting " << i;
    m.h.Step();
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_FLOAT_EQ(jellies[i]->mJellyPos.mX, startX[i] + drift[i] * 0.2f) << i;
        EXPECT_EQ(jellies[i]->mJellyPos.mY, m.B().mWaterSurface) << i;
    }
    m.h.Run(99);
    for (size_t i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(jellies[i]->mJellyPos.mX, startX[i] + drift[i] * 20.0f, 0.01f) << i;
        EXPECT_EQ(jellies[i]->mJellyPos.mY, m.B().mWaterSurface) << i;
    }
}

struct TurnCase
{
    const char* mName;
    Point mAt;
    float mDrift;
    float mWater;
    float mDriftAfter;
};

const TurnCase kTurns[] = {
    {"into the arrival corner", {95.0f, 0.0f}, -1.0f, 60.0f, 1.0f},
    {"by the corner but below it", {95.0f, 0.0f}, -1.0f, 200.0f, -1.0f},
    {"past the left edge", {0.1f, 0.0f}, -1.0f, 300.0f, 1.0f},
    {"past the right edge", {799.9f, 0.0f}, 1.0f, 300.0f, -1.0f},
    {"in open water", {400.0f, 0.0f}, 1.0f, 300.0f, 1.0f},
};

TEST(Board_Monsoon, AManOWarTurnsAwayFromTheEdgesAndTheArrivalCorner)
{
    for (const TurnCase& c : kTurns)
    {
        Monsoon m;
        m.WaterAt(c.mWater);
        ManOWar* jelly = m.All<ManOWar>()[0];
        jelly->mJellyPos = c.mAt;
        jelly->mDrift = Point(c.mDrift, 0.0f);
        m.h.Step();
        EXPECT_EQ(jelly->mDrift, Point(c.mDriftAfter, 0.0f)) << c.mName;
    }
}

// A hero standing in the surface by a jelly; the water held at 300.
struct Caught
{
    Caught()
    {
        m.h.ArriveHero();
        m.WaterAt(300.0f);
        jelly = m.All<ManOWar>()[2];
        jelly->mJellyPos = Point(400.0f, 300.0f);
        hero = m.HeroAt(Point(400.0f, 290.0f));
        m.h.Step();
    }
    Monsoon m;
    ManOWar* jelly = nullptr;
    ZubBrovane* hero = nullptr;
};

TEST(Board_Monsoon, AManOWarSwallowsAHeroAndEndsHimFiftyUpdatesIntoTheCatch)
{
    Caught c;
    ASSERT_TRUE(c.m.Swallowed(c.hero));
    EXPECT_TRUE(c.jelly->mHolding);
    EXPECT_EQ(c.jelly->mVictimUID, c.hero->mUID);
    EXPECT_EQ(c.m.B().mHero, c.hero) << "hidden, he stays the board's until he is ended";
    c.m.h.Run(48);
    EXPECT_EQ(c.m.B().mHero, c.hero) << "49 updates into the catch";
    EXPECT_GT(c.m.B().mOverlayEffects.mList.mCount, 40) << "it spits globs as it chews";
    c.m.h.Step();
    EXPECT_EQ(c.m.B().mHero, nullptr) << "ended 50 updates into the catch";
    // The catch shows until its end; then the jelly is free again.
    c.m.h.Run(249);
    EXPECT_NE(c.jelly->mVictimUID, 0);
    c.m.h.Step();
    EXPECT_EQ(c.jelly->mVictimUID, 0);
    EXPECT_FALSE(c.jelly->mHolding);
}

TEST(Board_Monsoon, AManOWarLeavesAHeroAloneWhoIsNotInPlay)
{
    const struct
    {
        const char* mName;
        bool mMoved;
        int mMode;
    } cases[] = {
        {"not moved yet", false, HeroMode::Walk},
        {"energizing", true, HeroMode::Energize},
        {"dying", true, HeroMode::Dying},
    };
    for (const auto& k : cases)
    {
        Monsoon m;
        m.h.ArriveHero();
        m.WaterAt(300.0f);
        ManOWar* jelly = m.All<ManOWar>()[2];
        jelly->mJellyPos = Point(400.0f, 300.0f);
        ZubBrovane* hero = m.HeroAt(Point(400.0f, 290.0f));
        hero->mHasMoved = k.mMoved;
        hero->mMode = k.mMode;
        m.h.Step();
        EXPECT_FALSE(jelly->mHolding) << k.mName;
    }
}

struct SquidCase
{
    const char* mName;
    float mWater;
    float mY;
    float mLeap;
    int mUpdates;
    float mYAfter;
    bool mCharging;
};

// A squid 50 px below a still water line at most, sinking 0.1 px an update when on the
// playfield; deep (over 100 px below the line) and lower than 500 it charges at once.
const SquidCase kSquids[] = {
    {"on the playfield it sinks", 300.0f, 360.0f, 0.0f, 10, 361.0f, false},
    {"at 524 it is inert", 300.0f, 524.0f, 0.0f, 100, 524.0f, false},
    {"far below it is inert", 100.0f, 700.0f, 0.0f, 100, 700.0f, false},
    {"a leap stops 50 px below the water", 300.0f, 340.0f, 11.0f, 1, 350.0f, false},
    {"deep and low it charges at once", 300.0f, 510.0f, 0.0f, 1, 510.1f, true},
    {"low but near the water it does not", 450.0f, 510.0f, 0.0f, 1, 510.1f, false},
};

TEST(Board_Monsoon, ASquidSinksLeapsAndKeepsItsDistanceFromTheWater)
{
    for (const SquidCase& c : kSquids)
    {
        Monsoon m;
        m.WaterAt(c.mWater);
        Squid* squid = m.All<Squid>()[0];
        squid->mPos = Point(700.0f, c.mY);
        squid->mLeap = c.mLeap;
        m.h.Run(c.mUpdates);
        EXPECT_NEAR(squid->mPos.mY, c.mYAfter, 0.001f) << c.mName;
        EXPECT_EQ(squid->mCharging, c.mCharging) << c.mName;
    }
}

TEST(Board_Monsoon, AChargedSquidLeapsWithASoundAndNeverPastTheWaterLine)
{
    Monsoon m;
    AudibleGame audible;
    SoundPlays jumps(m.h.mApp.mSoundSquidJump, "sounds\\squidjump");
    m.WaterAt(300.0f);
    Squid* squid = m.All<Squid>()[0];
    squid->mPos = Point(700.0f, 510.0f);
    m.h.Step();
    ASSERT_TRUE(squid->mCharging);
    m.h.Run(20);
    EXPECT_FALSE(squid->mCharging) << "20 updates of charge";
    EXPECT_EQ(jumps.Count(), 1);
    float highest = squid->mPos.mY;
    for (int u = 0; u < 60; ++u)
    {
        m.h.Step();
        highest = std::min(highest, squid->mPos.mY);
    }
    EXPECT_LT(highest, 460.0f) << "the leap carries it up";
    EXPECT_GE(highest, 350.0f);
}

// Each bomb's rise lifts a squid 41 px: it falls a pixel behind at the end of each rise.
TEST(Board_Monsoon, TheSquidsRiseBehindTheWaterAndEnterThePlayfieldAfterThreeAndFiveBombs)
{
    Monsoon m;
    const std::vector<Squid*> squids = m.All<Squid>();
    ASSERT_EQ(squids.size(), 2u);
    EXPECT_EQ(squids[0]->mPos, Point(490.0f, 620.0f));
    EXPECT_EQ(squids[1]->mPos, Point(400.0f, 700.0f));
    const float first[] = {579.0f, 538.0f};
    const float second[] = {659.0f, 618.0f, 577.0f, 536.0f};
    for (int bomb = 0; bomb < 5; ++bomb)
    {
        m.TakeBomb();
        m.h.Run(60);
        const float firstY = squids[0]->mPos.mY;
        EXPECT_TRUE(bomb < 2 ? firstY == first[bomb] : firstY < 524.0f)
            << "bomb " << bomb + 1 << ": " << firstY;
        EXPECT_GE(squids[0]->mPos.mY, m.B().mWaterLevel + 50.0f) << "bomb " << bomb + 1;
        const float secondY = squids[1]->mPos.mY;
        EXPECT_TRUE(bomb < 4 ? secondY == second[bomb] : secondY < 524.0f)
            << "bomb " << bomb + 1 << ": " << secondY;
    }
}

struct GrabCase
{
    const char* mName;
    Point mHeroFromSquid;
    bool mGrabbed;
};

// The squid's reach: 21 by 37 px around a point 5 px left of it; the hero's body 11 by 22.
const GrabCase kGrabs[] = {
    {"just within reach above", {-5.0f, -58.5f}, true},
    {"just out of reach above", {-5.0f, -59.5f}, false},
    {"just within reach to the left", {-36.5f, 0.0f}, true},
    {"just out of reach to the left", {-37.5f, 0.0f}, false},
    {"just within reach to the right", {26.5f, 0.0f}, true},
    {"just out of reach to the right", {27.5f, 0.0f}, false},
};

TEST(Board_Monsoon, ASquidGrabsAHeroWithinItsReachOnly)
{
    for (const GrabCase& c : kGrabs)
    {
        Monsoon m;
        m.WaterAt(200.0f);
        Squid* squid = m.All<Squid>()[0];
        squid->mPos = Point(400.0f, 524.0f);
        ZubBrovane* hero = m.HeroAt(squid->mPos + c.mHeroFromSquid);
        m.h.Step();
        EXPECT_EQ(squid->mVictimUID != 0, c.mGrabbed) << c.mName;
        EXPECT_EQ(m.Swallowed(hero), c.mGrabbed) << c.mName;
    }
}

TEST(Board_Monsoon, ASquidEndsItsHeroAHundredUpdatesAfterTheGrabThenChargesAtOnce)
{
    Monsoon m;
    m.WaterAt(200.0f);
    Squid* squid = m.All<Squid>()[0];
    squid->mPos = Point(400.0f, 524.0f);
    ZubBrovane* hero = m.HeroAt(Point(400.0f, 500.0f));
    m.h.Step();
    ASSERT_TRUE(m.Swallowed(hero));
    m.h.Run(99);
    EXPECT_EQ(m.B().mHero, hero) << "99 updates after the grab";
    EXPECT_FALSE(squid->mCharging);
    m.h.Step();
    EXPECT_EQ(m.B().mHero, nullptr) << "ended 100 updates after the grab";
    EXPECT_EQ(squid->mVictimUID, 0);
    EXPECT_TRUE(squid->mCharging);
}

// The fault: the creature ends "the board's hero" when its time comes. By then the hero it
// caught may be gone and another in his place, dying of something else; that one must be left
// to his own death.
struct GoneCase
{
    const char* mName;
    bool mSquid;
    bool mReplaced;
};

const GoneCase kGone[] = {
    {"man-o-war, its own hero", false, false},
    {"man-o-war, another hero dying", false, true},
    {"squid, its own hero", true, false},
    {"squid, another hero dying", true, true},
};

TEST(Board_Monsoon, ACreatureEndsOnlyTheHeroItCaughtWhileHeIsStillThere)
{
    for (const GoneCase& c : kGone)
    {
        Monsoon m;
        m.h.ArriveHero();
        m.WaterAt(300.0f);
        ManOWar* jelly = m.All<ManOWar>()[2];
        Squid* squid = m.All<Squid>()[0];
        if (c.mSquid)
            squid->mPos = Point(400.0f, 350.0f);
        else
            jelly->mJellyPos = Point(400.0f, 300.0f);
        ZubBrovane* caught = m.HeroAt(Point(398.0f, 295.0f));
        m.h.Step();
        ASSERT_TRUE(m.Swallowed(caught)) << c.mName;
        const int caughtUID = caught->mUID;
        ZubBrovane* dying = caught;
        if (c.mReplaced)
        {
            // He goes another way, the next hero arrives away from the creatures and dies too.
            caught->InstantDeath();
            dying = m.HeroAt(Point(700.0f, 100.0f));
            ASSERT_NE(dying->mUID, caughtUID);
            dying->DeathByPhage();
        }
        // The creature still holds the hero it caught, and its time comes in the next update.
        if (c.mSquid)
        {
            squid->mVictimUID = caughtUID;
            squid->mHoldTicks = 1;
        }
        else
        {
            jelly->mVictimUID = caughtUID;
            jelly->mHoldTicks = ManOWar::kShakeEnds + 1;
        }
        m.h.Step();
        // An ended hero is gone from the board at once.
        if (!c.mReplaced)
        {
            EXPECT_EQ(m.B().mHero, nullptr) << c.mName;
            continue;
        }
        ASSERT_EQ(m.B().mHero, dying) << c.mName;
        EXPECT_EQ(dying->mDeathType, DeathType::Phage) << c.mName;
        EXPECT_FALSE(dying->mKilled) << c.mName;
    }
}

} // namespace
