// AudioFake: the game's audio service started on an output that plays nowhere, for tests of
// what a board or an actor plays. Sounds loaded while it lives really load, and a channel
// started stays playing until the test lets time pass, so a test can tell at each update
// which sounds are sounding and which loops have stopped. Start it before the board whose
// sounds it should hear.
#pragma once

class AudioLooper;
class Sound;

class AudioFake
{
public:
    AudioFake();
    ~AudioFake();
    AudioFake(const AudioFake&) = delete;
    AudioFake& operator=(const AudioFake&) = delete;

    // Channels of the sound that are playing now.
    static int Playing(Sound& sound);
    // The loop's channel is sounding (a loop fading out still sounds).
    static bool Sounding(const AudioLooper& loop);
    // The sound output of `updates` updates goes by.
    void Pass(int updates);

    // Output frames in one update.
    static constexpr int kFramesPerUpdate = 441;
};
