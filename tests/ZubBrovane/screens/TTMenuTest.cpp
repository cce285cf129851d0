// The challenge-run menu: the challenges the highest board opens, the run of five boards each
// starts, the keyboard walk over the open challenges with its edges and the back button, the
// controls held from the screen before left alone, the remembered hilite that never starts a
// locked run, the challenge runs' medal once all forty mini medals are won, and the locks and
// medals as drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FrontEndApp.h"
#include "LoadedAppTest.h"
#include "game/BoardId.h"
#include "game/Game.h"
#include "game/ProgressRecord.h"
#include "io/Registry.h"
#include "screens/GameMenu.h"
#include "screens/TTMenu.h"

namespace {

std::string HighestBoard(int board)
{
    return "HIGHESTLEVELREACHED=" + std::to_string(board) + "\r\n";
}

class TTMenuTest : public testing::Test
{
protected:
    void SetUp() override { mApp.AddProfiles({"Ada"}); }
    void TearDown() override
    {
        mApp.Cleanup();
        mApp.mGadgets.Cleanup();
    }

    // The menu opened on a record, with every control already let go.
    TTMenu* Open(const std::string& record)
    {
        mApp.Cleanup();
        mApp.mGadgets.Cleanup();
        mApp.WriteRecord(record);
        mApp.GoTTMenu();
        TTMenu* menu = mApp.mTTMenu;
        mApp.ClearControls();
        menu->Update();
        return menu;
    }
    // "1" to "8" for the challenges, "back" or "none".
    static std::string Hilited(const TTMenu* menu)
    {
        int index = menu->IndexOf(menu->mHilitedButton);
        if (index == TTMenu::kBackButtonIndex)
            return "back";
        return index < 0 ? "none" : std::to_string(index + 1);
    }
    static std::string OpenChallenges(const TTMenu* menu)
    {
        std::string names;
        for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
            if (!menu->IsLocked(c))
                names += (names.empty() ? "" : " ") + std::to_string(c + 1);
        return names;
    }
    // One update with a control just pressed, then one with it just let go.
    void Tap(TTMenu* menu, int control)
    {
        mApp.SetControls({control}, {control});
        menu->Update();
        mApp.SetControls({}, {control});
        menu->Update();
    }

