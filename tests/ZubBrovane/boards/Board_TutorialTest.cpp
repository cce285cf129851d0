// The tutorial board from its own level file: the demonstration runs its fourteen steps over
// and over without its hero dying, the hero does nothing while he rides the ship, walks his
// legs with five jumps, and fires the cannon over the last part of the firing lesson; in a
// window (under Xvfb) the lessons show their text and the rests none.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "boards/Board_Tutorial.h"
#include "boards/ZubBrovaneTutor.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"

namespace {

// Handed to each harness as its board maker, so every test gets a fresh tutorial board built on
// the harness's own game.
Board* MakeTutorial(Game* game)
{
    return new Board_Tutorial(game);
}

// Member order matters: h must be built before board, since board binds to the board that h has
// just made.
struct Tutorial
{
    BoardHarness h{"", 1, MakeTutorial};
    // The cast holds because the harness is given MakeTutorial, which only ever makes a
    // Board_Tutorial.
    Board_Tutorial& board = *static_cast<Board_Tutorial*>(h.mBoard);

    // Steps until the script has reached `step`; false when it takes longer than `limit`.
    bool RunToStep(int step, int limit = 5000)
    {
        // Returns true at once if the script is already on step; otherwise it stops on the first
        // update that reaches step, or after limit updates.
        for (int i = 0; i < limit && board.mStep != step; ++i)
            h.Step();
        return board.mStep == step;
    }
};

TEST(Tutorial, TheDemonstrationHeroIsSlowedAndKeepsHisSpeed)
{
    Tutorial t;
    t.h.Step();
    ZubBrovane* hero = t.h.Hero();
    ASSERT_NE(dynamic_cast<ZubBrovaneTutor*>(hero), nullptr);
    EXPECT_TRUE(hero->mKeepSpeed);
    EXPECT_EQ(hero->mSpeedFactor, 0.75f);
    EXPECT_TRUE(hero->mLongEnergize) << "the board's first hero";
    EXPECT_TRUE(hero->mInShip);
    EXPECT_EQ(hero->mPos, Point(400.0f, 300.0f));
    EXPECT_STREQ(t.board.Name(), "ANONYMOUS");
}

TEST(Tutorial, RunsTwoFullCyclesWithoutItsHeroDying)
{
    Tutorial t;
    t.h.Step();
    ZubBrovane* hero = t.h.Hero();
    // Starts at {0} so that only changes of step are recorded; a cycle is counted each time the
    // script comes back to 0.
    std::vector<int> steps = {0};
    int cycles = 0;
    for (int i = 0; i < 8000 && cycles < 2; ++i)
    {
        t.h.Step();
        ASSERT_EQ(t.h.Hero(), hero) << "the demonstration hero lives on, update " << i;
        if (t.board.mStep == steps.back())
            continue;
        steps.push_back(t.board.mStep);
        if (t.board.mStep != 0)
            continue;
        ++cycles;
        EXPECT_EQ(hero->mPos.mX, 400.0f) << "home in the middle when the cycle ends";
    }
    ASSERT_EQ(cycles, 2);
    // The expected list is 0 to kSteps-1 twice, then the closing 0 that ends the second cycle.
    std::vector<int> expected;
    for (int cycle = 0; cycle < 2; ++cycle)
        for (int step = 0; step < Board_Tutorial::kSteps; ++step)
            expected.push_back(step);
    expected.push_back(0);
    EXPECT_EQ(steps, expected) << "every step in order, twice";
    EXPECT_FALSE(t.h.mGame->mHeroDied);
    EXPECT_EQ(t.board.GetLiveBombCount(), 1) << "the demonstration leaves a bomb, so the "
                                                "board only ends when the player leaves it";
    EXPECT_FALSE(t.board.mComplete);
}

TEST(Tutorial, TheHeroDoesNothingWhileHeRidesTheShip)
{
    Tutorial t;
    t.h.Step();
    ZubBrovane* hero = t.h.Hero();
    ASSERT_TRUE(hero->mInShip);
    // Step 11 with a fresh timer is a step whose script holds Jump, Up and Left, as the last three
    // checks show, so the first GetControls shows that the ship alone silences them.
    t.board.mStep = 11;
    t.board.mStepTimer = 0;
    hero->GetControls();
    EXPECT_FALSE(hero->mControls.AnyHeld()) << "even in a step that holds controls";
    // Same step, out of the ship: the controls return, which proves the ship was the only cause.
    hero->mInShip = false;
    hero->GetControls();
    EXPECT_TRUE(hero->mControls.Pressed(Control::Jump));
    EXPECT_TRUE(hero->mControls.Held(Control::Up));
    EXPECT_TRUE(hero->mControls.Held(Control::Left));
}

TEST(Tutorial, TheWalkingLessonWalksSevenLegsAndJumpsAtTheEndOfTheFirstFive)
{
    Tutorial t;
    ASSERT_TRUE(t.RunToStep(1));
    ZubBrovane* hero = t.h.Hero();
    std::vector<int> jumpsAt;
    int legs = 0;
    int lastDir = 1;
    // n numbers the updates spent in step 1 from 1, so jumpsAt holds update counts within the
    // lesson.
    for (int n = 1; t.board.mStep == 1; ++n)
    {
        // The mode is read before the update, so only entering Jump counts, not every update spent
        // in the air.
        int mode = hero->mMode;
        t.h.Step();
        if (hero->mMode == HeroMode::Jump && mode != HeroMode::Jump)
            jumpsAt.push_back(n);
        // A leg closes when the walk direction flips, or on the update that leaves step 1, which
        // closes the last leg.
        if (t.board.mWalkDir != lastDir || t.board.mStep != 1)
            ++legs;
        lastDir = t.board.mWalkDir;
    }
    EXPECT_EQ(legs, 7);
    EXPECT_EQ(jumpsAt, (std::vector<int>{50, 150, 250, 350, 450}))
        << "a jump on the last update of each of the first five legs";
}

TEST(Tutorial, TheFiringLessonFiresFromItsSeventySeventhUpdateToItsLast)
{
    Tutorial t;
    ASSERT_TRUE(t.RunToStep(9, 10000));
    ZubBrovane* hero = t.h.Hero();
    // The lesson presses Jump on updates 77 to 301, which is 225 updates; by update 302 the script
    // has moved on to step 10.
    for (int n = 1; n <= 302; ++n)
    {
        t.h.Step();
        EXPECT_EQ(hero->mControls.Pressed(Control::Jump), n >= 77 && n <= 301) << "update " << n;
        if (n == 1)
        {
            EXPECT_EQ(hero->mMode, HeroMode::Energize) << "energized on the first update";
            EXPECT_TRUE(hero->mHasCannon);
        }
    }
    EXPECT_EQ(t.board.mStep, 10);
}

class TutorialDraw : public LoadedAppTest
{
protected:
    void SetUp() override
    {
        LoadedAppTest::SetUp();
        // On a skip or a failure in the base set-up, mPlay is left unset.
        if (IsSkipped() || HasFatalFailure())
            return;
        mPlay = std::make_unique<BoardHarness>("", 1, MakeTutorial, &**sApp);
        mPlay->mBoard->mIrisOpening = false;
    }
    // Pixels in the lessons' lower rows, left of the rope, that are not the dark blue page.
    int TextPixels(int step)
    {
        // The step is set directly, without updating the board, so the frame shows only what that
        // step draws.
        static_cast<Board_Tutorial*>(mPlay->mBoard)->mStep = step;
        FrameCapture frame = Frame();
        int lit = 0;
        // The box spans x 330 to 404 and y 212 to 239, which is 2100 pixels; lit counts every
        // pixel that differs from {0, 0, 64}.
        for (int y = 212; y < 240; ++y)
            for (int x = 330; x < 405; ++x)
                lit += frame.Pixel(x, y) != std::array<int, 3>{0, 0, 64};
        return lit;
    }

    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(TutorialDraw, LessonsShowTheirTextAndRestsNone)
{
    for (int step = 0; step < Board_Tutorial::kSteps; ++step)
    {
        // Even steps are rests and must leave the box blank; odd steps are lessons and need more
        // than 50 lit pixels.
        if (step % 2 == 0)
            EXPECT_EQ(TextPixels(step), 0) << "step " << step;
        else
            EXPECT_GT(TextPixels(step), 50) << "step " << step;
    }
}

} // namespace
