// Board 6: the two riders turn anticlockwise on the wheel, level, 78 px long and centred on its
// circle of radius 130; the spin rises from 0.35 towards 1.0 while one is ridden and falls back
// when left alone; the rider is carried with his girder; each keyed bomb springs its trap, and
// the second bomb keyed to the wheel's ladder fires nothing; a level without riders still plays.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "OwnLevel.h"
#include "boards/Board_Orbital.h"
#include "core/Math.h"
#include "effects/Animator_DisintegratorBeam.h"
#include "game/BoardId.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

// Degrees are turned into radians with this to place a rider on its circle.
constexpr float kPi = 3.14159265358979f;

// Wraps a harness for the Orbital board with seed 1. With a board maker it builds the board from
// that maker and an empty level name, as the own-level test needs; without one it loads the board
// by its id.
struct Orbital
{
    explicit Orbital(BoardHarness::BoardMaker make = nullptr)
        : h(make ? BoardHarness("", 1, make) : BoardHarness(BoardId::Orbital, 1))
    {}

    Board_Orbital& B() const { return *static_cast<Board_Orbital*>(h.mBoard); }
    // Each sprung trap adds one disintegrator beam to the front effects, so this count is the
    // number of traps fired.
    int Beams() const
    {
        return int(ObjectsOfKind<Animator_DisintegratorBeam>(B().mFrontEffects.mList).size());
    }
    // The hero landed on a rider, in play.
    ZubBrovane* RideOn(int rider)
    {
        // Drops the hero 30 px above the rider's midpoint and steps at most 20 updates until he
        // stands on it. If he never lands, the expectation fails but the hero is still returned.
        EXPECT_TRUE(h.ArriveHero());
        const Girder& g = *B().mRiders[rider];
        const Point middle = (g.mPoints[0] + g.mPoints[1]) / 2.0f;
        h.PlaceHero(middle - Point(0.0f, 30.0f));
        // Marked as having moved, so the hero counts as in play.
        h.Hero()->mHasMoved = true;
        for (int i = 0; i < 20 && h.Hero()->mStandingOn != &g; ++i)
            h.Step();
        EXPECT_EQ(h.Hero()->mStandingOn, &g) << "he landed on the rider";
        return h.Hero();
    }

    BoardHarness h;
};

// The girder's drawn centre, halfway between its two end points.
Point Middle(const Girder& g)
{
    return (g.mPoints[0] + g.mPoints[1]) / 2.0f;
}

// The centre of the girder's collision bounds, which the carried-rider test follows instead of the
// end points.
Point BoundsCentre(const Girder& g)
{
    return Point(g.mBounds.mX + g.mBounds.mWidth / 2.0f, g.mBounds.mY + g.mBounds.mHeight / 2.0f);
}

TEST(Board_Orbital, IsBuiltWithItsRidersFacingEachOtherAcrossTheWheel)
{
    Orbital o;
    Board_Orbital& b = o.B();
    EXPECT_STREQ(b.Name(), "ROUND AROUND");
    EXPECT_EQ(b.mHeroStart, Point(400.0f, 330.0f));
    ASSERT_NE(b.mRiders[0], nullptr);
    ASSERT_NE(b.mRiders[1], nullptr);
    EXPECT_NE(b.mRiders[0], b.mRiders[1]);
    // The riders start opposite each other on the wheel: the first at 90 degrees, right of the
    // hub, and the second at 270, left of it.
    EXPECT_EQ(b.mAngles[0], 90.0f);
    EXPECT_EQ(b.mAngles[1], 270.0f);
    EXPECT_EQ(b.mSpin, 0.35f);
    EXPECT_EQ(b.mBackground.mWidth, 800) << "its background";
    ASSERT_TRUE(o.h.ArriveHero());
    EXPECT_NEAR(o.h.Hero()->mPos.mY, 330.0f, 1.0f) << "he lands on the hub where he arrived";
}

struct OrbitCase
{
    int mUpdates;
    // Where the first rider is on the wheel after them, in degrees.
    float mAngle;
};

