// FuzzSeeds: writes the seed files of the fuzz targets whose formats are binary or
// generated, from the game's generated resources, the framework's own writers and the audio
// tests' sound makers, so that no hand-made binary file is kept. Usage: FuzzSeeds RESOURCE_FOLDER SEED_FOLDER
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AudioFixtures.h"
#include "FontFileBytes.h"
#include "PictureBytes.h"
#include "gfx/Image.h"

namespace fs = std::filesystem;

namespace {

constexpr int kCachedSide = 8;
const unsigned char kExtraData[] = {1, 2, 3, 4, 5};
// A small paletted picture: four colours, the last one see-through.
constexpr int kGifSide = 4;
constexpr int kGifTransparent = 3;
// The sounds are kept short, so that each seed is small.
constexpr int kSeedRate = 8000;
constexpr int kOggRate = 22050;
constexpr float kToneHz = 440.0f;
constexpr float kToneSeconds = 0.05f;

void WriteBytes(const fs::path& path, const std::vector<unsigned char>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A corner of the first generated picture; empty when there is none.
Image GeneratedCorner(const fs::path& resources)
{
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(resources / "textures"))
        if (entry.path().extension() == ".png")
            pictures.push_back(entry.path());
    Image corner;
    if (pictures.empty())
        return corner;
    std::sort(pictures.begin(), pictures.end());
    Image whole;
    whole.LoadBits(pictures.front().c_str());
    corner.Copy(&whole, 0, 0, kCachedSide, kCachedSide);
    return corner;
}

// The corner as a dump and as a dump with extra data.
bool WriteCachedSeeds(Image corner, const fs::path& seeds)
{
    bool ok = corner.Cache((seeds / "corner.cached").c_str());
    corner.SetExtraData(kExtraData, sizeof kExtraData);
    return corner.Cache((seeds / "extra.cached").c_str()) && ok;
}

// The corner as a PNG and as a plain and a progressive JPEG, and a small GIF with a
// see-through colour, plain and interlaced.
void WritePictureSeeds(const Image& corner, const fs::path& seeds)
{
    WriteBytes(seeds / "corner.png", PngBytes(corner));
    WriteBytes(seeds / "corner.jpg", JpegBytes(corner));
    WriteBytes(seeds / "progressive.jpg", JpegBytes(corner, true));
    const std::vector<Rgba> palette = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {0, 0, 0, 255}};
    std::vector<unsigned char> indices(kGifSide * kGifSide);
    for (size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<unsigned char>(i % palette.size());
    WriteBytes(seeds / "paletted.gif",
               GifBytes(kGifSide, kGifSide, indices, palette, kGifTransparent));
    WriteBytes(seeds / "interlaced.gif",
               GifBytes(kGifSide, kGifSide, indices, palette, kGifTransparent, true));
}

// Small sounds: a short WAV tone in mono and in stereo, a short Ogg Vorbis tone, and a
// module of one pattern with a note in two of its channels, played from two orders.
void WriteSoundSeeds(const fs::path& seeds)
{
    using namespace audiofixtures;
    const std::vector<int16_t> mono = {0, 9000, 16000, 9000, 0, -9000, -16000, -9000};
    std::vector<int16_t> stereo;
    for (int16_t sample : mono)
        stereo.insert(stereo.end(), {sample, int16_t(-sample)});
    WriteBytes(seeds / "WavFileFuzz" / "mono.wav", MakeWav(mono, 1, kSeedRate));
    WriteBytes(seeds / "WavFileFuzz" / "stereo.wav", MakeWav(stereo, 2, kSeedRate));
    WriteBytes(seeds / "OggFileFuzz" / "tone.ogg", MakeOggTone(kToneHz, kToneSeconds, kOggRate));
    ModPattern notes;
    notes.mNote[0] = notes.mNote[2] = true;
    WriteBytes(seeds / "TrackerModuleFuzz" / "notes.mod", MakeModule({0, 0}, {notes}));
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
    for (const char* target :
         {"CachedImageFuzz", "FontGlyphFileFuzz", "FontDescriptionFuzz", "LevelFileFuzz",
          "ParseXMLFuzz", "PictureFileFuzz", "WavFileFuzz", "OggFileFuzz", "TrackerModuleFuzz"})
        fs::create_directories(seeds / target);
    WriteGlyphFileSeeds(seeds / "FontGlyphFileFuzz");
    WriteSoundSeeds(seeds);
    const Image corner = GeneratedCorner(resources);
    if (corner.HasPixels())
        WritePictureSeeds(corner, seeds / "PictureFileFuzz");
    if (!corner.HasPixels() || !WriteCachedSeeds(corner, seeds / "CachedImageFuzz") ||
        !CopyGeneratedSeeds(resources, seeds))
    {
        std::fprintf(stderr, "FuzzSeeds: the generated resources in %s are incomplete\n", argv[1]);
        return 1;
    }
    return 0;
}
