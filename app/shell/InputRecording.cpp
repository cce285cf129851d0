// InputRecording: reading and writing a recorded run, and finding where two runs part.
#include "shell/InputRecording.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// Lines starting with '#' are skipped by Parse, so the header that Text writes reads back as
// nothing.
constexpr const char* kHeader =
    "# A recorded run of the game: the seed of its play, how it started, the update whose\n"
    "# start found loading complete, what each update read (\"at UPDATE ...\": held keys, the\n"
    "# mouse, the focus bits, the clock and the events in order), then the trace the run left\n"
    "# and where it ended. The replay tests play it again headless and must reach its end. A\n"
    "# recording made from a script keeps it in its \"script\" lines.\n";

// A line of a run as compared, with the update it was written at.
struct RunLine
{
    int mUpdate;
    std::string mText;
};

// A trace line's update is its leading number (atoi, 0 when it has none); the end gets the prefix
// "end " so it can never match a trace line, and its update comes from "updates N", 0 when it does
// not begin so.
std::vector<RunLine> RunLines(const std::vector<std::string>& trace, const std::string& end)
{
    std::vector<RunLine> lines;
    for (const std::string& line : trace)
        lines.push_back({std::atoi(line.c_str()), line});
    int updates = 0;
    std::sscanf(end.c_str(), "updates %d", &updates);
    lines.push_back({updates, "end " + end});
    return lines;
}

SDL_Event MotionEvent(int x, int y)
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    // Its numbers come through ReadNumbers capped at 0xffff, so they fit the 16-bit fields.
    e.motion.x = static_cast<Uint16>(x);
    e.motion.y = static_cast<Uint16>(y);
    return e;
}

SDL_Event ActiveEvent(int gain, int state)
{
    SDL_Event e{};
    e.type = SDL_ACTIVEEVENT;
    e.active.type = SDL_ACTIVEEVENT;
    e.active.gain = static_cast<Uint8>(gain);
    e.active.state = static_cast<Uint8>(state);
    return e;
}

