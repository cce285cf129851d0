// Fuzz target: WAV sound files as the game decodes them when it loads its sounds. A file
// that decodes holds whole frames, at least one, of one or two channels at a rate above 0;
// one refused holds none.
#include <cstdint>
#include <cstdlib>

#include "audio/WavDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    PcmSound sound;
    const bool decoded = DecodeWav(data, size, sound);
    if (!decoded && !sound.mSamples.empty())
        abort();
    if (decoded &&
        (sound.mChannels < 1 || sound.mChannels > 2 || sound.mRate <= 0 ||
         sound.FrameCount() == 0 || sound.mSamples.size() % size_t(sound.mChannels) != 0))
        abort();
    return 0;
}
