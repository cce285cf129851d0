// Board 5: pop darts from update 300, each next one 25 to 74 updates after the last was made
// and never more than four; the conveyor of trays, born every 500 updates and gone past x 900,
// still while the game is paused; the save bonus paid when a knocked hero catches hold and
// dropped when he leaves play; the passage the keyed bomb cuts.
#include <gtest/gtest.h>

#include <set>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "actors/PopDart.h"
#include "boards/Board_PopDarts.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {

// Factory the harness calls with the game it creates, so the board under test is always a
// Board_PopDarts.
Board* Make(Game* game)
{
    return new Board_PopDarts(game);
}

// Each test makes its own PopDarts, so each starts from a fresh board with seed 1 and no listed
// pieces; the accessors re-read the harness's board on every call.
struct PopDarts
{
    PopDarts() : mHarness(LevelText({}), 1, Make) {}
    Board_PopDarts& B() const { return *static_cast<Board_PopDarts*>(mHarness.mBoard); }
    // Darts and Bonuses return fresh snapshots of the actor and front-effect lists, so a vector
    // kept from an earlier update shows only what existed then.
    std::vector<PopDart*> Darts() const { return ObjectsOfKind<PopDart>(B().mActors.mList); }
    int Bonuses() const { return int(ObjectsOfKind<Bonus>(B().mFrontEffects.mList).size()); }

    BoardHarness mHarness;
};

TEST(Board_PopDarts, PopDartsComeFromUpdate300EachAfterTheDelayDrawnAtTheLastAndFourAtMost)
{
    PopDarts p;
    // Updates 1 to 299 make no dart; the first loop step below is update 300.
    p.mHarness.Run(299);
    EXPECT_TRUE(p.Darts().empty());
    std::set<int> seen;
    int lastMade = 0;
    int delay = 0;
    bool full = false;
    for (int update = 300; update < 3000; ++update)
    {
        p.mHarness.Step();
        std::vector<PopDart*> darts = p.Darts();
        ASSERT_LE(darts.size(), 4u);
        for (PopDart* dart : darts)
        {
            // A dart's mUID stays the same across updates, so insert fails for a dart already
            // checked and only newly made darts reach the checks.
            if (!seen.insert(dart->mUID).second)
                continue;
            if (lastMade == 0)
                EXPECT_EQ(update, 300);
            // While fewer than four fly, the next comes exactly when the delay has run out.
            else if (!full)
                EXPECT_EQ(update - lastMade, delay);
            else
                EXPECT_GE(update - lastMade, delay);
            EXPECT_EQ(dart->mVelocity.Length(), 0.4f);
            lastMade = update;
            // The delay read just after a dart appears is the one drawn for the next dart: a dart
            // at 300 with a delay of 40 means the next is expected at 340 unless four are flying.
            delay = p.B().mPopDartDelay;
            EXPECT_GE(delay, 25);
            EXPECT_LE(delay, 74);
        }
        // Set after the darts are checked, so a new dart is judged by whether four flew in the
        // update before it appeared.
        full = darts.size() == 4;
    }
    EXPECT_GT(seen.size(), 4u) << "more come once some have left";
}

TEST(Board_PopDarts, WhenOneOfFourGoesAfterTheDelayTheNextComesAtOnce)
{
    PopDarts p;
    // Steps until four fly and the delay has run down to zero, so the next dart waits only for a
    // free place; 1000 updates bound the wait.
    for (int i = 0; i < 1000 && (p.Darts().size() < 4 || p.B().mPopDartDelay > 0); ++i)
        p.mHarness.Step();
    ASSERT_EQ(p.Darts().size(), 4u);
    p.mHarness.Run(5);
    ASSERT_EQ(p.Darts().size(), 4u);
    std::vector<PopDart*> before = p.Darts();
    before[0]->Kill();
    // The killed dart's place is refilled in this one update, and a new delay above zero is drawn.
    p.mHarness.Step();
    std::vector<PopDart*> after = p.Darts();
    ASSERT_EQ(after.size(), 4u);
    EXPECT_EQ(after.back()->mFired, false);
    EXPECT_GT(p.B().mPopDartDelay, 0);
}

