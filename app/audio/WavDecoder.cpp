// Reads RIFF/WAVE sound files. Every length in the file is checked against the bytes
// really present, so a truncated or damaged file is refused instead of read past its end.
#include "audio/WavDecoder.h"

#include <cstring>

namespace {
// WAVE format tags: 1 is integer PCM, 3 is IEEE float, and 0xFFFE is the extensible form, whose
// real tag sits in its sub-format. kMaxChannels limits playback to mono or stereo.
const uint16_t kFormatInteger = 1;
const uint16_t kFormatFloat = 3;
const uint16_t kFormatExtensible = 0xFFFE;
const int kMaxChannels = 2;

// RIFF stores numbers little-endian. Assembling them byte by byte makes the result independent of
// the host's byte order and of the pointer's alignment.
uint16_t ReadU16(const uint8_t* p)
{
    return uint16_t(p[0] | (p[1] << 8));
}
uint32_t ReadU32(const uint8_t* p)
{
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}

struct WavFormat
{
    uint16_t mTag = 0;
    int mChannels = 0;
    int mRate = 0;
    int mBits = 0;
};

// Reads the fixed fmt layout: tag at offset 0, channels at 2, rate at 4 and bits per sample at 14,
// so the chunk needs at least 16 bytes. An extensible chunk shorter than 26 bytes keeps tag
// 0xFFFE, which Supported refuses.
bool ReadFormat(const uint8_t* chunk, uint32_t size, WavFormat& format)
{
    if (size < 16)
        return false;
    format.mTag = ReadU16(chunk);
    format.mChannels = ReadU16(chunk + 2);
    format.mRate = int(ReadU32(chunk + 4));
    format.mBits = ReadU16(chunk + 14);
    // The extensible form keeps the real format tag in its sub-format.
    if (format.mTag == kFormatExtensible && size >= 26)
        format.mTag = ReadU16(chunk + 24);
    return true;
}

// Accepts one or two channels, a positive rate, and either 8- or 16-bit integers or 32-bit floats.
// A rate above 2^31 turns negative through the int cast and is refused here.
bool Supported(const WavFormat& format)
{
    if (format.mChannels < 1 || format.mChannels > kMaxChannels || format.mRate <= 0)
        return false;
    if (format.mTag == kFormatInteger)
        return format.mBits == 8 || format.mBits == 16;
    return format.mTag == kFormatFloat && format.mBits == 32;
}

// Every format becomes signed 16-bit. 8-bit data is unsigned around 128, so byte 0 gives -32768,
// 128 gives 0 and 255 gives 32512. 16-bit data is reinterpreted as signed, so 0xFFFF gives -1.
// Float is clamped to [-1, 1] and scaled, so 0.5 gives 16383.
int16_t ConvertSample(const WavFormat& format, const uint8_t* p)
{
    if (format.mBits == 8)
        return int16_t((int(p[0]) - 128) * 256);
    if (format.mBits == 16)
        return int16_t(ReadU16(p));
    float value;
    std::memcpy(&value, p, sizeof(value));
    if (!(value > -1.0f))
        value = -1.0f; // also catches NaN
    if (value > 1.0f)
        value = 1.0f;
    return int16_t(value * 32767.0f);
}

// Rounds down to whole frames and keeps the samples interleaved as stored. Stereo 16-bit with 10
// bytes gives 10 / 4 = 2 frames, that is 4 samples, and the last 2 bytes are dropped.
void ConvertData(const WavFormat& format, const uint8_t* data, uint32_t size, PcmSound& out)
{
    const int bytesPerSample = format.mBits / 8;
    const size_t count =
        size / size_t(bytesPerSample * format.mChannels) * size_t(format.mChannels);
    out.mChannels = format.mChannels;
    out.mRate = format.mRate;
    out.mSamples.resize(count);
    for (size_t i = 0; i < count; ++i)
        out.mSamples[i] = ConvertSample(format, data + i * size_t(bytesPerSample));
}
} // namespace

// Clears out first, so every false return leaves it empty. It then walks the chunks after the
// 12-byte RIFF header until the first data chunk, which ends the walk either way.
bool DecodeWav(const uint8_t* data, size_t size, PcmSound& out)
{
    out = PcmSound();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    WavFormat format;
    bool haveFormat = false;
    size_t pos = 12;
    while (pos + 8 <= size)
    {
        const uint8_t* chunk = data + pos + 8;
        uint32_t chunkSize = ReadU32(data + pos + 4);
        size_t available = size - pos - 8;
        if (std::memcmp(data + pos, "fmt ", 4) == 0)
        {
            // A later fmt chunk overwrites an earlier one. A data chunk must come after one.
            if (chunkSize > available || !ReadFormat(chunk, chunkSize, format))
                return false;
            haveFormat = true;
        }
        else if (std::memcmp(data + pos, "data", 4) == 0)
        {
            if (!haveFormat || !Supported(format))
                return false;
            // A writer that never patched the data size leaves it too large: take what is there.
            ConvertData(format, chunk, chunkSize < available ? chunkSize : uint32_t(available),
                        out);
            return out.FrameCount() > 0;
        }
        if (chunkSize > available)
            return false;
        // Chunks are padded to an even length. A 5-byte chunk therefore advances 8 + 5 + 1 = 14
        // bytes. The size check above keeps pos from jumping past the end.
        pos += 8 + size_t(chunkSize) + (chunkSize & 1);
    }
    return false;
}
