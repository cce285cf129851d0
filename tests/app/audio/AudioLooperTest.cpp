// Looping sounds shared by their sources: counting in and out, the fade after the last
// source leaves, restarts during the fade, volume and pitch.
#include "audio/AudioLooper.h"
#include "AudioFixtures.h"
#include "audio/Audio.h"
#include "audio/Sound.h"

#include <gtest/gtest.h>

using namespace audiofixtures;

namespace {
const int kFrames = 4410;

class AudioLooperTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Writes a constant-level mono sample at 22050 Hz; kFrames of 4410 frames make each pass
        // last 0.2 s.
        WriteFile((mAudio.mDir / "hiss.wav"), MakeWav(Constant(16384, kFrames), 1, 22050));
        mSound.Load((mAudio.mDir / "hiss").c_str(), 1);
        // Setup binds the looper to the loaded sound. Every helper dereferences mInstance, so the
        // assertion stops a test before a null instance is touched.
        mLooper.Setup(&mSound);
        ASSERT_NE(nullptr, mLooper.mInstance);
    }

    float ChannelVolume()
    {
        // The -1 start value shows up as a wrong result if GetVolume leaves the output untouched.
        float volume = -1.0f;
        gAudio.GetMixer().GetVolume(mLooper.mInstance->mChannel, volume);
        return volume;
    }

    bool Playing() { return mLooper.mInstance->IsPlaying(); }

    // Updates until the loop has stopped; how many it took.
    int UpdatesUntilStopped(int limit)
    {
        // The limit bounds a loop that never stops. When that happens the result equals the limit
        // and fails any expectation below it.
        int updates = 0;
        while (Playing() && updates < limit)
        {
            // Each update of the app's object list moves the looper's fade on by one step.
            mAudio.mApp.mObjects.Update();
            ++updates;
        }
        return updates;
    }

    HeadlessAudio mAudio;
    Sound mSound;
    AudioLooper mLooper;
};
} // namespace

TEST_F(AudioLooperTest, LoopPlaysWhileAnySourceRemains)
{
    // Two arrivals and one departure leave one source, so the loop must keep sounding.
    mLooper.Inc();
    mLooper.Inc();
    mLooper.Dec();
    EXPECT_EQ(1, mLooper.mUsers);
    for (int i = 0; i < 100; ++i)
        mAudio.mApp.mObjects.Update();
    // Three passes' worth of frames runs well past the 4410-frame sample, so it can only still be
    // playing because it loops.
    mAudio.Render(3 * kFrames);
    EXPECT_TRUE(Playing());
    EXPECT_TRUE(mLooper.mInstance->mLooping);
    EXPECT_EQ(1.0f, ChannelVolume());
    mLooper.Dec();
    EXPECT_TRUE(mLooper.mStopping);
    EXPECT_EQ(41, UpdatesUntilStopped(1000))
        << "40 steps of 0.025 leave a sliver; the 41st stops it";
}

TEST_F(AudioLooperTest, FadeStepsDownFromTheLoopVolume)
{
    struct Case
    {
        float mVolume;
        float mStep;
        int mUpdates;
    };
    // Each case gives the loop volume, the fade step and the updates needed to stop. A step of 1.0
    // ends in one update. A step of 0.5 takes two (level 0.5, then 0). The loop volume only scales
    // the level, so volume 0.5 still takes 41 updates.
    const Case cases[] = {{1.0f, 0.025f, 41}, {0.5f, 0.025f, 41}, {1.0f, 1.0f, 1}, {1.0f, 0.5f, 2}};
    for (const Case& c : cases)
    {
        mLooper.mFadeStep = c.mStep;
        mLooper.SetVolume(c.mVolume);
        mLooper.Inc();
        mLooper.Dec();
        // Multi-step cases check the first step on its own. For volume 0.5 and step 0.025 the
        // channel reads 0.975 × 0.5 = 0.4875.
        if (c.mUpdates > 1)
        {
            mAudio.mApp.mObjects.Update();
            EXPECT_FLOAT_EQ((1.0f - c.mStep) * c.mVolume, ChannelVolume())
                << "volume " << c.mVolume << " step " << c.mStep;
            EXPECT_EQ(c.mUpdates - 1, UpdatesUntilStopped(1000))
                << "volume " << c.mVolume << " step " << c.mStep;
        }
        else
        {
            EXPECT_EQ(c.mUpdates, UpdatesUntilStopped(1000)) << "step " << c.mStep;
        }
        // The cases share one looper, so each fade must end with mStopping cleared for the next
        // case to start from rest.
        EXPECT_FALSE(mLooper.mStopping);
    }
}

