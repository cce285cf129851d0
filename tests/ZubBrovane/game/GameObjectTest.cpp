// What every level piece does over time: the wobble of a struck girder dying away, cuts
// counting their updates, a new band cut replacing the old one, and ladders and walls
// removing themselves when their whole-piece cut has dissolved, whether drawn or not; pieces
// whose pictures are missing draw nothing and return; only the pieces that draw a strip hold
// one, sized to what they draw.
#include <gtest/gtest.h>

#include <string>

#include "PieceApp.h"
#include "ZubBrovaneApp.h"
#include "game/Girder.h"
#include "game/LevelFile.h"
#include "game/OldObjectManager.h"

namespace {

struct WobbleCase
{
    Point mBefore;
    Point mAfter;
};

TEST(GameObjectTest, WobbleShrinksAndSettles)
{
    const WobbleCase cases[] = {
        {{5, -0.1f}, {4.5f, 0}},
        {{0, -0.5f}, {0, -0.45f}},
        {{0.12f, 0.111f}, {0.108f, 0}},
        {{-20, 20}, {-18, 18}},
    };
    for (const WobbleCase& c : cases)
    {
        Girder girder;
        girder.mWobble = c.mBefore;
        girder.Update();
        EXPECT_NEAR(girder.mWobble.mX, c.mAfter.mX, 1e-6f) << c.mBefore.mX;
        EXPECT_NEAR(girder.mWobble.mY, c.mAfter.mY, 1e-6f) << c.mBefore.mY;
    }
}

TEST(GameObjectTest, CutsCountTheirUpdatesAndANewCutReplacesTheOld)
{
    Girder girder;
    girder.Disintegrate2(Rect(1, 2, 3, 4));
    for (int i = 0; i < 7; ++i)
        girder.Update();
    EXPECT_EQ(girder.mDisintegrate2.mTicks, 7);
    EXPECT_FALSE(girder.mDisintegrate1.mActive);
    EXPECT_EQ(girder.mDisintegratedTicks, 0) << "no whole cut yet";

    girder.Disintegrate2(Rect(10, 20, 30, 40));
    EXPECT_EQ(girder.mDisintegrate2.mTicks, 0);
    EXPECT_EQ(girder.mDisintegrate2.mRect, Rect(10, 20, 30, 40));
    girder.mDisintegrated = true;
    for (int i = 0; i < 80; ++i)
        girder.Update();
    EXPECT_EQ(girder.mDisintegratedTicks, 80) << "counts on after the dissolve is over";
    EXPECT_FALSE(girder.mKilled) << "a girder is never removed by a cut";
}

class WholeCutTest : public testing::TestWithParam<int>
{
protected:
    PieceApp mApp;
    LoadedPieces mLevel;
};

TEST_P(WholeCutTest, ALadderOrWallGoesInTheFiftiethUpdateAfterItsCut)
{
    std::string text = "GameObjectCount=2\nObject[1].id=" + std::to_string(GetParam()) +
        "\nObject[1].points=(100,100),(100,300)\nObject[2].id=0\n"
        "Object[2].points=(0,400),(800,400)\n";
    mLevel.Load(text);
    ASSERT_EQ(mLevel.Count(), 2);
    GameObject* piece = mLevel.At(0);
    piece->mDisintegrated = true;
    for (int update = 1; update < GameObject::kDissolveTicks; ++update)
        mLevel.mPieces.Update();
    EXPECT_EQ(mLevel.mPieces.mList.Find(piece), 0) << "still dissolving after 49 updates";
    mLevel.mPieces.Update();
    EXPECT_EQ(mLevel.Count(), 1) << "gone after 50, without a frame drawn";
}

INSTANTIATE_TEST_SUITE_P(LadderAndWall, WholeCutTest,
                         testing::Values(int(PieceType::Ladder), int(PieceType::Wall)));

// A missing picture loads as an empty sprite of no size; the tile loops of walls and
// ladders must not step by nothing forever.
TEST(GameObjectTest, PiecesWithoutTheirPicturesDrawNothingAndReturn)
{
    ZubBrovaneApp app;
    gApp = &app;
    const std::string text =
        "GameObjectCount=6\nObject[1].id=0\nObject[1].points=(0,100),(800,100)\n"
        "Object[2].id=1\nObject[2].points=(100,100),(100,300)\n"
        "Object[3].id=2\nObject[3].points=(200,100),(200,300)\n"
        "Object[4].id=3\nObject[4].points=(300,100),(300,300)\n"
        "Object[5].id=4\nObject[5].points=(400,100),(400,300)\n"
        "Object[6].id=5\nObject[6].points=(500,100)\n";
    OldObjectManager pieces;
    testing::internal::CaptureStderr();
    LevelFile::LoadText("missing pictures", text.data(), int(text.size()), pieces);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(pieces.mList.mCount, 6);
    pieces.Draw();
    pieces.Free();
    gApp = nullptr;
}

// Bombs are made by the score while a board runs: a piece must not carry a strip it never
// draws, and one that draws holds the vertices of its own strip and no more.
TEST(GameObjectTest, OnlyPiecesThatDrawAStripHoldOneSizedToIt)
{
    PieceApp app;
    LoadedPieces pieces;
    pieces.Load("GameObjectCount=6\nObject[1].id=0\nObject[1].points=(0,100),(400,150),(800,100)\n"
                "Object[2].id=1\nObject[2].points=(100,100),(100,300)\n"
                "Object[3].id=2\nObject[3].points=(200,100),(200,300)\n"
                "Object[4].id=3\nObject[4].points=(300,100),(300,300)\n"
                "Object[5].id=4\nObject[5].points=(400,100),(400,300)\n"
                "Object[6].id=5\nObject[6].points=(500,100)\n");
    ASSERT_EQ(pieces.Count(), 6);
    for (int i = 0; i < pieces.Count(); ++i)
    {
        const GameObject& piece = *pieces.At(i);
        const TextureSpline& strip = piece.mSpline;
        SCOPED_TRACE("piece type " + std::to_string(piece.mType));
        if (piece.mType == PieceType::Wall || piece.mType == PieceType::Bomb)
        {
            EXPECT_EQ(strip.mLines.capacity(), 0u);
            EXPECT_EQ(strip.mVertexBuffer.mCount, 0);
            continue;
        }
        ASSERT_GE(strip.mLineCount, 2);
        EXPECT_EQ(strip.mVertexBuffer.mCount, strip.mVertexCount);
        EXPECT_LE(strip.mLines.capacity(), 2 * size_t(strip.mLineCount));
    }
}

} // namespace
