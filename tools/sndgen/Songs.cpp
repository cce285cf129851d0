// Songs.cpp: what each moment of the game sounds like. Loading is calm and expectant, the
// menu catchy, play driving, battle urgent, high scores proud, the two wins fanfares and
// the loss slow and falling.
#include "Songs.h"

// Builds the table once, on the first call, as a function-local static, and hands back that same
// object on every later call, so the reference stays valid for the rest of the run.
const std::vector<SongPlan>& GameSongs()
{
    // Each entry fills SongPlan in its field order: name, tempo, chords, melody, drums, fill,
    // bass, harmony, then the two instruments. Adjacent string literals join into one melody
    // string, so its line breaks carry no meaning. Every melody here spans eight bars, so the
    // three sixteen-chord songs play theirs twice. As a timing example, the Battle Theme at 160
    // quarters a minute has bars of 4 × 60 / 160 = 1.5 s, so its sixteen bars last 24 s. The Lose
    // Theme's eight bars at 80 last 24 s as well.
    static const std::vector<SongPlan> songs = {
        {"Loading Theme", 100, "Am F C G Am F E E",
         "A4:4 C5:4 E5:6 D5:2 | C5:4 A4:4 F4:8 | G4:4 C5:4 E5:6 G5:2 | D5:4 B4:4 G4:8 |"
         "A4:4 C5:4 E5:4 A5:4 | G5:4 F5:4 E5:4 C5:4 | B4:4 G#4:4 E4:8 | B4:8 r:8",
         "K.......K...H...", "K.......K...S.S.", "R.......F.......", "1.3.5.8.5.3.1.3.", kBell,
         kPluck},
        {"main menu theme", 125, "C G Am F C G Am F C G Am F C G Am F",
         "C5 E5 G5:4 E5 C5 D5 E5 | D5:4 B4:4 G4:4 r:4 | A4 C5 E5:4 D5 C5 B4 C5 | A4:6 G4 F4:4 r:4 |"
         "E5 E5 G5 E5 C5:4 G4:4 | B4 D5 G5:4 F5 E5 D5:4 | C5 E5 A5:4 G5 E5 C5:4 | F5:4 E5:4 D5:4 "
         "C5:4",
         "K.H.S.H.K.KHS.H.", "K.H.S.H.K.S.SSSS", "R..R..O.R..R..F.", "1.5.8.5.3.5.8.5.", kLead,
         kPluck},
        {"Gameplay Theme", 140, "Em C D B Em C D B Em C D B Em C D B",
         "E5 r E5 G5 B5:4 A5 G5 | E5:4 C5:4 G4:4 C5:4 | D5 r D5 F#5 A5:4 G5 F#5 | D#5:8 B4:8 |"
         "E5 G5 B5 G5 E5 G5 B5 G5 | C5 E5 G5 E5 C5 E5 G5 E5 | D5 F#5 A5 F#5 D5:4 E5 F#5 | D#5:4 "
         "F#5:4 B5:8",
         "K.H.S.H.K.H.S.HH", "K.H.S.H.K.SSS.SS", "R.R.O.R.R.R.O.R.", "1.3.5.3.1.3.5.3.", kLead,
         kPluck},
        {"Battle Theme", 160, "Dm A# C A Dm A# C A Dm A# C A Dm A# C A",
         "D5 D5 A5:4 F5 E5 D5:4 | D5 F5 A#5:4 A5 F5 D5:4 | E5 G5 C5:4 E5 D5 C5:4 | C#5:4 E5:4 A5:8 "
         "|"
         "F5 E5 D5 E5 F5 G5 A5:4 | A#5 A5 G5 F5 D5:4 F5:4 | G5 F5 E5 D5 C5:4 E5:4 | A4 C#5 E5 A5 "
         "E5:4 C#5:4",
         "K.KHS.KHK.KHS.SH", "K.KHS.KHS.SSSSSS", "RRORRRORRRORRROR", "1358531813585318", kLead,
         kPluck},
        {"High Score Theme", 115, "F Dm A# C F Dm A# C",
         "A4:4 C5:4 F5:6 E5:2 | D5:4 F5:4 A5:8 | A#5:4 A5:4 G5:4 F5:4 | E5:4 G5:4 C5:8 |"
         "F5 G5 A5:4 G5 F5 C5:4 | D5 E5 F5:4 E5 D5 A4:4 | A#4:4 D5:4 F5:4 D5:4 | C5:4 E5:4 G5:4 "
         "E5:4",
         "K...S.H.K.K.S.H.", "K...S.H.K.S.S.SS", "R...F...O...F...", "1.3.5.3.1.3.5.3.", kBell,
         kPluck},
        {"Lose Theme", 80, "Am Dm E Am Am Dm E Am",
         "E5:8 D5:4 C5:4 | D5:8 C5:4 A4:4 | B4:8 G#4:4 E4:4 | A4:12 r:4 |"
         "C5:4 B4:4 A4:4 E4:4 | F4:4 A4:4 D5:8 | B4:4 G#4:4 E4:4 G#4:4 | A4:16",
         "K.......K.......", "K.......K.K.....", "R.......O.......", "1...3...5...3...", kSoftLead,
         kPluck},
        {"Win Theme Capture", 130, "C F G C C F G C",
         "C5 C5 C5 G4 C5:4 E5:4 | F5:4 E5 D5 C5:4 A4:4 | B4 D5 G5:4 F5 D5 B4:4 | C5:4 E5:4 G5:8 |"
         "E5 E5 E5 C5 E5:4 G5:4 | A5:4 G5 F5 E5:4 C5:4 | D5 B4 G4:4 B4 D5 F5:4 | E5:4 C5:4 C5:8",
         "K.H.S.H.K.H.S.SS", "K.K.S.S.K.K.SSSS", "R...O...R...F...", "1.3.5.8.5.3.5.8.", kLead,
         kPluck},
        {"Win Theme Escape", 140, "G D Em C G D Em C",
         "G4 B4 D5 G5:4 D5 B4 D5 | F#5:4 A5:4 F#5 E5 D5:4 | E5 G5 B5:4 A5 G5 E5:4 | G5:4 E5:4 C5:8 "
         "|"
         "D5 G5 B5:4 A5 G5 D5:4 | A5 F#5 D5:4 E5 F#5 A5:4 | G5:4 F#5 E5 B4:4 E5:4 | D5:4 E5:4 G5:8",
         "K.HHS.H.K.HHS.HH", "K.HHS.H.K.SSSSSS", "R.O.R.O.R.O.F.O.", "1358135813581358", kLead,
         kPluck},
    };
    // Returning a const reference avoids copying the table. Callers must not keep it past static
    // destruction at program exit.
    return songs;
}