    FrontEndApp mApp{ZUB_RESOURCE_DIR};
};

TEST_F(TTMenuTest, TheHighestBoardStartedOpensTheChallenges)
{
    struct Case
    {
        int mHighestBoard;
        const char* mOpen;
    };
    const Case cases[] = {
        {4, ""},
        {5, "1"},
        {39, "1 2 3 4 5 6 7"},
        {40, "1 2 3 4 5 6 7 8"},
    };
    for (const Case& c : cases)
    {
        TTMenu* menu = Open(HighestBoard(c.mHighestBoard));
        EXPECT_EQ(OpenChallenges(menu), c.mOpen) << "highest board " << c.mHighestBoard;
        for (int i = 0; i < ChallengeGoals::kChallengeCount; ++i)
            EXPECT_EQ(menu->mChallengeButton[i].mDisabled, menu->IsLocked(i))
                << "a locked challenge takes no mouse";
    }
}

TEST_F(TTMenuTest, EachOpenChallengeStartsARunOfItsFiveBoards)
{
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
    {
        TTMenu* menu = Open(HighestBoard(40));
        menu->Notify(&menu->mChallengeButton[c]);
        ASSERT_NE(mApp.mGame, nullptr) << "challenge " << c;
        EXPECT_EQ(mApp.mChallenge, c);
        EXPECT_EQ(mApp.mGameMode, GameMode::ChallengeRuns);
        std::vector<int> boards;
        for (int i = 1; i <= 5; ++i)
            boards.push_back(5 * c + i);
        EXPECT_EQ(mApp.mGame->mBoardOrder, boards) << "challenge " << c;
        EXPECT_EQ(mApp.mGame->mBoardId, 5 * c + 1);
        EXPECT_EQ(mApp.mTTMenu, nullptr);
    }
    EXPECT_EQ(mApp.mGame->mBoardOrder.back(), int(BoardId::Showdown))
        << "the last challenge ends on the showdown";
}

TEST_F(TTMenuTest, ALockedChallengeNeverStartsAndTheBackButtonLeadsToTheMainMenu)
{
    TTMenu* menu = Open(HighestBoard(9));
    menu->Notify(&menu->mChallengeButton[1]);
    EXPECT_EQ(mApp.mGame, nullptr);
    EXPECT_FALSE(menu->mKilled);
    menu->Notify(&menu->mBackButton);
    EXPECT_TRUE(menu->mKilled);
    EXPECT_NE(mApp.mGameMenu, nullptr);
}

TEST_F(TTMenuTest, KeyboardMovesStayAtTheEdgesPassOverLockedChallengesAndReachTheBackButton)
{
    struct Move
    {
        int mControl;
        const char* mHilited;
    };
    struct Case
    {
        int mHighestBoard;
        std::vector<Move> mMoves;
    };
    const Case cases[] = {
        {40,
         {{Control::Down, "1"}, // the first press only selects
          {Control::Down, "3"},
          {Control::Down, "5"},
          {Control::Down, "7"},
          {Control::Down, "back"},
          {Control::Down, "back"},
          {Control::Right, "back"},
          {Control::Left, "back"},
          // Up from the back button walks from under the left column.
          {Control::Up, "7"},
          {Control::Right, "8"},
          {Control::Right, "8"},
          {Control::Down, "back"},
          {Control::Up, "7"},
          {Control::Up, "5"},
          {Control::Right, "6"},
          {Control::Up, "4"},
          {Control::Up, "2"},
          {Control::Up, "2"},
          {Control::Left, "1"},
          {Control::Left, "1"},
          {Control::Up, "1"}}},
        {20,
         {{Control::Right, "1"},
          {Control::Down, "3"},
          {Control::Down, "back"},
          {Control::Up, "3"},
          {Control::Right, "4"},
          {Control::Down, "back"},
          {Control::Up, "3"},
          {Control::Up, "1"}}},
        {10,
         {{Control::Jump, "1"},
          {Control::Right, "2"},
          {Control::Down, "back"},
          {Control::Up, "1"},
          {Control::Down, "back"}}},
    };
    for (const Case& c : cases)
    {
        TTMenu* menu = Open(HighestBoard(c.mHighestBoard));
        for (size_t i = 0; i < c.mMoves.size(); ++i)
        {
            Tap(menu, c.mMoves[i].mControl);
            EXPECT_EQ(Hilited(menu), c.mMoves[i].mHilited)
                << "highest board " << c.mHighestBoard << ", move " << i;
            EXPECT_TRUE(menu->mHilitedButton->mMouseOver) << "the hilite shows as mouse-over";
        }
        EXPECT_EQ(mApp.mGame, nullptr) << "no move starts a run";
    }
}

TEST_F(TTMenuTest, AControlHeldWhenTheMenuOpensDoesNothingUntilLetGo)
{
    mApp.WriteRecord(HighestBoard(40));
    // The Jump that chose the challenge runs on the main menu is still held.
    mApp.SetControls({Control::Jump}, {Control::Jump});
    mApp.GoTTMenu();
    TTMenu* menu = mApp.mTTMenu;
    for (int i = 0; i < 3; ++i)
        menu->Update();
    mApp.SetControls({}, {Control::Jump});
    menu->Update();
    EXPECT_FALSE(menu->mKeyboardMode) << "neither the press nor its release counts";
    EXPECT_EQ(Hilited(menu), "none");
    Tap(menu, Control::Jump);
    EXPECT_EQ(Hilited(menu), "1") << "a new press selects";
    EXPECT_EQ(mApp.mGame, nullptr);
    Tap(menu, Control::Jump);
    ASSERT_NE(mApp.mGame, nullptr) << "and the next starts the run";
    EXPECT_EQ(mApp.mChallenge, 0);
}

TEST_F(TTMenuTest, TheFirstPressStartsOnTheRememberedChallengeWhenItIsOpenForThisProfile)
{
    struct Case
    {
        const char* mName;
        int mRemembered;
        int mHighestBoard;
        const char* mHilited;
    };
    const Case cases[] = {
        {"an open challenge", 5, 40, "6"},
        {"the back button starts on challenge 1", TTMenu::kBackButtonIndex, 40, "1"},
        {"one another profile opened", 5, 10, "1"},
        {"the first open one", 0, 10, "1"},
        {"none open", 3, 4, "back"},
    };
    for (const Case& c : cases)
    {
        TTMenu* menu = Open(HighestBoard(c.mHighestBoard));
        mApp.mRememberedChallengeButton = c.mRemembered;
        Tap(menu, Control::Up);
        EXPECT_EQ(Hilited(menu), c.mHilited) << c.mName;
    }
}

TEST_F(TTMenuTest, JumpNeverStartsALockedRunRememberedFromAnotherProfile)
{
    TTMenu* menu = Open(HighestBoard(40));
    menu->mChallengeButton[5].mMouseOver = true;
    menu->Update();
    EXPECT_EQ(mApp.mRememberedChallengeButton, 5) << "the mouse was over challenge 6";

    mApp.AddProfiles({"Bob"});
    menu = Open(HighestBoard(10));
    Tap(menu, Control::Jump);
    Tap(menu, Control::Jump);
    ASSERT_NE(mApp.mGame, nullptr);
    EXPECT_EQ(mApp.mChallenge, 0) << "the first open challenge, not the locked sixth";
}

TEST_F(TTMenuTest, TheBackButtonUnderTheMouseIsRemembered)
{
    TTMenu* menu = Open(HighestBoard(40));
    menu->mBackButton.mMouseOver = true;
    menu->Update();
    EXPECT_EQ(mApp.mRememberedChallengeButton, TTMenu::kBackButtonIndex);
}

TEST_F(TTMenuTest, AllFortyMiniMedalsAwardTheChallengeMedalAtEveryOpening)
{
    std::string all = HighestBoard(40);
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
            if (c != 7 || goal != 4)
                all +=
                    std::string(static_cast<const char*>(ProgressRecord::MiniMedalKey(c, goal))) +
                    "=true\r\n";
    TTMenu* menu = Open(all);
    EXPECT_EQ(mApp.ReadRecord(), all) << "thirty-nine medals: the record is only read";
    EXPECT_EQ(mApp.mMedalWon[GameMode::ChallengeRuns], 0);
    EXPECT_TRUE(menu->mMiniMedalWon[7][3]);
    EXPECT_FALSE(menu->mMiniMedalWon[7][4]);

    all += "minimedal-7.4=true\r\n";
    Open(all);
    EXPECT_EQ(mApp.ReadRecord(), all + "Medals3=1\r\n");
    EXPECT_EQ(mApp.mMedalWon[GameMode::ChallengeRuns], 1);
    // A record that lost the medal (edited by hand) gets it back at the next opening.
    Open(all);
    EXPECT_EQ(mApp.ReadRecord(), all + "Medals3=1\r\n");
}

} // namespace

