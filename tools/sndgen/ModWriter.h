// ModWriter.h: the ProTracker "M.K." module layout (4 channels, 31 samples, 64-row
// patterns) and its serialisation.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

constexpr int kModChannels = 4;
constexpr int kModRows = 64;
constexpr int kModMaxSamples = 31;
constexpr int kModMaxOrders = 128;
constexpr int kModMaxPatterns = 64;

// Effect commands the composer uses.
constexpr int kFxPositionJump = 0xB;
constexpr int kFxSetVolume = 0xC;
constexpr int kFxSetSpeed = 0xF; // below 0x20 ticks per row, from 0x20 beats per minute

struct ModCell
{
    int sample = 0; // 1..31; 0 keeps the channel's sample
    int period = 0; // Amiga period; 0 = no new note
    int effect = 0;
    int param = 0;
};

using ModPattern = std::array<std::array<ModCell, kModChannels>, kModRows>;

struct ModSample
{
    std::string name;
    std::vector<std::int8_t> data; // even length
    int volume = 64;
    int loopStart = 0;  // in samples, even
    int loopLength = 0; // in samples, even; 0 = no loop
};

struct Module
{
    std::string title;
    std::vector<ModSample> samples;
    std::vector<ModPattern> patterns;
    std::vector<int> orders;
};

// Amiga period of a note: octave 1..3, semitone 0..11 from C (C-2 is 428).
int ModPeriod(int octave, int semitone);

// The module as file bytes; throws std::invalid_argument when it breaks a format limit.
std::vector<unsigned char> WriteMod(const Module& module);
