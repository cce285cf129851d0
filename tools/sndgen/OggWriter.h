// OggWriter.h: encodes mono sound to Ogg Vorbis in memory, the same bytes on every run.
#pragma once

#include <vector>

std::vector<unsigned char> EncodeOgg(const std::vector<float>& samples, int sampleRate);
