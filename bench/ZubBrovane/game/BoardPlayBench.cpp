// Board-in-play benchmark: the real game in an 800 by 600 window (run it under Xvfb) plays one
// board of a game, its level file and background from the built resources, with water and a
// burning bomb, while a scripted hero runs, jumps, fires the cannon and the gun and now and
// then dies and is brought back by the ship. First each frame is one update and one drawn
// frame: it prints the median and 95th-percentile time of a drawn frame (drawing and showing
// it) and of an update. Then the same play runs through the main loop on the real clock for
// some seconds: it prints the updates and frames a second and the processor share of the whole
// process, all its threads counted (target: at most one core of a two-core machine, so run it
// under `taskset -c 0,1` as well). With "showdown" the board is the last one, made as the game
// makes it: the villain walks the top dropping his bombs, which fall onto the lift; with a board
// number it is that board, made as the game makes it, its bombs taken as the hero comes by.
// With "busy" it times the busiest boards one after another, each after a while of play with
// no bomb ever taken, and prints a table of their drawn-frame median and 95th percentile and
// update 95th percentile ("all": every board; "busy" followed by board numbers: those boards);
// the paced run is left out then. With "census" the busiest boards are counted instead of
// timed: the pixels a frame covers, blended, unblended and added, in all and for each picture
// that covers the most.
// Usage: BoardPlayBench [frames] [paced seconds] [showdown | board number | busy [ids] | all |
// census].
#include <SDL.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "ZubBrovaneApp.h"
#include "boards/BoardMaker.h"
#include "core/Object.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "gfx/DrawCensus.h"
#include "gfx/Graphics.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSettings = "DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\n"
                                  "DX::ColorDepth=32\r\nDX::Fullscreen=false\r\n";
// The bombed board: its level, its background and where its heroes arrive.
constexpr const char* kLevel = "levels\\bombed.dat";
constexpr const char* kBackground = "textures\\backgrounds\\bkg-bombed";
const Point kHeroStart(400.0f, 465.0f);
constexpr float kWaterLine = 500.0f;
constexpr int kDefaultFrames = 3000;
constexpr double kDefaultPacedSeconds = 10.0;
constexpr double kMostCores = 1.0;
// The 95th percentiles aimed at, in milliseconds, on two cores.
constexpr double kDrawTarget = 4.0;
constexpr double kUpdateTarget = 0.2;
// A board of the table plays this long before it is timed, its bombs never taken, so that the
// contagious board has bred to its fullest (its bombs double every 350 updates), the swarm and
// the hail have come and the saucers flown in.
constexpr int kWarmUpdates = 2500;

// The busiest boards: the first with its how-to-play mask over it, the contagious board grown
// to its 65 bombs, the swarm, the saucers, the hail and the mothership.
const int kBusyBoards[] = {BoardId::Tutorial,        BoardId::ItsSpreading, BoardId::MostlyHarmless,
                           BoardId::CloseEncounters, BoardId::HotHail,      BoardId::Mothership};

// The script repeats every cycle: run right and left jumping, raise and fire the cannon, fire
// the gun a few times, and die at its end so the next hero arrives.
constexpr int kCycle = 700;
constexpr int kRunRightEnd = 150;
constexpr int kRunLeftEnd = 300;
constexpr int kJumpEvery = 45;
constexpr int kCannonEnd = 420;
constexpr int kGunEnd = 520;
constexpr int kGunEvery = 35;

// A board whose bombs are never taken, so that the run stays on it and every bomb is drawn.
class BenchBoard : public Board
{
public:
    using Board::Board;
    void MakeNewZub() override
    {
        Board::MakeNewZub();
        if (mHero)
            mHero->mIsClone = true;
    }
};

// The controls held in an update of the cycle, as letters U, D, L, R and J.
std::string Held(int tick)
{
    if (tick < kRunLeftEnd)
    {
        std::string held = tick < kRunRightEnd ? "R" : "L";
        return tick % kJumpEvery == 0 ? held + "J" : held;
    }
    if (tick < kCannonEnd)
        return "UJ";
    if (tick < kGunEnd)
        return tick % kGunEvery == 0 ? "J" : "";
    return "";
}

