// AudioLooper: one channel of a Sound turned into a looping sound shared by any number
// of sources (ropes being slid down, sirens, wind, fuses). The loop starts when the first
// source counts itself in and fades out after the last one has left.
#pragma once

#include "core/Object.h"

class Sound;
class SoundInstance;

class AudioLooper : public Object
{
public:
    AudioLooper() = default;
    // Leaves the application's free objects.
    ~AudioLooper() override;

    // Takes the sound's next channel at the sound's own pitch. The loader thread sets
    // loopers up while the main thread updates the free objects, so a looper joins them
    // only at its first use, on the main thread.
    void Setup(Sound* sound);
    // A source arrives: the first one starts the loop from the beginning at full level.
    // The first ever also joins the application's free objects, which update the loop's
    // fade once per update.
    void Inc();
    // A source leaves: after the last one the loop fades out.
    void Dec();
    void SetVolume(float volume);
    void SetPitch(float factor);
    // One fade step while the loop is ending.
    void Update() override;
    // Silences the loop at once and forgets every source.
    void Stop();

    static constexpr float kDefaultFadeStep = 0.025f;

    int mUsers = 0;
    bool mStopping = false;
    float mVolume = 1.0f;
    float mStartLevel = 1.0f;
    float mLevel = 1.0f;
    float mFadeStep = kDefaultFadeStep; // level lost per update while ending
    SoundInstance* mInstance = nullptr; // borrowed from the sound
};
