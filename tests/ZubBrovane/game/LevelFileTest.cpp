// Level files: every rule of the format as a table of small level texts and the pieces
// they give (types, points, keys), damaged records left out with one message each, absurd
// counts and damaged numbers that must neither hang nor load garbage, reading from a file,
// and the writer's records read back.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <string>
#include <vector>

#include "CaseName.h"
#include "PieceApp.h"
#include "ScriptedInput.h"
#include "TempFolder.h"
#include "game/Bomb.h"
#include "game/Girder.h"
#include "game/LevelFile.h"
#include "game/Rope.h"
#include "io/Registry.h"
#include "shell/InputRecording.h"

namespace {

// One expected piece. Sizing, offset and smooth default to what the loader must give a record that
// leaves those entries out.
struct Piece
{
    // Compared against PieceType values, which the cases use as the record's id number.
    int mType;
    // Compared one by one with EXPECT_FLOAT_EQ, so values need only agree within a few float
    // steps.
    std::vector<Point> mPoints;
    float mSizing = 0.0f;
    float mOffset = 0.0f;
    bool mSmooth = false;
};

// One row of the rules table, run as its own test instance; the suite passes CaseName<LevelCase>
// as the name generator.
struct LevelCase
{
    const char* mName;
    // The whole level text, handed unchanged to LoadedPieces::Load.
    const char* mText;
    // Expected in ascending record number, whatever order the records take in the text.
    std::vector<Piece> mPieces;
    // One message is expected for each entry, naming the file and this record.
    std::vector<int> mLeftOut;
    // When the file gives no piece, the one message about the whole file says this.
    const char* mUnplayable = nullptr;
};

// Each entry gives name, text, expected pieces and left-out record numbers, and optionally the
// whole-file message. In the unknown-type case the count is 8, records 1 to 5 are absent and
// skipped without a word, record 7 has type 9 and is dropped with one message, so two bombs load
// and mLeftOut is {7}.
const LevelCase kCases[] = {
    {"a record without a type is a girder",
     "GameObjectCount=1\nObject[1].points=(1,2),(3,4)\n",
     {{PieceType::Girder, {{1, 2}, {3, 4}}}},
     {}},
    {"each type number makes its piece",
     "GameObjectCount=6\n"
     "Object[1].id=0\nObject[1].points=(0,10),(50,10)\n"
     "Object[2].id=1\nObject[2].points=(20,10),(20,60)\n"
     "Object[3].id=2\nObject[3].points=(30,10),(30,60)\n"
     "Object[4].id=3\nObject[4].points=(40,10),(40,60)\n"
     "Object[5].id=4\nObject[5].points=(50,10),(50,60)\n"
     "Object[6].id=5\nObject[6].points=(60,10)\n",
     {{PieceType::Girder, {{0, 10}, {50, 10}}},
      {PieceType::Ladder, {{20, 10}, {20, 60}}},
      {PieceType::Rope, {{30, 10}, {30, 60}}},
      {PieceType::Chain, {{40, 10}, {40, 60}}},
      {PieceType::Wall, {{50, 10}, {50, 60}}},
      {PieceType::Bomb, {{60, 10}}}},
     {}},
    {"an unknown type is left out and its neighbours load",
     "GameObjectCount=8\n"
     "Object[6].id=5\nObject[6].points=(1,1)\n"
     "Object[7].id=9\nObject[7].points=(2,2)\n"
     "Object[8].id=5\nObject[8].points=(3,3)\n",
     {{PieceType::Bomb, {{1, 1}}}, {PieceType::Bomb, {{3, 3}}}},
     {7}},
    {"a negative type is left out",
     "GameObjectCount=1\nObject[1].id=-1\nObject[1].points=(1,1)\n",
     {},
     {1},
     "holds no piece that can be read"},
    {"empty lines are passed over",
     "GameObjectCount=2\n\n\r\nObject[1].id=5\nObject[1].points=(1,1)\n\nObject[2].id=5\n"
     "Object[2].points=(2,2)\n",
     {{PieceType::Bomb, {{1, 1}}}, {PieceType::Bomb, {{2, 2}}}},
     {}},
    {"a gap in the numbers is skipped silently",
     "GameObjectCount=3\nObject[1].id=5\nObject[1].points=(1,1)\nObject[3].id=5\n"
     "Object[3].points=(3,3)\n",
     {{PieceType::Bomb, {{1, 1}}}, {PieceType::Bomb, {{3, 3}}}},
     {}},
    {"records are read by number, not in file order",
     "GameObjectCount=2\nObject[2].id=5\nObject[2].points=(2,2)\nObject[1].id=5\n"
     "Object[1].points=(1,1)\n",
     {{PieceType::Bomb, {{1, 1}}}, {PieceType::Bomb, {{2, 2}}}},
     {}},
    {"records above the count are ignored",
     "GameObjectCount=1\nObject[1].id=5\nObject[1].points=(1,1)\nObject[2].id=5\n"
     "Object[2].points=(2,2)\n",
     {{PieceType::Bomb, {{1, 1}}}},
     {}},
    {"a missing count loads nothing",
     "Object[1].id=5\nObject[1].points=(1,1)\n",
     {},
     {},
     "has no piece count"},
    {"a negative count loads nothing",
     "GameObjectCount=-4\nObject[1].id=5\nObject[1].points=(1,1)\n",
     {},
     {},
     "has the piece count \"-4\", which is no number above 0"},
    {"a count that is no number loads nothing",
     "GameObjectCount=many\nObject[1].id=5\nObject[1].points=(1,1)\n",
     {},
     {},
     "has the piece count \"many\", which is no number above 0"},
    {"a record without points is left out",
     "GameObjectCount=2\nObject[1].id=0\nObject[1].sizing=4\nObject[2].id=5\n"
     "Object[2].points=(2,2)\n",
     {{PieceType::Bomb, {{2, 2}}}},
     {1}},
    {"a record whose points text holds no group is left out",
     "GameObjectCount=1\nObject[1].id=5\nObject[1].points=1,2\n",
     {},
     {1},
     "holds no piece that can be read"},
    {"groups joined by one or two commas",
     "GameObjectCount=2\nObject[1].points=(1,2),(3,4)\nObject[2].points=(1,2),,(3,4)\n",
     {{PieceType::Girder, {{1, 2}, {3, 4}}}, {PieceType::Girder, {{1, 2}, {3, 4}}}},
     {}},
    {"text between groups is ignored",
     "GameObjectCount=1\nObject[1].points= here (1,2) and there (3,4) end\n",
     {{PieceType::Girder, {{1, 2}, {3, 4}}}},
     {}},
    {"an empty group ends the points",
     "GameObjectCount=1\nObject[1].id=5\nObject[1].points=(1,2),(),(3,4)\n",
     {{PieceType::Bomb, {{1, 2}}}},
     {}},
    {"an unclosed group ends the points",
     "GameObjectCount=1\nObject[1].id=5\nObject[1].points=(1,2),(3,4\n",
     {{PieceType::Bomb, {{1, 2}}}},
     {}},
    {"a single number is x with y 0",
     "GameObjectCount=1\nObject[1].id=5\nObject[1].points=(5)\n",
     {{PieceType::Bomb, {{5, 0}}}},
     {}},
    {"numbers are read as C reads them",
     "GameObjectCount=1\nObject[1].id=5\nObject[1].points=( 1.5e1 , -2.25xyz,9)\n",
     {{PieceType::Bomb, {{15, -2.25f}}}},
     {}},
    {"malformed numbers are 0",
     "GameObjectCount=1\nObject[1].id=abc\nObject[1].points=(x,y)\n",
     {{PieceType::Girder, {{0, 0}}}},
     {}},
    {"sizing, offset and smooth are read",
     "GameObjectCount=1\nObject[1].points=(0,0),(9,9)\nObject[1].sizing=-8.5\n"
     "Object[1].offset=0.25\nObject[1].smooth=true\n",
     {{PieceType::Girder, {{0, 0}, {9, 9}}, -8.5f, 0.25f, true}},
     {}},
    {"smooth accepts yes, on and 1 in any case",
     "GameObjectCount=3\nObject[1].points=(0,0)\nObject[1].smooth=YES\nObject[2].points=(0,0)\n"
     "Object[2].smooth=On\nObject[3].points=(0,0)\nObject[3].smooth=1\n",
     {{PieceType::Girder, {{0, 0}}, 0, 0, true},
      {PieceType::Girder, {{0, 0}}, 0, 0, true},
      {PieceType::Girder, {{0, 0}}, 0, 0, true}},
     {}},
    {"any other smooth text is false",
     "GameObjectCount=2\nObject[1].points=(0,0)\nObject[1].smooth=2\nObject[2].points=(0,0)\n"
     "Object[2].smooth=truely\n",
     {{PieceType::Girder, {{0, 0}}}, {PieceType::Girder, {{0, 0}}}},
     {}},
    {"names ignore letter case",
     "gameobjectcount=1\nOBJECT[1].ID=5\nobject[1].Points=(7,8)\n",
     {{PieceType::Bomb, {{7, 8}}}},
     {}},
    {"the first of two equal names counts",
     "GameObjectCount=1\nObject[1].id=5\nObject[1].id=0\nObject[1].points=(1,1)\n"
     "Object[1].points=(2,2)\n",
     {{PieceType::Bomb, {{1, 1}}}},
     {}},
    {"names and values are taken as they stand",
     "GameObjectCount=1\nObject[1].id =5\nObject[1].points=(1,1),(2,2)\n",
     {{PieceType::Girder, {{1, 1}, {2, 2}}}},
     {}},
    {"lines without an equals sign are skipped",
     "GameObjectCount=1\nthis is no entry\nObject[1].id=5\nObject[1].points=(1,1)\n",
     {{PieceType::Bomb, {{1, 1}}}},
     {}},
    {"a record number with a leading zero is no record",
     "GameObjectCount=1\nObject[01].id=5\nObject[01].points=(1,1)\n",
     {},
     {},
     "holds no piece that can be read"},
    {"a ladder stands at its first point's x",
     "GameObjectCount=1\nObject[1].id=1\nObject[1].points=(100,50),(130,250),(90,300)\n",
     {{PieceType::Ladder, {{100, 50}, {100, 250}, {100, 300}}}},
     {}},
    {"a point far off the page is damage",
     "GameObjectCount=2\nObject[1].points=(0,0),(1e30,0)\nObject[2].id=5\nObject[2].points=(5,5)\n",
     {{PieceType::Bomb, {{5, 5}}}},
     {1}},
    {"a point that is no number is damage",
     "GameObjectCount=1\nObject[1].points=(0,0),(nan,4)\n",
     {},
     {1},
     "holds no piece that can be read"},
    {"an absurd count stops after the last record present",
     "GameObjectCount=2147483647\nObject[1].id=5\nObject[1].points=(1,1)\n"
     "Object[2000000000].id=5\nObject[2000000000].points=(2,2)\n",
     {{PieceType::Bomb, {{1, 1}}}, {PieceType::Bomb, {{2, 2}}}},
     {}},
    {"a record number beyond any int is no record",
     "GameObjectCount=2147483647\nObject[99999999999].id=5\nObject[99999999999].points=(1,1)\n",
     {},
     {},
     "holds no piece that can be read"},
};

// gtest builds a fresh fixture for every test and every parameter, so pieces and app state never
// carry over between cases.
class LevelFileTest : public testing::TestWithParam<LevelCase>
{
protected:
    // Reached through operator->, and handed to ScriptedInput::Install in the quit test.
    PieceApp mApp;
    // Load(text) returns the messages as one string; Count, At and mGavePieces then describe what
    // the load kept.
    LoadedPieces mLevel;
};

// The search restarts one character past each hit, so overlapping hits are counted: "aaa" holds
// "aa" twice.
int Count(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_P(LevelFileTest, LoadsThePiecesTheRecordsDescribe)
{
    const LevelCase& c = GetParam();
    // The clock guards the absurd-count cases, where a loader stepping through every number up to
    // 2147483647 would run far past five seconds.
    auto started = std::chrono::steady_clock::now();
    std::string messages = mLevel.Load(c.mText);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5))
        << "loading must not walk through record numbers that are not there";

