// Breeding-pulse benchmark: the contagious board, made as the game makes it in an 800 by 600
// window (run it under Xvfb), is played with the hero standing where he arrives until the
// board holds all the bombs it breeds; that is done again on a fresh board for some rounds.
// Every update is timed by itself; the updates in which bombs are born are the breeding
// pulses. It prints each pulse's births and time, round by round, then the median and the
// longest breeding pulse, the longest of the first round apart (its bombs take memory the
// process has never used, as on a player's first visit to the board), and the 95th
// percentile of the other updates. Target: every update, a breeding pulse
// of twenty new bombs too, within 0.2 ms.
// Usage: BreedingPulseBench [rounds] [updates a round]
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "BenchSetup.h"
#include "ZubBrovaneApp.h"
#include "boards/BoardMaker.h"
#include "core/Random.h"
#include "game/Board.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/ControlStates.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "gfx/TextureSpline.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kSettings = "DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\n"
                                  "DX::ColorDepth=32\r\nDX::Fullscreen=false\r\n";
constexpr int kDefaultRounds = 10;
// Long enough for the board to breed up to its cap.
constexpr int kDefaultUpdates = 2000;
constexpr double kBudgetMs = 0.2;

struct Pulse
{
    int mBirths = 0;
    double mMs = 0.0;
};

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

double Percentile(std::vector<double> times, double fraction)
{
    if (times.empty())
        return 0.0;
    std::sort(times.begin(), times.end());
    return times[std::min(times.size() - 1, size_t(fraction * double(times.size())))];
}

// One update of the application as the main loop runs it.
void Update(ZubBrovaneApp& app)
{
    ++app.mUpdateCount;
    app.mGadgets.Update();
    app.mObjects.Update();
}

size_t StripBytes(const TextureSpline& strip)
{
    return strip.mLines.capacity() * sizeof(Line) +
        size_t(strip.mVertexBuffer.mCount) * sizeof(Vertex2DD);
}

// What a level piece takes: the object itself and the lines and vertices its strip holds.
void ReportPieceMemory(Board& board)
{
    size_t stripped = 0;
    size_t strips = 0;
    for (Object* o : ListWalk<Object>(board.mPieces.mList, LIST_SITE))
    {
        auto* piece = static_cast<GameObject*>(o);
        if (piece->mType == PieceType::Bomb || piece->mType == PieceType::Wall)
            continue;
        ++stripped;
        strips += StripBytes(piece->mSpline);
    }
    Bomb bomb;
    bomb.mPoints.push_back(Point(400.0f, 300.0f));
    bomb.Generate();
    std::printf("a bomb takes %zu bytes, its strip %zu bytes more; the board's %zu pieces with "
                "a strip hold %zu bytes of strip each on average\n",
                sizeof(Bomb), StripBytes(bomb.mSpline), stripped, stripped ? strips / stripped : 0);
}

// A hero waits where he arrives until the player first moves; one hop brings him into play,
// so that the board starts to breed.
void StirTheHero(ZubBrovaneApp& app, Board* board)
{
    const bool hop = board->mHero && !board->mHero->mHasMoved;
    app.mControlChanged[Control::Jump] = hop != app.mControlPressed[Control::Jump];
    app.mControlPressed[Control::Jump] = hop;
}

// A fresh game holding a fresh contagious board, played for `updates` updates: the breeding
// pulses go to `pulses`, every other update's time to `others`.
void PlayRound(ZubBrovaneApp& app, int updates, std::vector<Pulse>& pulses,
               std::vector<double>& others, bool reportPieces)
{
    auto* game = new Game();
    game->mApp = &app;
    game->mIntroZoom = Game::kIntroZoomEnd;
    app.mGadgets += game;
    Board* board = MakeBoard(game, BoardId::ItsSpreading);
    game->mBoard = board;
    game->AddChildGadget(board);
    for (int i = 0; i < updates; ++i)
    {
        StirTheHero(app, board);
        const int before = board->GetBombCount();
        Clock::time_point start = Clock::now();
        Update(app);
        const double ms = Milliseconds(start);
        const int births = board->GetBombCount() - before;
        if (births > 0)
            pulses.push_back(Pulse{births, ms});
        else
            others.push_back(ms);
    }
    if (reportPieces)
        ReportPieceMemory(*board);
    game->Kill();
    app.mGadgets.Update();
}

void Report(const std::vector<std::vector<Pulse>>& rounds, const std::vector<double>& others)
{
    std::vector<double> times;
    double longest = 0.0;
    double firstLongest = 0.0;
    for (size_t round = 0; round < rounds.size(); ++round)
    {
        std::printf("round %2zu, new bombs in ms:", round + 1);
        for (const Pulse& p : rounds[round])
        {
            std::printf(" %d in %.3f", p.mBirths, p.mMs);
            times.push_back(p.mMs);
            longest = std::max(longest, p.mMs);
            if (round == 0)
                firstLongest = longest;
        }
        std::printf("\n");
    }
    std::printf("breeding pulses: %zu, median %.3f ms, longest %.3f ms, longest of the first "
                "round (the process's first board) %.3f ms (target %.1f ms)\n",
                times.size(), Percentile(times, 0.5), longest, firstLongest, kBudgetMs);
    std::printf("other updates: median %.3f ms, 95th percentile %.3f ms\n", Percentile(others, 0.5),
                Percentile(others, 0.95));
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
    const int updates = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultUpdates;
    BenchHome home("/tmp/zub-breeding-XXXXXX", kSettings);
    if (!home.Made())
        return 1;
    auto app = std::make_unique<ZubBrovaneApp>();
    gApp = app.get();
    app->Initialize();
    app->Load();
    app->Cleanup();
    gRand.Seed(1);
    std::vector<std::vector<Pulse>> pulses(static_cast<size_t>(rounds));
    std::vector<double> others;
    for (std::vector<Pulse>& round : pulses)
        PlayRound(*app, updates, round, others, &round == &pulses.back());
    Report(pulses, others);
    app->mGadgets.Cleanup();
    app.reset();
    gApp = nullptr;
    SDL_Quit();
    return 0;
}
