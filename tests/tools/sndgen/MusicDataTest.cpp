// The generated music: the jukebox names every song the game asks for and the module it
// lives in; the module plays through the game's tracker player, and each song starts at
// its own order and loops back to it without straying into its neighbours.
#include "AudioFixtures.h"
#include "audio/Audio.h"
#include "audio/Music.h"
#include "audio/TrackerModule.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// The render and resampling rate handed to the tracker player; at this rate the chunk below is one
// hundredth of a second.
const int kRate = 44100;
const int kChunkFrames = 441; // position checks every 10 ms
// Caps the render loop for a song that never wraps at 180 × 44100 = 7,938,000 frames, which is
// 18,000 chunks of 441.
const int kLongestSongSeconds = 180;
// Threshold on the root mean square of all rendered samples, on the float scale where the peak
// check treats 1.0 as clipping.
const float kSilentRms = 0.01f;

// Looked up exactly as written: the map lookups are case-sensitive, so each must match a NAME in
// the jukebox letter for letter.
const char* const kRequestedSongs[] = {"Loading Theme",    "main menu theme",  "Gameplay Theme",
                                       "Battle Theme",     "High Score Theme", "Win Theme Capture",
                                       "Win Theme Escape", "Lose Theme"};

// An unopenable file gives an empty string, which the callers then see as absent elements or a
// too-short module.
std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Matches the first element of that name only, ignoring case; its text may not contain '<', and an
// absent element gives an empty string.
std::string Element(const std::string& text, const std::string& tag)
{
    std::smatch match;
    const std::regex pattern("<" + tag + ">([^<]*)</" + tag + ">", std::regex::icase);
    return std::regex_search(text, match, pattern) ? match[1].str() : std::string();
}

struct Jukebox
{
    std::string songFile;
    // A NAME that appears twice keeps the HEX of its last SONG, since assignment overwrites.
    std::map<std::string, int> firstOrders; // by song name
};

// A BASE mismatch is reported through EXPECT, so the calling test fails but still goes on with the
// songs.
Jukebox ReadJukebox()
{
    const std::string text = ReadText(fs::path(ZUB_RESOURCE_DIR) / "music" / "jukebox.xml");
    Jukebox jukebox;
    jukebox.songFile = Element(text, "SONGFILE");
    EXPECT_EQ("10", Element(text, "BASE"));
    // The lazy match ends each body at its own closing tag rather than the last one, and [\s\S]
    // lets it span newlines.
    const std::regex song("<SONG>([\\s\\S]*?)</SONG>", std::regex::icase);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), song);
         it != std::sregex_iterator(); ++it)
    {
        const std::string body = (*it)[1].str();
        // HEX is read in base 10, the base that BASE is checked to declare; a missing HEX makes
        // std::stoi throw, which fails the test.
        jukebox.firstOrders[Element(body, "NAME")] = std::stoi(Element(body, "HEX"));
    }
    return jukebox;
}

fs::path ResourceFile(const std::string& name)
{
    return fs::path(ZUB_RESOURCE_DIR) / GeneratedFileName(name.c_str(), "");
}

// The song-length byte of the 4-channel ProTracker layout: after the 20-byte title and
// 31 sample headers of 30 bytes.
const size_t kOrderCountOffset = 20 + 31 * 30;

// Where each song ends: just before the next song starts, or at the module's last order.
int LastOrderOf(const Jukebox& jukebox, int first, int moduleOrders)
{
    // With songs starting at 0, 5 and 9 in 12 orders, the song at 5 ends at min(11, 9 − 1) = 8 and
    // the song at 9 ends at 11.
    int last = moduleOrders - 1;
    for (const auto& song : jukebox.firstOrders)
        if (song.second > first)
            last = std::min(last, song.second - 1);
    return last;
}
} // namespace

TEST(MusicDataTest, JukeboxNamesEverySongTheGameRequestsInTheModule)
{
    const Jukebox jukebox = ReadJukebox();
    EXPECT_TRUE(fs::exists(ResourceFile(jukebox.songFile))) << jukebox.songFile;
    for (const char* name : kRequestedSongs)
        EXPECT_EQ(1u, jukebox.firstOrders.count(name)) << "missing song " << name;
    std::vector<int> orders;
    for (const auto& song : jukebox.firstOrders)
        orders.push_back(song.second);
    std::sort(orders.begin(), orders.end());
    // After sorting, equal starts sit side by side, so adjacent_find reports two names that map to
    // the same order.
    EXPECT_EQ(orders.end(), std::adjacent_find(orders.begin(), orders.end()))
        << "two songs share a start";
}