    // ASSERT rather than EXPECT, so At(i) below is never asked for a piece that is not there; the
    // messages are printed on failure.
    ASSERT_EQ(mLevel.Count(), int(c.mPieces.size())) << messages;
    for (size_t i = 0; i < c.mPieces.size(); ++i)
    {
        const Piece& want = c.mPieces[i];
        GameObject* got = mLevel.At(int(i));
        EXPECT_EQ(got->mType, want.mType) << "piece " << i;
        EXPECT_EQ(got->mPoints.size(), want.mPoints.size()) << "piece " << i;
        // Taking the smaller size avoids reading past either vector when the sizes differ; the
        // size check above has already reported that mismatch.
        for (size_t p = 0; p < std::min(got->mPoints.size(), want.mPoints.size()); ++p)
        {
            EXPECT_FLOAT_EQ(got->mPoints[p].mX, want.mPoints[p].mX)
                << "piece " << i << " point " << p;
            EXPECT_FLOAT_EQ(got->mPoints[p].mY, want.mPoints[p].mY)
                << "piece " << i << " point " << p;
        }
        EXPECT_FLOAT_EQ(got->mSizing, want.mSizing) << "piece " << i;
        EXPECT_FLOAT_EQ(got->mOffset, want.mOffset) << "piece " << i;
        EXPECT_EQ(got->mSmooth, want.mSmooth) << "piece " << i;
    }
    // Each message names the file, so the name's count equals the number of messages. It must be
    // one per left-out record plus one if the board is unplayable. Skipped gaps, ignored lines and
    // records above the count must add none.
    EXPECT_EQ(Count(messages, "levels\\test.dat"), int(c.mLeftOut.size()) + (c.mUnplayable ? 1 : 0))
        << messages;
    for (int record : c.mLeftOut)
        EXPECT_EQ(Count(messages, "record " + std::to_string(record) + " "), 1) << messages;
    if (c.mUnplayable)
    {
        // The whole-file message ends with this fixed suffix after its reason, and it must appear
        // exactly once.
        EXPECT_EQ(Count(messages, std::string(c.mUnplayable) + "; its board cannot be played"), 1)
            << messages;
    }
    // mGavePieces is expected to be true exactly when the case has no whole-file message, even if
    // some records were left out.
    EXPECT_EQ(mLevel.mGavePieces, !c.mUnplayable) << messages;
}

