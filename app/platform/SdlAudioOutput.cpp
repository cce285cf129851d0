// The sound device through SDL 1.2. SDL converts our 16-bit stereo to whatever the
// device wants, so the mixer always renders one format.
#include "platform/SdlAudioOutput.h"

#include <SDL.h>

namespace {
// About 23 ms at 44100 Hz: short enough that a sound starts with its action.
const Uint16 kBufferFrames = 1024;
const int kBytesPerFrame = AudioSource::kChannels * int(sizeof(int16_t));
} // namespace

SdlAudioOutput::~SdlAudioOutput()
{
    Close();
}

bool SdlAudioOutput::Open(AudioSource* source)
{
    Close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0)
        return Fail();
    SDL_AudioSpec wanted = {};
    wanted.freq = AudioSource::kRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = AudioSource::kChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = this;
    mSource = source;
    if (SDL_OpenAudio(&wanted, nullptr) < 0)
    {
        Fail();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        mSource = nullptr;
        return false;
    }
    mOpen = true;
    SDL_PauseAudio(0);
    return true;
}

bool SdlAudioOutput::Fail()
{
    mFailure = SDL_GetError();
    return false;
}

void SdlAudioOutput::Close()
{
    if (!mOpen)
        return;
    SDL_CloseAudio(); // waits for a running callback, so the source is not used after this
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    mOpen = false;
    mSource = nullptr;
}

void SdlAudioOutput::Fill(void* self, unsigned char* stream, int length)
{
    SdlAudioOutput* output = static_cast<SdlAudioOutput*>(self);
    output->mSource->Render(reinterpret_cast<int16_t*>(stream), length / kBytesPerFrame);
}
