// Board 7 on its own level: a dormant torpedo under every bomb, the bombs drawn over the other
// pieces; the first take wakes every torpedo with one pop each and one cuckoo call, later
// takes wake nothing new and sound nothing; the taken bomb's torpedo goes; walking bombs are
// carried by their walkers, stay on the girders and can be taken; skipping the board leaves no
// walker; a dormant torpedo wakes by itself only after 99999 updates; the walkers cost the
// board nothing of its flawless bonus; a torpedo whose bomb blew up goes with it. Its darts
// are timed with the other boards' in DartSpawnerTest.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "SoundPlays.h"
#include "actors/Torpedo.h"
#include "boards/Board_TorpedoRun.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {

Board* Make(Game* game)
{
    return new Board_TorpedoRun(game);
}

struct TorpedoRun
{
    explicit TorpedoRun(int seed = 1) : mHarness(LevelText({}), seed, Make) {}
    Board_TorpedoRun& B() const { return *static_cast<Board_TorpedoRun*>(mHarness.mBoard); }
    std::vector<Torpedo*> Torpedoes() const
    {
        std::vector<Torpedo*> alive;
        for (Torpedo* t : ObjectsOfKind<Torpedo>(B().mActors.mList))
            if (!t->mKilled)
                alive.push_back(t);
        return alive;
    }
    std::vector<Bomb*> Bombs() const { return ObjectsOfKind<Bomb>(B().mPieces.mList); }
    int Pops() const
    {
        int pops = 0;
        for (Animator_Sprite* e : ObjectsOfKind<Animator_Sprite>(B().mBackEffects.mList))
            pops += e->mSprite == &mHarness.mApp.mDisintegratorBlast;
        return pops;
    }
    Torpedo* CarrierOf(const Bomb* bomb) const
    {
        for (Torpedo* t : Torpedoes())
            if (t->mBomb == bomb)
                return t;
        return nullptr;
    }

    BoardHarness mHarness;
};

const Point kFloorBomb(400.0f, 475.0f);
const Point kTopBomb(100.0f, 55.0f);

TEST(Board_TorpedoRun, ADormantTorpedoLiesUnderEveryBombTheBombsDrawnLast)
{
    TorpedoRun r;
    const std::vector<Bomb*> bombs = r.Bombs();
    ASSERT_EQ(bombs.size(), 11u);
    ASSERT_EQ(r.Torpedoes().size(), bombs.size());
    const List& pieces = r.B().mPieces.mList;
    for (size_t i = 0; i < bombs.size(); ++i)
    {
        EXPECT_EQ(pieces.mData[pieces.mCount - int(bombs.size()) + int(i)], bombs[i]);
        Torpedo* t = r.CarrierOf(bombs[i]);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->mDelay, Torpedo::kDormant);
        EXPECT_EQ(t->mFootBomb->mPos, bombs[i]->mPos - Point(0.0f, 5.0f));
        EXPECT_EQ(bombs[i]->mScale, 1.0f);
    }
    EXPECT_EQ(r.B().mActors.CountID(ActorID::Hero), 0) << "the walkers are in no list";
    r.mHarness.Run(300);
    for (Bomb* bomb : r.Bombs())
        EXPECT_EQ(r.CarrierOf(bomb)->mFootBomb->mPos, bomb->mPos - Point(0.0f, 5.0f))
            << "dormant walkers stand still";
}

TEST(Board_TorpedoRun, TheFirstTakeWakesEveryTorpedoWithAPopEachAndOneCuckoo)
{
    TorpedoRun r;
    AudibleGame audible;
    SoundPlays cuckoo(r.mHarness.mApp.mSoundCuckoo, "sounds\\cuckoo");
    Bomb* first = BombAt(r.B(), kFloorBomb);
    ASSERT_NE(first, nullptr);
    r.B().GotBomb(first);
    EXPECT_EQ(r.Pops(), 10) << "every torpedo but the taken bomb's";
    EXPECT_EQ(cuckoo.Count(), 1);
    EXPECT_EQ(r.CarrierOf(first), nullptr) << "the taken bomb's torpedo is gone";
    EXPECT_EQ(first->mScale, 1.0f) << "the taken bomb shows where it was taken";
    ASSERT_EQ(r.Torpedoes().size(), 10u);
    for (Torpedo* t : r.Torpedoes())
    {
        EXPECT_EQ(t->mDelay, 0);
        EXPECT_EQ(t->mBomb->mScale, 0.0f) << "the torpedo draws it now";
    }
    // A later take wakes nothing new and makes no sound.
    Bomb* second = BombAt(r.B(), kTopBomb);
    ASSERT_NE(second, nullptr);
    Torpedo* carrier = r.CarrierOf(second);
    carrier->mDelay = 7;
    r.B().GotBomb(second);
    EXPECT_EQ(r.Pops(), 10);
    EXPECT_EQ(cuckoo.Count(), 1);
    EXPECT_TRUE(carrier->mKilled);
    EXPECT_EQ(second->mScale, 1.0f);
    for (Torpedo* t : r.Torpedoes())
        EXPECT_EQ(t->mDelay, 0) << "set again at every take";
}

