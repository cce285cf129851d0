// Music players and the jukebox file: songs by name and order, damaged jukeboxes and
// modules, fades counted in updates, copies that play on their own, track volumes.
#include "audio/Music.h"
#include "AudioFixtures.h"
#include "audio/Audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace audiofixtures;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {
const int kTick = 2000; // more than one tracker tick

// Orders 1 and 3 play a held note on channel 0; orders 0 and 2 rest.
std::vector<uint8_t> SongModule()
{
    // Orders {1, 0, 1, 0} alternate between the rest (pattern 1) and the note (pattern 0),
    // starting with the rest.
    ModPattern note;
    note.mNote[0] = true;
    return MakeModule({1, 0, 1, 0}, {note, ModPattern()});
}

class MusicTest : public ::testing::Test
{
protected:
    void SetUp() override { WriteFile((mAudio.mDir / "songs.mod"), SongModule()); }

    // Writes "jukebox.xml" with the SONGFILE naming the module (or the given file) and
    // the rest of the text, and loads it into music.
    std::string LoadJukebox(Music& music, const std::string& body,
                            const std::string& module = "songs.mod")
    {
        // The SONGFILE holds the module's full path within the test folder.
        std::string text = "<SONGFILE>" + (mAudio.mDir / module) + "</SONGFILE>\n" + body;
        mAudio.mDir.WriteFile("jukebox.xml", text);
        // Stderr is captured during the load, so the caller gets any messages the load printed.
        CaptureStderr();
        music.LoadJukebox((mAudio.mDir / "jukebox").c_str());
        return GetCapturedStderr();
    }

    void LoadSongs(Music& music)
    {
        // Three songs: Hush at order 0, Tune at order 1 with track Lead on channel 1, and a second
        // Tune at order 2.
        LoadJukebox(music,
                    "<SONG><NAME>Hush</NAME><HEX>0</HEX></SONG>\n"
                    "<SONG><NAME>Tune</NAME><HEX>1</HEX>"
                    "<TRACK><NAME>Lead</NAME><CHANNELS>1</CHANNELS></TRACK></SONG>\n"
                    "<SONG><NAME>Tune</NAME><HEX>2</HEX></SONG>\n");
        ASSERT_NE(0u, music.mHandle);
    }

    bool Heard()
    {
        std::vector<int16_t> out = mAudio.Render(kTick);
        // Counts the music as heard when any sample of the tick exceeds 1000 in magnitude.
        return std::any_of(out.begin(), out.end(),
                           [](int16_t v) { return std::abs(int(v)) > 1000; });
    }

    HeadlessAudio mAudio;
};

struct ExpectedSong
{
    const char* mName;
    int mOrder;
    std::vector<std::vector<int>> mTracks;
};
} // namespace

