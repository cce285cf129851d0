// The sound device through SDL 1.2: 44100 Hz, 16-bit stereo, filled by its source (the
// mixer) from SDL's audio thread.
#pragma once

#include "platform/AudioOutput.h"

class SdlAudioOutput : public AudioOutput
{
public:
    ~SdlAudioOutput() override;
    bool Open(AudioSource* source) override;
    void Close() override;
    std::string Failure() const override { return mFailure; }

private:
    static void Fill(void* self, unsigned char* stream, int length);
    bool Fail();

    AudioSource* mSource = nullptr;
    bool mOpen = false;
    std::string mFailure;
};
