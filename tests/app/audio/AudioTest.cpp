// The audio service: volumes kept in the settings file, output held by focus loss and
// by the game's pause, fades moved on per update and at quit, a machine without sound.
#include "audio/Audio.h"
#include "AudioFixtures.h"
#include "audio/Music.h"
#include "audio/Sound.h"

#include <gtest/gtest.h>

#include <SDL.h>

using namespace audiofixtures;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {
const int16_t kLoud = 16384;

// A looping flat sample playing on the service, to hear whether output runs.
class AudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 441 frames at 44100 Hz is 10 ms of sound, looped so that output can be sampled at any
        // time.
        WriteFile((mAudio.mDir / "flat.wav"), MakeWav(Constant(kLoud, 441), 1, 44100));
        mSound.Load((mAudio.mDir / "flat").c_str(), 0);
        mSound.GetSoundInstance()->Loop(1.0f);
    }

    // Takes the first value of a 16-frame render as the current output level.
    int Level() { return mAudio.Render(16)[0]; }

    HeadlessAudio mAudio;
    Sound mSound;
};

// The settings file lives in the test's folder under the name the service reads.
void WriteSettings(const TempFolder& dir, const std::string& text)
{
    dir.WriteFile("config.cfg", text);
}
} // namespace

TEST(AudioSettingsTest, FirstStartWritesTheDefaultVolumes)
{
    // The folder starts with no settings file, so the service must use and write its defaults.
    HeadlessAudio audio;
    EXPECT_TRUE(gAudio.mSettingsLoaded);
    EXPECT_EQ(1.0f, gAudio.mSoundVolume);
    EXPECT_EQ(0.75f, gAudio.mMusicVolume);
    std::string settings = audio.ReadSettings();
    // Volumes are written with six decimals, so the match is on the exact text.
    EXPECT_NE(std::string::npos, settings.find("Audio::SoundVolume=1.000000")) << settings;
    EXPECT_NE(std::string::npos, settings.find("Audio::MusicVolume=0.750000")) << settings;
}

TEST(AudioSettingsTest, StoredVolumesAreReadAndClampedToTheirRange)
{
    struct Case
    {
        const char* mStored;
        float mVolume;
    };
    // Each case stores the same text for both volumes. Values above 1 clamp to 1, values below 0
    // clamp to 0, and text that is not a number ("loud", "nan") reads as 0.
    const Case cases[] = {{"0.333", 0.333f}, {"0", 0.0f},    {"2.5", 1.0f},
                          {"-1", 0.0f},      {"loud", 0.0f}, {"nan", 0.0f}};
    for (const Case& c : cases)
    {
        // Each case gets a fresh App and settings file, but gAudio is a single global, so it is
        // destroyed at the end of every case.
        App app;
        TempFolder dir;
        app.mSettingsFile = (dir / "config.cfg").c_str();
        WriteSettings(dir,
                      std::string("Audio::SoundVolume=") + c.mStored +
                          "\r\nAudio::MusicVolume=" + c.mStored + "\r\n");
        gAudio.SetOutput(std::make_unique<NullAudioOutput>(true));
        gAudio.Initialize();
        EXPECT_FLOAT_EQ(c.mVolume, gAudio.mSoundVolume) << c.mStored;
        EXPECT_FLOAT_EQ(c.mVolume, gAudio.mMusicVolume) << c.mStored;
        gAudio.Destroy();
    }
}

TEST_F(AudioTest, VolumeChangesAreHeardAtOnceAndSavedAtShutDown)
{
    // At sound volume 1.0 the looping sample reaches the output unscaled.
    EXPECT_EQ(kLoud, Level());
    gAudio.SetSoundVolume(0.5f, true);
    gAudio.SetMusicVolume(0.25f);
    // Half the sound volume halves the output: 16384 becomes 8192.
    EXPECT_EQ(kLoud / 2, Level());
    EXPECT_NE(std::string::npos, mAudio.ReadSettings().find("Audio::SoundVolume=1.000000"))
        << "the file waits for shut-down";

    gAudio.Destroy();
    std::string saved = mAudio.ReadSettings();
    EXPECT_NE(std::string::npos, saved.find("Audio::SoundVolume=0.500000")) << saved;
    EXPECT_NE(std::string::npos, saved.find("Audio::MusicVolume=0.250000")) << saved;

    // Overwrites the saved file so that any write by a second Destroy would show.
    WriteSettings(mAudio.mDir, "Other=1\r\n");
    gAudio.Destroy();
    EXPECT_EQ("Other=1\r\n", mAudio.ReadSettings()) << "a second Destroy writes nothing";
    // The service stays marked as shut down after the repeated Destroy.
    EXPECT_TRUE(gAudio.mShutDown);
}

