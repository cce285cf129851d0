// Rope wigglers: how long the swing of a rope or chain taken by the hero lasts, that it ends
// by straightening the rope, and that the hero makes no second one for a rope still swinging.
#include <gtest/gtest.h>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/GameObject.h"
#include "game/Rope.h"
#include "game/RopeWiggler.h"
#include "game/ZubBrovane.h"

namespace {

class RopeWigglerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        mHarness.Step();
        mHero = mHarness.Hero();
        mHarness.PlaceHero(Point(380.0f, 200.0f));
        mRope = mHarness.mBoard->PickGameObject(400, 200).mRope;
        ASSERT_NE(mRope, nullptr);
    }

    // Updates until the hero's wiggler is gone.
    int Lifetime()
    {
        int updates = 0;
        while (mHero->mWiggler && updates < 1000)
        {
            mHarness.Step();
            ++updates;
        }
        return updates;
    }

    // A floor for the hero to stand on beside the rope.
    BoardHarness mHarness{LevelText(
        {{PieceType::Rope, "(400,100),(400,500)"}, {PieceType::Girder, "(0,230),(800,230)"}})};
    ZubBrovane* mHero = nullptr;
    Rope* mRope = nullptr;
};

struct LifetimeCase
{
    float mAmount;
    int mUpdates;
};

TEST_F(RopeWigglerTest, ASwingShrinksFivePercentAnUpdateAndEndsBelowAPixel)
{
    const LifetimeCase cases[] = {{10.0f, 45}, {-10.0f, 45}, {20.0f, 59}, {5.0f, 32}, {0.0f, 1}};
    for (const LifetimeCase& c : cases)
    {
        mHero->mWiggler = new RopeWiggler(mHero, mRope, c.mAmount);
        mHero->mEffects += mHero->mWiggler;
        EXPECT_EQ(Lifetime(), c.mUpdates) << "amount " << c.mAmount;
    }
}

TEST_F(RopeWigglerTest, ARopeTakenFromTheSideSwingsAwayFromTheHeldSide)
{
    struct SideCase
    {
        const char* mHeld;
        float mAmount;
    };
    const SideCase cases[] = {{"R", -10.0f}, {"L", 10.0f}, {"", 0.0f}};
    for (const SideCase& c : cases)
    {
        mHarness.PlaceHero(Point(380.0f, 200.0f));
        mHero->mControls.Clear();
        mHero->mControls.mHeld[Control::Right] = c.mHeld[0] == 'R';
        mHero->mControls.mHeld[Control::Left] = c.mHeld[0] == 'L';
        mHero->GoRopeMode(mRope, true);
        ASSERT_NE(mHero->mWiggler, nullptr);
        EXPECT_EQ(mHero->mWiggler->mAmount, c.mAmount) << c.mHeld;
        EXPECT_EQ(mHero->mWiggler->mRope, mRope);
        Lifetime();
    }
}

TEST_F(RopeWigglerTest, TheSameRopeTakenAgainWhileItSwingsGetsNoSecondWiggler)
{
    mHero->mControls.mHeld[Control::Right] = true;
    mHero->GoRopeMode(mRope, true);
    RopeWiggler* first = mHero->mWiggler;
    mHarness.Run(5);
    mHero->GoRopeMode(mRope, true);
    EXPECT_EQ(mHero->mWiggler, first);
    EXPECT_EQ(mHero->mEffects.mList.mCount, 1);
}

} // namespace
