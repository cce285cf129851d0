// Pop darts: half a smart dart's entry speed and no close call; the shot at 4.8 with its own
// ring; the hit knocks the hero into the air with a pop instead of killing him, and arms the
// board's save only when he was falling at 3.135 px an update or more.
#include <gtest/gtest.h>

#include "HeroRange.h"
#include "ListRecords.h"
#include "actors/PopDart.h"
#include "boards/Board_PopDarts.h"
#include "effects/Animator_Sprite.h"
#include "game/ZubBrovane.h"

namespace {

Board* PopDartsBoard(Game* game)
{
    return new Board_PopDarts(game);
}

struct PopRange : HeroRange
{
    PopRange() : HeroRange(kHeroX, PopDartsBoard) {}
    Board_PopDarts* Pop() const { return static_cast<Board_PopDarts*>(GetBoard()); }
};

TEST(PopDart, ItEntersAtHalfSpeedFiresAtFourPointEightAndNeverPaysTheCloseCall)
{
    PopRange r;
    auto* dart = new PopDart(r.Pop());
    EXPECT_EQ(dart->mID, ActorID::PopDart);
    EXPECT_EQ(dart->mVelocity.Length(), 0.4f);
    EXPECT_FALSE(dart->mCloseCallAllowed);
    dart->Fire(Point(-1.0f, 0.0f));
    EXPECT_EQ(dart->mVelocity, Point(-4.8f, 0.0f));
    EXPECT_EQ(dart->mDir, DartDir::Left);
    EXPECT_EQ(dart->mSmoke.mList.mCount, 180);
    delete dart;
}

struct KnockCase
{
    float mFall;
    bool mSaves;
};

TEST(PopDart, ItsHitKnocksTheHeroUpAndArmsTheSaveOnlyForAFastFall)
{
    const KnockCase cases[] = {{0.0f, false}, {3.13f, false}, {3.135f, true}, {6.0f, true}};
    for (const KnockCase& c : cases)
    {
        SCOPED_TRACE(c.mFall);
        PopRange r;
        ZubBrovane* hero = r.Hero();
        auto* dart = r.Put(new PopDart(r.Pop()), hero->mPos, Point(4.8f, 0.0f), true);
        hero->mVelocityY = c.mFall;
        const size_t effects =
            ObjectsOfKind<Animator_Sprite>(r.GetBoard()->mBackEffects.mList).size();
        dart->HitZub(dart->mVelocity);
        EXPECT_EQ(r.Pop()->mSavePending, c.mSaves);
        EXPECT_EQ(hero->mMode, HeroMode::Jump);
        EXPECT_TRUE(hero->mAlive);
        EXPECT_EQ(hero->mVelocityY, -3.75f);
        EXPECT_TRUE(dart->mKilled);
        // Three pop rings over a blast, behind the actors.
        EXPECT_EQ(ObjectsOfKind<Animator_Sprite>(r.GetBoard()->mBackEffects.mList).size(),
                  effects + 4);
    }
}

TEST(PopDart, AFiredPopDartReachingTheHeroPopsHimAndGoes)
{
    PopRange r;
    ZubBrovane* hero = r.Hero();
    r.Put(new PopDart(r.Pop()), hero->mPos + Point(-30.0f, 0.0f), Point(4.8f, 0.0f), true);
    r.mHarness.Run(5);
    EXPECT_TRUE(ObjectsOfKind<PopDart>(r.GetBoard()->mActors.mList).empty());
    EXPECT_EQ(hero->mMode, HeroMode::Jump);
    EXPECT_EQ(r.GetBoard()->mHero, hero);
}

} // namespace