TEST_F(MusicTest, JukeboxSongsOrdersAndTracks)
{
    struct Case
    {
        const char* mWhat;
        const char* mBody;
        std::vector<ExpectedSong> mSongs;
    };
    // HEX values are read in the base set by the latest BASE, which is decimal before any BASE:
    // "10" is 10, but 16 under BASE 16, and "1f" is 31. Channel numbers are stored one lower:
    // "1,2" gives {0, 1}. A list stops at an empty entry ("1,,3" gives {0}), and "q" gives {-1}.
    const Case cases[] = {
        {"decimal before any BASE", "<SONG><NAME>A</NAME><HEX>10</HEX></SONG>", {{"A", 10, {}}}},
        {"BASE 16", "<BASE>16</BASE><SONG><NAME>A</NAME><HEX>10</HEX></SONG>", {{"A", 16, {}}}},
        {"BASE applies to later songs only",
         "<SONG><NAME>A</NAME><HEX>10</HEX></SONG><BASE>16</BASE><SONG><NAME>B</NAME><HEX>1f</"
         "HEX></SONG>",
         {{"A", 10, {}}, {"B", 31, {}}}},
        {"HEX without digits", "<SONG><NAME>A</NAME><HEX>zz</HEX></SONG>", {{"A", 0, {}}}},
        {"HEX absent, NAME absent", "<SONG></SONG>", {{"", 0, {}}}},
        {"later NAME and HEX win",
         "<SONG><NAME>A</NAME><HEX>3</HEX><NAME>B</NAME><HEX>4</HEX></SONG>",
         {{"B", 4, {}}}},
        {"tracks and channel lists",
         "<SONG><NAME>A</NAME><TRACK><NAME>x</NAME><CHANNELS>1,2</CHANNELS></TRACK>"
         "<TRACK><CHANNELS>3</CHANNELS></TRACK><TRACK><CHANNELS>1,,3</CHANNELS></TRACK>"
         "<TRACK><CHANNELS>q</CHANNELS></TRACK></SONG>",
         {{"A", 0, {{0, 1}, {2}, {0}, {-1}}}}},
        {"tags in any case, unknown elements skipped",
         "<comment>x</comment><song><name>A</name><hex>5</hex><colour>red</colour></song>",
         {{"A", 5, {}}}},
    };
    for (const Case& c : cases)
    {
        Music music;
        // Every valid jukebox must load without printing anything.
        EXPECT_EQ("", LoadJukebox(music, c.mBody)) << c.mWhat;
        ASSERT_EQ(c.mSongs.size(), music.mSongList.size()) << c.mWhat;
        for (size_t i = 0; i < c.mSongs.size(); ++i)
        {
            const MusicSong& song = *music.mSongList[i];
            EXPECT_STREQ(c.mSongs[i].mName, song.mName) << c.mWhat;
            EXPECT_EQ(c.mSongs[i].mOrder, song.mOrder) << c.mWhat;
            ASSERT_EQ(c.mSongs[i].mTracks.size(), song.mTrackList.size()) << c.mWhat;
            for (size_t t = 0; t < song.mTrackList.size(); ++t)
                EXPECT_EQ(c.mSongs[i].mTracks[t], song.mTrackList[t].mChannelList)
                    << c.mWhat << " track " << t;
        }
    }
}

TEST_F(MusicTest, DamagedJukeboxOrModuleIsReportedAndLeavesAQuietPlayer)
{
    std::vector<uint8_t> cut = SongModule();
    cut.resize(200);
    WriteFile((mAudio.mDir / "cut.mod"), cut);
    const std::string song = "<SONG><NAME>A</NAME><HEX>1</HEX></SONG>";
    // A count of −1 skips the song-count check for that case.
    const int anyCount = -1; // how much of a cut element survives is the reader's business
    struct Case
    {
        const char* mWhat;
        std::string mText;
        const char* mMessage;
        int mSongs;
    };
    const std::string none = mAudio.mDir / "none.mod";
    const std::string damaged = mAudio.mDir / "cut.mod";
    const std::string missingLine =
        "Music Initialization Error: " + none + ": The file could not be opened.\n";
    const std::string damagedLine = "Music Initialization Error: " + damaged +
        ": The file's format is not recognised/supported.\n";
    const Case cases[] = {
        {"no SONGFILE", song, "MSGBOX: Song file missing or corrupt from jukebox: ", 1},
        {"module missing", "<SONGFILE>" + none + "</SONGFILE>" + song, missingLine.c_str(), 1},
        {"module damaged", "<SONGFILE>" + damaged + "</SONGFILE>" + song, damagedLine.c_str(), 1},
        {"not a jukebox at all", std::string("\x01\xff<<>>\0<SONG", 12),
         "MSGBOX: Song file missing or corrupt from jukebox: ", 0},
        {"cut inside a song", "<SONG><NAME>A</NAME><HE",
         "MSGBOX: Song file missing or corrupt from jukebox: ", anyCount},
    };
    for (const Case& c : cases)
    {
        mAudio.mDir.WriteFile("broken.xml", c.mText);
        Music music;
        CaptureStderr();
        music.LoadJukebox((mAudio.mDir / "broken").c_str());
        std::string errors = GetCapturedStderr();
        // A find result of 0 means the expected message starts the output.
        EXPECT_EQ(0u, errors.find(c.mMessage)) << c.mWhat << ": " << errors;
        if (c.mSongs != anyCount)
        {
            EXPECT_EQ(size_t(c.mSongs), music.mSongList.size()) << c.mWhat;
        }
        EXPECT_EQ(0u, music.mHandle) << c.mWhat;
        // None of these calls may start a player that has no module.
        music.Play("A", true);
        music.FadeIn("A", 1.0f, true);
        music.FadeOut(1.0f);
        gAudio.Update();
        EXPECT_FALSE(music.IsPlaying()) << c.mWhat;
    }

    Music missing;
    CaptureStderr();
    // A jukebox file that does not exist gives the same message, naming the path, and no songs.
    missing.LoadJukebox((mAudio.mDir / "nowhere").c_str());
    EXPECT_EQ("MSGBOX: Song file missing or corrupt from jukebox: " + (mAudio.mDir / "nowhere") +
                  "\n",
              GetCapturedStderr());
    EXPECT_TRUE(missing.mSongList.empty());
}

