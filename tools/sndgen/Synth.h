// Synth.h: the seeded arcade synthesizer behind every sound effect and every instrument of
// the music: oscillators with pitch sweeps, steps and vibrato, an envelope, a resonant
// filter, and the finishing passes (normalising, de-clicking, seamless loops).
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <vector>

enum class Wave
{
    Sine,
    Square,
    Saw,
    Triangle,
    Noise
};

// One voice of a sound: an oscillator shaped by its envelope and filter. Setters chain so
// that a recipe reads as one line per voice.
struct Tone
{
    explicit Tone(Wave wave) : mWave(wave) {}

    Tone& Pitch(float hz, float endHz = 0.0f)
    {
        mHz = hz;
        mEndHz = endHz;
        return *this;
    }
    Tone& At(float seconds)
    {
        mStart = seconds;
        return *this;
    }
    // Linear rise, flat hold, then a falling curve; `curve` 1 is linear, higher falls faster.
    Tone& Env(float attack, float hold, float release, float curve = 2.0f)
    {
        mAttack = attack;
        mHold = hold;
        mRelease = release;
        mCurve = curve;
        return *this;
    }
    Tone& Duty(float duty, float endDuty = -1.0f)
    {
        mDuty = duty;
        mEndDuty = endDuty;
        return *this;
    }
    Tone& Vibrato(float hz, float depth)
    {
        mVibratoHz = hz;
        mVibratoDepth = depth;
        return *this;
    }
    Tone& Tremolo(float hz, float depth)
    {
        mTremoloHz = hz;
        mTremoloDepth = depth;
        return *this;
    }
    // Semitone offsets taken in turn, each for `seconds` (arpeggios, warbles, chirps).
    Tone& Steps(std::initializer_list<float> semitones, float seconds, bool repeat = true)
    {
        mStepCount = std::min(semitones.size(), mSteps.size());
        std::copy_n(semitones.begin(), mStepCount, mSteps.begin());
        mStepSeconds = seconds;
        mRepeatSteps = repeat;
        return *this;
    }
    Tone& Lowpass(float hz, float endHz = 0.0f, float resonance = 0.0f)
    {
        mCutoff = hz;
        mEndCutoff = endHz;
        mResonance = resonance;
        return *this;
    }
    Tone& Highpass(float hz)
    {
        mHighpass = hz;
        return *this;
    }
    Tone& Gain(float gain)
    {
        mGain = gain;
        return *this;
    }

    float Length() const { return mStart + mAttack + mHold + mRelease; }

    Wave mWave;
    float mHz = 440.0f, mEndHz = 0.0f;
    float mStart = 0.0f;
    float mAttack = 0.002f, mHold = 0.05f, mRelease = 0.1f, mCurve = 2.0f;
    float mDuty = 0.5f, mEndDuty = -1.0f;
    float mVibratoHz = 0.0f, mVibratoDepth = 0.0f;
    float mTremoloHz = 0.0f, mTremoloDepth = 0.0f;
    std::array<float, 8> mSteps{}; // a fixed array keeps tones cheap to copy and to compile
    std::size_t mStepCount = 0;
    float mStepSeconds = 0.0f;
    bool mRepeatSteps = true;
    float mCutoff = 0.0f, mEndCutoff = 0.0f, mResonance = 0.0f;
    float mHighpass = 0.0f;
    float mGain = 1.0f;
};

class Synth
{
public:
    Synth(int sampleRate, std::uint32_t seed) : mRate(sampleRate), mSeed(seed) {}

    // Mixes the tones into a buffer of the given length (seconds; 0 = as long as the tones).
    std::vector<float> Render(const std::vector<Tone>& tones, float seconds = 0.0f) const;

    // Scales the buffer so that its loudest sample is `peak`.
    static void Normalise(std::vector<float>& samples, float peak);
    // Short fades at both ends so that a one-shot starts and stops without a click.
    void Declick(std::vector<float>& samples) const;
    // Folds the last `crossfade` seconds over the beginning, so that the buffer repeats
    // without a seam; the buffer loses that many samples.
    void MakeLoop(std::vector<float>& samples, float crossfade) const;

private:
    void AddTone(const Tone& tone, std::uint32_t seed, std::vector<float>& out) const;

    int mRate;
    std::uint32_t mSeed;
};

// Seed for a named sound: the same name always gives the same noise.
std::uint32_t SeedOf(const char* name);
