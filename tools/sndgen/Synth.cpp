// Synth.cpp: oscillators, envelope, filters and the finishing passes of the synthesizer.
#include "Synth.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr float kDeclickInSeconds = 0.001f;
constexpr float kDeclickOutSeconds = 0.004f;
// The filter's g is tan(pi × cutoff / rate), which grows without bound as the cutoff nears half
// the rate. At 0.45 of the rate it stays near 6.3.
constexpr float kMaxCutoffFraction = 0.45f; // of the sample rate; the filter needs headroom
// Resonance r sets the damping k = 2 − 2r. The cap keeps k at 0.1 or more, since k = 0 leaves the
// filter undamped.
constexpr float kMaxResonance = 0.95f;
// Narrow pulses and held noise carry a constant offset; a gentle high-pass takes it out so
// that sounds mix without shifting the output and tracker notes start and stop cleanly.
constexpr float kDcBlockHz = 20.0f;

// Small, fully specified generator: noise must be the same on every build and library.
class Noise
{
public:
    // A zero state would stay zero under xorshift forever, so a seed of 0 is swapped for a fixed
    // nonzero value.
    explicit Noise(std::uint32_t seed) : mState(seed ? seed : 0x9E3779B9u) {}
    float Next()
    {
        mState ^= mState << 13;
        mState ^= mState >> 17;
        mState ^= mState << 5;
        // The top 24 bits divided by 2^23 span 0 to just under 2, so the result lies in [-1, 1).
        return static_cast<float>(mState >> 8) / 8388608.0f - 1.0f;
    }

private:
    std::uint32_t mState;
};

// Smooths the jump of a saw or square edge, so that high notes do not alias into grit.
float PolyBlep(double phase, double step)
{
    // Only samples within one step of the wrap are corrected. After the wrap, t runs from 0 to 1
    // and the term rises from −1 to 0; for example, step 0.01 and phase 0.005 give t = 0.5 and a
    // term of −0.25.
    if (phase < step)
    {
        const double t = phase / step;
        return static_cast<float>(t + t - t * t - 1.0);
    }
    if (phase > 1.0 - step)
    {
        const double t = (phase - 1.0) / step;
        return static_cast<float>(t * t + t + t + 1.0);
    }
    return 0.0f;
}

float WrapPhase(double phase)
{
    // Reduces any phase to [0, 1): 1.3 gives 0.3, and −0.2 gives 0.8.
    return static_cast<float>(phase - std::floor(phase));
}

// Resonant low-pass in the trapezoidal state-variable form: stable at any cutoff.
class LowpassFilter
{
public:
    float Process(float in, float cutoff, float resonance, int rate)
    {
        const double g = std::tan(kPi * cutoff / rate);
        const double k = 2.0 - 2.0 * resonance;
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        // The integrator states mIc1 and mIc2 carry over between calls, so each tone needs its own
        // filter, fed its samples in order.
        const double v3 = in - mIc2;
        const double v1 = a1 * mIc1 + a2 * v3;
        const double v2 = mIc2 + a2 * mIc1 + a3 * v3;
        mIc1 = 2.0 * v1 - mIc1;
        mIc2 = 2.0 * v2 - mIc2;
        return static_cast<float>(v2);
    }

private:
    double mIc1 = 0.0, mIc2 = 0.0;
};

class HighpassFilter
{
public:
    HighpassFilter(float cutoff, int rate)
    {
        // This is a one-pole RC high-pass. At 20 Hz and a 44100 Hz rate, rc is about 0.00796 s and
        // alpha about 0.9972.
        const double rc = 1.0 / (2.0 * kPi * cutoff);
        mAlpha = rc / (rc + 1.0 / rate);
    }
    float Process(float in)
    {
        mOut = mAlpha * (mOut + in - mIn);
        mIn = in;
        return static_cast<float>(mOut);
    }

private:
    double mAlpha;
    double mIn = 0.0, mOut = 0.0;
};

// Exponential glide from `from` to `to` (0 = no glide) as u runs from 0 to 1.
float Glide(float from, float to, float u)
{
    // An end of zero or below means no glide, and 0 is the default end of Pitch and Lowpass.
    if (to <= 0.0f || from <= 0.0f)
        return from;
    // Gliding from 700 to 350 Hz, u = 0.5 gives 700 × √0.5 ≈ 495 Hz, the geometric midpoint.
    return from * std::pow(to / from, u);
}

