// RobotVoices: the four lines the robot boards speak for their robots. Each has one channel
// and no line starts while another is being spoken, so a busy moment gives one clear line
// instead of a pile of them; a line that finds another speaking is dropped, not kept for
// later.
#pragma once

#include "audio/Sound.h"

class RobotVoices
{
public:
    // Loads the four lines.
    void Load();
    // Any of the four lines is being spoken.
    bool IsVoicePlaying();
    // Each line below is spoken only while no line is being spoken. Its choice or pitch is
    // drawn from the game's random numbers either way: whether a line is still sounding
    // depends on the sound device, and play must not.
    // A bomb taken: "protect the human" at a pitch a tenth either side of its own.
    void SayDefuse();
    // A grab: one of its two lines, chosen by a coin.
    void SayGrab();
    // A throw: "the human is protected".
    void SayThrow();

    // A bomb taken.
    Sound mVoiceProtectTheHuman;
    // The two lines of a grab.
    Sound mVoiceEvacuatingTheHuman;
    Sound mVoiceIWillProtectYouHuman;
    // The throw of a security robot.
    Sound mVoiceTheHumanIsProtected;

    static constexpr float kVolume = 1.0f;
    static constexpr float kPitchRange = 0.1f;
};
