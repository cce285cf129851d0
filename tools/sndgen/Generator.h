// Generator.h: renders every sound effect and the music into a resource folder.
#pragma once

#include <filesystem>

// The module and its jukebox, as the game names them.
constexpr const char* kSongFileName = "music\\zubbrovane.mod";
constexpr const char* kJukeboxName = "music\\jukebox";

// Writes every file; throws on a write failure or a recipe that breaks a format limit.
void GenerateResources(const std::filesystem::path& folder);
