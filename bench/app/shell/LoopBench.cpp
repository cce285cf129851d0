// Main-loop benchmark: runs an application with no work for ten seconds on the real
// clock and prints the update rate it kept (target 100 per second) and the share of
// one processor the idle loop cost.
#include <SDL.h>
#include <sys/resource.h>

#include <cstdio>

#include "shell/App.h"

namespace {
constexpr unsigned int kRunTime = 10000;
constexpr double kTargetRate = 100.0;

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Quits once the run time after its first update is over.
class IdleApp : public App
{
public:
    void Update() override
    {
        if (mUpdateCount == 1)
            mStart = Tick();
        if (Tick() - mStart >= kRunTime)
            Quit();
    }

    unsigned int mStart = 0;
};
} // namespace

int main()
{
    // No subsystem: the timer subsystem's own thread would wake every millisecond.
    SDL_Init(0);
    IdleApp app;
    double cpuBefore = CpuSeconds();
    unsigned int wallBefore = App::Tick();
    app.Go();
    double wall = (App::Tick() - wallBefore) / 1000.0;
    double cpu = CpuSeconds() - cpuBefore;
    double seconds = (App::Tick() - app.mStart) / 1000.0;
    double rate = (app.mUpdateCount - 1) / seconds;
    printf("updates per second over %.1f s: %.2f (target %.0f, within 1)\n", seconds, rate,
           kTargetRate);
    printf("idle loop CPU share: %.2f%% of one processor\n", 100.0 * cpu / wall);
    SDL_Quit();
    return 0;
}
