// OggWriter.h: encodes mono sound to Ogg Vorbis in memory, the same bytes on every run.
#pragma once

#include <vector>

std::vector<unsigned char> EncodeOgg(const std::vector<float>& samples, int sampleRate);

// For a sound that repeats: the encoder is shown the loop's start again after its end, and
// the stream is cut back to the loop's length, so the decoded end flows into the start.
std::vector<unsigned char> EncodeOggLoop(const std::vector<float>& samples, int sampleRate);
