// Bonus pop-ups: where the picture appears beside the hero, its grow-hold-shrink life with
// the one payment at full size, the early end when the hero runs through it, and the rules of
// the tutorial and of challenge runs.
#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

// The free-fall picture is 220 by 48.
constexpr ResourceId kPicture = ResourceId::BonusFreeFall;
// Half of the picture's 220 by 48, so the expected centres in the placement cases sit this far
// beside the hero, or are held this far below the page's top.
constexpr float kHalfWidth = 110.0f;
constexpr float kHalfHeight = 24.0f;

// Every test starts with one harness update run, the hero read and then put at (400, 300), just
// above the girder at y 330.
class BonusTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mHarness.Step();
        mHero = mHarness.Hero();
        mHarness.PlaceHero(Point(400.0f, 300.0f));
    }

    // The effect count rises to 1 once a bonus is awarded and falls to 0 once it has shrunk away;
    // on the tutorial it never rises.
    int FrontEffects() const { return mHarness.mBoard->mFrontEffects.mList.mCount; }

    // A floor under the hero, so that he stands while the pop-ups run their course.
    BoardHarness mHarness{LevelText({{PieceType::Girder, "(0,330),(800,330)"}})};
    ZubBrovane* mHero = nullptr;
};

// One hero position and facing, with the centre the bonus must take.
struct PlacementCase
{
    const char* mName;
    Point mHero;
    // As the case names read, 1 faces right and 0 faces left.
    int mFacing;
    Point mExpected;
};

TEST_F(BonusTest, ThePictureAppearsBehindTheHeroOrAboveHimNearAnEdge)
{
    // 110 + 16.667 = 126.667, so a hero at x 400 facing right puts the centre at x 273.333.
    const float side = kHalfWidth + 16.667f;
    // 24 + 33.333 = 57.333, so a hero at y 300 with no room beside him puts the centre at y
    // 242.667. A hero at (20, 40) would give -17.333, which is held at 24.
    const float above = kHalfHeight + 33.333f;
    const PlacementCase cases[] = {
        {"facing right: to his left", Point(400, 300), 1, Point(400 - side, 300)},
        {"facing left: to his right", Point(400, 300), 0, Point(400 + side, 300)},
        {"no room on the left", Point(20, 300), 1, Point(20, 300 - above)},
        {"no room on the right", Point(700, 300), 0, Point(700, 300 - above)},
        {"near the top: its top on the page's", Point(400, 10), 1, Point(400 - side, kHalfHeight)},
        {"above him and near the top", Point(20, 40), 1, Point(20, kHalfHeight)},
    };
    // The same hero is moved and turned for each case, and each case awards a bonus of its own;
    // only their positions are read.
    for (const PlacementCase& c : cases)
    {
        mHero->mPos = c.mHero;
        mHero->mFacing = c.mFacing;
        // With zero time and zero score, only the placement is under test here.
        Bonus* bonus = Bonus::Award(mHero, kPicture, 0, 0);
        ASSERT_NE(bonus, nullptr);
        // The tolerance covers the rounded offsets 16.667 and 33.333.
        EXPECT_NEAR(bonus->mPos.mX, c.mExpected.mX, 0.001f) << c.mName;
        EXPECT_NEAR(bonus->mPos.mY, c.mExpected.mY, 0.001f) << c.mName;
    }
}

TEST_F(BonusTest, ItGrowsPaysOnceAtFullSizeHoldsAndShrinksAway)
{
    Game* game = mHarness.mGame;
    int time = game->mTime;
    int score = game->mScore;
    int count = game->mBonusCount;
    // The 6000 of time and 5000 of score must be paid only in the update that reaches full size.
    Bonus* bonus = Bonus::Award(mHero, kPicture, 6000, 5000);
    EXPECT_EQ(game->mBonusCount, count + 1) << "counted at once";
    EXPECT_EQ(bonus->mScale, 0.1f);
    EXPECT_EQ(FrontEffects(), 1);
    // 0.1 grows by 1.2 an update and reaches full size in the 13th.
    mHarness.Run(12);
    // After 12 updates the scale is 0.1 × 1.2^12 ≈ 0.89, so the bonus is still growing and has
    // paid nothing.
    EXPECT_EQ(bonus->mState, BonusState::Grow);
    EXPECT_EQ(game->mScore, score);
    mHarness.Step();
    EXPECT_EQ(bonus->mState, BonusState::Hold);
    // The 13th update would take it to about 1.07, yet the scale reads exactly 1.0.
    EXPECT_EQ(bonus->mScale, 1.0f);
    EXPECT_EQ(game->mTime, time + 6000);
    EXPECT_EQ(game->mScore, score + 5000);
    EXPECT_EQ(game->mTimeBonusFlash, 150 - 1)
        << "green for 150 updates, the game's own update at the end of this one counted";
    // The hold lasts 100 updates after the one that reached full size: it is still holding after
    // 99 more and shrinking on the 100th.
    mHarness.Run(99);
    EXPECT_EQ(bonus->mState, BonusState::Hold);
    mHarness.Step();
    EXPECT_EQ(bonus->mState, BonusState::Shrink);
    // From full size by 0.75 an update it is no bigger than 0.1 after 9 updates.
    mHarness.Run(8);
    // After 8 shrinking updates the scale is 0.75^8 ≈ 0.1001, still above 0.1, so the effect is
    // still listed.
    EXPECT_EQ(FrontEffects(), 1);
    mHarness.Step();
    EXPECT_EQ(FrontEffects(), 0);
    // Neither the hold nor the shrink pays a second time.
    EXPECT_EQ(game->mScore, score + 5000) << "paid once";
    EXPECT_EQ(game->mTime, time + 6000);
}

