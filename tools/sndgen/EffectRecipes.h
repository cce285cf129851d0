// EffectRecipes.h: how each of the game's sound effects is made from synthesizer tones.
#pragma once

#include <vector>

#include "Synth.h"

enum class Playback
{
    Once,
    Loop
};

struct EffectRecipe
{
    const char* name; // the resource name the game loads, lower case
    Playback playback;
    float level;       // loudness beside the other effects, as a fraction of the common peak
    float loopSeconds; // length of one pass of a looping effect; 0 for one-shots
    std::vector<Tone> tones;
};

// Every effect the game loads: the shared ones and the robot voices of the robot boards.
const std::vector<EffectRecipe>& EffectRecipes();
// The four spoken lines of the robot boards (RobotVoices.cpp).
std::vector<EffectRecipe> RobotVoiceRecipes();
