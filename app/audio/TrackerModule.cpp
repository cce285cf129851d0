// One playing copy of a tracker module, over libopenmpt's extended module interface.
// libopenmpt reports trouble with exceptions; they stop here, as the game throws none.
#include "audio/TrackerModule.h"

#include <libopenmpt/libopenmpt.hpp>
#include <libopenmpt/libopenmpt_ext.hpp>

#include <ostream>

namespace {
const int kLoopForever = -1;
const int kPlayOnce = 0;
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
    return std::unique_ptr<TrackerModule>(new TrackerModule(std::move(impl)));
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
