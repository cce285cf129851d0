// Sound effects over the audio service: where a sound is looked for, channels taken in
// turn, pitch and volume per play, looping channels and the sound-volume switch.
#include "audio/Sound.h"
#include "AudioFixtures.h"
#include "audio/Audio.h"

#include <gtest/gtest.h>

using namespace audiofixtures;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {
// 16384 is a quarter of the 16-bit range, so halving it twice stays exact: 8192 at play volume
// 0.5, then 4096 once the sound-volume setting also halves it.
const int16_t kLoud = 16384;
// Each test here builds its own HeadlessAudio, writes into its mDir and reads mixed 16-bit samples
// back from Render, so no state passes from one test to the next.
const int kFrames = 4410; // 0.1 s at 44100 Hz

class SoundTest : public ::testing::Test
{
protected:
    // A sound "name" in the scratch folder, loaded with count + 1 channels.
    void LoadFlat(Sound& sound, int count, int rate = 44100)
    {
        // The file holds kFrames frames of the constant kLoud in one channel at the given rate, so
        // any rendered sample shows the volume applied to kLoud.
        WriteFile((mAudio.mDir / "flat.wav"), MakeWav(Constant(kLoud, kFrames), 1, rate));
        // The name is passed without an extension, and the .wav form is found. Asking for count 5
        // yields 6 channels, as the loading test checks.
        sound.Load((mAudio.mDir / "flat").c_str(), count);
    }

    float RateOf(SoundInstance* instance)
    {
        // hz starts at -1 so that, if GetRate leaves it unwritten, the test sees a rate no channel
        // can have rather than a plausible one.
        float hz = -1.0f;
        gAudio.GetMixer().GetRate(instance->mChannel, hz);
        return hz;
    }

    HeadlessAudio mAudio;
};
} // namespace

TEST_F(SoundTest, LoadFindsTheSoundInAnyFormAndComplainsOnlyWhenAllAreMissing)
{
    struct Case
    {
        const char* mWhat;
        const char* mFile;
        bool mLoads;
    };
    const Case cases[] = {
        {"Ogg", "beep.ogg", true},
        {"WAV only", "beep.wav", true},
        {"the name as it stands", "beep", true},
        {"nothing", "other.wav", false},
    };
    for (const Case& c : cases)
    {
        // Each case gets a fresh folder holding only its one file, so the lookup for "beep" can
        // see nothing left over from an earlier case.
        TempFolder dir;
        // The file's bytes are chosen by the extension in its name: a real Ogg tone for the .ogg
        // case and the flat WAV for every other case.
        std::vector<uint8_t> bytes = std::string(c.mFile).find(".ogg") != std::string::npos
            ? MakeOggTone(440.0f, 0.1f, 44100)
            : MakeWav(Constant(kLoud, kFrames), 1, 44100);
        WriteFile((dir / c.mFile), bytes);
        Sound sound;
        CaptureStderr();
        sound.Load((dir / "beep").c_str(), 5);
        // A sound missing in every form is named, so the player can tell which one.
        std::string message = "BASS error 2 (The file could not be opened.) loading the sound " +
            (dir / "beep") + ".ogg or .wav\n";
        // A sound that loads must print nothing. A sound missing in both forms must print exactly
        // this one line.
        EXPECT_EQ(c.mLoads ? "" : message, GetCapturedStderr()) << c.mWhat;
        EXPECT_EQ(c.mLoads, sound.mSample != 0) << c.mWhat;
        EXPECT_EQ(6u, sound.mInstanceList.size())
            << "channels are made even for a missing sound: " << c.mWhat;
        // Playing a sound that failed to load must not fail. Its first channel simply reports not
        // playing.
        sound.Play(1.0f);
        EXPECT_EQ(c.mLoads, sound.mInstanceList[0]->IsPlaying()) << c.mWhat;
    }
}

TEST_F(SoundTest, PlaysTakeTheChannelsInTurn)
{
    Sound sound;
    LoadFlat(sound, 5);
    std::vector<SoundInstance*> order;
    // Seven calls over 6 channels hand out indices 0 to 5 and then 0 again.
    for (int i = 0; i < 7; ++i)
        order.push_back(sound.GetSoundInstance());
    EXPECT_EQ(order[0], sound.mInstanceList[0].get());
    EXPECT_EQ(order[5], sound.mInstanceList[5].get());
    EXPECT_EQ(order[6], order[0]) << "the seventh turn comes back to the first channel";

    Sound single;
    // Count 0 still makes one channel, and every call hands back that same channel.
    LoadFlat(single, 0);
    ASSERT_EQ(1u, single.mInstanceList.size());
    EXPECT_EQ(single.GetSoundInstance(), single.GetSoundInstance());

    Sound empty;
    // A Sound that was never loaded has no channels, so GetSoundInstance gives null and both plays
    // must do nothing.
    EXPECT_EQ(nullptr, empty.GetSoundInstance());
    empty.Play(1.0f);
    empty.PlayPitched(2.0f, 1.0f);
}

