// Music: a player of the game's one tracker module, which holds every song one after
// another. A player owns its own copy of the module (rendered only while it plays, so the
// players at rest cost little more than the file) and a table of named songs
// (start positions in the module's order list, with named groups of module channels),
// read from the jukebox file. Players fade in and out on their own, so several can sound
// at once.
#pragma once

#include "audio/Mixer.h"
#include "core/String.h"

#include <memory>
#include <vector>

class MusicTrack
{
public:
    String mName;
    std::vector<int> mChannelList; // module channels, counted from 0
};

class MusicSong
{
public:
    String mName;
    int mOrder = 0; // where the song begins in the module's order list
    std::vector<MusicTrack> mTrackList;
};

class Music
{
public:
    Music();
    Music(Music& other);
    virtual ~Music();

    // Reads "name.xml": the module file and the songs (see Music.cpp for the format).
    void LoadJukebox(String name);
    // Loads a further copy of the module file; false (with a console line naming it) on
    // failure. A module cut short plays as far as it goes, with a console line.
    bool Load(String fileName);
    void SetupSong(String name, int order, const std::vector<MusicTrack>& tracks);
    // Loads the same module again (unless it failed to load there, which was said once) and
    // copies the other player's songs after this one's.
    Music& operator=(Music& other);
    Music& operator=(Music* other);

    // Starts a song at full volume; an unknown name changes nothing.
    void Play(String name, bool loop);
    void Play(int order, bool loop);
    void PlaySilently(String name, bool loop);
    void PlaySilently(int order, bool loop);
    // Starts a song at volume 0 and raises it over the given seconds.
    void FadeIn(String name, float seconds, bool loop);
    // Lowers whatever plays to 0 over the given seconds and then stops it.
    void FadeOut(float seconds);
    // One fade step; the audio service calls it once per update.
    void Update();

    void SetVolume(double volume);
    void Pause(bool on);
    void Stop();
    bool IsPlaying();
    // Volume of the named track (every track without a name) of the current song.
    void SetTrackVolume(String name, float volume);
    void SetTrackVolume(float volume);

    float mVolume = 1.0f;
    bool mFadingOut = false;
    bool mFadingIn = false;
    float mFadeStep = 0.0f;
    int mPauseCount = 0;
    String mFileName;
    AudioHandle mHandle = 0;
    std::vector<std::unique_ptr<MusicSong>> mSongList;
    MusicSong* mCurrentSong = nullptr;

private:
    // Load, saying what is wrong with the file only when `report` is set.
    bool LoadModule(String fileName, bool report);
    MusicSong* FindSong(String name);
    void StartSong(String name, bool loop, float volume);
    void StartOrder(int order, bool loop, float volume);
    void ReadSong(const String& contents, int base);
    void ReadTrack(const String& contents, MusicSong& song);
    void SetTrackChannels(const MusicTrack& track, float volume);
};
