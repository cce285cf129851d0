// The player's progress record: what a fresh or damaged "userstats.cfg" reads as, the highest
// board kept across games in any order, the medals and unlock written at once, each profile
// keeping its own record, readers that never rewrite the file, the challenges each opened by
// the highest board, and the mini medals only ever saved as won.
#include "game/ProgressRecord.h"

#include "TempFolder.h"
#include "io/ProfileManager.h"
#include "shell/App.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each test gets its own temporary folder holding the settings file and the profiles, with one
// profile, Ada, added, so the record paths the tests read start under Profiles/Ada.
class ProgressRecordTest : public ::testing::Test
{
protected:
    ProgressRecordTest()
    {
        mApp.mDataFolder = mFolder.Path().c_str();
        mApp.mSettingsFile = (mFolder / "config.cfg").c_str();
        mProfiles.Open(mApp.mSettingsFile);
        mProfiles.AddProfile("Ada");
    }

    // A path relative to the temporary folder, such as Profiles/Bob/userstats.cfg for Bob.
    std::string RecordFile(const std::string& profile = "Ada") const
    {
        return "Profiles/" + profile + "/userstats.cfg";
    }
    // Always writes Ada's record, the profile in use in every test that calls it.
    void WriteRecord(const std::string& lines) { mFolder.WriteFile(RecordFile(), lines); }
    std::string ReadRecord(const std::string& profile = "Ada") const
    {
        return mFolder.ReadFile(RecordFile(profile));
    }

    TempFolder mFolder;
    App mApp;
    ProfileManager mProfiles;
};

TEST_F(ProgressRecordTest, AFreshProfileHasAchievedNothingAndReadingLeavesNoFile)
{
    ProgressRecord record = ProgressRecord::Read(mProfiles);
    for (int mode = 0; mode < GameMode::Count; ++mode)
        EXPECT_EQ(record.mMedals[mode], 0) << "mode " << mode;
    EXPECT_FALSE(record.mUnlocked);
    EXPECT_EQ(record.mHighestBoard, 0);
    EXPECT_FALSE(record.ChallengeRunsOpen());
    EXPECT_EQ(ReadRecord(), "") << "a pure reader writes nothing";
}

TEST_F(ProgressRecordTest, StoredValuesReadAsTheRulesGiveThem)
{
    struct Case
    {
        const char* mLines;
        int mMedals[GameMode::Count];
        bool mUnlocked;
        int mHighestBoard;
    };
    // Keys and true words match in any case, and MedalsN fills slot N-1, so Medals4 lands in the
    // fourth slot. A stored medal reads as 1 when its number is positive: 7 and 2147483647 give 1,
    // -3 and abc give 0; Unlocked takes true, YES and 1 but not maybe.
    const Case cases[] = {
        {"Medals1=1\r\nMedals4=1\r\nUnlocked=true\r\nHIGHESTLEVELREACHED=17\r\n",
         {1, 0, 0, 1, 0},
         true,
         17},
        {"medals2=1\r\nunlocked=YES\r\nhighestlevelreached=5\r\n", {0, 1, 0, 0, 0}, true, 5},
        // A damaged or hand-edited file: a medal is won or not, whatever number it holds.
        {"Medals1=7\r\nMedals2=-3\r\nMedals3=abc\r\nMedals5=2147483647\r\nUnlocked=maybe\r\n",
         {1, 0, 0, 0, 1},
         false,
         0},
        {"Unlocked=1\r\nHIGHESTLEVELREACHED=4\r\n", {0, 0, 0, 0, 0}, true, 4},
    };
    // The third case expects board 0 and no unlock carried over from the second, so each
    // WriteRecord must replace the previous case's lines.
    for (const Case& c : cases)
    {
        WriteRecord(c.mLines);
        ProgressRecord record = ProgressRecord::Read(mProfiles);
        for (int mode = 0; mode < GameMode::Count; ++mode)
            EXPECT_EQ(record.mMedals[mode], c.mMedals[mode]) << c.mLines << "mode " << mode;
        EXPECT_EQ(record.mUnlocked, c.mUnlocked) << c.mLines;
        EXPECT_EQ(record.mHighestBoard, c.mHighestBoard) << c.mLines;
    }
}

