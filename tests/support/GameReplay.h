// GameReplay: a recorded run of the whole game played again through the game's own main loop
// (GameDriver), headless and at full speed, from where it started, with the raw input of
// every update; and runs recorded from the driver's scripts. The driver's recorder notes the
// replay as the game notes a run, so the two traces compare line by line.
#pragma once

#include <string>

#include "GameDriver.h"
#include "shell/InputRecording.h"

struct GameReplayResult
{
    // The replay as its recorder noted it: the input it was given, its trace and its end.
    InputRecording mRun;
    // Where the game stood at the end.
    GameReport mReport;
};

// Whether a recording's text is of a whole run (it says where the run starts) rather than of
// one board.
bool IsGameRun(const std::string& text);

// Reads a whole run's text, its start and script lines held to what the game has and to the
// longest run; false, with the line and what is wrong with it, on damage.
bool ParseRun(const std::string& text, InputRecording& run, std::string& error);

// Plays the recording's input from its seed and start until its end.
GameReplayResult PlayRun(const InputRecording& recording);

// Runs the recording's script lines through a driver started as the recording says and
// gives the run as recorded, script included; false, with the line and what is wrong with
// it, when a script line cannot be read or the script runs past the longest run. Script
// lines:
//   hold COUNT LETTERS   controls held for COUNT updates (of UDLRJM; none to wait)
//   key COUNT CODE...    other keys held by code for COUNT updates (112 is the pause key)
//   type TEXT            typed, a character an update
//   enter                the Enter key typed
//   click X Y            a left click at a window position
//   cheat CODE           the cheat dialog opened and the code entered
bool RecordScript(const InputRecording& script, GameReplayResult& run, std::string& error);