INSTANTIATE_TEST_SUITE_P(Rules, LevelFileTest, testing::ValuesIn(kCases), CaseName<LevelCase>);

// The loop runs from 0 to kMaxPoints inclusive, making one group more than allowed. The trailing
// comma after the last group is harmless, because text between groups is ignored.
TEST_F(LevelFileTest, TooManyPointsInARecordIsDamage)
{
    std::string points;
    for (int i = 0; i <= GameObject::kMaxPoints; ++i)
        points += "(" + std::to_string(i) + ",5),";
    std::string messages =
        mLevel.Load("GameObjectCount=2\nObject[1].smooth=true\nObject[1].points=" + points +
                    "\nObject[2].id=5\nObject[2].points=(1,1)\n");
    // The oversized record is dropped whole rather than cut down to the limit, and the record
    // after it still loads.
    ASSERT_EQ(mLevel.Count(), 1);
    EXPECT_EQ(mLevel.At(0)->mType, PieceType::Bomb);
    EXPECT_EQ(Count(messages, "record 1 "), 1) << messages;
}

// Five records more than the limit are written, all valid bombs.
TEST_F(LevelFileTest, ALevelHasAtMostSoManyPieces)
{
    std::string text = "GameObjectCount=" + std::to_string(LevelFile::kMaxPieces + 5) + "\n";
    for (int i = 1; i <= LevelFile::kMaxPieces + 5; ++i)
        text += "Object[" + std::to_string(i) + "].id=5\nObject[" + std::to_string(i) +
            "].points=(1,1)\n";
    std::string messages = mLevel.Load(text);
    // The first kMaxPieces records are kept and the last five are dropped.
    EXPECT_EQ(mLevel.Count(), LevelFile::kMaxPieces);
    // A single newline means a single message line covers all five dropped records, not one line
    // each.
    EXPECT_EQ(Count(messages, "\n"), 1) << "one message for all that is left out: " << messages;
}

