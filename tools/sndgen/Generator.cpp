// Generator.cpp: the build's sound and music step. Every file is saved through the game's
// whole-file writer, so an interrupted build never leaves half a file.
#include "Generator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "Composer.h"
#include "EffectRecipes.h"
#include "Jukebox.h"
#include "OggReader.h"
#include "OggWriter.h"
#include "Songs.h"
#include "io/Files.h"
#include "resources/ResourceTable.h"

namespace {

constexpr int kEffectRate = 44100;
constexpr float kEffectPeak = 0.89f; // about -1 dB: the encoder's ripple stays below full scale
constexpr float kLoopCrossfadeSeconds = 0.1f;
// Silence around a one-shot: the encoder smears a sharp attack a few milliseconds back
// and ripples at the stream's end; with room on both sides the file still starts and ends
// at rest. The lead stays under one short Vorbis block, too little to hear as a delay.
constexpr float kLeadSilenceSeconds = 0.006f;
constexpr float kTailSilenceSeconds = 0.02f;
constexpr float kDecodedPeakLimit = 0.97f; // what the player hears must never reach full scale
constexpr int kEncodeAttempts = 4;

// Bytes is any contiguous container of bytes (the encoders' vectors, the jukebox's text).
template <typename Bytes>
void SaveWhole(const std::filesystem::path& path, const Bytes& bytes)
{
    const std::string name = path.string();
    MakeDirectory(name.c_str());
    if (!WriteWholeFile(name.c_str(), bytes.data(), bytes.size()))
        throw std::runtime_error("cannot write " + name);
}

// The finished samples of one effect: normalised, de-clicked, looped where it loops.
std::vector<float> RenderEffect(const EffectRecipe& recipe)
{
    Synth synth(kEffectRate, SeedOf(recipe.name));
    std::vector<float> samples;
    if (recipe.playback == Playback::Loop)
    {
        const float seconds = recipe.loopSeconds + kLoopCrossfadeSeconds;
        std::vector<Tone> tones = recipe.tones;
        for (Tone& tone : tones)
            tone.Env(0.0f, seconds, 0.0f);
        samples = synth.Render(tones, seconds);
        synth.MakeLoop(samples, kLoopCrossfadeSeconds);
        Synth::Normalise(samples, kEffectPeak * recipe.level);
    }
    else
    {
        samples = synth.Render(recipe.tones);
        Synth::Normalise(samples, kEffectPeak * recipe.level);
        synth.Declick(samples);
        samples.insert(samples.begin(), static_cast<std::size_t>(kLeadSilenceSeconds * kEffectRate),
                       0.0f);
        samples.resize(samples.size() + static_cast<std::size_t>(kTailSilenceSeconds * kEffectRate),
                       0.0f);
    }
    return samples;
}

std::vector<unsigned char> EncodeEffect(const EffectRecipe& recipe)
{
    std::vector<float> samples = RenderEffect(recipe);
    for (int attempt = 0; attempt < kEncodeAttempts; ++attempt)
    {
        std::vector<unsigned char> bytes = recipe.playback == Playback::Loop
            ? EncodeOggLoop(samples, kEffectRate)
            : EncodeOgg(samples, kEffectRate);
        const std::vector<float> decoded = DecodeOggSamples(bytes);
        // A stream the game cannot read would otherwise pass as silent.
        if (decoded.empty())
            throw std::runtime_error(std::string(recipe.name) + " does not decode");
        float peak = 0.0f;
        for (float s : decoded)
            peak = std::max(peak, std::fabs(s));
        if (peak < kDecodedPeakLimit)
            return bytes;
        // Sharp noisy attacks come back from the encoder louder than they went in.
        for (float& s : samples)
            s *= kEffectPeak / peak;
    }
    throw std::runtime_error(std::string(recipe.name) + " still clips after encoding");
}

// Every sound the game's loader names needs a recipe; a gap fails the build, not the game.
void CheckEveryTableSoundHasARecipe()
{
    std::string missing;
    for (const ResourceEntry& entry : ResourceTable::Loading())
    {
        if (!entry.IsSound())
            continue;
        const std::string file = GeneratedFileName(entry.name, "");
        const bool found =
            std::any_of(EffectRecipes().begin(), EffectRecipes().end(), [&](const EffectRecipe& r) {
                return GeneratedFileName(r.name, "") == file;
            });
        if (!found)
            missing += std::string(" ") + entry.name;
    }
    if (!missing.empty())
        throw std::runtime_error("no recipe for:" + missing);
}

} // namespace

void GenerateResources(const std::filesystem::path& folder)
{
    CheckEveryTableSoundHasARecipe();
    for (const EffectRecipe& recipe : EffectRecipes())
    {
        SaveWhole(folder / GeneratedFileName(recipe.name, ".ogg"), EncodeEffect(recipe));
    }
    const Composition composition = Compose(GameSongs());
    SaveWhole(folder / GeneratedFileName(kSongFileName, ""), WriteMod(composition.module));
    SaveWhole(folder / GeneratedFileName(kJukeboxName, ".xml"),
              JukeboxText(kSongFileName, composition.songs));
}
