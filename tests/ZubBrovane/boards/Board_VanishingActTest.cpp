// Board 34 and its eyeballs: the rows they come in on and the side they come from, one every
// 30 updates; their glide across the page, the pop on a wall ahead and on nothing else, the
// blind stand and the speed regained after it; the touch that hides the hero, the glow he
// shows by the nearest eyeball, the pops he makes while hidden; his return with the last bomb
// (also when the last two are taken together) and at his death; the throb held once while he
// is hidden and let go with the board; and the strips scrolling up behind the level.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "OwnLevel.h"
#include "SoundPlays.h"
#include "actors/Eyeball.h"
#include "boards/Board_VanishingAct.h"
#include "core/Random.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {

Board_VanishingAct& B(BoardHarness& h)
{
    return *static_cast<Board_VanishingAct*>(h.mBoard);
}

int Eyeballs(BoardHarness& h)
{
    return B(h).mEyeballs.mList.mCount;
}

// The board on a level of the test's own, its hero standing in the air at (400, 300), in play.
struct Act
{
    explicit Act(const std::vector<LevelRecord>& level = {{0, "(0,514),(800,514)"}})
        : mOwn(BoardId::VanishingAct, LevelText(level)), mHarness("", 1, mOwn.Maker())
    {
        mHarness.Step();
        mHarness.PlaceHero(kHeroAt);
        Hero().mMode = HeroMode::Walk;
        Hero().mHasMoved = true;
        Hero().mVelocityY = 0.0f;
    }
    ZubBrovane& Hero() { return *mHarness.Hero(); }
    Board_VanishingAct& Board() { return B(mHarness); }
    // A new eyeball of the board's own, blind or not as the board has them, at `at`.
    Eyeball& Put(Point at)
    {
        auto* eyeball = new Eyeball();
        eyeball->mBoard = &Board();
        eyeball->mPos = at;
        eyeball->mBlind = Board().mZubHidden;
        Board().mEyeballs += eyeball;
        return *eyeball;
    }
    // One update of the board alone, the hero held where he is.
    void Update()
    {
        const Point at = Hero().mPos;
        Board().Update();
        if (Board().mHero)
        {
            Hero().mPos = at;
            Hero().mVelocityY = 0.0f;
        }
    }

    static const Point kHeroAt;
    OwnLevel mOwn;
    BoardHarness mHarness;
};

const Point Act::kHeroAt(400.0f, 300.0f);

TEST(Eyeball, ItComesInOnOneOfEightRowsFromTheLeftOnEvenRowsAndTheRightOnOddOnes)
{
    BoardHarness h(LevelText({}));
    std::set<int> rows;
    for (int seed = 1; seed <= 60; ++seed)
    {
        gRand.Seed(seed);
        Random peek = gRand;
        const int row = peek.Get(8);
        Eyeball e;
        rows.insert(row);
        EXPECT_EQ(e.mPos.mY, 32.0f + 64.0f * float(row)) << "seed " << seed;
        EXPECT_EQ(e.mPos.mX, row % 2 == 0 ? -50.0f : 850.0f) << "row " << row;
        EXPECT_EQ(e.mDir.mX, row % 2 == 0 ? 1.0f : -1.0f) << "row " << row;
        EXPECT_EQ(e.mSpeed, 1.5f);
        EXPECT_FALSE(e.mBlind);
    }
    EXPECT_EQ(rows.size(), 8u);
}

TEST(Eyeball, ItCrossesThePageInSixHundredUpdatesAndLeavesQuietly)
{
    Act a;
    Eyeball& e = a.Put(Point(-50.0f, 32.0f));
    e.mDir = Point(1.0f, 0.0f);
    const int effects = a.Board().mBackEffects.mList.mCount;
    int updates = 0;
    while (!e.mKilled && updates < 1000)
    {
        e.Update();
        ++updates;
    }
    EXPECT_EQ(updates, 601) << "900 px at 1.5 px an update, then past the edge";
    EXPECT_EQ(a.Board().mBackEffects.mList.mCount, effects) << "no flash";
}