// Loading by path writes its messages to stderr, so stderr is captured to read them.
TEST_F(LevelFileTest, AMissingFileGivesNoPiecesAndOneMessageNamingIt)
{
    TempFolder folder;
    const std::string name = folder / "nothing.dat";
    testing::internal::CaptureStderr();
    // The result is not checked here; AFileThatIsNoLevelIsReportedAsAWhole checks that Load
    // returns false for unloadable files.
    LevelFile::Load(name.c_str(), mLevel.mPieces);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(messages, "\n"), 1) << messages;
    EXPECT_NE(messages.find(name), std::string::npos) << messages;
    EXPECT_EQ(mLevel.Count(), 0);
}

// mBytes is a std::string rather than a const char* so that cases can hold NUL bytes.
struct WholeFileCase
{
    const char* mName;
    std::string mBytes;
    const char* mProblem;
};

// Files that are no level at all: each gives no piece and one message naming the file and
// what is wrong with it, read from memory and from a file alike.
TEST_F(LevelFileTest, AFileThatIsNoLevelIsReportedAsAWhole)
{
    const std::string record = "Object[1].id=5\nObject[1].points=(1,1)\n";
    // "is empty" is kept for zero bytes only; a file of blank lines is reported as having no count
    // instead. The picture case builds its string with an explicit length of 16, so the embedded
    // NULs survive; the const char* constructor would stop at the first one.
    const WholeFileCase cases[] = {
        {"empty", "", "is empty"},
        {"only empty lines", "\r\n\r\n\n", "has no piece count"},
        {"a NUL among the records", "GameObjectCount=1\n" + record + std::string(1, '\0'),
         "is not a text file"},
        {"a picture under a level's name", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
         "is not a text file"},
        {"a control byte in a value", "GameObjectCount=1\x01\n" + record, "is not a text file"},
        {"a count of nought", "GameObjectCount=0\n" + record,
         "has the piece count \"0\", which is no number above 0"},
        {"an empty count", "GameObjectCount=\n" + record,
         "has the piece count \"\", which is no number above 0"},
    };
    TempFolder folder;
    for (const WholeFileCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        // The same file name is reused, and WriteFile replaces the previous case's bytes before
        // each load.
        const std::string name = folder / "damaged.dat";
        folder.WriteFile("damaged.dat", c.mBytes);
        LoadedPieces fromFile;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(LevelFile::Load(name.c_str(), fromFile.mPieces));
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(fromFile.Count(), 0);
        EXPECT_EQ(Count(messages, "\n"), 1) << messages;
        // The file message takes the form path, one space, the reason, then the fixed suffix.
        EXPECT_EQ(Count(messages, name + " " + c.mProblem + "; its board cannot be played"), 1)
            << messages;

        LoadedPieces fromMemory;
        // Loading from memory must find the same problem, reported under the name levels\test.dat
        // that in-memory loads carry.
        const std::string again = fromMemory.Load(c.mBytes);
        EXPECT_FALSE(fromMemory.mGavePieces);
        EXPECT_EQ(fromMemory.Count(), 0);
        EXPECT_EQ(Count(again, std::string("levels\\test.dat ") + c.mProblem), 1) << again;
    }
}

