// Bombs over time: the blink all bombs share, the shrink after a take, the burning fuse with
// its glow and shake, and the explosion with its blast, smoke ring, shake and completion
// test; a bomb taken while burning never explodes.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "PieceApp.h"
#include "core/Random.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Game.h"

namespace {

// Each test gets a fresh board wired to the fixture's game, with the app pointing at that game.
class BombTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fixed seed makes the random blink phases the same on every run, so the checks for a
        // mix of on and off are stable.
        gRand.Seed(21);
        mApp->mGame = &mGame;
        mBoard = new Board(&mGame);
        mGame.mBoard = mBoard;
    }
    void TearDown() override
    {
        delete mBoard;
        mApp->mGame = nullptr;
    }

    // Builds a one-point bomb and generates it before the board holds it.
    Bomb* AddBomb(Point at)
    {
        auto* bomb = new Bomb();
        bomb->mPoints.push_back(at);
        bomb->Generate();
        mBoard->mPieces += bomb;
        return bomb;
    }
    // One update of the application's free objects (the blink) and of the board's pieces.
    void Step(int updates = 1)
    {
        for (int i = 0; i < updates; ++i)
        {
            mApp->mObjects.Update();
            mBoard->mPieces.Update();
        }
    }
    // Find gives a negative index when the bomb is no longer in the board's list.
    bool Holds(Bomb* bomb) const { return mBoard->mPieces.mList.Find(bomb) >= 0; }
    std::vector<Animator_Sprite*> FrontEffects() const
    {
        std::vector<Animator_Sprite*> effects;
        // Effects are copied in list order, so index 0 is the first effect added.
        for (int i = 0; i < mBoard->mFrontEffects.mList.mCount; ++i)
            effects.push_back(static_cast<Animator_Sprite*>(mBoard->mFrontEffects.mList.mData[i]));
        return effects;
    }

    PieceApp mApp;
    Game mGame;
    Board* mBoard = nullptr;
};

TEST_F(BombTest, BombsMadeTogetherBlinkInStepEverySixtyUpdates)
{
    std::vector<Bomb*> bombs;
    for (int i = 0; i < 10; ++i)
        bombs.push_back(AddBomb(Point(50.0f * i, 100)));
    std::vector<bool> start;
    for (Bomb* bomb : bombs)
        start.push_back(bomb->mBlink.mOn);
    EXPECT_NE(std::count(start.begin(), start.end(), true), 0) << "phases are random";
    EXPECT_NE(std::count(start.begin(), start.end(), false), 0) << "phases are random";

    // With a period of 60, after update 60 flips is 1 and every bomb shows the opposite of its
    // start. At 120 flips is 2 % 2 = 0, so each bomb is back to its start; at 180 they flip again.
    // Between flips nothing changes.
    for (int update = 1; update <= 180; ++update)
    {
        Step();
        bool flipped = (update % Bomb::kBlinkPeriod) == 0;
        int flips = (update / Bomb::kBlinkPeriod) % 2;
        for (size_t i = 0; i < bombs.size(); ++i)
            ASSERT_EQ(bombs[i]->mBlink.mOn, start[i] != (flips == 1))
                << "bomb " << i << " at update " << update << (flipped ? " (a flip)" : "");
    }
}

TEST_F(BombTest, ATakenBombShrinksAwayInTwentyTwoUpdates)
{
    Bomb* taken = AddBomb(Point(100, 100));
    AddBomb(Point(200, 100));
    taken->mTaken = true;
    Step(21);
    ASSERT_TRUE(Holds(taken));
    // The scale is multiplied by 0.9 each update, so after 21 updates it is about 0.109; the 22nd
    // update removes the bomb.
    EXPECT_NEAR(taken->mScale, std::pow(0.9f, 21), 1e-5f);
    EXPECT_EQ(mBoard->GetBombCount(), 2) << "counted until it has shrunk away";
    EXPECT_EQ(mBoard->GetLiveBombCount(), 1);
    Step();
    EXPECT_FALSE(Holds(taken));
    EXPECT_EQ(mBoard->GetBombCount(), 1);
}

