// Board 23: the fans step through their powers from the one they start on, the power climbs to
// each step's column height and sinks again, the columns lift a hero in play and brake one
// falling fast, fast blades chop a dying hero, and the hums and the wind follow the fans and
// end with the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "AudibleBoard.h"
#include "BoardHarness.h"
#include "audio/Audio.h"
#include "audio/Sound.h"
#include "boards/Board_TheWinds.h"
#include "core/Random.h"
#include "game/BoardId.h"
#include "game/Game.h"
#include "game/ZubBrovane.h"
#include "ui/GadgetManager.h"

namespace {

constexpr int kGirder = 0;
// A sound without a file still has its channel, so the wind counts its users.
constexpr const char* kSilentSound = "no such sound";
// The hero stands with his centre this far above the girder under him.
constexpr float kStanding = 28.5f;
// The fans' centres; the second fan's column spans x 256 to 334.
constexpr float kFanY = 476.0f;
constexpr float kSecondFanX = 295.0f;

Board* Make(Game* game)
{
    game->mApp->mSoundWindy.Load(kSilentSound, 0);
    game->mApp->mLoopWindy.Setup(&game->mApp->mSoundWindy);
    Board* board = new Board_TheWinds(game);
    board->mPieces.Free();
    return board;
}

// The board on a floor at 500 across the page, a ledge under the place the hero arrives at,
// clear of every column, and the given girders.
struct WindRoom
{
    explicit WindRoom(std::vector<LevelRecord> pieces = {}, int seed = 1)
        : mHarness(Level(std::move(pieces)), seed, Make)
    {}
    static std::string Level(std::vector<LevelRecord> pieces)
    {
        pieces.push_back({kGirder, "(0,500),(800,500)"});
        pieces.push_back({kGirder, "(0,80),(110,80)"});
        return LevelText(pieces);
    }
    Board_TheWinds& B() const { return *static_cast<Board_TheWinds*>(mHarness.mBoard); }
    WindFan& Fan() const { return B().mFans[1]; }
    // Every fan held still at no power, the second at `power` on a step that keeps it there.
    void Power(float power)
    {
        for (WindFan& fan : B().mFans)
        {
            fan.mLevel = 0;
            fan.mTargetPower = 0.0f;
            fan.mPower = 0.0f;
            fan.mTimer = 100000;
        }
        Fan().mPower = power;
        Fan().mTargetPower = power;
    }
    // The hero in play standing at a spot.
    ZubBrovane& HeroAt(Point at)
    {
        EXPECT_TRUE(mHarness.ArriveHero());
        ZubBrovane& hero = *mHarness.Hero();
        mHarness.PlaceHero(at);
        hero.mHasMoved = true;
        return hero;
    }
    AudioLooper& Windy() const { return mHarness.mApp.mLoopWindy; }

