// Board play, update by update: heroes arriving whenever the board has none, the last bomb
// completing the board with its bonuses and the ship taking the hero, the iris closing, the
// water rising; the hero's end of life; and the same script always playing the same way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"
#include "platform/Keyboard.h"
#include "screens/PauseOverlay.h"

namespace {

// Updates until a ship ride reaches the hero: its remaining path shrinks by this factor.
int RideUpdates(float factor)
{
    int n = 0;
    for (float t = 1.0f; t >= 0.01f; t *= factor)
        ++n;
    return n;
}

struct ArrivalCase
{
    const char* mName;
    bool mFirst;
    int mRide;     // updates from the hero's making to his hand-over
    int mEnergize; // updates of energize, the hand-over's included
};

TEST(BoardPlay, AHeroArrivesByShipAndEnergizesBeforeTheClockRuns)
{
    // The first hero of a board rides in slowly and energizes long; later ones are quicker.
    const ArrivalCase cases[] = {{"first hero", true, RideUpdates(0.95f), 100},
                                 {"a later hero", false, RideUpdates(0.9f), 50}};
    for (const ArrivalCase& c : cases)
    {
        BoardHarness h(LevelText({{PieceType::Girder, "(100,340),(700,340)"}}));
        if (!c.mFirst)
            h.mBoard->mFirstSpawn = false;
        h.Step();
        ZubBrovane* hero = h.Hero();
        ASSERT_NE(hero, nullptr) << c.mName;
        EXPECT_EQ(hero->mLongEnergize, c.mFirst) << c.mName;
        EXPECT_FALSE(h.mBoard->mFirstSpawn);
        EXPECT_TRUE(hero->mInShip);
        EXPECT_FALSE(hero->mPresent);
        h.Run(c.mRide - 2);
        EXPECT_FALSE(hero->mPresent) << c.mName;
        EXPECT_EQ(h.mBoard->mIrisCenter, hero->mShipPos) << "the iris follows the ship";
        h.Step();
        EXPECT_TRUE(hero->mPresent) << c.mName;
        EXPECT_EQ(hero->mPos, Point(400.0f, 300.0f)) << "brought to the hero start";
        EXPECT_EQ(hero->mMode, HeroMode::Energize);
        h.Run(c.mEnergize - 2);
        EXPECT_EQ(hero->mMode, HeroMode::Energize) << c.mName;
        EXPECT_FALSE(h.mGame->mClockRunning);
        h.Step();
        EXPECT_EQ(hero->mMode, HeroMode::Jump) << c.mName;
        EXPECT_TRUE(h.mGame->mClockRunning) << c.mName;
        EXPECT_FALSE(hero->InPlay()) << "not before he has moved";
        ASSERT_TRUE(h.ArriveHero());
        h.Step("L");
        EXPECT_TRUE(hero->InPlay());
    }
}

struct ShipCase
{
    int mSeed;
    bool mNoSideSide;
};

class NoSideSideBoard : public Board
{
public:
    using Board::Board;
    bool NoSideSideShip() override { return true; }
};

bool Off(Point p)
{
    return p.mX == -100.0f || p.mX == 900.0f || p.mY == -100.0f || p.mY == 624.0f;
}

TEST(BoardPlay, AnArrivingShipComesFromOneSideAndLeavesByAnother)
{
    for (int seed = 1; seed <= 40; ++seed)
    {
        for (bool noSideSide : {false, true})
        {
            BoardHarness h(LevelText({}), seed, [noSideSide](Game* game) -> Board* {
                return noSideSide ? new NoSideSideBoard(game) : new Board(game);
            });
            h.Step();
            const BSpline& path = h.Hero()->mShipPath;
            ASSERT_EQ(path.mPointsX.size(), 3u);
            Point entry(path.mPointsX[0], path.mPointsY[0]);
            Point exit(path.mPointsX[2], path.mPointsY[2]);
            EXPECT_TRUE(Off(entry)) << seed;
            EXPECT_TRUE(Off(exit)) << seed;
            EXPECT_NE(entry.mY, 624.0f) << "never in from the bottom";
            EXPECT_EQ(Point(path.mPointsX[1], path.mPointsY[1]), Point(400.0f, 300.0f));
            bool sameSide = (entry.mX == exit.mX && (entry.mX == -100.0f || entry.mX == 900.0f)) ||
                (entry.mY == -100.0f && exit.mY == -100.0f);
            EXPECT_FALSE(sameSide) << "seed " << seed;
            if (noSideSide)
            {
                EXPECT_NE(exit.mY, 624.0f) << "seed " << seed;
            }
        }
    }
}

struct DepartCase
{
    Point mAt;
    Point mEntry;
    Point mExit;
};

TEST(BoardPlay, ADepartingShipComesFromTheNearestCornerAndLeavesByTheFarOne)
{
    const DepartCase cases[] = {
        {Point(100, 100), Point(-100, -100), Point(900, 650)},
        {Point(700, 450), Point(900, 650), Point(-100, -100)},
        {Point(400, 300), Point(-100, -100), Point(-100, -100)},
        {Point(401, 299), Point(900, -100), Point(-100, 650)},
    };
    for (const DepartCase& c : cases)
    {
        BoardHarness h(LevelText({}));
        h.Step();
        ZubBrovane* hero = h.Hero();
        hero->mPos = c.mAt;
        hero->GoShipMode(true);
        const BSpline& path = hero->mShipPath;
        EXPECT_EQ(Point(path.mPointsX[0], path.mPointsY[0]), c.mEntry);
        EXPECT_EQ(Point(path.mPointsX[1], path.mPointsY[1]), c.mAt);
        EXPECT_EQ(Point(path.mPointsX[2], path.mPointsY[2]), c.mExit);
        EXPECT_FALSE(hero->mShipArriving);
    }
}

// Updates for the iris, fully open, to close below 0.3.
int IrisCloseUpdates(float scale)
{
    int n = 0;
    while (scale >= 0.3f)
    {
        scale *= 0.96f;
        ++n;
    }
    return n;
}

TEST(BoardPlay, TheLastBombCompletesTheBoardAndTheShipTakesTheHeroAway)
{
    BoardHarness h(
        LevelText({{PieceType::Girder, "(100,500),(700,500)"}, {PieceType::Bomb, "(440,470)"}}));
    h.mBoard->mHeroStart = Point(400.0f, 470.0f);
    ASSERT_TRUE(h.ArriveHero());
    ZubBrovane* hero = h.Hero();
    int score = h.mGame->mScore;
    int taken = 0;
    while (h.mBoard->GetLiveBombCount() == 1 && taken < 100)
    {
        h.Step("R");
        ++taken;
    }
    ASSERT_TRUE(h.mBoard->mComplete);
    EXPECT_EQ(hero->mMode, HeroMode::Jump) << "the hero hops";
    EXPECT_LT(hero->mVelocityY, 0.0f);
    EXPECT_EQ(h.mGame->mScore, score + 100);
    // The taken bomb shrinks by 0.9 an update, its first shrink in the update it was taken,
    // and goes in its 22nd; the board completes in the next update.
    h.Run(20);
    EXPECT_EQ(h.mBoard->GetBombCount(), 1);
    h.Step();
    EXPECT_EQ(h.mBoard->GetBombCount(), 0);
    EXPECT_FALSE(h.mBoard->mIrisClosing);
    h.Step();
    EXPECT_TRUE(h.mBoard->mIrisClosing);
    EXPECT_FALSE(h.mBoard->mComplete);
    EXPECT_FALSE(h.mGame->mClockRunning);
    EXPECT_EQ(hero->mMode, HeroMode::Energize);
    EXPECT_TRUE(hero->mInShip);
    EXPECT_FALSE(hero->mShipArriving);
    // A flawless board from the third of the order on pays its bonus.
    EXPECT_EQ(h.mGame->mScore, score + 100 + 15000);
    EXPECT_EQ(h.mGame->mBonusCount, 1);
    EXPECT_EQ(h.mGame->mFlawlessFlash, 100 - 1)
        << "shown for 100 updates, the game's own update at the end of this one counted";
    // The first hero's ship is slow; when it has him the iris closes on it.
    int ride = RideUpdates(0.95f);
    h.Run(ride - 2);
    EXPECT_TRUE(hero->mPresent);
    float iris = h.mBoard->mIrisScale;
    h.Step();
    EXPECT_FALSE(hero->mPresent);
    EXPECT_EQ(hero->mMode, HeroMode::Energize) << "he survives on his way out";
    int closing = IrisCloseUpdates(iris);
    h.Run(closing - 1);
    EXPECT_EQ(h.mGame->mBoard, h.mBoard);
    h.Step();
    EXPECT_NE(h.mGame->mBoard, h.mBoard) << "the game moved on";
    EXPECT_EQ(h.mGame->mLevelIndex, 4) << "to the next board of its order";
    EXPECT_TRUE(h.mBoard->mKilled);
    EXPECT_EQ(h.mBoard->mIrisScale, 0.0f);
}

struct CompletionBonusCase
{
    const char* mName;
    int mLevelIndex;
    bool mHeroMoved;    // he is in play
    bool mCanDeathDefy; // the board allows the death-defying bonus
    float mFall;        // his fall speed when the board completes
    bool mFlawless;     // paid when the ship comes
    int mPopUpScore;    // paid by the pop-ups once grown
    int mPopUpTime;
};

TEST(BoardPlay, CompletionBonusesDependOnHowTheHeroFinished)
{
    const CompletionBonusCase cases[] = {
        {"flawless from the third board", 3, true, true, 0.0f, true, 0, 0},
        {"never flawless on the second", 2, true, true, 0.0f, false, 0, 0},
        {"free fall at exactly its speed", 2, true, true, 3.135f, false, 5000, 6000},
        {"just too slow for free fall", 2, true, true, 3.13f, false, 0, 0},
        {"not in play: death defying", 2, false, true, 0.0f, false, 10000, 12000},
        {"death defying rules out free fall", 2, false, true, 5.0f, false, 10000, 12000},
        {"no death defying here: free fall pays", 2, false, false, 5.0f, false, 5000, 6000},
    };
    for (const CompletionBonusCase& c : cases)
    {
        BoardHarness h(LevelText({{PieceType::Bomb, "(100,100)"}}));
        h.mGame->mLevelIndex = c.mLevelIndex;
        h.Step();
        ZubBrovane* hero = h.Hero();
        h.PlaceHero(Point(400.0f, 300.0f));
        hero->mHasMoved = c.mHeroMoved;
        hero->mCanDeathDefy = c.mCanDeathDefy;
        int score = h.mGame->mScore;
        h.mBoard->SkipBoard();
        // The bomb shrinks away while he falls, at the given speed when the board completes.
        for (int i = 0; i < 30 && !h.mBoard->mIrisClosing; ++i)
        {
            hero->mVelocityY = c.mFall;
            h.Step();
        }
        ASSERT_TRUE(h.mBoard->mIrisClosing) << c.mName;
        EXPECT_EQ(h.mGame->mScore - score, c.mFlawless ? 15000 : 0) << c.mName;
        EXPECT_EQ(h.mGame->mFlawlessFlash, c.mFlawless ? 100 - 1 : 0) << c.mName;
        int time = h.mGame->mTime;
        score = h.mGame->mScore;
        h.Run(20);
        EXPECT_EQ(h.mGame->mScore - score, c.mPopUpScore) << c.mName;
        EXPECT_EQ(h.mGame->mTime - time, c.mPopUpTime) << c.mName;
        EXPECT_EQ(h.mGame->mBonusCount, (c.mFlawless ? 1 : 0) + (c.mPopUpScore ? 1 : 0)) << c.mName;
    }
}

TEST(BoardPlay, WaterRisesAPixelAnUpdateAndNeverSinks)
{
    BoardHarness h(LevelText({}));
    h.mBoard->mWaterLevel = 500.0f;
    h.mBoard->mWaterTarget = 480.0f;
    h.Run(5);
    EXPECT_EQ(h.mBoard->mWaterLevel, 495.0f);
    h.Run(30);
    EXPECT_EQ(h.mBoard->mWaterLevel, 480.0f);
    h.mBoard->mWaterTarget = 520.0f;
    h.Run(5);
    EXPECT_EQ(h.mBoard->mWaterLevel, 480.0f);
    // The surface waves 3 px about the level with the update count, in degrees.
    float wave = 3.0f * std::sin(float(h.mApp.mUpdateCount) * 3.14159265f / 180.0f);
    EXPECT_NEAR(h.mBoard->mWaterSurface, 480.0f + wave, 0.001f);
}

TEST(BoardPlay, AHeroWhoFallsOffABoardWithoutBombsDiesAndTheNextOneArrives)
{
    // Dying off the bottom of a board that has no bombs must still end, with the next
    // hero made on the following update.
    BoardHarness h(LevelText({{PieceType::Girder, "(300,500),(500,500)"}}));
    h.mBoard->mHeroStart = Point(400.0f, 470.0f);
    ASSERT_TRUE(h.ArriveHero());
    ZubBrovane* first = h.Hero();
    int updates = 0;
    while (h.Hero() == first && updates < 500)
    {
        h.Step("R");
        ++updates;
    }
    ASSERT_LT(updates, 500) << "the death ended";
    EXPECT_TRUE(h.mGame->mHeroDied);
    EXPECT_FALSE(h.mBoard->mFlawless);
    h.Step();
    ASSERT_NE(h.Hero(), nullptr);
    EXPECT_TRUE(h.Hero()->mInShip) << "the next hero is on his way";
    EXPECT_FALSE(h.Hero()->mLongEnergize);
}

TEST(BoardPlay, ADepartingHeroCannotBeKilled)
{
    BoardHarness h(
        LevelText({{PieceType::Girder, "(100,500),(700,500)"}, {PieceType::Bomb, "(440,470)"}}));
    h.mBoard->mHeroStart = Point(400.0f, 470.0f);
    ASSERT_TRUE(h.ArriveHero());
    ZubBrovane* hero = h.Hero();
    for (int i = 0; i < 60 && !h.mBoard->mIrisClosing; ++i)
        h.Step("R");
    ASSERT_TRUE(h.mBoard->mIrisClosing);
    hero->Kill();
    EXPECT_FALSE(hero->mKilled) << "refused while he energizes for the ship";
    hero->mMode = HeroMode::Walk;
    hero->Kill();
    EXPECT_FALSE(hero->mKilled) << "refused on a completed board without bombs";
}

TEST(BoardPlay, FinishDeathTakesASurvivalLifeButNeverBelowNone)
{
    BoardHarness h(LevelText({}));
    h.mApp.mGameMode = GameMode::Survival;
    h.Step();
    h.mGame->mLives = 1;
    h.Hero()->FinishDeath();
    EXPECT_EQ(h.mGame->mLives, 0);
    h.Hero()->FinishDeath();
    EXPECT_EQ(h.mGame->mLives, 0);
    EXPECT_TRUE(h.mGame->mHeroDied);
}

TEST(BoardPlay, OnlyAHeroOnARopeHoldsTheRopeHiss)
{
    // A second hero-like actor walking about must not silence the hiss of the hero sliding.
    BoardHarness h(LevelText(
        {{PieceType::Girder, "(100,500),(700,500)"}, {PieceType::Rope, "(400,100),(400,490)"}}));
    h.Step();
    ZubBrovane* hero = h.Hero();
    auto* copy = new ZubBrovane();
    copy->mBoard = h.mBoard;
    copy->mIsClone = true;
    copy->mPresent = true;
    copy->mPos = Point(200.0f, 470.0f);
    h.mBoard->mActors += copy;
    h.PlaceHero(Point(392.0f, 150.0f));
    hero->GoRopeMode(h.mBoard->PickGameObject(400, 200).mRope, true);
    ZubBrovaneApp& app = h.mApp;
    EXPECT_EQ(app.mLoopRopeHiss.mUsers, 1);
    h.Run(30);
    EXPECT_EQ(hero->mMode, HeroMode::Rope);
    EXPECT_EQ(app.mLoopRopeHiss.mUsers, 1) << "the copy never took it";
    copy->mMode = HeroMode::Walk;
    copy->Kill();
    EXPECT_EQ(app.mLoopRopeHiss.mUsers, 1) << "killing the copy leaves the hero's hiss";
    h.Run(200);
    // He may have fallen to his death by now and been deleted: only the board's hero is read.
    const ZubBrovane* now = h.Hero();
    EXPECT_FALSE(now == hero && now->mMode == HeroMode::Rope) << "he has left the rope";
    EXPECT_EQ(app.mLoopRopeHiss.mUsers, 0) << "off the rope he let go of it";
}

// A scripted run: the ship ride, walking, jumping, a rope and both bombs.
std::vector<BoardSnapshot> PlayScript(int seed)
{
    BoardHarness h(LevelText({{PieceType::Girder, "(100,500),(700,500)"},
                              {PieceType::Girder, "(100,340),(395,340)"},
                              {PieceType::Rope, "(400,330),(400,470)"},
                              {PieceType::Bomb, "(250,310)"},
                              {PieceType::Bomb, "(600,470)"}}),
                   seed);
    h.mBoard->mHeroStart = Point(300.0f, 300.0f);
    std::vector<BoardSnapshot> trace;
    const std::vector<std::pair<int, std::string>> script = {
        {250, ""}, {40, "L"}, {1, "LJ"},  {30, "L"}, {116, "R"},
        {20, "D"}, {50, ""},  {120, "R"}, {200, ""},
    };
    for (const auto& [updates, held] : script)
    {
        for (int i = 0; i < updates; ++i)
        {
            h.Step(held);
            trace.push_back(h.Snapshot());
        }
    }
    return trace;
}

TEST(BoardPlay, TheSameSeedAndScriptPlayTheSameUpdateByUpdate)
{
    std::vector<BoardSnapshot> first = PlayScript(7);
    std::vector<BoardSnapshot> second = PlayScript(7);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i)
        ASSERT_TRUE(first[i] == second[i]) << "update " << i;
    // The script does something: the bombs were taken and the board completed (after which
    // the game moves on to the next board of its order).
    EXPECT_TRUE(std::any_of(first.begin(), first.end(),
                            [](const BoardSnapshot& s) { return s.mComplete && s.mBombs == 0; }));
    EXPECT_GT(first.back().mScore, 200);
}

