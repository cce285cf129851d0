// Board 20: each bomb but one brings down the first girder above it that has not fallen, by
// its first and last points; the rubble falls ever faster, never lands on itself, smashes on
// the girder under it or vanishes below the board; it crushes and carries a hero under its
// edge and pays one close call, ten updates later, to a hero who only just got clear.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "actors/Rubble.h"
#include "boards/Board_RubbleRouser.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

constexpr int kGirder = 0;
constexpr int kBomb = 5;
// The hero stands with his centre this far above the girder under him.
constexpr float kStanding = 28.5f;

Board* Make(Game* game)
{
    Board* board = new Board_RubbleRouser(game);
    board->mPieces.Free();
    return board;
}

// The board on a floor at 500 with a gap at its right, a ledge where the hero arrives and the
// given pieces.
struct RubbleRoom
{
    explicit RubbleRoom(std::vector<LevelRecord> pieces)
        : mHarness(Level(std::move(pieces)), 1, Make)
    {}
    static std::string Level(std::vector<LevelRecord> pieces)
    {
        pieces.push_back({kGirder, "(0,500),(600,500)"});
        pieces.push_back({kGirder, "(0,436),(60,436)"});
        return LevelText(pieces);
    }
    Board_RubbleRouser& B() const { return *static_cast<Board_RubbleRouser*>(mHarness.mBoard); }
    // The level's pieces of one kind, in level order.
    std::vector<GameObject*> Pieces(int type) const
    {
        std::vector<GameObject*> found;
        for (GameObject* piece : ObjectsOfKind<GameObject>(B().mPieces.mList))
            if (piece->mType == type && !piece->mKilled)
                found.push_back(piece);
        return found;
    }
    std::vector<Rubble*> Falling() const { return ObjectsOfKind<Rubble>(B().mFrontEffects.mList); }
    ZubBrovane& HeroAt(float x)
    {
        EXPECT_TRUE(mHarness.ArriveHero());
        mHarness.PlaceHero(Point(x, 500.0f - kStanding));
        mHarness.Run(3);
        mHarness.Hero()->mHasMoved = true;
        return *mHarness.Hero();
    }

    BoardHarness mHarness;
};

