// Hero deaths: each kind struck on a hero hanging in the air over an empty stretch of board,
// timed from the strike until he is removed, with the death kind he ends in and the next hero
// that arrives; then the rules inside single deaths (the blast's direction, who a bomb going
// off kills, the ice cube on girders, the death ray's targets, the pop dart's knock) and the
// low rope hiss that only a sliding ice cube holds.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "BoardHarness.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

// Where the struck hero hangs: nothing below him down to the bottom of the page.
const Point kStrikeSpot(300.0f, 300.0f);
// The next hero arrives over a girder on the right, where a thrown hero lands too.
const Point kHeroStart(700.0f, 420.0f);
const char* const kGirderRight = "(600,450),(800,450)";

// A board that notes each end of a death, with the kind of the hero dying then.
class DeathWatchBoard : public Board
{
public:
    using Board::Board;
    void FinishDeathCallback() override
    {
        ++mFinished;
        mEndType = kNoDeath;
        for (Object* o : ListWalk<Object>(mActors.mList, LIST_SITE))
        {
            auto* hero = static_cast<ZubBrovane*>(o);
            if (o->mID == ActorID::Hero && hero->mMode == HeroMode::Dying)
                mEndType = hero->mDeathType;
        }
    }

    static constexpr int kNoDeath = -1;
    int mFinished = 0;
    int mEndType = kNoDeath;
};

// A board with its hero at the strike spot, in play.
struct Strike
{
    explicit Strike(const std::string& level = LevelText({{PieceType::Girder, kGirderRight}}))
        : mHarness(level, 1, [](Game* game) { return new DeathWatchBoard(game); })
    {
        mHarness.mBoard->mHeroStart = kHeroStart;
        mHarness.Step();
        mHarness.PlaceHero(kStrikeSpot);
        Hero()->mHasMoved = true;
        mUID = Hero()->mUID;
    }
    ZubBrovane* Hero() const { return mHarness.Hero(); }
    DeathWatchBoard* Watch() const { return static_cast<DeathWatchBoard*>(mHarness.mBoard); }
    // The struck hero is no longer the board's hero.
    bool Gone() const { return !Hero() || Hero()->mUID != mUID; }
    // Updates until he is gone, at most `limit`.
    int UpdatesUntilGone(int limit = 1000)
    {
        int updates = 0;
        while (!Gone() && updates < limit)
        {
            mHarness.Step();
            ++updates;
        }
        return updates;
    }

    BoardHarness mHarness;
    int mUID = 0;
};

struct DeathCase
{
    const char* mName;
    std::function<void(ZubBrovane&)> mStrike;
    // The kind the death ends as, and the updates from the strike until he is removed.
    int mEndType;
    int mFewest;
    int mMost;
};

// Falling from rest at the strike spot after being flung up at 4 px an update with 0.27 of
// gravity, he passes y 600 in his 65th update. The hailstone holds him shivering for 54
// updates, then he drops at 0.2 of gravity past y 604 some 56 updates later (depending on
// where the shiver left him), and the fall death that begins there ends in its first update,
// as its fling up of 4 px leaves him below the page; the ice cube falls the same way, from
// the first update on.
const DeathCase kDeaths[] = {
    {"fall", [](ZubBrovane& z) { z.DeathByFalling(true); }, DeathType::Fall, 65, 65},
    {"laser bolt", [](ZubBrovane& z) { z.DeathByLBolt(Point(2.0f, 0.0f)); }, DeathType::LaserBolt,
     65, 65},
    {"rubble", [](ZubBrovane& z) { z.DeathByRubble(); }, DeathType::Fall, 65, 65},
    {"dart", [](ZubBrovane& z) { z.DeathByDart(Point(1.0f, 0.0f)); }, DeathType::Dart, 100, 100},
    {"phage", [](ZubBrovane& z) { z.DeathByPhage(); }, DeathType::Phage, 75, 75},
    {"steam", [](ZubBrovane& z) { z.DeathBySteam(Point(300.0f, 360.0f)); }, DeathType::Steam, 100,
     100},
    // 61 updates of narrowing, then a glare of 45 counted in steps of 2.
    {"death ray", [](ZubBrovane& z) { z.DeathByDeathRay(Color(1.0f, 0.0f, 0.0f, 1.0f)); },
     DeathType::DeathRay, 105, 105},
    // Thrown right at 12 px an update, he drops out of the area below y 550 in the 48th.
    {"explosion", [](ZubBrovane& z) { z.DeathByExplosion(Point(250.0f, 300.0f)); },
     DeathType::Explosion, 48, 48},
    {"hailstone", [](ZubBrovane& z) { z.DeathByHailstone(); }, DeathType::Fall, 110, 112},
    {"ice off the page", [](ZubBrovane& z) { z.DeathByIce(); }, DeathType::Fall, 57, 57},
    // Removed at once: no death picture, so no kind of death either.
    {"instant", [](ZubBrovane& z) { z.InstantDeath(); }, DeathWatchBoard::kNoDeath, 0, 0},
};

