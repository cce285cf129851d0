// Energy bolts: the cannon fires the saucer board's bolt or the other boards' bolt from its
// muzzle along its aim; a bolt flies six steps an update, leaves a spark at each, sinks very
// slowly and dies where it leaves the playfield.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "actors/EBolt.h"
#include "game/Board.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

// The bolts among the board's actors.
std::vector<EBolt*> Bolts(Board* board)
{
    return ObjectsOfKind<EBolt>(board->mActors.mList);
}

struct CannonCase
{
    const char* mName;
    int mFacing;
    const char* mAim; // the control held with Jump: "U" up, "D" down, "" level
    int mTarget;
    bool mSaucerBolt;
    Point mMuzzle;    // from his position after the recoil
    Point mDirection; // before scaling to 3 px a step
};

TEST(EBolt, TheCannonFiresFromItsMuzzleAlongItsAimTheBoltOfTheBoard)
{
    const CannonCase cases[] = {
        {"level, right, saucers", 1, "", BoltTarget::Saucers, true, Point(21.0f, -10.0f),
         Point(1.0f, 0.0f)},
        {"up, right, no targets", 1, "U", BoltTarget::None, false, Point(20.0f, -20.0f),
         Point(22.0f, -13.0f)},
        {"down, left, mothership", 0, "D", BoltTarget::Mothership, false, Point(-22.0f, 5.0f),
         Point(-9.0f, 6.0f)},
    };
    for (const CannonCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        BoardHarness h(LevelText({{PieceType::Girder, "(100,500),(700,500)"}}));
        h.mBoard->mHeroStart = Point(400.0f, 470.0f);
        h.mBoard->mBoltTarget = c.mTarget;
        ASSERT_TRUE(h.ArriveHero());
        ZubBrovane* hero = h.Hero();
        hero->mHasCannon = true;
        hero->mFacing = c.mFacing;
        std::string held = std::string("J") + c.mAim;
        for (int i = 0; i < 80 && Bolts(h.mBoard).empty(); ++i)
            h.Step(held);
        std::vector<EBolt*> bolts = Bolts(h.mBoard);
        ASSERT_EQ(bolts.size(), 1u);
        EBolt* bolt = bolts[0];
        EXPECT_EQ(dynamic_cast<EBolt2*>(bolt) == nullptr, c.mSaucerBolt);
        // Fired within the hero's update, the bolt had its first update in the same pass.
        Point velocity = c.mDirection.Unit() * 3.0f;
        EXPECT_NEAR(bolt->mVelocity.mX, velocity.mX, 1e-4f);
        EXPECT_NEAR(bolt->mVelocity.mY, velocity.mY + EBolt::kSink, 1e-4f);
        Point start = hero->mPos + c.mMuzzle;
        EXPECT_NEAR(bolt->mPos.mX, start.mX + 6.0f * velocity.mX, 1e-3f);
        EXPECT_NEAR(bolt->mPos.mY, start.mY + 6.0f * velocity.mY, 1e-3f);
    }
}

TEST(EBolt, ABoltFliesSixStepsAnUpdateWithASparkEachAndDiesLeavingThePlayfield)
{
    BoardHarness h(LevelText({}));
    Board* board = h.mBoard;
    auto* bolt = new EBolt(board, Point(400.0f, 100.0f), Point(0.0f, -3.0f));
    board->mActors += bolt;
    int sparks = board->mFrontEffects.mList.mCount;
    h.Run(5);
    ASSERT_EQ(Bolts(board).size(), 1u);
    // 30 steps of 3 px up, less the sink: 6 x 0.003 x (0 + 1 + 2 + 3 + 4).
    EXPECT_NEAR(bolt->mPos.mY, 10.18f, 0.001f);
    EXPECT_EQ(board->mFrontEffects.mList.mCount - sparks, 30);
    // Its 34th step takes it above the top: three more sparks, then it is gone.
    h.Step();
    EXPECT_TRUE(Bolts(board).empty());
    EXPECT_EQ(board->mFrontEffects.mList.mCount - sparks, 33);
}

TEST(EBolt, AStraightShotCurvesDownVerySlowly)
{
    BoardHarness h(LevelText({}));
    auto* bolt = new EBolt(h.mBoard, Point(100.0f, 200.0f), Point(3.0f, 0.0f));
    h.mBoard->mActors += bolt;
    h.Run(10);
    EXPECT_NEAR(bolt->mVelocity.mY, 0.03f, 1e-6f);
    // Steps of update k drop k times the sink: 6 x 0.003 x (0 + 1 + ... + 9).
    EXPECT_NEAR(bolt->mPos.mY, 200.0f + 6.0f * 0.003f * 45.0f, 1e-3f);
    EXPECT_NEAR(bolt->mPos.mX, 280.0f, 1e-3f);
}

} // namespace
