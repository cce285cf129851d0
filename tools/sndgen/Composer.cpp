// Composer.cpp: lays each song out four bars to a pattern. Channel 1 carries the melody,
// 2 the bass, 3 the harmony and 4 the drums; the first row sets the song's speed and tempo
// and the last row jumps back to the song's first order, so every song loops on its own.
#include "Composer.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>
#include <stdexcept>

namespace {

constexpr int kRowsPerBar = 16;
// With sixteen rows a bar, this is kModRows / 16. WriteBar uses the fill groove on the last bar of
// each such group of bars.
constexpr int kBarsPerPattern = kModRows / kRowsPerBar;
// WriteControl writes this value as the speed effect on a song's first row.
constexpr int kTicksPerRow = 6;
// Length in steps of a melody note written without ":n", so "C4" counts the same as "C4:2".
constexpr int kDefaultNoteSteps = 2;
constexpr int kLeadModOctaveOffset = 2; // concert C4 is the tracker's C-2 for the lead
constexpr int kBassOctave = 3;          // concert octave of the bass roots
constexpr int kHarmonyOctave = 4;
constexpr int kHatOctave = 3; // hats played an octave up sound brighter
constexpr int kDrumOctave = 2;

// Column of each part within a pattern row. WriteBar and WriteMelody fill their own columns, while
// PutEffect may write into any of them.
enum Channel
{
    kMelodyChannel = 0,
    kBassChannel = 1,
    kHarmonyChannel = 2,
    kDrumChannel = 3
};

// third and fifth are semitone distances above root, which Bass and Harmony add to the root pitch.
struct Chord
{
    int root; // semitone from C
    int third;
    int fifth;
};

void Require(bool ok, const std::string& what)
{
    if (!ok)
        throw std::invalid_argument(what);
}

// Maps 'A' to 'G' onto semitones above C through a table indexed from 'A', so 'C' lands on 0 and
// 'B' on 11. Lowercase letters or anything outside that range throw.
int LetterSemitone(char letter)
{
    static const int kSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    Require(letter >= 'A' && letter <= 'G', std::string("not a note letter: ") + letter);
    return kSemitones[letter - 'A'];
}

// Reads a root letter, an optional '#', then a quality of "", "m" or "7". "F#m" gives root 6,
// third 3 and fifth 7, while "B#" wraps to root 0 through the modulo. A "7" is accepted and yields
// the same third and fifth as no quality.
Chord ParseChord(const std::string& text)
{
    Chord chord{LetterSemitone(text.at(0)), 4, 7};
    std::size_t at = 1;
    if (at < text.size() && text[at] == '#')
    {
        chord.root = (chord.root + 1) % 12;
        ++at;
    }
    const std::string quality = text.substr(at);
    Require(quality.empty() || quality == "m" || quality == "7", "unknown chord: " + text);
    if (quality == "m")
        chord.third = 3;
    return chord;
}

// Splits on whitespace, so the spacing between chords does not matter. An empty string gives an
// empty list, which Write rejects.
std::vector<Chord> ParseChords(const char* text)
{
    std::istringstream in(text);
    std::vector<Chord> chords;
    for (std::string word; in >> word;)
        chords.push_back(ParseChord(word));
    return chords;
}

// A pitch as a count of semitones from C0.
int ParsePitch(const std::string& text)
{
    int semitone = LetterSemitone(text.at(0));
    std::size_t at = 1;
    if (at < text.size() && text[at] == '#')
    {
        ++semitone;
        ++at;
    }
    Require(at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])),
            "pitch needs an octave: " + text);
    // The octave is every digit atoi reads from that point. "C4" gives 48 and "A#3" gives 3 * 12 +
    // 10 = 46. Unlike ParseChord, '#' is not wrapped here, so "B#3" gives 48, the same value as
    // "C4".
    return std::atoi(text.c_str() + at) * 12 + semitone;
}

struct MelodyNote
{
    int pitch; // -1 = rest
    // Rows the note covers on the melody channel before the next note starts.
    int steps;
};

// A bar line must fall on a bar: a note too long or too short shifts every bar after it.
void CheckBarLines(const std::string& text)
{
    // Counts steps the same way ParseMelody does. A "|" after 18 steps throws and names step 18,
    // while a "|" after 16 or 32 steps passes. A word with a malformed length adds atoi's 0 here
    // and is rejected afterwards by ParseMelody.
    int steps = 0;
    std::istringstream in(text);
    for (std::string word; in >> word;)
    {
        if (word == "|")
        {
            Require(steps % kRowsPerBar == 0,
                    "melody bar line inside a bar, at step " + std::to_string(steps));
            continue;
        }
        const std::size_t colon = word.find(':');
        steps +=
            colon == std::string::npos ? kDefaultNoteSteps : std::atoi(word.c_str() + colon + 1);
    }
}

