// Board 11 and its falling bombs: no bomb drops before 150 updates nor while the hero is out
// of play, and never more than three fall at once; a bomb appears over the left 480 px above
// the page and falls at its own steady speed; it bursts on a hero it touches and grazes only
// a hero who leapt from a ladder; a landing shakes the board, kills near, pays a moving hero
// just outside the blast and dents the floor within its limits; the close-call countdown is
// armed once, pays after 50 updates and is lost with the hero; each trap bomb cuts its hole,
// which stays open whatever other traps spring, and every bomb stays within the hero's reach;
// the whistles of bombs still falling chirp away when the board ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "AudibleBoard.h"
#include "AudioFixtures.h"
#include "BoardHarness.h"
#include "BoardPieces.h"
#include "OwnLevel.h"
#include "PieceApp.h"
#include "actors/FallingBomb.h"
#include "audio/Audio.h"
#include "audio/Sound.h"
#include "boards/Board_Bombed.h"
#include "core/Random.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"
#include "platform/Platform.h"

namespace {

// The hero stands with his centre this far above the girder under him.
constexpr float kStanding = 28.6f;
constexpr float kFloorY = 508.0f;
// Out of reach of every bomb, which fall over the left 480 px only.
const Point kSafeSpot(720.0f, kFloorY - kStanding);

struct Bombed
{
    Bombed()
    {
        EXPECT_TRUE(h.ArriveHero());
        B().mDropDelay = Board_Bombed::kDropDelay;
    }
    Board_Bombed& B() const { return *static_cast<Board_Bombed*>(h.mBoard); }
    ZubBrovane* HeroAt(Point at)
    {
        h.PlaceHero(at);
        h.Hero()->mMode = HeroMode::Walk;
        h.Hero()->mHasMoved = true;
        h.Hero()->mPrevPos = at;
        return h.Hero();
    }
    // A bomb of the test's own, already placed and falling at the plain speed.
    std::unique_ptr<FallingBomb> BombAt(Point at)
    {
        auto bomb = std::make_unique<FallingBomb>(&B());
        bomb->mUnplaced = false;
        bomb->mExtraSpeed = 0.0f;
        bomb->mPos = at;
        B().mFallingBombs.push_back(bomb.get());
        return bomb;
    }
    bool Falling(const FallingBomb& bomb) const
    {
        const auto& list = B().mFallingBombs;
        return std::find(list.begin(), list.end(), &bomb) != list.end();
    }
    int Bonuses() const { return h.mGame->mBonusCount; }
    Girder* Floor() const { return B().PickGameObject(400, 500).mGirder; }

