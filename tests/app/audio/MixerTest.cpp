// The audio engine rendered into buffers: voices, rates, levels, loops, pauses, modules
// and their order positions, all without a sound device.
#include "audio/Mixer.h"
#include "AudioFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

using namespace audiofixtures;

namespace {
const int16_t kLoud = 16384; // half of full scale
const int kShort = 1000;     // frames of the short test sample
const int kTick = 2000;      // more than one tracker tick at 44100 Hz

// Holds the largest absolute sample seen on each side of a stereo render.
struct Peaks
{
    int mLeft = 0;
    int mRight = 0;
};

std::vector<int16_t> Render(Mixer& mixer, int frames)
{
    // Output is interleaved stereo: two values per frame.
    std::vector<int16_t> out(size_t(frames) * 2);
    mixer.Render(out.data(), frames);
    return out;
}

Peaks PeakOf(const std::vector<int16_t>& stereo)
{
    Peaks peaks;
    // The i + 1 bound skips a trailing odd value instead of reading past the end.
    for (size_t i = 0; i + 1 < stereo.size(); i += 2)
    {
        // Widening to int before abs keeps −32768 from overflowing in int16_t.
        peaks.mLeft = std::max(peaks.mLeft, std::abs(int(stereo[i])));
        peaks.mRight = std::max(peaks.mRight, std::abs(int(stereo[i + 1])));
    }
    return peaks;
}

// Frames rendered, one at a time, until the channel stops (or the limit is reached).
int FramesUntilStopped(Mixer& mixer, AudioHandle channel, int limit)
{
    int frames = 0;
    int16_t frame[2];
    // Rendering one frame at a time gives the exact frame on which the channel stops.
    while (mixer.IsPlaying(channel) && frames < limit)
    {
        mixer.Render(frame, 1);
        ++frames;
    }
    return frames;
}

class MixerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Open comes before Start; the closed-mixer test shows that Start alone does not run the
        // output.
        mMixer.Open();
        mMixer.Start();
    }

    // The voices argument caps how many voices the sample can hand out.
    AudioHandle LoadWav(const std::vector<int16_t>& samples, int channels, int rate, int voices = 1)
    {
        std::vector<uint8_t> bytes = MakeWav(samples, channels, rate);
        return mMixer.LoadSample(bytes.data(), bytes.size(), voices);
    }

    AudioHandle LoadModule(const std::vector<int>& orders, const std::vector<ModPattern>& patterns,
                           bool loop)
    {
        std::vector<uint8_t> bytes = MakeModule(orders, patterns);
        return mMixer.LoadModule(bytes.data(), bytes.size(), loop);
    }

    Mixer mMixer;
};

// A pattern whose channel 0 holds a note; Rest leaves every channel empty.
ModPattern Note()
{
    ModPattern pattern;
    pattern.mNote[0] = true;
    return pattern;
}

ModPattern Rest()
{
    return ModPattern();
}
} // namespace

TEST(MixerClosedTest, EveryCallFailsHarmlesslyAndRendersSilence)
{
    Mixer mixer;
    std::vector<uint8_t> wav = MakeWav(Constant(kLoud, kShort), 1, 44100);
    int error = kAudioOk;
    // Handle 0 means failure, and the reason comes back through the optional error pointer.
    EXPECT_EQ(0u, mixer.LoadSample(wav.data(), wav.size(), 4, &error));
    EXPECT_EQ(kAudioErrorNotOpen, error);
    // Handle 1 is never issued by a closed mixer, so every call on it must fail.
    EXPECT_EQ(0u, mixer.NewVoice(1));
    EXPECT_FALSE(mixer.Play(1, true));
    EXPECT_FALSE(mixer.SetVolume(1, 0.5f));
    EXPECT_FALSE(mixer.IsPlaying(1));
    mixer.Start();
    EXPECT_FALSE(mixer.IsRunning()) << "output cannot run without an open mixer";
    Peaks peaks = PeakOf(Render(mixer, 256));
    EXPECT_EQ(0, peaks.mLeft);
    EXPECT_EQ(0, peaks.mRight);
}

