// Super darts: a shot that passes the hero brakes once the dart is in his column (6 px) or row
// (7.2 px), slows by 0.93 an update to below 0.05 and then fires a straight second shot at 4.45
// at where he is going: straight at a standing hero, led by his step times the flight time
// for a moving one, anywhere with nobody on the board. A second miss flies on out.
#include <gtest/gtest.h>

#include <cmath>

#include "BoardHarness.h"
#include "HeroRange.h"
#include "ListRecords.h"
#include "actors/SuperDart.h"
#include "core/Math.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

struct MissCase
{
    const char* mName;
    Point mStart;
    Point mVelocity;
};

TEST(SuperDart, AShotBrakesOnlyOnceItHasPassedTheHerosColumnOrRow)
{
    const MissCase cases[] = {
        {"along a row", Point(-120.0f, -30.0f), Point(6.0f, 0.0f)},
        {"along a column", Point(-20.0f, -150.0f), Point(0.0f, 6.0f)},
    };
    for (const MissCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        HeroRange r;
        ZubBrovane* hero = r.Hero();
        auto* dart = r.Put(new SuperDart(r.GetBoard()), hero->mPos + c.mStart, c.mVelocity, true);
        int updates = 0;
        for (; updates < 100 && !dart->mBraking; ++updates)
            r.mHarness.Step();
        ASSERT_TRUE(dart->mBraking);
        if (c.mVelocity.mX != 0.0f)
            EXPECT_LT(std::fabs(dart->mPos.mX - hero->mPos.mX), 6.0f + 6.0f);
        else
            EXPECT_LT(std::fabs(dart->mPos.mY - hero->mPos.mY), 7.2f + 6.0f);
        EXPECT_EQ(hero->mMode, HeroMode::Walk) << "passed unhurt";
    }
}

TEST(SuperDart, ItSlowsToAStopThenShootsStraightAtAStandingHeroAndHitsHim)
{
    HeroRange r;
    ZubBrovane* hero = r.Hero();
    auto* dart = r.Put(new SuperDart(r.GetBoard()), hero->mPos + Point(-120.0f, -30.0f),
                       Point(6.0f, 0.0f), true);
    while (!dart->mBraking)
        r.mHarness.Step();
    int braking = 0;
    while (!dart->mSecondFlight && braking < 200)
    {
        EXPECT_LT(dart->mVelocity.Length(), 6.0f);
        r.mHarness.Step();
        ++braking;
    }
    ASSERT_TRUE(dart->mSecondFlight);
    // 6 falls below 0.05 after 66 brakings by 0.93.
    EXPECT_GE(braking, 65);
    EXPECT_LE(braking, 67);
    EXPECT_FALSE(dart->mBraking);
    // It has flown one step of the second shot already, from where it aimed.
    Point aimedFrom = dart->mPos - dart->mVelocity;
    Point toHero = hero->mPos - aimedFrom;
    Point expected = toHero / toHero.Length() * 4.45f;
    EXPECT_NEAR(dart->mVelocity.mX, expected.mX, 1e-4f);
    EXPECT_NEAR(dart->mVelocity.mY, expected.mY, 1e-4f);
    EXPECT_NEAR(dart->mAngle,
                gMath.ToDegrees(std::atan2(dart->mVelocity.mX, -dart->mVelocity.mY)) + 360.0f,
                1e-3f);
    for (int i = 0; i < 100 && hero->mMode != HeroMode::Dying; ++i)
        r.mHarness.Step();
    EXPECT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::Dart);
}

TEST(SuperDart, TheSecondShotLeadsAMovingHeroByHisStepTimesItsFlightTime)
{
    HeroRange r(300.0f);
    ZubBrovane* hero = r.Hero();
    auto* dart = r.Put(new SuperDart(r.GetBoard()), hero->mPos + Point(200.0f, -150.0f),
                       Point(0.0f, 0.0505f), true);
    dart->mBraking = true;
    r.mHarness.Step("R");
    ASSERT_TRUE(dart->mSecondFlight);
    Point step = hero->mPos - hero->mPrevPos;
    ASSERT_NE(step, Point());
    Point aimedFrom = dart->mPos - dart->mVelocity;
    float flight = (hero->mPos - aimedFrom).Length() / 4.45f;
    Point lead = hero->mPos + step * flight - aimedFrom;
    Point expected = lead / lead.Length() * 4.45f;
    EXPECT_NEAR(dart->mVelocity.mX, expected.mX, 1e-4f);
    EXPECT_NEAR(dart->mVelocity.mY, expected.mY, 1e-4f);
}

TEST(SuperDart, WithNobodyOnTheBoardTheSecondShotGoesAnywhere)
{
    BoardHarness h(LevelText({}));
    ASSERT_EQ(h.mBoard->mHero, nullptr);
    SuperDart dart(h.mBoard);
    dart.mPos = Point(400.0f, 300.0f);
    dart.mFired = true;
    dart.mBraking = true;
    dart.mVelocity = Point(0.04f, 0.0f);
    dart.Update();
    EXPECT_TRUE(dart.mSecondFlight);
    EXPECT_NEAR(dart.mVelocity.Length(), 4.45f, 1e-4f);
}

TEST(SuperDart, ASecondMissFliesOnOutOfThePage)
{
    HeroRange r;
    ZubBrovane* hero = r.Hero();
    auto* dart = r.Put(new SuperDart(r.GetBoard()), hero->mPos + Point(-100.0f, -40.0f),
                       Point(4.45f, 0.0f), true);
    dart->mSecondFlight = true;
    int updates = 0;
    for (; updates < 300 && !ObjectsOfKind<SuperDart>(r.GetBoard()->mActors.mList).empty();
         ++updates)
    {
        EXPECT_FALSE(dart->mBraking);
        r.mHarness.Step();
    }
    EXPECT_LT(updates, 300);
    EXPECT_EQ(hero->mMode, HeroMode::Walk);
}

} // namespace