TEST_F(AudioTest, SoundVolumeZeroLeavesMusicAlone)
{
    gAudio.SetSoundVolume(0.0f, true);
    // Zero sound volume silences the sample while leaving the default music volume of 0.75 as it
    // was.
    EXPECT_EQ(0, Level());
    EXPECT_EQ(0.75f, gAudio.mMusicVolume);
}

TEST_F(AudioTest, OutputRunsOnlyWithFocusAndWithoutTheGamesPause)
{
    // Steps: +F/-F focus gained/lost, +P/-P game paused/resumed.
    struct Step
    {
        char mWhat;
        bool mOn;
        bool mRunning;
    };
    // Output runs only with focus held and no game pause. Trace of the third sequence: focus lost
    // (held), paused (held), focus back while paused (still held), resumed (running). Every
    // sequence ends running, so the next one starts from a running output.
    const std::vector<std::vector<Step>> sequences = {
        {{'F', false, false}, {'F', true, true}},
        {{'P', true, false}, {'P', false, true}},
        // The game pauses itself when the focus goes; the focus coming back must not
        // resume the music under the pause overlay.
        {{'F', false, false}, {'P', true, false}, {'F', true, false}, {'P', false, true}},
        {{'P', true, false}, {'F', false, false}, {'P', false, false}, {'F', true, true}},
    };
    // All sequences run one after another on the same service and sound.
    for (const auto& sequence : sequences)
    {
        for (const Step& step : sequence)
        {
            if (step.mWhat == 'F')
                gAudio.Activate(step.mOn);
            else
                gAudio.PauseForGame(step.mOn);
            // Both the mixer's running state and the rendered level are checked, so a held output
            // must also render silence.
            EXPECT_EQ(step.mRunning, gAudio.GetMixer().IsRunning()) << step.mWhat << step.mOn;
            EXPECT_EQ(step.mRunning ? kLoud : 0, Level()) << step.mWhat << step.mOn;
        }
    }
    EXPECT_TRUE(mSound.mInstanceList[0]->IsPlaying()) << "held output keeps its sounds for later";
}

TEST_F(AudioTest, UpdateStepsEveryPlayersFade)
{
    // A one-order module is enough to give each player something to fade.
    WriteFile((mAudio.mDir / "song.mod"), MakeModule({0}, {ModPattern()}));
    Music first, second;
    ASSERT_TRUE(first.Load((mAudio.mDir / "song.mod").c_str()));
    ASSERT_TRUE(second.Load((mAudio.mDir / "song.mod").c_str()));
    first.Play(0, true);
    second.Play(0, true);
    first.FadeOut(1.0f);
    second.FadeOut(0.5f);
    // One update steps each fade by 0.01 divided by its length in seconds: 1 s gives 0.99, 0.5 s
    // gives 0.98.
    gAudio.Update();
    EXPECT_FLOAT_EQ(0.99f, first.mVolume);
    EXPECT_FLOAT_EQ(0.98f, second.mVolume);
    EXPECT_TRUE(gAudio.IsFading());
}