TEST_F(MixerTest, VoiceVolumeAndSampleLevelScaleTheOutput)
{
    struct Case
    {
        float mVolume;
        float mLevel;
        int mExpected;
    };
    // Voice volume and sample level multiply: 0.5 × 0.5 gives a quarter, 4096. A volume of 2.0
    // still gives kLoud, so output does not rise above the sample's own level.
    const Case cases[] = {
        {1.0f, 1.0f, kLoud},     {0.5f, 1.0f, kLoud / 2}, {1.0f, 0.25f, kLoud / 4},
        {0.5f, 0.5f, kLoud / 4}, {0.0f, 1.0f, 0},         {1.0f, 0.0f, 0},
        {2.0f, 1.0f, kLoud},
    };
    // One second of sample keeps the voice sounding through all seven 64-frame renders.
    AudioHandle voice = mMixer.NewVoice(LoadWav(Constant(kLoud, 44100), 1, 44100));
    ASSERT_NE(0u, voice);
    for (const Case& c : cases)
    {
        mMixer.SetVolume(voice, c.mVolume);
        mMixer.SetSampleLevel(c.mLevel);
        // Each case restarts the voice so that its new settings apply from the first frame.
        mMixer.Play(voice, true);
        Peaks peaks = PeakOf(Render(mMixer, 64));
        // A tolerance of 1 allows for rounding in the scaling.
        EXPECT_NEAR(c.mExpected, peaks.mLeft, 1) << "volume " << c.mVolume << " level " << c.mLevel;
        EXPECT_EQ(peaks.mLeft, peaks.mRight) << "a mono sample sounds on both sides";
    }
}

TEST_F(MixerTest, SampleLevelReachesVoicesAlreadyPlaying)
{
    AudioHandle voice = mMixer.NewVoice(LoadWav(Constant(kLoud, 44100), 1, 44100));
    mMixer.Play(voice, true);
    EXPECT_EQ(kLoud, PeakOf(Render(mMixer, 64)).mLeft);
    mMixer.SetSampleLevel(0.5f);
    EXPECT_EQ(kLoud / 2, PeakOf(Render(mMixer, 64)).mLeft);
}

TEST_F(MixerTest, StereoSampleKeepsItsSides)
{
    // Left is loud and right is silent, interleaved as WAV stereo expects.
    std::vector<int16_t> frames;
    for (int i = 0; i < kShort; ++i)
    {
        frames.push_back(kLoud);
        frames.push_back(0);
    }
    AudioHandle voice = mMixer.NewVoice(LoadWav(frames, 2, 44100));
    mMixer.Play(voice, true);
    Peaks peaks = PeakOf(Render(mMixer, 64));
    EXPECT_EQ(kLoud, peaks.mLeft);
    EXPECT_EQ(0, peaks.mRight);
}

TEST_F(MixerTest, RateDecidesHowLongASamplePlays)
{
    struct Case
    {
        int mFileRate;
        float mPlayRate;
        int mExpectedFrames;
    };
    // Frames played equal file frames × file rate ÷ play rate. For example, 1000 × 44100 ÷ 22050 =
    // 2000, and 1000 × 44100 ÷ 88200 = 500.
    const Case cases[] = {
        {44100, 44100.0f, kShort},     {44100, 22050.0f, 2 * kShort}, {44100, 88200.0f, kShort / 2},
        {22050, 22050.0f, 2 * kShort}, {22050, 44100.0f, kShort},
    };
    for (const Case& c : cases)
    {
        AudioHandle voice = mMixer.NewVoice(LoadWav(Constant(kLoud, kShort), 1, c.mFileRate));
        ChannelInfo info;
        ASSERT_TRUE(mMixer.GetInfo(voice, info));
        EXPECT_EQ(float(c.mFileRate), info.mRate) << "a voice starts at its file's own rate";
        mMixer.SetRate(voice, c.mPlayRate);
        mMixer.Play(voice, true);
        EXPECT_EQ(c.mExpectedFrames, FramesUntilStopped(mMixer, voice, 10 * kShort))
            << "file " << c.mFileRate << " Hz played at " << c.mPlayRate << " Hz";
    }
}

TEST_F(MixerTest, LoopingVoiceRunsOnUntilTheFlagIsCleared)
{
    AudioHandle voice = mMixer.NewVoice(LoadWav(Constant(kLoud, kShort), 1, 44100));
    mMixer.SetLooping(voice, true);
    mMixer.Play(voice, true);
    // Five and a half passes: the voice is mid-pass when looping is switched off.
    Render(mMixer, 5 * kShort + kShort / 2);
    EXPECT_TRUE(mMixer.IsPlaying(voice));
    EXPECT_EQ(kLoud, PeakOf(Render(mMixer, 64)).mLeft);
    mMixer.SetLooping(voice, false);
    // With the flag cleared, the voice finishes only the pass it is in, so fewer than kShort
    // frames remain.
    int left = FramesUntilStopped(mMixer, voice, 10 * kShort);
    EXPECT_GT(left, 0);
    EXPECT_LT(left, kShort) << "without the flag the voice ends at the end of its pass";
}

