// Saucers: the board's posts and the order they set off in, the ray traced to the first
// girder, one chaser at a time with its cooldowns, a kill through the ray only, the cannon's
// bolts downing saucers with a bonus for one, two or three and more, and the laser loop given
// back once for each use taken.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "OwnLevel.h"
#include "ZubBrovaneApp.h"
#include "actors/EBolt.h"
#include "actors/Saucer.h"
#include "boards/Board_CloseEncounters.h"
#include "game/BoardId.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"
#include "ui/GadgetManager.h"

namespace {

// The board on a level of the test's own; its own saucers can be sent away so that a test
// places only the saucers it needs.
struct Sky
{
    explicit Sky(const std::string& level = LevelText({{PieceType::Girder, "(0,514),(800,514)"}}))
        : own(BoardId::CloseEncounters, level), h("", 1, own.Maker())
    {
        // A silent laser loop that counts its users as with a sound device.
        h.mApp.mSoundSpaceLaser.Load("no such sound", 0);
        h.mApp.mLoopSpaceLaser.Setup(&h.mApp.mSoundSpaceLaser);
    }

    Board_CloseEncounters& B() const { return *static_cast<Board_CloseEncounters*>(h.mBoard); }
    void Clear()
    {
        for (Saucer* s : B().mSaucers)
        {
            B().mActors -= s;
            delete s;
        }
        B().mSaucers.clear();
    }
    Saucer* Add(Point at)
    {
        auto* s = new Saucer(&B());
        s->mPos = at;
        s->Wait(1000);
        B().mActors += s;
        B().mSaucers.push_back(s);
        return s;
    }
    // The hero standing in play at a spot.
    ZubBrovane* HeroAt(Point at)
    {
        B().mHeroStart = at;
        EXPECT_TRUE(h.ArriveHero());
        h.PlaceHero(at);
        h.Hero()->mHasMoved = true;
        return h.Hero();
    }
    int Lasers() const { return h.mApp.mLoopSpaceLaser.mUsers; }

