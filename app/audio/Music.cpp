// Music: players of the game's tracker module and the jukebox file that names its songs.
//
// The jukebox is a small XML-like file. At the top level, in any order:
//   <BASE>16</BASE>          number base (10 or 16) of the HEX values after it; 10 before any
//   <SONGFILE>music\x</SONGFILE>  the module, loaded at once
//   <SONG><NAME>..</NAME><HEX>..</HEX><TRACK><NAME>..</NAME><CHANNELS>1,2</CHANNELS></TRACK></SONG>
// HEX is the song's start in the module's order list; CHANNELS counts module channels from 1.
#include "audio/Music.h"

#include "audio/Audio.h"
#include "core/Console.h"
#include "io/Files.h"
#include "io/ParseXML.h"

#include <algorithm>
#include <cstdio>

namespace {
const int kUpdatesPerSecond = 100;
const float kFadeUnit = 0.01f;
const int kHexBase = 16;
const int kDefaultBase = 10;

// The volume change per update of a fade over the given seconds.
float FadeStep(float seconds)
{
    return (float(kUpdatesPerSecond) / (seconds * float(kUpdatesPerSecond))) * kFadeUnit;
}

// A HEX element's text in the current base; anything but exactly one number gives 0.
int ReadOrder(const char* text, int base)
{
    int order = 0;
    int read = std::sscanf(text, base == kHexBase ? "%x" : "%d", &order);
    return read == 1 ? order : 0;
}

// "1,2,,5" gives 0 and 1: channels are counted from 1 in the file, and an empty entry ends the list.
// A number below 1 names no channel and gives -1.
std::vector<int> ReadChannels(const String& text)
{
    std::vector<int> channels;
    const char* at = text;
    while (*at && *at != ',')
    {
        channels.push_back(std::max(ParseInt(at), 0) - 1);
        while (*at && *at != ',')
            ++at;
        if (*at)
            ++at;
    }
    return channels;
}
} // namespace

Music::Music() = default;

Music::Music(Music& other)
{
    *this = other;
}

Music::~Music()
{
    gAudio.RemoveMusic(this);
    mSongList.clear();
    mCurrentSong = nullptr;
    if (mHandle)
        gAudio.GetMixer().FreeModule(mHandle);
}

void Music::LoadJukebox(String name)
{
    ParseXML reader;
    reader.SetFileSource(Sprintf("%s.xml", (const char*)name));
    int base = kDefaultBase;
    bool haveSongFile = false;
    for (ParseXMLTag tag = reader.NextElement(); !tag.mEnd; tag = reader.NextElement())
    {
        if (tag.mName == "BASE")
            base = ParseInt(tag.mContents);
        else if (tag.mName == "SONGFILE")
        {
            Load(tag.mContents);
            haveSongFile = true;
        }
        else if (tag.mName == "SONG")
            ReadSong(tag.mContents, base);
    }
    if (!haveSongFile)
        MessageBox(nullptr,
                   Sprintf("Song file missing or corrupt from jukebox: %s", (const char*)name),
                   "Jukebox Load Error", 0);
}

void Music::ReadSong(const String& contents, int base)
{
    auto song = std::make_unique<MusicSong>();
    ParseXML reader(contents);
    for (ParseXMLTag tag = reader.NextElement(); !tag.mEnd; tag = reader.NextElement())
    {
        if (tag.mName == "NAME")
            song->mName = tag.mContents;
        else if (tag.mName == "HEX")
            song->mOrder = ReadOrder(tag.mContents, base);
        else if (tag.mName == "TRACK")
            ReadTrack(tag.mContents, *song);
    }
    mSongList.push_back(std::move(song));
}

void Music::ReadTrack(const String& contents, MusicSong& song)
{
    MusicTrack track;
    ParseXML reader(contents);
    for (ParseXMLTag tag = reader.NextElement(); !tag.mEnd; tag = reader.NextElement())
    {
        if (tag.mName == "NAME")
            track.mName = tag.mContents;
        else if (tag.mName == "CHANNELS")
            track.mChannelList = ReadChannels(tag.mContents);
    }
    song.mTrackList.push_back(track);
}

bool Music::Load(String fileName)
{
    return LoadModule(fileName, true);
}

bool Music::LoadModule(String fileName, bool report)
{
    mFileName = fileName;
    Mixer& mixer = gAudio.GetMixer();
    if (mHandle)
        mixer.FreeModule(mHandle);
    int error = kAudioOk;
    mHandle = mixer.LoadModule(ClassifyFile(fileName), true, &error);
    if (!mHandle)
    {
        // Without a sound device the game runs silent; its start-up said so once already.
        if (report && error != kAudioErrorNotOpen)
            gOut.Out("Music Initialization Error: %s: %s", static_cast<const char*>(fileName),
                     AudioErrorText(error));
        return false;
    }
    if (report && mixer.IsModuleCutShort(mHandle))
        gOut.Out("Music file %s is cut short: the music plays only as far as the file goes",
                 static_cast<const char*>(fileName));
    gAudio.AddMusic(this);
    return true;
}