TEST_F(MixerTest, PausedVoiceContinuesWhereItWasAndRestartGoesBackToTheStart)
{
    AudioHandle voice = mMixer.NewVoice(LoadWav(Constant(kLoud, kShort), 1, 44100));
    mMixer.Play(voice, true);
    // After 250 frames the voice is paused; resuming without restart must play the remaining 750.
    Render(mMixer, kShort / 4);
    mMixer.Pause(voice);
    EXPECT_FALSE(mMixer.IsPlaying(voice));
    EXPECT_EQ(0, PeakOf(Render(mMixer, kShort)).mLeft) << "a paused voice is silent";
    mMixer.Play(voice, false);
    EXPECT_EQ(kShort - kShort / 4, FramesUntilStopped(mMixer, voice, 10 * kShort));

    // Playing with restart while already playing starts the sample over, so all 1000 frames play
    // again.
    mMixer.Play(voice, true);
    Render(mMixer, kShort / 2);
    mMixer.Play(voice, true);
    EXPECT_EQ(kShort, FramesUntilStopped(mMixer, voice, 10 * kShort))
        << "restart plays the whole sample again";

    mMixer.Play(voice, true);
    Render(mMixer, kShort / 2);
    // Stop rewinds the voice, so even a play without restart starts from frame 0.
    mMixer.Stop(voice);
    mMixer.Play(voice, false);
    EXPECT_EQ(kShort, FramesUntilStopped(mMixer, voice, 10 * kShort))
        << "a stopped voice starts from the beginning";
}

TEST_F(MixerTest, PausedOutputHoldsEverythingWhereItIs)
{
    AudioHandle voice = mMixer.NewVoice(LoadWav(Constant(kLoud, kShort), 1, 44100));
    mMixer.Play(voice, true);
    Render(mMixer, kShort / 2);
    // Pausing the output (no handle) renders silence but keeps every voice's position, so the 500
    // frames left still play after Start.
    mMixer.Pause();
    EXPECT_EQ(0, PeakOf(Render(mMixer, 4 * kShort)).mLeft);
    EXPECT_TRUE(mMixer.IsPlaying(voice)) << "pausing the output does not end the voice";
    mMixer.Start();
    EXPECT_EQ(kShort / 2, FramesUntilStopped(mMixer, voice, 10 * kShort));
}

TEST_F(MixerTest, SampleGivesAtMostItsVoicesAndFreesThemWithIt)
{
    const int16_t quiet = 8000;
    // The sample allows three voices: three distinct handles, and a fourth request returns 0.
    AudioHandle sample = LoadWav(Constant(quiet, kShort), 1, 44100, 3);
    std::vector<AudioHandle> voices;
    for (int i = 0; i < 3; ++i)
        voices.push_back(mMixer.NewVoice(sample));
    for (AudioHandle voice : voices)
        EXPECT_NE(0u, voice);
    EXPECT_EQ(3u, std::set<AudioHandle>(voices.begin(), voices.end()).size())
        << "each voice is its own";
    EXPECT_EQ(0u, mMixer.NewVoice(sample));

    for (AudioHandle voice : voices)
        mMixer.Play(voice, true);
    // Three voices at 8000 sum to 24000, within range, to show that voices of one sample add.
    EXPECT_NEAR(3 * quiet, PeakOf(Render(mMixer, 16)).mLeft, 3) << "voices of one sample overlap";
    // Freeing a sample ends its voices, and their handles no longer play.
    EXPECT_TRUE(mMixer.FreeSample(sample));
    EXPECT_FALSE(mMixer.IsPlaying(voices[0]));
    EXPECT_FALSE(mMixer.Play(voices[0], true));
    EXPECT_EQ(0, PeakOf(Render(mMixer, 16)).mLeft);
}

TEST_F(MixerTest, MixClipsInsteadOfWrappingAround)
{
    // Two voices at 30000 sum to 60000, above the int16 maximum of 32767, so the result must be
    // clipped.
    AudioHandle sample = LoadWav(Constant(30000, kShort), 1, 44100, 2);
    mMixer.Play(mMixer.NewVoice(sample), true);
    mMixer.Play(mMixer.NewVoice(sample), true);
    std::vector<int16_t> out = Render(mMixer, 16);
    EXPECT_EQ(32767, out[0]);
}

