// Hero movement: small levels written here, a hero dropped onto them and steered by scripted
// controls, one rule per case: walking off an edge, landing heights, ladders, ropes, chains,
// walls, water and bombs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/RopeWiggler.h"
#include "game/ZubBrovane.h"

namespace {

// Per-update amounts the moves are checked against: gravity added to the fall speed, a ladder
// climb up, a rope slide down and a chain climb up; walking (2.025) and climbing down (1.35)
// appear as literals below.
constexpr float kGravity = 0.16875f;
constexpr float kClimbUp = 1.0125f;
constexpr float kSlide = 2.7f;
constexpr float kChainClimb = 0.70875f;

// A hero stands on a girder along y with its top edge (8 px above y, half the girder
// picture's width) 20 to 30 px below him.
bool StandsOn(const ZubBrovane* hero, float girderY)
{
    // For a girder at 500 the top is 492, so a hero at y 470 has 22 px below him and stands on it;
    // at 461 or 473 he does not.
    float below = girderY - 8.0f - hero->mPos.mY;
    return hero->mMode == HeroMode::Walk && below >= 20.0f && below <= 30.0f;
}

// The board of a level with its first hero dropped at a spot, without his ship ride.
struct Scene
{
    Scene(const std::vector<LevelRecord>& level, Point drop) : mHarness(LevelText(level))
    {
        // The start is set before the first update so the board's first hero comes out at the
        // drop; PlaceHero then puts him there at once.
        mHarness.mBoard->mHeroStart = drop;
        mHarness.Step();
        mHarness.PlaceHero(drop);
    }
    ZubBrovane* Hero() const { return mHarness.Hero(); }
    // Steps until the hero has landed (on his feet and at rest), at most `limit` updates.
    bool Land(int limit = 200)
    {
        // Checked before each step, so a hero already at rest needs no update; false after `limit`
        // steps without walk mode and a vertical speed of exactly zero.
        for (int i = 0; i < limit; ++i)
        {
            if (Hero() && Hero()->mMode == HeroMode::Walk && Hero()->mVelocityY == 0.0f)
                return true;
            mHarness.Step();
        }
        return false;
    }