float Envelope(const Tone& tone, float t)
{
    // With zero attack this branch never runs, because t starts at 0, so no division by zero can
    // occur.
    if (t < tone.mAttack)
        return t / tone.mAttack;
    t -= tone.mAttack;
    if (t < tone.mHold)
        return 1.0f;
    t -= tone.mHold;
    // Past the release the voice is silent. Inside it, with release 0.1 s and curve 2, a point
    // 0.05 s in gives 0.5² = 0.25.
    if (t >= tone.mRelease)
        return 0.0f;
    return std::pow(1.0f - t / tone.mRelease, tone.mCurve);
}

float StepRatio(const Tone& tone, float t)
{
    if (tone.mStepCount == 0 || tone.mStepSeconds <= 0.0f)
        return 1.0f;
    std::size_t index = static_cast<std::size_t>(t / tone.mStepSeconds);
    // Repeating steps wrap; otherwise the last step holds. For steps {0, 4, 7} of 0.05 s each, t =
    // 0.17 gives index 3, which means offset 0 when repeating and offset 7 otherwise.
    index = tone.mRepeatSteps ? index % tone.mStepCount : std::min(index, tone.mStepCount - 1);
    return std::pow(2.0f, tone.mSteps[index] / 12.0f);
}

float Frequency(const Tone& tone, float t, float u)
{
    float hz = Glide(tone.mHz, tone.mEndHz, u) * StepRatio(tone, t);
    if (tone.mVibratoDepth > 0.0f)
    {
        hz *= 1.0f +
            tone.mVibratoDepth * static_cast<float>(std::sin(2.0 * kPi * tone.mVibratoHz * t));
    }
    // A vibrato depth above 1 could drive the frequency negative, so it is held at 0.
    return std::max(hz, 0.0f);
}

class Oscillator
{
public:
    Oscillator(Wave wave, std::uint32_t seed) : mWave(wave), mNoise(seed) {}

    float Next(float hz, float duty, int rate)
    {
        // The step is capped at half a cycle so that the PolyBlep windows on either side of the
        // wrap never overlap.
        const double step = std::min(static_cast<double>(hz) / rate, 0.5);
        const float value = Sample(duty, step);
        mPhase += static_cast<double>(hz) / rate;
        if (mPhase >= 1.0)
        {
            mPhase -= std::floor(mPhase);
            // A new noise value is drawn only at each wrap, so the pitch sets how often the noise
            // changes. A pitch equal to the rate draws a new value every sample.
            mHeld = mNoise.Next();
        }
        return value;
    }

private:
    float Sample(float duty, double step)
    {
        switch (mWave)
        {
        case Wave::Sine: return static_cast<float>(std::sin(2.0 * kPi * mPhase));
        case Wave::Square:
        {
            const float value = mPhase < duty ? 1.0f : -1.0f;
            // The rising edge sits at phase 0 and the falling edge at duty. The second correction
            // is shifted by duty and subtracted because that edge falls.
            return value + PolyBlep(mPhase, step) - PolyBlep(WrapPhase(mPhase - duty + 1.0), step);
        }
        case Wave::Saw: return static_cast<float>(2.0 * mPhase - 1.0) - PolyBlep(mPhase, step);
        case Wave::Triangle: return static_cast<float>(1.0 - 4.0 * std::fabs(mPhase - 0.5));
        case Wave::Noise: return mHeld;
        }
        return 0.0f;
    }

    Wave mWave;
    Noise mNoise;
    double mPhase = 0.0;
    float mHeld = 0.0f;
};

} // namespace

std::uint32_t SeedOf(const char* name)
{
    // This is 32-bit FNV-1a: each byte is xored into the hash, which is then multiplied by the FNV
    // prime.
    std::uint32_t hash = 2166136261u;
    for (const char* c = name; *c; ++c)
    {
        hash ^= static_cast<unsigned char>(*c);
        hash *= 16777619u;
    }
    return hash;
}