TEST_F(MixerTest, OggAndWavFilesLoadAndDamagedOnesAreRefused)
{
    TempFolder dir;
    WriteFile((dir / "tone.ogg"), MakeOggTone(440.0f, 0.25f, 44100));
    WriteFile((dir / "flat.wav"), MakeWav(Constant(kLoud, kShort), 1, 44100));
    std::vector<uint8_t> damaged = MakeOggTone(440.0f, 0.25f, 44100);
    // Cutting the Ogg data to 40 bytes leaves a file that must be refused as a format error.
    damaged.resize(40);
    WriteFile((dir / "damaged.ogg"), damaged);
    WriteFile((dir / "empty.wav"), {});

    struct Case
    {
        const char* mName;
        int mError;
    };
    const Case cases[] = {
        {"tone.ogg", kAudioOk},
        {"flat.wav", kAudioOk},
        {"damaged.ogg", kAudioErrorFormat},
        {"empty.wav", kAudioErrorFormat},
        {"missing.ogg", kAudioErrorFileOpen},
    };
    for (const Case& c : cases)
    {
        // Starting at 99 shows that the error is written on success too, as kAudioOk.
        int error = 99;
        // This LoadSample overload reads the sample from a file path.
        AudioHandle sample = mMixer.LoadSample((dir / c.mName), 1, &error);
        EXPECT_EQ(c.mError, error) << c.mName;
        EXPECT_EQ(c.mError == kAudioOk, sample != 0) << c.mName;
    }
    // A 0.25-amplitude tone must still peak above kLoud / 2 (8192).
    AudioHandle tone = mMixer.NewVoice(mMixer.LoadSample((dir / "tone.ogg"), 1));
    mMixer.Play(tone, true);
    EXPECT_GT(PeakOf(Render(mMixer, 4410)).mLeft, kLoud / 2) << "the Ogg tone is heard";
}

TEST_F(MixerTest, ModuleStartsAtTheChosenOrderPosition)
{
    // Orders {1, 0, 1} map order 0 to the rest, order 1 to the note and order 2 to the rest. Only
    // order 1 is heard, as the cases expect.
    AudioHandle module = LoadModule({1, 0, 1}, {Note(), Rest()}, true);
    ASSERT_NE(0u, module);
    struct Case
    {
        int mOrder;
        bool mHeard;
    };
    const Case cases[] = {{1, true}, {0, false}, {2, false}, {1, true}};
    for (const Case& c : cases)
    {
        mMixer.SetOrder(module, c.mOrder);
        mMixer.Play(module, false);
        EXPECT_EQ(c.mOrder, mMixer.GetOrder(module));
        // A peak above 1000 separates the held note from a resting pattern.
        EXPECT_EQ(c.mHeard, PeakOf(Render(mMixer, kTick)).mLeft > 1000) << "order " << c.mOrder;
    }
}

TEST_F(MixerTest, ModuleEndsWithItsDataUnlessItLoops)
{
    for (bool loop : {false, true})
    {
        AudioHandle module = LoadModule({0}, {Note()}, loop);
        mMixer.Play(module, true);
        // Three seconds is well past the end of the one pattern, so only a looping module is still
        // playing.
        Render(mMixer, 3 * Mixer::kRate); // the pattern lasts about 1.3 s
        EXPECT_EQ(loop, mMixer.IsPlaying(module)) << "loop " << loop;
        // Each case frees its module so that the second case renders alone.
        mMixer.FreeModule(module);
    }
}

TEST_F(MixerTest, ModuleVolumesAndMusicLevelScaleItsOutput)
{
    AudioHandle module = LoadModule({0}, {Note()}, true);
    mMixer.Play(module, true);
    // The first tick is rendered and dropped; the reference peak comes from the second tick.
    Render(mMixer, kTick);
    int full = PeakOf(Render(mMixer, kTick)).mLeft;
    ASSERT_GT(full, 1000);

    mMixer.SetMusicLevel(0.5f);
    int half = PeakOf(Render(mMixer, kTick)).mLeft;
    // Half the music level should halve the peak, within 5%.
    EXPECT_NEAR(full / 2, half, full / 20) << "the music level reaches a playing module";
    mMixer.SetMusicLevel(1.0f);
    mMixer.SetSampleLevel(0.0f);
    EXPECT_NEAR(full, PeakOf(Render(mMixer, kTick)).mLeft, full / 20)
        << "the sample level leaves music alone";

    mMixer.SetVolume(module, 0.0f);
    EXPECT_EQ(0, PeakOf(Render(mMixer, kTick)).mLeft);
    mMixer.SetVolume(module, 1.0f);
    mMixer.SetModuleChannelVolume(module, 0, 0.0f);
    // One tick passes after the channel change before the level is measured.
    Render(mMixer, kTick);
    EXPECT_LT(PeakOf(Render(mMixer, kTick)).mLeft, 50)
        << "channel 0 silenced through its own volume";
}