// A level that has grown beyond any the game needs is not read at all; one just within
// the limit loads.
TEST_F(LevelFileTest, AFileLargerThanALevelCanBeIsRefusedUnread)
{
    const std::string level = "GameObjectCount=1\r\nObject[1].id=5\r\nObject[1].points=(4,5)\r\n";
    const std::string note = "a note line that pads the file\r\n";
    std::string text = level;
    // Note lines are added only while a whole one still fits. The remainder is then filled with
    // 'x', so the text comes to exactly kMaxFileBytes. The closing run of x's has no equals sign,
    // so the reader passes over it as a line that is no entry.
    while (text.size() + note.size() <= size_t(LevelFile::kMaxFileBytes))
        text += note;
    text.append(size_t(LevelFile::kMaxFileBytes) - text.size(), 'x');
    TempFolder folder;
    folder.WriteFile("largest.dat", text);
    // One byte over the limit, with otherwise identical content, so size alone decides the
    // refusal.
    folder.WriteFile("too-large.dat", text + "x");

    // A file of exactly kMaxFileBytes is still accepted.
    EXPECT_TRUE(LevelFile::Load((folder / "largest.dat").c_str(), mLevel.mPieces));
    EXPECT_EQ(mLevel.Count(), 1);

    LoadedPieces tooLarge;
    const std::string name = folder / "too-large.dat";
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LevelFile::Load(name.c_str(), tooLarge.mPieces));
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(tooLarge.Count(), 0);
    // The size message has no "board cannot be played" suffix to match here, only the path and the
    // reason.
    EXPECT_EQ(Count(messages, name + " is larger than a level can be"), 1) << messages;
}

