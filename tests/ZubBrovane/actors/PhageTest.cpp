// Phages on an empty board: whom they chase (a climbing or hanging hero always, a walking or
// leaping one only when he faces away); the stare with its one stop sound and the coast to a
// halt; the slow gathering of speed and the turn towards him; the bite at the reach of its
// body, and the 100 updates of digestion in which it neither moves nor is pushed nor bites;
// the spacing of the pack; and the berth they give the arrival spot while no hero plays.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "SoundPlays.h"
#include "actors/Phage.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

const Point kHeroAt(400.0f, 300.0f);

// A board with its hero in play, standing in the air, and phages the test holds and updates
// itself, each knowing the others.
struct Pack
{
    explicit Pack(int phages = 1) : mHarness(LevelText({}))
    {
        mHarness.Step();
        mHarness.PlaceHero(kHeroAt);
        Hero().mMode = HeroMode::Walk;
        Hero().mHasMoved = true;
        for (int i = 0; i < phages; ++i)
        {
            mOwned.push_back(std::make_unique<Phage>());
            Phage& p = *mOwned.back();
            p.mBoard = mHarness.mBoard;
            p.mPack = &mPack;
            p.mScale = 1.0f;
            p.mTopSpeed = 1.0f;
            mPack.push_back(&p);
        }
    }
    ZubBrovane& Hero() { return *mHarness.Hero(); }
    Phage& P(int i = 0) { return *mPack[size_t(i)]; }
    void Update()
    {
        for (Phage* p : mPack)
            p->Update();
    }

    BoardHarness mHarness;
    std::vector<std::unique_ptr<Phage>> mOwned;
    std::vector<Phage*> mPack;
};

TEST(Phage, ItChasesAClimbingOrHangingHeroAndAWalkingOneOnlyWithHisBackToIt)
{
    struct ChaseCase
    {
        int mMode;
        int mFacing;
        // The phage's x against his.
        float mSide;
        bool mChases;
    };
    const ChaseCase cases[] = {
        {HeroMode::Ladder, 1, 100.0f, true},
        {HeroMode::Ladder, 0, -100.0f, true},
        {HeroMode::Rope, 1, 100.0f, true},
        {HeroMode::Chain, 0, -100.0f, true},
        {HeroMode::Walk, 1, 100.0f, false},
        {HeroMode::Walk, 1, -100.0f, true},
        {HeroMode::Walk, 0, -100.0f, false},
        {HeroMode::Walk, 0, 100.0f, true},
        {HeroMode::Jump, 1, 100.0f, false},
        {HeroMode::Jump, 0, 100.0f, true},
        {HeroMode::Walk, 1, 0.5f, false},
        {HeroMode::Walk, 0, -0.5f, false},
        // Straight above or below him it is behind him whichever way he faces.
        {HeroMode::Walk, 1, 0.0f, true},
        {HeroMode::Walk, 0, 0.0f, true},
    };
    for (const ChaseCase& c : cases)
    {
        Pack p;
        p.Hero().mMode = c.mMode;
        p.Hero().mFacing = c.mFacing;
        p.P().mPos = kHeroAt + Point(c.mSide, -150.0f);
        EXPECT_EQ(p.P().Chases(), c.mChases)
            << "mode " << c.mMode << ", facing " << c.mFacing << ", at " << c.mSide;
    }
}

TEST(Phage, AHeroOutOfPlayIsNotChased)
{
    Pack p;
    p.Hero().mMode = HeroMode::Ladder;
    p.P().mPos = kHeroAt + Point(0.0f, -150.0f);
    ASSERT_TRUE(p.P().Chases());
    p.Hero().mHasMoved = false;
    EXPECT_FALSE(p.P().Chases()) << "not moved since he came";
    p.Hero().mHasMoved = true;
    p.Hero().mMode = HeroMode::Energize;
    EXPECT_FALSE(p.P().Chases()) << "energizing";
}

TEST(Phage, ItGathersSpeedSlowlyTurningTowardsHimAtItsOwnRate)
{
    Pack p;
    Phage& phage = p.P();
    p.Hero().mMode = HeroMode::Ladder;
    phage.mPos = kHeroAt + Point(300.0f, 0.0f);
    phage.mHeading = 0.0f;
    phage.mTurnRate = 0.5f;
    p.Update();
    EXPECT_FLOAT_EQ(phage.mSpeed, 0.0035f);
    EXPECT_FLOAT_EQ(phage.mHeading, 359.5f) << "he lies to its left: it turns anticlockwise";
    for (int i = 1; i < 300; ++i)
        p.Update();
    EXPECT_FLOAT_EQ(phage.mSpeed, 1.0f) << "at its top speed";
    EXPECT_TRUE(phage.mChasing);
}

TEST(Phage, ItStopsWithOneSoundAndCoastsToAHaltWhenHeFacesIt)
{
    Pack p;
    AudibleGame audible;
    SoundPlays stops(p.mHarness.mApp.mSoundPhageStop, "sounds\\phagestop");
    Phage& phage = p.P();
    phage.mPos = kHeroAt + Point(200.0f, 0.0f);
    p.Hero().mFacing = 0;
    for (int i = 0; i < 50; ++i)
        p.Update();
    ASSERT_TRUE(phage.mChasing);
    EXPECT_EQ(stops.Count(), 0);
    const float speed = phage.mSpeed;
    const int flashes = p.mHarness.mBoard->mBackEffects.mList.mCount;
    p.Hero().mFacing = 1;
    p.Update();
    EXPECT_EQ(stops.Count(), 1);
    EXPECT_EQ(p.mHarness.mBoard->mBackEffects.mList.mCount, flashes + 1) << "its stare flashes";
    EXPECT_FLOAT_EQ(phage.mSpeed, speed * 0.95f);
    EXPECT_EQ(phage.mFrame, 1);
    for (int i = 0; i < 20; ++i)
        p.Update();
    EXPECT_EQ(stops.Count(), 1) << "one sound for one stop";
    EXPECT_NEAR(phage.mSpeed, speed * std::pow(0.95f, 21.0f), 1e-5f);
}

