// Audio: the program's one audio service (the global gAudio). It starts and stops our
// audio engine, keeps the player's sound and music volumes in the settings file, moves
// every music player's fades on once per update, and holds all output while the window
// has lost the focus or the game stands paused.
#pragma once

#include "audio/Mixer.h"
#include "platform/AudioOutput.h"

#include <memory>
#include <mutex>
#include <vector>

class Music;
class SoundInstance;

class Audio
{
public:
    Audio();
    virtual ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    // Start-up, once per application object, after its settings-file path is known.
    void Initialize();
    // Shut-down: saves the volumes and frees the engine; acts once after each Initialize.
    void Destroy();
    // One step of every music player's fade; called once per update.
    void Update();
    // The window gained (true) or lost (false) the focus.
    void Activate(bool active);
    // The game in play stands paused (true) or runs again (false). The two holds are kept
    // apart: output runs only while the window has the focus and the game is not paused.
    void PauseForGame(bool paused);
    // Quitting: keeps the music fades moving, one step every update period, until they
    // are over or maxSeconds have passed, so a fade-out started at quit is heard.
    void FinishFades(float maxSeconds);
    // Some player that is playing fades in or out.
    bool IsFading() const;

    void SetSoundVolume(float volume, bool);
    void SetMusicVolume(float volume);
    void GetSettings();
    void SetSettings();

    void StopAllSound();
    void SetAudioState(bool on);
    // A volume 0..1 in hundredths of a decibel: 0 for 1.0, -10000 for silence.
    int GetDSVolume(float volume);

    // The engine that sounds and music players drive, and the device it plays on.
    Mixer& GetMixer() { return mMixer; }
    // Replaces the sound device (tests run with an output that plays nowhere).
    void SetOutput(std::unique_ptr<AudioOutput> output);

    void AddMusic(Music* music);
    void RemoveMusic(Music* music);
    // Sounds load on the loader thread while the main thread runs, hence the lock.
    void AddSoundInstance(SoundInstance* instance);
    void RemoveSoundInstance(SoundInstance* instance);

    static constexpr const char* kSoundVolumeKey = "Audio::SoundVolume";
    static constexpr const char* kMusicVolumeKey = "Audio::MusicVolume";
    static constexpr float kDefaultSoundVolume = 1.0f;
    static constexpr float kDefaultMusicVolume = 0.75f;
    // How long the music may go on fading after a quit, once the window has gone; with
    // the rest of the shut-down the program has ended within half a second.
    static constexpr float kQuitFadeSeconds = 0.4f;

    bool mSettingsLoaded = false;
    float mSoundVolume = 0.0f; // 0 until the settings are read
    float mMusicVolume = 0.0f;
    std::vector<Music*> mMusicList;                 // not owned
    std::vector<SoundInstance*> mSoundInstanceList; // not owned
    bool mAudioOn = true;
    bool mShutDown = true;

private:
    void ApplyHolds();

    bool mFocusLost = false;
    bool mGamePaused = false;
    Mixer mMixer;
    std::unique_ptr<AudioOutput> mOutput;
    std::mutex mInstanceLock;
};

extern Audio gAudio;
