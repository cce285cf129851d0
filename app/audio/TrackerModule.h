// One playing copy of a tracker module (MOD, XM, IT, S3M...), rendered by libopenmpt.
// Not thread-safe: its owner (the mixer) guards it against the audio callback.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

class TrackerModule
{
public:
    // Null when the bytes are not a module libopenmpt can play.
    static std::unique_ptr<TrackerModule> Load(const uint8_t* data, size_t size);
    ~TrackerModule();

    // The file ends before the patterns and samples its header promises (a ProTracker-style
    // module cut short); libopenmpt plays what there is without a word.
    bool IsCutShort() const { return mCutShort; }

    // Looping makes the song run forever; otherwise rendering ends with the module's data.
    void SetLooping(bool loop);
    // Moves playback to the start of the given order position.
    void SetOrder(int order);
    int GetOrder() const;
    int GetChannelCount() const;
    // Volume (0..1) of one of the module's channels; other channels are ignored.
    void SetChannelVolume(int channel, float volume);
    // Writes (does not add) frames of interleaved stereo floats and returns how many it
    // wrote: fewer than asked once a song that does not loop has ended.
    int Render(int rate, int frames, float* stereo);

private:
    struct Impl;
    explicit TrackerModule(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> mImpl;
    bool mCutShort = false;
};
