// Jukebox.cpp: writes the XML-like jukebox: the number base, the module's name, then one
// SONG per song with its start order and its tracks (groups of module channels).
#include "Jukebox.h"

#include <sstream>

namespace {

struct TrackGroup
{
    const char* name;
    const char* channels; // counted from 1
};

// The composer's channel layout, named so that a player can set a track's volume.
constexpr TrackGroup kTracks[] = {
    {"melody", "1"}, {"bass", "2"}, {"harmony", "3"}, {"drums", "4"}, {"band", "2,3,4"}};

} // namespace

std::string JukeboxText(const std::string& songFile, const std::vector<SongPlacement>& songs)
{
    std::ostringstream out;
    out << "<BASE>10</BASE>\n";
    out << "<SONGFILE>" << songFile << "</SONGFILE>\n";
    for (const SongPlacement& song : songs)
    {
        out << "<SONG>\n";
        out << "  <NAME>" << song.name << "</NAME>\n";
        out << "  <HEX>" << song.firstOrder << "</HEX>\n";
        for (const TrackGroup& track : kTracks)
        {
            out << "  <TRACK><NAME>" << track.name << "</NAME><CHANNELS>" << track.channels
                << "</CHANNELS></TRACK>\n";
        }
        out << "</SONG>\n";
    }
    return out.str();
}