// Ctrl+Q or the window's close button while a long level loads ends the load early and
// quits; the request stays queued for the event pump.
TEST_F(LevelFileTest, AQuitAskedForWhileALevelLoadsEndsTheLoad)
{
    // Exactly kMaxPieces records, so a load that is not stopped keeps every one of them.
    std::string text = "GameObjectCount=" + std::to_string(LevelFile::kMaxPieces) + "\n";
    for (int i = 1; i <= LevelFile::kMaxPieces; ++i)
        text += "Object[" + std::to_string(i) + "].id=5\nObject[" + std::to_string(i) +
            "].points=(1,1)\n";
    // The third request checks that a plain Q is not taken for a quit, so that load runs to the
    // end.
    const struct
    {
        const char* mName;
        SDL_Event mEvent;
        bool mQuits;
    } requests[] = {
        {"Ctrl+Q", KeyEvent(SDL_KEYDOWN, SDLK_q, KMOD_LCTRL), true},
        {"the window closed", SDL_Event{SDL_QUIT}, true},
        {"a Q without Ctrl", KeyEvent(SDL_KEYDOWN, SDLK_q, KMOD_NONE), false},
    };
    // The scripted input replaces the app's event source; mQueue holds the events waiting to be
    // read.
    ScriptedInput& input = ScriptedInput::Install(*mApp);
    for (const auto& request : requests)
    {
        SCOPED_TRACE(request.mName);
        // An earlier request leaves mQuit set, so it is cleared before each run.
        mApp->mQuit = false;
        input.mQueue.clear();
        // An ordinary key sits ahead of the request, so the loader must look past it without
        // consuming it. The final size check of 2 counts these two entries.
        input.KeyPress(SDLK_a);
        input.mQueue.push_back(request.mEvent);
        LoadedPieces level;
        level.Load(text);
        EXPECT_EQ(bool(mApp->mQuit), request.mQuits);
        // Some pieces must load even when a quit is requested, so the request is only seen after
        // reading has started.
        EXPECT_GT(level.Count(), 0);
        if (request.mQuits)
        {
            EXPECT_LT(level.Count(), LevelFile::kMaxPieces) << "the load went on to its end";
        }
        else
        {
            EXPECT_EQ(level.Count(), LevelFile::kMaxPieces);
        }
        // Both events must still be queued, so the event pump later sees the quit and the key as
        // usual.
        EXPECT_EQ(input.mQueue.size(), 2u) << "nothing is taken from the input";
    }
    // Cleared again so the shared app is not left in a quitting state after the test.
    mApp->mQuit = false;
}