    OwnLevel own;
    BoardHarness h;
};

struct PostCase
{
    Point mPos;
    Color mColor;
    int mFirstWait;
    bool mFliesWaypoints;
};

TEST(Saucer, TheBoardPostsFiveSaucersAndGivesTheHeroTheCannon)
{
    BoardHarness h(BoardId::CloseEncounters, 1);
    auto& b = *static_cast<Board_CloseEncounters*>(h.mBoard);
    EXPECT_STREQ(b.Name(), "SAUCERY");
    EXPECT_EQ(b.mHeroStart, Point(209.0f, 272.0f));
    EXPECT_EQ(b.mBoltTarget, BoltTarget::Saucers);
    EXPECT_EQ(b.mBackground.mWidth, 800) << "its background";
    const PostCase posts[] = {
        {Point(500.0f, 260.0f), Color(1.0f, 0.1f, 0.1f, 1.0f), 300, true},
        {Point(400.0f, 240.0f), Color(0.1f, 1.0f, 0.1f, 1.0f), 250, true},
        {Point(450.0f, 340.0f), Color(1.0f, 1.0f, 0.1f, 1.0f), 250, true},
        {Point(520.0f, 400.0f), Color(1.0f, 0.1f, 1.0f, 1.0f), 400, false},
        {Point(550.0f, 300.0f), Color(0.1f, 1.0f, 1.0f, 1.0f), 200, false},
    };
    ASSERT_EQ(b.mSaucers.size(), 5u);
    for (int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        const Saucer& s = *b.mSaucers[i];
        EXPECT_EQ(s.mPos, posts[i].mPos);
        EXPECT_EQ(s.mBeamColor, posts[i].mColor);
        EXPECT_EQ(s.mWaitTime, posts[i].mFirstWait);
        EXPECT_EQ(s.mModeQueue.size(), posts[i].mFliesWaypoints ? 1u : 0u);
        EXPECT_EQ(s.mFacing, 0);
    }
    EXPECT_EQ(b.mChaser, nullptr);
    ASSERT_TRUE(h.ArriveHero());
    h.Step();
    EXPECT_TRUE(h.Hero()->mHasCannon);
    EXPECT_EQ(b.mActors.mList.mData[0], h.Hero()) << "the saucers are drawn over him";
}

// A hero who stands still where he arrived is chased by none, and the saucers set off one
// update after their first waits, in the order 4, then 1 and 2, then 0, then 3.
TEST(Saucer, TheSaucersSetOffInTurnAfterTheirFirstWaits)
{
    BoardHarness h(BoardId::CloseEncounters, 1);
    auto& b = *static_cast<Board_CloseEncounters*>(h.mBoard);
    std::vector<Saucer*> saucers = b.mSaucers;
    std::vector<int> firstMove(saucers.size(), 0);
    std::vector<Point> start;
    for (Saucer* s : saucers)
        start.push_back(s->mPos);
    for (int update = 1; update <= 450; ++update)
    {
        h.Step();
        for (size_t i = 0; i < saucers.size(); ++i)
            if (firstMove[i] == 0 && saucers[i]->mPos != start[i])
                firstMove[i] = update;
        EXPECT_EQ(b.mChaser, nullptr) << update;
    }
    EXPECT_EQ(firstMove, (std::vector<int>{301, 251, 251, 401, 201}));
}

struct RayCase
{
    const char* mName;
    Point mSaucer;
    Point mHero;
    int mMode;    // after the attack starts
    bool mMissed; // the ray left the page
    float mEndY;  // page y of the ray's end: a girder's top edge is 8 px above its line
};

// The ray leaves 15 px beside and 44 px below the saucer, towards the hero, about 29 degrees
// below level, and ends at the first pixel of a girder.
TEST(Saucer, TheRayEndsOnTheFirstGirderItMeets)
{
    const RayCase cases[] = {
        {"on the floor to the right", Point(300.0f, 300.0f), Point(420.0f, 390.0f),
         SaucerMode::Attack, false, 406.0f},
        {"on the floor to the left", Point(500.0f, 300.0f), Point(380.0f, 390.0f),
         SaucerMode::Attack, false, 406.0f},
        {"on the near girder above the floor", Point(100.0f, 100.0f), Point(200.0f, 170.0f),
         SaucerMode::Attack, false, 186.0f},
        {"off the page's side", Point(740.0f, 300.0f), Point(790.0f, 390.0f), SaucerMode::Attack,
         true, 0.0f},
        {"under no girder within 500 steps", Point(200.0f, 420.0f), Point(260.0f, 390.0f),
         SaucerMode::Wait, false, 0.0f},
    };
    for (const RayCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Sky sky(LevelText({{PieceType::Girder, "(0,414),(800,414)"},
                           {PieceType::Girder, "(150,194),(260,194)"}}));
        sky.Clear();
        sky.HeroAt(c.mHero);
        Saucer* s = sky.Add(c.mSaucer);
        s->Attack();
        EXPECT_EQ(s->mMode, c.mMode);
        if (c.mMode == SaucerMode::Wait)
        {
            EXPECT_EQ(s->mWaitTime, 50);
            continue;
        }
        const float dir = c.mHero.mX > c.mSaucer.mX ? 1.0f : -1.0f;
        EXPECT_EQ(s->mSweepDir, dir);
        EXPECT_EQ(s->mBeamStart, Point(15.0f * dir, 44.0f));
        EXPECT_EQ(s->mBeamMissed, c.mMissed);
        const Point end = s->mPos + s->mBeamEnd;
        const Point start = s->mPos + s->mBeamStart;
        // Along the ray's slope.
        EXPECT_NEAR((end.mY - start.mY) / std::abs(end.mX - start.mX), 0.5555f, 0.001f);
        if (c.mMissed)
        {
            EXPECT_GT(end.mX, 800.0f);
            continue;
        }
        Board& b = sky.B();
        EXPECT_NE(b.PickGameObject(int(end.mX), int(end.mY)).mGirder, nullptr);
        const Point before = end - Point(0.87415725f * dir, 0.4856429f);
        EXPECT_EQ(b.PickGameObject(int(before.mX), int(before.mY)).mGirder, nullptr);
        EXPECT_NEAR(end.mY, c.mEndY, 1.0f);
    }
}

TEST(Saucer, OnlyOneSaucerChasesAndACoolingSaucerLetsTheHeroPass)
{
    Sky sky;
    sky.Clear();
    ZubBrovane* hero = sky.HeroAt(Point(400.0f, 489.0f));
    Saucer* cooling = sky.Add(Point(380.0f, 400.0f));
    Saucer* first = sky.Add(Point(420.0f, 400.0f));
    Saucer* second = sky.Add(Point(440.0f, 420.0f));
    cooling->mChaseCooldown = 100;
    sky.h.Step();
    EXPECT_EQ(sky.B().mChaser, first);
    EXPECT_EQ(first->mMode, SaucerMode::Chase);
    EXPECT_EQ(second->mMode, SaucerMode::Wait);
    EXPECT_EQ(cooling->mMode, SaucerMode::Wait);
    EXPECT_EQ(cooling->mChaseCooldown, 99);
    // Approaching from behind his back: he faces right, so it ends on his left, where it
    // lowers its emitter.
    for (int i = 0; i < 200 && first->mCharge == 0.0f; ++i)
        sky.h.Step();
    EXPECT_NEAR(first->mPos.mX, hero->mPos.mX - 60.0f, 2.0f);
    EXPECT_NEAR(first->mPos.mY, hero->mPos.mY - 50.0f, 2.0f);
}

struct EndCase
{
    const char* mName;
    bool mKilled;
    Point mAt;
    int mMode;
    int mCooldown;
};

TEST(Saucer, AnAttackEndsInARestOrAfterAKillNearTheStartInATravelAway)
{
    const EndCase cases[] = {
        {"missed", false, Point(300.0f, 300.0f), SaucerMode::Wait, 100},
        {"killed near the start", true, Point(300.0f, 300.0f), SaucerMode::Travel, 500},
        {"killed far from the start", true, Point(700.0f, 100.0f), SaucerMode::Wait, 100},
    };
    for (const EndCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Sky sky;
        sky.Clear();
        sky.B().mHeroStart = Point(209.0f, 272.0f);
        Saucer* s = sky.Add(c.mAt);
        s->mMode = SaucerMode::Attack;
        s->mAttackTime = -50;
        s->mKilledHero = c.mKilled;
        s->mChaseCooldown = 1;
        sky.h.Step();
        EXPECT_EQ(s->mMode, c.mMode);
        EXPECT_EQ(s->mChaseCooldown, c.mCooldown);
        if (c.mMode == SaucerMode::Wait)
        {
            EXPECT_EQ(s->mWaitTime, 300);
        }
        else
        {
            EXPECT_GE(s->mTravelPath.mPointsX.back(), c.mAt.mX + 200.0f - 1.0f);
        }
    }
}

TEST(Saucer, TheRayKillsButTheBodyDoesNot)
{
    Sky sky;
    sky.Clear();
    ZubBrovane* hero = sky.HeroAt(Point(400.0f, 489.0f));
    Saucer* body = sky.Add(hero->mPos);
    body->mChaseCooldown = 1000;
    sky.h.Run(5);
    ASSERT_TRUE(sky.B().HeroInPlay()) << "the body touched him harmlessly";
    Saucer* rayer = sky.Add(Point(340.0f, 439.0f));
    rayer->Attack();
    sky.h.Step();
    EXPECT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::DeathRay);
    EXPECT_TRUE(rayer->mKilledHero);
    EXPECT_LE(rayer->mAttackTime, 10) << "after a kill the ray sweeps about 10 updates more";
}

