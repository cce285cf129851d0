// Level-load benchmark: writes level files of many records and times loading each as a board
// loads its level, from the file. The records are of a piece type the game does not know,
// so every one is looked up and left out (the worst a damaged file can ask of the loader),
// with one file of bombs padded by such records to the largest size a level may have.
// Target: a level of 100000 records loads in well under a second.
// Usage: LevelLoadBench [records] [runs]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchSetup.h"
#include "game/LevelFile.h"
#include "game/OldObjectManager.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kDefaultRecords = 100000;
constexpr int kDefaultRuns = 5;
constexpr int kUnknownType = 9;
constexpr int kBombType = 5;

std::string Record(int number, int type)
{
    const std::string prefix = "Object[" + std::to_string(number) + "]";
    std::string text = prefix + ".id=" + std::to_string(type) + "\r\n";
    if (type == kBombType)
        text += prefix + ".points=(" + std::to_string(number % 800) + ",300)\r\n";
    return text;
}

// `records` records of an unknown type.
std::string UnknownLevel(int records)
{
    std::string text = "GameObjectCount=" + std::to_string(records) + "\r\n";
    for (int i = 1; i <= records; ++i)
        text += Record(i, kUnknownType);
    return text;
}

// As many bombs as a level may hold, then unknown records up to the largest file size.
std::string LargestLevel(int& records)
{
    std::string text = "GameObjectCount=2147483647\r\n";
    records = 0;
    for (std::string next = Record(1, kBombType);
         text.size() + next.size() <= size_t(LevelFile::kMaxFileBytes);
         next =
             Record(records + 1, records + 1 <= LevelFile::kMaxPieces ? kBombType : kUnknownType))
    {
        text += next;
        ++records;
    }
    return text;
}

// The median time of loading the file, in milliseconds, and how many pieces it gave.
double TimeLoad(const std::string& path, int runs, int& pieces)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run)
    {
        OldObjectManager loaded;
        const auto start = Clock::now();
        LevelFile::Load(path.c_str(), loaded);
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        pieces = loaded.mList.mCount;
        loaded.Free();
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void Measure(const char* what, const std::string& path, const std::string& text, int records,
             int runs)
{
    std::ofstream(path, std::ios::binary) << text;
    int pieces = 0;
    const double ms = TimeLoad(path, runs, pieces);
    std::printf("%-34s %8d records %9zu bytes %6d pieces  %9.1f ms\n", what, records, text.size(),
                pieces, ms);
}

} // namespace

int main(int argc, char** argv)
{
    const int records = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRecords;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : kDefaultRuns;
    BenchHome home("/tmp/zub-levelbench-XXXXXX");
    if (!home.Made())
        return 1;
    const std::string folder = std::getenv("HOME");
    std::printf("median of %d loads each (the first left-out records of each load and a count "
                "of the rest are reported on standard error)\n",
                runs);
    Measure("records of an unknown type", folder + "/unknown.dat", UnknownLevel(records), records,
            runs);
    int largest = 0;
    const std::string text = LargestLevel(largest);
    Measure("bombs padded to the largest level", folder + "/largest.dat", text, largest, runs);
    return 0;
}
