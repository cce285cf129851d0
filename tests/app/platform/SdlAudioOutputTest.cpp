// The sound device through SDL, with SDL's dummy driver: the device pulls frames from
// the mixer in real time, so a short sound ends by itself while a looping one goes on,
// both for the bare engine and for the audio service started as the game starts it.
#include "platform/SdlAudioOutput.h"
#include "AudioFixtures.h"
#include "ScopedVariable.h"
#include "audio/Audio.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace audiofixtures;

// On the dummy device the mixer is pulled in real time: a 10 ms voice must stop within 5 s of 10
// ms sleeps, while the same sample set to loop still plays; Close is called twice to check a
// second close is harmless.
TEST(SdlAudioOutputTest, DummyDevicePlaysTheMixer)
{
    ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    Mixer mixer;
    SdlAudioOutput output;
    ASSERT_TRUE(output.Open(&mixer)) << SDL_GetError();
    mixer.Open();
    mixer.Start();
    // 441 frames at 44100 Hz is 10 ms.
    std::vector<uint8_t> wav = MakeWav(Constant(1000, 441), 1, 44100); // 10 ms
    AudioHandle sample = mixer.LoadSample(wav.data(), wav.size(), 2);
    AudioHandle once = mixer.NewVoice(sample);
    AudioHandle looping = mixer.NewVoice(sample);
    mixer.SetLooping(looping, true);
    mixer.Play(once, true);
    mixer.Play(looping, true);
    for (int waited = 0; waited < 5000 && mixer.IsPlaying(once); waited += 10)
        SDL_Delay(10);
    EXPECT_FALSE(mixer.IsPlaying(once)) << "the device never pulled the sound";
    EXPECT_TRUE(mixer.IsPlaying(looping));
    output.Close();
    output.Close();
    mixer.Close();
}

// The App gives the audio service a settings file in the temporary folder; the sound is written as
// blip.wav but loaded as "blip", and the channel is read from the instance list after Play creates
// it.
TEST(SdlAudioOutputTest, AudioServiceStartsOnTheDummyDevice)
{
    ScopedVariable driver("SDL_AUDIODRIVER", "dummy");
    TempFolder dir;
    App app;
    app.mSettingsFile = (dir / "config.cfg").c_str();
    WriteFile((dir / "blip.wav"), MakeWav(Constant(1000, 441), 1, 44100));
    gAudio.SetOutput(std::make_unique<SdlAudioOutput>());
    gAudio.Initialize();
    ASSERT_TRUE(gAudio.GetMixer().IsRunning());
    {
        Sound blip;
        blip.Load((dir / "blip").c_str(), 0);
        blip.Play(1.0f);
        SoundInstance* channel = blip.mInstanceList[0].get();
        EXPECT_TRUE(channel->IsPlaying());
        for (int waited = 0; waited < 5000 && channel->IsPlaying(); waited += 10)
            SDL_Delay(10);
        EXPECT_FALSE(channel->IsPlaying()) << "the device never pulled the sound";
    }
    gAudio.Destroy();
    EXPECT_FALSE(gAudio.GetMixer().IsOpen());
}

// An unknown driver must fail initialization, log one line and leave the mixer closed.
TEST(SdlAudioOutputTest, AMissingDeviceIsReportedWithSdlsReason)
{
    ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
    TempFolder dir;
    App app;
    app.mSettingsFile = (dir / "config.cfg").c_str();
    gAudio.SetOutput(std::make_unique<SdlAudioOutput>());
    testing::internal::CaptureStderr();
    gAudio.Initialize();
    std::string log = testing::internal::GetCapturedStderr();
    gAudio.Destroy();
    EXPECT_FALSE(gAudio.GetMixer().IsOpen());
    // Starting SDL audio again with the same driver yields the same error text, which the log line
    // must contain.
    SDL_InitSubSystem(SDL_INIT_AUDIO);
    std::string reason = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    ASSERT_FALSE(reason.empty());
    EXPECT_EQ("BASS_Init failed: " + reason + "; the game plays without sound\n", log);
}