void Music::SetupSong(String name, int order, const std::vector<MusicTrack>& tracks)
{
    auto song = std::make_unique<MusicSong>();
    song->mName = name;
    song->mOrder = order;
    song->mTrackList = tracks;
    mSongList.push_back(std::move(song));
}

Music& Music::operator=(Music& other)
{
    if (&other == this)
        return *this;
    // Every player loads the same file: what is wrong with it was said when the first did.
    if (other.mHandle)
        LoadModule(other.mFileName, false);
    else
        mFileName = other.mFileName;
    for (const auto& song : other.mSongList)
        SetupSong(song->mName, song->mOrder, song->mTrackList);
    return *this;
}

Music& Music::operator=(Music* other)
{
    return *this = *other;
}

MusicSong* Music::FindSong(String name)
{
    for (const auto& song : mSongList)
        if (name == song->mName)
            return song.get();
    return nullptr;
}

void Music::StartOrder(int order, bool loop, float volume)
{
    // A new song outlives a fade-out that was still running for the old one.
    mFadingOut = false;
    Mixer& mixer = gAudio.GetMixer();
    mVolume = volume;
    mixer.SetVolume(mHandle, volume);
    mixer.SetLooping(mHandle, loop);
    mixer.SetOrder(mHandle, order);
    mixer.Play(mHandle, false);
}

void Music::StartSong(String name, bool loop, float volume)
{
    MusicSong* song = FindSong(name);
    if (!song)
        return;
    StartOrder(song->mOrder, loop, volume);
    mCurrentSong = song;
}

void Music::Play(String name, bool loop)
{
    StartSong(name, loop, 1.0f);
}

void Music::Play(int order, bool loop)
{
    StartOrder(order, loop, 1.0f);
}

void Music::PlaySilently(String name, bool loop)
{
    StartSong(name, loop, 0.0f);
}

void Music::PlaySilently(int order, bool loop)
{
    StartOrder(order, loop, 0.0f);
}

void Music::FadeIn(String name, float seconds, bool loop)
{
    String key(name); // a copy compares without regard to case
    if (!FindSong(key))
        return;
    mFadingIn = true;
    mFadeStep = FadeStep(seconds);
    StartSong(key, loop, 0.0f);
}

void Music::FadeOut(float seconds)
{
    mFadingOut = true;
    mFadingIn = false;
    mFadeStep = FadeStep(seconds);
}

void Music::Update()
{
    Mixer& mixer = gAudio.GetMixer();
    if (mFadingIn)
    {
        mVolume += mFadeStep;
        if (mVolume >= 1.0f)
        {
            mVolume = 1.0f;
            mFadingIn = false;
        }
        mixer.SetVolume(mHandle, mVolume);
    }
    if (mFadingOut)
    {
        mVolume -= mFadeStep;
        if (mVolume <= 0.0f)
        {
            mVolume = 0.0f;
            mFadingOut = false;
            mixer.Stop(mHandle);
            mCurrentSong = nullptr;
        }
        mixer.SetVolume(mHandle, mVolume);
    }
}

void Music::SetVolume(double volume)
{
    mVolume = float(volume);
    gAudio.GetMixer().SetVolume(mHandle, mVolume);
}

void Music::Pause(bool on)
{
    if (on)
        ++mPauseCount;
    else if (mPauseCount > 0)
        --mPauseCount;
    if (mPauseCount != 0)
        gAudio.GetMixer().Pause(mHandle);
    else
        gAudio.GetMixer().Play(mHandle, false);
}

void Music::Stop()
{
    gAudio.GetMixer().Stop(mHandle);
    mCurrentSong = nullptr;
}

bool Music::IsPlaying()
{
    return gAudio.GetMixer().IsPlaying(mHandle);
}

void Music::SetTrackChannels(const MusicTrack& track, float volume)
{
    for (int channel : track.mChannelList)
        gAudio.GetMixer().SetModuleChannelVolume(mHandle, channel, volume);
}

void Music::SetTrackVolume(String name, float volume)
{
    if (!mCurrentSong)
        return;
    for (const MusicTrack& track : mCurrentSong->mTrackList)
        if (track.mName == name)
            SetTrackChannels(track, volume);
}

void Music::SetTrackVolume(float volume)
{
    if (!mCurrentSong)
        return;
    for (const MusicTrack& track : mCurrentSong->mTrackList)
        SetTrackChannels(track, volume);
}