TEST(Board_RubbleRouser, EachBombBringsDownTheFirstGirderAboveItThatHasNotFallen)
{
    struct Case
    {
        const char* mName;
        Point mBomb;
        // Girders already fallen, by their index among the test's girders.
        std::vector<int> mFallen;
        // The girder that falls; -1 for none.
        int mFalls;
    };
    // Girder 0 at 380 and girder 1 at 300 over x 150 to 250; girder 2 at 300 over x 450 to
    // 550 of three points.
    const Case cases[] = {
        {"the nearer first", {200, 475}, {}, 0},
        {"then the one above it", {200, 475}, {0}, 1},
        {"none once both fell", {200, 475}, {0, 1}, -1},
        {"none over open sky", {350, 475}, {}, -1},
        {"a girder of three points", {500, 475}, {}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        RubbleRoom room({{kGirder, "(150,380),(250,380)"},
                         {kGirder, "(150,300),(250,300)"},
                         {kGirder, "(450,300),(500,296),(550,300)"}});
        const std::vector<GameObject*> girders = room.Pieces(kGirder);
        for (const int fallen : c.mFallen)
            room.B().mRubbled.push_back(girders[size_t(fallen)]);
        GameObject* expected = c.mFalls < 0 ? nullptr : girders[size_t(c.mFalls)];
        EXPECT_EQ(room.B().GirderAbove(c.mBomb), expected);
    }
}

TEST(Board_RubbleRouser, TakingABombDropsItsGirderButTheQuietBombDropsNothing)
{
    struct Case
    {
        const char* mName;
        std::string mBomb;
        bool mDrops;
    };
    const Case cases[] = {
        {"a bomb under a girder", "(300,324)", true},
        {"the quiet bomb", "(399,324)", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        RubbleRoom room(
            {{kGirder, "(250,349),(450,349)"}, {kGirder, "(250,200),(450,200)"}, {kBomb, c.mBomb}});
        auto* bomb = static_cast<Bomb*>(room.Pieces(kBomb).front());
        room.B().TakeBomb(bomb);
        EXPECT_EQ(room.Falling().size(), c.mDrops ? 1u : 0u);
        EXPECT_EQ(room.B().mRubbled.size(), c.mDrops ? 1u : 0u);
        EXPECT_EQ(room.B().mFlashColor.mAlpha, c.mDrops ? 0.5f : 0.0f);
    }
}

TEST(Board_RubbleRouser, RubbleFallsByItsEndsFasterEachUpdateAndSmashesOnTheGirderUnderIt)
{
    RubbleRoom room({{kGirder, "(400,300),(450,305),(500,300)"}});
    GameObject* girder = room.Pieces(kGirder).front();
    auto* rubble = new Rubble(&room.B(), girder);
    room.B().mFrontEffects += rubble;
    EXPECT_EQ(rubble->mEnds[0], Point(400, 300)) << "its first point";
    EXPECT_EQ(rubble->mEnds[1], Point(500, 300)) << "and its last";
    room.mHarness.Run(10);
    // 0.1, 0.25, 0.4, ... : ten updates of speed rising by 0.15.
    EXPECT_NEAR(rubble->mCentre.mY, 300.0f + 10 * 0.1f + 45 * 0.15f, 0.01f);
    ASSERT_EQ(girder->mPoints.size(), 2u) << "a straight piece from here on";
    EXPECT_GT(girder->mPoints[0].mX, girder->mPoints[1].mX) << "the right-hand end first";
    const float slope = (girder->mPoints[0].mY - girder->mPoints[1].mY) /
        (girder->mPoints[0].mX - girder->mPoints[1].mX);
    EXPECT_NEAR(std::fabs(slope), std::tan(10 * 0.2f * 3.14159265f / 180.0f), 0.001f)
        << "turned by the spin each update";
    room.mHarness.Run(60);
    EXPECT_TRUE(room.Falling().empty()) << "smashed on the floor";
    EXPECT_TRUE(room.Pieces(kGirder).size() == 2u) << "its girder gone, the floor and ledge kept";
}

TEST(Board_RubbleRouser, RubbleNeverLandsOnItselfAndVanishesBelowTheBoard)
{
    // Over the gap at the floor's right-hand end.
    RubbleRoom room({{kGirder, "(650,300),(750,300)"}});
    GameObject* girder = room.Pieces(kGirder).front();
    auto* rubble = new Rubble(&room.B(), girder);
    room.B().mFrontEffects += rubble;
    room.mHarness.Step();
    ASSERT_EQ(room.Falling().size(), 1u) << "not landed on its own girder";
    // 0.075 px per update squared: past 540 within 80 updates.
    int updates = 1;
    while (!room.Falling().empty() && updates < 200)
    {
        room.mHarness.Step();
        ++updates;
    }
    EXPECT_LT(updates, 80);
    EXPECT_EQ(room.Pieces(kGirder).size(), 2u) << "its girder gone with it";
    EXPECT_EQ(room.B().mShakeTicks, 0) << "no smash";
}

struct CrushCase
{
    const char* mName;
    // The hero's distance from the middle of a girder 100 px long.
    float mAside;
    bool mCrushed;
    int mBonuses;
};

TEST(Board_RubbleRouser, RubbleCrushesAndCarriesAHeroUnderItAndPaysAHeroJustClearOnce)
{
    // The edge crushes 10 px short of its ends and calls a close call up to 10 px past them;
    // the hero is 5 px wide either way.
    const CrushCase cases[] = {
        {"under its middle", 0.0f, true, 0},
        {"under its end", 40.0f, true, 0},
        {"just clear", 50.0f, false, 1},
        {"clear", 70.0f, false, 0},
    };
    for (const CrushCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        RubbleRoom room({{kGirder, "(250,380),(350,380)"}});
        ZubBrovane& hero = room.HeroAt(300.0f + c.mAside);
        Game& game = *room.mHarness.mGame;
        const int bonuses = game.mBonusCount;
        GameObject* girder = room.Pieces(kGirder).front();
        room.B().mFrontEffects += new Rubble(&room.B(), girder);
        float heroY = hero.mPos.mY;
        bool rode = false;
        for (int i = 0; i < 80 && !room.Falling().empty(); ++i)
        {
            room.mHarness.Step();
            if (room.Falling().empty() || !room.Falling().front()->mCarrying)
                continue;
            // Riding down: never falling faster than the rubble.
            rode = true;
            EXPECT_GE(hero.mPos.mY, heroY);
            heroY = hero.mPos.mY;
        }
        EXPECT_EQ(rode, c.mCrushed);
        room.mHarness.Run(12);
        EXPECT_EQ(!room.B().mFlawless, c.mCrushed) << "a crushed hero is lost";
        EXPECT_EQ(game.mBonusCount - bonuses, c.mBonuses);
    }
}

TEST(Board_RubbleRouser, TwoNearMissesPayOneBonusTenUpdatesOnAndNoneToAHeroOutOfPlay)
{
    for (const bool inPlay : {true, false})
    {
        SCOPED_TRACE(inPlay ? "in play" : "out of play");
        RubbleRoom room({});
        ZubBrovane& hero = room.HeroAt(300.0f);
        Game& game = *room.mHarness.mGame;
        const int bonuses = game.mBonusCount;
        room.B().CloseCall();
        room.mHarness.Run(5);
        room.B().CloseCall();
        room.mHarness.Run(4);
        EXPECT_EQ(game.mBonusCount, bonuses) << "not yet";
        if (!inPlay)
            hero.DeathByFalling(false);
        room.mHarness.Step();
        EXPECT_EQ(game.mBonusCount - bonuses, inPlay ? 1 : 0);
        room.mHarness.Run(20);
        EXPECT_EQ(game.mBonusCount - bonuses, inPlay ? 1 : 0) << "only one";
    }
}

} // namespace