TEST(MusicDataTest, EverySongStartsAtItsOrderAndLoopsWithinItself)
{
    const Jukebox jukebox = ReadJukebox();
    const std::string bytes = ReadText(ResourceFile(jukebox.songFile));
    // Ensures the order-count byte at offset 950 lies inside the file before it is read.
    ASSERT_GT(bytes.size(), kOrderCountOffset);
    std::unique_ptr<TrackerModule> module =
        TrackerModule::Load(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_TRUE(module) << "the tracker player refuses the module";
    // Read as unsigned so a count above 127 is not taken as negative.
    const int moduleOrders = static_cast<unsigned char>(bytes[kOrderCountOffset]);
    ASSERT_FALSE(jukebox.firstOrders.empty());
    // With looping on, the player jumps back instead of stopping, and that jump shows up as the
    // order going down.
    module->SetLooping(true);
    // Two floats per frame, which is why the root mean square below divides by frames × 2.
    std::vector<float> chunk(kChunkFrames * 2);
    for (const auto& song : jukebox.firstOrders)
    {
        SCOPED_TRACE(song.first);
        const int first = song.second, last = LastOrderOf(jukebox, first, moduleOrders);
        module->SetOrder(first);
        EXPECT_EQ(first, module->GetOrder());
        int previous = first, highest = first;
        bool wrapped = false;
        double sum = 0.0;
        float peak = 0.0f;
        long frames = 0;
        // The loop ends at the first wrap or at the time cap, and frames counts every chunk
        // rendered, including the one where the wrap was seen.
        for (; frames < long(kLongestSongSeconds) * kRate && !wrapped; frames += kChunkFrames)
        {
            ASSERT_EQ(kChunkFrames, module->Render(kRate, kChunkFrames, chunk.data()));
            for (float s : chunk)
            {
                sum += double(s) * s;
                peak = std::max(peak, std::fabs(s));
            }
            const int order = module->GetOrder();
            ASSERT_GE(order, first) << "strayed before its start";
            ASSERT_LE(order, last) << "ran into the next song";
            highest = std::max(highest, order);
            // The position is sampled every 10 ms, so a loop is recognised only as a drop below
            // the previous sample.
            if (order < previous)
            {
                EXPECT_EQ(first, order) << "looped to somewhere other than its start";
                wrapped = true;
            }
            previous = order;
        }
        EXPECT_TRUE(wrapped) << "never came back to its start";
        // Reaching last proves the whole range from first to last was played before the loop.
        EXPECT_EQ(last, highest) << "did not play its last order";
        EXPECT_LT(peak, 1.0f) << "clips";
        EXPECT_GT(std::sqrt(sum / (frames * 2.0)), kSilentRms) << "nearly silent";
    }
}

TEST(MusicDataTest, TheGamesJukeboxGivesAPlayerEverySongAudibly)
{
    audiofixtures::HeadlessAudio audio;
    Music music;
    {
        // The game's name with backslashes is resolved against the resource folder, which is the
        // working directory only inside this block.
        WorkingDirectory folder(ZUB_RESOURCE_DIR);
        testing::internal::CaptureStderr();
        music.LoadJukebox("music\\jukebox");
        // Any text on stderr while loading fails the test, so loader warnings count as failures
        // too.
        EXPECT_EQ("", testing::internal::GetCapturedStderr());
    }
    ASSERT_NE(0u, music.mHandle) << "the module did not load";

    const Jukebox jukebox = ReadJukebox();
    // Half a second, 22050 frames, per song.
    const int kListenFrames = kRate / 2;
    for (const char* name : kRequestedSongs)
    {
        SCOPED_TRACE(name);
        music.Play(name, true);
        ASSERT_NE(nullptr, music.mCurrentSong) << "the player has no such song";
        EXPECT_EQ(jukebox.firstOrders.at(name), music.mCurrentSong->mOrder);
        const std::vector<int16_t> out = audio.Render(kListenFrames);
        // 1000 out of 32767 is about 3% of full scale.
        EXPECT_TRUE(std::any_of(out.begin(), out.end(), [](int16_t v) {
            return std::abs(int(v)) > 1000;
        })) << "silent";
    }
}
