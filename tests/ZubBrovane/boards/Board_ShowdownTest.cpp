// The showdown from its own level file: untaken bombs fall, faster low down, and go off at
// the lift, which they knock down; catches pay and raise it between its top and bottom, and
// the next hero's start follows it; the villain captured or escaped hands the game over to
// the win screen once, or completes the board in challenge runs; a level without the lift
// still plays.
#include <gtest/gtest.h>

#include <string>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "TempFolder.h"
#include "boards/Board_Showdown.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/Girder.h"
#include "game/OttoBomber.h"
#include "game/ZubBrovane.h"
#include "screens/YouWin.h"

namespace {

// Handed to the harness as the default maker, so each Showdown builds a plain Board_Showdown for
// the game the harness supplies.
Board* MakeShowdown(Game* game)
{
    return new Board_Showdown(game);
}

struct Showdown
{
    // The harness gets an empty level text and seed 1. A different maker lets a test build the
    // board elsewhere, as the lift-less level test does from a temporary folder.
    explicit Showdown(BoardHarness::BoardMaker make = MakeShowdown) : h("", 1, make) {}

    BoardHarness h;
    // h is declared before board and otto, so it is built first and both references bind to the
    // board it made. Reordering these members would read mBoard before it exists.
    Board_Showdown& board = *static_cast<Board_Showdown*>(h.mBoard);
    OttoBomber& otto = *board.mOtto;

    // The lift's height is read from its first point. It starts at 497 and each catch takes 6 off,
    // so one catch gives 491 and ten give 437.
    float LiftY() const { return board.mLift->mPoints.front().mY; }

    Bomb* AddBomb(Point at)
    {
        auto* bomb = new Bomb();
        bomb->mPos = at;
        board.mPieces += bomb;
        return bomb;
    }

    // The same local bomb goes to GotBombBase each time, and each call counts as one catch, which
    // the ten- and seventy-catch tests rely on. No update runs between catches.
    void Catch(int times = 1)
    {
        Bomb bomb;
        for (int i = 0; i < times; ++i)
            board.GotBombBase(&bomb);
    }

    // The hero standing on the lift, out of his ship and in play.
    ZubBrovane* HeroOnLift()
    {
        // A failed arrival is recorded as a test failure but does not stop the helper, so callers
        // still check the hero it returns.
        EXPECT_TRUE(h.ArriveHero());
        h.Step("R");
        // Settled: his own update no longer moves him.
        h.Run(20);
        return h.Hero();
    }
};

TEST(Showdown, IsBuiltFromItsLevelWithTheVillainAboveTheLift)
{
    Showdown s;
    EXPECT_STREQ(s.board.Name(), "SHOWDOWN!");
    ASSERT_NE(s.board.mLift, nullptr);
    EXPECT_EQ(s.board.mLift, s.board.PickGameObject(463, 497).mGirder);
    EXPECT_EQ(s.otto.mPos, Point(400.0f, 50.0f));
    // The villain is counted under ActorID::Hero, so a count of one means no hero has come yet.
    EXPECT_EQ(s.board.mActors.CountID(ActorID::Hero), 1) << "the villain, before any hero";
    EXPECT_EQ(s.board.mHeroStart, Point(400.0f, 430.0f));
    EXPECT_EQ(s.board.mBackground.mWidth, 800) << "its background";
    ZubBrovane* hero = s.HeroOnLift();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->mStandingOn, s.board.mLift) << "the hero starts on the lift";
    // The bomb check alone leaves the showdown incomplete; its end comes from capture or escape,
    // as the later tests show.
    s.board.CheckBombs();
    EXPECT_FALSE(s.board.mComplete) << "taking bombs never completes the showdown";
}