    BoardHarness mHarness;
};

TEST(Board_TheWinds, EachFanAimsAtItsStartingStepsPowerAndStepsOnThroughTwoRestingSteps)
{
    const float heights[] = {0.0f, 80.0f, 190.0f, 300.0f, 420.0f, 0.0f};
    for (int level = 0; level < WindFan::kSteps; ++level)
        EXPECT_EQ(WindFan::StepPower(level), heights[level]) << "step " << level;
    for (const int seed : {1, 2, 3, 4, 5, 6, 7, 8})
    {
        SCOPED_TRACE(seed);
        WindRoom room({}, seed);
        for (const WindFan& fan : room.B().mFans)
        {
            EXPECT_EQ(fan.mTargetPower, WindFan::StepPower(fan.mLevel)) << "before any step";
            EXPECT_LT(fan.mLevel, WindFan::kSteps - 1) << "no fan starts on the last step";
            EXPECT_LT(fan.mTimer, 200);
            EXPECT_EQ(fan.mPower, 0.0f);
        }
    }
    WindRoom room;
    WindFan& fan = room.Fan();
    fan.mLevel = 4;
    fan.mTimer = 1;
    room.mHarness.Step();
    EXPECT_EQ(fan.mLevel, 5);
    EXPECT_EQ(fan.mTargetPower, 0.0f) << "the step past the last maximum rests";
    EXPECT_GE(fan.mTimer, 300);
    EXPECT_LT(fan.mTimer, 500);
    fan.mTimer = 1;
    room.mHarness.Step();
    EXPECT_EQ(fan.mLevel, 0);
}

TEST(Board_TheWinds, APowerClimbsFasterThanItSinksAndNeverOvershootsItsTarget)
{
    struct Case
    {
        const char* mName;
        int mLevel;
        float mFrom;
        int mUpdates;
        float mLow;
        float mHigh;
    };
    // Climbing, each update adds 0.01 more, up to 2; sinking takes half of that. The target
    // wobbles through about 14 px near a step's maximum.
    const Case cases[] = {
        {"climbing after 50 updates", 4, 0.0f, 50, 12.0f, 12.6f},
        {"climbed to the top step", 4, 0.0f, 600, 405.0f, 435.0f},
        {"sinking after 50 updates", 0, 300.0f, 50, 293.6f, 294.0f},
        {"sunk to rest", 0, 300.0f, 600, 0.0f, 0.0f},
        {"sunk to the lower step", 1, 300.0f, 600, 65.0f, 95.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        WindRoom room;
        room.Power(c.mFrom);
        WindFan& fan = room.Fan();
        fan.mLevel = c.mLevel;
        fan.mTargetPower = WindFan::StepPower(c.mLevel);
        float highest = 0.0f;
        for (int i = 0; i < c.mUpdates; ++i)
        {
            room.mHarness.Step();
            highest = std::max(highest, fan.mPower);
        }
        EXPECT_GE(fan.mPower, c.mLow);
        EXPECT_LE(fan.mPower, c.mHigh);
        EXPECT_LE(highest, std::max(c.mFrom, WindFan::StepPower(c.mLevel) + 15.0f));
    }
}

TEST(Board_TheWinds, ARestingFanSpinsSlowestAndBlowsNoDots)
{
    WindRoom room;
    room.Power(0.0f);
    WindFan& fan = room.Fan();
    fan.mFrame = 0.0f;
    room.mHarness.Run(150);
    EXPECT_NEAR(fan.mFrame, 1.0f, 0.01f) << "a frame in 150 updates";
    EXPECT_TRUE(fan.mDots.empty());
    room.Power(150.0f);
    fan.mFrame = 40.5f;
    room.mHarness.Step();
    EXPECT_NEAR(fan.mFrame, 0.5f, 0.01f) << "a frame an update, round the strip";
    EXPECT_EQ(fan.mDots.size(), 1u);
    room.mHarness.Run(100);
    for (const WindDot& dot : fan.mDots)
        EXPECT_GE(dot.mPos.mY, kFanY - 10.0f - fan.mPower) << "no dot above the column";
}

TEST(Board_TheWinds, TheWindLiftsAHeroInPlayUpToItsTopAndBrakesOneFallingFast)
{
    struct Case
    {
        const char* mName;
        float mPower;
        float mVelocity;
        // After one update: the lift's own change on top of the hero's gravity.
        float mAfter;
        bool mLifted;
    };
    const float g = 0.16875f;
    const Case cases[] = {
        {"at rest in a column", 150.0f, 0.0f, g - 0.25f, true},
        {"rising at the limit", 150.0f, -3.5f, -3.5f, true},
        {"falling fast", 150.0f, 4.0f, (4.0f + g) * 0.75f, true},
        {"no column", 0.0f, 0.0f, g, false},
        {"a column too low to reach him", 20.0f, 0.0f, g, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        WindRoom room;
        ZubBrovane& hero = room.HeroAt(Point(kSecondFanX, 420.0f));
        room.Power(c.mPower);
        hero.mMode = HeroMode::Jump;
        hero.mVelocityY = c.mVelocity;
        room.mHarness.Step();
        EXPECT_NEAR(hero.mVelocityY, c.mAfter, 0.001f);
        EXPECT_EQ(room.Windy().mUsers, c.mLifted ? 1 : 0);
    }
}

TEST(Board_TheWinds, TheWindTakesAHeroOffTheFloorAndCarriesHimToTheColumnsTop)
{
    WindRoom room;
    ZubBrovane& hero = room.HeroAt(Point(kSecondFanX, 500.0f - kStanding));
    room.Power(190.0f);
    room.mHarness.Run(20);
    EXPECT_EQ(hero.mMode, HeroMode::Walk) << "standing below the column's foot";
    room.mHarness.Step("J");
    room.mHarness.Run(200);
    // He bobs about the top, in and out of the wind.
    const float top = kFanY - 10.0f - 190.0f;
    float highest = hero.mPos.mY;
    float lowest = hero.mPos.mY;
    int inWind = 0;
    for (int i = 0; i < 100; ++i)
    {
        room.mHarness.Step();
        EXPECT_EQ(hero.mMode, HeroMode::Jump);
        highest = std::min(highest, hero.mPos.mY);
        lowest = std::max(lowest, hero.mPos.mY);
        inWind += room.Windy().mUsers;
    }
    EXPECT_GT(highest, top - 50.0f);
    EXPECT_LT(lowest, top + 30.0f);
    EXPECT_GT(inWind, 50);
    room.mHarness.Run(100, "R");
    EXPECT_EQ(room.Windy().mUsers, 0) << "out of the wind";
}

TEST(Board_TheWinds, FastBladesChopOnlyADyingHero)
{
    struct Case
    {
        const char* mName;
        float mPower;
        bool mDying;
        bool mChopped;
    };
    const Case cases[] = {
        {"dying, at full speed", 300.0f, true, true},
        {"dying, at the least chopping power", 100.0f, true, true},
        {"dying, slow blades", 99.0f, true, false},
        {"alive, at full speed", 300.0f, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        WindRoom room;
        ZubBrovane& hero = room.HeroAt(Point(kSecondFanX, 200.0f));
        room.Power(c.mPower);
        if (c.mDying)
            hero.DeathByFalling(false);
        hero.mPos = Point(kSecondFanX, kFanY + 4.0f);
        const size_t dots = room.Fan().mDots.size();
        room.mHarness.Step();
        EXPECT_EQ(room.B().mHero == nullptr, c.mChopped);
        EXPECT_EQ(room.Fan().mDots.size() >= dots + 100, c.mChopped) << "the gore";
    }
}

class HummingWinds : public AudibleBoard
{
protected:
    void SetUp() override
    {
        AudibleBoard::SetUp();
        LoadSound(mApp->mSoundFan, "sounds\\fansound", 5);
        Play(BoardId::TheWinds);
    }
    Board_TheWinds& B() { return *static_cast<Board_TheWinds*>(mPlay->mBoard); }
};

TEST_F(HummingWinds, EachFanHumsLouderAndHigherWithItsPowerAndFallsSilentWithTheBoard)
{
    Mixer& mixer = gAudio.GetMixer();
    std::vector<AudioHandle> channels;
    for (WindFan& fan : B().mFans)
    {
        ASSERT_NE(fan.mChannel, nullptr);
        for (const AudioHandle other : channels)
            EXPECT_NE(fan.mChannel->mChannel, other) << "a channel of its own";
        channels.push_back(fan.mChannel->mChannel);
    }
    for (int i = 0; i < 4; ++i)
    {
        mPlay->Run(250);
        for (WindFan& fan : B().mFans)
        {
            const float share = std::max(fan.mPower, 1.0f) / 420.0f;
            float volume = 0.0f;
            EXPECT_TRUE(fan.mChannel->IsPlaying());
            EXPECT_TRUE(mixer.GetVolume(fan.mChannel->mChannel, volume));
            // The power has moved on by one update since the hum was set.
            EXPECT_NEAR(volume, std::min(share, 1.0f), 0.02f) << "power " << fan.mPower;
            EXPECT_NEAR(Pitch(*fan.mChannel), 0.75f + 0.5f * share, 0.02f);
        }
    }
    mPlay.reset();
    for (const AudioHandle channel : channels)
        EXPECT_FALSE(mixer.IsPlaying(channel)) << "the board has gone";
}

TEST(Board_TheWinds, TheWindHasNoUserLeftOnceTheBoardHasGone)
{
    WindRoom room;
    ZubBrovane& hero = room.HeroAt(Point(kSecondFanX, 400.0f));
    room.Power(190.0f);
    hero.mMode = HeroMode::Jump;
    room.mHarness.Step();
    ASSERT_EQ(room.Windy().mUsers, 1);
    Game& game = *room.mHarness.mGame;
    game.mBoard->Kill();
    game.mBoard = nullptr;
    game.mChildren->Cleanup();
    EXPECT_EQ(room.Windy().mUsers, 0);
}

} // namespace