TEST(Board_PopDarts, TheTraysCreepUpAndRightArriveEvery500UpdatesAndGoPast900)
{
    PopDarts p;
    const std::vector<Point> first = {Point(431.0f, 576.0f), Point(522.25f, 491.0f),
                                      Point(613.5f, 406.0f), Point(704.75f, 321.0f),
                                      Point(796.0f, 236.0f)};
    EXPECT_EQ(p.B().mTrays, first);
    // Each update moves a tray 0.1825 right and 0.17 up.
    p.mHarness.Step();
    EXPECT_FLOAT_EQ(p.B().mTrays[0].mX, 431.1825f);
    EXPECT_FLOAT_EQ(p.B().mTrays[0].mY, 575.83f);
    // Together with the step above this makes 499 updates, so the 500th update adds the new tray
    // at the start point.
    p.mHarness.Run(498);
    EXPECT_EQ(p.B().mTrays.size(), 5u);
    p.mHarness.Step();
    ASSERT_EQ(p.B().mTrays.size(), 6u);
    EXPECT_EQ(p.B().mTrays.back(), Point(431.0f, 576.0f));
    // The last of the first trays passes x 900 after 570 updates.
    p.mHarness.Run(69);
    EXPECT_EQ(p.B().mTrays.size(), 6u);
    p.mHarness.Step();
    EXPECT_EQ(p.B().mTrays.size(), 5u);
    EXPECT_NEAR(p.B().mTrays[3].mX, 704.75f + 570.0f * 0.1825f, 0.05f);
}

TEST(Board_PopDarts, WhileTheGameIsPausedTheConveyorStands)
{
    PopDarts p;
    p.mHarness.Run(400);
    const std::vector<Point> trays = p.B().mTrays;
    p.mHarness.mGame->Pause();
    // The 600 paused updates neither move the trays nor count toward the 500.
    p.mHarness.Run(600);
    EXPECT_EQ(p.B().mTrays, trays);
    p.mHarness.mGame->Unpause();
    p.mHarness.Run(99);
    EXPECT_EQ(p.B().mTrays.size(), trays.size());
    p.mHarness.Step();
    EXPECT_EQ(p.B().mTrays.size(), trays.size() + 1) << "the 500th update of play";
}

struct SaveCase
{
    const char* mName;
    bool mInTheAir;
    bool mInPlay;
    bool mPaid;
    bool mStillPending;
};

TEST(Board_PopDarts, TheSaveIsPaidOnceTheHeroHoldsOnAndLostWhenHeLeavesPlay)
{
    const SaveCase cases[] = {
        {"on his feet", false, true, true, false},
        {"still in the air", true, true, false, true},
        {"out of play", false, false, false, false},
    };
    for (const SaveCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        PopDarts p;
        ASSERT_TRUE(p.mHarness.ArriveHero());
        ZubBrovane* hero = p.mHarness.Hero();
        hero->mHasMoved = c.mInPlay;
        if (c.mInTheAir)
        {
            hero->mPos.mY -= 150.0f;
            hero->mMode = HeroMode::Jump;
            hero->mVelocityY = 0.0f;
        }
        // Sets the pending save directly, as if a knock had just happened, so that one update
        // settles it.
        p.B().mSavePending = true;
        p.mHarness.Step();
        EXPECT_EQ(p.Bonuses(), c.mPaid ? 1 : 0);
        EXPECT_EQ(p.B().mSavePending, c.mStillPending);
    }
}

TEST(Board_PopDarts, TheBombOverThePassageCutsItOpen)
{
    PopDarts p;
    Board_PopDarts& b = p.B();
    const Point passage(399.0f, 385.0f);
    const Point beside(320.0f, 385.0f);
    ASSERT_TRUE(GirderAt(b, passage));
    // A bomb away from the passage: no beam and nothing cut.
    TakeBombAt(b, Point(270.0f, 240.0f));
    EXPECT_TRUE(ObjectsOfKind<Animator_DisintegratorBeam>(b.mFrontEffects.mList).empty());
    TakeBombAt(b, Point(399.0f, 179.0f));
    EXPECT_FALSE(GirderAt(b, passage));
    EXPECT_TRUE(GirderAt(b, beside));
    EXPECT_EQ(ObjectsOfKind<Animator_DisintegratorBeam>(b.mFrontEffects.mList).size(), 1u);
}

} // namespace
