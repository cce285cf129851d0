// Sound and SoundInstance: sound effects over the audio service's engine.
#include "audio/Sound.h"

#include "audio/Audio.h"
#include "io/Files.h"

#include <cmath>
#include <cstdio>

namespace {
// Raising this to a number of semitones gives the rate factor: 12 gives about 2.0 and -12 about
// 0.5.
const double kSemitone = 1.0594630943592953;
const float kLargestFrequency = 4294967295.0f;

// A pitch in Hz as the engine takes it: never below 0, whole Hz, at most 2^32 - 1.
float SoundFrequency(float hz)
{
    // The negated test also catches NaN, which compares false with everything, so NaN and negative
    // pitches both become 0.
    if (!(hz > 0.0f))
        return 0.0f;
    // Capping before the cast matters, because converting a float at or above 2^32 to uint32_t is
    // undefined.
    if (hz >= kLargestFrequency)
        return kLargestFrequency;
    // The round trip through uint32_t drops the fraction, so 440.7 Hz becomes 440.
    return float(uint32_t(hz));
}
} // namespace

SoundInstance::SoundInstance(AudioHandle channel) : mChannel(channel)
{
    gAudio.AddSoundInstance(this);
    // The channel's info is read once, here, so Play and SetPitch() always go back to the rate and
    // looping flags the channel had when it was made.
    gAudio.GetMixer().GetInfo(mChannel, mInfo);
}

SoundInstance::~SoundInstance()
{
    // Once the audio service has shut down, the instance is not removed from it.
    if (!gAudio.mShutDown)
        gAudio.RemoveSoundInstance(this);
}

void SoundInstance::Play(float volume)
{
    Mixer& mixer = gAudio.GetMixer();
    // A one-shot play restores the sample's own looping flag, undoing any earlier Loop on this
    // channel.
    mixer.SetLooping(mChannel, mInfo.mLooping);
    mixer.SetVolume(mChannel, volume);
    mixer.Play(mChannel, true);
    mLooping = false;
}

void SoundInstance::Loop(float volume)
{
    Mixer& mixer = gAudio.GetMixer();
    mixer.SetLooping(mChannel, true);
    mixer.SetVolume(mChannel, volume);
    mixer.Play(mChannel, true);
    mLooping = true;
}

void SoundInstance::SetVolume(float volume)
{
    mVolume = volume;
    gAudio.GetMixer().SetVolume(mChannel, volume);
}

void SoundInstance::Stop()
{
    gAudio.GetMixer().Pause(mChannel);
}

bool SoundInstance::IsPlaying()
{
    return gAudio.GetMixer().IsPlaying(mChannel);
}

void SoundInstance::SetPitch()
{
    gAudio.GetMixer().SetRate(mChannel, mInfo.mRate);
}

void SoundInstance::SetPitch(float factor)
{
    // With a 44100 Hz sample and a factor of 0.5, the rate becomes 22050.
    gAudio.GetMixer().SetRate(mChannel, SoundFrequency(mInfo.mRate * factor));
}

void SoundInstance::SetPitchManual(float hz)
{
    gAudio.GetMixer().SetRate(mChannel, SoundFrequency(hz));
}

void SoundInstance::Pause(bool on)
{
    Mixer& mixer = gAudio.GetMixer();
    if (on)
        ++mPauseCount;
    else if (mPauseCount > 0)
        --mPauseCount;
    // Two Pause(true) calls followed by two Pause(false) calls resume only on the second release,
    // and only if the channel was playing when the first pause began.
    if (mPauseCount == 0 && mWasPlaying)
    {
        mixer.Play(mChannel, false);
        mWasPlaying = false;
    }
    else if (on && mPauseCount == 1)
    {
        mWasPlaying = mixer.IsPlaying(mChannel);
        mixer.Pause(mChannel);
    }
}

Sound::Sound() = default;

Sound::~Sound()
{
    Clean();
}

void Sound::Load(String name, int count)
{
    Mixer& mixer = gAudio.GetMixer();
    // A count of 0 still gives one channel.
    const int voices = count + 1;
    int firstError = kAudioOk;
    mSample =
        mixer.LoadSample(ClassifyFile(Sprintf("%s.ogg", (const char*)name)), voices, &firstError);
    // Only a sound missing in every form is worth a message: many sounds exist only as WAV.
    if (!mSample)
        mSample = mixer.LoadSample(ClassifyFile(Sprintf("%s.wav", (const char*)name)), voices);
    if (!mSample)
        mSample = mixer.LoadSample((const char*)name, voices);
    // Without a sound device the game runs silent; its start-up said so once already.
    if (!mSample && firstError != kAudioErrorNotOpen)
        std::fprintf(stderr, "BASS error %d (%s) loading the sound %s.ogg or .wav\n", firstError,
                     AudioErrorText(firstError), static_cast<const char*>(name));
    // Channels are made even when no sample loaded.
    for (int i = 0; i < voices; ++i)
        mInstanceList.push_back(std::make_unique<SoundInstance>(mixer.NewVoice(mSample)));
}

SoundInstance* Sound::GetSoundInstance()
{
    // With 3 channels the calls return 0, 1 and 2, then wrap to 0 and leave the next index at 1.
    if (mNextInstance < int(mInstanceList.size()))
        return mInstanceList[size_t(mNextInstance++)].get();
    mNextInstance = 0;
    if (mInstanceList.empty())
        return nullptr;
    mNextInstance = 1;
    return mInstanceList[0].get();
}

void Sound::PlayAtRate(float rateFactor, float volume)
{
    // A muted sound returns before Reference, so the hook does not run.
    if (gAudio.mSoundVolume == 0.0f)
        return;
    Reference();
    SoundInstance* instance = GetSoundInstance();
    if (!instance)
        return;
    instance->SetPitch(rateFactor);
    instance->Play(volume);
}

void Sound::Play(float volume)
{
    PlayAtRate(1.0f, volume);
}

void Sound::PlayPitched(float pitch, float volume)
{
    PlayAtRate(pitch, volume);
}

void Sound::PlayScaled(double semitones, float volume)
{
    PlayAtRate(float(std::pow(kSemitone, semitones)), volume);
}

void Sound::SetPitch(float factor)
{
    Reference();
    for (auto& instance : mInstanceList)
        instance->SetPitch(factor);
}

void Sound::StopAll()
{
    Reference();
    for (auto& instance : mInstanceList)
        instance->Stop();
}

void Sound::Clean()
{
    // After shut-down the service's channel list is gone already; only forget ours.
    mInstanceList.clear();
    mNextInstance = 0;
    if (mSample)
        gAudio.GetMixer().FreeSample(mSample);
    // Zeroing the handle keeps a second Clean, or the destructor after it, from freeing the sample
    // again.
    mSample = 0;
}