TEST_F(AudioLooperTest, ArrivalDuringTheFadeRestartsAtFullLevel)
{
    mLooper.Inc();
    mLooper.Dec();
    // Ten updates at 0.025 each bring the level down to about 0.75, partway through the fade.
    for (int i = 0; i < 10; ++i)
        mAudio.mApp.mObjects.Update();
    EXPECT_LT(ChannelVolume(), 1.0f);
    // A new source during the fade cancels it and puts level and channel volume straight back to
    // 1.0.
    mLooper.Inc();
    EXPECT_FALSE(mLooper.mStopping);
    EXPECT_EQ(1.0f, ChannelVolume());
    EXPECT_EQ(1.0f, mLooper.mLevel);
    // 100 updates is more than the 41 a fade needs, so the loop still playing proves the fade did
    // not resume.
    for (int i = 0; i < 100; ++i)
        mAudio.mApp.mObjects.Update();
    EXPECT_TRUE(Playing()) << "the fade was cancelled";
}

TEST_F(AudioLooperTest, UnbalancedDecStartsNothing)
{
    // Departures with no sources keep the count at zero instead of going negative.
    mLooper.Dec();
    mLooper.Dec();
    EXPECT_EQ(0, mLooper.mUsers);
    EXPECT_FALSE(Playing());
    mLooper.Inc();
    EXPECT_TRUE(Playing()) << "one arrival after extra departures starts the loop";
}

TEST_F(AudioLooperTest, VolumeChangesAtOnceAndPitchSurvivesRestarts)
{
    // The pitch is set before anything plays, so it must be stored and applied when the loop
    // starts.
    mLooper.SetPitch(0.75f);
    mLooper.Inc();
    mLooper.SetVolume(0.5f);
    EXPECT_EQ(0.5f, ChannelVolume());
    float hz = 0.0f;
    gAudio.GetMixer().GetRate(mLooper.mInstance->mChannel, hz);
    // 0.75 × 22050 = 16537.5, which the mixer reports as 16537.
    EXPECT_EQ(16537.0f, hz) << "0.75 of 22050 Hz, in whole Hz";
    mLooper.Dec();
    // Lets the fade finish so that the next Inc starts the loop afresh.
    UpdatesUntilStopped(1000);
    mLooper.Inc();
    gAudio.GetMixer().GetRate(mLooper.mInstance->mChannel, hz);
    EXPECT_EQ(16537.0f, hz);
}

TEST_F(AudioLooperTest, PausedLooperDoesNotFade)
{
    mLooper.Inc();
    mLooper.Dec();
    // Pausing right after the last source leaves holds the fade where it is.
    mLooper.Pause();
    for (int i = 0; i < 100; ++i)
        mAudio.mApp.mObjects.Update();
    EXPECT_TRUE(Playing());
    mLooper.Unpause();
    // A full 41 updates after unpausing shows that no fade step ran while paused.
    EXPECT_EQ(41, UpdatesUntilStopped(1000));
}

TEST_F(AudioLooperTest, StopSilencesAndForgetsTheSources)
{
    mLooper.Inc();
    mLooper.Inc();
    // Stop is called with two sources and a changed volume, to show that it clears both.
    mLooper.SetVolume(0.3f);
    mLooper.Stop();
    EXPECT_FALSE(Playing());
    EXPECT_EQ(0, mLooper.mUsers);
    EXPECT_EQ(1.0f, mLooper.mVolume);
}

// The loader thread sets loopers up while the main thread updates the free objects: a
// looper joins them only at its first use, which is on the main thread.
TEST_F(AudioLooperTest, JoinsTheFreeObjectsAtItsFirstUseNotWhenSetUp)
{
    // Find returns the looper's index in the updated list, or a negative value when it is absent.
    const List& updated = mAudio.mApp.mObjects.mList;
    EXPECT_LT(updated.Find(&mLooper), 0) << "joined before anything used it";
    mLooper.Inc();
    mLooper.Inc();
    // Two uses must still leave exactly one entry, at index 0.
    EXPECT_EQ(updated.Find(&mLooper), 0);
    EXPECT_EQ(updated.mCount, 1) << "joined twice";
}

TEST(AudioLooperUnboundTest, LooperWithoutAChannelDoesNothing)
{
    HeadlessAudio audio;
    // This sound is never loaded, so the looper gets no channel and every call below must be a
    // no-op.
    Sound empty;
    AudioLooper looper;
    looper.Setup(&empty);
    looper.Inc();
    looper.SetVolume(0.5f);
    looper.SetPitch(2.0f);
    looper.Dec();
    audio.mApp.mObjects.Update();
    // Even a balanced Inc/Dec on a channelless looper must leave no users and no pending fade.
    EXPECT_EQ(0, looper.mUsers);
    EXPECT_FALSE(looper.mStopping);
}