    BoardHarness h{BoardId::Bombed, 1};
};

TEST(Board_Bombed, NoBombDropsEarlyOrWhileTheHeroIsOutOfPlayAndAtMostThreeFall)
{
    Bombed s;
    s.HeroAt(kSafeSpot);
    s.h.Run(Board_Bombed::kDropDelay);
    EXPECT_TRUE(s.B().mFallingBombs.empty()) << "none in the first 150 updates";
    EXPECT_EQ(s.B().mDropDelay, 0);

    s.h.Hero()->mHasMoved = false;
    s.h.Run(500);
    EXPECT_TRUE(s.B().mFallingBombs.empty()) << "none before the hero has moved";
    s.h.Hero()->mHasMoved = true;

    size_t most = 0;
    int drops = 0;
    size_t falling = 0;
    for (int i = 0; i < 3000; ++i)
    {
        s.h.Step();
        drops += s.B().mFallingBombs.size() > falling ? 1 : 0;
        falling = s.B().mFallingBombs.size();
        most = std::max(most, falling);
    }
    EXPECT_EQ(most, 3u);
    EXPECT_TRUE(s.B().HeroInPlay()) << "the bombs fall far from him";
    // Held back by the cap of three, still roughly one in 50 updates.
    EXPECT_GT(drops, 25);
    EXPECT_LT(drops, 60);
}

TEST(Board_Bombed, ABombAppearsOverTheLeftOfThePageAndFallsSteadily)
{
    Bombed s;
    for (int seed = 1; seed <= 40; ++seed)
    {
        gRand.Seed(seed);
        FallingBomb bomb(&s.B());
        EXPECT_EQ(bomb.mPos, Point(-1000.0f, -1000.0f)) << "unplaced";
        EXPECT_GE(bomb.mExtraSpeed, 0.0f);
        EXPECT_LE(bomb.mExtraSpeed, FallingBomb::kMostExtraSpeed);
        bomb.Update();
        EXPECT_GE(bomb.mPos.mX, 0.0f) << seed;
        EXPECT_LE(bomb.mPos.mX, 479.0f) << seed;
        EXPECT_EQ(float(int(bomb.mPos.mX)), bomb.mPos.mX) << "a whole pixel";
        const float speed = 2.5f + bomb.mExtraSpeed;
        EXPECT_FLOAT_EQ(bomb.mPos.mY, -50.0f + speed);
        bomb.Update();
        EXPECT_FLOAT_EQ(bomb.mPos.mY, -50.0f + 2.0f * speed) << "no acceleration";
    }
}

struct PassCase
{
    const char* mName;
    // The bomb's height above the hero after its fall in the update.
    float mAbove;
    int mLastMode;
    bool mBurst;
    bool mCloseCall;
};

// The bomb's body reaches 20 px down and the hero's 22 px up; a graze reaches 5 px further.
const PassCase kPasses[] = {
    {"touching", 41.0f, HeroMode::Walk, true, false},
    {"just clear, walking", 43.0f, HeroMode::Walk, false, false},
    {"grazing one leapt from a ladder", 43.0f, HeroMode::Ladder, false, true},
    {"at the graze's edge", 46.5f, HeroMode::Ladder, false, true},
    {"beyond the graze", 48.0f, HeroMode::Ladder, false, false},
};

TEST(Board_Bombed, ABombBurstsOnAHeroItTouchesAndGrazesOnlyOneLeaptFromALadder)
{
    for (const PassCase& c : kPasses)
    {
        Bombed s;
        ZubBrovane* hero = s.HeroAt(Point(200.0f, 300.0f));
        hero->mMode = HeroMode::Jump;
        hero->mLastMode = c.mLastMode;
        auto bomb = s.BombAt(Point(200.0f, 300.0f - c.mAbove - FallingBomb::kFallSpeed));
        bomb->Update();
        EXPECT_EQ(hero->mMode == HeroMode::Dying, c.mBurst) << c.mName;
        EXPECT_EQ(bomb->mKilled, c.mBurst) << c.mName;
        EXPECT_EQ(s.Falling(*bomb), !c.mBurst) << c.mName;
        EXPECT_EQ(s.B().mCloseCallTicks, c.mCloseCall ? 50 : 0) << c.mName;
        EXPECT_EQ(s.B().mShakeTicks, 0) << c.mName << ": a burst in the air shakes nothing";
    }
}

TEST(Board_Bombed, AHeroOutOfPlayIsNeitherHitNorGrazed)
{
    const struct
    {
        const char* mName;
        void (*mOutOfPlay)(ZubBrovane&);
    } cases[] = {
        {"dying", [](ZubBrovane& z) { z.mMode = HeroMode::Dying; }},
        {"energizing", [](ZubBrovane& z) { z.mMode = HeroMode::Energize; }},
        {"not yet moved", [](ZubBrovane& z) { z.mHasMoved = false; }},
        {"not present", [](ZubBrovane& z) { z.mPresent = false; }},
    };
    for (const auto& c : cases)
    {
        Bombed s;
        ZubBrovane* hero = s.HeroAt(Point(200.0f, 300.0f));
        hero->mLastMode = HeroMode::Ladder;
        c.mOutOfPlay(*hero);
        auto bomb = s.BombAt(Point(200.0f, 300.0f - FallingBomb::kFallSpeed));
        bomb->Update();
        EXPECT_FALSE(bomb->mKilled) << c.mName;
        EXPECT_EQ(s.B().mCloseCallTicks, 0) << c.mName;
    }
}

struct LandingCase
{
    const char* mName;
    // The hero's distance from the landing, along the floor.
    float mAside;
    bool mMoving;
    bool mKilled;
    bool mPaid;
};

// The landing's blast reaches 110 px to either side of the burst, and 120 px for a hero on
// the move; a hero on the floor stands 18.6 px above the burst, which narrows both a little
// (to 116 and 125 px between centres).
const LandingCase kLandings[] = {
    {"in the blast", 114.0f, true, true, false},
    {"just outside, moving", 118.0f, true, false, true},
    {"just outside, standing", 118.0f, false, false, false},
    {"clear of it, moving", 127.0f, true, false, false},
};

TEST(Board_Bombed, ALandingKillsNearPaysAMovingHeroJustOutsideAndShakesTheBoard)
{
    for (const LandingCase& c : kLandings)
    {
        Bombed s;
        ZubBrovane* hero = s.HeroAt(Point(300.0f + c.mAside, kFloorY - kStanding));
        if (c.mMoving)
            hero->mPrevPos.mX -= 1.0f;
        auto bomb = s.BombAt(Point(300.0f, FallingBomb::kLandingY));
        const int bonuses = s.Bonuses();
        bomb->Update();
        EXPECT_TRUE(bomb->mKilled) << c.mName;
        EXPECT_FALSE(s.Falling(*bomb)) << c.mName;
        EXPECT_EQ(bomb->mPos.mY, 498.0f) << c.mName;
        EXPECT_EQ(s.B().mShakeTicks, 10) << c.mName;
        EXPECT_EQ(hero->mMode == HeroMode::Dying, c.mKilled) << c.mName;
        EXPECT_EQ(s.Bonuses() - bonuses, c.mPaid ? 1 : 0) << c.mName;
    }
}

TEST(Board_Bombed, LandingsDentTheFloorUnderThemWithinItsLimits)
{
    Bombed s;
    s.HeroAt(kSafeSpot);
    Girder* floor = s.Floor();
    ASSERT_NE(floor, nullptr);
    ASSERT_GE(floor->mPoints.size(), 3u);
    // The floor point at x 250 is nearest to a landing at x 260; its neighbours are at 170 and
    // 330.
    const size_t crater = 3;
    ASSERT_EQ(floor->mPoints[crater].mX, 250.0f);
    const struct
    {
        int mLandings;
        float mCrater;
        float mRim;
    } cases[] = {
        {1, 508.3f, 507.7f}, {10, 511.0f, 505.0f}, {40, 518.0f, 505.0f}, {60, 518.0f, 505.0f}};
    int landed = 0;
    for (const auto& c : cases)
    {
        for (; landed < c.mLandings; ++landed)
            s.BombAt(Point(260.0f, FallingBomb::kLandingY))->Update();
        EXPECT_NEAR(floor->mPoints[crater].mY, c.mCrater, 0.01f) << c.mLandings;
        EXPECT_NEAR(floor->mPoints[crater - 1].mY, c.mRim, 0.01f) << c.mLandings;
        EXPECT_NEAR(floor->mPoints[crater + 1].mY, c.mRim, 0.01f) << c.mLandings;
        EXPECT_EQ(floor->mPoints[crater + 2].mY, kFloorY) << c.mLandings;
    }
}

TEST(Board_Bombed, ALevelWithoutTheFloorStillLandsBombsAndDentsNothing)
{
    const std::string ledge = "(10,300),(790,300)";
    OwnLevel level(BoardId::Bombed, LevelText({{PieceType::Girder, ledge}}));
    BoardHarness h("", 1, level.Maker());
    auto& b = *static_cast<Board_Bombed*>(h.mBoard);
    FallingBomb bomb(&b);
    bomb.mUnplaced = false;
    bomb.mPos = Point(400.0f, FallingBomb::kLandingY);
    bomb.Update();
    EXPECT_TRUE(bomb.mKilled);
    EXPECT_EQ(b.mShakeTicks, 10);
    EXPECT_GT(b.mBackEffects.mList.mCount, 0) << "its smoke";
}

TEST(Board_Bombed, TheCloseCallIsArmedOncePaysAfter50UpdatesAndIsLostWithTheHero)
{
    {
        Bombed s;
        s.HeroAt(kSafeSpot);
        s.B().MaybeCloseCall();
        s.h.Run(20);
        s.B().MaybeCloseCall();
        EXPECT_EQ(s.B().mCloseCallTicks, 30) << "a running countdown is left alone";
        const int bonuses = s.Bonuses();
        s.h.Run(29);
        EXPECT_EQ(s.Bonuses(), bonuses);
        s.h.Step();
        EXPECT_EQ(s.Bonuses(), bonuses + 1) << "50 updates after the first graze";
        EXPECT_EQ(s.B().mCloseCallTicks, 0);
    }
    {
        Bombed s;
        ZubBrovane* hero = s.HeroAt(kSafeSpot);
        s.B().MaybeCloseCall();
        s.h.Run(10);
        hero->mMode = HeroMode::Dying;
        s.h.Step();
        EXPECT_EQ(s.B().mCloseCallTicks, 0) << "lost with the hero";
    }
}

TEST(Board_Bombed, EachTrapBombCutsItsHoleAndOtherBombsCutNothing)
{
    const struct
    {
        Point mBomb;
        // A point of the girder the trap's hole cuts.
        Point mCut;
    } traps[] = {
        {{531, 483}, {562, 409}}, {{750, 384}, {562, 300}}, {{750, 275}, {562, 190}},
        {{750, 165}, {560, 78}},  {{267, 483}, {233, 409}}, {{33, 384}, {233, 300}},
        {{33, 275}, {233, 190}},  {{32, 165}, {238, 78}},
    };
    for (const auto& t : traps)
    {
        Bombed s;
        ASSERT_NE(s.B().PickGameObject(int(t.mCut.mX), int(t.mCut.mY)).mGirder, nullptr);
        const int beams = s.B().mFrontEffects.mList.mCount;
        TakeBombAt(s.B(), t.mBomb);
        EXPECT_EQ(s.B().PickGameObject(int(t.mCut.mX), int(t.mCut.mY)).mGirder, nullptr)
            << t.mBomb.mX << "," << t.mBomb.mY;
        EXPECT_EQ(s.B().mFrontEffects.mList.mCount, beams + 1) << "its beam";
    }
    // The girders are laid in pieces so that a cut on one side never closes the other's hole.
    Bombed all;
    for (const auto& t : traps)
        TakeBombAt(all.B(), t.mBomb);
    for (const auto& t : traps)
        EXPECT_EQ(all.B().PickGameObject(int(t.mCut.mX), int(t.mCut.mY)).mGirder, nullptr)
            << "every trap sprung: " << t.mBomb.mX << "," << t.mBomb.mY;
    Bombed s;
    const int effects = s.B().mFrontEffects.mList.mCount;
    TakeBombAt(s.B(), Point(330.0f, 384.0f));
    EXPECT_EQ(s.B().mFrontEffects.mList.mCount, effects);
    EXPECT_NE(s.B().PickGameObject(562, 409).mGirder, nullptr);
}

// The bombs' whistles through the audio engine, open on a device that plays nowhere.
class WhistlingBombs : public AudibleBoard
{
protected:
    void SetUp() override
    {
        AudibleBoard::SetUp();
        LoadSound((*mApp).mSoundDropBomb, "sounds\\dropbomb", 4);
        ASSERT_NE((*mApp).mSoundDropBomb.mSample, 0u);
        Play(BoardId::Bombed);
    }
};

TEST_F(WhistlingBombs, TheWhistlesOfBombsStillFallingChirpAwayWhenTheBoardEnds)
{
    auto* board = static_cast<Board_Bombed*>(mPlay->mBoard);
    auto* bomb = new FallingBomb(board);
    board->mFallingBombs.push_back(bomb);
    board->mActors += bomb;
    mPlay->Step();
    ASSERT_FALSE(bomb->mUnplaced);
    for (auto& channel : (*mApp).mSoundDropBomb.mInstanceList)
        EXPECT_NEAR(Pitch(*channel), 1.0f, 0.001f) << "at its own pitch while it falls";
    mPlay.reset();
    for (auto& channel : (*mApp).mSoundDropBomb.mInstanceList)
        EXPECT_NEAR(Pitch(*channel), 10.0f, 0.001f) << "the board has gone";
}

// Where the hero can get by his own moves over the level as it stands: along a girder, up or
// down a ladder between the girder at its foot and the one 13 px under its top, and off the
// edge of a hole onto the girder below, when that drop is short enough to land alive.
class Reach
{
public:
    explicit Reach(Board& board) : mBoard(board)
    {
        for (int i = 0; i < board.mPieces.mList.mCount; ++i)
        {
            const auto* piece = static_cast<const GameObject*>(board.mPieces.mList.mData[i]);
            if (piece->mType == PieceType::Girder)
                mLevels.push_back(piece->mPoints[0].mY);
            if (piece->mType == PieceType::Ladder)
                mLadders.push_back(piece);
        }
        std::sort(mLevels.begin(), mLevels.end());
        mLevels.erase(std::unique(mLevels.begin(), mLevels.end()), mLevels.end());
        mSeen.assign(mLevels.size(), std::vector<bool>(kColumns, false));
    }

