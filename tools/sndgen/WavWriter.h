// WavWriter.h: 16-bit PCM WAV files in memory, for the review renders.
#pragma once

#include <cstdint>
#include <vector>

// Rounds float samples in -1..1 to 16-bit, clamping anything beyond full scale.
std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples);

// `samples` holds `channels` interleaved channels.
std::vector<unsigned char> EncodeWav(const std::vector<std::int16_t>& samples, int channels,
                                     int sampleRate);
