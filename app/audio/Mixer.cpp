// The game's own audio engine. Files are read and decoded before the lock is taken, so a
// load on the loader thread never holds up the audio callback.
#include "audio/Mixer.h"

#include "audio/OggDecoder.h"
#include "audio/TrackerModule.h"
#include "audio/WavDecoder.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <new>

namespace {
// Converts between int16 samples and the float mix.
const float kFullScale = 32768.0f;

bool ReadFile(const std::string& path, std::vector<uint8_t>& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    // Reads the whole file into memory; only a read error (bad), not reaching the end, counts as
    // failure.
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

// Returns the failure handle 0 so a load can report and fail in one return statement.
AudioHandle Report(int* error, int code)
{
    if (error)
        *error = code;
    return 0;
}

float Clamp01(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}
} // namespace

const char* AudioErrorText(int error)
{
    switch (error)
    {
    case kAudioErrorMemory: return "There is insufficent memory.";
    case kAudioErrorFileOpen: return "The file could not be opened.";
    case kAudioErrorFormat: return "The file's format is not recognised/supported.";
    default: return "Some other mystery problem!";
    }
}

Mixer::Mixer() = default;

Mixer::~Mixer()
{
    Close();
}

void Mixer::Open()
{
    std::lock_guard<std::mutex> hold(mLock);
    mOpen = true;
}

void Mixer::Close()
{
    std::lock_guard<std::mutex> hold(mLock);
    mSounding.clear();
    mVoices.clear();
    mSamples.clear();
    mModules.clear();
    mOpen = false;
    mRunning = false;
}

bool Mixer::IsOpen() const
{
    std::lock_guard<std::mutex> hold(mLock);
    return mOpen;
}

void Mixer::Start()
{
    std::lock_guard<std::mutex> hold(mLock);
    // Running follows the open state, so Start on a closed mixer keeps Render silent.
    mRunning = mOpen;
}

void Mixer::Pause()
{
    std::lock_guard<std::mutex> hold(mLock);
    mRunning = false;
}

bool Mixer::IsRunning() const
{
    std::lock_guard<std::mutex> hold(mLock);
    return mRunning;
}

void Mixer::SetSampleLevel(float level)
{
    std::lock_guard<std::mutex> hold(mLock);
    mSampleLevel = Clamp01(level);
}

void Mixer::SetMusicLevel(float level)
{
    std::lock_guard<std::mutex> hold(mLock);
    mMusicLevel = Clamp01(level);
}

AudioHandle Mixer::NextHandle()
{
    // One counter serves samples, voices and modules, so no two live objects share a handle before
    // the counter wraps; 0 is skipped on wraparound because it names nothing. Called with the lock
    // held.
    if (++mLastHandle == 0)
        ++mLastHandle;
    return mLastHandle;
}

AudioHandle Mixer::LoadSample(const std::string& path, int maxVoices, int* error)
{
    // Checked before reading so a closed mixer costs no file read.
    if (!IsOpen())
        return Report(error, kAudioErrorNotOpen);
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes))
        return Report(error, kAudioErrorFileOpen);
    return LoadSample(bytes.data(), bytes.size(), maxVoices, error);
}

AudioHandle Mixer::LoadSample(const uint8_t* data, size_t size, int maxVoices, int* error)
{
    if (!IsOpen())
        return Report(error, kAudioErrorNotOpen);
    auto sound = std::make_shared<PcmSound>();
    // Decoding runs outside the lock; Ogg is tried first, then WAV.
    if (!DecodeOgg(data, size, *sound) && !DecodeWav(data, size, *sound))
        return Report(error, kAudioErrorFormat);
    std::lock_guard<std::mutex> hold(mLock);
    // Tested again under the lock: Close may have run while the file was being decoded.
    if (!mOpen)
        return Report(error, kAudioErrorNotOpen);
    AudioHandle handle = NextHandle();
    Sample& sample = mSamples[handle];
    sample.mSound = std::move(sound);
    sample.mMaxVoices = maxVoices;
    Report(error, kAudioOk);
    return handle;
}

AudioHandle Mixer::NewVoice(AudioHandle sample)
{
    std::lock_guard<std::mutex> hold(mLock);
    auto found = mSamples.find(sample);
    // A missing sample and a sample at its voice limit both give 0; e.g. with maxVoices 4 and four
    // voices made, the fifth request gives 0.
    if (found == mSamples.end() || int(found->second.mVoices.size()) >= found->second.mMaxVoices)
        return 0;
    AudioHandle handle = NextHandle();
    Voice& voice = mVoices[handle];
    voice.mSample = sample;
    voice.mSound = found->second.mSound;
    // Both rates start at the sound's own rate; SetRate changes only mRate, and GetInfo reports
    // mBaseRate.
    voice.mBaseRate = voice.mRate = float(voice.mSound->mRate);
    found->second.mVoices.push_back(handle);
    return handle;
}

