// Board 38: the rays end at the nearest wall edge in their way (800 px out with none), with
// sparks where they are cut and the impact hum while one is; they turn half a degree an update,
// a quarter under slow motion, and burn only a hero in play whom no wall shelters; the hum has
// no user left once the board has gone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "boards/Board_Turrets.h"
#include "core/Math.h"
#include "effects/Animator_Sprite.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "ui/GadgetManager.h"

namespace {

constexpr int kGirder = 0;
constexpr int kWall = 4;
// A sound without a file still has its channel, so the hum counts its users.
constexpr const char* kSilentSound = "no such sound";
const Point kTurret(Board_Turrets::kTurretX, Board_Turrets::kTurretY);

// The board without its own level, whose walls would stop the rays.
Board* Make(Game* game)
{
    Board* board = new Board_Turrets(game);
    board->mPieces.Free();
    return board;
}

// The board on a level of its own: a floor at 300 right across and the given pieces.
struct RayRoom
{
    explicit RayRoom(std::vector<LevelRecord> pieces = {})
        : mHarness(Level(std::move(pieces)), 1, Make)
    {
        mHarness.mApp.mSoundDeathRayImpact.Load(kSilentSound, 0);
        mHarness.mApp.mLoopDeathRayImpact.Setup(&mHarness.mApp.mSoundDeathRayImpact);
        B().FindWallEdges();
        B().mHeroStart = Point(600.0f, 250.0f);
    }
    static std::string Level(std::vector<LevelRecord> pieces)
    {
        pieces.push_back({kGirder, "(0,300),(800,300)"});
        return LevelText(pieces);
    }
    Board_Turrets& B() const { return *static_cast<Board_Turrets*>(mHarness.mBoard); }
    // The first ray turned to point at `at` in the next update.
    void AimAt(Point at, bool slow = false)
    {
        const Point d = at - kTurret;
        const float degrees = gMath.ToDegrees(std::atan2(d.mX, -d.mY));
        B().mRayAngle = degrees - (slow ? Board_Turrets::kSlowTurn : Board_Turrets::kTurn);
    }
    // A hero standing on the floor at x, in play.
    ZubBrovane& HeroAt(float x)
    {
        EXPECT_TRUE(mHarness.ArriveHero());
        ZubBrovane& hero = *mHarness.Hero();
        mHarness.PlaceHero(Point(x, 271.5f));
        mHarness.Run(5);
        hero.mHasMoved = true;
        return hero;
    }
    AudioLooper& Hum() const { return mHarness.mApp.mLoopDeathRayImpact; }

