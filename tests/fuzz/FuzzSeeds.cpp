// FuzzSeeds: writes the seed files of the fuzz targets whose formats are binary or
// generated, from the game's generated resources and the framework's own writers, so that
// no hand-made binary file is kept. Usage: FuzzSeeds RESOURCE_FOLDER SEED_FOLDER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FontFileBytes.h"
#include "gfx/Image.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCachedSide = 8;
const unsigned char kExtraData[] = {1, 2, 3, 4, 5};

void WriteBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A corner of the first generated picture, as a dump and as a dump with extra data.
bool WriteCachedSeeds(const fs::path& resources, const fs::path& seeds)
{
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(resources / "textures"))
        if (entry.path().extension() == ".png")
            pictures.push_back(entry.path());
    if (pictures.empty())
        return false;
    std::sort(pictures.begin(), pictures.end());
    Image whole;
    whole.LoadBits(pictures.front().c_str());
    Image corner;
    corner.Copy(&whole, 0, 0, kCachedSide, kCachedSide);
    bool ok = corner.Cache((seeds / "corner.cached").c_str());
    corner.SetExtraData(kExtraData, sizeof kExtraData);
    return corner.Cache((seeds / "extra.cached").c_str()) && ok;
}

void WriteGlyphFileSeeds(const fs::path& seeds)
{
    WriteBytes(seeds / "empty.font", GlyphFileBytes({}));
    WriteBytes(seeds / "glyphs.font",
               GlyphFileBytes({{'a', 9.0f, 3, 4}, {'b', 4.0f, 0, 0}, {' ', 5.0f, 0, 0}}));
}

// The generated fonts' descriptions, levels and jukebox, as they are.
bool CopyGeneratedSeeds(const fs::path& resources, const fs::path& seeds)
{
    std::error_code error;
    const auto copy = [&error](const fs::path& from, const fs::path& to) {
        if (!error)
            fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
    };
    for (const auto& entry : fs::directory_iterator(resources / "fonts", error))
        copy(entry.path() / "font.description",
             seeds / "FontDescriptionFuzz" / (entry.path().filename().string() + ".description"));
    for (const auto& entry : fs::directory_iterator(resources / "levels", error))
        copy(entry.path(), seeds / "LevelFileFuzz" / entry.path().filename());
    copy(resources / "music" / "jukebox.xml", seeds / "ParseXMLFuzz" / "jukebox.xml");
    return !error;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s RESOURCE_FOLDER SEED_FOLDER\n", argv[0]);
        return 2;
    }
    const fs::path resources = argv[1];
    const fs::path seeds = argv[2];
    for (const char* target : {"CachedImageFuzz", "FontGlyphFileFuzz", "FontDescriptionFuzz",
                               "LevelFileFuzz", "ParseXMLFuzz"})
        fs::create_directories(seeds / target);
    WriteGlyphFileSeeds(seeds / "FontGlyphFileFuzz");
    if (!WriteCachedSeeds(resources, seeds / "CachedImageFuzz") ||
        !CopyGeneratedSeeds(resources, seeds))
    {
        std::fprintf(stderr, "FuzzSeeds: the generated resources in %s are incomplete\n", argv[1]);
        return 1;
    }
    return 0;
}
