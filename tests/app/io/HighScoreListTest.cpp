// HighScoreList: where a new score goes, the tie rule, and the table's round trip.
#include "io/HighScoreList.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Sizes the table to the number of scores, then adds each score under the name "P<score>". Scores
// given in descending order fill the rows in that order.
HighScoreList Table(const std::vector<int>& scores)
{
    HighScoreList list;
    list.SetScoreCount(static_cast<int>(scores.size()));
    for (int score : scores)
        list.AddScore(("P" + std::to_string(score)).c_str(), score);
    return list;
}

// Reads rows 0 to count - 1 in row order.
std::vector<int> Scores(const HighScoreList& list, int count)
{
    std::vector<int> scores;
    for (int i = 0; i < count; ++i)
        scores.push_back(list.GetScore(i));
    return scores;
}

struct InsertCase
{
    int score;
    bool isHigh;
    std::vector<int> after;
    int slot; // where the new row lands, -1 when it does not enter
};

TEST(HighScoreList, InsertsAfterEqualScoresAndDropsTheLast)
{
    // The table starts as 500, 300, 300, 100. An equal score enters after the existing equals, so
    // 300 lands in row 3 behind the two 300s and pushes 100 out. A score no higher than the last
    // row, such as 100 or -5, is no high score and changes nothing.
    const InsertCase cases[] = {
        {300, true, {500, 300, 300, 300}, 3},  {100, false, {500, 300, 300, 100}, -1},
        {101, true, {500, 300, 300, 101}, 3},  {600, true, {600, 500, 300, 300}, 0},
        {-5, false, {500, 300, 300, 100}, -1},
    };
    for (const InsertCase& c : cases)
    {
        HighScoreList list = Table({500, 300, 300, 100});
        EXPECT_EQ(c.isHigh, list.IsHighScore(c.score)) << c.score;
        list.AddScore("New", c.score);
        EXPECT_EQ(c.after, Scores(list, 4)) << c.score;
        if (c.slot >= 0)
        {
            EXPECT_STREQ("New", list.GetName(c.slot)) << c.score;
        }
    }
}

TEST(HighScoreList, OutsideTheTableIsEmpty)
{
    // A default table has no rows, so nothing is a high score and adding a score changes nothing.
    // Reads outside the rows, at 10 in a ten-row table or at -1, give an empty name and 0.
    HighScoreList none;
    EXPECT_FALSE(none.IsHighScore(1));
    none.AddScore("Nobody", 5);
    EXPECT_EQ(0, none.GetScore(0));
    HighScoreList list = Table(std::vector<int>(10, 7));
    EXPECT_STREQ("", list.GetName(10));
    EXPECT_EQ(0, list.GetScore(-1));
}

TEST(HighScoreList, SavesEveryRowInOrderAndLoadsThemBack)
{
    TempFolder folder;
    std::string file = folder / "HS.CFG";
    HighScoreList list = Table({50, 40, 30});
    // Loading a missing file keeps the rows. As the following Save shows, it also sets the file
    // Save writes, with each row as a NAMEn and a SCOREn line ending in CR LF.
    list.Load(file.c_str());
    list.Save();
    EXPECT_EQ("NAME0=P50\r\nSCORE0=50\r\nNAME1=P40\r\nSCORE1=40\r\nNAME2=P30\r\nSCORE2=30\r\n",
              folder.ReadFile("HS.CFG"));
    HighScoreList again = Table({0, 0, 0});
    again.Load(file.c_str());
    EXPECT_EQ((std::vector<int>{50, 40, 30}), Scores(again, 3));
    EXPECT_STREQ("P40", again.GetName(1));
}

TEST(HighScoreList, LoadReplacesOnlyTheRowsInTheFileAndKeepsOtherEntries)
{
    TempFolder folder;
    // The file holds an unrelated key, row 0, and a NAME9 beyond the two-row table. Save keeps
    // those lines where they were and appends only the rows the file lacked, here NAME1 and
    // SCORE1.
    folder.WriteFile("HS.CFG", "Extra=1\r\nNAME0=Red\r\nSCORE0=1000\r\nNAME9=Far\r\n");
    HighScoreList list = Table({500, 300});
    list.Load((folder / "HS.CFG").c_str());
    EXPECT_STREQ("Red", list.GetName(0));
    EXPECT_EQ(1000, list.GetScore(0));
    EXPECT_STREQ("P300", list.GetName(1));
    list.Save();
    EXPECT_EQ("Extra=1\r\nNAME0=Red\r\nSCORE0=1000\r\nNAME9=Far\r\nNAME1=P300\r\nSCORE1=300\r\n",
              folder.ReadFile("HS.CFG"));
}

TEST(HighScoreList, ADamagedFileLoadsAsASortedTableOfPrintableNames)
{
    TempFolder folder;
    // The expected result shows Load clamping the too-large score to 2147483647, raising the
    // negative one to 0, and dropping non-printable bytes from names. It then sorts by score with
    // ties in file order, so Low comes before Tie.
    folder.WriteFile("HS.CFG",
                     std::string("NAME0=Low\r\nSCORE0=10\r\n"
                                 "NAME1=Neg\r\nSCORE1=-500\r\n"
                                 "NAME2=Huge\r\nSCORE2=99999999999999\r\n"
                                 "NAME3=Be\x01ll\x1b[2J\x7f\r\nSCORE3=300\r\n"
                                 "NAME4=Tie\r\nSCORE4=10\r\n"));
    HighScoreList list = Table({0, 0, 0, 0, 0});
    list.Load((folder / "HS.CFG").c_str());
    EXPECT_EQ((std::vector<int>{2147483647, 300, 10, 10, 0}), Scores(list, 5));
    const char* names[] = {"Huge", "Bell[2J", "Low", "Tie", "Neg"};
    for (int row = 0; row < 5; ++row)
        EXPECT_STREQ(names[row], list.GetName(row)) << "row " << row;
    // 20 enters between 300 and the two 10s, and the last row's 0 drops out.
    list.AddScore("New", 20);
    EXPECT_EQ((std::vector<int>{2147483647, 300, 20, 10, 10}), Scores(list, 5))
        << "a new score enters in its place";
}

TEST(HighScoreList, ANameCannotSmuggleInExtraLines)
{
    TempFolder folder;
    HighScoreList list = Table({10});
    list.Load((folder / "HS.CFG").c_str());
    // The name carries a CR LF and a SCORE0 line. Row 0 still scores 20 after reloading, so the
    // name's line breaks did not become separate lines in the file.
    list.AddScore("Evil\r\nSCORE0=999999", 20);
    list.Save();
    HighScoreList again = Table({0});
    again.Load((folder / "HS.CFG").c_str());
    EXPECT_EQ(20, again.GetScore(0));
}

} // namespace
