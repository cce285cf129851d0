// Generator.cpp: the build's sound and music step. Every file is written whole under a
// temporary name and then renamed, so an interrupted build never leaves half a file.
#include "Generator.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <stdexcept>

#include "Composer.h"
#include "Jukebox.h"
#include "OggWriter.h"
#include "Songs.h"

namespace {

constexpr float kEffectPeak = 0.89f;          // about -1 dB: the encoder's ripple stays below full scale
constexpr float kLoopCrossfadeSeconds = 0.1f;

void WriteFileWhole(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + temporary.string());
  }
  std::filesystem::rename(temporary, path);
}

void WriteFileWhole(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  WriteFileWhole(path, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

std::vector<float> RenderEffect(const EffectRecipe& recipe) {
  Synth synth(kEffectRate, SeedOf(recipe.name));
  std::vector<float> samples;
  if (recipe.playback == Playback::Loop) {
    const float seconds = recipe.loopSeconds + kLoopCrossfadeSeconds;
    std::vector<Tone> tones = recipe.tones;
    for (Tone& tone : tones) tone.Env(0.0f, seconds, 0.0f);
    samples = synth.Render(tones, seconds);
    synth.MakeLoop(samples, kLoopCrossfadeSeconds);
    Synth::Normalise(samples, kEffectPeak * recipe.level);
  } else {
    samples = synth.Render(recipe.tones);
    Synth::Normalise(samples, kEffectPeak * recipe.level);
    synth.Declick(samples);
  }
  return samples;
}

std::filesystem::path ResourcePath(const std::string& name, const char* extension) {
  std::string file = name + extension;
  std::replace(file.begin(), file.end(), '\\', '/');
  std::transform(file.begin(), file.end(), file.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return file;
}

void GenerateResources(const std::filesystem::path& folder) {
  for (const EffectRecipe& recipe : EffectRecipes()) {
    WriteFileWhole(folder / ResourcePath(recipe.name, ".ogg"), EncodeOgg(RenderEffect(recipe), kEffectRate));
  }
  const Composition composition = Compose(GameSongs());
  WriteFileWhole(folder / ResourcePath(kSongFileName, ""), WriteMod(composition.module));
  WriteFileWhole(folder / ResourcePath(kJukeboxName, ".xml"), JukeboxText(kSongFileName, composition.songs));
}
