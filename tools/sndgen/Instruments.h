// Instruments.h: the module's instruments, synthesized as 8-bit samples tuned so that the
// tracker note C-2 sounds the instrument's home pitch.
#pragma once

#include <vector>

#include "ModWriter.h"

// Sample numbers in the module (1-based, as pattern cells name them).
enum Instrument : int
{
    kLead = 1,     // bright detuned square: cheerful and driving tunes
    kBass = 2,     // saw and triangle, an octave below the others
    kPluck = 3,    // decaying filtered saw: arpeggios
    kBell = 4,     // glassy sine bell: calm and reflective tunes
    kSoftLead = 5, // triangle with an octave sine: sad and gentle tunes
    kKick = 6,
    kSnare = 7,
    kHat = 8,
};

// The samples in sample-number order.
std::vector<ModSample> MakeInstruments();

// How many octaves below the lead an instrument sits: the composer shifts its notes.
int InstrumentOctaveShift(Instrument instrument);