bool Mixer::FreeSample(AudioHandle sample)
{
    std::lock_guard<std::mutex> hold(mLock);
    auto found = mSamples.find(sample);
    if (found == mSamples.end())
        return false;
    // Each voice leaves mSounding as well as mVoices, so Render never reaches a voice that no
    // longer exists.
    for (AudioHandle voice : found->second.mVoices)
    {
        mSounding.erase(voice);
        mVoices.erase(voice);
    }
    mSamples.erase(found);
    return true;
}

AudioHandle Mixer::LoadModule(const std::string& path, bool loop, int* error)
{
    if (!IsOpen())
        return Report(error, kAudioErrorNotOpen);
    std::vector<uint8_t> bytes;
    if (!ReadFile(path, bytes))
        return Report(error, kAudioErrorFileOpen);
    return LoadModule(bytes.data(), bytes.size(), loop, error);
}

AudioHandle Mixer::LoadModule(const uint8_t* data, size_t size, bool loop, int* error)
{
    if (!IsOpen())
        return Report(error, kAudioErrorNotOpen);
    std::shared_ptr<const std::vector<uint8_t>> file;
    bool cutShort = false;
    try
    {
        // The file is copied into a shared buffer so WakeModule can make players from it later,
        // outside the lock, even while the module is being freed.
        file = std::make_shared<const std::vector<uint8_t>>(data, data + size);
        // Read once to know it plays; its player is made again when it is played.
        std::unique_ptr<TrackerModule> tracker = TrackerModule::Load(data, size);
        if (!tracker)
            return Report(error, kAudioErrorFormat);
        // Only the cut-short flag is kept; this first player is destroyed at the end of the try
        // block.
        cutShort = tracker->IsCutShort();
    }
    catch (const std::bad_alloc&)
    {
        // A failed allocation of the copy or of the player reports kAudioErrorMemory.
        return Report(error, kAudioErrorMemory);
    }
    std::lock_guard<std::mutex> hold(mLock);
    if (!mOpen)
        return Report(error, kAudioErrorNotOpen);
    AudioHandle handle = NextHandle();
    Module& module = mModules[handle];
    module.mFile = std::move(file);
    module.mCutShort = cutShort;
    module.mLooping = loop;
    Report(error, kAudioOk);
    return handle;
}

bool Mixer::WakeModule(std::unique_lock<std::mutex>& hold, AudioHandle channel)
{
    Module* module = FindModule(channel);
    if (!module)
        return false;
    // A player that already exists, for a playing or paused module, is used as it is.
    if (module->mTracker)
        return true;
    // Copying the pointer keeps the file alive while the lock is let go, even if FreeModule
    // removes the module meanwhile.
    std::shared_ptr<const std::vector<uint8_t>> file = module->mFile;
    // Made without the lock: the audio callback must not wait for it.
    hold.unlock();
    std::unique_ptr<TrackerModule> tracker;
    try
    {
        tracker = TrackerModule::Load(file->data(), file->size());
    }
    catch (const std::bad_alloc&)
    {}
    hold.lock();
    // Looked up again after relocking, because the module may have been freed while the lock was
    // let go; a failed allocation left tracker empty.
    module = FindModule(channel);
    if (!module || !tracker)
        return false;
    if (module->mTracker)
    {
        // Another call woke it meanwhile; ours goes once the lock is let go.
        hold.unlock();
        tracker.reset();
        hold.lock();
        return FindModule(channel) != nullptr;
    }
    // The new player takes the loop flag, order position and channel volumes stored on the module,
    // so settings made while it rested take effect.
    tracker->SetLooping(module->mLooping);
    tracker->SetOrder(module->mOrder);
    for (const auto& [number, volume] : module->mChannelVolumes)
        tracker->SetChannelVolume(number, volume);
    module->mTracker = std::move(tracker);
    return true;
}

bool Mixer::FreeModule(AudioHandle module)
{
    // Declared before the lock guard, so it is destroyed after the guard unlocks and the audio
    // callback never waits on a player's destruction.
    std::unique_ptr<TrackerModule> freed;
    std::lock_guard<std::mutex> hold(mLock);
    auto found = mModules.find(module);
    if (found == mModules.end())
        return false;
    // Destroyed once the lock is let go.
    freed = std::move(found->second.mTracker);
    mModules.erase(found);
    return true;
}

bool Mixer::SetOrder(AudioHandle module, int order)
{
    std::lock_guard<std::mutex> hold(mLock);
    Module* found = FindModule(module);
    if (!found)
        return false;
    // Stored as well, so a player made later starts at this position.
    found->mOrder = order;
    if (found->mTracker)
        found->mTracker->SetOrder(order);
    return true;
}

