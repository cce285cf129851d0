// Board 10 on its own level: a piece mirrors about the middle of the page, a girder's points
// listed again from left to right; two mirrors give back every piece of the level exactly;
// each take mirrors the hero and the ladder he climbs from, with the force's sound, a white
// flash, sparkles and a ring; the bombs stay takeable where the mirror put them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "SoundPlays.h"
#include "boards/Board_MysteriousForces.h"
#include "effects/Animator_Sprite.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/Girder.h"
#include "game/Ladder.h"
#include "game/ZubBrovane.h"

namespace {

Board* Make(Game* game)
{
    return new Board_MysteriousForces(game);
}

struct Mirror
{
    explicit Mirror(int seed = 1) : mHarness(LevelText({}), seed, Make) {}
    Board_MysteriousForces& B() const
    {
        return *static_cast<Board_MysteriousForces*>(mHarness.mBoard);
    }
    std::vector<GameObject*> Pieces() const { return ObjectsOfKind<GameObject>(B().mPieces.mList); }

    BoardHarness mHarness;
};

struct PieceCase
{
    const char* mName;
    GameObject* mPiece;
    std::vector<Point> mPoints;
    std::vector<Point> mMirrored;
};

TEST(Board_MysteriousForces, APieceMirrorsAboutTheMiddleAGirderStillListedLeftToRight)
{
    Mirror m;
    const PieceCase cases[] = {
        {"straight girder",
         new Girder(),
         {Point(100, 300), Point(300, 300)},
         {Point(500, 300), Point(700, 300)}},
        {"bent girder",
         new Girder(),
         {Point(50, 200), Point(150, 240), Point(390, 260)},
         {Point(410, 260), Point(650, 240), Point(750, 200)}},
        {"girder across the middle",
         new Girder(),
         {Point(350, 100), Point(500, 100)},
         {Point(300, 100), Point(450, 100)}},
        {"ladder, top first",
         new Ladder(),
         {Point(120, 87), Point(120, 200)},
         {Point(680, 87), Point(680, 200)}},
        {"bomb", new Bomb(), {Point(120.5f, 50)}, {Point(679.5f, 50)}},
    };
    for (const PieceCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::unique_ptr<GameObject> piece(c.mPiece);
        piece->mPoints = c.mPoints;
        piece->Generate();
        Board_MysteriousForces::MirrorPiece(*piece);
        EXPECT_EQ(piece->mPoints, c.mMirrored);
        if (auto* bomb = dynamic_cast<Bomb*>(piece.get()))
        {
            EXPECT_EQ(bomb->mPos, c.mMirrored.front()) << "the bomb's place moves with it";
        }
    }
}

TEST(Board_MysteriousForces, TwoMirrorsGiveBackEveryPieceOfTheLevelExactly)
{
    Mirror m;
    struct Kept
    {
        std::vector<Point> mPoints;
        Rect mBounds;
    };
    std::vector<Kept> before;
    for (GameObject* piece : m.Pieces())
        before.push_back({piece->mPoints, piece->mBounds});
    ASSERT_GT(before.size(), 20u);
    m.B().MirrorLevel();
    int moved = 0;
    for (size_t i = 0; i < before.size(); ++i)
        moved += m.Pieces()[i]->mPoints != before[i].mPoints;
    EXPECT_GT(moved, 20) << "the level is not its own mirror image";
    m.B().MirrorLevel();
    const std::vector<GameObject*> after = m.Pieces();
    ASSERT_EQ(after.size(), before.size());
    for (size_t i = 0; i < after.size(); ++i)
    {
        EXPECT_EQ(after[i]->mPoints, before[i].mPoints) << "piece " << i;
        EXPECT_EQ(after[i]->mBounds, before[i].mBounds) << "piece " << i;
    }
}

TEST(Board_MysteriousForces, ATakeMirrorsTheHeroUnderAFlashWithSparklesARingAndTheForce)
{
    Mirror m;
    ASSERT_TRUE(m.mHarness.ArriveHero());
    ZubBrovane& hero = *m.mHarness.Hero();
    hero.mPos.mX = 120.0f;
    hero.mFacing = 0;
    AudibleGame audible;
    SoundPlays force(m.mHarness.mApp.mSoundTheForce, "sounds\\theforce");
    TakeBombAt(m.B(), Point(440.0f, 50.0f));
    EXPECT_EQ(hero.mPos.mX, 680.0f);
    EXPECT_EQ(hero.mFacing, 0) << "he still faces the way he did";
    EXPECT_EQ(force.Count(), 1);
    EXPECT_EQ(m.B().mFlashColor, Color(1.0f, 1.0f, 1.0f, 1.0f));
    int sparkles = 0;
    int rings = 0;
    for (Animator_Sprite* effect : ObjectsOfKind<Animator_Sprite>(m.B().mBackEffects.mList))
    {
        sparkles += effect->mSprite == &m.mHarness.mApp.mGlareLight;
        if (effect->mSprite != &m.mHarness.mApp.mBlastOutline)
            continue;
        ++rings;
        EXPECT_EQ(effect->mPos, Point(400.0f, 300.0f));
    }
    EXPECT_EQ(sparkles, 50);
    EXPECT_EQ(rings, 1);
}

TEST(Board_MysteriousForces, AClimbingHeroStaysOnTheMirroredLadder)
{
    Mirror m;
    ASSERT_TRUE(m.mHarness.ArriveHero());
    // Up the ladder from the long left floor to the top, half way.
    m.mHarness.PlaceHero(Point(300.0f, 150.0f));
    m.mHarness.Run(20);
    m.mHarness.Run(30, "U");
    ZubBrovane& hero = *m.mHarness.Hero();
    ASSERT_EQ(hero.mMode, HeroMode::Ladder);
    const float y = hero.mPos.mY;
    TakeBombAt(m.B(), Point(440.0f, 50.0f));
    EXPECT_EQ(hero.mLadderAnchor.mX, 500.0f);
    m.mHarness.Run(30, "U");
    EXPECT_EQ(hero.mMode, HeroMode::Ladder);
    EXPECT_NEAR(hero.mPos.mX, 500.0f, 1.0f);
    EXPECT_LT(hero.mPos.mY, y - 20.0f) << "he climbs on";
}

TEST(Board_MysteriousForces, BombsStayTakeableWhereTheMirrorPutThem)
{
    Mirror m;
    ASSERT_TRUE(m.mHarness.ArriveHero());
    // The first take by walking to it; the bomb of the top floor lies to the right of his
    // arrival.
    m.mHarness.Run(40, "R");
    ASSERT_EQ(m.mHarness.mGame->mScore, 100);
    EXPECT_EQ(BombAt(m.B(), Point(440.0f, 50.0f)), nullptr);
    // The bomb at the left end of the long left floor is at the right now.
    ASSERT_NE(BombAt(m.B(), Point(700.0f, 155.0f)), nullptr);
    EXPECT_EQ(BombAt(m.B(), Point(100.0f, 155.0f)), nullptr);
    m.mHarness.PlaceHero(Point(660.0f, 150.0f));
    m.mHarness.Run(40, "R");
    EXPECT_EQ(m.mHarness.mGame->mScore, 200);
}

} // namespace
