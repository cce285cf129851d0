// Game modes: starting a game fixes the mission goal, award sentence and medal frame that
// the win screen shows; every mode awards a medal of its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/GameModeState.h"
#include "resources/ResourceTable.h"

namespace {

// A medal shown for two modes, or one beyond the medal strip, would show the player the
// wrong medal (or none); two modes with one award sentence would read as the same medal.
TEST(GameModeStateTest, EveryModeAwardsItsOwnMedalFrameAndSentence)
{
    const int medalFrames = ResourceTable::Loading().Find(ResourceId::Medals)->frames;
    GameModeState state;
    std::set<int> medals;
    std::set<std::string> awards;
    for (int mode = 0; mode < GameMode::Count; ++mode)
    {
        state.ApplyGameMode(mode);
        EXPECT_EQ(state.mGameMode, mode);
        EXPECT_GT(state.mGoalText.mLength, 0) << "mode " << mode << " has no goal";
        EXPECT_GE(state.mMedalIndex, 0) << "mode " << mode;
        EXPECT_LT(state.mMedalIndex, medalFrames) << "mode " << mode;
        EXPECT_TRUE(medals.insert(state.mMedalIndex).second)
            << "mode " << mode << " shows another mode's medal";
        EXPECT_TRUE(awards.insert(static_cast<const char*>(state.mAwardText)).second)
            << "mode " << mode << " repeats another mode's award";
    }
    EXPECT_EQ(static_cast<int>(medals.size()), medalFrames) << "every medal is won in some mode";
}

// The mode indexes the medal and award tables later: a damaged value must never reach them.
TEST(GameModeStateTest, AModeOutsideTheModesIsClampedIntoThem)
{
    struct Case
    {
        int mMode;
        int mStored;
    };
    const Case cases[] = {
        {GameMode::Count, GameMode::Daredevil},
        {1000, GameMode::Daredevil},
        {-1, GameMode::Normal},
        {-2147483647 - 1, GameMode::Normal},
    };
    for (const Case& c : cases)
    {
        GameModeState state;
        GameModeState reference;
        state.ApplyGameMode(GameMode::Survival);
        state.ApplyGameMode(c.mMode);
        reference.ApplyGameMode(c.mStored);
        EXPECT_EQ(state.mGameMode, c.mStored) << "mode " << c.mMode;
        EXPECT_EQ(static_cast<const char*>(reference.mAwardText),
                  std::string(static_cast<const char*>(state.mAwardText)))
            << "mode " << c.mMode;
        EXPECT_EQ(state.mMedalIndex, reference.mMedalIndex) << "mode " << c.mMode;
    }
}

} // namespace
