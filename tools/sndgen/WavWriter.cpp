// WavWriter.cpp: a canonical RIFF/WAVE header followed by little-endian PCM.
#include "WavWriter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kBitsPerSample = 16;
constexpr int kFmtChunkSize = 16;
constexpr int kPcmFormat = 1;
// Full scale is 32767, so −1.0 maps to −32767 and −32768 is never written.
constexpr float kFullScale = 32767.0f;

// Values are written little-endian, low byte first: 0x12345678 goes out as 78 56 34 12.
void Put32(std::vector<unsigned char>& out, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(v >> (8 * i)));
}

void Put16(std::vector<unsigned char>& out, std::uint16_t v)
{
    out.push_back(static_cast<unsigned char>(v));
    out.push_back(static_cast<unsigned char>(v >> 8));
}

void PutTag(std::vector<unsigned char>& out, const char* tag)
{
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

std::vector<std::int16_t> ToPcm16(const std::vector<float>& samples)
{
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples)
    {
        const float clamped = std::clamp(s, -1.0f, 1.0f);
        // lround rounds halves away from zero, so 0.5 × 32767 = 16383.5 becomes 16384.
        pcm.push_back(static_cast<std::int16_t>(std::lround(clamped * kFullScale)));
    }
    return pcm;
}

std::vector<unsigned char> EncodeWav(const std::vector<std::int16_t>& samples, int channels,
                                     int sampleRate)
{
    // Each sample takes two bytes, and samples already counts every channel.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * kBitsPerSample / 8);
    std::vector<unsigned char> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size is the file length minus 8. The 4 bytes of WAVE, the 24 of the fmt chunk and
    // the 8 of the data header make 36.
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, kFmtChunkSize);
    Put16(out, kPcmFormat);
    Put16(out, static_cast<std::uint16_t>(channels));
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    // This is the byte rate: at 44100 Hz mono, a block align of 2 gives 88200.
    Put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
    Put16(out, blockAlign);
    Put16(out, kBitsPerSample);
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (std::int16_t s : samples)
        Put16(out, static_cast<std::uint16_t>(s));
    return out;
}