void Arm(ZubBrovane* hero, int tick)
{
    hero->mHasCannon = tick >= kRunLeftEnd && tick < kCannonEnd;
    hero->mHasGun = tick >= kCannonEnd && tick < kGunEnd;
}

// The hero's part of the play, one update at a time.
class Script
{
public:
    // Arms or kills the hero as the cycle says and holds the cycle's controls for the update.
    void Step(ZubBrovaneApp& app, int frame)
    {
        ZubBrovane* hero = mBoard->mHero;
        int tick = frame % kCycle;
        if (hero && hero->mUID != mUID)
        {
            mUID = hero->mUID;
            ++mHeroes;
        }
        if (hero)
            Arm(hero, tick);
        // A hero who takes no bomb leaves the board as busy as it grows.
        if (hero && mKeepBombs)
            hero->mIsClone = true;
        if (hero && tick == kCycle - 1 && hero->InPlay())
            hero->DeathByDart(Point(2.0f, 0.0f));
        Hold(app, Held(tick));
    }

    Board* mBoard = nullptr;
    int mHeroes = 0;
    bool mKeepBombs = false;

private:
    void Hold(ZubBrovaneApp& app, const std::string& held)
    {
        const char letters[] = {'U', 'D', 'L', 'R', 'J'};
        for (int c = 0; c < 5; ++c)
        {
            bool now = held.find(letters[c]) != std::string::npos;
            app.mControlPressed[c] = now;
            app.mControlChanged[c] = now != (mHeld.find(letters[c]) != std::string::npos);
        }
        mHeld = held;
    }

    std::string mHeld;
    int mUID = 0;
};

// The game with the script in place of the keyboard, counting the frames it draws.
class ScriptedGame : public ZubBrovaneApp
{
public:
    // The main loop calls this after the gadgets' update: the controls for the next one.
    void Update() override { mScript.Step(*this, mUpdateCount); }
    void Draw() override
    {
        ++mFramesDrawn;
        ZubBrovaneApp::Draw();
    }

    Script mScript;
    int mFramesDrawn = 0;
};

// One update of the application as the main loop runs it.
void Update(ZubBrovaneApp& app)
{
    ++app.mUpdateCount;
    app.mGadgets.Update();
    app.mObjects.Update();
}

void Draw(ZubBrovaneApp& app)
{
    app.ThreadSafety(true);
    app.PreRender();
    app.Render();
    app.PostRender();
    app.ThreadSafety(false);
    gG.Show();
}

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Percentile(std::vector<double> times, double fraction)
{
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, size_t(fraction * double(times.size())))];
}

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

int UsableCores()
{
    cpu_set_t set;
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
}

// The times of a tight run, in milliseconds.
struct Figures
{
    double mDrawMedian = 0.0;
    double mDrawP95 = 0.0;
    double mUpdateMedian = 0.0;
    double mUpdateP95 = 0.0;
    double mUpdateLongest = 0.0;
};

Figures RunTightly(ScriptedGame& app, int frames)
{
    std::vector<double> drawTimes;
    std::vector<double> updateTimes;
    for (int frame = 0; frame < frames; ++frame)
    {
        app.mScript.Step(app, frame);
        Clock::time_point start = Clock::now();
        Update(app);
        updateTimes.push_back(Milliseconds(start));
        start = Clock::now();
        Draw(app);
        drawTimes.push_back(Milliseconds(start));
    }
    Figures figures;
    if (frames == 0)
        return figures;
    figures.mDrawMedian = Percentile(drawTimes, 0.5);
    figures.mDrawP95 = Percentile(drawTimes, 0.95);
    figures.mUpdateMedian = Percentile(updateTimes, 0.5);
    figures.mUpdateP95 = Percentile(updateTimes, 0.95);
    figures.mUpdateLongest = *std::max_element(updateTimes.begin(), updateTimes.end());
    return figures;
}

void PrintFigures(const ScriptedGame& app, int frames, const Figures& f)
{
    std::printf("board in play, %d frames (%d heroes), each one update and one drawn frame:\n",
                frames, app.mScript.mHeroes);
    std::printf("drawn frame: median %.3f ms, 95th percentile %.3f ms (target %.0f ms)\n",
                f.mDrawMedian, f.mDrawP95, kDrawTarget);
    std::printf("update: median %.3f ms, 95th percentile %.3f ms, longest %.3f ms (target %.1f "
                "ms)\n",
                f.mUpdateMedian, f.mUpdateP95, f.mUpdateLongest, kUpdateTarget);
}