TEST(Board_Orbital, TheRidersTurnLevelOnTheirCircleAtTheRestSpin)
{
    // The first rider loses 0.35 degrees an update and wraps into [0, 360). After 258 updates, 90
    // - 90.3 = -0.3 reads 359.7; after 1029, 90 - 360.15 wraps to 89.85.
    const OrbitCase cases[] = {{1, 89.65f},   {100, 55.0f},  {257, 0.05f},
                               {258, 359.7f}, {600, 240.0f}, {1029, 89.85f}};
    for (const OrbitCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mUpdates << " updates");
        Orbital o;
        Board_Orbital& b = o.B();
        // The hero arrives on the hub and stays there.
        o.h.Run(c.mUpdates);
        for (const Girder* rider : b.mRiders)
            ASSERT_NE(o.h.Hero()->mStandingOn, rider) << "nobody rides";
        EXPECT_NEAR(b.mAngles[0], c.mAngle, 0.01f);
        // The second rider stays exactly half a turn behind the first.
        EXPECT_NEAR(b.mAngles[1], std::fmod(c.mAngle + 180.0f, 360.0f), 0.01f);
        for (int i = 0; i < Board_Orbital::kRiderCount; ++i)
        {
            const Girder& g = *b.mRiders[i];
            const float a = b.mAngles[i] * kPi / 180.0f;
            // The wheel's centre is (400, 374) with radius 130, and 0 degrees is at the top. So at
            // 90 the midpoint is (530, 374), and falling angles move it anticlockwise on the
            // screen.
            const Point onCircle(400.0f + 130.0f * std::sin(a), 374.0f - 130.0f * std::cos(a));
            EXPECT_NEAR(Middle(g).mX, onCircle.mX, 0.01f) << "rider " << i;
            EXPECT_NEAR(Middle(g).mY, onCircle.mY, 0.01f) << "rider " << i;
            EXPECT_EQ(g.mPoints[0].mY, g.mPoints[1].mY) << "rider " << i << " stays level";
            // The first point is the right end, 78 px to the right of the second.
            EXPECT_FLOAT_EQ(g.mPoints[0].mX - g.mPoints[1].mX, 78.0f) << "rider " << i;
            // Picking at the drawn midpoint must find the same girder, so its collision moves with
            // its picture.
            EXPECT_EQ(o.h.mBoard->PickGameObject(int(onCircle.mX), int(onCircle.mY)).mGirder, &g)
                << "rider " << i << " is solid where it is drawn";
        }
    }
}

// How many updates the hero rides, how many he then leaves the wheel alone, and the spin expected
// after both.
struct SpinCase
{
    int mRidden;
    int mLeftAlone;
    float mSpin;
};

TEST(Board_Orbital, TheSpinRisesWhileARiderIsRiddenAndFallsBackWhenLeftAlone)
{
    // The spin gains 0.01 per ridden update: 64 updates take it from 0.35 to 0.99, and 300 still
    // read 0.99. Left alone it drops 0.01 per update, so 30 updates give 0.69 and 64 bring it back
    // to 0.35, where it stays.
    const SpinCase cases[] = {
        {1, 0, 0.36f},   {10, 0, 0.45f},   {64, 0, 0.99f},   {300, 0, 0.99f},
        {300, 1, 0.98f}, {300, 30, 0.69f}, {300, 64, 0.35f}, {300, 200, 0.35f},
    };
    for (const SpinCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mRidden << " ridden, " << c.mLeftAlone << " alone");
        Orbital o;
        Board_Orbital& b = o.B();
        ZubBrovane* hero = o.RideOn(0);
        // Counted from rest, as if he had landed in the update before.
        b.mSpin = Board_Orbital::kRestSpin;
        for (int i = 0; i < c.mRidden; ++i)
        {
            o.h.Step();
            ASSERT_EQ(hero->mStandingOn, b.mRiders[0]) << "still riding after " << i;
            EXPECT_LE(b.mSpin, 1.0f);
        }
        // Off the wheel: he stands still on the hub far from it.
        o.h.PlaceHero(Point(400.0f, 320.0f));
        for (int i = 0; i < c.mLeftAlone; ++i)
            o.h.Step();
        EXPECT_NEAR(b.mSpin, c.mSpin, 0.0005f);
    }
}

TEST(Board_Orbital, ARiderIsCarriedRoundWithHisGirder)
{
    for (int rider : {0, 1})
    {
        SCOPED_TRACE(rider);
        Orbital o;
        Board_Orbital& b = o.B();
        ZubBrovane* hero = o.RideOn(rider);
        const Girder& g = *b.mRiders[rider];
        // Settled on it.
        o.h.Run(20);
        // The gap from the girder's bounds centre to the hero must hold while it turns: within 0.1
        // px across and 1 px up and down.
        const Point offset = BoundsCentre(g) - hero->mPos;
        const Point start = hero->mPos;
        o.h.Run(150);
        EXPECT_EQ(hero->mStandingOn, &g);
        EXPECT_NEAR((BoundsCentre(g) - hero->mPos).mX, offset.mX, 0.1f);
        EXPECT_NEAR((BoundsCentre(g) - hero->mPos).mY, offset.mY, 1.0f);
        // In 150 updates at rising spin the girder sweeps far enough that a hero left behind could
        // not stay within 100 px of where he started.
        EXPECT_GT(gMath.Distance(start.mX, start.mY, hero->mPos.mX, hero->mPos.mY), 100.0f)
            << "he went round with it";
        // The hero pointer is unchanged, so he was not killed and replaced.
        EXPECT_EQ(o.h.Hero(), hero) << "and lived";
    }
}

struct TrapCase
{
    Point mBomb;
    // A point of the piece that goes, and whether it is a ladder or a girder.
    Point mCut;
    bool mLadder;
    // A point of the same girder beside a band cut, which stays.
    Point mStays;
};

