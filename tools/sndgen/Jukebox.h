// Jukebox.h: the jukebox file that tells the music players which module to load and where
// each song starts in it.
#pragma once

#include <string>
#include <vector>

#include "Composer.h"

// `songFile` is the module's resource name, with '\' separators.
std::string JukeboxText(const std::string& songFile, const std::vector<SongPlacement>& songs);