TEST(Board_TorpedoRun, WalkingBombsGoWithTheirWalkersOnTheGirdersAndCanBeTaken)
{
    TorpedoRun r(3);
    ASSERT_TRUE(r.mHarness.ArriveHero());
    ZubBrovane& hero = *r.mHarness.Hero();
    r.B().GotBomb(BombAt(r.B(), kFloorBomb));
    BombAt(r.B(), kFloorBomb)->mTaken = true;
    // While they walk, the bombs that come by him are not his.
    hero.mIsClone = true;
    const std::vector<Torpedo*> walking = r.Torpedoes();
    std::vector<Point> from;
    for (Torpedo* t : walking)
        from.push_back(t->mBomb->mPos);
    int moved = 0;
    for (int update = 0; update < 1500; ++update)
    {
        r.mHarness.Step();
        for (Torpedo* t : walking)
        {
            ASSERT_EQ(t->mBomb->mPos, t->mFootBomb->mPos);
            ASSERT_LT(t->mBomb->mPos.mY, 500.0f) << "a walker fell off the level";
            ASSERT_NE(t->mFootBomb->mMode, HeroMode::Dying);
        }
    }
    for (size_t i = 0; i < walking.size(); ++i)
        moved += walking[i]->mBomb->mPos != from[i];
    EXPECT_EQ(moved, int(walking.size()));
    // The hero put down by a walking bomb takes it, and its torpedo goes.
    hero.mIsClone = false;
    Torpedo* target = walking[0];
    Bomb* bomb = target->mBomb;
    const int score = r.mHarness.mGame->mScore;
    r.mHarness.PlaceHero(bomb->mPos + Point(0.0f, -2.0f));
    r.mHarness.Step();
    EXPECT_TRUE(bomb->mTaken);
    EXPECT_TRUE(target->mKilled);
    EXPECT_GE(r.mHarness.mGame->mScore, score + 100) << "another bomb may walk by too";
    EXPECT_TRUE(hero.mAlwaysCheckBombs);
}

TEST(Board_TorpedoRun, SkippingTheBoardLeavesNoWalker)
{
    for (bool woken : {false, true})
    {
        SCOPED_TRACE(woken ? "woken" : "dormant");
        TorpedoRun r;
        ASSERT_TRUE(r.mHarness.ArriveHero());
        if (woken)
            r.B().GotBomb(BombAt(r.B(), kFloorBomb));
        r.B().SkipBoard();
        EXPECT_TRUE(r.Torpedoes().empty());
        EXPECT_TRUE(r.B().mComplete);
        r.mHarness.Step();
        EXPECT_EQ(r.B().mActors.CountID(ActorID::Torpedo), 0);
    }
}

TEST(Board_TorpedoRun, ADormantTorpedoWakesByItselfOnlyAfter99999Updates)
{
    TorpedoRun r;
    Torpedo* t = r.Torpedoes().front();
    t->mDelay = 2;
    r.mHarness.Step();
    EXPECT_EQ(t->mBomb->mScale, 1.0f);
    EXPECT_FALSE(t->Awake());
    const Point at = t->mFootBomb->mPos;
    r.mHarness.Step();
    EXPECT_TRUE(t->Awake());
    EXPECT_EQ(t->mBomb->mScale, 0.0f);
    EXPECT_EQ(t->mFootBomb->mPos, at) << "it walks from the next update";
}

TEST(Board_TorpedoRun, TakingEveryBombKeepsTheFlawlessBonus)
{
    TorpedoRun r;
    ASSERT_TRUE(r.mHarness.ArriveHero());
    for (Bomb* bomb : r.Bombs())
    {
        r.B().GotBomb(bomb);
        bomb->mTaken = true;
    }
    r.mHarness.Run(5);
    EXPECT_EQ(r.B().mActors.CountID(ActorID::Torpedo), 0);
    EXPECT_TRUE(r.B().mFlawless);
}

TEST(Board_TorpedoRun, ATorpedoWhoseBombBlewUpGoesWithIt)
{
    TorpedoRun r;
    r.B().GotBomb(BombAt(r.B(), kFloorBomb));
    Torpedo* t = r.Torpedoes().front();
    Bomb* bomb = t->mBomb;
    bomb->mFuseLit = true;
    bomb->mFuse = 1;
    r.mHarness.Run(3);
    EXPECT_LT(r.B().mPieces.mList.Find(bomb), 0) << "the bomb has gone off";
    EXPECT_EQ(r.CarrierOf(bomb), nullptr);
}

} // namespace
