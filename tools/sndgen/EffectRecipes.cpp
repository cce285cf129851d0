// EffectRecipes.cpp: the effect recipes. Each sound is a few tones: a body that carries the
// pitch (sweeps for lasers and jumps, steps for pickups), noise for texture (impacts,
// explosions, hiss), and envelopes short enough to keep the game's busy moments clear.
#include "EffectRecipes.h"

#include <utility>

namespace {

// Only Hiss uses this, as its fixed pitch. Grit takes a rate chosen by each recipe instead.
constexpr float kWhiteNoiseHz = 44100.0f; // a new noise value every sample
// Each recipe's overall level, passed to Once or Loop. Impacts and explosions such as bigexplode,
// headcrunch and barrelshoot use kLoud, and every Loop entry uses kQuiet or kSoft.
constexpr float kLoud = 1.0f;
constexpr float kMedium = 0.8f;
constexpr float kSoft = 0.6f;
constexpr float kQuiet = 0.45f;

// The wave helpers differ only in the Wave they pass to Tone. Each forwards hz and endHz to Pitch,
// with endHz left at 0.0f when a recipe gives only one frequency, as Sine(1200) does in sonar.
Tone Sine(float hz, float endHz = 0.0f)
{
    return Tone(Wave::Sine).Pitch(hz, endHz);
}
// Square tones can be shaped further with Duty, as getbomb's 0.25 and laserouch's 0.5 to 0.1 show.
Tone Square(float hz, float endHz = 0.0f)
{
    return Tone(Wave::Square).Pitch(hz, endHz);
}
Tone Saw(float hz, float endHz = 0.0f)
{
    return Tone(Wave::Saw).Pitch(hz, endHz);
}
Tone Tri(float hz, float endHz = 0.0f)
{
    return Tone(Wave::Triangle).Pitch(hz, endHz);
}
// Hiss calls Pitch with a single argument, so it gets Pitch's own default for the end value rather
// than the 0.0f the other helpers pass.
Tone Hiss()
{
    return Tone(Wave::Noise).Pitch(kWhiteNoiseHz);
}
// Noise held for a while between values: lower rates give rumble and grit.
Tone Grit(float hz, float endHz = 0.0f)
{
    // Uses the same noise wave as Hiss but with a chosen rate. The recipes range from 800 in
    // rubblefall's rumble to 12000 in electroburst, and bigexplode sweeps the rate from 3000 down
    // to 500.
    return Tone(Wave::Noise).Pitch(hz, endHz);
}

// Builds a one-shot recipe. Its fourth field is a length in seconds and is 0.0f here, since only
// Loop supplies one. The tone list is moved into the recipe.
EffectRecipe Once(const char* name, float level, std::vector<Tone> tones)
{
    return {name, Playback::Once, level, 0.0f, std::move(tones)};
}

// Loop entries pass their own length, which is 0.5, 1.0 or 2.0 seconds in this list. None of the
// Loop tones call Env, while every tone of every Once entry does.
EffectRecipe Loop(const char* name, float level, float seconds, std::vector<Tone> tones)
{
    return {name, Playback::Loop, level, seconds, std::move(tones)};
}

// Builds the effect list in a fixed order. Each name is a backslash-separated path under "sounds",
// and nine entries are loops: ropehiss, siren, spacelaser, dissolve, throb, deathrayimpact,
// fansound, windy and machine.
std::vector<EffectRecipe> MakeRecipes()
{
    // Most entries pair a main tone with partners scaled by a Gain, such as 0.3 to 0.6. In
    // zapzapzap, the three saw bursts start at 0, 0.12 and 0.24, and the hiss tremolo rate of 8.33
    // is 1 / 0.12. Bonus, getbomb, makehologram and takehologram give both tones the same Steps
    // list, and bonus starts its pair at 523 and 262, roughly a factor of two apart. In shipsound,
    // the saw sweeps 80 to 160 against a square sweeping 81 to 162.
    return {
        Once("sounds\\footstep1", kSoft,
             {Grit(3000).Env(0.001f, 0.01f, 0.06f, 3).Lowpass(900, 300),
              Sine(110, 60).Env(0.001f, 0.0f, 0.05f)}),
        Once("sounds\\footstep2", kSoft,
             {Grit(3400).Env(0.001f, 0.01f, 0.06f, 3).Lowpass(1100, 350),
              Sine(135, 70).Env(0.001f, 0.0f, 0.05f)}),
        Once("sounds\\jump", kMedium,
             {Square(220, 660).Env(0.002f, 0.05f, 0.12f).Lowpass(3000),
              Tri(440, 1320).Env(0.002f, 0.05f, 0.1f).Gain(0.4f)}),
        Once("sounds\\getbomb", kMedium,
             {Square(988)
                  .Duty(0.25f)
                  .Steps({0, 5, 12}, 0.05f, false)
                  .Env(0.001f, 0.12f, 0.12f)
                  .Lowpass(6000),
              Tri(494).Steps({0, 5, 12}, 0.05f, false).Env(0.001f, 0.12f, 0.12f).Gain(0.5f)}),
        Once("sounds\\disintegratorbeamsound", kMedium,
             {Saw(1800, 200).Env(0.001f, 0.1f, 0.35f).Lowpass(5000, 800, 0.7f),
              Hiss().Env(0.001f, 0.1f, 0.3f).Lowpass(6000, 1000).Tremolo(30, 0.8f).Gain(0.5f)}),
        Once("sounds\\dartzoom", kSoft,
             {Saw(600, 1400).Env(0.05f, 0.15f, 0.15f).Vibrato(40, 0.05f).Lowpass(2500),
              Hiss().Env(0.05f, 0.15f, 0.15f).Highpass(3000).Gain(0.3f)}),
        Once("sounds\\shipsound", kMedium,
             {Saw(80, 160).Env(0.3f, 1.0f, 0.8f).Vibrato(6, 0.02f).Lowpass(600, 1500, 0.5f),
              Square(81, 162).Env(0.3f, 1.0f, 0.8f).Lowpass(800, 2000).Gain(0.6f),
              Hiss().Env(0.3f, 1.0f, 0.8f).Lowpass(1500).Gain(0.2f)}),
        Once("sounds\\shipleavesound", kMedium,
             {Saw(160, 40).Env(0.05f, 0.6f, 0.9f).Lowpass(1500, 400, 0.5f),
              Square(162, 41).Env(0.05f, 0.6f, 0.9f).Lowpass(2000, 500).Gain(0.6f),
              Hiss().Env(0.05f, 0.4f, 0.9f).Lowpass(3000, 300).Gain(0.4f)}),
        Once("sounds\\energize", kMedium,
             {Sine(400, 1600).Steps({0, 4, 7, 12}, 0.04f).Env(0.05f, 0.6f, 0.4f).Tremolo(12, 0.5f),
              Tri(800, 3200).Steps({0, 4, 7, 12}, 0.04f).Env(0.05f, 0.6f, 0.4f).Gain(0.4f)}),
        Once("sounds\\ouchcrunch", kLoud,
             {Grit(6000).Env(0.001f, 0.02f, 0.15f).Lowpass(3000, 400),
              Square(300, 80).Env(0.001f, 0.0f, 0.12f).Lowpass(1500)}),
        Once("sounds\\electroburst", kLoud,
             {Grit(12000).Env(0.001f, 0.05f, 0.5f).Lowpass(8000, 500, 0.3f).Tremolo(45, 0.7f),
              Saw(120, 50).Env(0.001f, 0.1f, 0.4f).Lowpass(2000)}),
        Once("sounds\\electrocute", kMedium,
             {Saw(90)
                  .Env(0.005f, 0.5f, 0.2f)
                  .Vibrato(13, 0.3f)
                  .Lowpass(3000, 0, 0.5f)
                  .Tremolo(25, 0.9f),
              Hiss().Env(0.005f, 0.5f, 0.2f).Highpass(4000).Tremolo(25, 0.9f).Gain(0.4f)}),
        Once("sounds\\ropetwang", kMedium,
             {Tri(180, 140).Env(0.001f, 0.02f, 0.5f, 3).Vibrato(7, 0.03f),
              Saw(180, 140).Env(0.001f, 0.0f, 0.3f).Lowpass(3000, 300).Gain(0.5f)}),
        Loop("sounds\\ropehiss", kQuiet, 1.0f,
             {Hiss().Lowpass(5000).Highpass(1200), Grit(6000).Lowpass(2500).Gain(0.3f)}),
        Once("sounds\\climbchain", kSoft,
             {Square(1800).Env(0.001f, 0.005f, 0.06f).Lowpass(5000),
              Sine(2650).Env(0.001f, 0.0f, 0.08f).Gain(0.5f),
              Square(1500).At(0.07f).Env(0.001f, 0.005f, 0.06f).Lowpass(5000).Gain(0.7f),
              Sine(3900).At(0.07f).Env(0.001f, 0.0f, 0.06f).Gain(0.3f)}),
        Once("sounds\\roboclank", kMedium,
             {Grit(5000).Env(0.001f, 0.01f, 0.1f).Lowpass(1500, 300),
              Square(140, 90).Env(0.001f, 0.02f, 0.15f).Lowpass(1200),
              Sine(820).Env(0.001f, 0.0f, 0.2f).Gain(0.3f)}),
        Loop("sounds\\siren", kQuiet, 2.0f,
             {Square(700).Vibrato(1.0f, 0.25f).Lowpass(2500),
              Tri(1400).Vibrato(1.0f, 0.25f).Gain(0.3f)}),
        Once("sounds\\robograb", kMedium,
             {Saw(220, 110).Env(0.001f, 0.05f, 0.15f).Lowpass(1800),
              Grit(8000).Env(0.001f, 0.01f, 0.08f).Lowpass(4000, 800),
              Square(440, 330)
                  .Steps({0, -3}, 0.05f, false)
                  .Env(0.001f, 0.05f, 0.08f)
                  .Lowpass(3000)
                  .Gain(0.3f)}),
        Once("sounds\\chargecannon", kMedium,
             {Saw(100, 1200).Env(0.05f, 0.8f, 0.1f).Lowpass(800, 6000, 0.6f).Tremolo(16, 0.3f),
              Sine(200, 2400).Env(0.05f, 0.8f, 0.1f).Gain(0.3f)}),
        Once("sounds\\brovanecannonfire", kLoud,
             {Grit(5000).Env(0.001f, 0.05f, 0.6f).Lowpass(6000, 200),
              Square(200, 40).Env(0.001f, 0.05f, 0.4f).Lowpass(1500)}),
        Loop("sounds\\spacelaser", kSoft, 0.5f,
             {Saw(1400).Vibrato(16, 0.08f).Lowpass(4000, 0, 0.5f),
              Square(701).Duty(0.3f).Vibrato(16, 0.08f).Lowpass(3000).Gain(0.4f)}),
        Once("sounds\\deathrayed", kMedium,
             {Saw(1500, 60).Env(0.001f, 0.2f, 0.8f).Lowpass(6000, 300, 0.6f),
              Hiss().Env(0.001f, 0.2f, 0.6f).Lowpass(4000, 500).Tremolo(20, 0.7f).Gain(0.5f)}),
        Once("sounds\\ting", kSoft,
             {Sine(2093).Env(0.001f, 0.0f, 1.0f, 3), Sine(5777).Env(0.001f, 0.0f, 0.4f).Gain(0.3f),
              Sine(11302).Env(0.001f, 0.0f, 0.15f).Gain(0.15f)}),
        Once("sounds\\spacehum", kSoft,
             {Sine(220).Env(0.05f, 0.6f, 0.4f).Vibrato(5, 0.03f).Tremolo(8, 0.3f),
              Square(110).Env(0.05f, 0.6f, 0.4f).Lowpass(700).Gain(0.5f)}),
        Once("sounds\\popdartboom", kLoud,
             {Grit(9000).Env(0.001f, 0.02f, 0.3f).Lowpass(5000, 300),
              Sine(180, 50).Env(0.001f, 0.03f, 0.25f)}),
        Once("sounds\\dropbomb", kSoft,
             {Sine(1800, 400).Env(0.02f, 0.6f, 0.1f).Vibrato(8, 0.01f),
              Tri(1800, 400).Env(0.02f, 0.6f, 0.1f).Gain(0.2f)}),
        Once("sounds\\bigexplode", kLoud,
             {Grit(3000, 500).Env(0.001f, 0.1f, 1.3f, 2.5f).Lowpass(4000, 150),
              Sine(90, 30).Env(0.001f, 0.1f, 0.8f),
              Hiss().Env(0.001f, 0.0f, 0.2f).Highpass(2000).Gain(0.3f)}),
        Once("sounds\\ballhit", kMedium,
             {Sine(300, 150).Env(0.001f, 0.01f, 0.2f),
              Tri(600, 300).Env(0.001f, 0.01f, 0.1f).Gain(0.4f),
              Grit(8000).Env(0.001f, 0.0f, 0.05f).Lowpass(3000, 500).Gain(0.6f)}),
        Once("sounds\\steampants", kMedium,
             {Hiss().Env(0.01f, 0.3f, 0.5f).Highpass(2500).Lowpass(9000, 3000),
              Saw(900, 300).Env(0.001f, 0.1f, 0.3f).Lowpass(2000).Gain(0.3f)}),
        Once("sounds\\gloop", kMedium,
             {Sine(300, 900).Env(0.005f, 0.05f, 0.1f),
              Sine(250, 700).At(0.12f).Env(0.005f, 0.05f, 0.1f).Gain(0.8f),
              Sine(200, 500).At(0.24f).Env(0.005f, 0.05f, 0.12f).Gain(0.6f)}),
        Once("sounds\\hit", kMedium,
             {Grit(7000).Env(0.001f, 0.01f, 0.1f).Lowpass(4000, 800),
              Square(250, 120).Env(0.001f, 0.01f, 0.1f).Lowpass(1500)}),
        Loop("sounds\\dissolve", kQuiet, 1.0f,
             {Hiss().Highpass(3000).Lowpass(8000).Tremolo(12, 0.6f),
              Grit(900).Lowpass(2000).Gain(0.3f)}),
        Once("sounds\\hailclink", kSoft,
             {Sine(3100).Env(0.001f, 0.0f, 0.25f, 3),
              Sine(4600).Env(0.001f, 0.0f, 0.12f).Gain(0.5f),
              Hiss().Env(0.001f, 0.0f, 0.02f).Highpass(5000).Gain(0.4f)}),
        Once("sounds\\laserouch", kMedium,
             {Square(1200, 300).Duty(0.5f, 0.1f).Env(0.001f, 0.05f, 0.2f),
              Saw(1210, 305).Env(0.001f, 0.05f, 0.2f).Lowpass(4000).Gain(0.5f)}),
        Once("sounds\\theforce", kSoft,
             {Sine(150, 300).Env(0.05f, 0.3f, 0.4f).Vibrato(6, 0.05f).Tremolo(10, 0.5f),
              Saw(150, 300).Env(0.05f, 0.3f, 0.4f).Lowpass(800).Gain(0.5f)}),
        Once("sounds\\rubblefall", kMedium,
             {Grit(800).Env(0.02f, 0.4f, 0.5f).Lowpass(1200, 300),
              Grit(9000).At(0.05f).Env(0.001f, 0.0f, 0.04f).Lowpass(3000).Gain(0.6f),
              Grit(9000).At(0.21f).Env(0.001f, 0.0f, 0.04f).Lowpass(2500).Gain(0.5f),
              Grit(9000).At(0.43f).Env(0.001f, 0.0f, 0.04f).Lowpass(2000).Gain(0.4f)}),
        Once("sounds\\rubblesmash", kLoud,
             {Grit(4000).Env(0.001f, 0.05f, 0.5f).Lowpass(5000, 300),
              Sine(120, 40).Env(0.001f, 0.02f, 0.3f),
              Hiss().Env(0.001f, 0.0f, 0.05f).Highpass(2000).Gain(0.4f)}),
        Once("sounds\\headcrunch", kLoud,
             {Grit(2500).Env(0.001f, 0.02f, 0.15f).Lowpass(2500, 300),
              Grit(2000).At(0.07f).Env(0.001f, 0.02f, 0.15f).Lowpass(2000, 300).Gain(0.8f),
              Square(200, 80).Env(0.001f, 0.02f, 0.15f).Lowpass(1200).Gain(0.5f)}),
        Once("sounds\\risewater", kSoft,
             {Sine(200, 800).Steps({0, 3, 1, 5, 2, 7}, 0.05f).Env(0.01f, 0.5f, 0.3f),
              Grit(2000).Env(0.01f, 0.5f, 0.3f).Lowpass(1200).Tremolo(9, 0.6f).Gain(0.4f)}),
        Once("sounds\\splashin", kMedium,
             {Hiss().Env(0.001f, 0.05f, 0.5f).Lowpass(6000, 800).Highpass(300),
              Sine(400, 150).Env(0.001f, 0.0f, 0.1f).Gain(0.5f)}),
        Once("sounds\\sonar", kSoft,
             {Sine(1200).Env(0.002f, 0.05f, 1.2f),
              Sine(1200).At(0.35f).Env(0.002f, 0.05f, 0.8f).Gain(0.3f)}),
        Once("sounds\\squidjump", kSoft,
             {Sine(200, 700).Env(0.005f, 0.05f, 0.15f),
              Grit(3000).Env(0.005f, 0.05f, 0.1f).Lowpass(1500).Gain(0.3f)}),
        Once("sounds\\squish", kMedium,
             {Grit(3000).Env(0.005f, 0.05f, 0.2f).Lowpass(1500, 400, 0.6f),
              Sine(250, 90).Env(0.001f, 0.03f, 0.15f)}),
        Once("sounds\\squeeze", kMedium,
             {Saw(300, 180).Env(0.02f, 0.3f, 0.2f).Vibrato(25, 0.08f).Lowpass(1500, 0, 0.7f),
              Grit(4000).Env(0.02f, 0.3f, 0.2f).Lowpass(1000).Gain(0.3f)}),
        Once("sounds\\cuckoo", kSoft,
             {Sine(784).Env(0.005f, 0.12f, 0.1f), Tri(1568).Env(0.005f, 0.12f, 0.1f).Gain(0.3f),
              Sine(622).At(0.28f).Env(0.005f, 0.2f, 0.15f),
              Tri(1244).At(0.28f).Env(0.005f, 0.2f, 0.15f).Gain(0.3f)}),
        Once("sounds\\click", kSoft,
             {Square(2000, 1000).Env(0.0005f, 0.002f, 0.015f),
              Hiss().Env(0.0005f, 0.0f, 0.01f).Highpass(3000).Gain(0.5f)}),
        Once("sounds\\openpanel", kSoft,
             {Hiss().Env(0.05f, 0.1f, 0.15f).Lowpass(800, 4000).Highpass(300),
              Tri(300, 600).Env(0.01f, 0.1f, 0.1f).Gain(0.4f)}),
        Once("sounds\\bonus", kMedium,
             {Square(523)
                  .Duty(0.25f)
                  .Steps({0, 4, 7, 12, 16, 19, 24}, 0.06f, false)
                  .Env(0.002f, 0.4f, 0.3f)
                  .Lowpass(7000),
              Tri(262)
                  .Steps({0, 4, 7, 12, 16, 19, 24}, 0.06f, false)
                  .Env(0.002f, 0.4f, 0.3f)
                  .Gain(0.5f)}),
        Once("sounds\\buzzer", kSoft,
             {Square(110).Env(0.005f, 0.35f, 0.05f, 1),
              Saw(116).Env(0.005f, 0.35f, 0.05f, 1).Lowpass(2000)}),
        Once("sounds\\clickbutton", kSoft,
             {Square(1500, 700).Env(0.0005f, 0.005f, 0.04f).Lowpass(5000),
              Sine(500).Env(0.001f, 0.0f, 0.05f).Gain(0.6f)}),
        Once(
            "sounds\\hilite", kQuiet,
            {Sine(1320).Env(0.002f, 0.02f, 0.06f), Tri(2640).Env(0.002f, 0.02f, 0.04f).Gain(0.3f)}),
        Once("sounds\\shootfireball", kMedium,
             {Hiss().Env(0.01f, 0.1f, 0.25f).Lowpass(1500, 5000),
              Saw(200, 500).Env(0.01f, 0.1f, 0.25f).Lowpass(1500).Gain(0.4f)}),
        Once("sounds\\explodefireball", kLoud,
             {Grit(6000).Env(0.001f, 0.05f, 0.5f).Lowpass(5000, 300),
              Sine(150, 45).Env(0.001f, 0.02f, 0.3f)}),
        Once("sounds\\thud", kMedium,
             {Sine(120, 45).Env(0.001f, 0.02f, 0.2f),
              Grit(5000).Env(0.001f, 0.0f, 0.06f).Lowpass(600)}),
        Once("sounds\\freezeya", kMedium,
             {Hiss().Env(0.01f, 0.3f, 0.6f).Highpass(5000).Lowpass(12000, 3000),
              Sine(1760).Steps({0, 7, 12, 19}, 0.05f).Env(0.01f, 0.3f, 0.5f).Gain(0.5f),
              Sine(2000, 400).Env(0.01f, 0.3f, 0.5f).Tremolo(20, 0.5f).Gain(0.4f)}),
        Once("sounds\\breaktheice", kLoud,
             {Hiss().Env(0.001f, 0.02f, 0.4f).Highpass(2500),
              Sine(3000).Env(0.001f, 0.0f, 0.2f).Gain(0.4f),
              Sine(3700).At(0.04f).Env(0.001f, 0.0f, 0.2f).Gain(0.4f),
              Sine(4500).At(0.09f).Env(0.001f, 0.0f, 0.2f).Gain(0.3f)}),
        Once("sounds\\freezerchase", kSoft,
             {Sine(600).Steps({0, 3, 0, -2}, 0.12f).Env(0.05f, 0.5f, 0.3f).Vibrato(7, 0.06f),
              Tri(300).Steps({0, 3, 0, -2}, 0.12f).Env(0.05f, 0.5f, 0.3f).Gain(0.4f)}),
        Once("sounds\\freezermove", kQuiet,
             {Hiss().Env(0.1f, 0.1f, 0.25f).Lowpass(600, 2000).Highpass(200).Tremolo(6, 0.5f)}),
        Once("sounds\\clink", kSoft,
             {Sine(2500).Env(0.001f, 0.0f, 0.18f, 3),
              Sine(3700).Env(0.001f, 0.0f, 0.08f).Gain(0.4f),
              Square(1250).Env(0.001f, 0.0f, 0.02f).Gain(0.2f)}),
        Once("sounds\\eyeballpop", kMedium,
             {Sine(400, 1600).Env(0.001f, 0.02f, 0.06f),
              Grit(9000).Env(0.001f, 0.0f, 0.05f).Lowpass(4000, 500).Gain(0.5f)}),
        Once("sounds\\vanish", kMedium,
             {Sine(1600, 200).Env(0.005f, 0.1f, 0.3f).Tremolo(25, 0.6f),
              Tri(3200, 400).Env(0.005f, 0.1f, 0.3f).Gain(0.3f)}),
        Loop("sounds\\throb", kSoft, 1.0f,
             {Sine(70).Tremolo(2, 0.9f), Square(70).Lowpass(300).Tremolo(2, 0.9f).Gain(0.4f)}),
        Once("sounds\\unvanish", kMedium,
             {Sine(200, 1600).Env(0.1f, 0.2f, 0.1f).Tremolo(25, 0.6f),
              Tri(400, 3200).Env(0.1f, 0.2f, 0.1f).Gain(0.3f)}),
        Once("sounds\\makehologram", kSoft,
             {Tri(600)
                  .Steps({0, 7, 12, 19, 24}, 0.04f, false)
                  .Env(0.005f, 0.2f, 0.2f)
                  .Tremolo(30, 0.4f),
              Sine(1200)
                  .Steps({0, 7, 12, 19, 24}, 0.04f, false)
                  .Env(0.005f, 0.2f, 0.2f)
                  .Gain(0.4f)}),
        Once("sounds\\takehologram", kSoft,
             {Tri(600)
                  .Steps({24, 19, 12, 7, 0}, 0.04f, false)
                  .Env(0.005f, 0.2f, 0.2f)
                  .Tremolo(30, 0.4f),
              Sine(1200)
                  .Steps({24, 19, 12, 7, 0}, 0.04f, false)
                  .Env(0.005f, 0.2f, 0.2f)
                  .Gain(0.4f)}),
        Loop("sounds\\deathrayimpact", kSoft, 0.5f,
             {Hiss().Lowpass(6000).Highpass(800).Tremolo(40, 0.5f),
              Saw(110).Vibrato(20, 0.1f).Lowpass(1500, 0, 0.5f).Gain(0.5f)}),
        Once("sounds\\barrelshoot", kLoud,
             {Grit(6000).Env(0.001f, 0.03f, 0.35f).Lowpass(3000, 300),
              Sine(200, 60).Env(0.001f, 0.02f, 0.25f),
              Square(400, 150).Env(0.001f, 0.02f, 0.08f).Lowpass(2000).Gain(0.3f)}),
        Once("sounds\\barrelland", kMedium,
             {Sine(180, 90).Env(0.001f, 0.01f, 0.18f),
              Grit(5000).Env(0.001f, 0.0f, 0.08f).Lowpass(1200),
              Tri(420).Env(0.001f, 0.0f, 0.1f).Gain(0.3f)}),
        Loop("sounds\\fansound", kQuiet, 0.5f,
             {Hiss().Lowpass(1200).Tremolo(20, 0.5f), Saw(60).Lowpass(400).Gain(0.4f)}),
        Loop("sounds\\windy", kQuiet, 2.0f,
             {Hiss().Lowpass(700).Tremolo(0.5f, 0.5f),
              Hiss().Lowpass(1600).Highpass(800).Tremolo(1.0f, 0.6f).Gain(0.3f)}),
        Once("sounds\\circularsaw", kMedium,
             {Saw(900, 700).Env(0.02f, 0.5f, 0.2f).Vibrato(30, 0.02f).Lowpass(5000, 0, 0.4f),
              Hiss().Env(0.02f, 0.5f, 0.2f).Highpass(3000).Tremolo(30, 0.5f).Gain(0.3f)}),
        Loop("sounds\\machine", kQuiet, 1.0f,
             {Square(55).Lowpass(500), Saw(110).Lowpass(800).Tremolo(4, 0.4f).Gain(0.5f),
              Grit(3000).Lowpass(900).Tremolo(8, 0.8f).Gain(0.15f)}),
        Once("sounds\\skid", kMedium,
             {Hiss().Env(0.005f, 0.15f, 0.15f).Lowpass(3000, 0, 0.8f).Highpass(800),
              Saw(700, 500).Env(0.005f, 0.15f, 0.15f).Vibrato(35, 0.05f).Lowpass(2500).Gain(0.4f)}),
        Once("sounds\\phagenibble", kSoft,
             {Grit(9000).Env(0.001f, 0.005f, 0.03f).Lowpass(3000),
              Grit(9000).At(0.05f).Env(0.001f, 0.005f, 0.03f).Lowpass(2500),
              Square(600, 300).Env(0.001f, 0.0f, 0.03f).Lowpass(3000).Gain(0.3f)}),
        Once("sounds\\phagestop", kSoft, {Square(600, 200).Env(0.001f, 0.03f, 0.1f).Lowpass(2500)}),
        Once("sounds\\crunch", kMedium,
             {Grit(3000).Env(0.001f, 0.02f, 0.12f).Lowpass(3500, 500),
              Grit(2600).At(0.05f).Env(0.001f, 0.02f, 0.12f).Lowpass(3000, 500),
              Grit(2200).At(0.1f).Env(0.001f, 0.02f, 0.12f).Lowpass(2500, 500),
              Square(150, 70).Env(0.001f, 0.05f, 0.1f).Lowpass(1000).Gain(0.4f)}),
        Once("sounds\\smallburst", kMedium,
             {Grit(8000).Env(0.001f, 0.02f, 0.2f).Lowpass(5000, 500),
              Sine(250, 80).Env(0.001f, 0.01f, 0.1f)}),
        Once("sounds\\spreading", kSoft,
             {Tri(500, 750).Env(0.002f, 0.02f, 0.08f),
              Hiss().Env(0.001f, 0.0f, 0.03f).Highpass(4000).Gain(0.3f)}),
        Once("sounds\\heavy", kMedium,
             {Saw(120, 90).Env(0.02f, 0.2f, 0.2f).Vibrato(18, 0.15f).Lowpass(900, 0, 0.7f)}),
        Once("sounds\\zapzapzap", kMedium,
             {Saw(1800, 300).Env(0.001f, 0.03f, 0.08f).Lowpass(5000),
              Saw(1800, 300).At(0.12f).Env(0.001f, 0.03f, 0.08f).Lowpass(5000),
              Saw(1800, 300).At(0.24f).Env(0.001f, 0.03f, 0.08f).Lowpass(5000),
              Hiss().Env(0.001f, 0.3f, 0.05f).Highpass(3000).Tremolo(8.33f, 0.9f).Gain(0.3f)}),
        Once("sounds\\makebomb", kSoft,
             {Square(200)
                  .Duty(0.25f)
                  .Steps({0, 5, 7, 12}, 0.06f, false)
                  .Env(0.005f, 0.25f, 0.15f)
                  .Lowpass(4000),
              Sine(400, 800).Env(0.005f, 0.25f, 0.15f).Gain(0.4f)}),
        Once("sounds\\tracking", kQuiet,
             {Sine(1600).Env(0.001f, 0.04f, 0.02f),
              Square(1600).Env(0.001f, 0.04f, 0.02f).Lowpass(4000).Gain(0.2f)}),
        Once("sounds\\launchmissile", kMedium,
             {Hiss().Env(0.01f, 0.2f, 0.5f).Lowpass(800, 5000),
              Saw(150, 600).Env(0.01f, 0.2f, 0.4f).Lowpass(2000).Gain(0.4f)}),
    };
}

} // namespace

// Built once, on the first call, through a function-local static whose initialization C++ makes
// thread-safe. The robot voice recipes are appended after the effect list, so they come last. The
// returned reference stays valid for the rest of the program.
const std::vector<EffectRecipe>& EffectRecipes()
{
    static const std::vector<EffectRecipe> recipes = [] {
        std::vector<EffectRecipe> all = MakeRecipes();
        // Each robot voice entry is moved, not copied, onto the end of the combined list.
        for (EffectRecipe& line : RobotVoiceRecipes())
            all.push_back(std::move(line));
        return all;
    }();
    return recipes;
}