TEST(Showdown, UntakenBombsFallFasterBelowTheLine)
{
    struct Case
    {
        float mFrom, mTo;
    };
    // Each bomb falls for one update. At 100 and 121 it moves 2 px, at 122 it moves 2.005 and at
    // 300 it moves 2.895, so the speed rises past a line between 121 and 122 and keeps growing
    // further down.
    const Case cases[] = {
        {100.0f, 102.0f}, {121.0f, 123.0f}, {122.0f, 124.005f}, {300.0f, 302.895f}};
    for (const Case& c : cases)
    {
        Showdown s;
        Bomb* bomb = s.AddBomb({700.0f, c.mFrom});
        Bomb* taken = s.AddBomb({650.0f, c.mFrom});
        // The taken twin, at the same height beside it, shows that only untaken bombs fall.
        taken->mTaken = true;
        s.h.Step();
        EXPECT_FLOAT_EQ(bomb->mPos.mY, c.mTo) << "from " << c.mFrom;
        EXPECT_EQ(taken->mPos.mY, c.mFrom) << "a taken bomb stays where it was taken";
    }
}

TEST(Showdown, ACatchPaysAndRaisesTheLiftWithTheHeroOnIt)
{
    Showdown s;
    ZubBrovane* hero = s.HeroOnLift();
    float y = hero->mPos.mY;
    int score = s.h.mGame->mScore;
    s.Catch();
    EXPECT_EQ(s.h.mGame->mScore, score + 250);
    // One catch pays 250 and raises the lift 6 px from 497. The standing hero rises with it, and
    // the next hero's start moves up by the same 6, from 430 to 424.
    EXPECT_EQ(s.LiftY(), 491.0f);
    EXPECT_EQ(hero->mPos.mY, y - 6.0f);
    EXPECT_EQ(s.board.mHeroStart.mY, 424.0f);
    // Setting the drop counter by hand puts the lift in its fall without running an update.
    s.board.mLiftDrop = 3;
    s.Catch();
    EXPECT_EQ(s.h.mGame->mScore, score + 250) << "a catch while the lift falls pays nothing";
    EXPECT_EQ(s.LiftY(), 491.0f) << "and moves nothing";
}

TEST(Showdown, ABombAtTheLiftGoesOffAndKnocksItDownTwentyOnePixels)
{
    Showdown s;
    ZubBrovane* hero = s.HeroOnLift();
    s.Catch(10);
    ASSERT_EQ(s.LiftY(), 437.0f);
    s.h.Run(3);
    // Beside the hero but out of his reach, just above the height where bombs go off.
    Bomb* bomb = s.AddBomb({hero->mPos.mX + 25.0f, 431.0f});
    // In the update the bomb goes off, the counter is set to 6, the lift moves 6 and the counter
    // falls to 5, so 437 becomes 443.
    s.h.Step();
    EXPECT_TRUE(bomb->mKilled);
    EXPECT_EQ(s.board.mLiftDrop, 5);
    EXPECT_EQ(s.LiftY(), 443.0f);
    s.h.Run(5);
    // The five updates that follow move it 5, 4, 3, 2 and 1 px, 15 in all, so the knock totals 21
    // px and the counter ends at 0.
    EXPECT_EQ(s.LiftY(), 458.0f);
    EXPECT_EQ(s.board.mLiftDrop, 0);
    EXPECT_EQ(s.board.GetBombCount(), 0);
    EXPECT_EQ(s.h.Hero(), hero) << "the blast at the lift hurts nobody";
    EXPECT_NE(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mStandingOn, s.board.mLift) << "carried down on the lift";
}

TEST(Showdown, ABombArrivingWhileTheLiftFallsStartsTheKnockAgain)
{
    Showdown s;
    s.Catch(10);
    s.board.mLiftDrop = 3;
    // At 431 the bomb goes off in this update, as in the knock test, whatever its x.
    s.AddBomb({700.0f, 431.0f});
    s.h.Step();
    EXPECT_EQ(s.board.mLiftDrop, 5) << "restarted at 6, less one";
}