TEST(BoardPlay, ThePauseKeyPausesTheGameInTheUpdateItGoesDown)
{
    BoardHarness h(LevelText({}));
    h.Step();
    uint8_t keys[Keyboard::kKeyCount] = {};
    keys[int('p')] = 1;
    gKeyboard.Poll(keys, Keyboard::kKeyCount);
    h.Step();
    EXPECT_EQ(h.mGame->mPauseCount, 1);
    int updates = h.mApp.mUpdateCount;
    ZubBrovane* hero = h.Hero();
    Point shipAt = hero->mShipPos;
    h.Run(5);
    EXPECT_EQ(hero->mShipPos, shipAt) << "a paused game does not move";
    struct PauseCase
    {
        int mHow;
        int mPauseCount;
    };
    // -1 toggles, 0 resumes, anything else pauses; a switch to the state it has does nothing.
    // The paused page is up exactly while the game is paused, however it was resumed.
    auto overlays = [&h]() {
        int count = 0;
        for (Gadget* g : ListWalk<Gadget>(h.mApp.mGadgets.mList, LIST_SITE))
            count += dynamic_cast<PauseOverlay*>(g) && !g->mKilled;
        return count;
    };
    const PauseCase cases[] = {{-1, 0}, {0, 0}, {1, 1}, {1, 1}, {-1, 0}, {-1, 1}, {0, 0}};
    for (const PauseCase& c : cases)
    {
        h.mGame->SwitchPause(c.mHow);
        EXPECT_EQ(h.mGame->mPauseCount, c.mPauseCount) << "after " << c.mHow;
        EXPECT_EQ(overlays(), c.mPauseCount) << "after " << c.mHow;
    }
    EXPECT_EQ(h.mApp.mUpdateCount, updates + 5);
    gKeyboard.Reset();
}

} // namespace
