// AudibleBoard: the base of tests that listen to what a board plays, through the audio engine
// opened on an output that plays nowhere: its channels' pitch, volume and end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "AudioFixtures.h"
#include "BoardHarness.h"
#include "PieceApp.h"
#include "TempFolder.h"
#include "audio/Audio.h"
#include "audio/Sound.h"
#include "platform/Platform.h"

class AudibleBoard : public testing::Test
{
protected:
    // The engine opens before the board so that the board's loops start on it; the
    // application's settings go to a folder of the test's own.
    void SetUp() override
    {
        (*mApp).mSettingsFile = (mSettings / "config.cfg").c_str();
        gAudio.SetOutput(std::make_unique<audiofixtures::NullAudioOutput>(true));
        gAudio.Initialize();
    }
    // The board ends (giving back its loops) while the engine is still there, then the engine
    // closes, so that the next test opens it afresh.
    void TearDown() override
    {
        mPlay.reset();
        gAudio.Destroy();
    }
    // One of the game's sounds, loaded from the tests' resources as the start-up load does.
    static void LoadSound(Sound& sound, const char* name, int instances)
    {
        WorkingDirectory resources(static_cast<const char*>(ResourceFolder()));
        sound.Load(name, instances);
    }
    void Play(int board) { mPlay.emplace(board, 1, &*mApp); }
    // A channel's pitch as a share of its sample's own rate.
    static float Pitch(SoundInstance& channel)
    {
        float rate = 0.0f;
        EXPECT_TRUE(gAudio.GetMixer().GetRate(channel.mChannel, rate));
        return rate / channel.mInfo.mRate;
    }

    TempFolder mSettings;
    PieceApp mApp;
    std::optional<BoardHarness> mPlay;
};