TEST_F(AudioTest, QuitKeepsFadingUpToItsLimit)
{
    WriteFile((mAudio.mDir / "song.mod"), MakeModule({0}, {ModPattern()}));
    Music quick, slow;
    quick.Load((mAudio.mDir / "song.mod").c_str());
    slow.Load((mAudio.mDir / "song.mod").c_str());
    quick.Play(0, true);
    quick.FadeOut(0.2f);
    // SDL_GetTicks counts milliseconds, so the 2000 bound shows FinishFades returned soon after
    // the 0.2 s fade ended instead of waiting its full limit.
    Uint32 start = SDL_GetTicks();
    gAudio.FinishFades(Audio::kQuitFadeSeconds);
    EXPECT_FALSE(quick.IsPlaying()) << "the fade-out ran to its end";
    EXPECT_LT(SDL_GetTicks() - start, 2000u) << "no waiting once the fades are over";

    slow.Play(0, true);
    // A 100 s fade steps 0.0001 per update. A 0.05 s limit allows five steps, leaving 1 − 0.0005.
    slow.FadeOut(100.0f);
    gAudio.FinishFades(0.05f);
    EXPECT_TRUE(slow.mFadingOut) << "a fade longer than the limit is cut short";
    EXPECT_NEAR(1.0f - 5 * 0.0001f, slow.mVolume, 1e-6f);

    // With the game paused the output is held, so FinishFades takes no steps and the volume stays
    // put.
    gAudio.PauseForGame(true);
    gAudio.FinishFades(Audio::kQuitFadeSeconds);
    EXPECT_NEAR(1.0f - 5 * 0.0001f, slow.mVolume, 1e-6f) << "nobody hears a held output fade";
}

TEST_F(AudioTest, APlayerThatPlaysNothingKeepsNobodyWaitingForItsFade)
{
    WriteFile((mAudio.mDir / "song.mod"), MakeModule({0}, {ModPattern()}));
    Music idle;
    ASSERT_TRUE(idle.Load((mAudio.mDir / "song.mod").c_str()));
    // A fade asked of a player that is not playing does not count as fading, so FinishFades has
    // nothing to wait for.
    idle.FadeOut(3.0f);
    EXPECT_FALSE(gAudio.IsFading());
    gAudio.FinishFades(Audio::kQuitFadeSeconds);
    EXPECT_FLOAT_EQ(1.0f, idle.mVolume) << "no fade step was waited for";
}

TEST_F(AudioTest, MusicFadingAtQuitIsHeardToItsEndBeforeTheLoopReturns)
{
    WriteFile((mAudio.mDir / "song.mod"), MakeModule({0}, {ModPattern()}));
    Music music;
    music.Load((mAudio.mDir / "song.mod").c_str());
    music.Play(0, true);
    music.FadeOut(0.1f);
    // Quit followed by Go must finish the 0.1 s fade before the loop returns, leaving the music
    // stopped and no longer fading.
    mAudio.mApp.Quit();
    mAudio.mApp.Go();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_FALSE(music.mFadingOut);
}

TEST(AudioDecibelTest, VolumeInHundredthsOfADecibel)
{
    struct Case
    {
        float mVolume;
        int mExpected;
    };
    // Full volume maps to 0 hundredths of a decibel and silence to the floor of −10000.
    const Case cases[] = {{1.0f, 0}, {0.5f, -605}, {0.0f, -10000}};
    for (const Case& c : cases)
        EXPECT_EQ(c.mExpected, gAudio.GetDSVolume(c.mVolume)) << c.mVolume;
    // With audio switched off every volume maps to the floor. The state is switched back because
    // gAudio is shared by later tests.
    gAudio.SetAudioState(false);
    EXPECT_EQ(-10000, gAudio.GetDSVolume(1.0f));
    gAudio.SetAudioState(true);
}

TEST(AudioWithoutDeviceTest, StartUpReportsOnceAndTheGameRunsSilent)
{
    // Stderr is captured across the whole block, including the service's shut-down, to show that
    // exactly one line is printed.
    CaptureStderr();
    {
        // Built without a device, the service still loads settings, and every call below must do
        // nothing harmful.
        HeadlessAudio audio(false);
        EXPECT_TRUE(gAudio.mSettingsLoaded) << "the settings are read all the same";
        WriteFile((audio.mDir / "song.mod"), MakeModule({0}, {ModPattern()}));
        Music music;
        EXPECT_FALSE(music.Load((audio.mDir / "song.mod").c_str()));
        music.Play(0, true);
        music.FadeOut(1.0f);
        gAudio.Update();
        gAudio.Activate(false);
        gAudio.Activate(true);
        gAudio.FinishFades(Audio::kQuitFadeSeconds);
        EXPECT_EQ(0, audio.Render(16)[0]);
    }
    EXPECT_EQ("BASS_Init failed: no sound device in this test; the game plays without sound\n",
              GetCapturedStderr());
}
