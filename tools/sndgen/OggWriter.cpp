// OggWriter.cpp: Ogg Vorbis encoding through libvorbisenc. The stream serial number is fixed
// and no comments vary, so a build reproduces its files byte for byte.
#include "OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int kStreamSerial = 0x5A75B; // any fixed number; a random one would change the bytes
constexpr float kQuality = 0.5f;       // about 80 kbit/s at 44.1 kHz mono: clean highs
constexpr int kBlockFrames = 1024;
constexpr std::size_t kLoopPadFrames = 4096; // more than one long Vorbis block

// Owns the libvorbis and libogg states for one mono stream. Call WriteHeaders, then WriteSamples
// any number of times, then Finish, and only then take mBytes.
class OggEncoder
{
public:
    // `endFrame` above 0 ends the stream there, whatever follows it in the input.
    OggEncoder(int sampleRate, ogg_int64_t endFrame) : mEndFrame(endFrame)
    {
        vorbis_info_init(&mInfo);
        if (vorbis_encode_init_vbr(&mInfo, 1, sampleRate, kQuality) != 0)
        {
            // The destructor does not run when a constructor throws, so the one state set up so
            // far is released here.
            vorbis_info_clear(&mInfo);
            throw std::runtime_error("vorbis encoder rejected the format");
        }
        vorbis_comment_init(&mComment);
        vorbis_analysis_init(&mDsp, &mInfo);
        vorbis_block_init(&mDsp, &mBlock);
        ogg_stream_init(&mStream, kStreamSerial);
    }
    ~OggEncoder()
    {
        ogg_stream_clear(&mStream);
        vorbis_block_clear(&mBlock);
        vorbis_dsp_clear(&mDsp);
        vorbis_comment_clear(&mComment);
        vorbis_info_clear(&mInfo);
    }
    OggEncoder(const OggEncoder&) = delete;
    OggEncoder& operator=(const OggEncoder&) = delete;

    void WriteHeaders()
    {
        ogg_packet header, comments, codebooks;
        // The three header packets are flushed onto pages of their own before any audio packet is
        // queued.
        vorbis_analysis_headerout(&mDsp, &mComment, &header, &comments, &codebooks);
        ogg_stream_packetin(&mStream, &header);
        ogg_stream_packetin(&mStream, &comments);
        ogg_stream_packetin(&mStream, &codebooks);
        ogg_page page;
        while (ogg_stream_flush(&mStream, &page) != 0)
            Append(page);
    }

    void WriteSamples(const float* samples, int count)
    {
        // Once the cut-off packet has gone out, further input is ignored, including the loop
        // padding.
        if (mEnded)
            return;
        // Mono: only channel 0 of the analysis buffer is filled.
        float** buffer = vorbis_analysis_buffer(&mDsp, count);
        std::copy(samples, samples + count, buffer[0]);
        vorbis_analysis_wrote(&mDsp, count);
        Drain();
    }

    void Finish()
    {
        if (mEnded)
            return;
        // Writing zero frames tells the encoder its input has ended, so it releases its last
        // blocks, which Drain then writes out.
        vorbis_analysis_wrote(&mDsp, 0);
        Drain();
    }

    std::vector<unsigned char> mBytes;

private:
    void Drain()
    {
        // Each block the encoder has ready is analysed and handed to bitrate management, and
        // finished packets are pulled from there.
        while (vorbis_analysis_blockout(&mDsp, &mBlock) == 1)
        {
            vorbis_analysis(&mBlock, nullptr);
            vorbis_bitrate_addblock(&mBlock);
            ogg_packet packet;
            while (!mEnded && vorbis_bitrate_flushpacket(&mDsp, &packet) == 1)
            {
                // The packet that completes the wanted length carries it as its end position;
                // decoders trim the last packet's surplus to that.
                if (mEndFrame > 0 && packet.granulepos >= mEndFrame)
                {
                    // Take a 44100-frame loop padded to 48196 frames. The first packet whose end
                    // position is at or past 44100 is rewritten to end at 44100 and marked last.
                    // Every packet after it is dropped.
                    packet.granulepos = mEndFrame;
                    packet.e_o_s = 1;
                    mEnded = true;
                }
                ogg_stream_packetin(&mStream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&mStream, &page) != 0)
                    Append(page);
            }
        }
        ogg_page page;
        // Pages normally go out only once full. After the end-of-stream packet, the partial last
        // page is flushed so the stream is complete.
        if (ogg_stream_eos(&mStream))
        {
            while (ogg_stream_flush(&mStream, &page) != 0)
                Append(page);
        }
    }

    void Append(const ogg_page& page)
    {
        // On disk, an Ogg page is its header bytes followed directly by its body bytes.
        mBytes.insert(mBytes.end(), page.header, page.header + page.header_len);
        mBytes.insert(mBytes.end(), page.body, page.body + page.body_len);
    }

    vorbis_info mInfo;
    vorbis_comment mComment;
    vorbis_dsp_state mDsp;
    vorbis_block mBlock;
    ogg_stream_state mStream;
    ogg_int64_t mEndFrame;
    bool mEnded = false;
};

std::vector<unsigned char> Encode(const std::vector<float>& samples, int sampleRate,
                                  ogg_int64_t endFrame)
{
    OggEncoder encoder(sampleRate, endFrame);
    encoder.WriteHeaders();
    // Input goes in chunks of 1024 frames, with the last one shorter: 2500 frames feed in as 1024,
    // 1024 and 452.
    for (std::size_t at = 0; at < samples.size(); at += kBlockFrames)
    {
        const int count =
            static_cast<int>(std::min<std::size_t>(kBlockFrames, samples.size() - at));
        encoder.WriteSamples(samples.data() + at, count);
    }
    encoder.Finish();
    // mBytes is public, so it is moved out here before the encoder's destructor clears the codec
    // states.
    return std::move(encoder.mBytes);
}

} // namespace

std::vector<unsigned char> EncodeOgg(const std::vector<float>& samples, int sampleRate)
{
    // An end frame of 0 turns off the cut-off, so the stream ends with the encoder's own last
    // packet.
    return Encode(samples, sampleRate, 0);
}

std::vector<unsigned char> EncodeOggLoop(const std::vector<float>& samples, int sampleRate)
{
    // `samples` must hold at least one frame, because the pad index wraps by its size. A loop
    // shorter than the pad repeats several times within it.
    std::vector<float> padded(samples);
    for (std::size_t i = 0; i < kLoopPadFrames; ++i)
        padded.push_back(samples[i % samples.size()]);
    // The end frame is the unpadded length, so the decoded stream holds exactly the loop's frames.
    return Encode(padded, sampleRate, static_cast<ogg_int64_t>(samples.size()));
}