TEST_F(BombTest, AHiddenBombOnlyGoesOnceTaken)
{
    Bomb* bomb = AddBomb(Point(100, 100));
    // A scale of 0 hides the bomb, but while untaken it stays held and does not grow. Once taken,
    // it goes in a single update.
    bomb->mScale = 0.0f;
    Step(50);
    EXPECT_TRUE(Holds(bomb));
    EXPECT_EQ(bomb->mScale, 0.0f);
    bomb->mTaken = true;
    Step();
    EXPECT_FALSE(Holds(bomb));
}

TEST(BombGlowTest, TheGlowRisesAsTheFuseRunsShort)
{
    struct GlowCase
    {
        int mFuse;
        std::optional<Color> mGlow;
        bool mShaking;
    };
    // By fuse: 0–74 glows red and shakes, 75–149 glows pink, 150–499 glows yellow, and 500 or more
    // has no glow. An unlit bomb never glows or shakes.
    const Color red(1, 0, 0, 0.75f), pink(1, 0.5f, 0.5f, 0.5f), yellow(1, 1, 0, 0.5f);
    const GlowCase cases[] = {
        {0, red, true},       {74, red, true},      {75, pink, false},          {149, pink, false},
        {150, yellow, false}, {499, yellow, false}, {500, std::nullopt, false},
    };
    for (const GlowCase& c : cases)
    {
        Bomb bomb;
        bomb.mFuseLit = true;
        bomb.mFuse = c.mFuse;
        EXPECT_EQ(bomb.Glow(), c.mGlow) << "fuse " << c.mFuse;
        EXPECT_EQ(bomb.Shaking(), c.mShaking) << "fuse " << c.mFuse;
        bomb.mFuseLit = false;
        EXPECT_EQ(bomb.Glow(), std::nullopt) << "unlit with fuse " << c.mFuse;
        EXPECT_FALSE(bomb.Shaking());
    }
}

TEST_F(BombTest, AFuseOfSeventyFiveGlowsRedAfterOneUpdateAndExplodesAfterSeventyFive)
{
    Bomb* bomb = AddBomb(Point(300, 200));
    AddBomb(Point(600, 200));
    bomb->mFuseLit = true;
    bomb->mFuse = 75;
    // At 75 the fuse is in the pink band; one update brings it to 74, which is red and shaking.
    EXPECT_FALSE(bomb->Shaking());
    Step();
    EXPECT_TRUE(bomb->Shaking());
    // After 74 updates the bomb is still held with no effects; the 75th update explodes it.
    Step(73);
    ASSERT_TRUE(Holds(bomb));
    EXPECT_TRUE(FrontEffects().empty());
    Step();
    EXPECT_FALSE(Holds(bomb));
    EXPECT_EQ(mBoard->mShakeTicks, Bomb::kBoardShake);
    EXPECT_EQ(FrontEffects().size(), 1u + 36u) << "a blast and a ring of 36 puffs";
    EXPECT_FALSE(mBoard->mComplete) << "another bomb is left";
}

TEST_F(BombTest, AFuseOfSixHundredShowsNoGlowForItsFirstHundredUpdates)
{
    Bomb* bomb = AddBomb(Point(300, 200));
    bomb->mFuseLit = true;
    // After 100 updates the fuse is at 500, with no glow; the 101st brings it to 499, which is
    // yellow, so the fuse drops by one per update.
    bomb->mFuse = 600;
    Step(100);
    EXPECT_EQ(bomb->Glow(), std::nullopt);
    Step();
    EXPECT_EQ(bomb->Glow(), Color(1, 1, 0, 0.5f));
}

TEST_F(BombTest, ABombTakenWhileBurningNeverExplodes)
{
    Bomb* bomb = AddBomb(Point(300, 200));
    bomb->mFuseLit = true;
    bomb->mFuse = 3;
    Step();
    bomb->mTaken = true;
    // Thirty updates cover both the fuse running out and the 22-update shrink, yet no blast or
    // shake appears.
    Step(30);
    EXPECT_FALSE(Holds(bomb));
    EXPECT_TRUE(FrontEffects().empty());
    EXPECT_EQ(mBoard->mShakeTicks, 0);
}

