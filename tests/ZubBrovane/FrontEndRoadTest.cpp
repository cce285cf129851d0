// The road a player takes, played headless through the game's own main loop with scripted
// controls and typing: the title screen, the first profile, the main menu, a normal game, the
// showdown won by catching the villain, the win screen, the high-score table and back to the
// main menu. A game whose boards were skipped by the cheat wins neither medal nor row of the
// table; an honest win keeps its medal in the profile and its score under the player's name.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameDriver.h"
#include "ZubBrovaneApp.h"
#include "boards/Board_Showdown.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameModeState.h"
#include "game/Girder.h"
#include "game/OttoBomber.h"
#include "game/ProgressRecord.h"
#include "game/ZubBrovane.h"
#include "io/HighScoreList.h"
#include "screens/HighScoreScreen.h"
#include "screens/YouWin.h"

namespace {

constexpr const char* kPlayer = "ADA";
constexpr int kScreenChange = 100;
// Long enough for a ship to bring the hero, the board to close and the next to open.
constexpr int kBoardChange = 3000;
// The lift climbs a few pixels a caught bomb, and a missed one knocks it down again.
constexpr int kShowdownLimit = 30000;
// The win screen's whole show and tally, and the rise of its continue button.
constexpr int kWinShow = 4000;
constexpr int kButtonRise = 100;
// The villain's escape ladder, and how near a place the hero counts as there.
constexpr float kLadderX = 126.0f;
constexpr float kNearEnough = 3.0f;
// The last catch is made this far on the ladder's side of the villain, and the hero jumps
// when the villain comes this near.
constexpr float kHeadStart = 30.0f;
constexpr float kPounceReach = 40.0f;
constexpr float kWaitReach = 90.0f;
constexpr float kAnywhere = 1e6f;
// A bomb this near above him and to either side is about to be taken.
constexpr float kDodgeAbove = 40.0f;
constexpr float kDodgeWidth = 26.0f;
// He takes the last bomb reaching out from its ladder side.
constexpr float kCatchFromAside = 15.0f;

const char* ScreenName(const std::string& screen)
{
    if (screen == "title")
        return "the title screen";
    if (screen == "menu")
        return "the main menu";
    if (screen == "game")
        return "the game in play";
    if (screen == "win")
        return "the win screen";
    if (screen == "scores")
        return "the high-score table";
    if (screen == "lose")
        return "the lose screen";
    return "no screen";
}

// The control that walks the hero from one x to another; none once he is there.
const char* Towards(float from, float to)
{
    if (std::fabs(to - from) <= kNearEnough)
        return "";
    return to < from ? "L" : "R";
}

// The bombs still falling.
std::vector<const Bomb*> FallingBombs(Board& board)
{
    std::vector<const Bomb*> bombs;
    for (Object* o : ListWalk<Object>(board.mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType != PieceType::Bomb || piece->mKilled)
            continue;
        auto* bomb = static_cast<const Bomb*>(piece);
        if (!bomb->mTaken)
            bombs.push_back(bomb);
    }
    return bombs;
}

// The falling bomb nearest the lift, left of a line: the next one to catch.
const Bomb* NextBomb(const std::vector<const Bomb*>& bombs, float leftOf)
{
    const Bomb* lowest = nullptr;
    for (const Bomb* bomb : bombs)
        if (bomb->mPos.mX < leftOf && (!lowest || bomb->mPos.mY > lowest->mPos.mY))
            lowest = bomb;
    return lowest;
}

// The catch that sends the villain running is made of a lone bomb well on the ladder's side
// of him, so that he must pass the hero on his way and no other bomb is left to knock the
// lift down. Until one falls so, the hero waits beside the next bomb on the ladder's side
// and steps out from under any he would take.
std::string LastCatch(const std::vector<const Bomb*>& bombs, const ZubBrovane& hero,
                      const OttoBomber& otto)
{
    const Bomb* next = NextBomb(bombs, kAnywhere);
    if (!next)
        return "";
    const float x = hero.mPos.mX;
    const float bombX = next->mPos.mX;
    const bool lone = bombs.size() == 1;
    if (lone && bombX < otto.mPos.mX - kHeadStart)
        return Towards(x, bombX - kCatchFromAside);
    const bool close = next->mPos.mY > hero.mPos.mY - kDodgeAbove;
    if (close && std::fabs(bombX - x) < kDodgeWidth)
        return bombX < x ? "R" : "L";
    return close ? "" : Towards(x, bombX - kDodgeWidth);
}

// The villain runs for his ladder: the hero catches what still falls, for a bomb that
// reached the lift would knock it down out of the villain's reach, then waits in his way
// and jumps to meet him as he passes overhead.
std::string Pounce(const std::vector<const Bomb*>& bombs, const ZubBrovane& hero,
                   const OttoBomber& otto)
{
    if (hero.mMode != HeroMode::Walk)
        return "";
    // The villain stops at his ladder: the hero waits for him on this side of it.
    if (hero.mPos.mX < kLadderX - kNearEnough)
        return "R";
    const float gap = otto.mPos.mX - hero.mPos.mX;
    if (gap > 0.0f && gap < kPounceReach)
        return "J";
    if (gap > 0.0f && gap < kWaitReach)
        return "";
    const Bomb* next = NextBomb(bombs, kAnywhere);
    return Towards(hero.mPos.mX, next ? next->mPos.mX : kLadderX);
}

// What a player holds on the showdown: under the next falling bomb while the lift rises, the
// last catch where the villain cannot outrun him, then the jump for the villain.
std::string ShowdownControls(Board_Showdown& board)
{
    ZubBrovane* hero = board.mHero;
    if (!hero)
        return "";
    const OttoBomber& otto = *board.mOtto;
    const std::vector<const Bomb*> bombs = FallingBombs(board);
    if (otto.mState == OttoState::Escape)
        return Pounce(bombs, *hero, otto);
    if (hero->mPos.mY - Board_Showdown::kLiftStep < OttoBomber::kFleeHeight)
        return LastCatch(bombs, *hero, otto);
    const Bomb* next = NextBomb(bombs, kAnywhere);
    return next ? Towards(hero->mPos.mX, next->mPos.mX) : "";
}

class FrontEndRoad : public ::testing::Test
{
protected:
    FrontEndRoad() : mDriver(FromTheTitle()) {}

