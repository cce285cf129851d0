// OggReader.h: decodes Ogg Vorbis from memory to float samples, so the generator can check
// what the game will actually hear (the encoder can push peaks up a little).
#pragma once

#include <vector>

// The first channel's samples; empty when the bytes are not a readable Ogg Vorbis stream.
std::vector<float> DecodeOggSamples(const std::vector<unsigned char>& bytes);
