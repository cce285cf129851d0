// One playing copy of a tracker module, over libopenmpt's extended module interface.
// libopenmpt reports trouble with exceptions; they stop here, as the game throws none.
#include "audio/TrackerModule.h"

#include <libopenmpt/libopenmpt.hpp>
#include <libopenmpt/libopenmpt_ext.hpp>

#include <algorithm>
#include <cstring>
#include <ostream>

namespace {
const int kLoopForever = -1;
const int kPlayOnce = 0;

// The ProTracker layout: a title, 31 sample headers (each with its length in 16-bit words),
// the order list and the signature that tells the channels, then the patterns of 64 rows of
// 4-byte cells and the sample data.
const size_t kSampleHeaders = 20;
const size_t kSampleHeaderBytes = 30;
const size_t kSampleLengthAt = 22;
const int kSamples = 31;
const size_t kOrdersAt = 950 + 2;
const size_t kOrders = 128;
const size_t kSignatureAt = 1080;
const size_t kPatternsAt = 1084;
const size_t kRows = 64;
const size_t kCellBytes = 4;

// The channels a ProTracker-style signature stands for; 0 for any other file.
size_t SignatureChannels(const char* s)
{
    for (const char* four : {"M.K.", "M!K!", "M&K!", "FLT4", "4CHN"})
        if (std::memcmp(s, four, 4) == 0)
            return 4;
    for (const char* eight : {"FLT8", "CD81", "OKTA"})
        if (std::memcmp(s, eight, 4) == 0)
            return 8;
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    if (digit(s[0]) && std::memcmp(s + 1, "CHN", 3) == 0)
        return size_t(s[0] - '0');
    if (digit(s[0]) && digit(s[1]) && std::memcmp(s + 2, "CH", 2) == 0)
        return size_t((s[0] - '0') * 10 + (s[1] - '0'));
    return 0;
}

// The bytes a ProTracker-style module's header promises; 0 for other formats.
size_t PromisedBytes(const uint8_t* data, size_t size)
{
    if (size < kPatternsAt)
        return 0;
    size_t channels = SignatureChannels(reinterpret_cast<const char*>(data + kSignatureAt));
    if (channels == 0)
        return 0;
    size_t patterns = size_t(*std::max_element(data + kOrdersAt, data + kOrdersAt + kOrders)) + 1;
    size_t bytes = kPatternsAt + patterns * kRows * channels * kCellBytes;
    for (int i = 0; i < kSamples; ++i)
    {
        const uint8_t* length =
            data + kSampleHeaders + size_t(i) * kSampleHeaderBytes + kSampleLengthAt;
        bytes += 2 * ((size_t(length[0]) << 8) | length[1]);
    }
    return bytes;
}
} // namespace

struct TrackerModule::Impl
{
    // libopenmpt writes warnings to a log stream; the game has no use for them.
    std::ostream mQuietLog{nullptr};
    std::unique_ptr<openmpt::module_ext> mModule;
    openmpt::ext::interactive* mInteractive = nullptr;
};

TrackerModule::TrackerModule(std::unique_ptr<Impl> impl) : mImpl(std::move(impl)) {}

TrackerModule::~TrackerModule() = default;

std::unique_ptr<TrackerModule> TrackerModule::Load(const uint8_t* data, size_t size)
{
    auto impl = std::make_unique<Impl>();
    try
    {
        impl->mModule = std::make_unique<openmpt::module_ext>(data, size, impl->mQuietLog);
        impl->mInteractive = static_cast<openmpt::ext::interactive*>(
            impl->mModule->get_interface(openmpt::ext::interactive_id));
    }
    catch (const std::exception&)
    {
        return nullptr;
    }
    impl->mModule->set_repeat_count(kPlayOnce);
    std::unique_ptr<TrackerModule> module(new TrackerModule(std::move(impl)));
    module->mCutShort = size < PromisedBytes(data, size);
    return module;
}

void TrackerModule::SetLooping(bool loop)
{
    mImpl->mModule->set_repeat_count(loop ? kLoopForever : kPlayOnce);
}

void TrackerModule::SetOrder(int order)
{
    mImpl->mModule->set_position_order_row(order, 0);
}

int TrackerModule::GetOrder() const
{
    return mImpl->mModule->get_current_order();
}

int TrackerModule::GetChannelCount() const
{
    return mImpl->mModule->get_num_channels();
}

void TrackerModule::SetChannelVolume(int channel, float volume)
{
    if (!mImpl->mInteractive || channel < 0 || channel >= GetChannelCount())
        return;
    try
    {
        mImpl->mInteractive->set_channel_volume(channel, volume);
    }
    catch (const std::exception&)
    {}
}

int TrackerModule::Render(int rate, int frames, float* stereo)
{
    try
    {
        return int(mImpl->mModule->read_interleaved_stereo(rate, size_t(frames), stereo));
    }
    catch (const std::exception&)
    {
        return 0;
    }
}