TEST(Eyeball, AWallAheadPopsItAndNoOtherPieceDoes)
{
    struct PopCase
    {
        const char* mName;
        LevelRecord mPiece;
        bool mPops;
    };
    const PopCase cases[] = {
        {"a wall", {4, "(330,150),(330,250)"}, true},
        {"a ladder", {1, "(330,150),(330,250)"}, false},
        {"a rope", {2, "(330,150),(330,250)"}, false},
        {"a girder", {0, "(310,200),(350,200)"}, false},
    };
    for (const PopCase& c : cases)
    {
        Act a({{0, "(0,514),(800,514)"}, c.mPiece});
        AudibleGame audible;
        SoundPlays pops(a.mHarness.mApp.mSoundEyeballPop, "sounds\\eyeballpop");
        Eyeball& e = a.Put(Point(280.0f, 200.0f));
        e.mDir = Point(1.0f, 0.0f);
        e.mPhase = 0.0f;
        const int effects = a.Board().mBackEffects.mList.mCount;
        float poppedAt = 0.0f;
        for (int i = 0; i < 60 && !e.mKilled; ++i)
        {
            e.Update();
            poppedAt = e.mPos.mX;
        }
        EXPECT_EQ(e.mKilled, c.mPops) << c.mName;
        EXPECT_EQ(pops.Count(), c.mPops ? 1 : 0) << c.mName;
        EXPECT_EQ(a.Board().mBackEffects.mList.mCount, effects + (c.mPops ? 1 : 0))
            << c.mName << ": flash";
        if (c.mPops)
        {
            EXPECT_NEAR(poppedAt + 12.0f, 322.0f, 10.0f) << "12 px short of the wall's face";
        }
    }
}

TEST(Eyeball, BlindItStandsAndThenRegainsItsSpeedFromRest)
{
    Act a({{0, "(0,514),(800,514)"}, {4, "(330,150),(330,250)"}});
    Eyeball& e = a.Put(Point(315.0f, 200.0f));
    e.mDir = Point(1.0f, 0.0f);
    e.mBlind = true;
    for (int i = 0; i < 100; ++i)
        e.Update();
    EXPECT_EQ(e.mPos.mX, 315.0f);
    EXPECT_NEAR(e.mPos.mY, 200.0f, 3.0f) << "it drifts only a little";
    EXPECT_FALSE(e.mKilled) << "no pop while blind, wall or not";
    EXPECT_EQ(e.mSpeed, 0.0f);
    e.mBlind = false;
    e.mPos.mX = 100.0f;
    e.Update();
    EXPECT_FLOAT_EQ(e.mSpeed, 0.025f);
    EXPECT_FLOAT_EQ(e.mPos.mX, 100.025f);
    for (int i = 1; i < 60; ++i)
        e.Update();
    EXPECT_NEAR(e.mSpeed, 1.5f, 1e-4f) << "full speed 60 updates on";
}

// The hero never moves, so nobody is hidden and nothing holds the eyeballs back.
TEST(Board_VanishingAct, AnEyeballComesEveryThirtyUpdates)
{
    BoardHarness h(BoardId::VanishingAct, 3);
    std::vector<int> arrivals;
    int newest = -1;
    for (int update = 1; update <= 400; ++update)
    {
        h.Step();
        ASSERT_FALSE(B(h).mZubHidden);
        const List& list = B(h).mEyeballs.mList;
        if (list.mCount == 0)
            continue;
        const int last = static_cast<Object*>(list.mData[list.mCount - 1])->mUID;
        if (last != newest)
            arrivals.push_back(update);
        newest = last;
    }
    ASSERT_GE(arrivals.size(), 12u);
    for (size_t i = 1; i < arrivals.size(); ++i)
        EXPECT_EQ(arrivals[i] - arrivals[i - 1], 30) << "arrival " << i;
}

