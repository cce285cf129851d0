// SoundPlays: counts the one-shot plays of a game sound in a test, by the channels the sound
// has taken in turn since the count was last started. The sound is given enough channels for
// the plays of one step of a test, so that the count does not wrap.
#pragma once

#include "audio/Audio.h"
#include "audio/Sound.h"

class SoundPlays
{
public:
    SoundPlays(Sound& sound, const char* name) : mSound(sound)
    {
        mSound.Load(name, kChannels - 1);
        Restart();
    }
    int Count() const { return (mSound.mNextInstance - mStart + kChannels) % kChannels; }
    void Restart() { mStart = mSound.mNextInstance; }

    static constexpr int kChannels = 16;

private:
    Sound& mSound;
    int mStart = 0;
};

// Lets the game play sounds for as long as it lives: a silent game plays none at all.
class AudibleGame
{
public:
    AudibleGame() : mVolume(gAudio.mSoundVolume) { gAudio.mSoundVolume = 1.0f; }
    ~AudibleGame() { gAudio.mSoundVolume = mVolume; }
    AudibleGame(const AudibleGame&) = delete;
    AudibleGame& operator=(const AudibleGame&) = delete;

private:
    float mVolume;
};