std::vector<MelodyNote> ParseMelody(const char* text)
{
    // Putting spaces around every '|' lets "C4 D4|E4" split into separate bar tokens, just as a
    // spaced "|" would.
    std::string spaced;
    for (const char* c = text; *c; ++c)
        spaced += *c == '|' ? std::string(" | ") : std::string(1, *c);
    // Bar lines are checked across the whole text before any note is parsed, so a misplaced bar is
    // reported ahead of a bad pitch.
    CheckBarLines(spaced);
    std::istringstream in(spaced);
    std::vector<MelodyNote> notes;
    for (std::string word; in >> word;)
    {
        if (word == "|")
            continue;
        const std::size_t colon = word.find(':');
        const std::string pitch = word.substr(0, colon);
        const int steps =
            colon == std::string::npos ? kDefaultNoteSteps : std::atoi(word.c_str() + colon + 1);
        Require(steps > 0, "note without length: " + word);
        // "r" is a rest and gets pitch -1. Any other word must be a full pitch with an octave.
        notes.push_back({pitch == "r" ? -1 : ParsePitch(pitch), steps});
    }
    return notes;
}

// Converts a pitch counted from C0 into a tracker cell. Subtracting the lead offset of 2 octaves
// and adding the instrument's own shift gives the tracker octave, so C4 (48) with no shift becomes
// ModPeriod(2, 0). Callers pass only non-negative pitches, since rests are handled before Note is
// reached.
ModCell Note(Instrument instrument, int pitch)
{
    const int octave = pitch / 12 - kLeadModOctaveOffset + InstrumentOctaveShift(instrument);
    return {instrument, ModPeriod(octave, pitch % 12), 0, 0};
}

// Leaves instrument and period blank and sets a set-volume effect with parameter 0. The '-' steps
// use it, and its non-zero effect makes PutEffect skip that channel on that row.
ModCell Silence()
{
    return {0, 0, kFxSetVolume, 0};
}

// Writes one plan into a module shared by all songs. Write is meant to be called once per writer:
// it appends this song's patterns and orders after those of earlier songs, and every Cell step is
// relative to mFirstPattern.
class SongWriter
{
public:
    SongWriter(Module& module, const SongPlan& plan) : mModule(module), mPlan(plan) {}

    SongPlacement Write()
    {
        const std::vector<Chord> chords = ParseChords(mPlan.chords);
        Require(!chords.empty() && chords.size() % kBarsPerPattern == 0,
                std::string(mPlan.name) + ": bars must fill whole patterns");
        // These are recorded before anything is appended, so they point at this song's first order
        // and first pattern.
        mFirstOrder = static_cast<int>(mModule.orders.size());
        mFirstPattern = static_cast<int>(mModule.patterns.size());
        const int patterns = static_cast<int>(chords.size()) / kBarsPerPattern;
        for (int i = 0; i < patterns; ++i)
        {
            // Each new order entry points at the pattern appended right after it, keeping this
            // song's orders and patterns paired one to one.
            mModule.orders.push_back(static_cast<int>(mModule.patterns.size()));
            mModule.patterns.emplace_back();
        }
        // The order of these steps matters. Bars fill the bass, harmony and drum channels, the
        // melody comes next, and control effects go last so PutEffect can see which effect columns
        // the notes already took.
        for (std::size_t bar = 0; bar < chords.size(); ++bar)
            WriteBar(static_cast<int>(bar), chords[bar]);
        // For example, eight bars give 8 * 16 = 128 steps.
        WriteMelody(static_cast<int>(chords.size()) * kRowsPerBar);
        WriteControl(patterns);
        return {mPlan.name, mFirstOrder, patterns};
    }

private:
    // Maps a song-relative step to its pattern and row, so step kModRows + 3 is row 3 of this
    // song's second pattern.
    ModCell& Cell(int step, int channel)
    {
        const int pattern = mFirstPattern + step / kModRows;
        return mModule.patterns[pattern][step % kModRows][channel];
    }

    // The groove strings are checked again on every bar, and each must be exactly sixteen
    // characters, one per row.
    void WriteBar(int bar, const Chord& chord)
    {
        Require(std::string(mPlan.drums).size() == kRowsPerBar &&
                    std::string(mPlan.fill).size() == kRowsPerBar &&
                    std::string(mPlan.bass).size() == kRowsPerBar &&
                    std::string(mPlan.harmony).size() == kRowsPerBar,
                std::string(mPlan.name) + ": grooves are one bar of sixteen steps");
        // True for bar numbers one below a multiple of kBarsPerPattern, for example bars 3 and 7
        // when it is 4.
        const bool phraseEnd = bar % kBarsPerPattern == kBarsPerPattern - 1;
        const char* drums = phraseEnd ? mPlan.fill : mPlan.drums;
        for (int i = 0; i < kRowsPerBar; ++i)
        {
            const int step = bar * kRowsPerBar + i;
            Cell(step, kDrumChannel) = Drum(drums[i]);
            Cell(step, kBassChannel) = Bass(mPlan.bass[i], chord);
            Cell(step, kHarmonyChannel) = Harmony(mPlan.harmony[i], chord);
        }
    }