TEST(Showdown, TheLiftStaysBetweenItsTopAndBottomAndTheHeroStartFollowsIt)
{
    Showdown top;
    top.Catch(70);
    // Seventy catches would take 420 px off and leave the lift at 77, but it stops at its top of
    // 134. The hero start moves by the same 363 px, to 67.
    EXPECT_EQ(top.LiftY(), 134.0f);
    EXPECT_EQ(top.board.mHeroStart.mY, 430.0f - (497.0f - 134.0f))
        << "the next hero arrives above the lift, not above the page";

    Showdown bottom;
    // With no bomb, a counter of 6 run out over six updates would drop the lift 21 px from 497 to
    // 518, so it stops at its bottom of 510.
    bottom.board.mLiftDrop = 6;
    bottom.h.Run(6);
    EXPECT_EQ(bottom.LiftY(), 510.0f);
    // The start sinks only by the 13 px the lift really fell: 430 + 13 = 443.
    EXPECT_EQ(bottom.board.mHeroStart.mY, 443.0f)
        << "a knock against the bottom does not sink the hero start below the lift";
    // A second knock with the lift already at the bottom moves neither the lift nor the start.
    bottom.board.mLiftDrop = 6;
    bottom.h.Run(6);
    EXPECT_EQ(bottom.board.mHeroStart.mY, 443.0f);
}

TEST(Showdown, AHeroIsNotCarriedDownInTheUpdateTheLiftBottoms)
{
    Showdown s;
    ZubBrovane* hero = s.HeroOnLift();
    // From 497 the hero goes down 6, then 5, reaching 508. The third update would take the lift 4
    // px to 512, but it stops at 510 and the hero stays where he was.
    s.board.mLiftDrop = 6;
    float y = hero->mPos.mY;
    s.h.Step();
    EXPECT_EQ(hero->mPos.mY, y + 6.0f);
    s.h.Step();
    EXPECT_EQ(hero->mPos.mY, y + 11.0f);
    s.h.Step();
    EXPECT_EQ(s.LiftY(), 510.0f);
    EXPECT_EQ(hero->mPos.mY, y + 11.0f) << "the lift bottomed in this update";
}

// One way the showdown ends: whether the hero is put on the villain, whether the villain is put
// above the page, and whether a capture is expected.
struct EndCase
{
    const char* mName;
    bool mTouch;
    bool mEscaped;
    bool mCaptured;
};

// The third case does both at once, must still count as a capture and must open just one win
// screen.
const EndCase kEnds[] = {
    {"capture", true, false, true},
    {"escape", false, true, false},
    {"capture and escape in one update", true, true, true},
};

// The win screens laid over the game.
int WinScreens(ZubBrovaneApp& app)
{
    return int(ObjectsOfKind<YouWin>(app.mGadgets.mList).size());
}

// Puts the villain, held still, where the case wants him in the next update.
void StageEnd(Showdown& s, const EndCase& c)
{
    ZubBrovane* hero = s.HeroOnLift();
    s.otto.mPresent = false;
    // A y of -6 puts him above the page, the escape; 60 keeps him on the board.
    s.otto.mPos = Point(126.0f, c.mEscaped ? -6.0f : 60.0f);
    if (c.mTouch)
    {
        hero->mPresent = false;
        // The hero is put on the villain's own point, the touch that makes a capture.
        hero->mPos = s.otto.mPos;
    }
}

TEST(Showdown, CaptureOrEscapeHandsTheGameToTheWinScreenOnce)
{
    for (const EndCase& c : kEnds)
    {
        Showdown s;
        StageEnd(s, c);
        // Twenty updates leave room for a second win screen to open, so a count of one shows it
        // opens once.
        s.h.Run(20);
        EXPECT_EQ(WinScreens(s.h.mApp), 1) << c.mName;
        ASSERT_NE(s.h.mApp.mYouWin, nullptr) << c.mName;
        EXPECT_EQ(s.h.mApp.mYouWin->mCaptured, c.mCaptured) << c.mName;
        EXPECT_GT(s.board.mPauseCount, 0) << c.mName << ": the board stays under the win screen";
        EXPECT_TRUE(s.otto.mStopped) << c.mName;
    }
}

