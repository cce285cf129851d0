// Ropes and chains swinging: the wave's control points for the worked examples (a hold in
// the middle, near the top, near the bottom, amount 0), the chain's gentler, tighter wave,
// the strip left straight in safe mode, and the swing leaving points, bounds and picks alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CaseName.h"
#include "PieceApp.h"
#include "game/Chain.h"
#include "gfx/Graphics.h"

namespace {

// One swing example: the piece type, the swing amount, the y of the hold point (its x is always
// 300, the rope's own x) and the strip's expected control points in order.
struct WiggleCase
{
    const char* mName;
    int mType;
    float mAmount;
    float mHoldY;
    // Each point must match within 0.001 in x and in y, and the strip must have exactly this many.
    std::vector<Point> mControls;
};

// Rope and chain hang from (300, 50) to (300, 457): the rope's strip starts at 57, the
// chain's at 56.
const WiggleCase kCases[] = {
    {"rope held in the middle",
     PieceType::Rope,
     10,
     200,
     {{300, 57},
      {300, 97},
      {300, 137},
      {300, 177},
      {300, 200},
      {310.34048f, 240},
      {303.77077f, 280},
      {289.97467f, 320},
      {292.18688f, 360},
      {308.20378f, 400},
      {289.70455f, 430.19809f}}},
    {"rope held near its top leans", PieceType::Rope, 10, 87, {{300, 57}, {290, 457}}},
    {"rope held near its bottom leans", PieceType::Rope, -6, 420, {{300, 57}, {306, 457}}},
    {"rope with amount 0 hangs straight", PieceType::Rope, 0, 200, {{300, 57}, {300, 457}}},
    {"chain held near its top waves below the zone",
     PieceType::Chain,
     10,
     70,
     {{300, 56},
      {304.82091f, 117},
      {307.75536f, 147},
      {302.82808f, 177},
      {294.41920f, 207},
      {291.02220f, 237},
      {296.72614f, 267},
      {306.46048f, 297},
      {310.39293f, 327},
      {303.78990f, 357},
      {292.52119f, 387},
      {287.96889f, 417},
      {294.44628f, 431.34491f}}},
    {"chain held near its bottom leans three quarters",
     PieceType::Chain,
     8,
     430,
     {{300, 56}, {294, 457}}},
};

class RopeTest : public testing::TestWithParam<WiggleCase>
{
protected:
    // Safe mode lives in the global gG, so it is switched off after every test and the safe-mode
    // test cannot carry into later swings.
    void TearDown() override { gG.mSafeMode = false; }

    // Loads a one-object level of the given type hanging from (300, 50) to (300, 457) and returns
    // it as a Rope, or nullptr unless exactly one object loaded; each caller asserts it is not
    // null.
    Rope* Load(int type)
    {
        std::string text = "GameObjectCount=1\nObject[1].id=" + std::to_string(type) +
            "\nObject[1].points=(300,50),(300,457)\n";
        mLevel.Load(text);
        return mLevel.Count() == 1 ? mLevel.At<Rope>(0) : nullptr;
    }

    PieceApp mApp;
    LoadedPieces mLevel;
};

TEST_P(RopeTest, WavesThroughTheControlPoints)
{
    const WiggleCase& c = GetParam();
    Rope* rope = Load(c.mType);
    ASSERT_NE(rope, nullptr);
    rope->GenerateWiggle(c.mAmount, Point(300, c.mHoldY));

    const TextureSpline& strip = rope->mSpline;
    // The count is checked first and fatally, so the loop below never indexes past either vector.
    ASSERT_EQ(strip.mPointsX.size(), c.mControls.size());
    for (size_t i = 0; i < c.mControls.size(); ++i)
    {
        EXPECT_NEAR(strip.mPointsX[i], c.mControls[i].mX, 1e-3f) << "point " << i;
        EXPECT_NEAR(strip.mPointsY[i], c.mControls[i].mY, 1e-3f) << "point " << i;
    }
    // This holds for the amount 0 case too: the swung strip is a curve even with no sideways
    // offset.
    EXPECT_FALSE(strip.mLinear) << "the swing is curved, also when it hangs straight";
    EXPECT_TRUE(rope->mGenerated);
}

INSTANTIATE_TEST_SUITE_P(Examples, RopeTest, testing::ValuesIn(kCases), CaseName<WiggleCase>);

TEST_F(RopeTest, TheSwingLeavesPointsBoundsAndPicksAlone)
{
    Rope* rope = Load(PieceType::Rope);
    ASSERT_NE(rope, nullptr);
    // These copies are taken before the swing, so any change GenerateWiggle makes to the loaded
    // points or bounds shows in the comparison.
    std::vector<Point> points = rope->mPoints;
    Rect bounds = rope->mBounds;
    rope->GenerateWiggle(30, Point(300, 200));
    EXPECT_EQ(rope->mPoints, points);
    EXPECT_EQ(rope->mBounds, bounds);
    // With amount 30 the strip swings, but picking still follows the straight loaded line: x 300
    // hits and 20 px to the side does not.
    EXPECT_TRUE(rope->Pick(300, 420)) << "picked where it hangs straight";
    EXPECT_FALSE(rope->Pick(320, 420)) << "not where the wave swings to";
}

TEST_F(RopeTest, SafeModeKeepsTheStripStraight)
{
    Rope* rope = Load(PieceType::Rope);
    ASSERT_NE(rope, nullptr);
    // This is set after Load, so the straight two-point strip made at loading already exists and
    // GenerateWiggle must leave it as it is.
    gG.mSafeMode = true;
    rope->GenerateWiggle(10, Point(300, 200));
    ASSERT_EQ(rope->mSpline.mPointsX.size(), 2u);
    EXPECT_TRUE(rope->mSpline.mLinear) << "still the straight strip made when it loaded";
}

TEST_F(RopeTest, AChainTipFollowsTheWavedLowerEnd)
{
    Rope* chain = Load(PieceType::Chain);
    ASSERT_NE(chain, nullptr);
    chain->GenerateWiggle(10, Point(300, 70));
    // This is the strip's last line; its midpoint must land on the chain example's last control
    // point, within a looser 0.01.
    const Line& last = chain->mSpline.mLines[chain->mSpline.mLineCount - 1];
    Point middle = (last.mStart + last.mEnd) * 0.5f;
    EXPECT_NEAR(middle.mX, 294.44628f, 0.01f);
    EXPECT_NEAR(middle.mY, 431.34491f, 0.01f);
}

TEST_F(RopeTest, ARopeMadeByCodeKeepsItsTextureShorter)
{
    // These are constructed directly rather than loaded from level text; the rope starts with
    // sizing -8 and the chain with 0.
    Rope rope;
    Chain chain;
    EXPECT_FLOAT_EQ(rope.mSizing, -8.0f);
    EXPECT_FLOAT_EQ(chain.mSizing, 0.0f);
    EXPECT_EQ(chain.mType, PieceType::Chain);
}

} // namespace