TEST(HeroDeath, EveryDeathPlaysOutInItsTimeAsItsKindFinishesOnceAndTheNextHeroArrives)
{
    for (const DeathCase& c : kDeaths)
    {
        SCOPED_TRACE(c.mName);
        Strike s;
        c.mStrike(*s.Hero());
        int updates = s.UpdatesUntilGone();
        EXPECT_GE(updates, c.mFewest);
        EXPECT_LE(updates, c.mMost);
        EXPECT_EQ(s.Watch()->mFinished, 1);
        EXPECT_EQ(s.Watch()->mEndType, c.mEndType);
        EXPECT_TRUE(s.mHarness.mGame->mHeroDied);
        s.mHarness.Step();
        EXPECT_FALSE(s.mHarness.mBoard->mFlawless);
        ASSERT_NE(s.Hero(), nullptr);
        EXPECT_NE(s.Hero()->mUID, s.mUID);
        EXPECT_TRUE(s.Hero()->mInShip) << "the next hero is on his way";
        EXPECT_TRUE(s.mHarness.ArriveHero()) << "and lands";
    }
}

TEST(HeroDeath, SwallowedHeWaitsHiddenUntilTheCreatureEndsHim)
{
    const std::pair<const char*, std::function<void(ZubBrovane&)>> swallows[] = {
        {"squid", [](ZubBrovane& z) { z.DeathBySquid(); }},
        {"man-o-war", [](ZubBrovane& z) { z.DeathByManOWar(); }},
    };
    for (const auto& [name, swallow] : swallows)
    {
        SCOPED_TRACE(name);
        Strike s;
        ZubBrovane* hero = s.Hero();
        swallow(*hero);
        EXPECT_EQ(s.Watch()->mFinished, 1) << "the death finishes at the catch";
        EXPECT_EQ(s.Watch()->mEndType, DeathType::Squid);
        EXPECT_FALSE(hero->mPresent);
        Point at = hero->mPos;
        s.mHarness.Run(300);
        ASSERT_FALSE(s.Gone());
        EXPECT_EQ(hero->mMode, HeroMode::Dying);
        EXPECT_EQ(hero->mPos, at) << "hidden, he does not move";
        EXPECT_EQ(s.Watch()->mFinished, 1);
        hero->Kill();
        s.mHarness.Step();
        EXPECT_TRUE(s.Gone());
        s.mHarness.Step();
        EXPECT_TRUE(s.Hero() && s.Hero()->mInShip);
    }
}

TEST(HeroDeath, TheSquidLeavesACloudOfBubblesAndTheStarRing)
{
    Strike s;
    int back = s.mHarness.mBoard->mBackEffects.mList.mCount;
    int front = s.mHarness.mBoard->mFrontEffects.mList.mCount;
    s.Hero()->DeathBySquid();
    EXPECT_EQ(s.mHarness.mBoard->mBackEffects.mList.mCount - back, 400);
    EXPECT_EQ(s.mHarness.mBoard->mFrontEffects.mList.mCount - front, 18);
}

