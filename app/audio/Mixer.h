// The game's own audio engine: decoded samples played on voices, tracker modules, and the
// global sample and music levels, mixed into 44100 Hz stereo. Every call is guarded by one
// lock shared with Render, so the audio callback never sees a half-made change.
// While the mixer is not open every call fails without effect and returns 0 (or false):
// a machine without an audio device runs silent without any caller testing handles.
#pragma once

#include "audio/PcmSound.h"
#include "platform/AudioOutput.h"

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class TrackerModule;

// Names a sample, a voice (one playback of a sample) or a module. 0 names nothing.
typedef uint32_t AudioHandle;

// Why the last call failed; the numbers are the codes the game's messages print.
enum AudioError
{
    kAudioOk = 0,
    kAudioErrorMemory = 1,
    kAudioErrorFileOpen = 2,
    kAudioErrorFormat = 6,
    kAudioErrorNotOpen = 8
};

// The sentence a message gives for an AudioError.
const char* AudioErrorText(int error);

// What a voice or module was made with: the rate a one-shot play returns to and its loop flag.
struct ChannelInfo
{
    float mRate = 0.0f;
    bool mLooping = false;
};

class Mixer : public AudioSource
{
public:
    Mixer();
    ~Mixer() override;

    // Open makes handles available; Close frees every sample, voice and module.
    void Open();
    void Close();
    bool IsOpen() const;
    // Output as a whole: while paused, Render gives silence and nothing moves on.
    void Start();
    void Pause();
    bool IsRunning() const;
    // Global levels (clamped to 0..1) scale every voice or every module, playing or not.
    void SetSampleLevel(float level);
    void SetMusicLevel(float level);
    // Loads report why they failed through error (an AudioError) when it is given.
    // A sample file (Ogg Vorbis or WAV) that up to maxVoices voices may play at once.
    AudioHandle LoadSample(const std::string& path, int maxVoices, int* error = nullptr);
    AudioHandle LoadSample(const uint8_t* data, size_t size, int maxVoices, int* error = nullptr);
    // A new voice of the sample, stopped, at the sample's own rate; 0 once maxVoices exist.
    AudioHandle NewVoice(AudioHandle sample);
    // Frees the sample and every voice made from it.
    bool FreeSample(AudioHandle sample);

    // A tracker module file; its handle is also its one playback channel. A stopped
    // module starts again at the last order position set on it.
    AudioHandle LoadModule(const std::string& path, bool loop, int* error = nullptr);
    AudioHandle LoadModule(const uint8_t* data, size_t size, bool loop, int* error = nullptr);
    bool FreeModule(AudioHandle module);
    // Moves the module to the start of an order position.
    bool SetOrder(AudioHandle module, int order);
    int GetOrder(AudioHandle module);
    // Volume 0..1 of one of the module's own channels.
    bool SetModuleChannelVolume(AudioHandle module, int channel, float volume);
    // The module's file ended before all its header promises (TrackerModule::IsCutShort).
    bool IsModuleCutShort(AudioHandle module);

    // Voices and modules alike.
    bool GetInfo(AudioHandle channel, ChannelInfo& info);
    bool SetLooping(AudioHandle channel, bool loop);
    // Playback rate in Hz; voices only (a module always plays at its own tempo).
    bool SetRate(AudioHandle channel, float hz);
    bool GetRate(AudioHandle channel, float& hz);
    bool SetVolume(AudioHandle channel, float volume);
    bool GetVolume(AudioHandle channel, float& volume);
    // restart plays from the beginning even when playing or paused; otherwise a paused
    // channel continues where it was.
    bool Play(AudioHandle channel, bool restart);
    bool Pause(AudioHandle channel);
    bool Stop(AudioHandle channel);
    bool IsPlaying(AudioHandle channel);

    // Mixes frames of interleaved 16-bit stereo at kRate into out (overwriting it).
    void Render(int16_t* out, int frames) override;

private:
    enum class State
    {
        Stopped,
        Playing,
        Paused
    };
    struct Channel
    {
        float mVolume = 1.0f;
        bool mLooping = false;
        State mState = State::Stopped;
    };
    struct Voice : Channel
    {
        AudioHandle mSample = 0;
        std::shared_ptr<const PcmSound> mSound;
        float mBaseRate = 0.0f;
        float mRate = 0.0f;
        double mPosition = 0.0;
    };
    // A module holds its file and the few settings made on it; the player that renders
    // it (about a megabyte and a half in libopenmpt) exists only while it plays or is
    // paused, so the game's music players that rest cost only their file.
    struct Module : Channel
    {
        std::shared_ptr<const std::vector<uint8_t>> mFile;
        std::unique_ptr<TrackerModule> mTracker;
        bool mCutShort = false;
        int mOrder = 0;
        // Channel volumes set so far, given again to each new player.
        std::map<int, float> mChannelVolumes;
    };
    struct Sample
    {
        std::shared_ptr<const PcmSound> mSound;
        int mMaxVoices = 0;
        std::vector<AudioHandle> mVoices;
    };

    AudioHandle NextHandle();
    Channel* FindChannel(AudioHandle channel);
    Voice* FindVoice(AudioHandle channel);
    Module* FindModule(AudioHandle channel);
    // Gives a stopped module its player again (made outside the lock); false when it
    // cannot be made. The lock is held on entry and on return.
    bool WakeModule(std::unique_lock<std::mutex>& hold, AudioHandle channel);
    void MixVoice(Voice& voice, int frames);
    void MixModule(Module& module, int frames);

    mutable std::mutex mLock;
    bool mOpen = false;
    bool mRunning = false;
    float mSampleLevel = 1.0f;
    float mMusicLevel = 1.0f;
    AudioHandle mLastHandle = 0;
    std::map<AudioHandle, Sample> mSamples;
    std::map<AudioHandle, Voice> mVoices;
    // The voices that may be playing, in handle order: mixing walks these instead of the
    // hundreds of voices every sound keeps ready.
    std::map<AudioHandle, Voice*> mSounding;
    std::map<AudioHandle, Module> mModules;
    std::vector<float> mMix;
    std::vector<float> mModuleFrames;
};
