// GameReplay: playing recorded runs and recording scripts on the headless game.
#include "GameReplay.h"

#include <sstream>

#include "shell/InputRecorder.h"

namespace {

GameSetup SetupOf(const InputRecording& recording)
{
    GameSetup setup;
    setup.mSeed = recording.mSeed;
    std::istringstream start(recording.mStart);
    std::string screen;
    std::string board;
    start >> screen >> setup.mMode >> board >> setup.mBoard;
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

bool AddScriptLine(GameDriver& driver, const std::string& line)
{
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    int count = 0;
    if (keyword == "hold")
    {
        std::string letters;
        if (!(words >> count) || count <= 0)
            return false;
        words >> letters;
        if (letters.find_first_not_of("UDLRJM") != std::string::npos)
            return false;
        driver.Hold(letters, count);
    }
    else if (keyword == "key")
    {
        ScriptStep step;
        int key = 0;
        if (!(words >> count) || count <= 0)
            return false;
        while (words >> key)
            step.mKeys.push_back(key);
        if (step.mKeys.empty())
            return false;
        driver.Add(step, count);
    }
    else if (keyword == "type")
    {
        std::string text;
        std::getline(words >> std::ws, text);
        driver.Type(text);
    }
    else if (keyword == "enter")
        driver.Type("\r");
    else if (keyword == "click")
    {
        int x = 0, y = 0;
        if (!(words >> x >> y))
            return false;
        driver.Click(x, y);
    }
    else if (keyword == "cheat")
    {
        std::string code;
        std::getline(words >> std::ws, code);
        driver.EnterCheat(code);
    }
    else
        return false;
    return (words >> std::ws).eof() || keyword == "type" || keyword == "cheat";
}

} // namespace

bool IsGameRun(const std::string& text)
{
    return text.rfind("start ", 0) == 0 || text.find("\nstart ") != std::string::npos;
}

GameReplayResult PlayRun(const InputRecording& recording)
{
    GameDriver driver(SetupOf(recording));
    driver.Play(recording);
    return Result(driver, recording);
}

bool RecordScript(const InputRecording& script, GameReplayResult& run, std::string& error)
{
    GameDriver driver(SetupOf(script));
    for (const std::string& line : script.mScript)
    {
        if (!AddScriptLine(driver, line))
        {
            error = "a script line that cannot be read: " + line;
            return false;
        }
    }
    // A script may end with a dialog still open; the run ends with the script all the same.
    driver.StopAfter(driver.Updates() + int(driver.StepsLeft()));
    driver.RunScript();
    run = Result(driver, script);
    return true;
}
