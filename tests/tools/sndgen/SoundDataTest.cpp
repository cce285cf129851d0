// The generated sound effects: every sound the game loads exists, decodes through the
// game's own decoder, never reaches full scale, starts and ends without a click (or loops
// without one), and the generator reproduces every file byte for byte.
#include "AudioFixtures.h"
#include "audio/Audio.h"
#include "audio/OggDecoder.h"
#include "audio/Sound.h"
#include "resources/ResourceTable.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
const int kEffectRate = 44100;
// Peaks must stay strictly below this value and above a quarter of it, 32767 / 4 = 8191.
const int kFullScale = 32767;
// A one-shot starting or ending above this (about -40 dB) would click.
const int kQuietEdge = 330;

// Sounds the robot boards load for themselves, and channels that boards loop on their own
// (the fans' hum, the shaking machine) besides the sounds under the shared loopers.
const char* const kBoardSounds[] = {"sounds\\protectthehuman", "sounds\\evacuatingthehuman",
                                    "sounds\\iwillprotectyouhuman", "sounds\\thehumanisprotected"};
// These join the looper sources in LoopedSoundNames, so they are left out of the silent-edge test
// and checked for a smooth wrap instead.
const char* const kBoardLoops[] = {"sounds\\fansound", "sounds\\machine"};

// A missing file yields an empty vector, which Decode treats as failure.
std::vector<uint8_t> ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>());
}

fs::path ResourceDir()
{
    return ZUB_RESOURCE_DIR;
}

// Table sounds come first, in table order, then the board sounds; duplicates are not removed, so a
// name in both is checked twice.
std::vector<std::string> AllSoundNames()
{
    std::vector<std::string> names;
    for (const ResourceEntry& entry : ResourceTable::Loading())
        if (entry.IsSound())
            names.push_back(entry.name);
    names.insert(names.end(), std::begin(kBoardSounds), std::end(kBoardSounds));
    return names;
}

// Each Looper's source entry is dereferenced unchecked, so it assumes every such source is in the
// loading table; the set merges repeats.
std::set<std::string> LoopedSoundNames()
{
    std::set<std::string> names(std::begin(kBoardLoops), std::end(kBoardLoops));
    for (const ResourceEntry& entry : ResourceTable::Loading())
        if (entry.kind == ResourceKind::Looper)
            names.insert(ResourceTable::Loading().Find(entry.source)->name);
    return names;
}

bool Decode(const std::string& name, PcmSound& sound)
{
    const std::vector<uint8_t> bytes =
        ReadFile(ResourceDir() / GeneratedFileName(name.c_str(), ".ogg"));
    return !bytes.empty() && DecodeOgg(bytes.data(), bytes.size(), sound);
}

// Taking abs of the sample as an int makes −32768 give a peak of 32768, which then fails the
// below-full-scale check.
int Peak(const PcmSound& sound)
{
    int peak = 0;
    for (int16_t s : sound.mSamples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// The difference is taken after integer promotion, so it cannot wrap; a sound of zero or one
// sample gives 0.
int LargestStep(const PcmSound& sound)
{
    int largest = 0;
    for (size_t i = 1; i < sound.mSamples.size(); ++i)
        largest = std::max(largest, std::abs(sound.mSamples[i] - sound.mSamples[i - 1]));
    return largest;
}

// The tool that made the resource folder, beside it in the build tree.
fs::path Generator()
{
    return ResourceDir().parent_path().parent_path() / "tools" / "sndgen" / "sndgen";
}

// Relative, sorted paths let two folders compare as equal lists whatever order the directory walk
// returns.
std::vector<fs::path> FilesBelow(const fs::path& root)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.push_back(fs::relative(entry.path(), root));
    std::sort(files.begin(), files.end());
    return files;
}
} // namespace

