// Board 31 on its own level: a run is recorded from the hero's first walk 40 px off the start
// point; holograms come every 160 updates once 140 frames are held and the hero is away from
// the camera; a hologram appears, replays the run frame by frame and kills the hero it
// catches, once; a replay ends at the end of its run, also when the run filled the whole
// recording, and never reads past it; the jump-through bonus and its cancelling; the camera
// flash once per stay in play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "SoundPlays.h"
#include "boards/Board_CopyCat.h"
#include "game/BoardId.h"
#include "game/Bonus.h"
#include "game/ZubBrovane.h"
#include "game/ZubCopy.h"

namespace {

using B = Board_CopyCat;

// The recording is far too big for a board object, let alone the stack.
static_assert(sizeof(B) < 64 * 1024, "the recording lives on the heap");

// The floor under the start point: the hero stands here, left of the camera.
constexpr float kFloorY = 455.0f;

struct CopyCat
{
    B& Board() const { return *static_cast<B*>(h.mBoard); }
    // The hero arrived, then put in play at a spot.
    ZubBrovane* HeroAt(Point at, int mode = HeroMode::Walk)
    {
        EXPECT_TRUE(h.ArriveHero());
        h.PlaceHero(at);
        h.Hero()->mMode = mode;
        h.Hero()->mHasMoved = true;
        return h.Hero();
    }
    // Frames [from, to) of the recording laid along a line far left of the hero.
    void LayRun(int from, int to)
    {
        for (int i = from; i < to; ++i)
        {
            Board().mRecordPos[size_t(i)] = Point(60.0f + float(i % 100), 200.0f);
            Board().mRecordMode[size_t(i)] = HeroMode::Walk;
            Board().mRecordEnd[size_t(i)] = false;
        }
    }
    // A hologram of the board's own, already replaying frame `index`; the board makes no
    // others meanwhile.
    ZubCopy* Replaying(int index)
    {
        auto* copy = new ZubCopy(&Board());
        copy->mState = CopyState::Replay;
        copy->mIndex = index;
        copy->mSpawnEffect = false;
        Board().mHolograms += copy;
        Board().mHologramTimer = 100000;
        return copy;
    }
    std::vector<ZubCopy*> Holograms() const
    {
        return ObjectsOfKind<ZubCopy>(Board().mHolograms.mList);
    }