// The game makes its players as copies of the first: a module that cannot be loaded is named
// once, by the first, and the copies stay quiet with it.
TEST_F(MusicTest, AModuleThatCannotBeLoadedIsNamedOnceForAllItsCopies)
{
    Music first;
    const std::string errors = LoadJukebox(first, "", "none.mod");
    // Each assignment copies a player whose module failed to load; none of the copies may print
    // the error again.
    Music copies[5];
    CaptureStderr();
    for (Music& copy : copies)
        copy = first;
    EXPECT_EQ("", GetCapturedStderr()) << "the copies say it again";
    EXPECT_EQ("Music Initialization Error: " + (mAudio.mDir / "none.mod") +
                  ": The file could not be opened.\n",
              errors);
    for (Music& copy : copies)
    {
        EXPECT_EQ(0u, copy.mHandle);
        EXPECT_STREQ(first.mFileName, copy.mFileName);
    }
}

// A module cut in the middle of its patterns or samples still plays what it has, and the
// file is named as cut short once, however many players take it.
TEST_F(MusicTest, AModuleCutShortPlaysWhatItHasAndIsNamedOnce)
{
    const std::vector<uint8_t> whole = SongModule();
    // Two cuts are tested: half the bytes, and all but the last byte.
    for (size_t keep : {whole.size() / 2, whole.size() - 1})
    {
        std::vector<uint8_t> cut(whole.begin(), whole.begin() + std::ptrdiff_t(keep));
        WriteFile(mAudio.mDir / "half.mod", cut);
        Music first;
        const std::string errors =
            LoadJukebox(first, "<SONG><NAME>Tune</NAME><HEX>1</HEX></SONG>", "half.mod");
        EXPECT_EQ("Music file " + (mAudio.mDir / "half.mod") +
                      " is cut short: the music plays only as far as the file goes\n",
                  errors)
            << keep << " of " << whole.size() << " bytes";
        ASSERT_NE(0u, first.mHandle);
        CaptureStderr();
        Music copy;
        // A copy of a cut module gets its own player without repeating the message.
        copy = first;
        EXPECT_EQ("", GetCapturedStderr());
        EXPECT_NE(0u, copy.mHandle);
    }
    Music full;
    EXPECT_EQ("", LoadJukebox(full, "")) << "a whole module is not cut short";
}

