// Board 17: the thirteen girders of its table sag under the hero by their own depth and rate,
// carrying him down, and every other girder stays; unloaded they spring back by a factor that
// depends on their depth, slowest while the hero is between their ends whichever way round the
// level gives them; creaks come at least 25 updates apart; a level without some of the girders
// keeps the rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "OwnLevel.h"
#include "audio/Audio.h"
#include "audio/Sound.h"
#include "boards/Board_Heavy.h"
#include "game/BoardId.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

// The hero's centre stands this far above the girder under him.
constexpr float kStanding = 28.6f;

// Fixture for board 17: builds the harness, lands the hero and marks him as having moved before
// any test steps, so each test begins with him in play on a girder.
struct Heavy
{
    // With no maker the board is built from its own level; a maker, from an OwnLevel, supplies the
    // level instead.
    explicit Heavy(BoardHarness::BoardMaker make = nullptr)
        : h(make ? BoardHarness("", 1, make) : BoardHarness(BoardId::Heavy, 1))
    {
        EXPECT_TRUE(h.ArriveHero());
        h.Hero()->mHasMoved = true;
    }

    Board_Heavy& B() const { return *static_cast<Board_Heavy*>(h.mBoard); }
    // Indices follow the order of the table in the first test: 0 is the bottom row's right girder
    // (483,466), 2 the one at (58,353), 3 the deepest (747,95).
    Board_Heavy::SaggingGirder& Sagger(int i) const { return B().mSaggers[size_t(i)]; }
    // The hero put on top of a sagging girder, over its middle.
    void StandOn(const Board_Heavy::SaggingGirder& s)
    {
        const std::vector<Point>& p = s.mGirder->mPoints;
        // The midpoint of the first two points, standing height above the first point's y; both
        // points always carry the same sag, so either y serves. Example: (423,466),(585,466) puts
        // him at (504, 437.4).
        h.PlaceHero(Point((p[0].mX + p[1].mX) / 2.0f, p[0].mY - kStanding));
    }
    // The hero put on the rigid middle of the bottom row, off every sagging girder.
    void StandAside() { h.PlaceHero(Point(400.0f, 466.0f - kStanding)); }

    BoardHarness h;
};

struct TableRow
{
    Point mPick;
    float mMaxSag;
};

TEST(Board_Heavy, ThirteenGirdersOfTheLevelSagEachToItsDepth)
{
    // Each pick point lies on one sagging girder with its maximum sag; the rows are in the order
    // of mSaggers.
    const TableRow rows[] = {{{483, 466}, 30}, {{309, 466}, 30}, {{58, 353}, 110}, {{747, 95}, 200},
                             {{31, 63}, 170},  {{513, 291}, 64}, {{284, 291}, 64}, {{348, 196}, 30},
                             {{446, 196}, 30}, {{402, 161}, 30}, {{344, 126}, 30}, {{449, 126}, 30},
                             {{400, 99}, 30}};
    Heavy t;
    Board_Heavy& b = t.B();
    EXPECT_STREQ(b.Name(), "Heavy");
    EXPECT_EQ(b.mHeroStart, Point(400.0f, 430.0f));
    EXPECT_EQ(b.mBackground.mWidth, 800) << "its background";
    ASSERT_EQ(b.mSaggers.size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i)
    {
        const Board_Heavy::SaggingGirder& s = b.mSaggers[i];
        const TableRow& row = rows[i];
        // The girder found at the pick point must be the sagger's own, which ties each depth to
        // its place on the page.
        EXPECT_EQ(s.mGirder, b.PickGameObject(int(row.mPick.mX), int(row.mPick.mY)).mGirder) << i;
        EXPECT_EQ(s.mMaxSag, row.mMaxSag) << i;
        // The rest height is taken from the girder's first point before any load.
        EXPECT_EQ(s.mRestY, s.mGirder->mPoints[0].mY) << i;
        EXPECT_EQ(s.mSag, 0.0f) << i;
    }
}

// One run: which girder, how many updates the hero stands on it, and the sag expected after them.
struct SagCase
{
    int mSagger;
    int mLoaded;
    float mSag;
};

