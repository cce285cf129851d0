// Review.cpp: sndreview <resource folder> <output folder> — renders each song of the
// module once round (through libopenmpt, as the game plays it) and a sampler of every
// effect (decoded from the generated files) to WAV, and prints length, peak and RMS of
// each so that levels and loops can be checked without listening.
#include <libopenmpt/libopenmpt.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include "Composer.h"
#include "EffectRecipes.h"
#include "Generator.h"
#include "OggReader.h"
#include "Songs.h"
#include "WavWriter.h"
#include "io/Files.h"
#include "resources/ResourceTable.h"

namespace {

// Every rendering and measurement assumes this rate, including the seconds Measure reports.
constexpr int kReviewRate = 44100;
constexpr int kChunkFrames = 441; // position checks every 10 ms
constexpr double kLongestSongSeconds = 300.0;
constexpr float kSamplerGapSeconds = 0.3f;
constexpr int kLoopPasses = 3; // loops repeat in the sampler so seams can be heard

struct Level
{
    double seconds;
    float peak;
    float rms;
};

Level Measure(const std::vector<float>& samples, int channels)
{
    double sum = 0.0;
    float peak = 0.0f;
    for (float s : samples)
    {
        peak = std::max(peak, std::fabs(s));
        sum += static_cast<double>(s) * s;
    }
    const double count = std::max<std::size_t>(samples.size(), 1);
    return {static_cast<double>(samples.size()) / channels / kReviewRate, peak,
            static_cast<float>(std::sqrt(sum / count))};
}

// The wrap-around step of a loop beside the typical (RMS) step inside it: a click stands far
// above 1, a clean seam is no different from the steps around it.
float SeamRatio(const std::vector<float>& samples)
{
    double sum = 0.0;
    for (std::size_t i = 1; i < samples.size(); ++i)
    {
        const double step = samples[i] - samples[i - 1];
        sum += step * step;
    }
    // Fewer than two samples, or a constant signal, has no typical step, so the ratio is reported
    // as 0.
    if (samples.size() < 2 || sum <= 0.0)
        return 0.0f;
    const double typical = std::sqrt(sum / (samples.size() - 1));
    // With a typical step of 0.01, a last sample of 0.3 wrapping to a first of 0.5 gives a ratio
    // of 20.
    return static_cast<float>(std::fabs(samples.front() - samples.back()) / typical);
}

// Reads the whole file as raw bytes. A missing or unreadable file throws with its path.
std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Converts the samples to 16-bit PCM at the review rate and writes the WAV in one piece. A failed
// write throws.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples, int channels)
{
    const std::vector<unsigned char> bytes = EncodeWav(ToPcm16(samples), channels, kReviewRate);
    if (!WriteWholeFile(path.string().c_str(), bytes.data(), bytes.size()))
        throw std::runtime_error("cannot write " + path.string());
}

// One pass of the song from its first order until the module jumps backwards.
std::vector<float> RenderSong(const std::string& moduleBytes, const SongPlacement& song,
                              int& jumpedTo)
{
    std::istringstream stream(moduleBytes);
    openmpt::module module(stream);
    // A repeat count of -1 makes libopenmpt repeat forever, so the song's own backward jump never
    // stops playback. The jump is detected from the position instead.
    module.set_repeat_count(-1);
    module.set_position_order_row(song.firstOrder, 0);
    std::vector<float> samples;
    std::vector<float> chunk(kChunkFrames * 2);
    int lastOrder = song.firstOrder, lastRow = 0;
    jumpedTo = -1;
    // The cap is 300 s of stereo floats, 26,460,000 values. It ends a song that never jumps back,
    // and jumpedTo then stays -1.
    while (samples.size() < kLongestSongSeconds * kReviewRate * 2)
    {
        module.read_interleaved_stereo(kReviewRate, kChunkFrames, chunk.data());
        // The whole chunk is kept even when it crosses the jump, so the recording can run up to 10
        // ms past the loop point.
        samples.insert(samples.end(), chunk.begin(), chunk.end());
        const int order = module.get_current_order(), row = module.get_current_row();
        // A position earlier than the last one seen, by order or by row within the same order,
        // means the module jumped back.
        if (order < lastOrder || (order == lastOrder && row < lastRow))
        {
            jumpedTo = order;
            break;
        }
        lastOrder = order;
        lastRow = row;
    }
    return samples;
}

void ReviewSongs(const std::filesystem::path& resources, const std::filesystem::path& out)
{
    const std::string moduleBytes = ReadAll(resources / GeneratedFileName(kSongFileName, ""));
    // The placements are recomposed here, not read from the folder. They only match a module
    // generated from the same songs.
    for (const SongPlacement& song : Compose(GameSongs()).songs)
    {
        int jumpedTo = -1;
        const std::vector<float> samples = RenderSong(moduleBytes, song, jumpedTo);
        const Level level = Measure(samples, 2);
        // The last order is firstOrder + orderCount - 1: a song starting at order 5 with 3 orders
        // prints 5-7.
        std::printf("song %-20s orders %2d-%2d  %6.1f s  peak %.3f  rms %.3f  loops to order %d\n",
                    song.name.c_str(), song.firstOrder, song.firstOrder + song.orderCount - 1,
                    level.seconds, level.peak, level.rms, jumpedTo);
        std::string file = "song-" + song.name + ".wav";
        // A song named "night sky" is saved as song-night-sky.wav.
        std::replace(file.begin(), file.end(), ' ', '-');
        WriteWav(out / file, samples, 2);
    }
}

void ReviewEffects(const std::filesystem::path& resources, const std::filesystem::path& out)
{
    std::vector<float> sampler;
    // A gap of 0.3 s (13230 frames of silence) follows each effect in the sampler.
    const std::vector<float> gap(static_cast<std::size_t>(kSamplerGapSeconds * kReviewRate), 0.0f);
    for (const EffectRecipe& recipe : EffectRecipes())
    {
        const std::string bytes = ReadAll(resources / GeneratedFileName(recipe.name, ".ogg"));
        const std::vector<float> samples =
            DecodeOggSamples(std::vector<unsigned char>(bytes.begin(), bytes.end()));
        // An undecodable file stops the review instead of showing up as a silent effect.
        if (samples.empty())
            throw std::runtime_error(std::string(recipe.name) + " does not decode");
        const Level level = Measure(samples, 1);
        const bool loops = recipe.playback == Playback::Loop;
        std::printf("effect %-30s %5.2f s  peak %.3f  rms %.3f", recipe.name, level.seconds,
                    level.peak, level.rms);
        if (loops)
            std::printf("  loop seam %.2f of a typical step", SeamRatio(samples));
        std::printf("\n");
        // Loops are placed three times back to back, so their seam is heard twice. One-shots are
        // placed once.
        for (int pass = 0; pass < (loops ? kLoopPasses : 1); ++pass)
            sampler.insert(sampler.end(), samples.begin(), samples.end());
        sampler.insert(sampler.end(), gap.begin(), gap.end());
    }
    WriteWav(out / "sampler.wav", sampler, 1);
}

} // namespace

int main(int argc, char** argv)
{
    // Exits with 2 for wrong usage, 1 for any exception caught below, and 0 on success.
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: %s <resource folder> <output folder>\n", argv[0]);
        return 2;
    }
    try
    {
        // Creates the output folder and its parents. Effects are reviewed before songs, so a
        // missing effect file stops the run before any song is rendered.
        std::filesystem::create_directories(argv[2]);
        ReviewEffects(argv[1], argv[2]);
        ReviewSongs(argv[1], argv[2]);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "sndreview: %s\n", e.what());
        return 1;
    }
    return 0;
}
