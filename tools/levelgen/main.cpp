// levelgen: writes a stand-in level file under "levels" in the resource folder for every
// board whose own level file is not among the hand-written ones, laid out around the board's
// hero start. A stand-in is written only when its bytes change, so the same input always
// leaves the same files.
#include "StandInLevel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "io/Files.h"
#include "io/Registry.h"
#include "resources/ResourceTable.h"

namespace {

namespace fs = std::filesystem;

struct BoardLevel
{
    const char* mLevel;
    Point mHeroStart;
};

// In board id order, 0 (the tutorial) to 40 (the showdown): each board's level file and the
// place where its ship brings the hero.
const BoardLevel kBoards[] = {
    {"levels\\tutorial.dat", {400, 300}},        {"levels\\learntoplay.dat", {400, 430}},
    {"levels\\runzubrun.dat", {400, 320}},       {"levels\\haywire.dat", {689, 439}},
    {"levels\\closeencounters.dat", {209, 272}}, {"levels\\popdarts.dat", {398, 240}},
    {"levels\\orbital.dat", {400, 330}},         {"levels\\torpedorun.dat", {400, 302}},
    {"levels\\daredevil.dat", {322, 441}},       {"levels\\theropes.dat", {400, 300}},
    {"levels\\mysteriousforces.dat", {400, 47}}, {"levels\\bombed.dat", {400, 465}},
    {"levels\\ballsofsteel.dat", {400, 445}},    {"levels\\fire.dat", {50, 452}},
    {"levels\\hothail.dat", {400, 452}},         {"levels\\sauna.dat", {350, 330}},
    {"levels\\daredevil2.dat", {400, 45}},       {"levels\\heavy.dat", {400, 430}},
    {"levels\\mostlyharmless.dat", {400, 345}},  {"levels\\spotlight.dat", {50, 450}},
    {"levels\\rubblerouser.dat", {26, 407}},     {"levels\\haywire2.dat", {400, 50}},
    {"levels\\elevators.dat", {400, 30}},        {"Levels\\TheWinds.dat", {70, 20}},
    {"levels\\daredevil3.dat", {400, 260}},      {"levels\\itsspreading.dat", {400, 430}},
    {"levels\\reptilia.dat", {400, 40}},         {"levels\\Barrel.dat", {75, 20}},
    {"levels\\sendintheclones.dat", {729, 459}}, {"levels\\FreezerBurn.dat", {80, 420}},
    {"levels\\therescue.dat", {400, 30}},        {"levels\\Copycat.dat", {50, 450}},
    {"levels\\daredevil4.dat", {400, 30}},       {"levels\\monsoon.dat", {59, 32}},
    {"Levels\\VanishingAct.dat", {400, 235}},    {"levels\\phages.dat", {400, 435}},
    {"levels\\smartdarts.dat", {400, 70}},       {"Levels\\shakedown.dat", {70, 440}},
    {"Levels\\spincycle.dat", {740, 420}},       {"levels\\mothership.dat", {400, 325}},
    {"levels\\showdown.dat", {400, 430}},
};

// The store's entries as its file holds them.
std::string FileText(const Registry& level)
{
    std::string text;
    for (const auto& entry : level.Entries())
        text += std::string(entry->mName) + "=" + std::string(entry->mValue) + "\r\n";
    return text;
}

std::string Bytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The hand-written level files' names in lower case, as the build copies them.
std::set<std::string> HandWritten(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
    {
        std::string name = entry.path().filename().string();
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        names.insert(name);
    }
    return names;
}

bool WriteIfChanged(const fs::path& file, const std::string& text)
{
    if (fs::exists(file) && Bytes(file) == text)
        return true;
    MakeDirectory(file.string().c_str());
    return WriteWholeFile(file.string().c_str(), text.data(), text.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: levelgen RESOURCE_DIR HANDWRITTEN_LEVEL_DIR\n");
        return 2;
    }
    const fs::path resources = argv[1];
    const std::set<std::string> handwritten = HandWritten(argv[2]);
    for (const BoardLevel& board : kBoards)
    {
        // Named as the resource loader finds it: in lower case below the resource folder.
        std::string file = GeneratedFileName(board.mLevel, "");
        if (handwritten.count(fs::path(file).filename().string()))
            continue;
        Registry level;
        WriteStandInLevel(board.mHeroStart, level);
        if (!WriteIfChanged(resources / file, FileText(level)))
            return 1;
    }
    return 0;
}