namespace {

// Drawn in a window (under Xvfb) with the game's own pictures: a locked challenge shows its
// padlock, an open one its slot, and won mini medals fill their places beside the slots.
class TTMenuDraw : public LoadedScreenTest
{
protected:
    static int Brightness(const PagePixel& p) { return p[0] + p[1] + p[2]; }
};

TEST_F(TTMenuDraw, LocksCoverTheLockedChallengesAndWonMedalsFillTheirPlaces)
{
    Registry record;
    record.Open(App().mProfileManager.PointAtProfile(ProgressRecord::kFileName));
    record.SetInt(ProgressRecord::kHighestBoardKey, 10);
    record.SetBool(ProgressRecord::MiniMedalKey(0, ChallengeGoal::DontDie), true);
    record.SetBool(ProgressRecord::MiniMedalKey(1, ChallengeGoal::TimeBest), true);
    record.Close();
    App().GoTTMenu();
    FrameCapture frame = Frame();
    // The padlock's gold body, 26 pixels into the slot and 29 down; an open slot is dark there.
    const PagePixel gold = {255, 209, 46};
    for (auto [x, y] : {std::pair{133, 251}, {417, 251}, {417, 383}})
    {
        PagePixel lock = frame.Pixel(x + 26, y + 29);
        EXPECT_TRUE(NearColour(lock, gold, 90)) << x << ", " << y << ": " << ShowColour(lock);
    }
    for (auto [x, y] : {std::pair{133, 188}, {417, 188}})
    {
        PagePixel slot = frame.Pixel(x + 26, y + 29);
        EXPECT_LT(Brightness(slot), 200) << x << ", " << y << ": " << ShowColour(slot);
    }
    // Challenge 1's medal for not dying, left of the slot, read on its silver rim beside the
    // heart; challenge 2's for the best time, right of the slot, on its clock's white face;
    // their neighbours' places stay empty.
    struct Place
    {
        int mX, mY;
        bool mWon;
    };
    const Place places[] = {{133 - 59 + 6, 188 + 13, true},
                            {133 - 28 + 6, 188 + 13, false},
                            {417 + 247 + 12 + 3, 188 + 40, true},
                            {417 + 247 + 43 + 3, 188 + 40, false}};
    for (const Place& p : places)
    {
        PagePixel medal = frame.Pixel(p.mX, p.mY);
        EXPECT_EQ(Brightness(medal) > 450, p.mWon)
            << p.mX << ", " << p.mY << ": " << ShowColour(medal);
    }
}

} // namespace
