// Sound files made by the audio tests themselves, so no test depends on generated data.
#include "AudioFixtures.h"

#include "audio/Audio.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstring>
#include <fstream>

namespace audiofixtures {
namespace {
// Writes the low byte first, the little-endian order a WAV file needs, and keeps only the low 16
// bits of value, so a negative sample such as -1 becomes FF FF.
void Put16(std::vector<uint8_t>& out, int value)
{
    out.push_back(uint8_t(value & 0xFF));
    out.push_back(uint8_t((value >> 8) & 0xFF));
}

// Writes the low half and then the high half, so 0x12345678 comes out as 78 56 34 12.
void Put32(std::vector<uint8_t>& out, uint32_t value)
{
    Put16(out, int(value & 0xFFFF));
    Put16(out, int(value >> 16));
}

// Copies the characters without the terminating null, so "RIFF" adds exactly four bytes.
void PutText(std::vector<uint8_t>& out, const char* text)
{
    out.insert(out.end(), text, text + std::strlen(text));
}

// Writes the high byte first, because the module header's fields are big-endian; 16 comes out as
// 00 10.
void PutBigEndian16(std::vector<uint8_t>& out, int value)
{
    out.push_back(uint8_t((value >> 8) & 0xFF));
    out.push_back(uint8_t(value & 0xFF));
}

// With flush false, ogg_stream_pageout gives only pages that are already full. With flush true,
// ogg_stream_flush also forces out a partial page. Each page's header and body go into out back to
// back, as they lie in an Ogg file.
void AppendPages(ogg_stream_state& stream, std::vector<uint8_t>& out, bool flush)
{
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page))
    {
        out.insert(out.end(), page.header, page.header + page.header_len);
        out.insert(out.end(), page.body, page.body + page.body_len);
    }
}

// Takes each block the analysis has ready, passes it through the bitrate manager, and feeds each
// resulting packet to the stream, appending pages as they fill. It must run after every
// vorbis_analysis_wrote call, or the samples written stay unencoded.
void EncodePackets(vorbis_dsp_state& dsp, vorbis_block& block, ogg_stream_state& stream,
                   std::vector<uint8_t>& out)
{
    while (vorbis_analysis_blockout(&dsp, &block) == 1)
    {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        ogg_packet packet;
        while (vorbis_bitrate_flushpacket(&dsp, &packet))
        {
            ogg_stream_packetin(&stream, &packet);
            AppendPages(stream, out, false);
        }
    }
}

// The one sample is 32 bytes long. The header stores lengths in 16-bit words, so it records this
// as 16.
const int kModSampleBytes = 32;
const int kModPeriodC = 428;
const int kModSpeedEffect = 0xF;
const int kModRows = 64;
const int kModChannels = 4;

void PutModHeader(std::vector<uint8_t>& out, const std::vector<int>& orders)
{
    // out must start empty, because only then does this resize lay down exactly the 20 zero bytes
    // of the title.
    out.resize(20, 0); // title
    // There are 31 sample slots of 30 bytes each, and only the first is used. The whole header
    // comes to 20 + 930 + 1 + 1 + 128 + 4 = 1084 bytes.
    for (int s = 0; s < 31; ++s)
    {
        out.resize(out.size() + 22, 0); // name
        bool used = s == 0;
        PutBigEndian16(out, used ? kModSampleBytes / 2 : 0); // length in words
        out.push_back(0);                                    // finetune
        out.push_back(used ? 64 : 0);                        // volume
        PutBigEndian16(out, 0);                              // loop start
        // The used slot loops over its whole length, so its note holds for as long as the pattern
        // plays.
        PutBigEndian16(out, used ? kModSampleBytes / 2 : 1); // loop length: the whole square
    }
    // The song length is a single byte, so orders.size() must not exceed 255.
    out.push_back(uint8_t(orders.size()));
    out.push_back(127);
    for (int i = 0; i < 128; ++i)
        out.push_back(i < int(orders.size()) ? uint8_t(orders[size_t(i)]) : 0);
    PutText(out, "M.K.");
}

// Writes 64 rows of 4 cells, 4 bytes each, so each pattern is 1024 bytes. A note on channel 0 is
// written 01 AC 10 00: sample 1 split across two nibbles, and period 428 = 0x1AC. Channel 3 on row
// 0 always carries effect F with parameter 1, so its cell is 00 00 0F 01 with no note and 01 AC 1F
// 01 with one.
void PutModPattern(std::vector<uint8_t>& out, const ModPattern& pattern)
{
    for (int row = 0; row < kModRows; ++row)
    {
        for (int channel = 0; channel < kModChannels; ++channel)
        {
            bool note = row == 0 && pattern.mNote[size_t(channel)];
            bool speed = row == 0 && channel == kModChannels - 1;
            int sample = note ? 1 : 0;
            int period = note ? kModPeriodC : 0;
            out.push_back(uint8_t((sample & 0xF0) | (period >> 8)));
            out.push_back(uint8_t(period & 0xFF));
            out.push_back(uint8_t(((sample & 0x0F) << 4) | (speed ? kModSpeedEffect : 0)));
            out.push_back(uint8_t(speed ? 1 : 0));
        }
    }
}
} // namespace

