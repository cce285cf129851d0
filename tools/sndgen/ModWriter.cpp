// ModWriter.cpp: serialises a Module in the 4-channel ProTracker layout: title, 31 sample
// headers with big-endian word counts, the order table, "M.K.", patterns, then sample data.
#include "ModWriter.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The values come straight from the 4-channel ProTracker layout: a 20-byte title, 22-byte sample
// names and a 128-byte order table at fixed offsets.
constexpr int kTitleBytes = 20;
constexpr int kSampleNameBytes = 22;
constexpr int kOrderTableBytes = 128;
// The header stores a length as a count of 16-bit words, so 0xFFFF words is 0x1FFFE bytes, the
// largest even size that fits.
constexpr int kMaxSampleBytes = 0x1FFFE; // word counts are 16 bits
constexpr int kRestartByte = 0x7F;       // the customary value; playback loops by position jumps

// ProTracker's period table for octaves 1 to 3, finetune 0.
constexpr int kPeriods[3][12] = {
    {856, 808, 762, 720, 678, 640, 604, 570, 538, 508, 480, 453},
    {428, 404, 381, 360, 339, 320, 302, 285, 269, 254, 240, 226},
    {214, 202, 190, 180, 170, 160, 151, 143, 135, 127, 120, 113},
};

// Writes exactly `bytes` bytes: longer text is cut and shorter text is padded with zero bytes, so
// each field keeps its fixed offset.
void PutText(std::vector<unsigned char>& out, const std::string& text, int bytes)
{
    for (int i = 0; i < bytes; ++i)
    {
        out.push_back(i < static_cast<int>(text.size()) ? static_cast<unsigned char>(text[i]) : 0);
    }
}

// Writes the low 16 bits of `value`, high byte first: 428 becomes 0x01, 0xAC.
void PutWord(std::vector<unsigned char>& out, int value)
{
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

void Check(bool ok, const char* what)
{
    if (!ok)
        throw std::invalid_argument(what);
}

void PutSampleHeader(std::vector<unsigned char>& out, const ModSample& sample)
{
    const int size = static_cast<int>(sample.data.size());
    // Every check runs before any byte of this header is written. The default filler samples pass,
    // with length 0 and no loop.
    Check(size % 2 == 0 && size <= kMaxSampleBytes,
          "sample length must be even and fit 16-bit words");
    Check(sample.loopStart % 2 == 0 && sample.loopLength % 2 == 0, "sample loop must be in words");
    Check(sample.loopStart + sample.loopLength <= size, "sample loop runs past the sample");
    PutText(out, sample.name, kSampleNameBytes);
    PutWord(out, size / 2);
    out.push_back(0); // finetune
    out.push_back(static_cast<unsigned char>(std::clamp(sample.volume, 0, 64)));
    // A loop of one word (2 samples) or less is written as no loop.
    const bool loops = sample.loopLength > 2;
    PutWord(out, loops ? sample.loopStart / 2 : 0);
    PutWord(out, loops ? sample.loopLength / 2 : 1); // one word means "no loop"
}

// The sample number is split across bytes 0 and 2, and the 12-bit period sits beside it. Sample 6,
// period 428 (0x1AC), effect 0xC and param 40 give 0x01, 0xAC, 0x6C, 0x28.
void PutCell(std::vector<unsigned char>& out, const ModCell& cell)
{
    out.push_back(static_cast<unsigned char>((cell.sample & 0xF0) | ((cell.period >> 8) & 0x0F)));
    out.push_back(static_cast<unsigned char>(cell.period & 0xFF));
    out.push_back(static_cast<unsigned char>(((cell.sample & 0x0F) << 4) | (cell.effect & 0x0F)));
    out.push_back(static_cast<unsigned char>(cell.param));
}

} // namespace

int ModPeriod(int octave, int semitone)
{
    // The table's octaves start at 1 and its semitones at 0: ModPeriod(2, 0) reads kPeriods[1][0],
    // which is 428.
    Check(octave >= 1 && octave <= 3 && semitone >= 0 && semitone < 12,
          "note outside the module's three octaves");
    return kPeriods[octave - 1][semitone];
}

std::vector<unsigned char> WriteMod(const Module& module)
{
    Check(module.samples.size() <= kModMaxSamples, "too many samples");
    Check(!module.orders.empty() && module.orders.size() <= kModMaxOrders,
          "order list empty or too long");
    Check(module.patterns.size() <= kModMaxPatterns, "too many patterns");
    std::vector<unsigned char> out;
    PutText(out, module.title, kTitleBytes);
    // All 31 headers are always written. Slots past the module's samples get a default ModSample
    // of length 0.
    for (int i = 0; i < kModMaxSamples; ++i)
    {
        PutSampleHeader(
            out, i < static_cast<int>(module.samples.size()) ? module.samples[i] : ModSample());
    }
    // The song length byte. The check above keeps it at 128 or below, so it fits.
    out.push_back(static_cast<unsigned char>(module.orders.size()));
    out.push_back(kRestartByte);
    // The table is always 128 bytes, and unused slots hold pattern 0. The check covers those slots
    // too, so the module needs at least one pattern.
    for (int i = 0; i < kOrderTableBytes; ++i)
    {
        const int order = i < static_cast<int>(module.orders.size()) ? module.orders[i] : 0;
        Check(order < static_cast<int>(module.patterns.size()), "order names a missing pattern");
        out.push_back(static_cast<unsigned char>(order));
    }
    PutText(out, "M.K.", 4);
    for (const ModPattern& pattern : module.patterns)
    {
        for (const auto& row : pattern)
        {
            for (const ModCell& cell : row)
                PutCell(out, cell);
        }
    }
    // Sample data follows the patterns, in the same order as the headers. Empty slots add nothing,
    // since their length is 0.
    for (const ModSample& sample : module.samples)
    {
        for (std::int8_t s : sample.data)
            out.push_back(static_cast<unsigned char>(s));
    }
    return out;
}