struct VolleyCase
{
    int mSaucers; // in a row across the bolt's path
    ResourceId mPicture;
    int mScore;
};

// One bolt flies on through every saucer in its way and pays once for all of them, at the
// average of where they were.
TEST(Saucer, OneBoltDownsEverySaucerInItsWayAndPaysForHowMany)
{
    const VolleyCase cases[] = {
        {0, ResourceId::BonusBonus, 0},           {1, ResourceId::BonusBonus, 1000},
        {2, ResourceId::BonusDoubleBonus, 5000},  {3, ResourceId::BonusTripleBonus, 10000},
        {4, ResourceId::BonusTripleBonus, 10000},
    };
    for (const VolleyCase& c : cases)
    {
        SCOPED_TRACE(c.mSaucers);
        Sky sky;
        sky.Clear();
        sky.HeroAt(Point(60.0f, 489.0f));
        std::vector<Saucer*> row;
        Point sum;
        for (int i = 0; i < c.mSaucers; ++i)
        {
            row.push_back(sky.Add(Point(250.0f + 120.0f * float(i), 200.0f + 4.0f * float(i))));
            row.back()->mChaseCooldown = 1000;
            sum += row.back()->mPos;
        }
        const int score = sky.h.mGame->mScore;
        sky.B().mActors += new EBolt(&sky.B(), Point(100.0f, 200.0f), Point(3.0f, 0.0f));
        sky.h.Run(60);
        EXPECT_TRUE(sky.B().mSaucers.empty()) << "each downed saucer left the board's list";
        for (Saucer* s : row)
            EXPECT_EQ(s->mMode, SaucerMode::Falling);
        EXPECT_EQ(sky.h.mGame->mScore - score, c.mScore);
        std::vector<Bonus*> pops = ObjectsOfKind<Bonus>(sky.B().mFrontEffects.mList);
        ASSERT_EQ(pops.size(), c.mSaucers ? 1u : 0u);
        if (c.mSaucers)
        {
            EXPECT_EQ(pops[0]->mPos, sum / float(c.mSaucers));
        }
    }
}