    // '.' gives an empty cell, and any other unlisted character throws with the song name.
    ModCell Drum(char hit) const
    {
        switch (hit)
        {
        case 'K': return {kKick, ModPeriod(kDrumOctave, 0), 0, 0};
        case 'S': return {kSnare, ModPeriod(kDrumOctave, 0), 0, 0};
        case 'H': return {kHat, ModPeriod(kHatOctave, 0), 0, 0};
        case '.': return {};
        }
        throw std::invalid_argument(std::string(mPlan.name) + ": unknown drum " + hit);
    }

    ModCell Bass(char step, const Chord& chord) const
    {
        // Bass roots sit in octave 3. An A chord (root 9) gives 45, 'F' adds the fifth for 52 and
        // 'O' adds an octave for 57.
        const int root = kBassOctave * 12 + chord.root;
        switch (step)
        {
        case 'R': return Note(kBass, root);
        case 'F': return Note(kBass, root + chord.fifth);
        case 'O': return Note(kBass, root + 12);
        case '-': return Silence();
        case '.': return {};
        }
        throw std::invalid_argument(std::string(mPlan.name) + ": unknown bass step " + step);
    }

    ModCell Harmony(char step, const Chord& chord) const
    {
        // Works the same way one octave higher, using the plan's accompaniment instrument. For an
        // Am chord (root 9), '3' gives 48 + 9 + 3 = 60.
        const int root = kHarmonyOctave * 12 + chord.root;
        switch (step)
        {
        case '1': return Note(mPlan.accompaniment, root);
        case '3': return Note(mPlan.accompaniment, root + chord.third);
        case '5': return Note(mPlan.accompaniment, root + chord.fifth);
        case '8': return Note(mPlan.accompaniment, root + 12);
        case '-': return Silence();
        case '.': return {};
        }
        throw std::invalid_argument(std::string(mPlan.name) + ": unknown harmony step " + step);
    }

    void WriteMelody(int songSteps)
    {
        std::vector<MelodyNote> notes;
        // Parse errors are re-thrown with the song name in front, because ParseMelody does not
        // know which song it is reading.
        try
        {
            notes = ParseMelody(mPlan.melody);
        }
        catch (const std::invalid_argument& e)
        {
            throw std::invalid_argument(std::string(mPlan.name) + ": " + e.what());
        }
        int length = 0;
        for (const MelodyNote& note : notes)
            length += note.steps;
        // A 64-step melody in a 128-step song is written twice. A 48-step melody there throws,
        // because 128 % 48 is 32.
        Require(length > 0 && songSteps % length == 0,
                std::string(mPlan.name) + ": melody length must divide the song");
        for (int start = 0; start < songSteps; start += length)
        {
            int step = start;
            for (const MelodyNote& note : notes)
            {
                Cell(step, kMelodyChannel) =
                    note.pitch < 0 ? Silence() : Note(mPlan.lead, note.pitch);
                step += note.steps;
            }
        }
    }

    // Speed and tempo on the first row, the jump home on the last, each on a channel whose
    // effect column is free there.
    void WriteControl(int patterns)
    {
        // Both effects go on row 0. The second lands in a lower channel than the first, because
        // the first already took the highest free column.
        PutEffect(0, kFxSetSpeed, kTicksPerRow);
        PutEffect(0, kFxSetSpeed, mPlan.bpm);
        // The jump on the song's last row targets mFirstOrder, so playback loops within this song
        // instead of running on into the next song's orders.
        PutEffect(patterns * kModRows - 1, kFxPositionJump, mFirstOrder);
    }

    // Searches channels from kModChannels - 1 downward for a cell whose effect and parameter are
    // both zero, and writes there. Throws when no cell on that row is free.
    void PutEffect(int step, int effect, int param)
    {
        for (int channel = kModChannels - 1; channel >= 0; --channel)
        {
            ModCell& cell = Cell(step, channel);
            if (cell.effect == 0 && cell.param == 0)
            {
                cell.effect = effect;
                cell.param = param;
                return;
            }
        }
        throw std::invalid_argument(std::string(mPlan.name) +
                                    ": no free effect column for song control");
    }

    Module& mModule;
    const SongPlan& mPlan;
    int mFirstOrder = 0;
    int mFirstPattern = 0;
};

} // namespace

// Songs are written one after another into the same module. Each SongPlacement records where that
// song's orders begin and how many it has. An exception from any plan leaves Compose without
// returning a Composition.
Composition Compose(const std::vector<SongPlan>& plans)
{
    Composition composition;
    composition.module.title = "zub brovane";
    composition.module.samples = MakeInstruments();
    for (const SongPlan& plan : plans)
    {
        composition.songs.push_back(SongWriter(composition.module, plan).Write());
    }
    return composition;
}