    BoardHarness mHarness;
};

struct CutCase
{
    const char* mName;
    std::vector<LevelRecord> mWalls;
    Point mDirection;
    bool mCut;
    Point mEnd;
};

TEST(Board_Turrets, ARayEndsAtTheNearestWallEdgeInItsWayOr800PxOut)
{
    const float diagonal = std::sqrt(0.5f);
    // Walls are 16 px wide, 8 px either side of their x.
    const CutCase cases[] = {
        {"no wall at all", {}, Point(0, -1), false, Point(400, -580)},
        {"a wall behind the turret",
         {{kWall, "(200,150),(200,290)"}},
         Point(1, 0),
         false,
         Point(1200, 220)},
        {"a wall's left side",
         {{kWall, "(500,150),(500,290)"}},
         Point(1, 0),
         true,
         Point(492, 220)},
        {"a wall's right side",
         {{kWall, "(200,150),(200,290)"}},
         Point(-1, 0),
         true,
         Point(208, 220)},
        {"a wall's top", {{kWall, "(400,250),(400,290)"}}, Point(0, 1), true, Point(400, 250)},
        {"a wall's bottom", {{kWall, "(400,100),(400,180)"}}, Point(0, -1), true, Point(400, 180)},
        {"the nearer of two walls, listed farther first",
         {{kWall, "(650,150),(650,290)"}, {kWall, "(520,150),(520,290)"}},
         Point(1, 0),
         true,
         Point(512, 220)},
        {"a wall's top corner",
         {{kWall, "(509,321),(509,400)"}},
         Point(diagonal, diagonal),
         true,
         Point(501, 321)},
        {"a wall's bottom corner",
         {{kWall, "(509,250),(509,321)"}},
         Point(diagonal, diagonal),
         true,
         Point(501, 321)},
        {"just past a wall's bottom corner",
         {{kWall, "(509,250),(509,318)"}},
         Point(diagonal, diagonal),
         false,
         Point(400 + 800 * diagonal, 220 + 800 * diagonal)},
        {"a wall with one point stops nothing",
         {{kWall, "(500,220)"}},
         Point(1, 0),
         false,
         Point(1200, 220)},
    };
    for (const CutCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        RayRoom room(c.mWalls);
        const Board_Turrets::RayEnd end = room.B().CutRay(c.mDirection);
        EXPECT_EQ(end.mCut, c.mCut);
        EXPECT_NEAR(end.mEnd.mX, c.mEnd.mX, 0.01f);
        EXPECT_NEAR(end.mEnd.mY, c.mEnd.mY, 0.01f);
    }
}

TEST(Board_Turrets, TheRaysTurnHalfADegreeAnUpdateAndAQuarterUnderSlowMotion)
{
    for (const bool slow : {false, true})
    {
        SCOPED_TRACE(slow ? "slow motion" : "normal");
        RayRoom room;
        room.mHarness.mGame->mSlowMotion = slow;
        room.B().mRayAngle = 90.0f;
        room.mHarness.Run(10);
        EXPECT_FLOAT_EQ(room.B().mRayAngle, slow ? 92.5f : 95.0f);
        // The second ray points the opposite way, both from the turret.
        const Point first = room.B().mRays[0].mEnd - kTurret;
        const Point second = room.B().mRays[1].mEnd - kTurret;
        EXPECT_EQ(room.B().mRays[1].mStart, kTurret);
        EXPECT_NEAR(first.mX, -second.mX, 0.01f);
        EXPECT_NEAR(first.mY, -second.mY, 0.01f);
    }
}

struct BurnCase
{
    const char* mName;
    void (*mMake)(ZubBrovane&);
    std::vector<LevelRecord> mWalls;
    bool mBurnt;
};

TEST(Board_Turrets, ARayBurnsOnlyAHeroInPlayWhomNoWallShelters)
{
    const BurnCase cases[] = {
        {"in play, in the open", [](ZubBrovane&) {}, {}, true},
        {"energizing", [](ZubBrovane& h) { h.GoEnergizeMode(); }, {}, false},
        {"not moved yet", [](ZubBrovane& h) { h.mHasMoved = false; }, {}, false},
        {"hidden", [](ZubBrovane& h) { h.mPresent = false; }, {}, false},
        {"behind a wall", [](ZubBrovane&) {}, {{kWall, "(520,150),(520,290)"}}, false},
        {"in front of a wall", [](ZubBrovane&) {}, {{kWall, "(650,150),(650,290)"}}, true},
    };
    for (const BurnCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        RayRoom room(c.mWalls);
        ZubBrovane& hero = room.HeroAt(600.0f);
        c.mMake(hero);
        const int mode = hero.mMode;
        room.AimAt(hero.mPos);
        room.mHarness.Step();
        EXPECT_EQ(hero.mMode == HeroMode::Dying && hero.mDeathType == DeathType::DeathRay, c.mBurnt)
            << "mode " << hero.mMode;
        if (!c.mBurnt)
        {
            EXPECT_EQ(hero.mMode, mode);
        }
    }
}

TEST(Board_Turrets, ARayBurnsTheHeroWithinHisOutlineUnderSlowMotionToo)
{
    struct Case
    {
        const char* mName;
        // How far above his middle the ray passes where he stands; he is 22 px tall each way.
        float mAbove;
        bool mSlow;
        bool mBurnt;
    };
    const Case cases[] = {
        {"through his middle", 0.0f, false, true},
        {"over his shoulder", 18.0f, false, true},
        {"over his head", 26.0f, false, false},
        {"through his middle, slow motion", 0.0f, true, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        RayRoom room;
        ZubBrovane& hero = room.HeroAt(600.0f);
        room.mHarness.mGame->mSlowMotion = c.mSlow;
        room.AimAt(hero.mPos - Point(0.0f, c.mAbove), c.mSlow);
        room.mHarness.Step();
        EXPECT_EQ(hero.mMode == HeroMode::Dying, c.mBurnt) << "mode " << hero.mMode;
    }
}

TEST(Board_Turrets, ACutRaySparksAndHumsUntilNoneIsCutAndTheHumEndsWithTheBoard)
{
    RayRoom room({{kWall, "(500,150),(500,290)"}});
    Board_Turrets& board = room.B();
    room.AimAt(Point(600.0f, 220.0f));
    room.mHarness.Step();
    ASSERT_TRUE(board.CutRay(Point(1, 0)).mCut);
    EXPECT_EQ(room.Hum().mUsers, 1);
    int sparks = 0;
    for (Animator_Sprite* spark : ObjectsOfKind<Animator_Sprite>(board.mBackEffects.mList))
    {
        if (spark->mSprite != &room.mHarness.mApp.mExhaust)
            continue;
        ++sparks;
        EXPECT_LE(gMath.Distance(spark->mPos.mX, spark->mPos.mY, 492.0f, 220.0f), 3.01f);
    }
    EXPECT_EQ(sparks, 1) << "one spark at the one cut ray's end";
    room.mHarness.Run(5);
    EXPECT_EQ(room.Hum().mUsers, 1) << "one user however long a ray stays cut";
    // Pointing up and down, past the wall's top and below its bottom: nothing is cut.
    board.mRayAngle = 0.0f;
    room.mHarness.Step();
    EXPECT_EQ(room.Hum().mUsers, 0);
    room.AimAt(Point(600.0f, 220.0f));
    room.mHarness.Step();
    ASSERT_EQ(room.Hum().mUsers, 1);
    Game& game = *room.mHarness.mGame;
    game.mBoard->Kill();
    game.mBoard = nullptr;
    game.mChildren->Cleanup();
    EXPECT_EQ(room.Hum().mUsers, 0);
}

} // namespace