TEST(Saucer, ADownedSaucerIsDownedOnceAndFallsOffThePage)
{
    Sky sky;
    sky.Clear();
    sky.HeroAt(Point(60.0f, 489.0f));
    Saucer* s = sky.Add(Point(300.0f, 200.0f));
    s->Explode(Point(3.0f, 0.0f));
    EXPECT_TRUE(sky.B().mSaucers.empty());
    const int score = sky.h.mGame->mScore;
    sky.B().mActors += new EBolt(&sky.B(), Point(200.0f, 200.0f), Point(3.0f, 0.0f));
    sky.h.Run(60);
    EXPECT_EQ(sky.h.mGame->mScore, score) << "a bolt through the wreck pays nothing";
    sky.h.Run(200);
    EXPECT_TRUE(ObjectsOfKind<Saucer>(sky.B().mActors.mList).empty()) << "gone off the page";
}

// Each attack takes one use of the laser loop; the end of the chase, the explosion and the
// saucer's end give it back once between them, so one saucer's end never cuts another's ray.
TEST(Saucer, TheLaserLoopIsGivenBackOnceForEachAttack)
{
    Sky sky(LevelText({{PieceType::Girder, "(0,414),(800,414)"}}));
    sky.Clear();
    sky.HeroAt(Point(400.0f, 389.0f));
    Saucer* a = sky.Add(Point(300.0f, 300.0f));
    Saucer* b = sky.Add(Point(520.0f, 300.0f));
    sky.B().mChaser = a;
    a->Attack();
    b->Attack();
    EXPECT_EQ(sky.Lasers(), 2);
    a->Explode(Point(3.0f, 0.0f));
    EXPECT_EQ(sky.B().mChaser, nullptr);
    EXPECT_EQ(sky.Lasers(), 1);
    // The wreck goes while the other saucer still burns.
    sky.B().mActors -= a;
    delete a;
    ASSERT_TRUE(b->mHoldsLaser);
    EXPECT_EQ(sky.Lasers(), 1) << "the other saucer keeps its own use";
}

TEST(Saucer, TheBoardsEndGivesBackEveryUseOfTheLaserLoop)
{
    Sky sky(LevelText({{PieceType::Girder, "(0,414),(800,414)"}}));
    sky.HeroAt(Point(400.0f, 389.0f));
    sky.B().mSaucers[0]->Attack();
    sky.B().mSaucers[1]->Attack();
    Saucer* falling = sky.B().mSaucers[2];
    falling->Attack();
    falling->Explode(Point(1.0f, 0.0f));
    EXPECT_EQ(sky.Lasers(), 2);
    sky.h.mBoard->Kill();
    sky.h.mGame->mChildren->Cleanup();
    sky.h.mGame->mBoard = nullptr;
    EXPECT_EQ(sky.Lasers(), 0);
}

} // namespace