TEST(Board_Orbital, EachKeyedBombCutsThePieceItsBeamPointsAt)
{
    // A stays point of (-1, -1) marks a case with no part of the piece to check is left.
    const Point none(-1.0f, -1.0f);
    // The ladder traps come in left and right pairs. Both bombs at y 426 cut the wheel's ladder at
    // (400, 169). The two top bombs each cut a band of the top girder, at x 320 or 480, while its
    // middle at x 400 remains.
    const TrapCase cases[] = {
        {{494, 244}, {646, 240}, true, none},     {{304, 244}, {152, 240}, true, none},
        {{775, 489}, {737, 355}, true, none},     {{23, 489}, {60, 355}, true, none},
        {{686, 169}, {723, 53}, true, none},      {{113, 169}, {74, 53}, true, none},
        {{268, 426}, {400, 169}, true, none},     {{530, 426}, {400, 169}, true, none},
        {{275, 65}, {320, 92}, false, {400, 92}}, {{523, 64}, {480, 92}, false, {400, 92}},
    };
    for (const TrapCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mBomb.mX << "," << c.mBomb.mY);
        Orbital o;
        Board& b = o.B();
        // Looks for a ladder or a girder at a point, as the case names.
        const auto there = [&](Point at) { return c.mLadder ? LadderAt(b, at) : GirderAt(b, at); };
        ASSERT_TRUE(there(c.mCut));
        TakeBombAt(b, c.mBomb);
        EXPECT_FALSE(there(c.mCut));
        // Exactly one beam shows the trap firing.
        EXPECT_EQ(o.Beams(), 1);
        if (c.mStays != none)
        {
            EXPECT_TRUE(there(c.mStays)) << "only the band is cut";
        }
    }
}

TEST(Board_Orbital, TheSecondBombKeyedToTheWheelsLadderFiresNothing)
{
    for (bool leftFirst : {true, false})
    {
        SCOPED_TRACE(leftFirst ? "left first" : "right first");
        Orbital o;
        Board& b = o.B();
        const Point left(268.0f, 426.0f), right(530.0f, 426.0f);
        TakeBombAt(b, leftFirst ? left : right);
        EXPECT_EQ(o.Beams(), 1);
        // The ladder is already gone, so whichever of the pair is taken second adds no beam.
        TakeBombAt(b, leftFirst ? right : left);
        EXPECT_EQ(o.Beams(), 1);
        EXPECT_FALSE(LadderAt(b, Point(400.0f, 169.0f)));
    }
}

TEST(Board_Orbital, OtherBombsSpringNoTrap)
{
    Orbital o;
    Board& b = o.B();
    for (Point at : {Point(700.0f, 340.0f), Point(100.0f, 340.0f), Point(760.0f, 37.0f)})
        TakeBombAt(b, at);
    EXPECT_EQ(o.Beams(), 0);
    // These ladders are ones that keyed bombs cut, so finding them intact shows these bombs set
    // off nothing.
    for (Point ladder : {Point(646.0f, 240.0f), Point(400.0f, 169.0f), Point(737.0f, 355.0f)})
        EXPECT_TRUE(LadderAt(b, ladder));
}

TEST(Board_Orbital, ALevelWithoutARiderTurnsTheOtherAndPlaysOn)
{
    struct Case
    {
        const char* mName;
        std::string mLevel;
        bool mFirst;
        bool mSecond;
    };
    const std::string floor = "(100,430),(700,430)";
    // A rider is recognised as a level girder 78 px long at y 374, right end first. Its midpoint
    // is where the wheel puts a rider at 90 degrees (530) or at 270 degrees (270). The floor keeps
    // the hero from falling.
    const Case cases[] = {
        {"no riders", LevelText({{PieceType::Girder, floor}}), false, false},
        {"only the first",
         LevelText({{PieceType::Girder, floor}, {PieceType::Girder, "(569,374),(491,374)"}}), true,
         false},
        {"only the second",
         LevelText({{PieceType::Girder, floor}, {PieceType::Girder, "(309,374),(231,374)"}}), false,
         true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        OwnLevel level(BoardId::Orbital, c.mLevel);
        Orbital o(level.Maker());
        Board_Orbital& b = o.B();
        EXPECT_EQ(b.mRiders[0] != nullptr, c.mFirst);
        EXPECT_EQ(b.mRiders[1] != nullptr, c.mSecond);
        const size_t said = level.mErrors.find("orbital.dat");
        // A rider missing from the level is reported with the level file's name; with both present
        // nothing is said.
        EXPECT_EQ(said != std::string::npos, !(c.mFirst && c.mSecond)) << level.mErrors;
        ASSERT_TRUE(o.h.ArriveHero());
        // Walking right for 100 updates must leave the hero alive on a board with riders missing.
        o.h.Run(100, "R");
        EXPECT_NE(o.h.Hero(), nullptr);
        for (int i = 0; i < Board_Orbital::kRiderCount; ++i)
            if (b.mRiders[i])
            {
                // A rider found in the level starts at y 374, so being elsewhere after the run
                // shows it turned.
                EXPECT_NE(b.mRiders[i]->mPoints[0].mY, 374.0f) << "rider " << i << " turns";
            }
    }
}

} // namespace
