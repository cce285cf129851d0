// Game modes: starting a game fixes the mission goal, award sentence and medal frame.
#include <gtest/gtest.h>

#include "ZubBrovaneApp.h"

namespace {

// Each case is applied in turn to the same app, so a mode must replace every text and index the
// one before it set.
TEST(GameModeTest, EachModeCarriesItsGoalAwardAndMedal)
{
    struct Case
    {
        int mMode;
        const char* mGoal;
        const char* mAward;
        int mMedal;
    };
    // The goal sentence is shared by the first three modes, while the medal index does not follow
    // the order of the cases: ChallengeRuns takes 4 after Scrambled's 1.
    const Case cases[] = {
        {GameMode::Normal, "CAPTURE OTTO OBLIVION IN UNDER 15 MINUTES",
         "YOU WON THE MEDAL OF SPACE VALOR!", 0},
        {GameMode::Scrambled, "CAPTURE OTTO OBLIVION IN UNDER 15 MINUTES",
         "YOU WON THE ORDER OF THE RANDOM NUMBER!", 1},
        {GameMode::ChallengeRuns, "CAPTURE OTTO OBLIVION IN UNDER 15 MINUTES",
         "YOU WON THE BADGE OF SPACE SPIFFINESS!", 4},
        {GameMode::Survival, "CAPTURE OTTO OBLIVION USING 20 LIVES OR LESS",
         "YOU WON THE EMBLEM OF INVINCIBILITY!", 2},
        {GameMode::Daredevil, "CAPTURE OTTO OBLIVION WHILE SCORING 100 OR MORE BONUSES",
         "YOU WON THE MEDAL OF POINTLESS BRAVERY!", 3},
    };
    ZubBrovaneApp app;
    for (const Case& c : cases)
    {
        app.ApplyGameMode(c.mMode);
        EXPECT_EQ(app.mGameMode, c.mMode);
        EXPECT_STREQ(app.mGoalText, c.mGoal) << "mode " << c.mMode;
        EXPECT_STREQ(app.mAwardText, c.mAward) << "mode " << c.mMode;
        EXPECT_EQ(app.mMedalIndex, c.mMedal) << "mode " << c.mMode;
    }
}

TEST(GameModeTest, UnknownModeKeepsThePreviousTexts)
{
    ZubBrovaneApp app;
    // Survival comes first so that kept texts are recognisable as its own.
    app.ApplyGameMode(GameMode::Survival);
    // Values outside the known modes, on both sides.
    for (int mode : {static_cast<int>(GameMode::Count), -1, 1000})
    {
        app.ApplyGameMode(mode);
        // The mode number is stored even when no texts go with it.
        EXPECT_EQ(app.mGameMode, mode);
        EXPECT_STREQ(app.mAwardText, "YOU WON THE EMBLEM OF INVINCIBILITY!") << "mode " << mode;
        EXPECT_EQ(app.mMedalIndex, 2) << "mode " << mode;
    }
}

} // namespace
