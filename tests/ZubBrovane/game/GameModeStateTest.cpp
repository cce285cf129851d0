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

TEST(GameModeStateTest, UnknownModeKeepsThePreviousTexts)
{
    GameModeState state;
    state.ApplyGameMode(GameMode::Survival);
    const std::string goal = static_cast<const char*>(state.mGoalText);
    const std::string award = static_cast<const char*>(state.mAwardText);
    const int medal = state.mMedalIndex;
    for (int mode : {static_cast<int>(GameMode::Count), -1, 1000})
    {
        state.ApplyGameMode(mode);
        EXPECT_EQ(state.mGameMode, mode);
        EXPECT_EQ(goal, static_cast<const char*>(state.mGoalText)) << "mode " << mode;
        EXPECT_EQ(award, static_cast<const char*>(state.mAwardText)) << "mode " << mode;
        EXPECT_EQ(state.mMedalIndex, medal) << "mode " << mode;
    }
}

} // namespace
