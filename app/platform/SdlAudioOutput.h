// The sound device through SDL 1.2: 44100 Hz, 16-bit stereo, filled by the mixer from
// SDL's audio thread.
#pragma once

#include "platform/AudioOutput.h"

class SdlAudioOutput : public AudioOutput
{
public:
    ~SdlAudioOutput() override;
    bool Open(Mixer* mixer) override;
    void Close() override;

private:
    static void Fill(void* self, unsigned char* stream, int length);

    Mixer* mMixer = nullptr;
    bool mOpen = false;
};
