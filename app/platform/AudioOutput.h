// Where mixed sound goes: the sound device, or in tests nothing at all (the test pulls
// frames from the mixer itself). Keeping the device behind this seam lets the whole audio
// service run headless.
#pragma once

#include <string>

class Mixer;

class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    // Starts pulling frames from the mixer; false when there is no device to play on.
    virtual bool Open(Mixer* mixer) = 0;
    virtual void Close() = 0;
    // Why the last Open failed, in the platform's words.
    virtual std::string Failure() const = 0;
};
