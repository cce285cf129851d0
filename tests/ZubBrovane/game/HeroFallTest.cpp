// Hero falls: a hero dropped from every height over a girder meets it, landing on his feet
// from a low drop and splatting on it from a high one, however many rows of pixels his fall
// crosses in one update.
#include <gtest/gtest.h>

#include <string>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

constexpr float kGirderY = 500.0f;
// Standing on the girder he is at least this far above its line; drops are measured from
// there.
constexpr float kStandingAbove = 28.0f;
// Falling from rest he passes the deadly landing speed after about 125 px.
constexpr int kSafeUpTo = 120;
constexpr int kDeadlyFrom = 135;
constexpr int kHighestDrop = 430;
constexpr int kFallLimit = 300;

// The hero dropped from rest `height` px above where he would stand on a girder at `girderY`.
struct Drop
{
    Drop(const std::vector<LevelRecord>& level, float girderY, int height)
        : mHarness(LevelText(level))
    {
        Point at(400.0f, girderY - kStandingAbove - float(height));
        mHarness.mBoard->mHeroStart = at;
        mHarness.Step();
        mHarness.PlaceHero(at);
    }
    ZubBrovane* Hero() const { return mHarness.Hero(); }
    // Steps while he falls; false when he is still falling after the limit. A hero who fell
    // off the page may be gone from the board by then.
    bool Fall()
    {
        for (int i = 0; i < kFallLimit && Hero() && Hero()->mMode == HeroMode::Jump; ++i)
            mHarness.Step();
        return !Hero() || Hero()->mMode != HeroMode::Jump;
    }

    BoardHarness mHarness;
};

std::string Girder(float y)
{
    return "(100," + std::to_string(int(y)) + "),(700," + std::to_string(int(y)) + ")";
}

// He ends his fall on the girder at `girderY`: on his feet with its top 20 to 30 px below
// him, or splatted with his feet on it; never through it.
void ExpectEndOnGirder(const ZubBrovane& hero, float girderY, int height)
{
    SCOPED_TRACE("a drop of " + std::to_string(height) + " px");
    float below = girderY - 8.0f - hero.mPos.mY;
    if (height <= kSafeUpTo)
    {
        EXPECT_EQ(hero.mMode, HeroMode::Walk);
    }
    if (height >= kDeadlyFrom)
    {
        EXPECT_EQ(hero.mMode, HeroMode::Dying);
    }
    if (hero.mMode == HeroMode::Walk)
    {
        EXPECT_GE(below, 20.0f);
        EXPECT_LE(below, 30.0f);
        return;
    }
    EXPECT_EQ(hero.mMode, HeroMode::Dying);
    EXPECT_EQ(hero.mDeathType, DeathType::Fall);
    // He lies where his feet met the girder's top.
    EXPECT_GT(below, 14.0f);
    EXPECT_LT(below, 21.0f);
}

TEST(HeroFall, AFallFromAnyHeightMeetsTheGirderUnderHim)
{
    for (int height = 1; height <= kHighestDrop; ++height)
    {
        Drop drop({{PieceType::Girder, Girder(kGirderY)}}, kGirderY, height);
        ASSERT_TRUE(drop.Fall()) << "a drop of " << height << " px never ended";
        const ZubBrovane* hero = drop.Hero();
        EXPECT_TRUE(hero) << "a drop of " << height << " px left the page";
        if (hero)
            ExpectEndOnGirder(*hero, kGirderY, height);
    }
}

} // namespace
