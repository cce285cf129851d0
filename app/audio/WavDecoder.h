// Reads RIFF/WAVE sound files (8- or 16-bit integer or 32-bit float, mono or stereo).
#pragma once

#include "audio/PcmSound.h"

#include <cstddef>
#include <cstdint>

// Fills out and returns true when the bytes hold a WAV file this game can play;
// leaves out empty and returns false for anything damaged or unsupported.
bool DecodeWav(const uint8_t* data, size_t size, PcmSound& out);