int Mixer::GetOrder(AudioHandle module)
{
    std::lock_guard<std::mutex> hold(mLock);
    Module* found = FindModule(module);
    if (!found)
        return 0;
    // A live player reports where it has got to; a resting module reports the stored position.
    return found->mTracker ? found->mTracker->GetOrder() : found->mOrder;
}

bool Mixer::SetModuleChannelVolume(AudioHandle module, int channel, float volume)
{
    std::lock_guard<std::mutex> hold(mLock);
    Module* found = FindModule(module);
    if (!found)
        return false;
    // Remembered per channel so each new player gets it too.
    found->mChannelVolumes[channel] = Clamp01(volume);
    if (found->mTracker)
        found->mTracker->SetChannelVolume(channel, Clamp01(volume));
    return true;
}

bool Mixer::IsModuleCutShort(AudioHandle module)
{
    std::lock_guard<std::mutex> hold(mLock);
    Module* found = FindModule(module);
    return found && found->mCutShort;
}

Mixer::Voice* Mixer::FindVoice(AudioHandle channel)
{
    auto found = mVoices.find(channel);
    return found == mVoices.end() ? nullptr : &found->second;
}

Mixer::Module* Mixer::FindModule(AudioHandle channel)
{
    auto found = mModules.find(channel);
    return found == mModules.end() ? nullptr : &found->second;
}

Mixer::Channel* Mixer::FindChannel(AudioHandle channel)
{
    // Voices are tried first; since handles are not shared, the order does not change the result.
    if (Voice* voice = FindVoice(channel))
        return voice;
    return FindModule(channel);
}

bool Mixer::GetInfo(AudioHandle channel, ChannelInfo& info)
{
    std::lock_guard<std::mutex> hold(mLock);
    if (Voice* voice = FindVoice(channel))
    {
        info.mRate = voice->mBaseRate;
        info.mLooping = false;
        return true;
    }
    Module* module = FindModule(channel);
    if (!module)
        return false;
    // A module reports the mixer's own rate, since its player renders at kRate.
    info.mRate = float(kRate);
    info.mLooping = module->mLooping;
    return true;
}

bool Mixer::SetLooping(AudioHandle channel, bool loop)
{
    std::lock_guard<std::mutex> hold(mLock);
    Channel* found = FindChannel(channel);
    if (!found)
        return false;
    found->mLooping = loop;
    // The flag on Channel covers a resting module; a live player is told as well.
    if (Module* module = FindModule(channel); module && module->mTracker)
        module->mTracker->SetLooping(loop);
    return true;
}

bool Mixer::SetRate(AudioHandle channel, float hz)
{
    std::lock_guard<std::mutex> hold(mLock);
    Voice* voice = FindVoice(channel);
    if (!voice)
        return false;
    // A negative rate is held at 0, which keeps the voice at its position.
    voice->mRate = std::max(0.0f, hz);
    return true;
}

bool Mixer::GetRate(AudioHandle channel, float& hz)
{
    std::lock_guard<std::mutex> hold(mLock);
    Voice* voice = FindVoice(channel);
    if (!voice)
        return false;
    hz = voice->mRate;
    return true;
}

bool Mixer::SetVolume(AudioHandle channel, float volume)
{
    std::lock_guard<std::mutex> hold(mLock);
    Channel* found = FindChannel(channel);
    if (!found)
        return false;
    found->mVolume = Clamp01(volume);
    return true;
}

bool Mixer::GetVolume(AudioHandle channel, float& volume)
{
    std::lock_guard<std::mutex> hold(mLock);
    Channel* found = FindChannel(channel);
    if (!found)
        return false;
    volume = found->mVolume;
    return true;
}

bool Mixer::Play(AudioHandle channel, bool restart)
{
    std::unique_lock<std::mutex> hold(mLock);
    if (Voice* voice = FindVoice(channel))
    {
        // A stopped voice starts from 0 and a paused one continues unless restart is set; e.g.
        // Play(voice, false) after Pause resumes where it was.
        if (restart || voice->mState == State::Stopped)
            voice->mPosition = 0.0;
        voice->mState = State::Playing;
        // Entering mSounding is what makes Render mix the voice.
        mSounding[channel] = voice;
        return true;
    }
    // WakeModule may let the lock go, so the module is looked up again after it; a true result
    // means module and player exist while the lock is held.
    if (!WakeModule(hold, channel))
        return false;
    Module* module = FindModule(channel);
    // Without restart a resting module begins at the stored order, because WakeModule gave its new
    // player mOrder.
    if (restart)
        module->mTracker->SetOrder(0);
    module->mState = State::Playing;
    return true;
}

bool Mixer::Pause(AudioHandle channel)
{
    std::lock_guard<std::mutex> hold(mLock);
    Channel* found = FindChannel(channel);
    if (!found || found->mState != State::Playing)
        return false;
    found->mState = State::Paused;
    return true;
}

