// OggReader.cpp: the framework's decoder, its 16-bit frames turned back into floats.
#include "OggReader.h"

#include "audio/OggDecoder.h"

namespace {

constexpr float kFullScale = 32768.0f;

} // namespace

// Keeps only the first channel by stepping through the interleaved frames by the channel count. It
// scales 16-bit values by 1/32768, so -32768 becomes -1.0 and 32767 lands just under 1.0.
std::vector<float> DecodeOggSamples(const std::vector<unsigned char>& bytes)
{
    PcmSound sound;
    std::vector<float> samples;
    if (!DecodeOgg(bytes.data(), bytes.size(), sound))
        return samples;
    samples.reserve(static_cast<std::size_t>(sound.FrameCount()));
    for (std::size_t at = 0; at < sound.mSamples.size();
         at += static_cast<std::size_t>(sound.mChannels))
        samples.push_back(static_cast<float>(sound.mSamples[at]) / kFullScale);
    return samples;
}