    BoardHarness h{BoardId::CopyCat, 1};
};

// A board whose hero never comes.
struct HeroLess : B
{
    using B::B;
    bool CanMakeZub() override { return false; }
};

TEST(Board_CopyCat, ARunStartsWithAWalkOf40PixelsFromTheStartAndGoesOnWhileInPlay)
{
    const struct
    {
        const char* name;
        Point offset;
        int mode;
        int recorded;
        bool moved;
        bool records;
    } cases[] = {
        {"standing at the start", {0.0f, 0.0f}, HeroMode::Walk, 0, true, false},
        {"39 px off", {39.0f, 0.0f}, HeroMode::Walk, 0, true, false},
        {"40 px off", {40.0f, 0.0f}, HeroMode::Walk, 0, true, true},
        {"40 px up", {0.0f, -40.0f}, HeroMode::Walk, 0, true, true},
        {"jumping far off", {90.0f, 0.0f}, HeroMode::Jump, 0, true, false},
        {"climbing far off", {90.0f, 0.0f}, HeroMode::Ladder, 0, true, false},
        {"not moved yet", {90.0f, 0.0f}, HeroMode::Walk, 0, false, false},
        {"jumping in a run", {0.0f, 0.0f}, HeroMode::Jump, 12, true, true},
        {"energizing in a run", {90.0f, 0.0f}, HeroMode::Energize, 12, true, false},
    };
    for (const auto& c : cases)
    {
        CopyCat s;
        ZubBrovane* hero = s.HeroAt(s.Board().mHeroStart + c.offset, c.mode);
        hero->mHasMoved = c.moved;
        s.Board().mRecordCount = c.recorded;
        EXPECT_EQ(s.Board().CanRecord(), c.records) << c.name;
    }
}

TEST(Board_CopyCat, AHologramNeeds140FramesAndTheHeroAwayFromTheCamera)
{
    const struct
    {
        const char* name;
        int recorded;
        bool hero;
        Point at;
        bool creates;
    } cases[] = {
        {"139 frames", 139, false, {}, false},
        {"140 frames, no hero", 140, false, {}, true},
        {"hero in front of the camera", 500, true, {60.0f, kFloorY}, false},
        {"hero right of the camera's floor", 500, true, {130.0f, kFloorY}, true},
        {"hero above the camera's floor", 500, true, {60.0f, 395.0f}, true},
    };
    for (const auto& c : cases)
    {
        CopyCat s;
        if (c.hero)
            s.HeroAt(c.at);
        s.Board().mRecordCount = c.recorded;
        EXPECT_EQ(s.Board().CanCreate(), c.creates) << c.name;
    }
}

// The timer starts at 0, so the first hologram comes in the first update that allows one;
// then one every 160 updates while the run lasts.
TEST(Board_CopyCat, HologramsComeAsSoonAsAllowedThenEvery160Updates)
{
    BoardHarness h("", 1, [](Game* game) { return new HeroLess(game); });
    h.LoadLevel("levels\\copycat.dat");
    auto& board = *static_cast<B*>(h.mBoard);
    AudibleGame audible;
    SoundPlays made(h.mApp.mSoundMakeHologram, "sounds\\makehologram");
    // With no hero every update ends the run; the test holds one up before each update.
    auto step = [&](int recorded) {
        board.mRecordCount = recorded;
        h.Step();
        return int(ObjectsOfKind<ZubCopy>(board.mHolograms.mList).size());
    };
    for (int update = 0; update < 50; ++update)
        ASSERT_EQ(step(139), 0);
    EXPECT_EQ(board.mHologramTimer, 0);
    EXPECT_EQ(step(140), 1);
    EXPECT_EQ(made.Count(), 1);
    EXPECT_EQ(board.mHologramTimer, B::kHologramInterval);
    std::vector<int> arrivals;
    for (int update = 1; update <= 400; ++update)
    {
        const int before = int(board.mHolograms.mList.mCount);
        step(10000);
        if (int(board.mHolograms.mList.mCount) > before)
            arrivals.push_back(update);
    }
    EXPECT_EQ(arrivals, (std::vector<int>{161, 322}));
    EXPECT_EQ(made.Count(), 3);
}

// A hologram shows nothing for an update, appears over 40, then walks the recorded run one
// frame an update until it meets the hero, whom it kills once.
TEST(Board_CopyCat, AHologramReplaysTheRunAndKillsTheHeroItCatchesOnce)
{
    CopyCat s;
    ZubBrovane* hero = s.HeroAt(Point(700.0f, kFloorY));
    B& board = s.Board();
    for (int i = 0; i < 200; ++i)
    {
        board.mRecordPos[size_t(i)] = Point(200.0f + 3.0f * float(i), kFloorY);
        board.mRecordMode[size_t(i)] = HeroMode::Walk;
    }
    board.mRecordCount = 200;
    board.mHologramTimer = 100000;
    auto* copy = new ZubCopy(&board);
    board.mHolograms += copy;
    s.h.Step();
    EXPECT_EQ(copy->mState, CopyState::Appear);
    s.h.Run(ZubCopy::kAppearTicks - 1);
    EXPECT_EQ(copy->mState, CopyState::Appear);
    int update = 0;
    while (copy->mState == CopyState::Replay || update == 0)
    {
        s.h.Step();
        ++update;
        ASSERT_LE(update, 200);
        if (copy->mState != CopyState::Replay)
            continue;
        ASSERT_EQ(copy->mIndex, update - 1);
        ASSERT_EQ(copy->mPos, board.mRecordPos[size_t(copy->mIndex)]) << "update " << update;
    }
    // It reaches the hero at x 700 when the run's x comes within the two bodies' widths.
    EXPECT_EQ(copy->mState, CopyState::Vanish);
    const float caughtAt = board.mRecordPos[size_t(copy->mIndex)].mX;
    EXPECT_GT(caughtAt, 700.0f - 2.0f * ZubCopy::kBodyX);
    EXPECT_LE(caughtAt, 700.0f - 2.0f * ZubCopy::kBodyX + 3.0f);
    EXPECT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::Dart);
    const int caughtIndex = copy->mIndex;
    s.h.Run(10);
    EXPECT_EQ(copy->mIndex, caughtIndex) << "a vanishing hologram replays no further";
    s.h.Run(int(ZubCopy::kFadeEnd));
    EXPECT_TRUE(s.Holograms().empty());
}

