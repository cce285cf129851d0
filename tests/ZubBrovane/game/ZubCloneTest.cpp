// The clone: it moves in four updates of six, remembers a bomb it passes once, turns at the
// end of a girder, leaves a ladder at its end, passes over a ladder it has just declined,
// and shoots only at a hero in play, level with it, in front of it and away from his start.
#include <gtest/gtest.h>

#include <vector>

#include "BoardHarness.h"
#include "game/Board.h"
#include "game/Bomb.h"
#include "game/Ladder.h"
#include "game/ZubBrovane.h"
#include "game/ZubClone.h"

namespace {

// This is the hero's spot, where y 296.5 is the standing height on the girder laid at y 325;
// SteerAt uses it when no other spot is given.
const Point kHeroAt(600.0f, 296.5f);

// A floor from x 100 to 700 whose walkers stand at y 296.5, a ladder up from it at x 200,
// the hero in play at (600, 296.5) and a clone walking on the floor, owned by the board.
struct CloneScene
{
    CloneScene()
        : h(LevelText({{PieceType::Girder, "(100,325),(700,325)"},
                       {PieceType::Ladder, "(200,180),(200,325)"}}))
    {
        h.Step();
        h.PlaceHero(kHeroAt);
        hero = h.Hero();
        // After five updates holding R the hero is put back at kHeroAt, so every test starts with
        // him at a known spot.
        h.Run(5, "R");
        hero->mPos = kHeroAt;
        clone = new ZubClone();
        clone->mBoard = h.mBoard;
        clone->mMode = HeroMode::Walk;
        h.mBoard->mActors += clone;
    }

    // The clone's steering at a spot, facing one way, with the hero at another.
    void SteerAt(Point at, int facing, Point heroAt = kHeroAt)
    {
        hero->mPos = heroAt;
        clone->mPos = at;
        clone->mFacing = facing;
        // The heading follows the facing: 1 gives (1, 0) and any other value gives (-1, 0);
        // GetControls then fills the clone's controls from this state.
        clone->mHeading = Point(facing == 1 ? 1.0f : -1.0f, 0.0f);
        clone->GetControls();
    }

    // A shot is a pressed Jump together with the held direction the clone faces; Jump with the
    // other direction does not count.
    bool Shoots() const
    {
        return clone->mControls.Pressed(Control::Jump) &&
            clone->mControls.Held(clone->mFacing == 1 ? Control::Right : Control::Left);
    }

