// AudioFake: the service on the output that plays nowhere, and the time the test lets pass.
#include "AudioFake.h"

#include <memory>
#include <vector>

#include "AudioFixtures.h"
#include "audio/Audio.h"
#include "audio/AudioLooper.h"
#include "audio/Sound.h"

AudioFake::AudioFake()
{
    gAudio.SetOutput(std::make_unique<audiofixtures::NullAudioOutput>(true));
    gAudio.Initialize();
}

AudioFake::~AudioFake()
{
    // The test's volumes are not the player's.
    gAudio.mSettingsLoaded = false;
    gAudio.Destroy();
}

int AudioFake::Playing(Sound& sound)
{
    int playing = 0;
    for (auto& channel : sound.mInstanceList)
        playing += channel->IsPlaying() ? 1 : 0;
    return playing;
}

bool AudioFake::Sounding(const AudioLooper& loop)
{
    return loop.mInstance && loop.mInstance->IsPlaying();
}

void AudioFake::Pass(int updates)
{
    std::vector<int16_t> out(size_t(kFramesPerUpdate) * 2);
    for (int i = 0; i < updates; ++i)
        gAudio.GetMixer().Render(out.data(), kFramesPerUpdate);
}
