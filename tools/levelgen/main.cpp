// levelgen: writes a stand-in level file under "levels" in the resource folder for every
// board of the board table whose own level file is not among the hand-written ones, laid out
// around the board's hero start. A stand-in is written only when its bytes change, so the
// same input always leaves the same files.
#include "StandInLevel.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "boards/BoardTable.h"
#include "io/Files.h"
#include "io/Registry.h"
#include "resources/ResourceTable.h"

namespace {

namespace fs = std::filesystem;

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
    for (int id = 0; id < BoardId::Count; ++id)
    {
        const BoardEntry& board = BoardEntryOf(id);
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