TEST_F(MixerTest, EachModuleLoadIsAnIndependentPlayer)
{
    // Orders {0, 1}: order 0 plays the note and order 1 rests. The first player, set to order 1,
    // rests while the second, at order 0, sounds.
    std::vector<uint8_t> bytes = MakeModule({0, 1}, {Note(), Rest()});
    AudioHandle first = mMixer.LoadModule(bytes.data(), bytes.size(), true);
    AudioHandle second = mMixer.LoadModule(bytes.data(), bytes.size(), true);
    ASSERT_NE(first, second);
    mMixer.SetOrder(first, 1);
    mMixer.SetOrder(second, 0);
    mMixer.Play(first, false);
    mMixer.Play(second, false);
    EXPECT_GT(PeakOf(Render(mMixer, kTick)).mLeft, 1000)
        << "the second player sounds at its own order";
    EXPECT_EQ(1, mMixer.GetOrder(first));
    mMixer.Stop(second);
    EXPECT_LT(PeakOf(Render(mMixer, kTick)).mLeft, 50) << "the first player rests at its own order";
}

// A module renders only while it plays: stopped, it lets its player go and makes a new
// one when played again, which must get every setting made on the module meanwhile.
TEST_F(MixerTest, StoppedModulePlaysAgainWithTheSettingsMadeOnIt)
{
    // Without looping, settings made before the first play must wait for the player and be applied
    // when it starts.
    AudioHandle module = LoadModule({1, 0, 1}, {Note(), Rest()}, false);
    ASSERT_NE(0u, module);
    mMixer.SetModuleChannelVolume(module, 0, 0.0f);
    mMixer.SetOrder(module, 1);
    // The order can be read back before any player exists.
    EXPECT_EQ(1, mMixer.GetOrder(module)) << "the order waits for the player";
    mMixer.Play(module, false);
    EXPECT_EQ(1, mMixer.GetOrder(module));
    Render(mMixer, kTick);
    EXPECT_LT(PeakOf(Render(mMixer, kTick)).mLeft, 50) << "channel 0 was silenced before play";

    mMixer.Stop(module);
    EXPECT_EQ(0, PeakOf(Render(mMixer, kTick)).mLeft);
    // Both the restored channel volume and the looping flag are set while stopped, to show that a
    // new player picks them up.
    mMixer.SetModuleChannelVolume(module, 0, 1.0f);
    mMixer.SetLooping(module, true);
    mMixer.Play(module, false);
    EXPECT_EQ(1, mMixer.GetOrder(module)) << "played again from the order set on it";
    EXPECT_GT(PeakOf(Render(mMixer, kTick)).mLeft, 1000) << "the channel's own volume is back";
    Render(mMixer, 3 * Mixer::kRate); // the two patterns last about 2.6 s
    EXPECT_TRUE(mMixer.IsPlaying(module)) << "set to loop while it was stopped";
    ChannelInfo info;
    ASSERT_TRUE(mMixer.GetInfo(module, info));
    EXPECT_TRUE(info.mLooping);
}

TEST_F(MixerTest, DamagedOrMissingModuleIsReported)
{
    TempFolder dir;
    std::vector<uint8_t> cut = MakeModule({0}, {Note()});
    // 100 bytes cut the module short enough to be refused as a format error.
    cut.resize(100);
    WriteFile((dir / "cut.mod"), cut);
    int error = kAudioOk;
    EXPECT_EQ(0u, mMixer.LoadModule((dir / "cut.mod"), true, &error));
    EXPECT_EQ(kAudioErrorFormat, error);
    EXPECT_EQ(0u, mMixer.LoadModule((dir / "none.mod"), true, &error));
    EXPECT_EQ(kAudioErrorFileOpen, error);
}

TEST_F(MixerTest, CloseFreesEverything)
{
    AudioHandle voice = mMixer.NewVoice(LoadWav(Constant(kLoud, kShort), 1, 44100));
    AudioHandle module = LoadModule({0}, {Note()}, true);
    mMixer.Play(voice, true);
    mMixer.Play(module, true);
    // Closing ends voices and modules and stops the output together.
    mMixer.Close();
    EXPECT_FALSE(mMixer.IsPlaying(voice));
    EXPECT_FALSE(mMixer.IsPlaying(module));
    EXPECT_FALSE(mMixer.IsRunning());
}
