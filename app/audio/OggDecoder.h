// Reads Ogg Vorbis sound files from memory (mono or stereo).
#pragma once

#include "audio/PcmSound.h"

#include <cstddef>
#include <cstdint>

// Fills out and returns true when the bytes hold a playable Ogg Vorbis stream;
// leaves out empty and returns false for anything damaged or unsupported.
bool DecodeOgg(const uint8_t* data, size_t size, PcmSound& out);
