// Sound: one sound effect, loaded once, with a fixed set of playback channels
// (SoundInstance) that plays take in turn, so quick repeats overlap instead of cutting
// each other off; each play may carry its own volume and pitch.
#pragma once

#include "audio/Mixer.h"
#include "core/String.h"

#include <memory>
#include <vector>

class SoundInstance
{
public:
    explicit SoundInstance(AudioHandle channel);
    virtual ~SoundInstance();
    SoundInstance(const SoundInstance&) = delete;
    SoundInstance& operator=(const SoundInstance&) = delete;

    // One pass from the beginning, at the channel's present pitch.
    void Play(float volume);
    // Loops from the beginning until stopped.
    void Loop(float volume);
    void SetVolume(float volume);
    // Stops; the next play starts from the beginning.
    void Stop();
    bool IsPlaying();
    // Back to the sample's own rate, that rate times factor, or a rate in Hz.
    void SetPitch();
    void SetPitch(float factor);
    void SetPitchManual(float hz);
    // Nesting pause: the channel continues once every pause has been lifted, if it was
    // playing when the first began.
    void Pause(bool on);

    AudioHandle mChannel;
    float mVolume = 1.0f;
    int mPauseCount = 0;
    bool mWasPlaying = false;
    bool mLooping = false;
    ChannelInfo mInfo; // the sample's own rate and flags, restored by every one-shot play
};

class Sound
{
public:
    Sound();
    virtual ~Sound();
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;

    // Hook run before every play, pitch change and stop.
    virtual void Reference() {}

    // Loads the sample "name.ogg", else "name.wav", else the name as it stands, and makes
    // count + 1 channels (also when nothing loaded, so plays stay harmless).
    void Load(String name, int count);
    // One-shot play of the next channel at the sample's own rate (times pitch).
    void Play(float volume);
    void PlayPitched(float pitch, float volume);
    void PlayScaled(double semitones, float volume);
    // Every channel to its own rate times factor; the next one-shot play resets it.
    void SetPitch(float factor);
    void StopAll();
    // The next channel in turn, or null when the sound has none.
    SoundInstance* GetSoundInstance();
    // Drops the channels and frees the sample.
    void Clean();

    AudioHandle mSample = 0;
    int mNextInstance = 0;
    std::vector<std::unique_ptr<SoundInstance>> mInstanceList;

private:
    void PlayAtRate(float rateFactor, float volume);
};