TEST(Showdown, InChallengeRunsCaptureOrEscapeCompletesTheBoard)
{
    for (const EndCase& c : kEnds)
    {
        Showdown s;
        // Challenge runs take the other path: the board completes in the same update, with no win
        // screen and no pause.
        s.h.mApp.mGameMode = GameMode::ChallengeRuns;
        StageEnd(s, c);
        int bonuses = s.h.mGame->mBonusCount;
        s.h.Step();
        EXPECT_EQ(s.h.mApp.mYouWin, nullptr) << c.mName;
        EXPECT_TRUE(s.board.mComplete) << c.mName;
        EXPECT_EQ(s.board.mPauseCount, 0) << c.mName;
        EXPECT_TRUE(s.otto.mStopped) << c.mName;
        // A capture adds one to the game's bonus count; an escape adds none.
        EXPECT_EQ(s.h.mGame->mBonusCount, bonuses + (c.mCaptured ? 1 : 0))
            << c.mName << ": only a capture pays its bonus";
        s.h.mApp.mGameMode = GameMode::Normal;
    }
}

TEST(Showdown, TheVillainFleesUpHisLadderOnceTheHeroIsHigh)
{
    Showdown s;
    ZubBrovane* hero = s.HeroOnLift();
    hero->mPresent = false;
    // The hero is held high on the board and never touches the villain, leaving him free to climb
    // out.
    hero->mPos = Point(700.0f, 114.0f);
    // The loop stops as soon as the win screen opens, with 2000 updates as its bound.
    for (int i = 0; i < 2000 && !s.h.mApp.mYouWin; ++i)
        s.h.Step();
    EXPECT_EQ(s.otto.mState, OttoState::Escape);
    ASSERT_NE(s.h.mApp.mYouWin, nullptr);
    EXPECT_FALSE(s.h.mApp.mYouWin->mCaptured);
    // Ending within a pixel of the escape ladder's span shows he left by it.
    EXPECT_GE(s.otto.mPos.mX, OttoBomber::kEscapeLeft - 1.0f) << "out by the escape ladder";
    EXPECT_LE(s.otto.mPos.mX, OttoBomber::kEscapeRight + 1.0f);
}

TEST(Showdown, ALevelWithoutTheLiftStillPlaysToItsEnd)
{
    TempFolder resources;
    // The temporary level holds only a girder at y 75, so the board has no lift to find.
    resources.WriteFile("levels/showdown.dat",
                        LevelText({{PieceType::Girder, "(90,75),(710,75)"}}));
    std::string errors;
    // The board is built with the temporary folder as working directory and its error output
    // captured, so the missing lift shows up reported against showdown.dat.
    auto make = [&](Game* game) -> Board* {
        WorkingDirectory here(resources.Path());
        testing::internal::CaptureStderr();
        Board* board = new Board_Showdown(game);
        errors = testing::internal::GetCapturedStderr();
        return board;
    };
    Showdown s(make);
    EXPECT_EQ(s.board.mLift, nullptr);
    EXPECT_NE(errors.find("showdown.dat"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Image Load Error"), std::string::npos)
        << "a missing background is no error: " << errors;
    // With no background image, its width stays 0.
    EXPECT_EQ(s.board.mBackground.mWidth, 0);
    s.Catch();
    EXPECT_EQ(s.h.mGame->mScore, 250) << "catches still pay";
    // With no lift, a bomb at 504 goes off in the next update.
    Bomb* bomb = s.AddBomb({700.0f, 504.0f});
    s.h.Step();
    EXPECT_TRUE(bomb->mKilled) << "bombs go off at the bottom instead";
    s.otto.mPresent = false;
    // The same escape staging as StageEnd, without a hero on a lift.
    s.otto.mPos = Point(126.0f, -6.0f);
    s.h.Step();
    EXPECT_NE(s.h.mApp.mYouWin, nullptr) << "the escape still ends the game";
}

} // namespace