// The play through the main loop as the game runs it, paced by the real clock.
void RunPaced(ScriptedGame& app, double seconds)
{
    int updates = app.mUpdateCount;
    int frames = app.mFramesDrawn;
    app.RecoverTime();
    double cpu = CpuSeconds();
    Clock::time_point start = Clock::now();
    while (Milliseconds(start) < seconds * 1000.0)
        app.Throttle();
    double wall = Milliseconds(start) / 1000.0;
    double cores = (CpuSeconds() - cpu) / wall;
    std::printf("board in play through the main loop for %.1f s on %d usable cores: %.1f updates "
                "and %.1f frames a second; the process used %.2f cores (target at most %.0f on "
                "two cores)\n",
                wall, UsableCores(), double(app.mUpdateCount - updates) / wall,
                double(app.mFramesDrawn - frames) / wall, cores, kMostCores);
}

} // namespace

// The bombed board with water and a bomb that burns for ever, whose bombs are never taken.
Board* MakeBombedBoard(Game* game)
{
    auto* board = new BenchBoard(game);
    board->Load(kLevel);
    board->mBackground.Load(kBackground);
    board->mHeroStart = kHeroStart;
    board->mWaterLevel = kWaterLine;
    board->mWaterTarget = kWaterLine;
    for (Object* o : ListWalk<Object>(board->mPieces.mList, LIST_SITE))
    {
        if (auto* bomb = dynamic_cast<Bomb*>(o))
        {
            bomb->mFuseLit = true;
            bomb->mFuse = 1000000;
            break;
        }
    }
    return board;
}

namespace {

// A game without board order of its own, holding the board under test.
Game* StartBoard(ScriptedGame& app, int boardId)
{
    auto* game = new Game();
    // Its own update reads the application (the mode, the controls) once it is in the list.
    game->mApp = &app;
    // Past the first board the how-to-play mask has zoomed away before play begins; only the
    // tutorial keeps it over the board.
    if (boardId != BoardId::Tutorial)
        game->mIntroZoom = Game::kIntroZoomEnd;
    app.mGadgets += game;
    Board* board = BoardId::IsValid(boardId) ? MakeBoard(game, boardId) : MakeBombedBoard(game);
    game->mBoard = board;
    game->AddChildGadget(board);
    app.mScript.mBoard = board;
    return game;
}

void EndBoard(ScriptedGame& app, Game* game)
{
    game->Kill();
    app.mGadgets.Cleanup();
    app.mScript.mBoard = nullptr;
}

// Each board in turn, played a while and then timed: one line of the table each.
void RunTable(ScriptedGame& app, int frames, const std::vector<int>& boards)
{
    std::printf("%d timed frames a board after %d updates of play, each one update and one "
                "drawn frame, times in ms (targets: drawn p95 %.0f, update p95 %.1f)\n",
                frames, kWarmUpdates, kDrawTarget, kUpdateTarget);
    std::printf("%-3s %-24s %6s %12s %10s %11s %14s\n", "id", "board", "bombs", "drawn median",
                "drawn p95", "update p95", "update longest");
    app.mScript.mKeepBombs = true;
    for (int id : boards)
    {
        Game* game = StartBoard(app, id);
        for (int update = 0; update < kWarmUpdates; ++update)
        {
            app.mScript.Step(app, update);
            Update(app);
        }
        int bombs = game->mBoard->GetBombCount();
        Figures f = RunTightly(app, frames);
        std::printf("%-3d %-24s %6d %12.3f %10.3f %11.3f %14.3f\n", id, game->mBoard->Name(), bombs,
                    f.mDrawMedian, f.mDrawP95, f.mUpdateP95, f.mUpdateLongest);
        std::fflush(stdout);
        EndBoard(app, game);
    }
}

// The pictures that cover the most pixels a frame, and how many all of them cover.
constexpr int kCensusLines = 14;

void PrintCensus(const DrawCensus& census)
{
    const double frames = std::max(1, census.Frames());
    DrawCensus::Entry sum = census.Sum();
    std::printf("  pixels a frame: %.0f blended, %.0f unblended, %.0f added (%.2f pages), %.0f "
                "primitives\n",
                sum.mBlended / frames, sum.mUnblended / frames, sum.mAdded / frames,
                sum.Total() / frames / double(Graphics::kPageWidth * Graphics::kPageHeight),
                double(sum.mPrimitives) / frames);
    std::printf("  %-11s %-16s %10s %10s %10s %8s\n", "picture", "texture", "blended", "unblended",
                "added", "prims");
    std::vector<DrawCensus::Entry> entries = census.Largest();
    for (size_t i = 0; i < entries.size() && i < size_t(kCensusLines); ++i)
    {
        const DrawCensus::Entry& e = entries[i];
        char size[32];
        std::snprintf(size, sizeof size, "%dx%d", e.mWidth, e.mHeight);
        std::printf("  %-11s %-16s %10.0f %10.0f %10.0f %8.1f\n", e.mTextured ? size : "fill",
                    !e.mTextured        ? ""
                        : e.mPowerOfTwo ? (e.mOpaqueTexture ? "repeat opaque" : "repeat")
                                        : (e.mOpaqueTexture ? "opaque" : "alpha"),
                    e.mBlended / frames, e.mUnblended / frames, e.mAdded / frames,
                    double(e.mPrimitives) / frames);
    }
}

// Each busy board in turn, played a while and then counted.
void RunCensus(ScriptedGame& app, int frames, const std::vector<int>& boards)
{
    app.mScript.mKeepBombs = true;
    DrawCensus census;
    for (int id : boards)
    {
        Game* game = StartBoard(app, id);
        for (int update = 0; update < kWarmUpdates; ++update)
        {
            app.mScript.Step(app, update);
            Update(app);
        }
        census.Reset();
        gG.mCensus = &census;
        for (int frame = 0; frame < frames; ++frame)
        {
            app.mScript.Step(app, frame);
            Update(app);
            Draw(app);
            census.EndFrame();
        }
        gG.mCensus = nullptr;
        std::printf("%d %s, %d bombs, over %d frames:\n", id, game->mBoard->Name(),
                    game->mBoard->GetBombCount(), frames);
        PrintCensus(census);
        std::fflush(stdout);
        EndBoard(app, game);
    }
}

} // namespace

