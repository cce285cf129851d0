// replay: plays a recording headless at full speed and prints where it ended; with
// --record, plays a script and writes the file back as a recording with the input, trace
// and end of this play. A recording is of one board (seed, board or level, held controls)
// or of a whole run of the game (seed, start, the input of every update, or a script).
// Usage: replay [--record] FILE
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "GameReplay.h"
#include "Replay.h"
#include "io/Files.h"

namespace {

bool ReadFile(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return bool(in) || in.eof();
}

// What a play gave: its end, its recording's text when recorded, and where it parted from
// the recording when played again.
struct Outcome
{
    std::string mEnd;
    std::string mWritten;
    std::string mParted;
};

bool PlayBoard(const std::string& text, Outcome& out, std::string& error)
{
    Recording recording;
    if (!recording.Parse(text, error))
        return false;
    const ReplayResult play = recording.Play();
    out.mEnd = play.mEnd.Text();
    out.mWritten = recording.Text(play);
    out.mParted = recording.Compare(play);
    return true;
}

bool PlayGame(const std::string& text, bool record, Outcome& out, std::string& error)
{
    InputRecording recording;
    if (!ParseRun(text, recording, error))
        return false;
    GameReplayResult play;
    if (record && !recording.mScript.empty())
    {
        if (!RecordScript(recording, play, error))
            return false;
    }
    else
        play = PlayRun(recording);
    out.mEnd = play.mRun.mEnd;
    out.mWritten = play.mRun.Text();
    out.mParted = recording.Compare(play.mRun.mTrace, play.mRun.mEnd);
    return true;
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
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const char* path = argv[argc - 1];
    std::string text, error;
    Outcome out;
    const bool played = ReadFile(path, text) &&
        (IsGameRun(text) ? PlayGame(text, record, out, error) : PlayBoard(text, out, error));
    if (!played)
    {
        std::fprintf(stderr, "%s: %s\n", path, error.empty() ? "cannot be read" : error.c_str());
        return 2;
    }
    std::printf("%s\n", out.mEnd.c_str());
    if (record)
        return WriteWholeFile(path, out.mWritten.data(), out.mWritten.size()) ? 0 : 1;
    if (out.mParted.empty())
        return 0;
    std::fprintf(stderr, "%s: %s\n", path, out.mParted.c_str());
    return 1;
}