    static GameSetup FromTheTitle()
    {
        GameSetup setup;
        setup.mFromTitle = true;
        setup.mSeed = 5;
        return setup;
    }

    ZubBrovaneApp& App() { return mDriver.App(); }

    // Runs the script, then on until the screen is in front.
    ::testing::AssertionResult Reach(const std::string& screen, int limit = kScreenChange)
    {
        mDriver.RunScript();
        if (mDriver.RunUntil([&](const GameReport& r) { return r.mScreen == screen; }, limit))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
            << "expected " << ScreenName(screen) << " but " << ScreenName(mDriver.Report().mScreen)
            << " is in front after update " << mDriver.Updates();
    }

    // A press of Jump and its release: the click of a screen's hilited button.
    void PressJump()
    {
        mDriver.Hold("J", 2);
        mDriver.Hold("", 2);
    }

    // A screen's first control change only hands it the controls, so Down comes first and
    // hilites its first button.
    void ChooseFirstButton()
    {
        mDriver.Hold("", 5);
        mDriver.Hold("D", 2);
        mDriver.Hold("", 2);
        PressJump();
    }

    // The play button, the first profile typed into the dialog the menu opens for it, and
    // the normal game's button.
    void StartANormalGame()
    {
        ASSERT_EQ(mDriver.Report().mScreen, "title") << "expected the title screen first";
        ChooseFirstButton();
        // The menu asks for the first profile in a dialog that holds the game until it
        // closes, so the name is typed without waiting for the menu.
        mDriver.Type(std::string(kPlayer) + "\r");
        ASSERT_TRUE(Reach("menu"));
        EXPECT_STREQ(App().mProfileManager.mCurrentProfile, kPlayer) << "the typed profile";
        ChooseFirstButton();
        ASSERT_TRUE(Reach("game"));
        EXPECT_EQ(App().mGameMode, GameMode::Normal);
    }

    // The showdown played to the villain's capture: the win screen follows.
    void CaptureTheVillain()
    {
        ASSERT_EQ(mDriver.Report().mBoardId, BoardId::Showdown) << "expected the showdown";
        auto& board = *static_cast<Board_Showdown*>(App().mGame->mBoard);
        mDriver.WhenScriptRunsOut(
            [&board](GameDriver& driver) { driver.Hold(ShowdownControls(board)); });
        bool won = mDriver.RunUntil([](const GameReport& r) { return r.mScreen == "win"; },
                                    kShowdownLimit);
        mDriver.WhenScriptRunsOut(nullptr);
        ASSERT_TRUE(won) << "expected the win screen after the showdown; the lift stands at "
                         << board.mLift->mPoints.front().mY;
        EXPECT_TRUE(App().mYouWin->mCaptured) << "the villain was caught, not let escape";
    }

    // The win screen's show to its end, then its continue button; gives the tallied score.
    void ContinueToTheScores(int& score)
    {
        YouWin* screen = App().mYouWin;
        ASSERT_TRUE(mDriver.RunUntil([screen](const GameReport&) { return screen->mButtonActive; },
                                     kWinShow))
            << "expected the win screen's continue button";
        // The button rises into place before it is pressed.
        mDriver.Hold("", kButtonRise);
        mDriver.RunScript();
        score = screen->mScore;
        PressJump();
        ASSERT_TRUE(Reach("scores"));
    }

