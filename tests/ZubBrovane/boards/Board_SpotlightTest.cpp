// Board 19 on its own level: its lights loaded, the dark laid out around the hero, around his
// ship while he rides it and around nothing without him, and around each dart; each dart made
// 130 px off the page beyond the edge it enters by. Its darts are timed with the other boards'
// in DartSpawnerTest; the dark is laid out in SpotlightLayoutTest and drawn in
// TwistedBoardsDrawTest.
#include <gtest/gtest.h>

#include <set>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "actors/SmartDart.h"
#include "boards/Board_Spotlight.h"
#include "game/ZubBrovane.h"

namespace {

Board* Make(Game* game)
{
    return new Board_Spotlight(game);
}

struct Spotlight
{
    explicit Spotlight(int seed = 1) : mHarness(LevelText({}), seed, Make) {}
    Board_Spotlight& B() const { return *static_cast<Board_Spotlight*>(mHarness.mBoard); }

    BoardHarness mHarness;
};

TEST(Board_Spotlight, ItsLightsAreLoadedTheImagesKeepingTheLight)
{
    Spotlight s;
    Board_Spotlight& b = s.B();
    EXPECT_STREQ(b.Name(), "SPOTLIGHT");
    EXPECT_EQ(b.mHeroStart, Point(50.0f, 450.0f));
    EXPECT_EQ(b.mHeroLight.mWidth, 256);
    EXPECT_EQ(b.mDartLights.mCount, 4);
    EXPECT_EQ(b.mDartLightImage.mWidth, 4 * 128);
    // The pictures are dark at their corners, the images hold the light there: none.
    ASSERT_TRUE(b.mHeroLightImage.HasPixels());
    EXPECT_EQ(b.mHeroLightImage.PixelAt(0, 0)[3], 0);
    EXPECT_EQ(b.mHeroLightImage.PixelAt(128, 128)[3], 255) << "the light is full at the middle";
    EXPECT_EQ(b.mDartLightImage.PixelAt(0, 0)[3], 0);
}

TEST(Board_Spotlight, TheLightFollowsTheShipUntilTheHeroIsPresentAndNothingWithoutHim)
{
    Spotlight s;
    Board_Spotlight& b = s.B();
    EXPECT_FALSE(b.Scene().mHasHero);
    s.mHarness.Step();
    ZubBrovane* hero = s.mHarness.Hero();
    ASSERT_NE(hero, nullptr);
    int riding = 0;
    for (int i = 0; i < 400 && !hero->mPresent; ++i)
    {
        const SpotlightScene scene = b.Scene();
        EXPECT_TRUE(scene.mHasHero);
        EXPECT_EQ(scene.mCentre, hero->mShipPos) << "update " << i;
        ++riding;
        s.mHarness.Step();
    }
    EXPECT_GT(riding, 10);
    ASSERT_TRUE(hero->mPresent);
    s.mHarness.Run(5);
    EXPECT_EQ(b.Scene().mCentre, hero->mPos);
    EXPECT_EQ(SpotlightLayout::Of(b.Scene()).mHero,
              Rect(hero->mPos.mX - 127.0f, hero->mPos.mY - 127.0f, 254.0f, 254.0f));
}

TEST(Board_Spotlight, EveryDartGivesALightAndStarts130PxOffThePage)
{
    std::set<int> edges;
    for (int seed = 1; seed < 40 && edges.size() < 3; ++seed)
    {
        Spotlight s(seed);
        Board_Spotlight& b = s.B();
        s.mHarness.Run(399);
        ASSERT_TRUE(ObjectsOfKind<SmartDart>(b.mActors.mList).empty());
        s.mHarness.Step();
        std::vector<SmartDart*> darts = ObjectsOfKind<SmartDart>(b.mActors.mList);
        ASSERT_EQ(darts.size(), 1u) << "seed " << seed;
        const SmartDart& dart = *darts[0];
        const Point at = dart.mPos;
        const Point v = dart.mVelocity;
        // Made in the 400th update, after the actors' update: it has not moved yet.
        const Point made = v.mX > 0.0f ? Point(-130.0f, at.mY)
            : v.mX < 0.0f              ? Point(930.0f, at.mY)
            : v.mY > 0.0f              ? Point(at.mX, -130.0f)
                                       : Point(at.mX, 654.0f);
        EXPECT_EQ(at, made) << "moving " << v.mX << "," << v.mY;
        edges.insert(v.mX > 0.0f ? 0 : v.mX < 0.0f ? 1 : v.mY > 0.0f ? 2 : 3);
        const SpotlightScene scene = b.Scene();
        ASSERT_EQ(scene.mDarts.size(), 1u);
        EXPECT_EQ(scene.mDarts[0].mPos, at);
        EXPECT_EQ(scene.mDarts[0].mVelocity, v);
    }
    // The hero arrives at the left, and darts keep out of his side strip.
    EXPECT_EQ(edges, (std::set<int>{1, 2, 3})) << "darts from every other edge";
}

} // namespace