TEST(Phage, ItEatsTheHeroAtTheReachOfItsBody)
{
    struct BiteCase
    {
        Point mOffset;
        float mScale;
        bool mEats;
    };
    // His body is 11 by 22 px about his middle, the phage's 20 px all round, scaled by its size.
    const BiteCase cases[] = {
        {{30.0f, 0.0f}, 1.0f, true},  {{32.0f, 0.0f}, 1.0f, false}, {{0.0f, 41.0f}, 1.0f, true},
        {{0.0f, 43.0f}, 1.0f, false}, {{20.0f, 0.0f}, 0.5f, true},  {{22.0f, 0.0f}, 0.5f, false},
    };
    for (const BiteCase& c : cases)
    {
        Pack p;
        Phage& phage = p.P();
        phage.mScale = c.mScale;
        phage.mPos = kHeroAt + c.mOffset;
        // He faces it, so that it stays where it is.
        p.Hero().mFacing = c.mOffset.mX > 0.0f ? 1 : 0;
        p.Update();
        const std::string where = std::to_string(c.mOffset.mX) + "," +
            std::to_string(c.mOffset.mY) + " at size " + std::to_string(c.mScale);
        EXPECT_EQ(p.Hero().mMode == HeroMode::Dying && p.Hero().mDeathType == DeathType::Phage,
                  c.mEats)
            << where;
        EXPECT_EQ(phage.Digesting(), c.mEats) << where;
        EXPECT_EQ(phage.mMouthful, c.mEats) << where;
    }
}

TEST(Phage, ItDigestsFor100UpdatesUnmovedUnpushedAndHarmless)
{
    Pack p(2);
    Phage& eater = p.P(0);
    Phage& other = p.P(1);
    eater.mPos = kHeroAt + Point(25.0f, 0.0f);
    other.mPos = Point(100.0f, 100.0f);
    p.Hero().mFacing = 1;
    p.Update();
    ASSERT_TRUE(eater.Digesting());
    EXPECT_FLOAT_EQ(eater.mFat, 1.5f);
    // A new hero stands in its mouth and the other phage on top of it.
    p.mHarness.PlaceHero(eater.mPos);
    p.Hero().mMode = HeroMode::Walk;
    p.Hero().mHasMoved = true;
    p.Hero().mFacing = 0;
    other.mPos = eater.mPos + Point(0.0f, 10.0f);
    const Point at = eater.mPos;
    for (int update = 1; update <= 99; ++update)
    {
        other.mPos = eater.mPos + Point(0.0f, 10.0f);
        eater.Update();
        ASSERT_TRUE(eater.Digesting()) << "update " << update;
        ASSERT_EQ(eater.mPos, at) << "update " << update;
        ASSERT_NE(p.Hero().mMode, HeroMode::Dying) << "update " << update;
        if (update == 25 || update == 35)
        {
            EXPECT_EQ(eater.mMouthful, update == 25) << "the chunk is swallowed 30 updates in";
        }
    }
    eater.Update();
    EXPECT_FALSE(eater.Digesting()) << "back to its size after 100 updates";
    eater.Update();
    EXPECT_EQ(p.Hero().mMode, HeroMode::Dying) << "hungry again";
}

TEST(Phage, OverlappingPhagesArePushedApartThreeQuartersOfAPixelAnUpdate)
{
    Pack p(2);
    p.Hero().mHasMoved = false;
    p.mHarness.mBoard->mHeroStart = Point(700.0f, 500.0f);
    p.P(0).mPos = Point(200.0f, 200.0f);
    p.P(1).mPos = Point(230.0f, 200.0f);
    p.Update();
    EXPECT_FLOAT_EQ(p.P(0).mPos.mX, 199.25f);
    EXPECT_FLOAT_EQ(p.P(1).mPos.mX, 230.75f);
    for (int i = 0; i < 40; ++i)
        p.Update();
    EXPECT_GE(p.P(1).mPos.mX - p.P(0).mPos.mX, 50.0f) << "apart once their circles no longer meet";
    EXPECT_LE(p.P(1).mPos.mX - p.P(0).mPos.mX, 51.5f);
}

TEST(Phage, WhileNoHeroPlaysTheyKeepClearOfWhereHeArrives)
{
    Pack p;
    p.Hero().mHasMoved = false;
    Board& board = *p.mHarness.mBoard;
    board.mHeroStart = Point(400.0f, 435.0f);
    p.P().mPos = Point(400.0f, 335.0f);
    p.Update();
    EXPECT_FLOAT_EQ(p.P().mPos.mY, 334.25f);
    for (int i = 0; i < 40; ++i)
        p.Update();
    EXPECT_LE(p.P().mPos.mY, 310.0f);
    EXPECT_GT(p.P().mPos.mY, 308.5f) << "no further than out of the circle";
}

} // namespace
