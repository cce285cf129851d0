// Songs.h: the game's songs as lead sheets: tempo, chords, melody and groove.
#pragma once

#include <vector>

#include "Instruments.h"

// Bars are 16 rows (sixteenth notes); the tracker's speed is 6 ticks a row, so `bpm` is the
// tempo in quarter notes.
struct SongPlan
{
    const char* name; // the name the game asks the jukebox for
    int bpm;
    const char* chords; // one chord a bar: root letter, optional '#', then "", "m" or "7"
    // Notes as pitch and length in sixteenths ("E5:4"; length 2 when left out), "r" a rest.
    // Its length divides the song; it repeats to fill it. '|' marks bars for the reader.
    const char* melody;
    // One bar of sixteen steps each, repeated: '.' holds or rests.
    const char* drums;   // K kick, S snare, H hat
    const char* fill;    // the drums of every fourth bar, leading into the next phrase
    const char* bass;    // R root, F fifth, O octave, '-' silence
    const char* harmony; // chord tones 1, 3, 5 and 8 (the octave), '-' silence
    Instrument lead;
    Instrument accompaniment;
};

// In module order.
const std::vector<SongPlan>& GameSongs();
