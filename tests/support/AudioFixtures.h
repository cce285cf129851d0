// Sound files made by the audio tests themselves: WAV and Ogg Vorbis samples and a small
// four-channel ProTracker module, plus a scratch folder to put them in.
#pragma once

#include "TempFolder.h"
#include "platform/AudioOutput.h"
#include "shell/App.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace audiofixtures {
// A RIFF/WAVE file of 16-bit samples (interleaved when channels is 2).
std::vector<uint8_t> MakeWav(const std::vector<int16_t>& samples, int channels, int rate);
// An Ogg Vorbis file of a mono sine tone.
std::vector<uint8_t> MakeOggTone(float hz, float seconds, int rate);
// frames of one constant value: a sample whose mixed level is easy to predict.
std::vector<int16_t> Constant(int16_t value, int frames);

// One pattern of the module: which of the four channels start a held note (a loud
// square wave) on row 0. Every pattern runs one tick per row, so it lasts 64 ticks
// (about 1.3 s).
struct ModPattern
{
    std::array<bool, 4> mNote = {};
};
// A ProTracker "M.K." module whose order list plays the given pattern numbers.
std::vector<uint8_t> MakeModule(const std::vector<int>& orders,
                                const std::vector<ModPattern>& patterns);

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A sound device that plays nowhere: the test pulls frames from the mixer itself.
// With present false it behaves as a machine without any sound device.
class NullAudioOutput : public AudioOutput
{
public:
    explicit NullAudioOutput(bool present) : mPresent(present) {}
    bool Open(AudioSource*) override { return mPresent; }
    void Close() override {}
    std::string Failure() const override { return "no sound device in this test"; }

private:
    bool mPresent;
};

// The audio service started headless for one test: an application object whose
// settings file lies in a scratch folder, the service initialised on a NullAudioOutput,
// and shut down again at the end.
class HeadlessAudio
{
public:
    explicit HeadlessAudio(bool devicePresent = true);
    ~HeadlessAudio();
    // Frames of interleaved stereo mixed by the service's engine.
    std::vector<int16_t> Render(int frames);
    std::string ReadSettings() const;

    TempFolder mDir;
    App mApp;
};
} // namespace audiofixtures
