// Generator.h: renders every sound effect and the music into a resource folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "EffectRecipes.h"

constexpr int kEffectRate = 44100;
// The module and its jukebox, as the game names them.
constexpr const char* kSongFileName = "music\\zubbrovane.mod";
constexpr const char* kJukeboxName = "music\\jukebox";

// The finished samples of one effect: normalised, de-clicked, looped where it loops.
std::vector<float> RenderEffect(const EffectRecipe& recipe);

// Writes every file; throws on a write failure or a recipe that breaks a format limit.
void GenerateResources(const std::filesystem::path& folder);
