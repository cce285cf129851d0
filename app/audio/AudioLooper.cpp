// AudioLooper: a looping sound shared by its sources.
#include "audio/AudioLooper.h"

#include "audio/Sound.h"
#include "core/RunState.h"

AudioLooper::~AudioLooper()
{
    // Leaving the free objects keeps their updates from reaching a destroyed looper.
    RunState::LeaveFreeObjects(this);
}

void AudioLooper::Setup(Sound* sound)
{
    mInstance = sound->GetSoundInstance();
    if (mInstance)
        mInstance->SetPitch(1.0f);
    // A new setup forgets any sources counted on an earlier channel.
    mUsers = 0;
}

void AudioLooper::Inc()
{
    if (!mInstance)
        return;
    RunState::JoinFreeObjects(this);
    // Only the count going from 0 to 1 restarts the loop, also when a source arrives during the
    // fade-out; every arrival resets the fade level.
    if (++mUsers == 1)
    {
        mInstance->Loop(mStartLevel * mVolume);
        mStopping = false;
    }
    mLevel = mStartLevel;
}

void AudioLooper::Dec()
{
    if (!mInstance)
        return;
    --mUsers;
    if (mUsers == 0)
        mStopping = true;
    // An extra Dec holds the count at 0, so the next Inc still starts the loop.
    if (mUsers < 0)
        mUsers = 0;
}

void AudioLooper::SetVolume(float volume)
{
    mVolume = volume;
    if (mInstance)
        mInstance->SetVolume(volume);
}

void AudioLooper::SetPitch(float factor)
{
    if (mInstance)
        mInstance->SetPitch(factor);
}

void AudioLooper::Update()
{
    if (!mInstance || !mStopping)
        return;
    // At the default step a fade from level 1.0 reaches silence after 40 updates.
    mLevel -= mFadeStep;
    if (mLevel > 0.0f)
    {
        mInstance->SetVolume(mLevel * mVolume);
        return;
    }
    mLevel = 0.0f;
    mInstance->Stop();
    mStopping = false;
}

void AudioLooper::Stop()
{
    const RunState* run = RunState::Current();
    // While the run is quitting the channel is left alone; only the looper's own counts are reset.
    if (run && !run->mQuit && mInstance)
        mInstance->Stop();
    mUsers = 0;
    mStopping = false;
    mVolume = 1.0f;
}
