// What the game's benchmarks share: a private per-user folder for the run (so a benchmark
// never reads or writes the user's settings), sound sent to SDL's dummy driver, and the
// generated resources found next to the program unless the environment names others.
#pragma once

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

class BenchHome
{
public:
    // A fresh folder from a mkdtemp pattern becomes the home and the data home; the settings
    // text, when given, is the game's settings file there.
    explicit BenchHome(std::string pattern, const char* settings = nullptr)
        : mFolder(std::move(pattern))
    {
        if (!mkdtemp(mFolder.data()))
        {
            perror("mkdtemp");
            mFolder.clear();
            return;
        }
        std::string data = mFolder + "/data";
        setenv("HOME", mFolder.c_str(), 1);
        setenv("XDG_DATA_HOME", data.c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        FindResources();
        if (!settings)
            return;
        std::filesystem::path game = std::filesystem::path(data) / "Moltarken" / "Zub Brovane";
        std::filesystem::create_directories(game);
        std::ofstream(game / "config.cfg") << settings;
    }
    ~BenchHome()
    {
        std::error_code ignored;
        if (!mFolder.empty())
            std::filesystem::remove_all(mFolder, ignored);
    }
    BenchHome(const BenchHome&) = delete;
    BenchHome& operator=(const BenchHome&) = delete;

    bool Made() const { return !mFolder.empty(); }

private:
    // The resources built next to this program, unless the environment names others.
    static void FindResources()
    {
        char exe[PATH_MAX] = {};
        ssize_t length = readlink("/proc/self/exe", exe, sizeof exe - 1);
        if (length <= 0)
            return;
        std::string folder(exe, size_t(length));
        folder = folder.substr(0, folder.rfind('/'));
        setenv("ZUB_RESOURCES", (folder + "/../ZubBrovane/resources").c_str(), 0);
    }

    std::string mFolder;
};
