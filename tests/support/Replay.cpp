// Replay: reading and writing recordings, and playing one on a board harness.
#include "Replay.h"

#include <cstdarg>
#include <cstdio>
#include <sstream>

#include "BoardHarness.h"
#include "game/BoardId.h"
#include "game/Game.h"
#include "screens/YouLose.h"
#include "screens/YouWin.h"
#include "shell/InputRecording.h"

namespace {

// No recording runs longer than about five hours of play; a larger count is damage, and
// would otherwise keep the player busy for ever.
constexpr long kMaxUpdates = 1000000;
constexpr const char* kControlLetters = "UDLRJ";
constexpr const char* kHeader =
    "# A recorded play: the seed, the board, the controls held in each run of updates (letters\n"
    "# of UDLRJ), then the trace the play left and where it ended. Played again by the replay\n"
    "# tests; a script of seed, board and holds becomes one through \"replay --record FILE\".\n";

std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

std::string Format(const char* format, ...)
{
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// What a trace line says apart from its update and the hero's place: a change in it is
// written at once.
std::string Events(const BoardSnapshot& s, int lives)
{
    return Format("mode %d bombs %d score %d lives %d%s", s.mHasHero ? s.mMode : -1, s.mLiveBombs,
                  s.mScore, lives, s.mComplete ? " complete" : "");
}

std::string TraceLine(int update, const BoardSnapshot& s, int lives)
{
    return Format("%d %s at %.2f,%.2f", update, Events(s, lives).c_str(), s.mPos.mX, s.mPos.mY);
}

// A board is won when the game moves on from it to the next of its order (the ship has
// taken the hero away after the last bomb, or the player has left the tutorial); the
// showdown ends the game with the win screen instead. A lost game has handed over to the
// lose screen and is gone: nothing of it may be read any more.
ReplayOutcome Outcome(BoardHarness& h)
{
    if (h.mApp.mYouWin)
        return h.mApp.mYouWin->mCaptured ? ReplayOutcome::Captured : ReplayOutcome::Escaped;
    if (h.mApp.mYouLose)
        return ReplayOutcome::Lost;
    return h.mGame->mBoard != h.mBoard ? ReplayOutcome::Won : ReplayOutcome::Unfinished;
}

// The game's score, lives and clock while it is still there.
void NoteGame(const BoardHarness& h, ReplayEnd& end)
{
    end.mScore = h.mGame->mScore;
    end.mLives = h.mGame->mLives;
    end.mClock = h.mGame->mTime;
}

bool ValidHeld(const std::string& held)
{
    return held.find_first_not_of(kControlLetters) == std::string::npos;
}

} // namespace

std::string ReplayEnd::Text() const
{
    static const char* const kOutcomes[] = {"unfinished", "won", "captured", "escaped", "lost"};
    return Format("updates %d %s score %d lives %d clock %d", mUpdates, kOutcomes[int(mOutcome)],
                  mScore, mLives, mClock);
}

bool Recording::Parse(const std::string& text, std::string& error)
{
    std::istringstream lines(text);
    std::string line;
    long updates = 0;
    for (int number = 1; std::getline(lines, line); ++number)
    {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string keyword, rest;
        words >> keyword;
        std::getline(words >> std::ws, rest);
        const auto fail = [&](const std::string& what) {
            error = "line " + std::to_string(number) + ": " + what + ": " + line;
            return false;
        };
        if (keyword == "seed")
        {
            std::istringstream value(rest);
            if (!(value >> mSeed) || !value.eof())
                return fail("the seed is not a number");
        }
        else if (keyword == "board")
        {
            std::istringstream value(rest);
            if (!(value >> mBoard) || !value.eof() || !BoardId::IsValid(mBoard))
                return fail("a board is named by its number, 0 to " +
                            std::to_string(BoardId::Count - 1));
        }
        else if (keyword == "hold")
        {
            ControlRun run;
            std::istringstream value(rest);
            value >> run.mUpdates;
            if (!value || run.mUpdates <= 0 || run.mUpdates > kMaxUpdates - updates)
                return fail("a hold needs a count of updates that keeps the play within bounds");
            value >> run.mHeld;
            if (!ValidHeld(run.mHeld) || !(value >> std::ws).eof())
                return fail("held controls are letters of UDLRJ");
            updates += run.mUpdates;
            mControls.push_back(run);
        }
        else if (keyword == "trace")
            mTrace.push_back(rest);
        else if (keyword == "end")
            mEnd = rest;
        else
            return fail("unknown line");
    }
    if (mBoard < 0)
    {
        error = "no board named";
        return false;
    }
    return true;
}

std::string Recording::Text(const ReplayResult& play) const
{
    std::string text = std::string(kHeader) + "seed " + std::to_string(mSeed) + "\nboard " +
        std::to_string(mBoard) + "\n";
    for (const ControlRun& run : mControls)
        text += "hold " + std::to_string(run.mUpdates) +
            (run.mHeld.empty() ? "" : " " + run.mHeld) + "\n";
    for (const std::string& line : play.mTrace)
        text += "trace " + line + "\n";
    return text + "end " + play.mEnd.Text() + "\n";
}

ReplayResult Recording::Play() const
{
    BoardHarness h(mBoard, mSeed);
    ReplayResult result;
    ReplayEnd& end = result.mEnd;
    NoteGame(h, end);
    std::string events;
    int update = 0;
    for (const ControlRun& run : mControls)
    {
        for (int i = 0; i < run.mUpdates && end.mOutcome == ReplayOutcome::Unfinished; ++i)
        {
            h.Step(run.mHeld);
            ++update;
            end.mOutcome = Outcome(h);
            if (end.mOutcome == ReplayOutcome::Lost)
            {
                end.mScore = h.mApp.mYouLose->mScore;
                break;
            }
            NoteGame(h, end);
            if (end.mOutcome != ReplayOutcome::Unfinished)
                break;
            const BoardSnapshot s = h.Snapshot();
            const std::string now = Events(s, h.mGame->mLives);
            if (now != events || update % kTraceInterval == 0)
                result.mTrace.push_back(TraceLine(update, s, h.mGame->mLives));
            events = now;
        }
    }
    end.mUpdates = update;
    return result;
}

std::string Recording::Compare(const ReplayResult& play) const
{
    return InputRecording::Compare(mTrace, mEnd, play.mTrace, play.mEnd.Text());
}