// A replay ends on the last frame of its run: where the hero left play, and where a run that
// filled the whole recording was cut and a new one began at frame 0.
TEST(Board_CopyCat, AReplayEndsOnTheLastFrameOfItsRunAndNeverReadsPastIt)
{
    const struct
    {
        const char* name;
        int runEnd;
        bool wraps;
    } cases[] = {
        {"the hero leaves play", 60, false},
        {"the run filled the recording", B::kRecordFrames, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CopyCat s;
        ZubBrovane* hero = s.HeroAt(Point(700.0f, kFloorY));
        s.LayRun(c.runEnd - 20, c.runEnd);
        ZubCopy* copy = s.Replaying(c.runEnd - 8);
        if (c.wraps)
        {
            s.Board().mRecordCount = 3;
        }
        else
        {
            s.Board().mRecordCount = c.runEnd;
            hero->mHasMoved = false;
        }
        for (int update = 0; update < 20; ++update)
        {
            s.h.Step();
            ASSERT_LE(copy->mIndex, c.runEnd - 1);
        }
        EXPECT_EQ(copy->mIndex, c.runEnd - 1);
        EXPECT_EQ(copy->mState, CopyState::Vanish);
        EXPECT_EQ(copy->mPos, s.Board().mRecordPos[size_t(c.runEnd - 1)]);
        EXPECT_TRUE(s.Board().mRecordEnd[size_t(c.runEnd)]);
        EXPECT_NE(hero->mMode, HeroMode::Dying);
    }
}

// The frame that fills the recording is written, and the next one begins a new run at 0.
TEST(Board_CopyCat, ARunThatFillsTheRecordingIsCutAndTheNextFrameBeginsAnother)
{
    CopyCat s;
    ZubBrovane* hero = s.HeroAt(Point(700.0f, kFloorY));
    s.Board().mHologramTimer = 100000;
    s.Board().mRecordCount = B::kRecordFrames - 2;
    s.h.Run(2);
    EXPECT_EQ(s.Board().mRecordCount, 0);
    EXPECT_EQ(s.Board().mRecordPos[B::kRecordFrames - 1], hero->mPos);
    EXPECT_TRUE(s.Board().mRecordEnd[B::kRecordFrames]) << "the cut run is marked at its end";
    s.h.Step();
    EXPECT_EQ(s.Board().mRecordCount, 1);
    EXPECT_EQ(s.Board().mRecordPos[0], hero->mPos);
}

// The feet passing through a hologram arm a bonus, paid 50 updates later if the hero is
// still in play; dying meanwhile cancels it.
TEST(Board_CopyCat, JumpingThroughAHologramPaysABonusIfTheHeroLivesOn)
{
    const struct
    {
        const char* name;
        Point feetFromHologram;
        bool arms;
        bool dies;
    } cases[] = {
        {"feet through its side", {26.0f, -10.0f}, true, false},
        {"feet through it, then dying", {26.0f, -10.0f}, true, true},
        {"feet above it", {0.0f, -35.0f}, false, false},
        {"feet beside it", {32.0f, 0.0f}, false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CopyCat s;
        const Point hologram(400.0f, 300.0f);
        ZubBrovane* hero =
            s.HeroAt(hologram + c.feetFromHologram - Point(0.0f, 25.0f), HeroMode::Jump);
        hero->mVelocityY = 0.0f;
        ZubCopy* copy = s.Replaying(0);
        copy->mState = CopyState::Appear;
        copy->mTicks = 1000;
        copy->mPos = hologram;
        s.Board().mRecordPos[0] = hologram;
        s.h.Step();
        EXPECT_EQ(s.Board().mJumpArmed, c.arms);
        if (!c.arms)
            continue;
        copy->Kill();
        if (c.dies)
            hero->DeathByDart(Point());
        // Counted down from the update that armed it.
        s.h.Run(B::kJumpBonusDelay - 2);
        EXPECT_EQ(ObjectsOfKind<Bonus>(s.h.mBoard->mFrontEffects.mList).empty(), true);
        s.h.Step();
        EXPECT_FALSE(s.Board().mJumpArmed);
        EXPECT_EQ(ObjectsOfKind<Bonus>(s.h.mBoard->mFrontEffects.mList).size(), c.dies ? 0u : 1u);
    }
}

// The flash comes once per stay in play, in the first update at x 176 or more.
TEST(Board_CopyCat, TheCameraFlashesOncePerStayInPlay)
{
    CopyCat s;
    AudibleGame audible;
    SoundPlays taken(s.h.mApp.mSoundTakeHologram, "sounds\\takehologram");
    ZubBrovane* hero = s.HeroAt(Point(170.0f, kFloorY));
    s.Board().mHologramTimer = 100000;
    const struct
    {
        float x;
        bool inPlay;
        bool flash;
        int sounds;
    } steps[] = {
        {170.0f, true, false, 0}, {175.5f, true, false, 0}, {176.0f, true, true, 1},
        {100.0f, true, true, 1},  {300.0f, true, true, 1},  {300.0f, false, false, 1},
        {300.0f, true, true, 2},
    };
    for (const auto& step : steps)
    {
        hero->mPos.mX = step.x;
        hero->mHasMoved = step.inPlay;
        s.h.Step();
        SCOPED_TRACE("x " + std::to_string(step.x));
        EXPECT_EQ(s.Board().mCameraFlash, step.flash);
        EXPECT_EQ(taken.Count(), step.sounds);
        if (step.x == 176.0f)
        {
            EXPECT_EQ(s.Board().mFlashColor.mAlpha, 1.0f) << "the board flashes white";
        }
    }
}

TEST(Board_CopyCat, NameAndStart)
{
    CopyCat s;
    EXPECT_STREQ(s.Board().Name(), "ZUBPY HOLOGRAMS");
    EXPECT_EQ(s.Board().mHeroStart, Point(50.0f, 450.0f));
    EXPECT_GT(s.Board().GetLiveBombCount(), 0);
}

} // namespace
