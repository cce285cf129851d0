// The player's view of the built game, measured from outside as a player's desktop sees
// it: the processor share of the idle title screen once loading is over, and the time from
// a quit (SIGTERM, closing the window, Ctrl+Q) until the window is gone and until the
// program has ended. Runs the game binary in a window on the current DISPLAY (run it under
// Xvfb) with sound on SDL's dummy driver, on every core and on two. Another build of the
// game can be measured by naming its binary as the argument.
// Targets: idle at most 5 % of a core; quit to window gone at most 0.3 s; window gone to
// the end (the music's fade) at most 0.5 s.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <dirent.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BenchSetup.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSettings = "DX::Fullscreen=false\r\n";
constexpr const char* kWindowTitle = "Zub Brovane";
constexpr const char* kLoaderThreadName = "zub-loader";
constexpr double kWindowTimeout = 30.0;
constexpr double kLoadTimeout = 60.0;
constexpr double kSettleSeconds = 1.0;
constexpr double kIdleSeconds = 10.0;
constexpr double kQuitTimeout = 15.0;
constexpr int kTwoCores = 2;

double SecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Clock ticks of every thread of the process so far (fields 14 and 15 of its stat line).
long CpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    std::size_t close = line.rfind(')');
    if (close == std::string::npos)
        return 0;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long utime = 0;
    long stime = 0;
    for (int index = 3; fields >> field; ++index)
    {
        if (index == 14)
            utime = std::stol(field);
        if (index == 15)
        {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

// Whether a thread of the process carries the given name.
bool HasThreadNamed(pid_t pid, const char* name)
{
    std::string folder = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(folder.c_str());
    if (!tasks)
        return false;
    bool found = false;
    while (dirent* task = readdir(tasks))
    {
        std::ifstream comm(folder + "/" + task->d_name + "/comm");
        std::string text;
        if (std::getline(comm, text) && text == name)
            found = true;
    }
    closedir(tasks);
    return found;
}

// X errors (a window that went away while we looked at it) are expected here.
int IgnoreXError(Display*, XErrorEvent*)
{
    return 0;
}

bool TitleMatches(Display* display, Window window)
{
    char* name = nullptr;
    bool matches = XFetchName(display, window, &name) && name &&
        std::strncmp(name, kWindowTitle, std::strlen(kWindowTitle)) == 0;
    if (name)
        XFree(name);
    return matches;
}

// The game's top-level window below `parent`, or 0.
Window FindGameWindow(Display* display, Window parent)
{
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned int i = 0; i < count && !found; ++i)
        found =
            TitleMatches(display, children[i]) ? children[i] : FindGameWindow(display, children[i]);
    if (children)
        XFree(children);
    return found;
}

// True while the window exists and is shown.
bool WindowShown(Display* display, Window window)
{
    XWindowAttributes attributes;
    XSync(display, False);
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

enum class QuitBy
{
    Signal,
    CloseButton,
    CtrlQ
};

const char* Describe(QuitBy how)
{
    switch (how)
    {
    case QuitBy::Signal: return "SIGTERM";
    case QuitBy::CloseButton: return "closing the window";
    case QuitBy::CtrlQ: return "Ctrl+Q";
    }
    return "";
}

// The window manager's close request, as a close button sends it.
void SendClose(Display* display, Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

void SendKey(Display* display, Window window, int type, KeySym key, unsigned int state)
{
    XEvent event = {};
    event.xkey.type = type;
    event.xkey.display = display;
    event.xkey.window = window;
    event.xkey.root = DefaultRootWindow(display);
    event.xkey.state = state;
    event.xkey.keycode = XKeysymToKeycode(display, key);
    event.xkey.same_screen = True;
    XSendEvent(display, window, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &event);
}

// The keys as a player presses them: SDL keeps the modifier state from the Control key's
// own press and release, not from the state a key event carries.
void SendCtrlQ(Display* display, Window window)
{
    SendKey(display, window, KeyPress, XK_Control_L, 0);
    SendKey(display, window, KeyPress, XK_q, ControlMask);
    SendKey(display, window, KeyRelease, XK_q, ControlMask);
    SendKey(display, window, KeyRelease, XK_Control_L, ControlMask);
    XFlush(display);
}

struct Run
{
    bool mOk = false;
    double mLoadSeconds = 0.0;
    double mIdleShare = 0.0;
    double mQuitToWindowGone = 0.0;
    double mWindowGoneToEnd = 0.0;
};

class GameProcess
{
public:
    // The game inherits the benchmark's private home and resources.
    GameProcess(const char* binary, int cores)
    {
        mStart = Clock::now();
        mPid = fork();
        if (mPid != 0)
            return;
        if (cores > 0)
        {
            cpu_set_t set;
            CPU_ZERO(&set);
            for (int core = 0; core < cores; ++core)
                CPU_SET(core, &set);
            sched_setaffinity(0, sizeof set, &set);
        }
        execl(binary, binary, static_cast<char*>(nullptr));
        _exit(127);
    }
    ~GameProcess()
    {
        if (mPid <= 0 || Ended())
            return;
        kill(mPid, SIGKILL);
        waitpid(mPid, nullptr, 0);
    }

    bool Ended()
    {
        if (mEnded)
            return true;
        mEnded = waitpid(mPid, nullptr, WNOHANG) == mPid;
        return mEnded;
    }

    pid_t mPid = -1;
    bool mEnded = false;
    Clock::time_point mStart;
};

Window WaitForWindow(Display* display, GameProcess& game)
{
    while (SecondsSince(game.mStart) < kWindowTimeout && !game.Ended())
    {
        Window window = FindGameWindow(display, DefaultRootWindow(display));
        if (window && WindowShown(display, window))
            return window;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

bool WaitForLoading(GameProcess& game)
{
    // The loader thread names itself; loading is over once it has gone.
    while (SecondsSince(game.mStart) < kLoadTimeout && !game.Ended())
    {
        if (!HasThreadNamed(game.mPid, kLoaderThreadName) && SecondsSince(game.mStart) > 0.5)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

double IdleShare(pid_t pid)
{
    long ticksPerSecond = sysconf(_SC_CLK_TCK);
    long before = CpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(kIdleSeconds));
    long after = CpuTicks(pid);
    return 100.0 * double(after - before) / double(ticksPerSecond) / kIdleSeconds;
}

Run Measure(Display* display, const char* binary, int cores, QuitBy how)
{
    Run run;
    GameProcess game(binary, cores);
    Window window = WaitForWindow(display, game);
    if (!window || !WaitForLoading(game))
        return run;
    run.mLoadSeconds = SecondsSince(game.mStart);
    std::this_thread::sleep_for(std::chrono::duration<double>(kSettleSeconds));
    run.mIdleShare = IdleShare(game.mPid);

    Clock::time_point quit = Clock::now();
    if (how == QuitBy::Signal)
        kill(game.mPid, SIGTERM);
    else if (how == QuitBy::CloseButton)
        SendClose(display, window);
    else
        SendCtrlQ(display, window);
    while (WindowShown(display, window) && SecondsSince(quit) < kQuitTimeout)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    run.mQuitToWindowGone = SecondsSince(quit);
    Clock::time_point gone = Clock::now();
    while (!game.Ended() && SecondsSince(quit) < kQuitTimeout)
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    run.mWindowGoneToEnd = SecondsSince(gone);
    run.mOk = game.Ended();
    return run;
}

} // namespace

int main(int argc, char** argv)
{
    const char* binary = argc > 1 ? argv[1] : ZUB_GAME_BINARY;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
    {
        std::fprintf(stderr, "No X display: run this under Xvfb\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXError);
    BenchHome home("/tmp/zub-playerview-XXXXXX", kSettings);
    if (!home.Made())
        return 1;
    struct Case
    {
        int mCores; // 0: every core
        QuitBy mHow;
    };
    const Case cases[] = {
        {0, QuitBy::Signal},
        {kTwoCores, QuitBy::CloseButton},
        {0, QuitBy::CtrlQ},
        {kTwoCores, QuitBy::Signal},
    };
    for (const Case& c : cases)
    {
        Run run = Measure(display, binary, c.mCores, c.mHow);
        std::string cores = c.mCores ? std::to_string(c.mCores) + " cores" : "every core";
        if (!run.mOk)
        {
            std::printf("%s, quit by %s: the game did not start, load or end in time\n",
                        cores.c_str(), Describe(c.mHow));
            continue;
        }
        std::printf("%s: loaded after %.1f s; idle title %.1f %% of a core (target 5); "
                    "quit by %s: window gone after %.3f s (target 0.3), program ended %.3f s "
                    "later (target 0.5)\n",
                    cores.c_str(), run.mLoadSeconds, run.mIdleShare, Describe(c.mHow),
                    run.mQuitToWindowGone, run.mWindowGoneToEnd);
    }
    XCloseDisplay(display);
    return 0;
}
