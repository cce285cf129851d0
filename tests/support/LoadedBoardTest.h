// LoadedBoardTest: the base of drawing tests that play one board at a time on the shared
// loaded application, on the board's own level, and keep screenshots for a person to look at.
// Header-only, as LoadedAppTest is: both need the test program's own resource folder.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <memory>
#include <string>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "game/Board.h"

class LoadedBoardTest : public LoadedAppTest
{
protected:
    // The board of an id in play with its iris open and its hero arrived.
    template <class B>
    B& Play(int id)
    {
        mPlay = std::make_unique<BoardHarness>(id, 1, &**sApp);
        mPlay->mBoard->mIrisOpening = false;
        EXPECT_TRUE(mPlay->ArriveHero());
        return *static_cast<B*>(mPlay->mBoard);
    }
    // Writes the frame into the review folder next to the test program.
    static void Save(const FrameCapture& frame, const char* name)
    {
        EXPECT_TRUE(frame.Save((ReviewFolder() / name).c_str()));
    }

    std::unique_ptr<BoardHarness> mPlay;

private:
    static std::filesystem::path ReviewFolder()
    {
        char exe[PATH_MAX] = {};
        const ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
        const std::filesystem::path folder =
            std::filesystem::path(std::string(exe, size_t(std::max<ssize_t>(length, 0))))
                .parent_path() /
            "review";
        std::filesystem::create_directories(folder);
        return folder;
    }
};