TEST(Board_VanishingAct, AnEyeballTouchingTheHeroHidesHimAndBlindsThemAll)
{
    struct TouchCase
    {
        Point mOffset;
        bool mHides;
    };
    // His body is 11 by 22 px about his middle, the eyeball's touch 20 px all round.
    const TouchCase cases[] = {
        {{30.0f, 0.0f}, true},   {{32.0f, 0.0f}, false}, {{0.0f, 41.0f}, true},
        {{0.0f, -43.0f}, false}, {{-30.0f, 0.0f}, true},
    };
    for (const TouchCase& c : cases)
    {
        const std::string where = std::to_string(c.mOffset.mX) + "," + std::to_string(c.mOffset.mY);
        Act a;
        AudibleGame audible;
        SoundPlays vanish(a.mHarness.mApp.mSoundVanish, "sounds\\vanish");
        Eyeball& near = a.Put(Act::kHeroAt + c.mOffset);
        near.mSpeed = 0.0f;
        near.mPhase = 0.0f;
        Eyeball& far = a.Put(Point(100.0f, 32.0f));
        // Nothing moves it this update: it is at rest and its bob is level.
        near.mDir = Point(0.0f, 0.0f);
        a.Update();
        Board_VanishingAct& b = a.Board();
        EXPECT_EQ(b.mZubHidden, c.mHides) << where;
        EXPECT_EQ(far.mBlind, c.mHides) << where;
        EXPECT_EQ(vanish.Count(), c.mHides ? 1 : 0) << where;
        EXPECT_EQ(a.mHarness.mApp.mLoopThrob.mUsers, c.mHides ? 1 : 0) << where;
        if (!c.mHides)
            continue;
        // Hidden, the beat lets no eyeball in, and touching more changes nothing.
        const int count = Eyeballs(a.mHarness);
        b.mEyeballTimer.mChanged = true;
        for (int i = 0; i < 10; ++i)
            a.Update();
        EXPECT_EQ(Eyeballs(a.mHarness), count) << where;
        EXPECT_EQ(vanish.Count(), 1) << where;
        EXPECT_EQ(a.mHarness.mApp.mLoopThrob.mUsers, 1) << where;
        // Back, the beat that fell in the spell lets one in at once.
        b.UnhideZub();
        near.mPos = Point(700.0f, 32.0f);
        a.Update();
        EXPECT_EQ(Eyeballs(a.mHarness), count + 1) << where;
    }
}

TEST(Board_VanishingAct, TheHiddenHeroShowsByTheNearestEyeball)
{
    struct ShowCase
    {
        float mDistance;
        float mShows;
    };
    const ShowCase curve[] = {
        {0.0f, 0.5f},   {19.9f, 0.5f},   {20.0f, 1.0f},  {45.0f, 0.75f}, {70.0f, 0.5f},
        {95.0f, 0.25f}, {119.0f, 0.01f}, {120.0f, 0.0f}, {300.0f, 0.0f},
    };
    for (const ShowCase& c : curve)
        EXPECT_NEAR(Board_VanishingAct::Closeness(c.mDistance), c.mShows, 1e-4f) << c.mDistance;
    // On the board: the nearest of two eyeballs counts, none in reach leaves him invisible.
    for (const ShowCase& c :
         {ShowCase{70.0f, 0.5f}, ShowCase{120.0f, 0.0f}, ShowCase{45.0f, 0.75f}})
    {
        Act a;
        a.Board().HideZub();
        for (float d : {c.mDistance, c.mDistance + 40.0f})
        {
            Eyeball& e = a.Put(Act::kHeroAt + Point(0.0f, -d));
            e.mBlind = true;
        }
        a.Update();
        EXPECT_NEAR(1.0f - a.Board().mVanish, c.mShows, 0.01f) << c.mDistance;
    }
    Act a;
    a.Board().HideZub();
    a.Update();
    EXPECT_EQ(a.Board().mVanish, 1.0f) << "no eyeball at all";
}

TEST(Board_VanishingAct, TheHiddenHeroPopsTheEyeballsHeRunsInto)
{
    struct PopCase
    {
        Point mOffset;
        bool mPops;
    };
    // His body against the eyeball's 10 px.
    const PopCase cases[] = {{{20.0f, 0.0f}, true},
                             {{22.0f, 0.0f}, false},
                             {{0.0f, 31.0f}, true},
                             {{0.0f, 33.0f}, false}};
    for (const PopCase& c : cases)
    {
        Act a;
        a.Board().HideZub();
        AudibleGame audible;
        SoundPlays pops(a.mHarness.mApp.mSoundEyeballPop, "sounds\\eyeballpop");
        Eyeball& e = a.Put(Act::kHeroAt + c.mOffset);
        a.Update();
        EXPECT_EQ(e.mKilled, c.mPops) << c.mOffset.mX << "," << c.mOffset.mY;
        EXPECT_EQ(pops.Count(), c.mPops ? 1 : 0);
        EXPECT_TRUE(a.Board().mZubHidden);
    }
}