TEST(HeroDeath, ARobotHoldsHimHiddenAndTheLandingOfHisThrowKillsHim)
{
    Strike s;
    ZubBrovane* hero = s.Hero();
    hero->DeathByRobot();
    EXPECT_EQ(s.mHarness.mBoard->mWhiteColor.mAlpha, 1.0f);
    s.mHarness.Run(200);
    ASSERT_FALSE(s.Gone()) << "carried, he neither moves nor finishes dying";
    EXPECT_FALSE(s.mHarness.mGame->mHeroDied);
    hero->DeathByRobotFinish(Point(700.0f, 300.0f), 0.5f);
    EXPECT_TRUE(hero->mPresent);
    EXPECT_EQ(hero->mMode, HeroMode::Jump);
    EXPECT_GE(hero->mThrownPose, 0);
    EXPECT_LE(hero->mThrownPose, 2);
    // A gentle throw onto the girder still kills: he is doomed.
    int updates = 0;
    while (hero->mMode == HeroMode::Jump && updates < 200)
    {
        s.mHarness.Step("L");
        ++updates;
        EXPECT_GE(hero->mPos.mX, 700.0f) << "no control while thrown";
    }
    EXPECT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::Fall);
    EXPECT_LT(s.UpdatesUntilGone(), 400);
}

TEST(HeroDeath, ADartKnocksHimByTwiceItsVelocityAndBurstsHalfWay)
{
    Strike s;
    ZubBrovane* hero = s.Hero();
    hero->DeathByDart(Point(3.0f, -1.0f));
    EXPECT_EQ(hero->mPos, kStrikeSpot + Point(6.0f, -2.0f));
    EXPECT_EQ(s.mHarness.mBoard->mFlashColor.mAlpha, 1.0f);
    int front = s.mHarness.mBoard->mFrontEffects.mList.mCount;
    s.mHarness.Run(39);
    EXPECT_GT(hero->mDeathTicks, 0);
    s.mHarness.Step();
    EXPECT_EQ(hero->mDeathTicks, 0);
    EXPECT_GE(s.mHarness.mBoard->mFrontEffects.mList.mCount - front, 18) << "the burst's ring";
    EXPECT_EQ(hero->mPos, kStrikeSpot + Point(6.0f, -2.0f)) << "he stays where the dart put him";
}

TEST(HeroDeath, ABlastThrowsHimAwayAtTwelveButNeverDownward)
{
    struct BlastCase
    {
        const char* mName;
        Point mBlast;
        Point mFlight;
    };
    const BlastCase cases[] = {
        {"from the left", Point(250.0f, 300.0f), Point(12.0f, 0.0f)},
        {"from below right", Point(330.0f, 340.0f), Point(-9.0f, -12.0f)},
        {"from above: only sideways", Point(270.0f, 260.0f), Point(12.0f, 0.0f)},
        {"from straight above: no flight", Point(300.0f, 200.0f), Point(0.0f, 0.0f)},
        {"at his very spot", kStrikeSpot, Point(0.0f, 0.0f)},
    };
    for (const BlastCase& c : cases)
    {
        Strike s;
        ZubBrovane* hero = s.Hero();
        hero->DeathByExplosion(c.mBlast);
        Point v = hero->mDeathVelocity;
        EXPECT_LE(v.mY, 0.0f) << c.mName;
        if (c.mFlight == Point())
        {
            EXPECT_EQ(v, Point()) << c.mName;
            continue;
        }
        EXPECT_NEAR(v.Length(), 12.0f, 0.001f) << c.mName;
        Point expected = c.mFlight.Unit() * 12.0f;
        EXPECT_NEAR(v.mX, expected.mX, 0.001f) << c.mName;
        EXPECT_NEAR(v.mY, expected.mY, 0.001f) << c.mName;
    }
}