    BoardHarness mHarness;
};

TEST(HeroMovement, WalkingOffTheEndOfAGirderFallsOnceTheFallPassesTheWalkingLimit)
{
    // The upper girder ends at x 300 above the lower one, which spans 200 to 600, so walking right
    // off its end drops him onto it.
    Scene scene(
        {{PieceType::Girder, "(100,400),(300,400)"}, {PieceType::Girder, "(200,500),(600,500)"}},
        Point(280.0f, 372.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    float standY = hero->mPos.mY;
    int walked = 0;
    while (hero->mMode == HeroMode::Walk && walked < 100)
    {
        scene.mHarness.Step("R");
        ++walked;
    }
    EXPECT_EQ(hero->mMode, HeroMode::Jump) << "he walked off the end";
    // His left foot left the girder at its end; he went on walking until the fall was fast.
    EXPECT_GT(hero->mPos.mX - 5.0f, 299.0f);
    // He walks on while falling until the fall speed passes 1.25, so it ends above 1.25 by at most
    // one update of gravity, at most 1.41875.
    EXPECT_GT(hero->mVelocityY, 1.25f);
    EXPECT_LE(hero->mVelocityY, 1.25f + kGravity + 0.0001f);
    EXPECT_GT(hero->mPos.mY, standY);
    ASSERT_TRUE(scene.Land());
    EXPECT_TRUE(StandsOn(hero, 500.0f)) << hero->mPos.mY;
}

struct DropCase
{
    float mHeight; // from his standing height down to where he would stand below
    bool mSurvives;
};

TEST(HeroMovement, ALandingAboveTheDeadlySpeedKillsAndBelowItIsSafe)
{
    // Falling from rest he passes 6.7 px per update in his 40th update, after about 132 px.
    const DropCase cases[] = {
        {20.0f, true}, {100.0f, true}, {120.0f, true}, {140.0f, false}, {250.0f, false}};
    for (const DropCase& c : cases)
    {
        // The girder at 500 puts his standing height at 474, so the drop point is that less the
        // height: 140 starts him at y 334.
        Scene scene({{PieceType::Girder, "(100,500),(700,500)"}},
                    Point(400.0f, 474.0f - c.mHeight));
        int updates = 0;
        ZubBrovane* hero = scene.Hero();
        while (hero->mMode == HeroMode::Jump && updates < 300)
        {
            scene.mHarness.Step();
            ++updates;
        }
        EXPECT_EQ(hero->mMode, c.mSurvives ? HeroMode::Walk : HeroMode::Dying)
            << "drop of " << c.mHeight;
        if (!c.mSurvives)
        {
            EXPECT_EQ(hero->mDeathType, DeathType::Fall);
        }
    }
}

TEST(HeroMovement, UpOnALadderClimbsItAndSidewaysOntoAGirderStepsOff)
{
    Scene scene({{PieceType::Girder, "(100,500),(700,500)"},
                 {PieceType::Ladder, "(400,250),(400,500)"},
                 {PieceType::Girder, "(380,300),(700,300)"}},
                Point(400.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    float startY = hero->mPos.mY;
    // He takes the ladder in the first of these updates and climbs 20 × 1.0125 = 20.25 px in all.
    scene.mHarness.Run(20, "U");
    EXPECT_EQ(hero->mMode, HeroMode::Ladder);
    // The ladder is taken and climbed in the same update.
    EXPECT_NEAR(hero->mPos.mY, startY - 20.0f * kClimbUp, 0.01f);
    // The anchor is the ladder's upper end; a climb direction of -1 is upward.
    EXPECT_EQ(hero->mLadderAnchor, Point(400.0f, 250.0f));
    EXPECT_EQ(hero->mClimbDir, -1.0f);
    // Sideways steps off onto a girder 25 px below him while the ladder goes on 10 px above;
    // he climbs until his feet are at the girder's top.
    while (int(hero->mPos.mY + 0.5f) + 20 > 292)
        scene.mHarness.Step("U");
    // One update of Right with his feet at the upper girder's top (292) leaves the ladder for
    // walking.
    scene.mHarness.Step("R");
    EXPECT_EQ(hero->mMode, HeroMode::Walk);
    ASSERT_TRUE(scene.Land());
    EXPECT_TRUE(StandsOn(hero, 300.0f)) << hero->mPos.mY;
}

TEST(HeroMovement, AClimberStopsWhereTheLadderEndsAndDownTakesHimBack)
{
    Scene scene(
        {{PieceType::Girder, "(100,500),(700,500)"}, {PieceType::Ladder, "(400,250),(400,500)"}},
        Point(400.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    // 300 updates of Up is more than the climb of about 220 px to the top needs, so he ends held
    // at the top, still in ladder mode.
    scene.mHarness.Run(300, "U");
    EXPECT_EQ(hero->mMode, HeroMode::Ladder);
    // The probe 19 px below him has just left the ladder's top.
    int probe = int(hero->mPos.mY + 0.5f) + 19;
    EXPECT_LE(probe, 250);
    // One climb step lower the probe was still below the top, so he stopped on the first step that
    // brought it level with or above 250.
    EXPECT_GT(hero->mPos.mY + 0.5f + 19.0f + kClimbUp, 250.0f);
    float top = hero->mPos.mY;
    scene.mHarness.Run(10, "D");
    // Ten updates of Down move him 13.5 px, faster than the climb up, and turn his climb direction
    // to +1.
    EXPECT_NEAR(hero->mPos.mY, top + 10.0f * 1.35f, 0.01f);
    EXPECT_EQ(hero->mClimbDir, 1.0f);
}

TEST(HeroMovement, ALadderMetWhileItsGrabDelayRunsIsNotTakenButBecomesTheAnchor)
{
    Scene scene(
        {{PieceType::Girder, "(100,500),(700,500)"}, {PieceType::Ladder, "(380,300),(380,490)"}},
        Point(380.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    // A delay of 5 with no anchor: the first Up update must not take the ladder yet must record
    // its upper end, and four more bring him onto it.
    hero->mLadderGrabDelay = 5;
    hero->mLadderAnchor = Point();
    scene.mHarness.Step("U");
    EXPECT_EQ(hero->mMode, HeroMode::Walk);
    EXPECT_EQ(hero->mLadderAnchor, Point(380.0f, 300.0f));
    scene.mHarness.Run(4, "U");
    EXPECT_EQ(hero->mMode, HeroMode::Ladder) << "taken once the delay has run out";
}

TEST(HeroMovement, DownAboveARopeSlidesDownItFromTheTopAndDropsOffItsEnd)
{
    // The girder ends 5 px short of the rope at 400, which hangs from 390 to 470 above a lower
    // girder at 560, so Down at the girder's end takes the rope from its top.
    Scene scene({{PieceType::Girder, "(200,400),(395,400)"},
                 {PieceType::Rope, "(400,390),(400,470)"},
                 {PieceType::Girder, "(300,560),(600,560)"}},
                Point(392.0f, 370.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    float startY = hero->mPos.mY;
    scene.mHarness.Step("D");
    ASSERT_EQ(hero->mMode, HeroMode::Rope);
    EXPECT_EQ(hero->mPos.mX, 400.0f) << "on the rope's line";
    EXPECT_EQ(hero->mSlideFrame, 10.0f) << "from the top, with the slide's last frame";
    EXPECT_EQ(hero->mWiggler, nullptr) << "a rope taken from the top does not swing";
    EXPECT_NEAR(hero->mPos.mY, startY + kSlide, 0.001f);
    EXPECT_EQ(scene.mHarness.mApp.mLoopRopeHiss.mUsers, 1);
    int slid = 1;
    // Each further update on the rope must slide him exactly kSlide; the loop ends when he leaves
    // it, at most 100 updates.
    while (hero->mMode == HeroMode::Rope && slid < 100)
    {
        float before = hero->mPos.mY;
        scene.mHarness.Step();
        ++slid;
        if (hero->mMode == HeroMode::Rope)
        {
            EXPECT_NEAR(hero->mPos.mY - before, kSlide, 0.001f);
        }
    }
    EXPECT_EQ(hero->mMode, HeroMode::Walk) << "let go at the rope's end";
    // He lets go walking with a downward speed of 1.0, then falls onto the girder at 560.
    EXPECT_EQ(hero->mVelocityY, 1.0f);
    EXPECT_GE(int(hero->mPos.mY + 0.5f), 470) << "no rope at his hands or feet";
    // The hiss is released one update after he leaves the rope, not in the update he lets go.
    scene.mHarness.Step();
    EXPECT_EQ(scene.mHarness.mApp.mLoopRopeHiss.mUsers, 0) << "he let go of the hiss";
    ASSERT_TRUE(scene.Land());
    EXPECT_TRUE(StandsOn(hero, 560.0f)) << hero->mPos.mY;
}

TEST(HeroMovement, ARopeCaughtFromTheSideSwingsAwayFromTheSideHeCameFrom)
{
    // He starts 60 px left of the rope at 400, which hangs from 250 to 460 above the girder, and
    // reaches it by a running jump to the right.
    Scene scene(
        {{PieceType::Girder, "(100,500),(700,500)"}, {PieceType::Rope, "(400,250),(400,460)"}},
        Point(340.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    scene.mHarness.Step("RJ");
    int updates = 0;
    while (hero->mMode == HeroMode::Jump && updates < 100)
    {
        scene.mHarness.Step("R");
        ++updates;
    }
    ASSERT_EQ(hero->mMode, HeroMode::Rope);
    EXPECT_EQ(hero->mPos.mX, 400.0f);
    ASSERT_NE(hero->mWiggler, nullptr);
    // Right held: a swing of -10. The wiggler is made after the hero's own objects have had
    // their update, so it has not decayed yet.
    EXPECT_FLOAT_EQ(hero->mWiggler->mAmount, -10.0f);
    // Caught from the side, his slide frame starts below the 10 a rope taken from the top gives.
    EXPECT_LT(hero->mSlideFrame, 10.0f);
}

TEST(HeroMovement, JumpingIntoAChainClimbsItToTheGirderAtItsTop)
{
    // The chain hangs from the upper girder's line at 300 down to 460, right above where he
    // stands, so a jump straight up meets it.
    Scene scene({{PieceType::Girder, "(100,500),(700,500)"},
                 {PieceType::Chain, "(400,300),(400,460)"},
                 {PieceType::Girder, "(350,300),(700,300)"}},
                Point(400.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    // One Jump press; the loop then steps with nothing held until he is caught, at most 100
    // updates.
    scene.mHarness.Step("J");
    int updates = 0;
    while (hero->mMode == HeroMode::Jump && updates < 100)
    {
        scene.mHarness.Step();
        ++updates;
    }
    ASSERT_EQ(hero->mMode, HeroMode::Chain);
    EXPECT_NE(hero->mWiggler, nullptr);
    EXPECT_EQ(hero->mChainGrabPoint, Point(400.0f, 300.0f));
    float before = hero->mPos.mY;
    scene.mHarness.Step();
    // Once caught he climbs 0.70875 px in the next update with no control held.
    EXPECT_NEAR(before - hero->mPos.mY, kChainClimb, 0.0001f);
    updates = 0;
    while (hero->mMode == HeroMode::Chain && updates < 400)
    {
        scene.mHarness.Step();
        ++updates;
    }
    EXPECT_TRUE(hero->mNearChainTop);
    EXPECT_EQ(hero->mMode, HeroMode::Walk) << "he left the chain at its top";
    ASSERT_TRUE(scene.Land());
    EXPECT_TRUE(StandsOn(hero, 300.0f)) << hero->mPos.mY;
}

TEST(HeroMovement, AWallStopsAWalkerAndAJumper)
{
    struct WallCase
    {
        const char* mName;
        std::string mHeld;
        bool mJumpFirst;
    };
    const WallCase cases[] = {{"walking right", "R", false}, {"jumping right", "R", true}};
    for (const WallCase& c : cases)
    {
        // The wall stands at x 500 from 380 down to the girder, 50 px right of where he lands.
        Scene scene(
            {{PieceType::Girder, "(100,500),(700,500)"}, {PieceType::Wall, "(500,380),(500,500)"}},
            Point(450.0f, 470.0f));
        ASSERT_TRUE(scene.Land());
        ZubBrovane* hero = scene.Hero();
        if (c.mJumpFirst)
            scene.mHarness.Step("RJ");
        scene.mHarness.Run(60, c.mHeld);
        // The probe 10 px ahead of him may not reach the wall's left edge at 492.
        EXPECT_LT(int(hero->mPos.mX + 0.5f) + 10, 492) << c.mName;
        // With the probe check this leaves him between 478 and 481.5: stopped by the wall, not
        // short of it.
        EXPECT_GT(hero->mPos.mX, 478.0f) << c.mName;
    }
}

TEST(HeroMovement, InWaterHeMovesAtHalfSpeedAndEnteringItSplashesOnce)
{
    Scene scene({{PieceType::Girder, "(100,500),(700,500)"}}, Point(300.0f, 300.0f));
    Board* board = scene.mHarness.mBoard;
    // Level and target both at 420 put the surface between his drop at 300 and the girder at 500.
    board->mWaterLevel = board->mWaterTarget = 420.0f;
    ZubBrovane* hero = scene.Hero();
    int updates = 0;
    while (!hero->mInWater && updates < 100)
    {
        scene.mHarness.Step();
        ++updates;
    }
    ASSERT_TRUE(hero->mInWater);
    EXPECT_EQ(hero->mSpeedFactor, 0.5f);
    EXPECT_EQ(board->mOverlayEffects.mList.mCount, 1) << "one splash";
    EXPECT_EQ(board->mBackEffects.mList.mCount, 15) << "and its bubbles";
    // His fall speed at the surface is at most half an update of gravity, 0.084375.
    EXPECT_LE(hero->mVelocityY, kGravity * 0.5f) << "the fall stopped at the surface";
    ASSERT_TRUE(scene.Land());
    float x = hero->mPos.mX;
    scene.mHarness.Run(10, "L");
    // Ten updates of Left in water move him 10 × 2.025 × 0.5 = 10.125 px.
    EXPECT_NEAR(x - hero->mPos.mX, 10.0f * 2.025f * 0.5f, 0.001f);
    EXPECT_EQ(board->mOverlayEffects.mList.mCount, 0) << "the splash has ended";
}

TEST(HeroMovement, TwoBombsWithinReachAreTakenInTheSameUpdate)
{
    // Two bombs share the spot 40 px ahead of him and a third lies far left at 150, so taking the
    // pair leaves the board incomplete.
    Scene scene({{PieceType::Girder, "(100,500),(700,500)"},
                 {PieceType::Bomb, "(440,470)"},
                 {PieceType::Bomb, "(440,470)"},
                 {PieceType::Bomb, "(150,470)"}},
                Point(400.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    Board* board = scene.mHarness.mBoard;
    int score = scene.mHarness.mGame->mScore;
    int updates = 0;
    while (board->GetLiveBombCount() == 3 && updates < 100)
    {
        scene.mHarness.Step("R");
        ++updates;
    }
    EXPECT_EQ(board->GetLiveBombCount(), 1) << "both taken in one update";
    // Each bomb taken adds 100 to the score.
    EXPECT_EQ(scene.mHarness.mGame->mScore, score + 200);
    EXPECT_FALSE(board->mComplete);
    EXPECT_EQ(board->GetBombCount(), 3) << "taken bombs stay while they shrink";
}

TEST(HeroMovement, JumpNeedsANewPressAndLeftWinsOverRight)
{
    Scene scene({{PieceType::Girder, "(100,500),(700,500)"}}, Point(400.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    scene.mHarness.Step("J");
    EXPECT_EQ(hero->mMode, HeroMode::Jump);
    int updates = 0;
    // Jump stays held through the jump and landing and for 20 updates more, with no second jump.
    while (hero->mMode != HeroMode::Walk && updates < 100)
    {
        scene.mHarness.Step("J");
        ++updates;
    }
    scene.mHarness.Run(20, "J");
    EXPECT_EQ(hero->mMode, HeroMode::Walk) << "holding Jump does not jump again";
    float x = hero->mPos.mX;
    // With Left and Right both held he walks left at 2.025 an update, 10.125 px in five, and faces
    // 0.
    scene.mHarness.Run(5, "LR");
    EXPECT_NEAR(hero->mPos.mX, x - 5.0f * 2.025f, 0.001f);
    EXPECT_EQ(hero->mFacing, 0);
}

TEST(HeroMovement, AStandingHeroStaysWithinHalfAPixel)
{
    Scene scene({{PieceType::Girder, "(100,500),(700,500)"}}, Point(400.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    // The lowest and highest y over 200 idle updates, each of which must stay in walk mode.
    float low = hero->mPos.mY, high = hero->mPos.mY;
    for (int i = 0; i < 200; ++i)
    {
        scene.mHarness.Step();
        EXPECT_EQ(hero->mMode, HeroMode::Walk);
        low = std::min(low, hero->mPos.mY);
        high = std::max(high, hero->mPos.mY);
    }
    EXPECT_LE(high - low, 0.5f);
    EXPECT_TRUE(StandsOn(hero, 500.0f));
}

TEST(HeroMovement, WithTheCannonJumpRaisesItAndAFullChargeFiresWithARecoil)
{
    Scene scene({{PieceType::Girder, "(100,500),(700,500)"}}, Point(400.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    Board* board = scene.mHarness.mBoard;
    hero->mHasCannon = true;
    hero->mFacing = 1;
    float x = hero->mPos.mX;
    scene.mHarness.Step("J");
    EXPECT_EQ(hero->mMode, HeroMode::Cannon) << "no jump with the cannon";
    // The charge counts from the next update; the shot comes in its 75th.
    scene.mHarness.Run(74, "J");
    EXPECT_EQ(hero->mPos.mX, x);
    EXPECT_EQ(board->mFlashColor.mAlpha, 0.0f);
    // The 75th update of the charge, with Up added, aims up and fires: he is kicked 5 px against
    // his facing of 1, the board flashes and the cooldown is set to 50.
    scene.mHarness.Step("JU");
    EXPECT_EQ(hero->mCannonAim, ZubBrovane::kAimUp);
    EXPECT_EQ(hero->mPos.mX, x - 5.0f) << "kicked back against his facing";
    EXPECT_EQ(board->mFlashColor.mAlpha, 1.0f);
    EXPECT_EQ(hero->mCannonCooldown, 50);
    // Released, the cannon stays up until the cooldown has run out.
    scene.mHarness.Run(49);
    EXPECT_EQ(hero->mMode, HeroMode::Cannon);
    // The 50th update after the shot returns him to walking.
    scene.mHarness.Step();
    EXPECT_EQ(hero->mMode, HeroMode::Walk);
}

TEST(HeroMovement, LettingGoOfJumpBeforeTheShotLowersTheCannon)
{
    Scene scene({{PieceType::Girder, "(100,500),(700,500)"}}, Point(400.0f, 470.0f));
    ASSERT_TRUE(scene.Land());
    ZubBrovane* hero = scene.Hero();
    hero->mHasCannon = true;
    // Thirty updates of charge, short of the 75 the shot needs, then one with Jump released.
    scene.mHarness.Run(30, "J");
    scene.mHarness.Step();
    EXPECT_EQ(hero->mMode, HeroMode::Walk);
    EXPECT_EQ(scene.mHarness.mBoard->mFlashColor.mAlpha, 0.0f) << "no shot";
}

TEST(HeroMovement, WithTheGunJumpFiresAndHoldsHimForTheShot)
{
    struct GunCase
    {
        const char* mName;
        bool mOnLadder;
        int mHeldMode;
        int mBackMode;
    };
    const GunCase cases[] = {{"standing", false, HeroMode::Gun, HeroMode::Walk},
                             {"climbing", true, HeroMode::GunClimb, HeroMode::Ladder}};
    for (const GunCase& c : cases)
    {
        Scene scene({{PieceType::Girder, "(100,500),(700,500)"},
                     {PieceType::Ladder, "(400,250),(400,500)"}},
                    Point(400.0f, 470.0f));
        ASSERT_TRUE(scene.Land());
        ZubBrovane* hero = scene.Hero();
        hero->mHasGun = true;
        if (c.mOnLadder)
            scene.mHarness.Run(10, "U");
        float y = hero->mPos.mY;
        // With Up held alongside Jump on the ladder, the recorded shot direction is up and his
        // height is kept as the shot's y.
        scene.mHarness.Step(c.mOnLadder ? "UJ" : "J");
        EXPECT_EQ(hero->mMode, c.mHeldMode) << c.mName;
        EXPECT_EQ(hero->mPos.mY, y) << c.mName << ": no jump, no climb";
        if (c.mOnLadder)
        {
            EXPECT_EQ(hero->mLadderShotY, y);
            EXPECT_EQ(hero->mLadderShotDir, Point(0.0f, -1.0f));
        }
        // 29 more held updates keep him in the shot mode, 30 counting the one that fired.
        scene.mHarness.Run(29, c.mOnLadder ? "UJ" : "J");
        EXPECT_EQ(hero->mMode, c.mHeldMode) << c.mName;
        // The 31st update returns him to the mode he fired from, though Jump is still held.
        scene.mHarness.Step(c.mOnLadder ? "UJ" : "J");
        EXPECT_EQ(hero->mMode, c.mBackMode) << c.mName;
    }
}

} // namespace
