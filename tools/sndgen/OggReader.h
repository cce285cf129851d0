// OggReader.h: the generated Ogg files decoded by the game's own decoder, as float samples,
// so the generator checks exactly what the player will hear (the encoder can push peaks up).
#pragma once

#include <vector>

// The first channel's samples in -1..1; empty when the game could not read the bytes.
std::vector<float> DecodeOggSamples(const std::vector<unsigned char>& bytes);