TEST_F(BonusTest, TheHeroInPlayRunningThroughItSendsItAway)
{
    // A hero that has moved and is walking counts as in play; the next test clears mHasMoved to
    // show the difference.
    mHero->mHasMoved = true;
    mHero->mMode = HeroMode::Walk;
    mHero->mFacing = 0;
    Bonus* bonus = Bonus::Award(mHero, kPicture, 0, 100);
    mHarness.Run(13);
    ASSERT_EQ(bonus->mState, BonusState::Hold);
    // Putting the hero on the picture's centre is the touch.
    mHero->mPos = bonus->mPos;
    mHarness.Step();
    EXPECT_EQ(bonus->mState, BonusState::Shrink);
}

TEST_F(BonusTest, AHeroNotInPlayNeverEndsTheHoldEarly)
{
    mHero->mHasMoved = false;
    Bonus* bonus = Bonus::Award(mHero, kPicture, 0, 100);
    mHarness.Run(13);
    mHero->mPos = bonus->mPos;
    // Fifty updates stay well inside the 100-update hold, so only an early end could have changed
    // the state.
    mHarness.Run(50);
    EXPECT_EQ(bonus->mState, BonusState::Hold);
}

// Here the touch falls in the same update that reaches full size: the bonus goes straight to
// shrinking, and the 700 is still paid in that update.
TEST_F(BonusTest, ATouchInTheUpdateItReachesFullSizeStillPays)
{
    mHero->mHasMoved = true;
    mHero->mMode = HeroMode::Walk;
    Bonus* bonus = Bonus::Award(mHero, kPicture, 0, 700);
    int score = mHarness.mGame->mScore;
    mHarness.Run(12);
    mHero->mPos = bonus->mPos;
    mHarness.Step();
    EXPECT_EQ(bonus->mState, BonusState::Shrink);
    EXPECT_EQ(mHarness.mGame->mScore, score + 700);
}

// On the tutorial, Award returns null and adds no effect, yet the bonus is still counted. Twenty
// updates, more than the 13 a payment needs, leave the score unchanged.
TEST_F(BonusTest, OnTheTutorialABonusOnlyCounts)
{
    Game* game = mHarness.mGame;
    game->mBoardId = BoardId::Tutorial;
    int score = game->mScore;
    int count = game->mBonusCount;
    EXPECT_EQ(Bonus::Award(mHero, kPicture, 6000, 5000), nullptr);
    EXPECT_EQ(game->mBonusCount, count + 1);
    EXPECT_EQ(FrontEffects(), 0);
    mHarness.Run(20);
    EXPECT_EQ(game->mScore, score);
}

TEST_F(BonusTest, AChallengeClockGetsNoTimeButStillTurnsGreen)
{
    mHarness.mApp.mGameMode = GameMode::ChallengeRuns;
    Game* game = mHarness.mGame;
    int time = game->mTime;
    int score = game->mScore;
    Bonus::Award(mHero, kPicture, 12000, 10000);
    mHarness.Run(13);
    // Thirteen updates move the clock by exactly 13 steps, so none of the 12000 was added; the
    // score and the green flash still come as in a normal game.
    EXPECT_EQ(game->mTime, time + 13 * Game::kClockStep) << "only the run's own clock moved";
    EXPECT_EQ(game->mScore, score + 10000);
    EXPECT_EQ(game->mTimeBonusFlash, 150 - 1);
}

} // namespace