    void From(Point start)
    {
        Visit(LevelAt(start.mY + kStanding), Column(start.mX));
        while (!mQueue.empty())
        {
            const auto [level, column] = mQueue.back();
            mQueue.pop_back();
            Visit(level, column - 1);
            Visit(level, column + 1);
            Climb(level, column);
            for (int side : {-1, 1})
                if (!Floor(level, column + side))
                    Drop(level, column + side * kDropAhead);
        }
    }

    bool Reached(Point bomb) const
    {
        const int level = LevelAt(bomb.mY + kBombAboveGirder);
        return level >= 0 && mSeen[size_t(level)][size_t(Column(bomb.mX))];
    }

private:
    static constexpr int kStep = 2;
    static constexpr int kColumns = 800 / kStep + 1;
    static constexpr float kBombAboveGirder = 25.0f;
    static constexpr float kLadderTopAbove = 13.0f;
    // A fall from higher lands too fast to live.
    static constexpr float kDeepestDrop = 130.0f;
    // He walks a few px past an edge before he falls.
    static constexpr int kDropAhead = 3;

    static int Column(float x) { return std::clamp(int(x) / kStep, 0, kColumns - 1); }

    int LevelAt(float y) const
    {
        for (size_t i = 0; i < mLevels.size(); ++i)
            if (std::abs(mLevels[i] - y) < 1.0f)
                return int(i);
        return -1;
    }

