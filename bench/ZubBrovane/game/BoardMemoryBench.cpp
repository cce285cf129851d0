// Resident-memory benchmark: the real game in an 800 by 600 window (run it under Xvfb) starts
// at the title, then plays a normal game board after board, each board drawn for some frames
// so its pictures reach the renderer, then passed over as its own end passes it; a game that
// reaches its end is followed by a new one. It prints the resident memory (VmRSS) and its peak
// (VmHWM) at the title, after the first board and after every tenth, and at the end. Target:
// after forty boards no higher than after one, and at most 120 MB. With "floor" it opens only
// the window and its OpenGL context and prints what they take alone. Each figure is followed by
// where the resident memory lies: the heap (and how much of it is in use), other anonymous
// memory (large blocks such as the renderer's textures and frame buffers) and mapped files
// (mostly the software renderer's own code, which the floor holds too).
// Usage: BoardMemoryBench [boards] [frames a board] | floor
#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "ZubBrovaneApp.h"
#include "game/Board.h"
#include "game/Game.h"
#include "game/GameModeState.h"
#include "gfx/Graphics.h"

namespace {

constexpr const char* kSettings = "DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\n"
                                  "DX::ColorDepth=32\r\nDX::Fullscreen=false\r\n";
constexpr int kDefaultBoards = 40;
constexpr int kDefaultFrames = 120;
constexpr int kTitleFrames = 60;
// A board gives way to the next within this many updates of being passed over.
constexpr int kBoardChange = 3000;
constexpr int kReportEvery = 10;
constexpr double kMostMegabytes = 120.0;
constexpr int kFloorWidth = 800;
constexpr int kFloorHeight = 600;
constexpr int kFloorFrames = 60;
constexpr int kFloorTexture = 1024;
constexpr unsigned char kGrey = 128;

// VmRSS and VmHWM of this process, in megabytes.
struct Resident
{
    double mNow = 0.0;
    double mPeak = 0.0;
};

double Field(const std::string& line)
{
    return std::atof(line.c_str() + line.find(':') + 1) / 1024.0;
}

Resident ReadResident()
{
    Resident r;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind("VmRSS:", 0) == 0)
            r.mNow = Field(line);
        else if (line.rfind("VmHWM:", 0) == 0)
            r.mPeak = Field(line);
    }
    return r;
}

// Resident megabytes of the heap, of other anonymous mappings and of mapped files.
struct Split
{
    double mHeap = 0.0;
    double mAnonymous = 0.0;
    double mFiles = 0.0;
};

Split ReadSplit()
{
    Split split;
    std::ifstream smaps("/proc/self/smaps");
    std::string mapping;
    for (std::string line; std::getline(smaps, line);)
    {
        // A mapping's first line starts with its address range; its fields follow.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
            line.find('-') != std::string::npos && line.find(':') > line.find('-'))
        {
            mapping = line;
            continue;
        }
        if (line.rfind("Rss:", 0) != 0)
            continue;
        const double megabytes = Field(line);
        if (mapping.find("[heap]") != std::string::npos)
            split.mHeap += megabytes;
        else if (mapping.find('/') != std::string::npos)
            split.mFiles += megabytes;
        else
            split.mAnonymous += megabytes;
    }
    return split;
}

void Print(const char* when, int boards, size_t devices)
{
    Resident r = ReadResident();
    std::printf("%-28s boards %3d: resident %6.1f MB, peak %6.1f MB, textures and strips %zu\n",
                when, boards, r.mNow, r.mPeak, devices);
    const Split split = ReadSplit();
    const struct mallinfo2 heap = mallinfo2();
    std::printf("%-28s of which heap %.1f MB (%.1f MB in use), other anonymous %.1f MB, mapped "
                "files %.1f MB\n",
                "", split.mHeap, double(heap.uordblks) / (1024.0 * 1024.0), split.mAnonymous,
                split.mFiles);
    std::fflush(stdout);
}