TEST(HeroDeath, ABombGoingOffCloserThanSixtyKillsAHeroInPlayByItsBlast)
{
    struct BombCase
    {
        const char* mName;
        Point mBomb;
        std::function<void(ZubBrovane&)> mSetUp;
        bool mDies;
    };
    const auto inPlay = [](ZubBrovane&) {};
    const BombCase cases[] = {
        {"59.9 px to his left", Point(240.1f, 300.0f), inPlay, true},
        {"just below him", Point(300.0f, 310.0f), inPlay, true},
        {"exactly 60 px away", Point(360.0f, 300.0f), inPlay, false},
        {"close, but energizing", Point(310.0f, 300.0f),
         [](ZubBrovane& z) { z.mMode = HeroMode::Energize; }, false},
        {"close, but not moved yet", Point(310.0f, 300.0f),
         [](ZubBrovane& z) { z.mHasMoved = false; }, false},
    };
    for (const BombCase& c : cases)
    {
        // A second bomb far away keeps the board from completing.
        Strike s(LevelText({{PieceType::Girder, kGirderRight}, {PieceType::Bomb, "(100,100)"}}));
        ZubBrovane* hero = s.Hero();
        c.mSetUp(*hero);
        auto* bomb = new Bomb();
        bomb->mPoints.push_back(c.mBomb);
        bomb->Generate();
        bomb->mFuseLit = true;
        bomb->mFuse = 1;
        s.mHarness.mBoard->mPieces += bomb;
        bomb->Update();
        ASSERT_TRUE(bomb->mKilled) << c.mName << ": the bomb went off";
        EXPECT_EQ(hero->mMode == HeroMode::Dying, c.mDies) << c.mName;
        if (!c.mDies)
            continue;
        EXPECT_EQ(hero->mDeathType, DeathType::Explosion) << c.mName;
        EXPECT_LE(hero->mDeathVelocity.mY, 0.0f) << c.mName << ": thrown away, never down";
        EXPECT_NEAR(hero->mDeathVelocity.Length(), 12.0f, 0.001f) << c.mName;
    }
}

TEST(HeroDeath, TheDeathRayStrikesOnlyAHeroInPlay)
{
    struct RayCase
    {
        const char* mName;
        std::function<void(ZubBrovane&)> mSetUp;
    };
    const RayCase cases[] = {
        {"energizing", [](ZubBrovane& z) { z.mMode = HeroMode::Energize; }},
        {"dying", [](ZubBrovane& z) { z.DeathByPhage(); }},
        {"hidden", [](ZubBrovane& z) { z.mPresent = false; }},
        {"not alive", [](ZubBrovane& z) { z.mAlive = false; }},
        {"not moved yet", [](ZubBrovane& z) { z.mHasMoved = false; }},
    };
    for (const RayCase& c : cases)
    {
        Strike s;
        ZubBrovane* hero = s.Hero();
        c.mSetUp(*hero);
        int type = hero->mDeathType;
        hero->DeathByDeathRay(Color(0.0f, 1.0f, 0.0f, 1.0f));
        EXPECT_EQ(hero->mDeathType, type) << c.mName;
        EXPECT_EQ(hero->mDeathColor.mGreen, 0.0f) << c.mName << ": not rayed";
    }
}

TEST(HeroDeath, AFrozenHeroDroppedHardOntoAGirderBreaksFreeAndPlaysOn)
{
    // A girder 230 px below him: the cube lands at more than 7.37 px an update.
    Strike s(LevelText({{PieceType::Girder, "(100,560),(500,560)"}}));
    ZubBrovane* hero = s.Hero();
    hero->mPos.mY = 300.0f;
    hero->DeathByIce();
    EXPECT_FALSE(hero->mAlive);
    int updates = 0;
    while (hero->mMode == HeroMode::Dying && updates < 200)
    {
        s.mHarness.Step();
        ++updates;
    }
    ASSERT_EQ(hero->mMode, HeroMode::Jump) << "he broke free";
    EXPECT_TRUE(hero->mAlive);
    EXPECT_EQ(s.mHarness.mApp.mLoopRopeHissLow.mUsers, 0);
    ASSERT_TRUE(s.mHarness.ArriveHero(200));
    EXPECT_EQ(s.Hero()->mUID, s.mUID) << "the same hero lands and can be steered";
    float x = hero->mPos.mX;
    s.mHarness.Run(10, "R");
    EXPECT_GT(hero->mPos.mX, x);
}

