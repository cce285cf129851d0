// replay: plays a recording headless at full speed and prints where it ended; with
// --record, plays a script's controls and writes the file back as a recording with the
// trace and end of this play.  Usage: replay [--record] FILE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "Replay.h"
#include "io/Files.h"

namespace {

bool ReadFile(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bool(in) || in.eof();
}

} // namespace

int main(int argc, char** argv)
{
    const bool record = argc == 3 && std::strcmp(argv[1], "--record") == 0;
    if (argc != 2 && !record)
    {
        std::fprintf(stderr, "usage: %s [--record] FILE\n", argv[0]);
        return 2;
    }
    // Played from the build tree, the levels are the ones this build generated.
    setenv("ZUB_RESOURCES", ZUB_RESOURCE_DIR, 0);
    const char* path = argv[argc - 1];
    std::string text, error;
    Recording recording;
    if (!ReadFile(path, text) || !recording.Parse(text, error))
    {
        std::fprintf(stderr, "%s: %s\n", path, error.empty() ? "cannot be read" : error.c_str());
        return 2;
    }
    const ReplayResult play = recording.Play();
    std::printf("%s\n", play.mEnd.Text().c_str());
    if (record)
    {
        const std::string written = recording.Text(play);
        return WriteWholeFile(path, written.data(), written.size()) ? 0 : 1;
    }
    const std::string parted = recording.Compare(play);
    if (parted.empty())
        return 0;
    std::fprintf(stderr, "%s: %s\n", path, parted.c_str());
    return 1;
}
