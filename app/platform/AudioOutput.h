// Where mixed sound goes: the sound device, or in tests nothing at all (the test pulls
// frames from the mixer itself). Keeping the device behind this seam lets the whole audio
// service run headless; AudioSource is what the device pulls from (the mixer).
#pragma once

#include <cstdint>
#include <string>

// Renders interleaved 16-bit stereo frames at 44100 Hz on demand, from the device's thread.
class AudioSource
{
public:
    static constexpr int kRate = 44100;
    static constexpr int kChannels = 2;

    virtual ~AudioSource() = default;
    virtual void Render(int16_t* out, int frames) = 0;
};

class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    // Starts pulling frames from the source; false when there is no device to play on.
    virtual bool Open(AudioSource* source) = 0;
    virtual void Close() = 0;
    // Why the last Open failed, in the platform's words.
    virtual std::string Failure() const = 0;
};