TEST(Board_Heavy, ALoadedGirderSagsByItsRateAndCarriesTheHeroDown)
{
    // Shallow girders sag at full rate at once; the deep ones start slowly and gather pace.
    const SagCase cases[] = {
        {0, 1, 1.5f},       {0, 10, 12.0379f},  {0, 60, 28.6179f},  {0, 200, 29.9989f},
        {5, 2, 6.24f},      {5, 30, 50.2631f},  {2, 1, 1.375f},     {2, 10, 18.3936f},
        {2, 60, 100.7308f}, {4, 2, 4.4333f},    {4, 30, 103.2591f}, {3, 1, 2.5f},
        {3, 2, 5.2156f},    {3, 30, 121.4813f}, {3, 60, 183.1468f}, {3, 200, 199.9872f},
    };
    for (const SagCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "girder " << c.mSagger << ", " << c.mLoaded);
        // A fresh fixture for each case, so every sag starts from zero.
        Heavy t;
        Board_Heavy::SaggingGirder& s = t.Sagger(c.mSagger);
        t.StandOn(s);
        for (int i = 0; i < c.mLoaded; ++i)
        {
            t.h.Step();
            // Fails at once if he slips off, so every update counted was a loaded one.
            ASSERT_TRUE(s.mLoaded) << "after " << i;
        }
        // Sag never passes its maximum: girder 0 reaches 29.9989 after 200 updates, under its 30.
        EXPECT_NEAR(s.mSag, c.mSag, 0.001f);
        EXPECT_LE(s.mSag, s.mMaxSag);
        // Both ends move by the same sag, so the girder stays level while it sinks.
        EXPECT_FLOAT_EQ(s.mGirder->mPoints[0].mY, s.mRestY + s.mSag);
        EXPECT_FLOAT_EQ(s.mGirder->mPoints[1].mY, s.mRestY + s.mSag);
        EXPECT_NEAR(s.mGirder->mPoints[0].mY - t.h.Hero()->mPos.mY, kStanding, 1.0f)
            << "he went down with it";
    }
}

TEST(Board_Heavy, EveryOtherGirderStaysUnderTheHero)
{
    Heavy t;
    Board_Heavy& b = t.B();
    // He stands on the rigid girder at x 400, outside every sagging one.
    t.StandAside();
    std::vector<float> before;
    for (int i = 0; i < b.mPieces.mList.mCount; ++i)
        before.push_back(static_cast<GameObject*>(b.mPieces.mList.mData[i])->mBounds.mY);
    t.h.Run(100);
    // Proves the spot at x 400 really is the rigid girder and he stayed on it.
    EXPECT_EQ(t.h.Hero()->mStandingOn, b.PickGameObject(400, 466).mGirder);
    for (int i = 0; i < b.mPieces.mList.mCount; ++i)
        EXPECT_EQ(static_cast<GameObject*>(b.mPieces.mList.mData[i])->mBounds.mY, before[size_t(i)])
            << "piece " << i;
    for (const Board_Heavy::SaggingGirder& s : b.mSaggers)
        EXPECT_EQ(s.mSag, 0.0f);
}

struct SpringCase
{
    const char* mName;
    int mSagger;
    float mSag;
    // Where the hero is across, in the air well above the girder.
    float mHeroX;
    // The ratio expected between the sag after one unloaded update and the preset sag.
    float mFactor;
};

TEST(Board_Heavy, AnUnloadedGirderSpringsBackByAFactorOfItsDepth)
{
    const SpringCase cases[] = {
        {"shallow, hero away", 0, 20.0f, 100.0f, 0.94f},
        {"at 100", 2, 100.0f, 400.0f, 0.94f},
        {"above 100", 2, 100.5f, 400.0f, 0.96f},
        {"just below 200", 3, 199.0f, 400.0f, 0.96f},
        {"at 200", 3, 200.0f, 400.0f, 0.98f},
        {"hero between the ends", 3, 150.0f, 700.0f, 0.985f},
        {"hero between the ends, shallow", 0, 20.0f, 500.0f, 0.985f},
        {"hero over the left end", 3, 150.0f, 680.0f, 0.96f},
        {"hero over the right end", 3, 150.0f, 790.0f, 0.96f},
    };
    for (const SpringCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Heavy t;
        Board_Heavy::SaggingGirder& s = t.Sagger(c.mSagger);
        // At y -100 he is above every girder, so nothing is loaded.
        t.h.PlaceHero(Point(c.mHeroX, -100.0f));
        s.mSag = c.mSag;
        // A rate above 0.25 is set to check that the first unloaded update resets it.
        s.mRate = 0.6f;
        t.h.Step();
        EXPECT_FALSE(s.mLoaded);
        // Examples: 100 × 0.94 = 94, but 100.5 × 0.96 = 96.48; hero at x 700, strictly between the
        // ends 680 and 790, gives 0.985, while x 680 or 790 falls back to the depth's factor.
        EXPECT_FLOAT_EQ(s.mSag, c.mSag * c.mFactor);
        EXPECT_EQ(s.mRate, 0.25f);
        EXPECT_FLOAT_EQ(s.mGirder->mPoints[0].mY, s.mRestY + s.mSag) << "moved back";
    }
}