TEST_F(MusicTest, SongsStartByNameAtTheirOrderPosition)
{
    Music music;
    LoadSongs(music);
    struct Case
    {
        const char* mName;
        bool mHeard;
        int mOrder;
    };
    // Names match regardless of case. "HUSH" starts order 0, a rest, and two songs named Tune
    // resolve to the first, at order 1.
    const Case cases[] = {{"tune", true, 1}, {"HUSH", false, 0}, {"Tune", true, 1}};
    for (const Case& c : cases)
    {
        music.Play(c.mName, true);
        EXPECT_EQ(c.mOrder, gAudio.GetMixer().GetOrder(music.mHandle)) << c.mName;
        EXPECT_EQ(c.mHeard, Heard()) << c.mName;
        ASSERT_NE(nullptr, music.mCurrentSong);
        EXPECT_EQ(c.mOrder, music.mCurrentSong->mOrder)
            << "the first of two equal names counts: " << c.mName;
    }
    // An unknown name keeps both the current song and its playback.
    music.Play("no such song", true);
    EXPECT_EQ(1, music.mCurrentSong->mOrder) << "an unknown name changes nothing";
    EXPECT_TRUE(Heard());
    // Playing order 0 directly reaches the rest but keeps Tune as the current song.
    music.Play(0, false);
    EXPECT_FALSE(Heard());
    EXPECT_EQ(1, music.mCurrentSong->mOrder) << "playing by order keeps the current song";
}

TEST_F(MusicTest, FadesAreCountedInUpdates)
{
    struct Case
    {
        bool mFadeIn;
        float mSeconds;
        int mUpdates;
    };
    // A fade of s seconds takes 100 × s + 1 updates; a zero-length fade finishes in one.
    const Case cases[] = {{false, 1.0f, 101},
                          {false, 3.0f, 301},
                          {false, 0.0f, 1},
                          {true, 1.0f, 101},
                          {true, 0.0f, 1}};
    Music music;
    LoadSongs(music);
    for (const Case& c : cases)
    {
        if (c.mFadeIn)
        {
            music.FadeIn("Tune", c.mSeconds, true);
            // A fade-in starts from silence.
            EXPECT_EQ(0.0f, music.mVolume);
        }
        else
        {
            music.Play("Tune", true);
            music.FadeOut(c.mSeconds);
        }
        int updates = 0;
        while ((music.mFadingIn || music.mFadingOut) && updates < 1000)
        {
            gAudio.Update();
            ++updates;
        }
        EXPECT_EQ(c.mUpdates, updates) << (c.mFadeIn ? "in " : "out ") << c.mSeconds;
        // A fade-in ends at full volume; a fade-out ends at zero, stops the song and clears the
        // current song.
        EXPECT_EQ(c.mFadeIn ? 1.0f : 0.0f, music.mVolume);
        EXPECT_EQ(c.mFadeIn, music.IsPlaying()) << "a finished fade-out stops the song";
        EXPECT_EQ(c.mFadeIn, music.mCurrentSong != nullptr);
    }
}

TEST_F(MusicTest, FadeVolumeReachesTheOutput)
{
    Music music;
    LoadSongs(music);
    music.Play("Tune", true);
    mAudio.Render(kTick);
    std::vector<int16_t> full = mAudio.Render(kTick);
    music.FadeOut(1.0f);
    // Fifty steps of 0.01 bring the volume to 0.5, so the peak should be about half, within 10%.
    for (int i = 0; i < 50; ++i)
        gAudio.Update();
    std::vector<int16_t> half = mAudio.Render(kTick);
    int fullPeak = std::abs(int(*std::max_element(full.begin(), full.end())));
    int halfPeak = std::abs(int(*std::max_element(half.begin(), half.end())));
    EXPECT_NEAR(fullPeak / 2, halfPeak, fullPeak / 10);
}

TEST_F(MusicTest, PlayDuringAFadeOutKeepsTheNewSong)
{
    Music music;
    LoadSongs(music);
    music.Play("Tune", true);
    music.FadeOut(1.0f);
    for (int i = 0; i < 50; ++i)
        gAudio.Update();
    // Playing again halfway through the fade cancels it, and the next 200 updates leave the volume
    // at 1.0.
    music.Play("Tune", true);
    EXPECT_FALSE(music.mFadingOut);
    for (int i = 0; i < 200; ++i)
        gAudio.Update();
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(1.0f, music.mVolume);
    EXPECT_TRUE(Heard());
}