    BoardHarness h;
    ZubBrovane* hero = nullptr;
    ZubClone* clone = nullptr;
};

TEST(ZubClone, IsOnTheBoardAtOnceAndNeverCollectsBombs)
{
    ZubClone clone;
    EXPECT_TRUE(clone.mPresent);
    EXPECT_TRUE(clone.mIsClone);
    EXPECT_EQ(clone.mShotPitch, 1.25f);
    EXPECT_EQ(clone.mID, ActorID::Hero);
}

TEST(ZubClone, MovesInFourUpdatesOfSix)
{
    CloneScene s;
    // The clone is jumping with a downward speed, so each update in which it moves shows as a
    // change of y.
    s.clone->mMode = HeroMode::Jump;
    s.clone->mPos = Point(650.0f, 0.0f);
    s.clone->mVelocityY = 1.0f;
    std::vector<int> moved;
    for (int i = 0; i < 12; ++i)
    {
        float y = s.clone->mPos.mY;
        s.h.Step();
        if (s.clone->mPos.mY != y)
            moved.push_back(s.h.mApp.mUpdateCount % 6);
    }
    // Twelve updates are two cycles of six; four moves in each gives eight, and phases 1 and 5 are
    // the ones skipped.
    ASSERT_EQ(moved.size(), 8u) << "two thirds of the updates";
    for (int count : moved)
        EXPECT_TRUE(count == 0 || count == 2 || count == 3 || count == 4) << count;
}

TEST(ZubClone, RemembersABombItPassesOnce)
{
    CloneScene s;
    Bomb first, second;
    s.clone->PassoverBomb(&first);
    EXPECT_EQ(s.clone->mLastPassed, &first);
    EXPECT_EQ(s.clone->mMemoryTicks, ZubClone::kBombMemory);
    // The memory is lowered to 10 so that a reset to kBombMemory on the second pass would show.
    s.clone->mMemoryTicks = 10;
    s.clone->PassoverBomb(&first);
    EXPECT_EQ(s.clone->mMemoryTicks, 10) << "passing it again changes nothing";
    s.clone->PassoverBomb(&second);
    EXPECT_EQ(s.clone->mLastPassed, &second);
    EXPECT_EQ(s.clone->mMemoryTicks, ZubClone::kBombMemory);
}

struct ShotCase
{
    const char* mName;
    Point mClone;
    int mFacing;
    Point mHero;
    bool mShoots;
};

TEST(ZubClone, ShootsOnlyAtAHeroInFrontOnItsLevel)
{
    const Point hero = kHeroAt;
    // The hero stands at x 600: from 559 facing right he is 41 px ahead and is shot, but from 560
    // (40 px) he is not. Vertically, 296.5 - 257.6 = 38.9 px is close enough, while 40 px is not.
    // With the start at x 400, a hero 49 px from it is spared and one 51 px from it is shot.
    const ShotCase cases[] = {
        {"41 px ahead", {559.0f, 296.5f}, 1, hero, true},
        {"40 px ahead", {560.0f, 296.5f}, 1, hero, false},
        {"behind him", {559.0f, 296.5f}, 0, hero, false},
        {"41 px ahead to the left", {641.0f, 296.5f}, 0, hero, true},
        {"39 px above", {500.0f, 257.6f}, 1, hero, true},
        {"40 px above", {500.0f, 256.5f}, 1, hero, false},
        {"a hero near his start", {300.0f, 296.5f}, 1, {449.0f, 296.5f}, false},
        {"a hero just away from his start", {300.0f, 296.5f}, 1, {451.0f, 296.5f}, true},
    };
    for (const ShotCase& c : cases)
    {
        // A fresh scene is built for each case, so no case's controls or memory carry into the
        // next.
        CloneScene s;
        s.h.mBoard->mHeroStart = Point(400.0f, 296.5f);
        s.SteerAt(c.mClone, c.mFacing, c.mHero);
        EXPECT_EQ(s.Shoots(), c.mShoots) << c.mName;
    }
}

TEST(ZubClone, NeverShootsAtAHeroNotInPlay)
{
    CloneScene s;
    // In Energize mode the clone holds its fire even 100 px ahead on the hero's level; once the
    // hero is back in Walk, turning hunting off by itself also stops the shot.
    s.hero->mMode = HeroMode::Energize;
    s.SteerAt({500.0f, 296.5f}, 1);
    EXPECT_FALSE(s.Shoots());
    s.clone->mHunts = false;
    s.hero->mMode = HeroMode::Walk;
    s.SteerAt({500.0f, 296.5f}, 1);
    EXPECT_FALSE(s.Shoots()) << "a clone that does not hunt";
}

TEST(ZubClone, TurnsAtTheEndOfAGirderAfterBeingToldToWalkOn)
{
    CloneScene s;
    s.clone->mHunts = false;
    // At x 690 the clone is 10 px from the girder's end at 700: this update still holds Right but
    // turns the heading to -1, and the next update holds Left.
    s.SteerAt({690.0f, 296.5f}, 1);
    EXPECT_TRUE(s.clone->mControls.Held(Control::Right)) << "told to walk the old way";
    EXPECT_EQ(s.clone->mHeading.mX, -1.0f);
    s.clone->GetControls();
    EXPECT_TRUE(s.clone->mControls.Held(Control::Left));
}

TEST(ZubClone, PassesOverALadderItHasJustDeclined)
{
    CloneScene s;
    s.clone->mHunts = false;
    Ladder* ladder = s.h.mBoard->PickGameObject(200, 296).mLadder;
    ASSERT_NE(ladder, nullptr);
    // The ladder is put in the clone's memory as if just declined; with 100 ticks left, twenty
    // steerings at its foot never hold Up.
    s.clone->mLastPassed = ladder;
    s.clone->mMemoryTicks = 100;
    for (int i = 0; i < 20; ++i)
    {
        s.SteerAt({200.0f, 296.5f}, 1);
        EXPECT_FALSE(s.clone->mControls.Held(Control::Up));
    }
}

TEST(ZubClone, GetsOffALadderAtItsEndAndRemembersIt)
{
    CloneScene s;
    s.clone->mHunts = false;
    Ladder* ladder = s.h.mBoard->PickGameObject(200, 296).mLadder;
    // The clone is climbing (heading y -1) at y 250, below the ladder's top at y 180, so Up stays
    // held.
    s.clone->mMode = HeroMode::Ladder;
    s.clone->mLadder = ladder;
    s.clone->mHeading = Point(1.0f, -1.0f);
    s.clone->mPos = Point(200.0f, 250.0f);
    s.clone->GetControls();
    EXPECT_TRUE(s.clone->mControls.Held(Control::Up)) << "rungs above";
    // At y 150, above the top, the clone steps off: it walks, drops the ladder, remembers it for
    // kLeftLadderMemory and holds the way its heading's x points.
    s.clone->mPos = Point(200.0f, 150.0f);
    s.clone->GetControls();
    EXPECT_EQ(s.clone->mMode, HeroMode::Walk) << "no rungs above";
    EXPECT_EQ(s.clone->mLastPassed, ladder);
    EXPECT_EQ(s.clone->mLadder, nullptr);
    EXPECT_EQ(s.clone->mMemoryTicks, ZubClone::kLeftLadderMemory);
    EXPECT_TRUE(
        s.clone->mControls.Held(s.clone->mHeading.mX > 0.0f ? Control::Right : Control::Left));
}

} // namespace
