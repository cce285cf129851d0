// Harmless darts: they fire like smart darts but faster, with a smaller ring and a thinner
// trail; they fly through the hero, who is not hurt, and leave the page; they never pay the
// close call.
#include <gtest/gtest.h>

#include "HeroRange.h"
#include "ListRecords.h"
#include "actors/HarmlessDart.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

TEST(HarmlessDart, ItFiresAtSixPointFiveWithASmallRing)
{
    HeroRange r;
    auto* dart = new HarmlessDart(r.GetBoard());
    EXPECT_EQ(dart->mID, ActorID::HarmlessDart);
    EXPECT_FALSE(dart->mCloseCallAllowed);
    EXPECT_EQ(dart->mVelocity.Length(), 0.8f);
    dart->Fire(Point(0.0f, 1.0f));
    EXPECT_EQ(dart->mVelocity, Point(0.0f, 6.5f));
    EXPECT_EQ(dart->mSmoke.mList.mCount, 45);
    delete dart;
}

TEST(HarmlessDart, ItFliesThroughTheHeroAndLeavesThePage)
{
    HeroRange r;
    ZubBrovane* hero = r.Hero();
    Point hero0 = hero->mPos;
    auto* dart = r.Put(new HarmlessDart(r.GetBoard()), hero0 + Point(-200.0f, 1.0f),
                       Point(0.8f, 0.0f), false);
    r.mHarness.Step();
    ASSERT_TRUE(dart->mFired);
    bool passedHim = false;
    for (int i = 0; i < 300 && !ObjectsOfKind<HarmlessDart>(r.GetBoard()->mActors.mList).empty();
         ++i)
    {
        passedHim |= dart->mPos.mX > hero0.mX + 20.0f;
        r.mHarness.Step();
    }
    EXPECT_TRUE(passedHim);
    EXPECT_TRUE(ObjectsOfKind<HarmlessDart>(r.GetBoard()->mActors.mList).empty());
    EXPECT_EQ(r.GetBoard()->mHero, hero);
    EXPECT_EQ(hero->mMode, HeroMode::Walk);
    EXPECT_TRUE(r.GetBoard()->mCloseCallAvailable);
}

TEST(HarmlessDart, ItsTrailIsThinnerThanASmartDarts)
{
    HeroRange r;
    auto* dart =
        r.Put(new HarmlessDart(r.GetBoard()), Point(100.0f, 100.0f), Point(0.8f, 0.0f), false);
    int calls = 2000;
    for (int i = 0; i < calls; ++i)
        dart->AmbientSmoke();
    // One call in five leaves a puff.
    EXPECT_GT(dart->mSmoke.mList.mCount, calls / 8);
    EXPECT_LT(dart->mSmoke.mList.mCount, calls / 3);
}

} // namespace