SDL_Event QuitEvent()
{
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// Reads exactly `count` whole numbers, each within 0..limit, and nothing after them.
bool ReadNumbers(std::istringstream& in, int* values, int count, int limit)
{
    // Numbers read before a failure are left in `values`.
    for (int i = 0; i < count; ++i)
        if (!(in >> values[i]) || values[i] < 0 || values[i] > limit)
            return false;
    // Text after the numbers fails the line; with a count of 0, as for quit, only emptiness is
    // checked.
    return (in >> std::ws).eof();
}

// The recorded kinds of event and how many numbers each carries; the platform's fields are
// 16 bits wide (a mouse far off the window comes as a large number).
struct EventKind
{
    const char* mName;
    Uint8 mType;
    int mNumbers;
};

// Numbers in the order EventText writes them: keysym then modifiers; button then x and y; gain
// then state.
const EventKind kEventKinds[] = {
    {"keydown", SDL_KEYDOWN, 2},
    {"keyup", SDL_KEYUP, 2},
    {"motion", SDL_MOUSEMOTION, 2},
    {"press", SDL_MOUSEBUTTONDOWN, 3},
    {"release", SDL_MOUSEBUTTONUP, 3},
    {"active", SDL_ACTIVEEVENT, 2},
    {"quit", SDL_QUIT, 0},
};

constexpr int kFieldLimit = 0xffff;
// Game modes, challenges and board ids are small numbers.
constexpr int kMaxMode = 99;
constexpr int kMaxChallenge = 99;
constexpr int kMaxBoardId = 99;
// No display scales a page up further than this, nor down to less than a tenth; a smaller
// scale would put the mouse of a whole window far beyond any page position.
constexpr float kMaxScale = 100.0f;
constexpr float kMinScale = 0.1f;

// `n` must hold the kind's count of numbers; quit uses none.
SDL_Event MakeEvent(Uint8 type, const int* n)
{
    switch (type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return KeyEvent(type, n[0], n[1]);
    case SDL_MOUSEMOTION: return MotionEvent(n[0], n[1]);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return ButtonEvent(type, n[0], n[1], n[2]);
    case SDL_ACTIVEEVENT: return ActiveEvent(n[0], n[1]);
    default: return QuitEvent();
    }
}

// Writes in the order MakeEvent reads, so Text then Parse gives back the same events; a button
// line at its largest, "release 255 65535 65535", fits in 64 characters.
std::string EventText(const SDL_Event& e)
{
    char text[64];
    switch (e.type)
    {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        std::snprintf(text, sizeof text, "%s %d %d", e.type == SDL_KEYDOWN ? "keydown" : "keyup",
                      int(e.key.keysym.sym), int(e.key.keysym.mod));
        break;
    case SDL_MOUSEMOTION:
        std::snprintf(text, sizeof text, "motion %d %d", e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        std::snprintf(text, sizeof text, "%s %d %d %d",
                      e.type == SDL_MOUSEBUTTONDOWN ? "press" : "release", e.button.button,
                      e.button.x, e.button.y);
        break;
    case SDL_ACTIVEEVENT:
        std::snprintf(text, sizeof text, "active %d %d", e.active.gain, e.active.state);
        break;
    default: std::snprintf(text, sizeof text, "quit"); break;
    }
    return text;
}

// One "at" line's item, after its update: false when it is not a valid item.
bool ParseItem(std::istringstream& in, InputStep& step)
{
    std::string kind;
    in >> kind;
    int n[3] = {};
    // Each word is + (now held) or - (released) and a key number: "+97 -32" notes 97 held and 32
    // released. A bare sign, other characters or a key of 0xffff or more reject the line, and it
    // fails when the step still has no key changes.
    if (kind == "keys")
    {
        std::string change;
        while (in >> change)
        {
            int key = std::atoi(change.c_str() + 1);
            if ((change[0] != '+' && change[0] != '-') ||
                change.find_first_not_of("0123456789", 1) != std::string::npos ||
                change.size() < 2 || key >= kFieldLimit)
                return false;
            step.mKeys.push_back({key, change[0] == '+'});
        }
        return !step.mKeys.empty();
    }
    if (kind == "mouse")
    {
        // A bad reading leaves the flag false and fails the line.
        step.mHasMouse = ReadNumbers(in, n, 2, kFieldLimit);
        step.mMouseX = n[0];
        step.mMouseY = n[1];
        return step.mHasMouse;
    }
    if (kind == "focus")
    {
        step.mHasFocus = ReadNumbers(in, n, 1, 0xff);
        step.mFocus = n[0];
        return step.mHasFocus;
    }
    if (kind == "ticks")
    {
        // Read as long long so the full unsigned range fits: "ticks 4294967295" passes, "ticks
        // 4294967296" and negatives fail.
        long long ticks = -1;
        step.mHasTicks =
            (in >> ticks) && ticks >= 0 && ticks <= 0xffffffffLL && (in >> std::ws).eof();
        step.mTicks = static_cast<unsigned int>(ticks);
        return step.mHasTicks;
    }
    // Any other word must name an event kind, followed by exactly its count of numbers.
    for (const EventKind& event : kEventKinds)
    {
        if (kind != event.mName)
            continue;
        if (!ReadNumbers(in, n, event.mNumbers, kFieldLimit))
            return false;
        step.mEvents.push_back(MakeEvent(event.mType, n));
        return true;
    }
    return false;
}

// "game MODE", then "challenge N" for a challenge run chosen as the challenge-run menu starts
// it, then "board ID" for a game moved on at once to a board of its order.
bool IsGameStart(const std::string& start)
{
    std::istringstream words(start);
    std::string screen, word;
    int mode = 0, number = 0;
    if (!(words >> screen >> mode) || screen != "game" || mode < 0 || mode > kMaxMode)
        return false;
    if ((words >> std::ws).eof())
        return true;
    if (!(words >> word))
        return false;
    if (word == "challenge")
    {
        if (!(words >> number) || number < 0 || number > kMaxChallenge)
            return false;
        if ((words >> std::ws).eof())
            return true;
        if (!(words >> word))
            return false;
    }
    return word == "board" && ReadNumbers(words, &number, 1, kMaxBoardId);
}

// The end line begins with the number of updates the run came to.
bool IsEnd(const std::string& end)
{
    std::istringstream words(end);
    std::string updates;
    int count = -1;
    // After the count comes the end of the text or a space: "updates 12 game" passes, "updates
    // 12x" does not.
    return (words >> updates >> count) && updates == "updates" && count >= 0 &&
        count <= InputRecording::kMaxUpdate && (words.eof() || std::isspace(words.peek()));
}

bool IsScale(float scale)
{
    return scale >= kMinScale && scale <= kMaxScale;
}

} // namespace

SDL_Event KeyEvent(Uint8 type, int key, int modifiers)
{
    SDL_Event e{};
    e.type = type;
    e.key.type = type;
    // The state follows the type, so a replayed key down passes CommandKeyPressed's SDL_PRESSED
    // test as a real one does.
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = static_cast<SDLKey>(key);
    e.key.keysym.mod = static_cast<SDLMod>(modifiers);
    return e;
}

SDL_Event ButtonEvent(Uint8 type, int button, int x, int y)
{
    SDL_Event e{};
    e.type = type;
    e.button.type = type;
    e.button.button = static_cast<Uint8>(button);
    // Likewise for buttons: the state follows the type.
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<Uint16>(x);
    e.button.y = static_cast<Uint16>(y);
    return e;
}

bool InputRecording::Parse(const std::string& text, std::string& error, const LineRule& rule)
{
    std::istringstream lines(text);
    std::string line;
    // Numbers count every line, comments and blanks too, so an error names the line as it stands
    // in the file.
    for (int number = 1; std::getline(lines, line); ++number)
    {
        // A trailing carriage return is dropped, so files with CRLF endings read the same.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        std::istringstream words(line);
        std::string keyword;
        words >> keyword;
        // Fields are set as lines are read, so after a failure the recording holds what the lines
        // before it gave.
        const auto fail = [&](const char* what) {
            error = "line " + std::to_string(number) + ": " + what + ": " + line;
            return false;
        };
        int value = 0;
        if (keyword == "seed")
        {
            // A later seed line replaces an earlier one, as do start, loaded, scale and end lines;
            // trace and script lines add up.
            if (!ReadNumbers(words, &value, 1, INT32_MAX))
                return fail("the seed is not a number");
            mSeed = value;
        }
        else if (keyword == "start")
        {
            // The whole rest of the line is the start; the reader's rule sees it only once the
            // built-in forms accept it.
            std::getline(words >> std::ws, mStart);
            if (mStart != "title" && !IsGameStart(mStart))
                return fail("a run starts at \"title\" or \"game MODE\", with \"challenge N\" and "
                            "\"board ID\" after it if need be");
            if (const std::string problem = rule ? rule(keyword, mStart) : ""; !problem.empty())
                return fail(problem.c_str());
        }
        else if (keyword == "loaded")
        {
            if (!ReadNumbers(words, &value, 1, kMaxUpdate))
                return fail("loading completes at an update number");
            mLoadedAt = value;
        }
        else if (keyword == "scale")
        {
            if (!(words >> mScaleX >> mScaleY) || !(words >> std::ws).eof() || !IsScale(mScaleX) ||
                !IsScale(mScaleY))
                return fail("a scale is two numbers from 0.1 to 100");
        }
        else if (keyword == "at")
        {
            // An equal update joins the last step through StepAt, so "at 5 mouse 10 20" then "at 5
            // motion 10 20" fill one step; "at 4" after them fails.
            if (!(words >> value) || value < 0 || value > kMaxUpdate)
                return fail("an update number is needed");
            if (!mSteps.empty() && value < mSteps.back().mUpdate)
                return fail("updates go forward only");
            if (!ParseItem(words, StepAt(value)))
                return fail("not a key, mouse, focus, clock or event reading");
        }
        else if (keyword == "trace" || keyword == "script")
        {
            std::string rest;
            std::getline(words >> std::ws, rest);
            // Only script lines go to the reader's rule; trace lines are kept as they are.
            if (const std::string problem = rule && keyword == "script" ? rule(keyword, rest) : "";
                !problem.empty())
                return fail(problem.c_str());
            (keyword == "trace" ? mTrace : mScript).push_back(rest);
        }
        else if (keyword == "end")
        {
            std::getline(words >> std::ws, mEnd);
            if (!IsEnd(mEnd))
                return fail("an end begins \"updates N\", N from 0 to 2000000");
        }
        else
            return fail("unknown line");
    }
    return true;
}

std::string InputRecording::Text() const
{
    // Written in the order header, seed, start, loaded (only when above 0), scale, script, steps,
    // trace and end.
    std::string text =
        std::string(kHeader) + "seed " + std::to_string(mSeed) + "\nstart " + mStart + "\n";
    if (mLoadedAt > 0)
        text += "loaded " + std::to_string(mLoadedAt) + "\n";
    char scale[64];
    // Nine significant digits give back the same float when read.
    std::snprintf(scale, sizeof scale, "scale %.9g %.9g\n", mScaleX, mScaleY);
    text += scale;
    for (const std::string& line : mScript)
        text += "script " + line + "\n";
    for (const InputStep& step : mSteps)
    {
        // Each item of a step gets its own "at" line, state before events; Parse puts them back
        // into one step, but where state was read among the events is not kept.
        const std::string at = "at " + std::to_string(step.mUpdate) + " ";
        if (!step.mKeys.empty())
        {
            text += at + "keys";
            for (const auto& key : step.mKeys)
                text += (key.second ? " +" : " -") + std::to_string(key.first);
            text += "\n";
        }
        if (step.mHasMouse)
            text += at + "mouse " + std::to_string(step.mMouseX) + " " +
                std::to_string(step.mMouseY) + "\n";
        if (step.mHasFocus)
            text += at + "focus " + std::to_string(step.mFocus) + "\n";
        if (step.mHasTicks)
            text += at + "ticks " + std::to_string(step.mTicks) + "\n";
        for (const SDL_Event& event : step.mEvents)
            text += at + EventText(event) + "\n";
    }
    for (const std::string& line : mTrace)
        text += "trace " + line + "\n";
    if (!mEnd.empty())
        text += "end " + mEnd + "\n";
    return text;
}

InputStep& InputRecording::StepAt(int update)
{
    // Only the last step is looked at: callers ask in non-decreasing update order, as Parse
    // checks, which keeps mSteps sorted for Find.
    if (mSteps.empty() || mSteps.back().mUpdate != update)
    {
        mSteps.emplace_back();
        mSteps.back().mUpdate = update;
    }
    return mSteps.back();
}

const InputStep* InputRecording::Find(int update) const
{
    // Binary search for the first step not before `update`; null when that step is for a later
    // update.
    auto it = std::lower_bound(mSteps.begin(), mSteps.end(), update,
                               [](const InputStep& s, int u) { return s.mUpdate < u; });
    return it != mSteps.end() && it->mUpdate == update ? &*it : nullptr;
}

int InputRecording::EndUpdate() const
{
    int updates = 0;
    // 0 when the end is empty or does not begin "updates N".
    std::sscanf(mEnd.c_str(), "updates %d", &updates);
    return updates;
}

std::string InputRecording::Compare(const std::vector<std::string>& trace,
                                    const std::string& end) const
{
    return Compare(mTrace, mEnd, trace, end);
}

std::string InputRecording::Compare(const std::vector<std::string>& recordedTrace,
                                    const std::string& recordedEnd,
                                    const std::vector<std::string>& replayedTrace,
                                    const std::string& replayedEnd)
{
    const std::vector<RunLine> recorded = RunLines(recordedTrace, recordedEnd);
    const std::vector<RunLine> replayed = RunLines(replayedTrace, replayedEnd);
    // Both end with their end line, so a shorter run differs where it ends.
    for (size_t i = 0; i < std::min(recorded.size(), replayed.size()); ++i)
    {
        // Texts include their update numbers, so the same state traced at another update counts as
        // parting.
        if (recorded[i].mText == replayed[i].mText)
            continue;
        // The earlier of the two updates is named: recorded "120 ..." against replayed "118 ..."
        // reports 118.
        return "the paths part at update " +
            std::to_string(std::min(recorded[i].mUpdate, replayed[i].mUpdate)) + ": recorded \"" +
            recorded[i].mText + "\", replayed \"" + replayed[i].mText + "\"";
    }
    return "";
}