// Whether the bomb is sunk, and the puff count and fade step expected for its smoke ring.
struct RingCase
{
    bool mSunk;
    size_t mPuffs;
    float mFade;
};

class BombRingTest : public BombTest, public testing::WithParamInterface<RingCase>
{};

TEST_P(BombRingTest, TheExplosionLaysABlastAndARingOfSmoke)
{
    const RingCase& c = GetParam();
    const Point at(250, 300);
    Bomb* bomb = AddBomb(at);
    // A sunk bomb lays a smaller ring, 24 puffs, which fades ten times faster than the 36-puff
    // ring.
    bomb->mSunk = c.mSunk;
    bomb->mFuseLit = true;
    bomb->mFuse = 1;
    Step();
    EXPECT_TRUE(mBoard->mComplete) << "it was the last bomb";

    std::vector<Animator_Sprite*> effects = FrontEffects();
    ASSERT_EQ(effects.size(), 1 + c.mPuffs);
    Animator_Sprite* blast = effects[0];
    EXPECT_EQ(blast->mSprite, &mApp->mDisintegratorBlast);
    EXPECT_EQ(blast->mPos, at);
    EXPECT_FLOAT_EQ(blast->mScale, 3.0f);
    EXPECT_FLOAT_EQ(blast->mScaleStep, -0.1f);
    EXPECT_FLOAT_EQ(blast->mColor.mAlpha, 0.5f);
    for (size_t i = 1; i < effects.size(); ++i)
    {
        Animator_Sprite* puff = effects[i];
        EXPECT_EQ(puff->mSprite, &mApp->mExhaust);
        Point offset = puff->mPos - at;
        float distance = offset.Length();
        EXPECT_GE(distance, 5.0f - 1e-4f) << "puff " << i;
        EXPECT_LE(distance, 11.0f + 1e-4f) << "puff " << i;
        // Puffs are spaced 360/36 = 10 or 360/24 = 15 degrees apart, clockwise from straight up.
        // The direction is (sin, −cos), so puff 1 sits directly above the bomb.
        float angle = float((i - 1) * (360 / c.mPuffs));
        EXPECT_NEAR(offset.mX / distance, std::sin(angle * 3.14159265f / 180), 1e-4f) << i;
        EXPECT_NEAR(offset.mY / distance, -std::cos(angle * 3.14159265f / 180), 1e-4f) << i;
        // The x velocity is the offset divided by 20; for example, an offset of 8 gives 0.4.
        EXPECT_NEAR(puff->mVelocity.mX, offset.mX / 20, 1e-5f);
        EXPECT_FLOAT_EQ(puff->mAlphaStep, c.mFade);
        EXPECT_GE(puff->mScale, 0.8f);
        EXPECT_LE(puff->mScale, 1.6f);
        EXPECT_GE(puff->mAlpha, 0.3f);
        EXPECT_LE(puff->mAlpha, 0.8f);
        EXPECT_EQ(puff->mColorStep, Color(-0.005f, -0.01f, -0.02f, 0));
        EXPECT_EQ(puff->mFriction, Point(0.95f, 0.95f));
    }
}

INSTANTIATE_TEST_SUITE_P(Rings, BombRingTest,
                         testing::Values(RingCase{false, 36, 0.0025f}, RingCase{true, 24, 0.025f}));

TEST_F(BombTest, WithoutAGameAnExplosionOnlyRemovesTheBomb)
{
    // With no game attached, the explosion still removes the bomb but lays no effects and no
    // shake.
    mApp->mGame = nullptr;
    Bomb* bomb = AddBomb(Point(300, 200));
    bomb->mFuseLit = true;
    Step();
    EXPECT_FALSE(Holds(bomb));
    EXPECT_TRUE(FrontEffects().empty());
    EXPECT_EQ(mBoard->mShakeTicks, 0);
}

} // namespace