std::vector<float> Synth::Render(const std::vector<Tone>& tones, float seconds) const
{
    if (seconds <= 0.0f)
    {
        for (const Tone& tone : tones)
            seconds = std::max(seconds, tone.Length());
    }
    std::vector<float> out(static_cast<std::size_t>(seconds * mRate), 0.0f);
    std::uint32_t seed = mSeed;
    for (const Tone& tone : tones)
    {
        // One LCG step per tone gives each tone its own noise, fixed by the synth seed and the
        // tone's position in the list. Reordering the tones therefore changes their noise.
        seed = seed * 1664525u + 1013904223u;
        AddTone(tone, seed, out);
    }
    // The DC blocker runs once over the finished mix, after every tone has been added.
    HighpassFilter dcBlock(kDcBlockHz, mRate);
    for (float& s : out)
        s = dcBlock.Process(s);
    return out;
}

void Synth::AddTone(const Tone& tone, std::uint32_t seed, std::vector<float>& out) const
{
    Oscillator oscillator(tone.mWave, seed);
    LowpassFilter lowpass;
    // The filter is built even when unused, and the 1 Hz floor keeps rc finite when the tone's
    // high-pass is 0.
    HighpassFilter highpass(std::max(tone.mHighpass, 1.0f), mRate);
    // The duration excludes mStart. A zero duration gives count 0, so u below never divides by
    // zero.
    const float duration = tone.mAttack + tone.mHold + tone.mRelease;
    const float nyquistLimit = kMaxCutoffFraction * mRate;
    const float resonance = std::min(tone.mResonance, kMaxResonance);
    const std::size_t first = static_cast<std::size_t>(tone.mStart * mRate);
    const std::size_t count = static_cast<std::size_t>(duration * mRate);
    for (std::size_t i = 0; i < count && first + i < out.size(); ++i)
    {
        const float t = static_cast<float>(i) / mRate;
        const float u = t / duration;
        const float duty =
            tone.mEndDuty < 0.0f ? tone.mDuty : tone.mDuty + (tone.mEndDuty - tone.mDuty) * u;
        float value = oscillator.Next(Frequency(tone, t, u), duty, mRate);
        if (tone.mCutoff > 0.0f)
        {
            const float cutoff = std::min(Glide(tone.mCutoff, tone.mEndCutoff, u), nyquistLimit);
            value = lowpass.Process(value, cutoff, resonance, mRate);
        }
        if (tone.mHighpass > 0.0f)
            value = highpass.Process(value);
        float level = Envelope(tone, t) * tone.mGain;
        if (tone.mTremoloDepth > 0.0f)
        {
            // swing runs from 0 to 1, starting at 0, so the level dips from full down to 1 −
            // depth. A depth of 0.3 leaves 70% at the trough.
            const float swing =
                0.5f - 0.5f * static_cast<float>(std::cos(2.0 * kPi * tone.mTremoloHz * t));
            level *= 1.0f - tone.mTremoloDepth * swing;
        }
        out[first + i] += value * level;
    }
}

void Synth::Normalise(std::vector<float>& samples, float peak)
{
    float loudest = 0.0f;
    for (float s : samples)
        loudest = std::max(loudest, std::fabs(s));
    // A silent buffer is left as it is, which avoids a division by zero.
    if (loudest <= 0.0f)
        return;
    const float scale = peak / loudest;
    for (float& s : samples)
        s *= scale;
}

void Synth::Declick(std::vector<float>& samples) const
{
    const std::size_t in =
        std::min(samples.size(), static_cast<std::size_t>(kDeclickInSeconds * mRate));
    const std::size_t out =
        std::min(samples.size(), static_cast<std::size_t>(kDeclickOutSeconds * mRate));
    // These are linear ramps, and both the first and the last sample become 0. A buffer shorter
    // than a ramp gets that ramp over all of it, and the two ramps may overlap.
    for (std::size_t i = 0; i < in; ++i)
        samples[i] *= static_cast<float>(i) / in;
    for (std::size_t i = 0; i < out; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / out;
}

void Synth::MakeLoop(std::vector<float>& samples, float crossfade) const
{
    const std::size_t fade =
        std::min(samples.size() / 2, static_cast<std::size_t>(crossfade * mRate));
    const std::size_t length = samples.size() - fade;
    for (std::size_t i = 0; i < fade; ++i)
    {
        const float w = static_cast<float>(i) / fade;
        // Sample 0 takes the old sample at length, the one that followed the new last sample, so
        // playback runs on past the loop point without a jump. For example, 1000 samples with 100
        // samples of fade leave 900.
        samples[i] = samples[i] * w + samples[length + i] * (1.0f - w);
    }
    samples.resize(length);
}
