// RobotVoices.cpp: the four lines the robot boards speak for their robots. Each syllable is a
// buzzing monotone, as a machine would speak, shaped into its vowel by two resonant filters
// set to the vowel's two lowest formants, with a short burst of noise or hum for its opening
// consonant; so the lines sound spoken rather than sung.
#include "EffectRecipes.h"

#include <utility>

namespace {

// The robot's buzz and its slight fall at the end of a line.
constexpr float kVoiceHz = 104.0f;
constexpr float kFallAtEnd = 0.8f;
constexpr float kSyllableSeconds = 0.15f;
constexpr float kSyllableGap = 0.02f;
constexpr float kLevel = 0.8f;
constexpr float kWhiteNoiseHz = 44100.0f; // a new noise value every sample
// An opening consonant comes this long before its vowel.
constexpr float kOnsetSeconds = 0.03f;
// A fast tremolo gives the buzz its metal ring.
constexpr float kRingHz = 60.0f;
constexpr float kRingDepth = 0.3f;

// The first two formants of a vowel at its start and at its end (a glide for diphthongs).
struct Vowel
{
    float mF1, mF2, mEndF1, mEndF2;
};
constexpr Vowel kAh{700, 1200, 700, 1200}; // man
constexpr Vowel kOh{500, 900, 480, 850};   // pro
constexpr Vowel kEh{550, 1800, 550, 1750}; // tect
constexpr Vowel kUh{600, 1200, 600, 1200}; // the
constexpr Vowel kYoo{300, 2000, 320, 900}; // hu, you
constexpr Vowel kIh{400, 2000, 400, 2000}; // will, is
constexpr Vowel kEe{300, 2300, 300, 2300}; // e
constexpr Vowel kAy{500, 1900, 320, 2200}; // a
constexpr Vowel kAi{750, 1200, 350, 2100}; // I

enum class Onset
{
    None,
    Burst, // p, t, k
    Hiss,  // th, h, s, v, f
    Hum    // m, n, w
};

struct Syllable
{
    Onset mOnset;
    Vowel mVowel;
};

Tone Buzz(float start, float hz, float endHz)
{
    return Tone(Wave::Saw)
        .Pitch(hz, endHz)
        .At(start)
        .Env(0.012f, kSyllableSeconds * 0.65f, kSyllableSeconds * 0.35f, 1.5f)
        .Tremolo(kRingHz, kRingDepth);
}

void AddOnset(std::vector<Tone>& tones, Onset onset, float start)
{
    switch (onset)
    {
    case Onset::Burst:
        tones.push_back(Tone(Wave::Noise)
                            .Pitch(kWhiteNoiseHz)
                            .At(start)
                            .Env(0.001f, 0.008f, 0.02f, 3)
                            .Highpass(1800.0f)
                            .Gain(0.7f));
        break;
    case Onset::Hiss:
        tones.push_back(Tone(Wave::Noise)
                            .Pitch(kWhiteNoiseHz)
                            .At(start)
                            .Env(0.01f, 0.03f, 0.03f)
                            .Highpass(2500.0f)
                            .Gain(0.45f));
        break;
    case Onset::Hum:
        tones.push_back(
            Tone(Wave::Sine).Pitch(kVoiceHz * 2.0f).At(start).Env(0.005f, 0.03f, 0.02f).Gain(0.5f));
        break;
    case Onset::None: break;
    }
}

EffectRecipe Line(const char* name, std::vector<Syllable> syllables)
{
    std::vector<Tone> tones;
    for (size_t i = 0; i < syllables.size(); ++i)
    {
        const Syllable& s = syllables[i];
        const bool last = i + 1 == syllables.size();
        float start = float(i) * (kSyllableSeconds + kSyllableGap);
        AddOnset(tones, s.mOnset, start);
        if (s.mOnset != Onset::None)
            start += kOnsetSeconds;
        const float endHz = last ? kVoiceHz * kFallAtEnd : kVoiceHz;
        const Vowel& v = s.mVowel;
        tones.push_back(Buzz(start, kVoiceHz, endHz).Lowpass(v.mF1, v.mEndF1, 0.9f).Gain(0.9f));
        tones.push_back(Buzz(start, kVoiceHz, endHz)
                            .Lowpass(v.mF2, v.mEndF2, 0.92f)
                            .Highpass(v.mF1 * 1.3f)
                            .Gain(0.6f));
    }
    return {name, Playback::Once, kLevel, 0.0f, std::move(tones)};
}

} // namespace

std::vector<EffectRecipe> RobotVoiceRecipes()
{
    using O = Onset;
    return {
        Line("sounds\\protectthehuman",
             {{O::Burst, kOh}, {O::Burst, kEh}, {O::Hiss, kUh}, {O::Hiss, kYoo}, {O::Hum, kAh}}),
        Line("sounds\\evacuatingthehuman",
             {{O::None, kEe},
              {O::Hiss, kAh},
              {O::Burst, kYoo},
              {O::None, kAy},
              {O::Burst, kIh},
              {O::Hiss, kUh},
              {O::Hiss, kYoo},
              {O::Hum, kAh}}),
        Line("sounds\\iwillprotectyouhuman",
             {{O::None, kAi},
              {O::Hum, kIh},
              {O::Burst, kOh},
              {O::Burst, kEh},
              {O::None, kYoo},
              {O::Hiss, kYoo},
              {O::Hum, kAh}}),
        Line("sounds\\thehumanisprotected",
             {{O::Hiss, kUh},
              {O::Hiss, kYoo},
              {O::Hum, kAh},
              {O::None, kIh},
              {O::Burst, kOh},
              {O::Burst, kEh},
              {O::Burst, kIh}}),
    };
}
