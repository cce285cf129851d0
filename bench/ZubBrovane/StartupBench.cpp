// Start-up benchmark: runs the real game application from the built resources, as a first
// start in a fresh per-user folder, and prints the time to its first frame, the time until
// the loader thread has loaded every shared picture and sound, and the resident memory
// then. Run it under Xvfb; sound goes to SDL's dummy driver.
#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "BenchSetup.h"
#include "ZubBrovaneApp.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times are counted from the start of static initialisation, just before main runs.
const Clock::time_point kProgramStart = Clock::now();

double MillisecondsSinceStart()
{
    return std::chrono::duration<double, std::milli>(Clock::now() - kProgramStart).count();
}

// A line of /proc/self/status such as "VmRSS:     81234 kB", without its name.
std::string Status(const std::string& name)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, name.size() + 1, name + ":") == 0)
            return line.substr(line.find_first_not_of(" \t", name.size() + 1));
    return "unknown";
}

// The game, noting when its first frame is drawn and when loading ends; it quits as soon
// as loading has completed.
class TimedGame : public ZubBrovaneApp
{
public:
    void Draw() override
    {
        if (mFirstFrame < 0.0)
            mFirstFrame = MillisecondsSinceStart();
        ZubBrovaneApp::Draw();
    }
    bool Load() override
    {
        double start = MillisecondsSinceStart();
        bool complete = ZubBrovaneApp::Load();
        mLoadEnd = MillisecondsSinceStart();
        mLoadTime = mLoadEnd - start;
        mResidentAfterLoad = Status("VmRSS");
        return complete;
    }
    void OnLoadComplete() override
    {
        ZubBrovaneApp::OnLoadComplete();
        Quit();
    }

    double mFirstFrame = -1.0;
    std::atomic<double> mLoadEnd{-1.0};
    std::atomic<double> mLoadTime{-1.0};
    std::string mResidentAfterLoad;
};

} // namespace

int main()
{
    BenchHome home("/tmp/zub-startup-XXXXXX");
    if (!home.Made())
        return 1;

    auto game = std::make_unique<TimedGame>();
    gApp = game.get();
    game->Initialize();
    double initialized = MillisecondsSinceStart();
    game->Go();
    printf("initialisation (window, audio, settings, music, fonts): %.0f ms\n", initialized);
    printf("program start to first frame: %.0f ms\n", game->mFirstFrame);
    printf(
        "program start to end of loading: %.0f ms (the loader thread itself: %.0f ms, %d steps)\n",
        game->mLoadEnd.load(), game->mLoadTime.load(), game->mLoadProgress.load());
    printf("resident memory after loading: %s (peak %s)\n", game->mResidentAfterLoad.c_str(),
           Status("VmHWM").c_str());
    game->Quit();
    game.reset();
    gApp = nullptr;
    SDL_Quit();
    return 0;
}
