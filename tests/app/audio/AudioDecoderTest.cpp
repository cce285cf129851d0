// Sample files turned into frames: the WAV forms the game reads, an Ogg Vorbis tone,
// and damaged files that must be refused rather than read past their end.
#include "AudioFixtures.h"
#include "audio/OggDecoder.h"
#include "audio/WavDecoder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace audiofixtures;

namespace {
// Writes the low byte first, so 0x1234 becomes 0x34 then 0x12.
void SetU16(std::vector<uint8_t>& bytes, size_t at, int value)
{
    bytes[at] = uint8_t(value & 0xFF);
    bytes[at + 1] = uint8_t(value >> 8);
}

// Low half first, so 0xFFFFFFF0 is stored as F0 FF FF FF.
void SetU32(std::vector<uint8_t>& bytes, size_t at, uint32_t value)
{
    SetU16(bytes, at, int(value & 0xFFFF));
    SetU16(bytes, at + 2, int(value >> 16));
}

// Offsets in the 44-byte header that MakeWav writes.
const size_t kFormatTag = 20;
const size_t kChannelCount = 22;
const size_t kBits = 34;
const size_t kDataSize = 40;
// This is the offset of the format chunk's length field, not a length.
const size_t kFmtSize = 16;
} // namespace

TEST(WavDecoderTest, ReadsSixteenBitMonoAndStereo)
{
    PcmSound sound;
    // 50 bytes is the 44-byte header plus three 16-bit samples.
    ASSERT_TRUE(DecodeWav(MakeWav({1, -2, 300}, 1, 22050).data(), 50, sound));
    EXPECT_EQ(1, sound.mChannels);
    EXPECT_EQ(22050, sound.mRate);
    EXPECT_EQ((std::vector<int16_t>{1, -2, 300}), sound.mSamples);

    std::vector<uint8_t> stereo = MakeWav({10, -10, 20, -20}, 2, 44100);
    ASSERT_TRUE(DecodeWav(stereo.data(), stereo.size(), sound));
    EXPECT_EQ(2, sound.mChannels);
    // Four samples over two channels make two frames.
    EXPECT_EQ(2, sound.FrameCount());
}

TEST(WavDecoderTest, WidensEightBitAndFloatSamples)
{
    // A WAV with no samples is only the header, so the test appends raw bytes and then patches the
    // data size to match.
    std::vector<uint8_t> eight = MakeWav({}, 1, 8000);
    SetU16(eight, kBits, 8);
    eight.insert(eight.end(), {128, 255, 0});
    SetU32(eight, kDataSize, 3);
    PcmSound sound;
    ASSERT_TRUE(DecodeWav(eight.data(), eight.size(), sound));
    // Eight-bit samples are unsigned around 128 and scaled by 256: 128 gives 0, 255 gives 32512, 0
    // gives -32768.
    EXPECT_EQ((std::vector<int16_t>{0, 127 * 256, -128 * 256}), sound.mSamples);

    std::vector<uint8_t> floats = MakeWav({}, 1, 8000);
    // Format tag 3 is IEEE float in the WAV format.
    SetU16(floats, kFormatTag, 3);
    SetU16(floats, kBits, 32);
    for (float value : {0.5f, -1.0f, 7.0f})
    {
        uint8_t raw[4];
        std::memcpy(raw, &value, 4);
        floats.insert(floats.end(), raw, raw + 4);
    }
    SetU32(floats, kDataSize, 12);
    ASSERT_TRUE(DecodeWav(floats.data(), floats.size(), sound));
    // Floats scale by 32767: 0.5 gives 16383, -1 gives -32767, and 7 clips to 32767.
    EXPECT_EQ((std::vector<int16_t>{16383, -32767, 32767}), sound.mSamples)
        << "out-of-range floats are clipped";
}

TEST(WavDecoderTest, DataSizeLargerThanTheFileTakesWhatIsThere)
{
    std::vector<uint8_t> bytes = MakeWav({5, 6, 7, 8}, 1, 44100);
    // The claimed size is far past the four samples present; the decoder must read only those.
    SetU32(bytes, kDataSize, 0xFFFFFFF0u);
    PcmSound sound;
    ASSERT_TRUE(DecodeWav(bytes.data(), bytes.size(), sound));
    EXPECT_EQ(4, sound.FrameCount());
}

