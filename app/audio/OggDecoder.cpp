// Reads Ogg Vorbis sound files from memory through vorbisfile's callback interface,
// so that a sound is decoded once, whole, at load time.
#include "audio/OggDecoder.h"

#include <vorbis/vorbisfile.h>

#include <cstring>

namespace {
const int kMaxChannels = 2;
const int kReadBytes = 16384;
const int kLittleEndian = 0;
const int kSixteenBit = 2;
const int kSigned = 1;

struct MemoryStream
{
    const uint8_t* mData;
    size_t mSize;
    size_t mPos;
};

size_t ReadStream(void* buffer, size_t size, size_t count, void* source)
{
    MemoryStream* stream = static_cast<MemoryStream*>(source);
    size_t wanted = size * count;
    size_t left = stream->mSize - stream->mPos;
    size_t taken = wanted < left ? wanted : left;
    // An empty file has no bytes at all, not even a place to copy none from.
    if (taken > 0)
        std::memcpy(buffer, stream->mData + stream->mPos, taken);
    stream->mPos += taken;
    return size ? taken / size : 0;
}

int SeekStream(void* source, ogg_int64_t offset, int whence)
{
    MemoryStream* stream = static_cast<MemoryStream*>(source);
    ogg_int64_t base = whence == SEEK_SET ? 0
        : whence == SEEK_CUR              ? ogg_int64_t(stream->mPos)
                                          : ogg_int64_t(stream->mSize);
    ogg_int64_t target = base + offset;
    if (target < 0 || target > ogg_int64_t(stream->mSize))
        return -1;
    stream->mPos = size_t(target);
    return 0;
}

long TellStream(void* source)
{
    return long(static_cast<MemoryStream*>(source)->mPos);
}

bool ReadAll(OggVorbis_File& file, PcmSound& out)
{
    std::vector<char> bytes;
    char buffer[kReadBytes];
    int section = 0;
    for (;;)
    {
        long got =
            ov_read(&file, buffer, kReadBytes, kLittleEndian, kSixteenBit, kSigned, &section);
        if (got == 0)
            break;
        if (got < 0)
            return false; // damaged packet
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    size_t frameBytes = sizeof(int16_t) * size_t(out.mChannels);
    out.mSamples.resize(bytes.size() / frameBytes * size_t(out.mChannels));
    // A stream cut right after its headers decodes to nothing: there is nothing to copy, not
    // even from a place.
    if (out.mSamples.empty())
        return false;
    std::memcpy(out.mSamples.data(), bytes.data(), out.mSamples.size() * sizeof(int16_t));
    return true;
}
} // namespace

bool DecodeOgg(const uint8_t* data, size_t size, PcmSound& out)
{
    out = PcmSound();
    MemoryStream stream = {data, size, 0};
    ov_callbacks callbacks = {ReadStream, SeekStream, nullptr, TellStream};
    OggVorbis_File file;
    if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0)
        return false;
    vorbis_info* info = ov_info(&file, -1);
    bool ok = info && info->channels >= 1 && info->channels <= kMaxChannels && info->rate > 0;
    if (ok)
    {
        out.mChannels = info->channels;
        out.mRate = int(info->rate);
        ok = ReadAll(file, out);
    }
    ov_clear(&file);
    if (!ok)
        out = PcmSound();
    return ok;
}
