// GameReplay: playing recorded runs and recording scripts on the headless game.
#include "GameReplay.h"

#include <sstream>

#include "game/BoardId.h"
#include "game/ChallengeGoals.h"
#include "game/GameModeState.h"
#include "platform/Keyboard.h"
#include "shell/InputRecorder.h"

namespace {

GameSetup SetupOf(const InputRecording& recording)
{
    GameSetup setup;
    setup.mSeed = recording.mSeed;
    std::istringstream start(recording.mStart);
    std::string screen;
    std::string word;
    start >> screen >> setup.mMode >> word;
    if (word == "challenge")
        start >> setup.mChallenge >> word;
    if (word == "board")
        start >> setup.mBoard;
    setup.mFromTitle = screen == "title";
    setup.mLoadedAt = recording.mLoadedAt;
    return setup;
}

// The run as the driver's recorder noted it, ended where the driver stands.
GameReplayResult Result(GameDriver& driver, const InputRecording& recording)
{
    GameReplayResult result;
    driver.Recorder().Save();
    result.mRun = driver.Recorder().Recording();
    result.mRun.mStart = recording.mStart;
    result.mRun.mLoadedAt = recording.mLoadedAt;
    result.mRun.mScaleX = recording.mScaleX;
    result.mRun.mScaleY = recording.mScaleY;
    result.mRun.mScript = recording.mScript;
    result.mReport = driver.Report();
    return result;
}

// A run of the whole game never goes past this update, nor does the script that makes one.
constexpr int kMostUpdates = InputRecording::kMaxUpdate;
// The platform's mouse positions are 16 bits wide.
constexpr int kMostWindowPixel = 0xffff;
constexpr const char* kTooLong = "the script would run past update 2000000";

// `count` more updates keep the script within the longest run.
bool Fits(long updates, long count)
{
    return count <= kMostUpdates - updates;
}

bool AtEnd(std::istringstream& words)
{
    return (words >> std::ws).eof();
}

// "start" is "title", "game MODE", "game MODE challenge N", either followed by "board ID": a
// mode, a challenge and a board the game has. A challenge beyond the eight would index past
// every challenge's table.
std::string StartProblem(const std::string& start)
{
    std::istringstream words(start);
    std::string screen, word;
    int mode = 0, number = 0;
    if (!(words >> screen >> mode) || screen != "game")
        return "";
    if (mode < 0 || mode >= GameMode::Count)
        return "a game mode is a number from 0 to " + std::to_string(GameMode::Count - 1);
    words >> word;
    if (word == "challenge")
    {
        if (!(words >> number) || number < 0 || number >= ChallengeGoals::kChallengeCount)
            return "a challenge is a number from 0 to " +
                std::to_string(ChallengeGoals::kChallengeCount - 1);
        words >> word;
    }
    if (word == "board" && (words >> number) && !BoardId::IsValid(number))
        return "a board is named by its number, 0 to " + std::to_string(BoardId::Count - 1);
    return "";
}

std::string ReadHold(std::istringstream& words, long updates, int& count, GameDriver* driver)
{
    std::string letters;
    if (!(words >> count) || count <= 0)
        return "a hold needs a count of updates above 0";
    if (!Fits(updates, count))
        return kTooLong;
    words >> letters;
    if (letters.find_first_not_of("UDLRJM") != std::string::npos || !AtEnd(words))
        return "held controls are letters of UDLRJM";
    if (driver)
        driver->Hold(letters, count);
    return "";
}

std::string ReadKeys(std::istringstream& words, long updates, int& count, GameDriver* driver)
{
    ScriptStep step;
    int key = 0;
    if (!(words >> count) || count <= 0)
        return "keys are held for a count of updates above 0";
    if (!Fits(updates, count))
        return kTooLong;
    while (words >> key)
    {
        if (key < 0 || key >= Keyboard::kKeyCount)
            return "a key code is a number from 0 to " + std::to_string(Keyboard::kKeyCount - 1);
        step.mKeys.push_back(key);
    }
    if (step.mKeys.empty() || !AtEnd(words))
        return "keys are held by their codes";
    if (driver)
        driver->Add(step, count);
    return "";
}

std::string ReadClick(std::istringstream& words, GameDriver* driver)
{
    int x = -1, y = -1;
    if (!(words >> x >> y) || x < 0 || y < 0 || x > kMostWindowPixel || y > kMostWindowPixel ||
        !AtEnd(words))
        return "a click is at two window pixels from 0 to 65535";
    if (driver)
        driver->Click(x, y);
    return "";
}

// "type", "enter" and "cheat": a character an update; a cheat opens its dialog first and
// ends with Enter.
std::string ReadTyping(const std::string& keyword, std::istringstream& words, long updates,
                       int& count, GameDriver* driver)
{
    std::string text;
    std::getline(words >> std::ws, text);
    if (keyword == "enter" && !text.empty())
        return "enter takes no words";
    count = keyword == "type" ? int(text.size()) : keyword == "enter" ? 1 : int(text.size()) + 2;
    if (!Fits(updates, count))
        return kTooLong;
    if (!driver)
        return "";
    if (keyword == "cheat")
        driver->EnterCheat(text);
    else
        driver->Type(keyword == "enter" ? "\r" : text);
    return "";
}

// Reads one script line, adding its steps to the driver when there is one; `updates` counts
// the script's updates so far. Empty, or what is wrong with the line.
std::string ReadScriptLine(const std::string& line, long& updates, GameDriver* driver)
{
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    int count = 1;
    std::string problem;
    if (keyword == "hold")
        problem = ReadHold(words, updates, count, driver);
    else if (keyword == "key")
        problem = ReadKeys(words, updates, count, driver);
    else if (keyword == "click")
        problem = Fits(updates, count) ? ReadClick(words, driver) : kTooLong;
    else if (keyword == "type" || keyword == "enter" || keyword == "cheat")
        problem = ReadTyping(keyword, words, updates, count, driver);
    else
        problem = "not a script line";
    if (problem.empty())
        updates += count;
    return problem;
}

} // namespace

bool IsGameRun(const std::string& text)
{
    return text.rfind("start ", 0) == 0 || text.find("\nstart ") != std::string::npos;
}

bool ParseRun(const std::string& text, InputRecording& run, std::string& error)
{
    long updates = 0;
    return run.Parse(text, error, [&updates](const std::string& keyword, const std::string& words) {
        return keyword == "start" ? StartProblem(words) : ReadScriptLine(words, updates, nullptr);
    });
}

GameReplayResult PlayRun(const InputRecording& recording)
{
    GameDriver driver(SetupOf(recording));
    driver.Play(recording);
    return Result(driver, recording);
}

bool RecordScript(const InputRecording& script, GameReplayResult& run, std::string& error)
{
    // Every line is read before the game starts, so that a damaged script costs nothing.
    long updates = 0;
    for (const std::string& line : script.mScript)
    {
        const std::string problem = ReadScriptLine(line, updates, nullptr);
        if (!problem.empty())
        {
            error = problem + ": " + line;
            return false;
        }
    }
    GameDriver driver(SetupOf(script));
    updates = 0;
    for (const std::string& line : script.mScript)
        ReadScriptLine(line, updates, &driver);
    // A script may end with a dialog still open; the run ends with the script all the same.
    driver.StopAfter(driver.Updates() + int(driver.StepsLeft()));
    driver.RunScript();
    run = Result(driver, script);
    return true;
}
