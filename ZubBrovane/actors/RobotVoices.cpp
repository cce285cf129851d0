// RobotVoices: loading the lines and keeping them from talking over one another.
#include "actors/RobotVoices.h"

#include "core/Random.h"

namespace {

// One channel each: a line is never spoken twice at once.
constexpr int kExtraChannels = 0;

// True as soon as any instance held by the line reports playing, so a line counts as spoken until
// its last instance stops.
bool Speaking(const Sound& line)
{
    for (const auto& channel : line.mInstanceList)
        if (channel->IsPlaying())
            return true;
    return false;
}

} // namespace

void RobotVoices::Load()
{
    mVoiceProtectTheHuman.Load("sounds\\protectthehuman", kExtraChannels);
    mVoiceEvacuatingTheHuman.Load("sounds\\evacuatingthehuman", kExtraChannels);
    mVoiceIWillProtectYouHuman.Load("sounds\\iwillprotectyouhuman", kExtraChannels);
    mVoiceTheHumanIsProtected.Load("sounds\\thehumanisprotected", kExtraChannels);
}

bool RobotVoices::IsVoicePlaying()
{
    return Speaking(mVoiceProtectTheHuman) || Speaking(mVoiceEvacuatingTheHuman) ||
        Speaking(mVoiceIWillProtectYouHuman) || Speaking(mVoiceTheHumanIsProtected);
}

void RobotVoices::SayDefuse()
{
    // The pitch is drawn before the check on purpose; a fraction of 0.5 gives 1.05, and -0.5 gives
    // 0.95.
    const float pitch = 1.0f + kPitchRange * gRand.GetFraction(true);
    if (!IsVoicePlaying())
        mVoiceProtectTheHuman.PlayPitched(pitch, kVolume);
}

void RobotVoices::SayGrab()
{
    Sound& line = gRand.Get(2) == 0 ? mVoiceIWillProtectYouHuman : mVoiceEvacuatingTheHuman;
    if (!IsVoicePlaying())
        line.Play(kVolume);
}

void RobotVoices::SayThrow()
{
    // No random draw here, so skipping the line leaves the random sequence unchanged.
    if (!IsVoicePlaying())
        mVoiceTheHumanIsProtected.Play(kVolume);
}
