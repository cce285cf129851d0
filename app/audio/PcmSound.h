// Decoded sound: 16-bit frames in memory, the form every sample file is turned into
// so that the mixer never decodes while it plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct PcmSound
{
    int mChannels = 0;             // 1 (mono) or 2 (stereo)
    int mRate = 0;                 // frames per second the recording was made at
    std::vector<int16_t> mSamples; // interleaved, mChannels values per frame

    int FrameCount() const { return mChannels > 0 ? int(mSamples.size() / size_t(mChannels)) : 0; }
};