TEST_F(ProgressRecordTest, ReadingNeverRewritesTheFile)
{
    // Mixes a bare newline, a CRLF and a line with no equals sign, so any rewrite on reading would
    // show as a changed file.
    const std::string odd = "Medals1=9\nHIGHESTLEVELREACHED=3\r\na line without a sign\r\n";
    WriteRecord(odd);
    ProgressRecord::Read(mProfiles);
    EXPECT_EQ(ReadRecord(), odd) << "reading opens the record read-only";
}

TEST_F(ProgressRecordTest, TheHighestBoardStartedIsKeptInWhateverOrderBoardsCome)
{
    struct Case
    {
        int mBoard;
        int mKept;
        bool mChallengeRunsOpen;
    };
    // A normal game's first boards, then a scrambled game's.
    const Case cases[] = {{0, 0, false}, {1, 1, false},  {4, 4, false}, {5, 5, true},
                          {2, 5, true},  {23, 23, true}, {7, 23, true}};
    // Each board is noted and read back: board 5 is where challenge runs open, 2 after 5 keeps 5,
    // and 7 after 23 keeps 23, so a lower board never replaces a higher one.
    for (const Case& c : cases)
    {
        ProgressRecord::NoteBoardStarted(mProfiles, c.mBoard);
        ProgressRecord record = ProgressRecord::Read(mProfiles);
        EXPECT_EQ(record.mHighestBoard, c.mKept) << "after board " << c.mBoard;
        EXPECT_EQ(record.ChallengeRunsOpen(), c.mChallengeRunsOpen) << "after board " << c.mBoard;
    }
    EXPECT_EQ(ReadRecord(), "HIGHESTLEVELREACHED=23\r\n");
}

TEST_F(ProgressRecordTest, SavingMedalsWritesAllFiveAndUnlocksKeepingTheOtherKeys)
{
    // The Medals3 line is already there and stays where it stands; SaveMedals appends the four
    // missing medals in mode order, then Unlocked=true, and leaves the other keys as they were.
    WriteRecord("HIGHESTLEVELREACHED=40\r\nminimedal-3.2=true\r\nMedals3=1\r\n");
    const int medals[GameMode::Count] = {1, 0, 1, 0, 0};
    ProgressRecord::SaveMedals(mProfiles, medals);
    EXPECT_EQ(ReadRecord(),
              "HIGHESTLEVELREACHED=40\r\nminimedal-3.2=true\r\nMedals3=1\r\n"
              "Medals1=1\r\nMedals2=0\r\nMedals4=0\r\nMedals5=0\r\nUnlocked=true\r\n");
}

TEST_F(ProgressRecordTest, AwardingAMedalSetsItOnceAndSavesAtOnce)
{
    int medals[GameMode::Count] = {};
    // The second award of the same mode leaves the array at 1, and the first award already saved
    // the medal with the unlock.
    ProgressRecord::AwardMedal(mProfiles, medals, GameMode::Normal);
    ProgressRecord::AwardMedal(mProfiles, medals, GameMode::Normal);
    EXPECT_EQ(medals[GameMode::Normal], 1) << "a medal only goes from 0 to 1";
    ProgressRecord record = ProgressRecord::Read(mProfiles);
    EXPECT_EQ(record.mMedals[GameMode::Normal], 1);
    EXPECT_TRUE(record.mUnlocked);

    ProgressRecord::AwardMedal(mProfiles, medals, GameMode::Daredevil);
    record = ProgressRecord::Read(mProfiles);
    EXPECT_EQ(record.mMedals[GameMode::Normal], 1) << "an earlier medal is never lost";
    EXPECT_EQ(record.mMedals[GameMode::Daredevil], 1);
}

TEST_F(ProgressRecordTest, AChallengeOpensOnceItsLastBoardHasBeenStarted)
{
    struct Case
    {
        int mHighestBoard;
        int mOpen;
    };
    // The cases fit the highest board divided by five, rounded down: 9 opens one challenge, 39
    // opens seven, 40 opens eight, and 41 still eight.
    const Case cases[] = {{0, 0}, {4, 0}, {5, 1}, {9, 1}, {10, 2}, {39, 7}, {40, 8}, {41, 8}};
    for (const Case& c : cases)
    {
        WriteRecord("HIGHESTLEVELREACHED=" + std::to_string(c.mHighestBoard) + "\r\n");
        ProgressRecord record = ProgressRecord::Read(mProfiles);
        for (int challenge = 0; challenge < ChallengeGoals::kChallengeCount; ++challenge)
            EXPECT_EQ(record.ChallengeOpen(challenge), challenge < c.mOpen)
                << "challenge " << challenge << " after board " << c.mHighestBoard;
    }
}

