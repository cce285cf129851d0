// Composer.h: turns the songs' lead sheets into one tracker module, each song on its own
// run of order positions and looping back to its own start.
#pragma once

#include <string>
#include <vector>

#include "ModWriter.h"
#include "Songs.h"

struct SongPlacement
{
    std::string name;
    int firstOrder;
    int orderCount;
};

struct Composition
{
    Module module;
    std::vector<SongPlacement> songs;
};

// Throws std::invalid_argument when a lead sheet does not fit its bars or the module.
Composition Compose(const std::vector<SongPlan>& plans);