TEST(Board_Heavy, TheSlowSpringBackHoldsForAGirderGivenEitherWayRound)
{
    for (const char* points : {"(680,95),(790,95)", "(790,95),(680,95)"})
    {
        SCOPED_TRACE(points);
        // A level of just two girders; the second is given in the order under test.
        OwnLevel level(
            BoardId::Heavy,
            LevelText({{PieceType::Girder, "(300,466),(500,466)"}, {PieceType::Girder, points}}));
        Heavy t(level.Maker());
        Board_Heavy& b = t.B();
        ASSERT_EQ(b.mSaggers.size(), 2u) << "the bottom row's girder and the top right one";
        Board_Heavy::SaggingGirder& s = b.mSaggers[1];
        // x 735 lies between 680 and 790 whichever end is listed first.
        t.h.PlaceHero(Point(735.0f, -100.0f));
        s.mSag = 150.0f;
        t.h.Step();
        EXPECT_FLOAT_EQ(s.mSag, 150.0f * 0.985f);
    }
}

TEST(Board_Heavy, AJumpingHeroSeesTheGirderSpringBackSlowlyUnderHim)
{
    Heavy t;
    Board_Heavy::SaggingGirder& s = t.Sagger(3);
    t.StandOn(s);
    t.h.Run(40);
    // Over 100 of sag, so the away factor checked later is 0.96.
    ASSERT_GT(s.mSag, 100.0f);
    t.h.Step("J");
    // Up to 20 updates for the jump to take him off the girder.
    for (int i = 0; i < 20 && s.mLoaded; ++i)
        t.h.Step();
    ASSERT_FALSE(s.mLoaded);
    ASSERT_EQ(t.h.Hero()->mMode, HeroMode::Jump) << "in the air over it";
    const float under = s.mSag;
    t.h.Step();
    EXPECT_FLOAT_EQ(s.mSag, under * 0.985f) << "still above it";
    // Put on the rigid girder at x 400, outside the girder's ends.
    t.StandAside();
    const float away = s.mSag;
    t.h.Step();
    EXPECT_FLOAT_EQ(s.mSag, away * 0.96f) << "faster once he has moved away";
}

struct CreakCase
{
    int mOnFor;
    int mCreaks;
};

TEST(Board_Heavy, CreaksOfOneGirderAreAtLeast25UpdatesApart)
{
    // Off after fewer than 25 updates, one creak; after 25 or more, two.
    const CreakCase cases[] = {{1, 1}, {10, 1}, {24, 1}, {25, 2}, {60, 2}};
    // A silent game plays no sound at all.
    const float volume = gAudio.mSoundVolume;
    // Raised so creaks play at all; the old volume is put back after the cases.
    gAudio.mSoundVolume = 1.0f;
    for (const CreakCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "off after " << c.mOnFor);
        Heavy t;
        Sound& creak = t.h.mApp.mSoundHeavy;
        // Loaded with four instances, so playing a creak moves mNextInstance on.
        creak.Load("sounds\\heavy", 4);
        int creaks = 0;
        const auto step = [&] {
            // Counts one creak for each update that changed the next instance.
            const int channel = creak.mNextInstance;
            t.h.Step();
            creaks += creak.mNextInstance != channel;
        };
        Board_Heavy::SaggingGirder& s = t.Sagger(0);
        t.StandOn(s);
        for (int i = 0; i < c.mOnFor; ++i)
            step();
        t.StandAside();
        // Sixty unloaded updates: no creak may come once he is off it.
        for (int i = 0; i < 60; ++i)
            step();
        EXPECT_EQ(creaks, c.mCreaks);
        EXPECT_FALSE(s.mLoaded);
    }
    gAudio.mSoundVolume = volume;
}

TEST(Board_Heavy, ALevelWithoutSomeSaggingGirdersKeepsTheRest)
{
    struct Case
    {
        const char* mName;
        std::vector<LevelRecord> mRecords;
        size_t mSaggers;
    };
    // A long floor at 510, under the whole width, gives the hero a place to land.
    const LevelRecord floor = {PieceType::Girder, "(10,510),(790,510)"};
    const Case cases[] = {
        {"none of them", {floor}, 0},
        {"only the bottom row's right girder",
         {floor, {PieceType::Girder, "(423,466),(585,466)"}},
         1},
        {"one girder under both bottom points",
         {floor, {PieceType::Girder, "(215,466),(585,466)"}},
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        OwnLevel level(BoardId::Heavy, LevelText(c.mRecords));
        Heavy t(level.Maker());
        EXPECT_EQ(t.B().mSaggers.size(), c.mSaggers);
        // A level lacking sagging girders is reported against heavy.dat but still loads.
        EXPECT_NE(level.mErrors.find("heavy.dat"), std::string::npos) << level.mErrors;
        for (Board_Heavy::SaggingGirder& s : t.B().mSaggers)
        {
            // Every remaining sagger must still sag under him after 30 updates.
            t.StandOn(s);
            t.h.Run(30);
            EXPECT_GT(s.mSag, 0.0f);
        }
        // The hero walks right for 100 updates on the reduced set of girders.
        t.h.Run(100, "R");
    }
}

} // namespace