// Builds a 44-byte header followed by the data. The RIFF size is 36 + dataBytes, which is the file
// length minus 8. samples holds every channel's values, so dataBytes is size * 2.
std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int channels, int rate)
{
    std::vector<uint8_t> out;
    uint32_t dataBytes = uint32_t(samples.size() * 2);
    PutText(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutText(out, "WAVEfmt ");
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, channels);
    Put32(out, uint32_t(rate));
    // The byte rate counts bytes per second; for example 22050 Hz stereo gives 88200, with a block
    // align of 4.
    Put32(out, uint32_t(rate * channels * 2));
    Put16(out, channels * 2);
    Put16(out, 16);
    PutText(out, "data");
    Put32(out, dataBytes);
    for (int16_t sample : samples)
        Put16(out, sample);
    return out;
}

// Encodes in mono with VBR quality 0.4. The three header packets are flushed onto their own pages
// before any audio page.
std::vector<uint8_t> MakeOggTone(float hz, float seconds, int rate)
{
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 1, rate, 0.4f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);

    std::vector<uint8_t> out;
    ogg_packet header, commentPacket, codePacket;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codePacket);
    AppendPages(stream, out, true);

    // The frame count is truncated; 440 Hz over 0.5 s at 44100 gives 22050 frames of a sine at
    // amplitude 0.5.
    int frames = int(seconds * float(rate));
    float** buffer = vorbis_analysis_buffer(&dsp, frames);
    for (int i = 0; i < frames; ++i)
        buffer[0][i] = 0.5f * std::sin(6.2831853f * hz * float(i) / float(rate));
    vorbis_analysis_wrote(&dsp, frames);
    EncodePackets(dsp, block, stream, out);
    // Writing zero frames marks the end of the stream, so the encoder gives out its last blocks;
    // the final flush then writes out the last partial page.
    vorbis_analysis_wrote(&dsp, 0);
    EncodePackets(dsp, block, stream, out);
    AppendPages(stream, out, true);

    // The encoder states are cleared in the reverse order of their initialisation.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<int16_t> Constant(int16_t value, int frames)
{
    return std::vector<int16_t>(size_t(frames), value);
}

// The patterns are written in vector order, so pattern number i is patterns[i]. Module readers
// take the pattern count from the highest entry in orders, so patterns should have exactly that
// many plus one, or the sample bytes are read from the wrong place.
std::vector<uint8_t> MakeModule(const std::vector<int>& orders,
                                const std::vector<ModPattern>& patterns)
{
    std::vector<uint8_t> out;
    PutModHeader(out, orders);
    for (const ModPattern& pattern : patterns)
        PutModPattern(out, pattern);
    // The first 16 bytes are +100 and the last 16 are -100 as signed 8-bit values, giving one
    // square cycle.
    for (int i = 0; i < kModSampleBytes; ++i)
        out.push_back(uint8_t(i < kModSampleBytes / 2 ? 100 : -100));
    return out;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // The file is opened in binary mode so no bytes are translated. A path that cannot be opened
    // writes nothing and reports nothing.
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

} // namespace audiofixtures

namespace audiofixtures {
HeadlessAudio::HeadlessAudio(bool devicePresent)
{
    // The settings path points into the scratch folder before the service starts on the null
    // output.
    mApp.mSettingsFile = (mDir / "config.cfg").c_str();
    gAudio.SetOutput(std::make_unique<NullAudioOutput>(devicePresent));
    gAudio.Initialize();
}

HeadlessAudio::~HeadlessAudio()
{
    gAudio.Destroy();
}

std::vector<int16_t> HeadlessAudio::Render(int frames)
{
    // The buffer holds two values per frame for interleaved stereo, so 441 frames give 882 values.
    std::vector<int16_t> out(size_t(frames) * 2);
    gAudio.GetMixer().Render(out.data(), frames);
    return out;
}

// Reads the same config.cfg that the constructor pointed the application at.
std::string HeadlessAudio::ReadSettings() const
{
    return mDir.ReadFile("config.cfg");
}
} // namespace audiofixtures
