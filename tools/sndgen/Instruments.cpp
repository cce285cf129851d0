// Instruments.cpp: each instrument is rendered by the effect synthesizer at the rate the
// tracker plays note C-2 (one 32-sample cycle per period for the tunes, 64 for the bass).
// Sustained instruments loop over whole cycles of every oscillator, so their loops are exact.
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "Synth.h"

namespace {

constexpr double kPalClock = 7093789.2;
constexpr int kMiddlePeriod = 428;                                        // C-2
const int kModRate = static_cast<int>(kPalClock / (2.0 * kMiddlePeriod)); // 8287 Hz
constexpr int kCycle = 32;     // samples per cycle at C-2
constexpr int kBassCycle = 64; // the bass sits an octave lower
constexpr float kSamplePeak = 0.97f;
constexpr float kSettleSeconds = 0.08f; // filters reach their steady state before the loop

float CycleHz(int cycle)
{
    return static_cast<float>(kModRate) / cycle;
}

// Frequency with exactly one more cycle than `cycle` over `loopSamples`: a chorus whose
// beating repeats once per loop.
float DetunedHz(int cycle, int loopSamples)
{
    const int cycles = loopSamples / cycle;
    return static_cast<float>(kModRate) * (cycles + 1) / loopSamples;
}

std::vector<std::int8_t> ToInt8(std::vector<float> samples)
{
    Synth::Normalise(samples, kSamplePeak);
    if (samples.size() % 2)
        samples.push_back(0.0f);
    std::vector<std::int8_t> out;
    out.reserve(samples.size());
    for (float s : samples)
        out.push_back(static_cast<std::int8_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 127.0f)));
    return out;
}

// A sustained instrument: an attack, then `loopSamples` of steady tone that repeats.
ModSample Sustained(const char* name, int volume, int loopSamples, float attack,
                    std::vector<Tone> tones)
{
    const float seconds = attack + kSettleSeconds + static_cast<float>(loopSamples) / kModRate;
    for (Tone& tone : tones)
        tone.Env(attack, seconds, 0.0f);
    Synth synth(kModRate, SeedOf(name));
    std::vector<float> rendered = synth.Render(tones, seconds);
    const int length = static_cast<int>(rendered.size()) & ~1;
    rendered.resize(length);
    ModSample sample{name, ToInt8(rendered), volume, length - loopSamples, loopSamples};
    return sample;
}

// A one-shot instrument that dies away by itself.
ModSample Decaying(const char* name, int volume, std::vector<Tone> tones)
{
    Synth synth(kModRate, SeedOf(name));
    std::vector<float> rendered = synth.Render(tones);
    synth.Declick(rendered);
    return {name, ToInt8(rendered), volume, 0, 0};
}

} // namespace

std::vector<ModSample> MakeInstruments()
{
    const float home = CycleHz(kCycle);
    const float bassHome = CycleHz(kBassCycle);
    constexpr int kLeadLoop = kCycle * 16;
    constexpr int kBassLoop = kBassCycle * 4;
    constexpr int kSoftLoop = kCycle * 8;
    return {
        Sustained("lead", 40, kLeadLoop, 0.01f,
                  {Tone(Wave::Square).Pitch(home).Duty(0.25f).Lowpass(3200),
                   Tone(Wave::Square)
                       .Pitch(DetunedHz(kCycle, kLeadLoop))
                       .Duty(0.5f)
                       .Lowpass(2500)
                       .Gain(0.5f)}),
        Sustained("bass", 56, kBassLoop, 0.005f,
                  {Tone(Wave::Saw).Pitch(bassHome).Lowpass(900),
                   Tone(Wave::Triangle).Pitch(bassHome).Gain(0.8f)}),
        Decaying("pluck", 30,
                 {Tone(Wave::Saw).Pitch(home).Env(0.002f, 0.0f, 0.6f, 2.5f).Lowpass(3000, 400),
                  Tone(Wave::Square)
                      .Pitch(home)
                      .Duty(0.5f)
                      .Env(0.002f, 0.0f, 0.3f)
                      .Lowpass(1500)
                      .Gain(0.3f)}),
        Decaying("bell", 44,
                 {Tone(Wave::Sine).Pitch(home).Env(0.002f, 0.0f, 1.2f, 2.0f),
                  Tone(Wave::Sine).Pitch(home * 4.0f).Env(0.002f, 0.0f, 0.4f).Gain(0.3f),
                  Tone(Wave::Sine).Pitch(home * 2.0f).Env(0.002f, 0.0f, 0.8f).Gain(0.3f)}),
        Sustained(
            "softlead", 44, kSoftLoop, 0.03f,
            {Tone(Wave::Triangle).Pitch(home), Tone(Wave::Sine).Pitch(home * 2.0f).Gain(0.25f)}),
        Decaying("kick", 64, {Tone(Wave::Sine).Pitch(150, 45).Env(0.001f, 0.01f, 0.2f)}),
        Decaying("snare", 44,
                 {Tone(Wave::Noise).Pitch(kModRate).Env(0.001f, 0.01f, 0.15f).Highpass(400),
                  Tone(Wave::Triangle).Pitch(180, 140).Env(0.001f, 0.0f, 0.08f).Gain(0.6f)}),
        Decaying("hat", 24,
                 {Tone(Wave::Noise).Pitch(kModRate).Env(0.001f, 0.0f, 0.05f).Highpass(2000)}),
    };
}

int InstrumentOctaveShift(Instrument instrument)
{
    return instrument == kBass ? 1 : 0;
}
