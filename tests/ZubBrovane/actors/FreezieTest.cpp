// Freezies on an empty board: the chase turns at the edges of their sight across and along
// their line, ties going up and left; no heed of a hero out of play; the bounces just beyond
// the page, in silence; the turn sound for each turn after the hero, reversals too, and the
// hum every 100 updates; the catch at the reach of its ellipse, which freezes the hero and
// takes the freezie away.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BoardHarness.h"
#include "SoundPlays.h"
#include "actors/Freezie.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

const Point kAt(400.0f, 250.0f);

// A board with its hero in play, standing in the air out of harm's way, and one freezie the
// test holds and updates itself.
struct Hunt
{
    Hunt() : mHarness(LevelText({}))
    {
        mHarness.Step();
        mHarness.PlaceHero(Point(100.0f, 100.0f));
        Hero().mMode = HeroMode::Walk;
        Hero().mHasMoved = true;
        mFreezie->mBoard = mHarness.mBoard;
    }
    ZubBrovane& Hero() { return *mHarness.Hero(); }
    // The freezie standing still at `at`, heading `dir`, and the hero at `hero`.
    Freezie& Set(int dir, Point hero, Point at = kAt)
    {
        mFreezie->mSpeed = 0.0f;
        mFreezie->mMoveDir = dir;
        mFreezie->mPos = at;
        Hero().mPos = hero;
        return *mFreezie;
    }

    BoardHarness mHarness;
    std::unique_ptr<Freezie> mFreezie = std::make_unique<Freezie>();
};

const char* DirName(int dir)
{
    const char* names[] = {"up", "down", "right", "left"};
    return names[dir];
}

TEST(Freezie, ItTurnsTowardsAHeroInSightOfItsRowOrColumnAcrossItsLineFirst)
{
    struct ChaseCase
    {
        int mDir;
        Point mHeroOffset;
        int mTurnsTo;
    };
    const ChaseCase cases[] = {
        // Gliding sideways: his column at up to 10 px either side turns it towards him.
        {FreezieDir::Right, {10.0f, 100.0f}, FreezieDir::Down},
        {FreezieDir::Right, {-10.0f, 100.0f}, FreezieDir::Down},
        {FreezieDir::Right, {0.0f, -100.0f}, FreezieDir::Up},
        {FreezieDir::Left, {4.0f, -150.0f}, FreezieDir::Up},
        {FreezieDir::Right, {11.0f, 100.0f}, FreezieDir::Right},
        {FreezieDir::Right, {-11.0f, -100.0f}, FreezieDir::Right},
        // ... then his row, which may turn it back.
        {FreezieDir::Right, {-200.0f, 10.0f}, FreezieDir::Left},
        {FreezieDir::Left, {200.0f, -10.0f}, FreezieDir::Right},
        {FreezieDir::Left, {-200.0f, 0.0f}, FreezieDir::Left},
        {FreezieDir::Right, {-200.0f, 11.0f}, FreezieDir::Right},
        // Gliding up or down: his row first, then his column.
        {FreezieDir::Up, {-200.0f, 10.0f}, FreezieDir::Left},
        {FreezieDir::Down, {200.0f, -10.0f}, FreezieDir::Right},
        {FreezieDir::Up, {0.0f, 100.0f}, FreezieDir::Down},
        {FreezieDir::Down, {-10.0f, -100.0f}, FreezieDir::Up},
        {FreezieDir::Up, {11.0f, 100.0f}, FreezieDir::Up},
        {FreezieDir::Down, {200.0f, 11.0f}, FreezieDir::Down},
        // Ties: level with it he is to the left, in its column he is above.
        {FreezieDir::Up, {0.0f, 5.0f}, FreezieDir::Left},
        {FreezieDir::Down, {0.0f, 0.0f}, FreezieDir::Left},
        {FreezieDir::Right, {5.0f, 0.0f}, FreezieDir::Up},
        {FreezieDir::Left, {0.0f, 0.0f}, FreezieDir::Up},
    };
    for (const ChaseCase& c : cases)
    {
        Hunt h;
        Freezie& f = h.Set(c.mDir, kAt + c.mHeroOffset);
        f.Update();
        EXPECT_EQ(f.mMoveDir, c.mTurnsTo)
            << "heading " << DirName(c.mDir) << ", hero at " << c.mHeroOffset.mX << ","
            << c.mHeroOffset.mY << ": turned " << DirName(f.mMoveDir);
    }
}

TEST(Freezie, AHeroOutOfPlayIsNeitherChasedNorCaught)
{
    struct OutCase
    {
        const char* mName;
        std::function<void(ZubBrovane&)> mSet;
    };
    const OutCase cases[] = {
        {"not moved since he came", [](ZubBrovane& z) { z.mHasMoved = false; }},
        {"energizing", [](ZubBrovane& z) { z.mMode = HeroMode::Energize; }},
        {"dying", [](ZubBrovane& z) { z.DeathByPhage(); }},
        {"hidden", [](ZubBrovane& z) { z.mPresent = false; }},
        {"not steerable", [](ZubBrovane& z) { z.mAlive = false; }},
    };
    for (const OutCase& c : cases)
    {
        Hunt h;
        Freezie& f = h.Set(FreezieDir::Right, kAt + Point(0.0f, 20.0f));
        c.mSet(h.Hero());
        const int type = h.Hero().mDeathType;
        f.Update();
        EXPECT_EQ(f.mMoveDir, FreezieDir::Right) << c.mName;
        EXPECT_FALSE(f.mKilled) << c.mName;
        EXPECT_EQ(h.Hero().mDeathType, type) << c.mName;
    }
}