TEST_F(ProgressRecordTest, MiniMedalsAreReadByChallengeAndGoal)
{
    // Keys are minimedal-C.G for challenge C and goal G; keys in any case and the words true, 1
    // and yes count as won, false does not, and only the three cells named below are expected won.
    WriteRecord("minimedal-0.0=true\r\nminimedal-3.2=1\r\nMINIMEDAL-7.4=yes\r\n"
                "minimedal-5.1=false\r\nminimedal-8.0=true\r\n");
    ProgressRecord record = ProgressRecord::Read(mProfiles);
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        {
            bool won = (c == 0 && goal == 0) || (c == 3 && goal == 2) || (c == 7 && goal == 4);
            EXPECT_EQ(record.mMiniMedals[c][goal], won) << c << "." << goal;
        }
    EXPECT_FALSE(record.AllMiniMedalsWon());
}

TEST_F(ProgressRecordTest, MiniMedalsAreSavedWonAndNeverTakenBack)
{
    WriteRecord("HIGHESTLEVELREACHED=10\r\nminimedal-1.0=true\r\n");
    const bool firstRun[ChallengeGoal::Count] = {false, true, false, false, true};
    // Only goals 1 and 4, won in this run, are appended as true; goal 0, failed now, keeps the
    // line an earlier run saved, and no false lines are written.
    ProgressRecord::SaveMiniMedals(mProfiles, 1, firstRun);
    EXPECT_EQ(ReadRecord(),
              "HIGHESTLEVELREACHED=10\r\nminimedal-1.0=true\r\n"
              "minimedal-1.1=true\r\nminimedal-1.4=true\r\n")
        << "a goal failed in this run keeps the medal an earlier run won";
    const bool nothing[ChallengeGoal::Count] = {};
    // A run that won nothing writes nothing.
    ProgressRecord::SaveMiniMedals(mProfiles, 1, nothing);
    EXPECT_EQ(ReadRecord(),
              "HIGHESTLEVELREACHED=10\r\nminimedal-1.0=true\r\n"
              "minimedal-1.1=true\r\nminimedal-1.4=true\r\n");
}

TEST_F(ProgressRecordTest, AllFortyMiniMedalsAwardTheChallengeMedalAlone)
{
    std::string all;
    for (int c = 0; c < ChallengeGoals::kChallengeCount; ++c)
        for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
            all += std::string(static_cast<const char*>(ProgressRecord::MiniMedalKey(c, goal))) +
                "=true\r\n";
    WriteRecord(all);
    ProgressRecord record = ProgressRecord::Read(mProfiles);
    EXPECT_TRUE(record.AllMiniMedalsWon());
    int medals[GameMode::Count] = {};
    // With every mini medal won, AwardChallengeMedal sets only the ChallengeRuns slot, which the
    // file stores as Medals3, and writes no Unlocked key.
    ProgressRecord::AwardChallengeMedal(mProfiles, medals);
    EXPECT_EQ(medals[GameMode::ChallengeRuns], 1);
    EXPECT_EQ(ReadRecord(), all + "Medals3=1\r\n") << "only the challenge runs' medal is written";
    EXPECT_FALSE(ProgressRecord::Read(mProfiles).mUnlocked) << "it opens no other game mode";
}

TEST_F(ProgressRecordTest, EachProfileKeepsItsOwnRecord)
{
    ProgressRecord::NoteBoardStarted(mProfiles, 9);
    // Adding Bob makes Bob's record the one read and written, as the next two lines show;
    // SetCurrentProfile(0) then goes back to Ada.
    mProfiles.AddProfile("Bob");
    EXPECT_EQ(ProgressRecord::Read(mProfiles).mHighestBoard, 0) << "a new profile starts afresh";
    ProgressRecord::NoteBoardStarted(mProfiles, 2);
    mProfiles.SetCurrentProfile(0);
    EXPECT_EQ(ProgressRecord::Read(mProfiles).mHighestBoard, 9);
    EXPECT_EQ(ReadRecord("Bob"), "HIGHESTLEVELREACHED=2\r\n");

    // Deleting the first profile, Ada, takes its record file with it.
    mProfiles.DeleteProfile(0);
    EXPECT_EQ(ReadRecord("Ada"), "") << "deleting a profile deletes its record";
}

} // namespace