    bool Floor(int level, int column) const
    {
        return level >= 0 && column >= 0 && column < kColumns &&
            mBoard.PickGameObject(column * kStep, int(mLevels[size_t(level)]) + 1).mGirder;
    }

    void Visit(int level, int column)
    {
        if (!Floor(level, column) || mSeen[size_t(level)][size_t(column)])
            return;
        mSeen[size_t(level)][size_t(column)] = true;
        mQueue.push_back({level, column});
    }

    void Climb(int level, int column)
    {
        for (const GameObject* ladder : mLadders)
        {
            const float x = ladder->mPoints[0].mX;
            const float top = std::min(ladder->mPoints[0].mY, ladder->mPoints[1].mY);
            const float bottom = std::max(ladder->mPoints[0].mY, ladder->mPoints[1].mY);
            if (Column(x) != column ||
                !mBoard.PickGameObject(int(x), int(top + bottom) / 2).mLadder)
                continue;
            const int upper = LevelAt(top + kLadderTopAbove);
            const int lower = LevelAt(bottom);
            if (level == lower)
                Visit(upper, column);
            if (level == upper)
                Visit(lower, column);
        }
    }

    void Drop(int from, int column)
    {
        if (column < 0 || column >= kColumns)
            return;
        for (int level = from + 1; level < int(mLevels.size()); ++level)
        {
            if (mLevels[size_t(level)] - mLevels[size_t(from)] > kDeepestDrop)
                return;
            if (Floor(level, column))
            {
                Visit(level, column);
                return;
            }
        }
    }

