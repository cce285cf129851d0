// ProgressRecord: reading and writing a profile's record. Each use opens the file, reads or
// sets its keys and closes it within the one call, so two stores never hold it at once.
#include "game/ProgressRecord.h"

#include "io/ProfileManager.h"
#include "io/Registry.h"

#include <algorithm>

namespace {

constexpr int kNoMedal = 0;
constexpr int kMedal = 1;

// The record's file in the current profile's folder; empty without a per-user folder, where
// no profile can keep anything.
String RecordPath(ProfileManager& profiles)
{
    // An empty result means there is nowhere to keep the record, and every caller below returns
    // early on it.
    return profiles.PointAtProfile(ProgressRecord::kFileName);
}

} // namespace

String ProgressRecord::MedalKey(int mode)
{
    // The key is one-based: mode 0 gives "Medals1".
    return Sprintf("Medals%d", mode + 1);
}

String ProgressRecord::MiniMedalKey(int challenge, int goal)
{
    return Sprintf("minimedal-%d.%d", challenge, goal);
}

ProgressRecord ProgressRecord::Read(ProfileManager& profiles)
{
    ProgressRecord record;
    String path = RecordPath(profiles);
    // With no path the record stays at its defaults: no medals, nothing unlocked, highest board 0.
    if (path.mLength == 0)
        return record;
    Registry store;
    // Read-only is set before Open so that this store never writes the file back.
    store.mReadOnly = true;
    store.Open(path);
    for (int mode = 0; mode < GameMode::Count; ++mode)
        record.mMedals[mode] = std::clamp(store.GetInt(MedalKey(mode)), kNoMedal, kMedal);
    record.mUnlocked = store.GetBool(kUnlockedKey);
    record.mHighestBoard = store.GetInt(kHighestBoardKey);
    for (int challenge = 0; challenge < ChallengeGoals::kChallengeCount; ++challenge)
        for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
            record.mMiniMedals[challenge][goal] = store.GetBool(MiniMedalKey(challenge, goal));
    store.Close();
    return record;
}

bool ProgressRecord::AllMiniMedalsWon() const
{
    for (const auto& challenge : mMiniMedals)
        for (bool won : challenge)
            if (!won)
                return false;
    return true;
}

void ProgressRecord::NoteBoardStarted(ProfileManager& profiles, int boardId)
{
    String path = RecordPath(profiles);
    if (path.mLength == 0)
        return;
    Registry store;
    store.Open(path);
    // Only a higher id is written. Starting board 3 after board 7 leaves 7 in the file.
    store.SetInt(kHighestBoardKey, std::max(store.GetInt(kHighestBoardKey), boardId));
    store.Close();
}

void ProgressRecord::SaveMedals(ProfileManager& profiles, const int (&medals)[GameMode::Count])
{
    String path = RecordPath(profiles);
    if (path.mLength == 0)
        return;
    Registry store;
    store.Open(path);
    for (int mode = 0; mode < GameMode::Count; ++mode)
        store.SetInt(MedalKey(mode), std::clamp(medals[mode], kNoMedal, kMedal));
    // Every save of the medals also sets the unlock, whichever medal was won.
    store.SetBool(kUnlockedKey, true);
    store.Close();
}

void ProgressRecord::AwardMedal(ProfileManager& profiles, int (&medals)[GameMode::Count], int mode)
{
    // The caller's array is set first, so the saved medals include this one and the caller's copy
    // matches the file.
    medals[mode] = kMedal;
    SaveMedals(profiles, medals);
}

void ProgressRecord::AwardChallengeMedal(ProfileManager& profiles, int (&medals)[GameMode::Count])
{
    // The caller's array is set even when there is no path, so the medal holds for this session
    // even though nothing is saved.
    medals[GameMode::ChallengeRuns] = kMedal;
    String path = RecordPath(profiles);
    if (path.mLength == 0)
        return;
    Registry store;
    store.Open(path);
    // Only this medal's key is written. The other medals and the unlock flag in the file stay as
    // they were.
    store.SetInt(MedalKey(GameMode::ChallengeRuns), kMedal);
    store.Close();
}

void ProgressRecord::SaveMiniMedals(ProfileManager& profiles, int challenge,
                                    const bool (&won)[ChallengeGoal::Count])
{
    String path = RecordPath(profiles);
    if (path.mLength == 0)
        return;
    Registry store;
    store.Open(path);
    for (int goal = 0; goal < ChallengeGoal::Count; ++goal)
        if (won[goal])
            store.SetBool(MiniMedalKey(challenge, goal), true);
    store.Close();
}
