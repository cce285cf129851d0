// OggReader.cpp: libvorbisfile over an in-memory byte range.
#include "OggReader.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kReadFrames = 4096;

struct MemorySource
{
    const std::vector<unsigned char>* bytes;
    std::size_t at;
};

std::size_t Read(void* out, std::size_t size, std::size_t count, void* source)
{
    MemorySource& in = *static_cast<MemorySource*>(source);
    const std::size_t items =
        std::min(count, (in.bytes->size() - in.at) / std::max<std::size_t>(size, 1));
    std::memcpy(out, in.bytes->data() + in.at, items * size);
    in.at += items * size;
    return items;
}

int Seek(void* source, ogg_int64_t offset, int whence)
{
    MemorySource& in = *static_cast<MemorySource*>(source);
    const ogg_int64_t base = whence == SEEK_SET ? 0
        : whence == SEEK_CUR                    ? static_cast<ogg_int64_t>(in.at)
                                                : static_cast<ogg_int64_t>(in.bytes->size());
    const ogg_int64_t target = base + offset;
    if (target < 0 || target > static_cast<ogg_int64_t>(in.bytes->size()))
        return -1;
    in.at = static_cast<std::size_t>(target);
    return 0;
}

long Tell(void* source)
{
    return static_cast<long>(static_cast<MemorySource*>(source)->at);
}

} // namespace

std::vector<float> DecodeOggSamples(const std::vector<unsigned char>& bytes)
{
    MemorySource source{&bytes, 0};
    const ov_callbacks callbacks{Read, Seek, nullptr, Tell};
    OggVorbis_File file;
    std::vector<float> samples;
    if (ov_open_callbacks(&source, &file, nullptr, 0, callbacks) != 0)
        return samples;
    for (;;)
    {
        float** pcm = nullptr;
        int section = 0;
        const long frames = ov_read_float(&file, &pcm, kReadFrames, &section);
        if (frames <= 0)
            break;
        samples.insert(samples.end(), pcm[0], pcm[0] + frames);
    }
    ov_clear(&file);
    return samples;
}
