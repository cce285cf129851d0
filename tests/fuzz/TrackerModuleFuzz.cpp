// Fuzz target: tracker modules as the music players load them, then a moment of the song
// rendered from its start and from another order position, as the game plays its songs.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "audio/TrackerModule.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = 2048;
constexpr int kSecondOrder = 1;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<TrackerModule> module = TrackerModule::Load(data, size);
    if (!module)
        return 0;
    std::vector<float> stereo(size_t(kFrames) * 2);
    module->SetLooping(true);
    for (int channel = 0; channel < module->GetChannelCount(); ++channel)
        module->SetChannelVolume(channel, 0.5f);
    if (module->Render(kRate, kFrames, stereo.data()) > kFrames)
        abort();
    module->SetOrder(kSecondOrder);
    if (module->Render(kRate, kFrames, stereo.data()) > kFrames)
        abort();
    return 0;
}