TEST_F(LevelFileTest, AFileIsReadAndNeverRewritten)
{
    TempFolder folder;
    // The text uses CRLF line ends and a blank line, which must load correctly and survive byte
    // for byte.
    const std::string text =
        "GameObjectCount=1\r\nObject[1].id=5\r\n\r\nObject[1].points=(4,5)\r\n";
    folder.WriteFile("level.dat", text);
    LevelFile::Load((folder / "level.dat").c_str(), mLevel.mPieces);
    ASSERT_EQ(mLevel.Count(), 1);
    // At<Bomb> gives the typed piece; a bomb's single point becomes its position.
    EXPECT_EQ(mLevel.At<Bomb>(0)->mPos, Point(4, 5));
    EXPECT_EQ(folder.ReadFile("level.dat"), text);
}

// Save writes one record's entries into a Registry, and Read turns a Registry back into pieces, so
// the two must agree on names and formats.
TEST_F(LevelFileTest, SavedRecordsReadBackAsTheSamePieces)
{
    Rope rope;
    rope.mPoints = {{300.5f, 50}, {300.5f, 457.25f}};
    rope.mSizing = -8.0f;
    Registry store;
    // Save writes only the record's own entries (see the entry list in
    // ZeroSizingAndOffsetAreNotWritten), so the count is set by hand before reading.
    rope.Save(1, store);
    store.SetInt("GameObjectCount", 1);
    // Coordinates are written with six decimals and groups are joined by a single comma.
    EXPECT_EQ(std::string(store.GetString("Object[1].points")),
              "(300.500000,50.000000),(300.500000,457.250000)");
    // smooth is written as "false" even when it is off.
    EXPECT_EQ(std::string(store.GetString("Object[1].smooth")), "false");
    EXPECT_EQ(store.GetInt("Object[1].id"), PieceType::Rope);

    LevelFile::Read(store, "saved", mLevel.mPieces);
    ASSERT_EQ(mLevel.Count(), 1);
    EXPECT_EQ(mLevel.At(0)->mType, PieceType::Rope);
    // Exact equality holds because 300.5, 50 and 457.25 are exact in float and six decimals print
    // them without loss.
    EXPECT_EQ(mLevel.At(0)->mPoints, rope.mPoints);
    EXPECT_FLOAT_EQ(mLevel.At(0)->mSizing, -8.0f);
}

// Only id, smooth and points appear for a girder whose sizing and offset are zero, and they appear
// in that order. The vector comparison fails on any extra entry or a change of order.
TEST_F(LevelFileTest, ZeroSizingAndOffsetAreNotWritten)
{
    Girder girder;
    girder.mPoints = {{1, 2}, {3, 4}};
    Registry store;
    girder.Save(7, store);
    std::vector<std::string> names;
    for (const auto& entry : store.Entries())
        names.push_back(static_cast<const char*>(entry->mName));
    EXPECT_EQ(names,
              (std::vector<std::string>{"Object[7].id", "Object[7].smooth", "Object[7].points"}));
}

} // namespace