TEST(Freezie, ItTurnsBackJustBeyondThePageAndKeepsOnWhileComingIn)
{
    struct EdgeCase
    {
        const char* mName;
        Point mFrom;
        int mDir;
        int mThen;
    };
    const EdgeCase cases[] = {
        {"reaching the right", {829.0f, 200.0f}, FreezieDir::Right, FreezieDir::Left},
        {"short of the right", {828.5f, 200.0f}, FreezieDir::Right, FreezieDir::Right},
        {"reaching the left", {-29.0f, 200.0f}, FreezieDir::Left, FreezieDir::Right},
        {"reaching the bottom", {400.0f, 580.0f}, FreezieDir::Down, FreezieDir::Up},
        {"on the bottom line", {400.0f, 579.0f}, FreezieDir::Down, FreezieDir::Down},
        {"reaching the top", {400.0f, -29.0f}, FreezieDir::Up, FreezieDir::Down},
        {"in a corner the bottom wins", {829.0f, 581.0f}, FreezieDir::Right, FreezieDir::Up},
        {"coming in from the left", {-40.0f, 200.0f}, FreezieDir::Right, FreezieDir::Right},
        {"coming in from the right", {900.0f, 200.0f}, FreezieDir::Left, FreezieDir::Left},
        {"coming in from the top", {400.0f, -40.0f}, FreezieDir::Down, FreezieDir::Down},
        {"coming in from the bottom", {400.0f, 590.0f}, FreezieDir::Up, FreezieDir::Up},
    };
    for (const EdgeCase& c : cases)
    {
        Hunt h;
        AudibleGame audible;
        SoundPlays turns(h.mHarness.mApp.mSoundFreezerChase, "sounds\\freezerchase");
        Freezie& f = h.Set(c.mDir, Point(100.0f, 100.0f), c.mFrom);
        f.mSpeed = 1.0f;
        h.Hero().mHasMoved = false;
        f.Update();
        EXPECT_EQ(f.mMoveDir, c.mThen) << c.mName;
        EXPECT_EQ(turns.Count(), 0) << c.mName << ": bounces are silent";
    }
}

TEST(Freezie, EachTurnAfterTheHeroWhooshesAndTheHumComesEvery100Updates)
{
    Hunt h;
    AudibleGame audible;
    SoundPlays turns(h.mHarness.mApp.mSoundFreezerChase, "sounds\\freezerchase");
    SoundPlays hums(h.mHarness.mApp.mSoundFreezerMove, "sounds\\freezermove");
    Freezie& f = h.Set(FreezieDir::Right, Point(700.0f, 450.0f));
    // Left alone by a hero who has not moved yet, it glides and bounces off the right edge,
    // humming only.
    h.Hero().mHasMoved = false;
    f.mSpeed = 1.25f;
    f.mPos = Point(720.0f, 250.0f);
    for (int update = 1; update <= 300; ++update)
    {
        f.Update();
        ASSERT_EQ(hums.Count(), update / 100) << "update " << update;
    }
    EXPECT_EQ(f.mMoveDir, FreezieDir::Left) << "it bounced";
    EXPECT_EQ(turns.Count(), 0);
    // Once he has moved and it stands in his column, it turns down to him, once.
    h.Hero().mHasMoved = true;
    f.mMoveDir = FreezieDir::Right;
    f.mSpeed = 0.0f;
    f.mPos = Point(700.0f, 250.0f);
    f.Update();
    f.Update();
    EXPECT_EQ(f.mMoveDir, FreezieDir::Down);
    EXPECT_EQ(turns.Count(), 1);
    // He steps above it: it reverses, with a whoosh of its own.
    h.Hero().mPos = Point(700.0f, 100.0f);
    f.Update();
    EXPECT_EQ(f.mMoveDir, FreezieDir::Up);
    EXPECT_EQ(turns.Count(), 2);
}

TEST(Freezie, ItCatchesTheHeroWithinReachOfItsEllipseAndGoes)
{
    struct ReachCase
    {
        Point mHeroOffset;
        bool mCaught;
    };
    // His body is 11 by 22 px about his middle, the freezie's reach 25 px all round.
    const ReachCase cases[] = {
        {{35.0f, 0.0f}, true},   {{37.0f, 0.0f}, false}, {{0.0f, 46.0f}, true},
        {{0.0f, -48.0f}, false}, {{-35.0f, 0.0f}, true}, {{0.0f, 0.0f}, true},
    };
    for (const ReachCase& c : cases)
    {
        Hunt h;
        AudibleGame audible;
        SoundPlays whoosh(h.mHarness.mApp.mSoundFreezerChase, "sounds\\freezerchase");
        const int dir = c.mHeroOffset.mY == 0.0f ? FreezieDir::Up : FreezieDir::Left;
        Freezie& f = h.Set(dir, kAt + c.mHeroOffset);
        f.Update();
        const std::string where =
            std::to_string(c.mHeroOffset.mX) + "," + std::to_string(c.mHeroOffset.mY);
        EXPECT_EQ(f.mKilled, c.mCaught) << where;
        EXPECT_EQ(h.Hero().mMode == HeroMode::Dying && h.Hero().mDeathType == DeathType::Ice,
                  c.mCaught)
            << where;
        // The turn towards him and, for a catch, the catch itself.
        EXPECT_EQ(whoosh.Count(), c.mCaught ? 2 : 1) << where;
        if (!c.mCaught)
            continue;
        // Frozen, he is out of play: the gone freezie catches nobody again.
        f.Update();
        EXPECT_EQ(whoosh.Count(), 2) << where;
    }
}

} // namespace