// A grey page-sized picture on a power-of-two texture, blended over the page for some frames,
// then deleted.
void DrawPagePicture()
{
    std::vector<unsigned char> pixels(size_t(kFloorWidth) * kFloorHeight * 4, kGrey);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kFloorTexture, kFloorTexture, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, nullptr);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kFloorWidth, kFloorHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
    glOrtho(0.0, kFloorWidth, kFloorHeight, 0.0, -1.0, 1.0);
    glEnable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    const float u = float(kFloorWidth) / float(kFloorTexture);
    const float v = float(kFloorHeight) / float(kFloorTexture);
    for (int frame = 0; frame < kFloorFrames; ++frame)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        glBegin(GL_QUADS);
        glTexCoord2f(0.0f, 0.0f);
        glVertex2f(0.0f, 0.0f);
        glTexCoord2f(u, 0.0f);
        glVertex2f(float(kFloorWidth), 0.0f);
        glTexCoord2f(u, v);
        glVertex2f(float(kFloorWidth), float(kFloorHeight));
        glTexCoord2f(0.0f, v);
        glVertex2f(0.0f, float(kFloorHeight));
        glEnd();
        SDL_GL_SwapBuffers();
    }
    glDeleteTextures(1, &name);
}

// The window and its OpenGL context, cleared and shown a few times, and nothing else.
int Floor()
{
    if (SDL_Init(SDL_INIT_VIDEO) < 0)
        return 1;
    if (!SDL_SetVideoMode(kFloorWidth, kFloorHeight, 32, SDL_OPENGL))
        return 1;
    for (int frame = 0; frame < kFloorFrames; ++frame)
    {
        glClear(GL_COLOR_BUFFER_BIT);
        SDL_GL_SwapBuffers();
    }
    Print("window and context alone", 0, 0);
    DrawPagePicture();
    Print("the same once it has drawn", 0, 0);
    SDL_Quit();
    return 0;
}

// One update and one drawn frame as the main loop runs them.
void Step(ZubBrovaneApp& app)
{
    ++app.mUpdateCount;
    app.AppUpdate();
    app.Update();
    app.ThreadSafety(true);
    app.PreRender();
    app.Render();
    app.PostRender();
    app.ThreadSafety(false);
    gG.Show();
}

void Run(ZubBrovaneApp& app, int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        Step(app);
}

// Passes the board over as its own end does and runs until the next one is up (or the game
// has ended); false when it never gave way.
bool NextBoard(ZubBrovaneApp& app)
{
    const int index = app.mGame->mLevelIndex;
    app.mGame->mBoard->SkipBoard();
    for (int i = 0; i < kBoardChange; ++i)
    {
        Step(app);
        if (!app.mGame || app.mGame->mLevelIndex != index)
            return true;
    }
    return false;
}

int PlayBoards(int boards, int frames)
{
    auto app = std::make_unique<ZubBrovaneApp>();
    gApp = app.get();
    app->Initialize();
    app->Load();
    app->mLoaded = true;
    app->mLoadCompletePending = true;
    Run(*app, kTitleFrames);
    Print("at the title", 0, gG.DeviceCount());
    int played = 0;
    while (played < boards)
    {
        if (!app->mGame)
        {
            app->GoGame(GameMode::Normal);
            if (!app->mGame)
                return 1;
        }
        Run(*app, frames);
        ++played;
        if (played == 1 || played % kReportEvery == 0)
            Print("after play of", played, gG.DeviceCount());
        if (!NextBoard(*app))
        {
            std::printf("board %d never gave way\n", app->mGame->mBoardId);
            return 1;
        }
    }
    Run(*app, kTitleFrames);
    Print("at the end", played, gG.DeviceCount());
    std::printf("target: after %d boards no higher than after one, and at most %.0f MB\n", boards,
                kMostMegabytes);
    app->Cleanup();
    app->mGadgets.Cleanup();
    app.reset();
    gApp = nullptr;
    SDL_Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::string(argv[1]) == "floor")
        return Floor();
    int boards = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultBoards;
    int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultFrames;
    BenchHome home("/tmp/zub-boardmemory-XXXXXX", kSettings);
    if (!home.Made())
        return 1;
    return PlayBoards(boards, frames);
}