// Three bombs on a girder; the hero hidden takes them as the cases say, one update apart or
// far apart, and is back once the last is taken, however many still shrink away.
TEST(Board_VanishingAct, HeComesBackWithTheLastBombEvenWhenTheLastTwoGoTogether)
{
    struct BombCase
    {
        const char* mName;
        // Updates between the takes.
        int mGap;
        int mTakes;
        bool mBack;
    };
    const BombCase cases[] = {
        {"two of three taken", 100, 2, false},
        {"the last alone", 100, 3, true},
        {"the last two together", 1, 3, true},
        {"the last two in the same update", 0, 3, true},
    };
    const Point bombs[] = {Point(200.0f, 475.0f), Point(400.0f, 475.0f), Point(600.0f, 475.0f)};
    for (const BombCase& c : cases)
    {
        Act a({{0, "(10,500),(790,500)"}, {5, "(200,475)"}, {5, "(400,475)"}, {5, "(600,475)"}});
        AudibleGame audible;
        SoundPlays back(a.mHarness.mApp.mSoundUnvanish, "sounds\\unvanish");
        Board_VanishingAct& b = a.Board();
        b.HideZub();
        for (int i = 0; i < c.mTakes; ++i)
        {
            if (i > 0)
                for (int k = 0; k < c.mGap; ++k)
                    a.Update();
            if (i == 2 && c.mGap < 20)
            {
                ASSERT_GT(b.GetBombCount(), 1) << c.mName << ": a taken bomb still shrinks";
            }
            b.TakeBomb(BombAt(b, bombs[i]));
        }
        EXPECT_EQ(b.mZubHidden, !c.mBack) << c.mName;
        EXPECT_EQ(back.Count(), c.mBack ? 1 : 0) << c.mName;
        EXPECT_EQ(a.mHarness.mApp.mLoopThrob.mUsers, c.mBack ? 0 : 1) << c.mName;
    }
}

TEST(Board_VanishingAct, HeComesBackAtHisDeathAndTheEyeballsSeeAgain)
{
    Act a;
    Eyeball& e = a.Put(Act::kHeroAt + Point(0.0f, -100.0f));
    a.Board().HideZub();
    e.mBlind = true;
    a.Hero().DeathByFalling(false);
    a.Board().Update();
    EXPECT_FALSE(a.Board().mZubHidden);
    EXPECT_FALSE(e.mBlind);
    EXPECT_EQ(a.mHarness.mApp.mLoopThrob.mUsers, 0);
    // While he falls no eyeball hides him again; the next hero comes visible.
    for (int i = 0; i < 600 && a.Board().mHero && a.Board().mHero->mMode == HeroMode::Dying; ++i)
    {
        a.Put(a.Hero().mPos);
        a.mHarness.Step();
        ASSERT_FALSE(a.Board().mZubHidden) << "update " << i;
    }
}

TEST(Board_VanishingAct, TheThrobIsHeldOnceWhileHiddenAndLetGoWithTheBoard)
{
    for (bool hidden : {false, true})
    {
        SCOPED_TRACE(hidden ? "ending hidden" : "ending visible");
        BoardHarness h(BoardId::VanishingAct, 1);
        AudioLooper& throb = h.mApp.mLoopThrob;
        // Someone else holds the throb all along.
        throb.Inc();
        ASSERT_TRUE(h.ArriveHero());
        if (hidden)
        {
            B(h).HideZub();
            B(h).HideZub();
            EXPECT_EQ(throb.mUsers, 2) << "one hold however often he hides";
        }
        h.mGame->GoNextLevel();
        h.Run(2);
        EXPECT_EQ(throb.mUsers, 1) << "the board lets go of its own hold only";
        throb.Dec();
    }
}

TEST(Board_VanishingAct, TheStripsScrollUpTenToThirteenPixelsAnUpdate)
{
    BoardHarness h(BoardId::VanishingAct, 5);
    float last = B(h).mStripScroll;
    for (int i = 0; i < 300; ++i)
    {
        h.Step();
        const float now = B(h).mStripScroll;
        ASSERT_TRUE(now >= -240.0f && now <= 0.0f) << now;
        float step = last - now;
        if (step < 0.0f)
            step += 240.0f;
        ASSERT_TRUE(step >= 10.25f && step <= 13.25f) << step;
        last = now;
    }
}

} // namespace