TEST(SoundDataTest, TheSoundLoaderFindsEverySoundAtItsFirstTry)
{
    audiofixtures::HeadlessAudio audio;
    // The game resolves resource names from the resource folder as its working directory.
    WorkingDirectory folder(ZUB_RESOURCE_DIR);
    for (const std::string& name : AllSoundNames())
    {
        SCOPED_TRACE(name);
        Sound sound;
        testing::internal::CaptureStderr();
        // Any stderr output from the loader fails the test, whether the file was missing or
        // unreadable.
        sound.Load(name.c_str(), kDefaultSoundCount);
        EXPECT_EQ("", testing::internal::GetCapturedStderr())
            << "the Ogg file was not found or not read";
        EXPECT_NE(0u, sound.mSample);
    }
}

TEST(SoundDataTest, EverySoundTheGameLoadsDecodesAsAudibleMono)
{
    for (const std::string& name : AllSoundNames())
    {
        SCOPED_TRACE(name);
        PcmSound sound;
        ASSERT_TRUE(Decode(name, sound))
            << "no playable file " << GeneratedFileName(name.c_str(), ".ogg");
        EXPECT_EQ(1, sound.mChannels);
        EXPECT_EQ(kEffectRate, sound.mRate);
        EXPECT_GT(sound.FrameCount(), 0);
        // Integer division makes the lower bound 8191.
        EXPECT_GT(Peak(sound), kFullScale / 4) << "too quiet beside the other effects";
        EXPECT_LT(Peak(sound), kFullScale) << "clips";
    }
}

TEST(SoundDataTest, OneShotsStartAndEndInSilence)
{
    const std::set<std::string> loops = LoopedSoundNames();
    for (const std::string& name : AllSoundNames())
    {
        if (loops.count(name))
            continue;
        SCOPED_TRACE(name);
        PcmSound sound;
        ASSERT_TRUE(Decode(name, sound));
        EXPECT_LT(std::abs(int(sound.mSamples.front())), kQuietEdge);
        EXPECT_LT(std::abs(int(sound.mSamples.back())), kQuietEdge);
    }
}

TEST(SoundDataTest, LoopsWrapWithoutAJump)
{
    for (const std::string& name : LoopedSoundNames())
    {
        SCOPED_TRACE(name);
        PcmSound sound;
        ASSERT_TRUE(Decode(name, sound));
        // If the largest step inside the sound is 900 and the last and first samples are 400 and
        // −600, the seam is 1000 and the check fails.
        const int seam = std::abs(sound.mSamples.back() - sound.mSamples.front());
        EXPECT_LE(seam, LargestStep(sound))
            << "the step from the last sample back to the first stands out";
        // A quarter second is 11025 frames.
        EXPECT_GT(sound.FrameCount(), kEffectRate / 4) << "a loop this short would buzz";
    }
}

TEST(SoundDataTest, GeneratingAgainGivesTheSameBytes)
{
    // Checked first so that a missing tool is reported by its path rather than by a failing shell
    // command.
    ASSERT_TRUE(fs::exists(Generator())) << Generator();
    const TempFolder firstFolder, secondFolder;
    const fs::path first = firstFolder.Path(), second = secondFolder.Path();
    // The paths are quoted so that spaces in them survive the shell.
    ASSERT_EQ(0,
              std::system(("\"" + Generator().string() + "\" \"" + first.string() + "\"").c_str()));
    ASSERT_EQ(
        0, std::system(("\"" + Generator().string() + "\" \"" + second.string() + "\"").c_str()));

    const std::vector<fs::path> files = FilesBelow(first);
    EXPECT_EQ(files, FilesBelow(second));
    EXPECT_FALSE(files.empty());
    for (const fs::path& file : files)
    {
        SCOPED_TRACE(file.string());
        const std::vector<uint8_t> bytes = ReadFile(first / file);
        EXPECT_EQ(bytes, ReadFile(second / file));
        // The build's resource folder must also hold exactly what the generator writes now.
        EXPECT_EQ(bytes, ReadFile(ResourceDir() / file)) << "the build's copy differs";
    }
}