    void BackToTheMainMenu()
    {
        PressJump();
        EXPECT_TRUE(Reach("menu"));
    }

    HighScoreList SavedTable()
    {
        HighScoreList table;
        table.SetScoreCount(ZubBrovaneApp::kHighScoreCount);
        table.Load(App().PointAtWorkingDir(ZubBrovaneApp::kHighScoreFile));
        return table;
    }

    GameDriver mDriver;
};

TEST_F(FrontEndRoad, ACheatedWinEarnsNeitherMedalNorRowAndEndsOnTheMainMenu)
{
    ASSERT_NO_FATAL_FAILURE(StartANormalGame());
    // Jump leaves the tutorial; then the cheat skips every board up to the showdown.
    mDriver.Hold("", 200);
    mDriver.Hold("J", 2);
    ASSERT_TRUE(mDriver.RunUntil(
        [](const GameReport& r) { return r.mBoardId == BoardId::LearnToPlay; }, kBoardChange))
        << "expected the learn-to-play board after the tutorial";
    while (mDriver.Report().mBoardId != BoardId::Showdown)
    {
        const int board = mDriver.Report().mBoardId;
        mDriver.EnterCheat("bowtan");
        ASSERT_TRUE(mDriver.RunUntil([board](const GameReport& r) { return r.mBoardId != board; },
                                     kBoardChange))
            << "expected the cheat to skip board " << board;
        ASSERT_TRUE(Reach("game", 1)) << "after board " << board;
    }
    EXPECT_TRUE(App().mGame->mCheated);

    ASSERT_NO_FATAL_FAILURE(CaptureTheVillain());
    EXPECT_STREQ(App().mYouWin->mMedalText, "YOU CHEATED!");
    EXPECT_FALSE(App().mYouWin->mMedalEarned);
    int score = 0;
    ASSERT_NO_FATAL_FAILURE(ContinueToTheScores(score));
    const int lowestRow = App().mHighScoreList.GetScore(ZubBrovaneApp::kHighScoreCount - 1);
    EXPECT_GT(score, lowestRow) << "the score alone would have earned a row";
    EXPECT_EQ(App().mHighScoreScreen->mEditRow, -1) << "no name entry for a cheated game";
    HighScoreList saved = SavedTable();
    for (int row = 0; row < ZubBrovaneApp::kHighScoreCount; ++row)
    {
        EXPECT_STRNE(App().mHighScoreList.GetName(row), kPlayer) << "row " << row;
        EXPECT_NE(App().mHighScoreList.GetScore(row), score) << "row " << row;
        EXPECT_STRNE(saved.GetName(row), kPlayer) << "saved row " << row;
    }
    ProgressRecord record = ProgressRecord::Read(App().mProfileManager);
    EXPECT_EQ(record.mMedals[GameMode::Normal], 0) << "no medal saved";
    EXPECT_FALSE(record.mUnlocked);

    BackToTheMainMenu();
}

TEST_F(FrontEndRoad, AnHonestWinKeepsItsMedalAndItsScoreUnderThePlayersName)
{
    ASSERT_NO_FATAL_FAILURE(StartANormalGame());
    ASSERT_TRUE(mDriver.SkipTo(BoardId::Showdown));
    ASSERT_FALSE(App().mGame->mCheated);

    ASSERT_NO_FATAL_FAILURE(CaptureTheVillain());
    EXPECT_STREQ(App().mYouWin->mMedalText, "YOU WON THE MEDAL OF SPACE VALOR!");
    ProgressRecord won = ProgressRecord::Read(App().mProfileManager);
    EXPECT_EQ(won.mMedals[GameMode::Normal], 1) << "saved in the profile as soon as it is won";
    EXPECT_TRUE(won.mUnlocked) << "the first medal opens the other game modes";

    // The showdown's clock stands still; the tally pays what is left of it, once.
    const int caught = App().mGame->mScore;
    const int clock = App().mGame->mTime;
    EXPECT_EQ(clock, Game::kStartTime);
    int score = 0;
    ASSERT_NO_FATAL_FAILURE(ContinueToTheScores(score));
    EXPECT_EQ(score, caught + clock) << "a first medal does not double its own tally";
    HighScoreScreen* scores = App().mHighScoreScreen;
    ASSERT_NE(scores->mEditRow, -1) << "the score earns a row";
    const int row = scores->mEditRow;
    mDriver.Type("\r");
    mDriver.RunScript();
    EXPECT_EQ(scores->mEditRow, -1) << "the name entry closes on Enter";
    EXPECT_STREQ(App().mHighScoreList.GetName(row), kPlayer);
    EXPECT_EQ(App().mHighScoreList.GetScore(row), score);
    HighScoreList saved = SavedTable();
    EXPECT_STREQ(saved.GetName(row), kPlayer) << "saved in the table's file";
    EXPECT_EQ(saved.GetScore(row), score);

    BackToTheMainMenu();
}

} // namespace