int main(int argc, char** argv)
{
    int frames = argc > 1 ? std::max(0, std::atoi(argv[1])) : kDefaultFrames;
    double pacedSeconds = argc > 2 ? std::max(0.0, std::atof(argv[2])) : kDefaultPacedSeconds;
    const std::string which = argc > 3 ? argv[3] : "";
    const int boardId = which == "showdown"  ? int(BoardId::Showdown)
        : which.empty() || which == "census" ? -1
                                             : std::atoi(which.c_str());
    BenchHome home("/tmp/zub-boardplay-XXXXXX", kSettings);
    if (!home.Made())
        return 1;
    auto app = std::make_unique<ScriptedGame>();
    gApp = app.get();
    app->Initialize();
    app->Load();
    app->Cleanup();
    gRand.Seed(1);

    if (which == "census")
    {
        RunCensus(*app, frames, std::vector<int>(std::begin(kBusyBoards), std::end(kBusyBoards)));
    }
    else if (which == "busy" || which == "all")
    {
        std::vector<int> boards(std::begin(kBusyBoards), std::end(kBusyBoards));
        if (which == "busy" && argc > 4)
        {
            boards.clear();
            for (int arg = 4; arg < argc; ++arg)
                if (BoardId::IsValid(std::atoi(argv[arg])))
                    boards.push_back(std::atoi(argv[arg]));
        }
        if (which == "all")
        {
            boards.clear();
            for (int id = 0; id < BoardId::Count; ++id)
                boards.push_back(id);
        }
        RunTable(*app, frames, boards);
    }
    else
    {
        Game* game = StartBoard(*app, boardId);
        if (frames > 0)
            PrintFigures(*app, frames, RunTightly(*app, frames));
        if (pacedSeconds > 0.0)
            RunPaced(*app, pacedSeconds);
        EndBoard(*app, game);
    }
    app.reset();
    gApp = nullptr;
    SDL_Quit();
    return 0;
}
