// Replay: a recorded play of one board, played again headless at full speed. A recording
// is text: the seed, the board, the controls held in each update (as runs) and the trace
// the play left when it was recorded, ending with its end state. Playing it again must leave
// the same trace; where it does not, the first differing line names the update where the
// two plays part.
#pragma once

#include <string>
#include <vector>

// Controls held, as the letters U, D, L, R and J ("" for none), for a number of updates.
struct ControlRun
{
    int mUpdates = 0;
    std::string mHeld;
};

// How a play ended: still on its board; the board won (its last bomb taken and the hero
// carried off, or the tutorial left for the game); the game won on the showdown, with the
// villain captured or escaped; or the game lost (the board blew up at the end of time, or
// the heroes ran out) and gone.
enum class ReplayOutcome
{
    Unfinished,
    Won,
    Captured,
    Escaped,
    Lost,
};

// Where a play ended: after how many updates, how, and the game's score, lives and clock (as
// the lose screen and the last update of a lost game left them).
struct ReplayEnd
{
    int mUpdates = 0;
    ReplayOutcome mOutcome = ReplayOutcome::Unfinished;
    int mScore = 0;
    int mLives = 0;
    int mClock = 0;

    std::string Text() const;
};

// What playing a recording's controls gave: its trace lines and its end.
struct ReplayResult
{
    std::vector<std::string> mTrace;
    ReplayEnd mEnd;
};

class Recording
{
public:
    // Reads a recording's text; false, with the line and what is wrong with it, on damage.
    bool Parse(const std::string& text, std::string& error);
    // The recording as text, with the given play as its trace and end.
    std::string Text(const ReplayResult& play) const;

    // Plays the controls from the seed on the board, with no window or sound device.
    ReplayResult Play() const;
    // Empty when the play left the recorded trace and end; otherwise the update where the
    // paths part, with the recorded and the replayed line.
    std::string Compare(const ReplayResult& play) const;

    int mSeed = 1;
    // The board's id, as the game makes it; -1 until named.
    int mBoard = -1;
    std::vector<ControlRun> mControls;
    // As recorded; empty in a script that has not been played yet.
    std::vector<std::string> mTrace;
    std::string mEnd;

    // A trace line is written at least this often, and whenever the hero's mode, the bombs
    // left, the score or the lives change.
    static constexpr int kTraceInterval = 25;
};