    Board& mBoard;
    std::vector<float> mLevels;
    std::vector<const GameObject*> mLadders;
    std::vector<std::vector<bool>> mSeen;
    std::vector<std::pair<int, int>> mQueue;
};

// Each trap cuts a hole into the girder above its bomb. Before any has sprung and once every
// one has, every bomb is within the hero's reach from where he arrives.
TEST(Board_Bombed, EveryBombStaysWithinReachOnceEveryTrapHasSprung)
{
    const Point trapBombs[] = {{531, 483}, {750, 384}, {750, 275}, {750, 165},
                               {267, 483}, {33, 384},  {33, 275},  {32, 165}};
    for (bool sprung : {false, true})
    {
        Bombed s;
        if (sprung)
            for (const Point& bomb : trapBombs)
                TakeBombAt(s.B(), bomb);
        Reach reach(s.B());
        // He arrives on the floor under his start.
        reach.From(Point(s.B().mHeroStart.mX, kFloorY - kStanding));
        for (int i = 0; i < s.B().mPieces.mList.mCount; ++i)
        {
            const auto* piece = static_cast<const GameObject*>(s.B().mPieces.mList.mData[i]);
            if (piece->mType != PieceType::Bomb)
                continue;
            EXPECT_TRUE(reach.Reached(piece->mPoints[0]))
                << "the bomb at " << piece->mPoints[0].mX << "," << piece->mPoints[0].mY
                << (sprung ? ", every trap sprung" : ", no trap sprung");
        }
    }
}

} // namespace