TEST_F(SoundTest, SeventhPlayOfSixChannelsCutsOffTheFirst)
{
    Sound sound;
    LoadFlat(sound, 5);
    // The six plays fill all six channels, and the seventh play takes channel 0 again and restarts
    // it from the beginning.
    for (int i = 0; i < 6; ++i)
        sound.Play(0.1f);
    mAudio.Render(kFrames / 2);
    sound.Play(0.1f);
    // Channels 1 to 5 have now rendered 2205 + 2215 = 4420 frames, more than the 4410 in the
    // sample, so they have ended. The restarted channel 0 has rendered only 2215 of its 4410.
    mAudio.Render(kFrames / 2 + 10);
    EXPECT_TRUE(sound.mInstanceList[0]->IsPlaying()) << "the restarted first channel still sounds";
    for (int i = 1; i < 6; ++i)
        EXPECT_FALSE(sound.mInstanceList[size_t(i)]->IsPlaying()) << "channel " << i;
}

TEST_F(SoundTest, PitchAppliesToOnePlayOnly)
{
    struct Case
    {
        float mPitch;
        float mExpected;
    };
    const Case cases[] = {
        {0.75f, 33075.0f}, {2.0f, 88200.0f}, {-1.0f, 0.0f}, {1.5e10f, 4294967295.0f}};
    Sound sound;
    LoadFlat(sound, 0);
    SoundInstance* channel = sound.mInstanceList[0].get();
    for (const Case& c : cases)
    {
        sound.PlayPitched(c.mPitch, 1.0f);
        EXPECT_EQ(c.mExpected, RateOf(channel)) << "pitch " << c.mPitch;
        sound.Play(1.0f);
        EXPECT_EQ(44100.0f, RateOf(channel)) << "a plain play returns to the sample's own rate";
    }
    // PlayScaled takes semitones, so 12 gives 2^(12/12) = 2 and a rate of 88200.
    sound.PlayScaled(12.0, 1.0f);
    EXPECT_EQ(88200.0f, RateOf(channel)) << "twelve semitones up is twice the rate";
}

TEST_F(SoundTest, SetPitchChangesEveryChannelUntilItsNextPlay)
{
    Sound sound;
    // The sample's own rate here is 22050, and 2 makes three channels.
    LoadFlat(sound, 2, 22050);
    // SetPitch doubles the rate on all three channels at once, so each reads 44100 = 2 x 22050.
    sound.SetPitch(2.0f);
    for (auto& channel : sound.mInstanceList)
        EXPECT_EQ(44100.0f, RateOf(channel.get()));
    // The play takes channel 0 and resets it to its own 22050, while channel 1 keeps the doubled
    // rate.
    sound.Play(1.0f);
    EXPECT_EQ(22050.0f, RateOf(sound.mInstanceList[0].get()));
    EXPECT_EQ(44100.0f, RateOf(sound.mInstanceList[1].get()));
}

TEST_F(SoundTest, PlayVolumeAndTheSoundVolumeSetting)
{
    Sound sound;
    LoadFlat(sound, 0);
    sound.Play(0.5f);
    std::vector<int16_t> out = mAudio.Render(16);
    EXPECT_EQ(kLoud / 2, out[0]);

    gAudio.SetSoundVolume(0.5f, true);
    EXPECT_EQ(kLoud / 4, mAudio.Render(16)[0]) << "the setting reaches a sound already playing";

    sound.StopAll();
    // At sound volume 0 the Sound's Play and PlayPitched start nothing. A channel's own Play still
    // starts, but it renders silence.
    gAudio.SetSoundVolume(0.0f, true);
    sound.Play(1.0f);
    sound.PlayPitched(2.0f, 1.0f);
    EXPECT_FALSE(sound.mInstanceList[0]->IsPlaying()) << "sound volume 0 skips plays entirely";
    sound.mInstanceList[0]->Play(1.0f);
    EXPECT_TRUE(sound.mInstanceList[0]->IsPlaying()) << "a channel played directly still starts";
    EXPECT_EQ(0, mAudio.Render(16)[0]);
}