TEST(WavDecoderTest, RefusesDamagedAndUnsupportedFiles)
{
    struct Case
    {
        const char* mWhat;
        std::function<void(std::vector<uint8_t>&)> mDamage;
    };
    // At the 44-byte layout, "RIFF" sits at 0, "WAVE" at 8 and the "data" id at 36; "no samples"
    // keeps only the header with a data size of 0.
    const Case cases[] = {
        {"empty file", [](std::vector<uint8_t>& b) { b.clear(); }},
        {"cut inside the header", [](std::vector<uint8_t>& b) { b.resize(30); }},
        {"not RIFF", [](std::vector<uint8_t>& b) { b[0] = 'X'; }},
        {"not WAVE", [](std::vector<uint8_t>& b) { b[8] = 'X'; }},
        {"format chunk longer than the file",
         [](std::vector<uint8_t>& b) { SetU32(b, kFmtSize, 0x7FFFFFFF); }},
        {"format chunk too short", [](std::vector<uint8_t>& b) { SetU32(b, kFmtSize, 8); }},
        {"no channels", [](std::vector<uint8_t>& b) { SetU16(b, kChannelCount, 0); }},
        {"six channels", [](std::vector<uint8_t>& b) { SetU16(b, kChannelCount, 6); }},
        {"compressed format", [](std::vector<uint8_t>& b) { SetU16(b, kFormatTag, 2); }},
        {"24-bit samples", [](std::vector<uint8_t>& b) { SetU16(b, kBits, 24); }},
        {"no data chunk", [](std::vector<uint8_t>& b) { b[36] = 'X'; }},
        {"no samples",
         [](std::vector<uint8_t>& b) {
             b.resize(44);
             SetU32(b, kDataSize, 0);
         }},
    };
    // Each case damages a fresh four-sample file in one way; it must be refused and leave no
    // frames behind.
    for (const Case& c : cases)
    {
        std::vector<uint8_t> bytes = MakeWav({1, 2, 3, 4}, 1, 44100);
        c.mDamage(bytes);
        PcmSound sound;
        EXPECT_FALSE(DecodeWav(bytes.data(), bytes.size(), sound)) << c.mWhat;
        EXPECT_EQ(0, sound.FrameCount()) << c.mWhat;
    }
}

TEST(OggDecoderTest, DecodesAToneAndRefusesDamagedStreams)
{
    std::vector<uint8_t> bytes = MakeOggTone(440.0f, 0.5f, 22050);
    PcmSound sound;
    ASSERT_TRUE(DecodeOgg(bytes.data(), bytes.size(), sound));
    EXPECT_EQ(1, sound.mChannels);
    EXPECT_EQ(22050, sound.mRate);
    // Half a second at 22050 Hz is 11025 frames.
    EXPECT_EQ(11025, sound.FrameCount());
    EXPECT_FALSE(DecodeWav(bytes.data(), bytes.size(), sound)) << "an Ogg file is no WAV";

    std::vector<uint8_t> wav = MakeWav({1, 2, 3}, 1, 44100);
    EXPECT_FALSE(DecodeOgg(wav.data(), wav.size(), sound)) << "a WAV file is no Ogg";
    // Cuts to 0, 20 and 200 bytes must all be refused and leave the sound empty.
    for (size_t keep : {size_t(0), size_t(20), size_t(200)})
    {
        EXPECT_FALSE(DecodeOgg(bytes.data(), keep, sound)) << "cut to " << keep << " bytes";
        EXPECT_EQ(0, sound.FrameCount());
    }
}

// A stream cut at the end of any of its pages, the one right after the headers among them
// (it opens, and holds no sound at all): refused, or the sound up to the cut.
TEST(OggDecoderTest, AStreamCutAtAPageEndGivesWhatItHolds)
{
    const std::vector<uint8_t> bytes = MakeOggTone(440.0f, 0.5f, 22050);
    const uint8_t kPageStart[] = {'O', 'g', 'g', 'S'};
    int cuts = 0;
    // The search starts at byte 1 so the page at offset 0 is skipped; each later "OggS" marks the
    // end of the page before it, and the loop's increment moves past that match.
    for (auto page = bytes.begin() + 1; page != bytes.end(); ++page)
    {
        page = std::search(page, bytes.end(), std::begin(kPageStart), std::end(kPageStart));
        if (page == bytes.end())
            break;
        // The number of bytes kept is the offset of the next page, so the stream ends exactly at a
        // page boundary.
        const size_t keep = size_t(page - bytes.begin());
        PcmSound sound;
        // A cut stream may be refused; if it opens it must yield some frames, and never more than
        // the full 11025.
        if (DecodeOgg(bytes.data(), keep, sound))
        {
            EXPECT_GT(sound.FrameCount(), 0) << "cut to " << keep << " bytes";
        }
        EXPECT_LE(sound.FrameCount(), 11025) << "cut to " << keep << " bytes";
        ++cuts;
    }
    EXPECT_GE(cuts, 2) << "the headers take two pages, and a cut follows each";
}
