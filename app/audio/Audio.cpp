// Audio: the program's one audio service.
#include "audio/Audio.h"

#include "audio/Music.h"
#include "audio/Sound.h"
#include "core/LoopClock.h"
#include "core/RunState.h"
#include "io/Registry.h"
#include "platform/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// 100 updates a second give FinishFades a step every 10 ms.
const int kUpdatesPerSecond = 100;
const unsigned int kUpdatePeriodMs = 1000 / kUpdatesPerSecond;
const int kSilentDSVolume = -10000;
const int kDSVolumeScale = 2333;

// A volume read from a damaged settings file may be anything, even not a number.
float ClampVolume(float volume)
{
    // Written as a negated comparison so NaN, which compares false, also gives 0; e.g. -0.3 and
    // NaN give 0, 1.7 gives 1.
    if (!(volume > 0.0f))
        return 0.0f;
    return std::min(volume, 1.0f);
}

// The running application's settings file; none outside a run.
const char* SettingsFile()
{
    const RunState* run = RunState::Current();
    // With no current run the settings are opened with an empty path.
    return run ? static_cast<const char*>(run->mSettingsFile) : "";
}

template <class T>
void Forget(std::vector<T*>& list, T* item)
{
    // Removes only the first match; AddMusic never stores a player twice, so for music that is
    // every entry.
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}
} // namespace

Audio::Audio() = default;

Audio::~Audio()
{
    Destroy();
}

void Audio::SetOutput(std::unique_ptr<AudioOutput> output)
{
    mOutput = std::move(output);
}

void Audio::Initialize()
{
    mShutDown = false;
    // A failed open leaves the mixer closed, so every later mixer call fails quietly and the game
    // goes on without sound.
    if (!mOutput)
        mOutput = std::make_unique<SdlAudioOutput>();
    if (mOutput->Open(&mMixer))
        mMixer.Open();
    else
        std::fprintf(stderr, "BASS_Init failed: %s; the game plays without sound\n",
                     mOutput->Failure().c_str());
    mFocusLost = false;
    mGamePaused = false;
    // Start in ApplyHolds runs the mixer only when it is open, so this is harmless after a failed
    // open.
    ApplyHolds();
    GetSettings();
}

void Audio::Destroy()
{
    // mShutDown starts true, so a Destroy with no Initialize before it, as from the destructor of
    // an unused object, writes no settings and closes nothing.
    if (mShutDown)
        return;
    // Saved before the output closes; SetSettings does nothing unless GetSettings ran, so the
    // starting volumes of 0 never overwrite stored ones.
    SetSettings();
    if (mOutput)
        mOutput->Close();
    mMixer.Close();
    {
        // Instances are added from the loader thread, so the list is cleared under the same lock.
        std::lock_guard<std::mutex> hold(mInstanceLock);
        mSoundInstanceList.clear();
    }
    mShutDown = true;
}

void Audio::Update()
{
    for (Music* music : mMusicList)
        music->Update();
}

void Audio::Activate(bool active)
{
    mFocusLost = !active;
    ApplyHolds();
}

void Audio::PauseForGame(bool paused)
{
    mGamePaused = paused;
    ApplyHolds();
}

void Audio::ApplyHolds()
{
    if (mFocusLost || mGamePaused)
        mMixer.Pause();
    else
        mMixer.Start();
}

bool Audio::IsFading() const
{
    // A player that plays nothing has nothing to fade, whatever it was told.
    return std::any_of(mMusicList.begin(), mMusicList.end(),
                       [](Music* m) { return (m->mFadingIn || m->mFadingOut) && m->IsPlaying(); });
}

void Audio::FinishFades(float maxSeconds)
{
    // Fades that nobody can hear need no waiting for.
    if (!mMixer.IsRunning())
        return;
    // E.g. 0.4 s gives at most 40 updates.
    const int maxUpdates = int(maxSeconds * kUpdatesPerSecond);
    SteadyClock clock;
    const unsigned int start = clock.Now();
    // The steps keep to the update period from the start, so the last comes no later than
    // the limit however long the steps themselves take.
    for (int update = 0; update < maxUpdates && IsFading(); ++update)
    {
        unsigned int due = start + unsigned(update) * kUpdatePeriodMs;
        unsigned int now = clock.Now();
        // The unsigned difference read as int is not positive when the step is already due or
        // late, so it runs at once; e.g. start 1000, update 3: due 1030, now 1025 waits 5 ms, now
        // 1040 waits none.
        if (int(due - now) > 0)
            clock.Delay(due - now);
        Update();
    }
}

void Audio::SetSoundVolume(float volume, bool)
{
    mSoundVolume = volume;
    mMixer.SetSampleLevel(volume);
}

void Audio::SetMusicVolume(float volume)
{
    mMusicVolume = volume;
    mMixer.SetMusicLevel(volume);
}

void Audio::GetSettings()
{
    Registry settings;
    settings.Open(SettingsFile());
    // Missing entries are written with the defaults first so the reads below find a value.
    if (!settings.GetEntry(kSoundVolumeKey))
        settings.SetFloat(kSoundVolumeKey, kDefaultSoundVolume);
    if (!settings.GetEntry(kMusicVolumeKey))
        settings.SetFloat(kMusicVolumeKey, kDefaultMusicVolume);
    float sound = ClampVolume(settings.GetFloat(kSoundVolumeKey));
    float music = ClampVolume(settings.GetFloat(kMusicVolumeKey));
    settings.Close();
    SetSoundVolume(sound, true);
    SetMusicVolume(music);
    mSettingsLoaded = true;
}

void Audio::SetSettings()
{
    if (!mSettingsLoaded)
        return;
    Registry settings;
    settings.Open(SettingsFile());
    settings.SetFloat(kSoundVolumeKey, mSoundVolume);
    settings.SetFloat(kMusicVolumeKey, mMusicVolume);
    settings.Close();
}

void Audio::StopAllSound()
{
    std::lock_guard<std::mutex> hold(mInstanceLock);
    for (SoundInstance* instance : mSoundInstanceList)
        instance->Stop();
}

void Audio::SetAudioState(bool on)
{
    mAudioOn = on;
    // Reapplies the stored sound level to the mixer; mAudioOn itself only changes what GetDSVolume
    // returns.
    mMixer.SetSampleLevel(mSoundVolume);
}

int Audio::GetDSVolume(float volume)
{
    if (!mAudioOn)
        return kSilentDSVolume;
    // Maps 0..1 onto 1..10 so log10 gives 0..1; e.g. 1.0 gives 0, 0.5 gives (log10(5.5)-1)*2333 ≈
    // -605, and 0 gives -2333, which the test below turns into -10000.
    float scaled = 9.0f * volume + 1.0f;
    int result = int((std::log10(double(scaled)) - 1.0) * kDSVolumeScale);
    return result <= -kDSVolumeScale ? kSilentDSVolume : result;
}

void Audio::AddMusic(Music* music)
{
    if (std::find(mMusicList.begin(), mMusicList.end(), music) == mMusicList.end())
        mMusicList.push_back(music);
}

void Audio::RemoveMusic(Music* music)
{
    Forget(mMusicList, music);
}

void Audio::AddSoundInstance(SoundInstance* instance)
{
    std::lock_guard<std::mutex> hold(mInstanceLock);
    mSoundInstanceList.push_back(instance);
}

void Audio::RemoveSoundInstance(SoundInstance* instance)
{
    std::lock_guard<std::mutex> hold(mInstanceLock);
    Forget(mSoundInstanceList, instance);
}