TEST_F(MusicTest, FadeInOfAnUnknownSongChangesNothing)
{
    Music music;
    LoadSongs(music);
    music.Play("Tune", true);
    // A fade-in of an unknown song leaves the current song playing at full volume.
    music.FadeIn("Nothing Like It", 1.0f, true);
    EXPECT_FALSE(music.mFadingIn);
    EXPECT_EQ(1.0f, music.mVolume);
    gAudio.Update();
    EXPECT_TRUE(Heard());
}

TEST_F(MusicTest, CopiesAreIndependentPlayers)
{
    Music first;
    LoadSongs(first);
    Music second;
    // Both copy assignment and copy construction must give a player with its own handle.
    second = first;
    Music third(first);
    ASSERT_NE(0u, second.mHandle);
    EXPECT_NE(first.mHandle, second.mHandle);
    EXPECT_NE(second.mHandle, third.mHandle);
    ASSERT_EQ(first.mSongList.size(), second.mSongList.size());
    // Song index 1 is the first Tune, the one with the Lead track, so the track list is copied
    // too.
    EXPECT_EQ(1u, second.mSongList[1]->mTrackList.size());
    EXPECT_STREQ(first.mFileName, third.mFileName);

    first.Play("Tune", true);
    second.Play("Hush", true);
    EXPECT_TRUE(Heard());
    // A 0.5 s fade needs 51 updates, so 60 are enough to stop the first player.
    first.FadeOut(0.5f);
    for (int i = 0; i < 60; ++i)
        gAudio.Update();
    EXPECT_FALSE(first.IsPlaying());
    EXPECT_TRUE(second.IsPlaying()) << "one player's fade leaves the others alone";
    // The second player plays Hush, a rest, so nothing is heard once the first has stopped.
    EXPECT_FALSE(Heard());
}

TEST_F(MusicTest, PlayersJoinTheServiceOnlyWithAModuleAndLeaveWhenDestroyed)
{
    size_t before = gAudio.mMusicList.size();
    {
        Music music;
        LoadSongs(music);
        // A player with no module must not join the service's list; only the loaded one does.
        Music empty;
        EXPECT_EQ(before + 1, gAudio.mMusicList.size());
    }
    EXPECT_EQ(before, gAudio.mMusicList.size());
}

TEST_F(MusicTest, TrackVolumeSilencesTheNamedTracksChannels)
{
    Music music;
    LoadSongs(music);
    music.SetTrackVolume("lead", 0.0f); // no current song yet: nothing to do
    music.Play("Tune", true);
    EXPECT_TRUE(Heard());
    // A track name the current song does not have changes nothing.
    music.SetTrackVolume("Bass", 0.0f);
    EXPECT_TRUE(Heard()) << "no track of that name";
    music.SetTrackVolume("LEAD", 0.0f);
    // One tick passes after the change before the check.
    mAudio.Render(kTick);
    EXPECT_FALSE(Heard());
    // The one-argument form restores the silenced Lead channel.
    music.SetTrackVolume(1.0f);
    mAudio.Render(kTick);
    EXPECT_TRUE(Heard());
}

TEST_F(MusicTest, PauseNestsAndStopForgetsTheSong)
{
    Music music;
    LoadSongs(music);
    music.Play("Tune", true);
    // Pauses nest: two pauses need two unpauses before the song plays again.
    music.Pause(true);
    music.Pause(true);
    music.Pause(false);
    EXPECT_FALSE(music.IsPlaying());
    music.Pause(false);
    EXPECT_TRUE(music.IsPlaying());
    music.SetVolume(0.0);
    EXPECT_FALSE(Heard());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_EQ(nullptr, music.mCurrentSong);
    // PlaySilently starts the song as playing while nothing is heard.
    music.PlaySilently("Tune", true);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(Heard());
}