TEST_F(SoundTest, LoopingChannelLoopsUntilAOneShotPlayTakesIt)
{
    Sound sound;
    LoadFlat(sound, 0);
    SoundInstance* channel = sound.mInstanceList[0].get();
    // The sample is 0.1 s long, so rendering three lengths would have ended a one-shot play. The
    // loop keeps it sounding.
    channel->Loop(1.0f);
    EXPECT_TRUE(channel->mLooping);
    mAudio.Render(3 * kFrames);
    EXPECT_TRUE(channel->IsPlaying());
    // With one channel, this play takes the looping channel, clears mLooping, and so plays the
    // sample only once.
    sound.Play(1.0f);
    EXPECT_FALSE(channel->mLooping);
    mAudio.Render(kFrames + 1);
    EXPECT_FALSE(channel->IsPlaying()) << "the one-shot play removed the loop";
}

TEST_F(SoundTest, StoppedChannelRestartsFromTheBeginning)
{
    Sound sound;
    LoadFlat(sound, 0);
    SoundInstance* channel = sound.mInstanceList[0].get();
    channel->Play(1.0f);
    mAudio.Render(kFrames / 2);
    // Stopping at frame 2205 and playing again must start at frame 0. Had it resumed from 2205,
    // the 4400 frames rendered next would end it.
    channel->Stop();
    EXPECT_FALSE(channel->IsPlaying());
    channel->Play(1.0f);
    mAudio.Render(kFrames - 10);
    EXPECT_TRUE(channel->IsPlaying()) << "the whole sample plays again";
}

TEST_F(SoundTest, ChannelPausesNestAndResumeOnlyWhatWasPlaying)
{
    Sound sound;
    LoadFlat(sound, 1);
    SoundInstance* playing = sound.mInstanceList[0].get();
    SoundInstance* idle = sound.mInstanceList[1].get();
    playing->Play(1.0f);
    for (SoundInstance* channel : {playing, idle})
    {
        // Pauses nest through mPauseCount: two pauses need two resumes, and extra resumes stop at
        // 0.
        channel->Pause(true);
        channel->Pause(true);
        EXPECT_FALSE(channel->IsPlaying());
        channel->Pause(false);
        EXPECT_FALSE(channel->IsPlaying()) << "one pause level is still held";
        channel->Pause(false);
        channel->Pause(false);
        EXPECT_EQ(0, channel->mPauseCount) << "the count never goes below 0";
    }
    // Resuming restarts only the channel that was playing before the pause. The idle one stays
    // silent.
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_FALSE(idle->IsPlaying());
}

TEST_F(SoundTest, ChannelsJoinTheServiceAndLeaveWithTheirSound)
{
    // Every channel made by Load is listed in gAudio.mSoundInstanceList, so count 3 adds 4
    // entries. Destroying the Sound at the end of the block removes them again.
    size_t before = gAudio.mSoundInstanceList.size();
    {
        Sound sound;
        LoadFlat(sound, 3);
        EXPECT_EQ(before + 4, gAudio.mSoundInstanceList.size());
        sound.Play(1.0f);
        // The service-wide stop reaches channels owned by a Sound.
        gAudio.StopAllSound();
        EXPECT_FALSE(sound.mInstanceList[0]->IsPlaying());
    }
    EXPECT_EQ(before, gAudio.mSoundInstanceList.size());
}

TEST(SoundWithoutDeviceTest, EverythingIsSilentAndHarmless)
{
    TempFolder dir;
    WriteFile((dir / "beep.wav"), MakeWav(Constant(kLoud, kFrames), 1, 44100));
    // Capture starts before HeadlessAudio is built, so the start-up failure message is caught.
    CaptureStderr();
    // With false, there is no sound device: Load still makes 3 channels, GetSoundInstance still
    // gives a channel to Loop, and every call stays silent and prints nothing more.
    HeadlessAudio audio(false);
    Sound sound;
    sound.Load((dir / "beep").c_str(), 2);
    sound.Play(1.0f);
    sound.PlayPitched(0.5f, 1.0f);
    sound.SetPitch(2.0f);
    sound.GetSoundInstance()->Loop(1.0f);
    sound.StopAll();
    std::string errors = GetCapturedStderr();
    EXPECT_EQ("BASS_Init failed: no sound device in this test; the game plays without sound\n",
              errors)
        << "the missing device is reported once, at start-up, with the platform's reason";
    EXPECT_EQ(3u, sound.mInstanceList.size());
    EXPECT_FALSE(sound.mInstanceList[0]->IsPlaying());
}
