// Recorded runs as text: a recording reads back as what was written, every kind of reading
// and event included; damaged files are refused with the line at fault; two traces are
// compared to the update where they part.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/InputRecording.h"

namespace {

// Every line kind appears here: the header lines, then "at" lines grouped by update (0, 1, 9 and
// 30, hence four steps), then a trace entry and the end.
const char* const kRun = "seed 77\n"
                         "start game 2 board 40\n"
                         "loaded 12\n"
                         "scale 1.27999997 1.27999997\n"
                         "script hold 20 L\n"
                         "at 0 focus 7\n"
                         "at 1 keys +276 -32\n"
                         "at 1 mouse 400 300\n"
                         "at 1 ticks 123456\n"
                         "at 1 keydown 112 64\n"
                         "at 1 keyup 112 0\n"
                         "at 9 motion 10 20\n"
                         "at 9 press 1 10 20\n"
                         "at 9 release 3 55537 55537\n"
                         "at 9 active 0 2\n"
                         "at 30 quit\n"
                         "trace 1 title\n"
                         "end updates 30 game board 1 clock 5\n";

TEST(InputRecording, ARecordingReadsBackAsWritten)
{
    InputRecording run;
    std::string error;
    ASSERT_TRUE(run.Parse(kRun, error)) << error;
    EXPECT_EQ(run.mSeed, 77);
    EXPECT_EQ(run.mStart, "game 2 board 40");
    EXPECT_EQ(run.mLoadedAt, 12);
    ASSERT_EQ(run.mSteps.size(), 4u);
    // mSteps[0] is update 0, holding only the focus, so update 1 is index 1. A "+" key reads as
    // pressed and a "-" key as released.
    const InputStep& first = run.mSteps[1];
    ASSERT_EQ(first.mKeys.size(), 2u);
    EXPECT_EQ(first.mKeys[0], std::make_pair(276, true));
    EXPECT_EQ(first.mKeys[1], std::make_pair(32, false));
    ASSERT_EQ(first.mEvents.size(), 2u);
    EXPECT_EQ(first.mEvents[0].type, SDL_KEYDOWN);
    EXPECT_EQ(first.mEvents[0].key.keysym.mod, 64);
    // Find looks up a step by update number and returns null when no step has that number. The
    // third event of update 9 is the release line.
    EXPECT_EQ(run.Find(9)->mEvents[2].button.x, 55537);
    EXPECT_EQ(run.Find(5), nullptr);
    EXPECT_EQ(run.EndUpdate(), 30);
    // The written text (a header aside) is the text read: nothing is lost or reordered.
    const std::string written = run.Text();
    // Text puts a header before the recorded lines, so kRun is searched for inside the text rather
    // than compared with it.
    EXPECT_NE(written.find(kRun), std::string::npos) << written;
    InputRecording again;
    ASSERT_TRUE(again.Parse(written, error)) << error;
    // A second round trip must reproduce the text exactly, so writing and reading form a fixed
    // point.
    EXPECT_EQ(again.Text(), written);
}

struct DamagedCase
{
    const char* mText;
    const char* mError;
};

TEST(InputRecording, DamagedRecordingsAreRefusedWithTheLineAtFault)
{
    // Each text must be refused, and the error only has to begin with the expected message, so
    // messages may carry detail after it. Every bad reading or event on an "at" line shares the
    // "not a key" message. Update counts as large as 2000001 are refused.
    const DamagedCase cases[] = {
        {"seed -3\n", "line 1: the seed is not a number"},
        {"seed 3 4\n", "line 1: the seed is not a number"},
        {"start menu\n", "line 1: a run starts at"},
        {"start game x\n", "line 1: a run starts at"},
        {"start game 0 board\n", "line 1: a run starts at"},
        {"start game 0 board 400\n", "line 1: a run starts at"},
        {"start game 0 level 4\n", "line 1: a run starts at"},
        {"start game 0 board 4 5\n", "line 1: a run starts at"},
        {"start game 2 challenge\n", "line 1: a run starts at"},
        {"start game 2 challenge x board 5\n", "line 1: a run starts at"},
        {"start game 2 challenge 1 5\n", "line 1: a run starts at"},
        {"start game 2 board 5 challenge 1\n", "line 1: a run starts at"},
        {"loaded -1\n", "line 1: loading completes at an update number"},
        {"scale 0 1\n", "line 1: a scale is two numbers from 0.1 to 100"},
        {"scale nan 1\n", "line 1: a scale is two numbers from 0.1 to 100"},
        {"scale 1 0.0000001\n", "line 1: a scale is two numbers from 0.1 to 100"},
        {"scale 1 101\n", "line 1: a scale is two numbers from 0.1 to 100"},
        {"end updates 2147483647 game\n", "line 1: an end begins \"updates N\""},
        {"end updates 2000001\n", "line 1: an end begins \"updates N\""},
        {"end updates -1\n", "line 1: an end begins \"updates N\""},
        {"end updates 12x game\n", "line 1: an end begins \"updates N\""},
        {"end won\n", "line 1: an end begins \"updates N\""},
        {"at x keys +3\n", "line 1: an update number is needed"},
        {"at 99999999 quit\n", "line 1: an update number is needed"},
        {"at 5 quit\nat 4 quit\n", "line 2: updates go forward only"},
        {"at 5 keys\n", "line 1: not a key"},
        {"at 5 keys 12\n", "line 1: not a key"},
        {"at 5 keys +1x\n", "line 1: not a key"},
        {"at 5 keys +99999\n", "line 1: not a key"},
        {"at 5 mouse 1\n", "line 1: not a key"},
        {"at 5 mouse 1 2 3\n", "line 1: not a key"},
        {"at 5 focus 256\n", "line 1: not a key"},
        {"at 5 ticks -1\n", "line 1: not a key"},
        {"at 5 press 1 2\n", "line 1: not a key"},
        {"at 5 keydown 70000 0\n", "line 1: not a key"},
        {"at 5 quit now\n", "line 1: not a key"},
        {"at 5 warp 1\n", "line 1: not a key"},
        {"seed 1\nwarp 9\n", "line 2: unknown line"},
    };
    for (const DamagedCase& c : cases)
    {
        InputRecording run;
        std::string error;
        EXPECT_FALSE(run.Parse(c.mText, error)) << c.mText;
        // rfind with a start position of 0 returns 0 only when the error begins with the expected
        // text.
        EXPECT_EQ(error.rfind(c.mError, 0), 0u) << c.mText << " gave: " << error;
    }
}

TEST(InputRecording, EveryWayARunStartsReadsBack)
{
    // Five start forms are accepted, including a challenge followed by a board, and each is kept
    // verbatim.
    const char* const starts[] = {"title", "game 0", "game 2 board 40", "game 2 challenge 7",
                                  "game 2 challenge 0 board 5"};
    for (const char* start : starts)
    {
        InputRecording run;
        std::string error;
        ASSERT_TRUE(run.Parse(std::string("seed 3\nstart ") + start + "\n", error)) << error;
        EXPECT_EQ(run.mStart, start);
    }
}

// An empty mParted means the two traces must agree.
struct PartingCase
{
    std::vector<std::string> mTrace;
    std::string mEnd;
    const char* mParted;
};

TEST(InputRecording, TracesAreComparedToTheUpdateWhereTheyPart)
{
    const std::vector<std::string> recorded = {"1 title", "50 menu", "90 game board 0"};
    const std::string end = "updates 120 game board 0";
    // In the second case the entry moves from update 90 to 91, and the parting is reported at 90,
    // the earlier of the two. The last case has the same trace but ends one update later, so the
    // paths part at the earlier end, 120.
    const PartingCase cases[] = {
        {recorded, end, ""},
        {{"1 title", "50 menu", "91 game board 0"}, end, "the paths part at update 90:"},
        {{"1 title", "50 menu", "90 game board 1"}, end, "the paths part at update 90:"},
        // A run that ends early parts where it ends.
        {{"1 title", "50 menu"}, "updates 60 menu", "the paths part at update 60:"},
        {recorded, "updates 121 game board 0", "the paths part at update 120:"},
    };
    for (const PartingCase& c : cases)
    {
        // Compare takes the recorded trace and end first and the new ones second, and returns an
        // empty string when nothing differs.
        const std::string parted = InputRecording::Compare(recorded, end, c.mTrace, c.mEnd);
        if (*c.mParted == '\0')
            EXPECT_EQ(parted, "");
        else
            EXPECT_EQ(parted.rfind(c.mParted, 0), 0u) << parted;
    }
}

} // namespace