bool Mixer::Stop(AudioHandle channel)
{
    std::unique_ptr<TrackerModule> freed;
    std::lock_guard<std::mutex> hold(mLock);
    Channel* found = FindChannel(channel);
    if (!found)
        return false;
    // A voice is also rewound and a module loses its player, so the module's next Play makes a new
    // one at mOrder.
    found->mState = State::Stopped;
    if (Voice* voice = FindVoice(channel))
        voice->mPosition = 0.0;
    // A stopped module's player goes (destroyed once the lock is let go).
    if (Module* module = FindModule(channel))
        freed = std::move(module->mTracker);
    return true;
}

bool Mixer::IsPlaying(AudioHandle channel)
{
    std::lock_guard<std::mutex> hold(mLock);
    Channel* found = FindChannel(channel);
    return found && found->mState == State::Playing;
}

void Mixer::Render(int16_t* out, int frames)
{
    std::lock_guard<std::mutex> hold(mLock);
    // Interleaved stereo: 512 frames are 1024 values.
    const size_t values = size_t(frames) * kChannels;
    if (!mRunning)
    {
        // While paused, output is silence and no voice or module moves on.
        std::fill(out, out + values, int16_t(0));
        return;
    }
    mMix.assign(values, 0.0f);
    for (auto entry = mSounding.begin(); entry != mSounding.end();)
    {
        MixVoice(*entry->second, frames);
        // Voices that stopped or were paused leave mSounding; Play puts them back.
        entry = entry->second->mState == State::Playing ? std::next(entry) : mSounding.erase(entry);
    }
    // Every module is visited; MixModule skips those not playing or without a player.
    for (auto& entry : mModules)
        MixModule(entry.second, frames);
    for (size_t i = 0; i < values; ++i)
    {
        float scaled = std::round(mMix[i] * kFullScale);
        // Saturates instead of wrapping; e.g. a mix of 1.2 gives 39322, written as 32767.
        out[i] = int16_t(std::min(32767.0f, std::max(-32768.0f, scaled)));
    }
}

void Mixer::MixVoice(Voice& voice, int frames)
{
    if (voice.mState != State::Playing)
        return;
    const PcmSound& sound = *voice.mSound;
    const int count = sound.FrameCount();
    // mChannels 1 gives index 0 for both sides; 2 gives 0 and 1.
    const int right = sound.mChannels - 1; // a mono sample feeds both sides
    // Dividing by kFullScale turns int16 samples into -1..1 values, scaled by the voice volume and
    // the global sample level.
    const float gain = voice.mVolume * mSampleLevel / kFullScale;
    // Source frames advanced per output frame; e.g. a 22050 Hz sound at its own rate steps 0.5, so
    // each source frame feeds two output frames.
    const double step = double(voice.mRate) / kRate;
    for (int i = 0; i < frames; ++i)
    {
        int index = int(voice.mPosition);
        // The second point for linear interpolation; at the last frame it wraps to frame 0 when
        // looping, otherwise the last frame is used twice.
        int next = index + 1 < count ? index + 1 : (voice.mLooping ? 0 : index);
        float fraction = float(voice.mPosition - index);
        const int16_t* a = &sound.mSamples[size_t(index) * size_t(sound.mChannels)];
        const int16_t* b = &sound.mSamples[size_t(next) * size_t(sound.mChannels)];
        mMix[2 * i] += (a[0] + (b[0] - a[0]) * fraction) * gain;
        mMix[2 * i + 1] += (a[right] + (b[right] - a[right]) * fraction) * gain;
        voice.mPosition += step;
        if (voice.mPosition < count)
            continue;
        if (!voice.mLooping)
        {
            voice.mState = State::Stopped;
            voice.mPosition = 0.0;
            // A one-shot that reaches its end stops rewound, and Render then drops it from
            // mSounding.
            return;
        }
        // fmod keeps the overshoot; e.g. 100 frames and position 100.5 continue at 0.5.
        voice.mPosition = std::fmod(voice.mPosition, double(count));
    }
}

void Mixer::MixModule(Module& module, int frames)
{
    if (module.mState != State::Playing || !module.mTracker)
        return;
    mModuleFrames.resize(size_t(frames) * kChannels);
    // The player writes float stereo into a scratch buffer reused across calls; fewer frames than
    // asked means the module has ended.
    int rendered = module.mTracker->Render(kRate, frames, mModuleFrames.data());
    // No kFullScale here: the player's output is already float, scaled only by the module volume
    // and the music level.
    const float gain = module.mVolume * mMusicLevel;
    for (size_t i = 0; i < size_t(rendered) * kChannels; ++i)
        mMix[i] += mModuleFrames[i] * gain;
    // The player is kept; only Stop, FreeModule or Close removes it.
    if (rendered < frames)
        module.mState = State::Stopped;
}