TEST(HeroDeath, AnIceCubeSlidesDownASlopingGirderHoldingTheLowHissOnce)
{
    struct SlopeCase
    {
        const char* mName;
        const char* mGirder;
        float mSide;
    };
    const SlopeCase cases[] = {
        {"falling to the right", "(150,340),(550,420)", 1.0f},
        {"falling to the left", "(150,420),(550,340)", -1.0f},
        // The slope decides, not the order in which the level lists the girder's ends.
        {"falling to the right, listed from the right", "(550,420),(150,340)", 1.0f},
    };
    for (const SlopeCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Strike s(LevelText({{PieceType::Girder, c.mGirder}}));
        ZubBrovane* hero = s.Hero();
        ZubBrovaneApp& app = s.mHarness.mApp;
        // Someone else holds the low hiss as well; the cube counts only its own.
        app.mLoopRopeHissLow.Inc();
        hero->DeathByIce();
        float x = hero->mPos.mX;
        int onGirder = 0;
        for (int i = 0; i < 40; ++i)
        {
            s.mHarness.Step();
            if (hero->mCubeSlope != 0)
                ++onGirder;
            EXPECT_LE(app.mLoopRopeHissLow.mUsers, 2);
            EXPECT_GE(app.mLoopRopeHissLow.mUsers, 1) << "update " << i;
        }
        ASSERT_GT(onGirder, 0);
        EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 2) << "sliding, the cube holds it";
        EXPECT_EQ((hero->mPos.mX - x) * c.mSide > 0.0f, true) << "down the slope";
        EXPECT_EQ(hero->mDeathSpin[0] * c.mSide > 0.0f, true) << "spinning that way";
        // Off the end of the girder the cube falls and lets the hiss go.
        for (int i = 0; i < 200 && hero->mCubeSlope != 0; ++i)
            s.mHarness.Step();
        s.mHarness.Run(3);
        EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 1);
    }
}

TEST(HeroDeath, CompletingABoardLeavesTheLowHissToThoseWhoHoldIt)
{
    Strike s(LevelText({{PieceType::Girder, kGirderRight}, {PieceType::Bomb, "(100,100)"}}));
    ZubBrovaneApp& app = s.mHarness.mApp;
    app.mLoopRopeHissLow.Inc();
    s.mHarness.mBoard->SkipBoard();
    EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 1) << "the board never took it";
}

TEST(HeroDeath, AFrozenHeroWhoseBoardCompletesLetsGoOfTheLowHiss)
{
    Strike s(
        LevelText({{PieceType::Girder, "(150,340),(550,420)"}, {PieceType::Bomb, "(100,100)"}}));
    ZubBrovane* hero = s.Hero();
    ZubBrovaneApp& app = s.mHarness.mApp;
    hero->DeathByIce();
    for (int i = 0; i < 40 && app.mLoopRopeHissLow.mUsers == 0; ++i)
        s.mHarness.Step();
    ASSERT_EQ(app.mLoopRopeHissLow.mUsers, 1);
    s.mHarness.mBoard->SkipBoard();
    for (int i = 0; i < 40 && !s.mHarness.mBoard->mIrisClosing; ++i)
        s.mHarness.Step();
    ASSERT_TRUE(s.mHarness.mBoard->mIrisClosing);
    s.mHarness.Step();
    EXPECT_EQ(hero->mMode, HeroMode::Energize);
    EXPECT_EQ(app.mLoopRopeHissLow.mUsers, 0) << "the ship takes him out of the cube";
}

TEST(HeroDeath, APopDartKnocksHimUpAndToASideButNeverStraightUpOffALadder)
{
    BoardHarness h(LevelText({}));
    h.Step();
    ZubBrovane* hero = h.Hero();
    for (bool onLadder : {false, true})
    {
        std::set<float> pushes;
        for (int seed = 1; seed <= 30; ++seed)
        {
            gRand.Seed(seed);
            h.PlaceHero(kStrikeSpot);
            hero->mMode = onLadder ? HeroMode::Ladder : HeroMode::Walk;
            hero->DeathByPopDart();
            EXPECT_EQ(hero->mMode, HeroMode::Jump);
            EXPECT_EQ(hero->mVelocityY, -3.75f);
            EXPECT_EQ(hero->mPushWeight, 1.0f);
            EXPECT_EQ(hero->mLadderGrabDelay, 20);
            EXPECT_EQ(hero->mRopeGrabDelay, 20);
            EXPECT_EQ(hero->mChainGrabDelay, 20);
            pushes.insert(hero->mPushSpeed);
        }
        std::set<float> expected = {-2.3625f, 2.3625f};
        if (!onLadder)
            expected.insert(0.0f);
        EXPECT_EQ(pushes, expected) << (onLadder ? "on a ladder" : "standing");
    }
}

} // namespace
