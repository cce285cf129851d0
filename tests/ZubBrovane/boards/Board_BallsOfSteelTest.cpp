// Board 12 and its hot steel balls: no ball comes in the first 200 updates, then at most one a
// flip of 40 updates, from x 40 or 736 only; a ball falls straight until a real impact picks
// its roll (downhill, else the nearer end, left on a tie); slow impacts stop, middling ones
// bounce, hard ones clang, spark and shake the girder; a ball that burns the hero hops on and
// carries his shrinking body, swelling, until the death ends, and lets go of him if it goes
// first; leaping two balls pays the double bonus and three the triple, one pays nothing, and
// leaving play loses the combo; a ball counted last is told by its serial number, so a new
// ball made where a gone one was still counts; the hero is kept over the balls.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "OwnLevel.h"
#include "actors/Ball.h"
#include "boards/Board_BallsOfSteel.h"
#include "core/Random.h"
#include "game/BoardId.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/Girder.h"
#include "game/ZubBrovane.h"

namespace {

// The hero stands with his centre this far above the girder under him.
constexpr float kStanding = 28.6f;

struct Balls
{
    explicit Balls(const std::string& level = "")
        : mOwn(level.empty() ? nullptr : std::make_unique<OwnLevel>(BoardId::BallsOfSteel, level)),
          h(mOwn ? BoardHarness("", 1, mOwn->Maker()) : BoardHarness(BoardId::BallsOfSteel, 1))
    {}
    Board_BallsOfSteel& B() const { return *static_cast<Board_BallsOfSteel*>(h.mBoard); }
    ZubBrovane* HeroAt(Point at)
    {
        EXPECT_TRUE(h.ArriveHero());
        h.PlaceHero(at);
        h.Hero()->mHasMoved = true;
        return h.Hero();
    }
    // A ball of the board's, placed and falling or rolling as given.
    Ball* BallAt(Point at, float velocityY = 0.0f, float rollDir = 0.0f)
    {
        auto* ball = new Ball();
        ball->mBoard = &B();
        ball->mPos = at;
        ball->mVelocityY = velocityY;
        ball->mRollDir = rollDir;
        B().mActors += ball;
        return ball;
    }
    std::vector<Ball*> LiveBalls() const
    {
        std::vector<Ball*> balls;
        for (int i = 0; i < B().mActors.mList.mCount; ++i)
            if (auto* ball = dynamic_cast<Ball*>(static_cast<Object*>(B().mActors.mList.mData[i])))
                balls.push_back(ball);
        return balls;
    }
    // The score of the bonus pop-ups now on the board.
    std::vector<int> BonusScores() const
    {
        std::vector<int> scores;
        for (int i = 0; i < B().mFrontEffects.mList.mCount; ++i)
            if (auto* bonus =
                    dynamic_cast<Bonus*>(static_cast<Object*>(B().mFrontEffects.mList.mData[i])))
                scores.push_back(bonus->mScoreBonus);
        return scores;
    }

    std::unique_ptr<OwnLevel> mOwn;
    BoardHarness h;
};

std::string OneGirder(const std::string& points)
{
    return LevelText({{PieceType::Girder, points}, {PieceType::Bomb, "(700,100)"}});
}

TEST(Board_BallsOfSteel, BallsComeAfter200UpdatesAtMostOneAFlipFromEitherEdge)
{
    Balls s;
    EXPECT_STREQ(s.B().Name(), "BALLS OF STEEL");
    EXPECT_EQ(s.B().mHeroStart, Point(400.0f, 445.0f));
    // Far from every ball, out of play: balls come whether he plays or not.
    s.h.Run(Board_BallsOfSteel::kBallDelay - 1);
    EXPECT_TRUE(s.LiveBalls().empty()) << "none in the first 200 updates";
    std::set<int> seen;
    std::set<float> edges;
    int lastNew = -1000;
    int closest = 1000;
    for (int i = 0; i < 4000; ++i)
    {
        s.h.Step();
        int fresh = 0;
        for (Ball* ball : s.LiveBalls())
        {
            if (!seen.insert(ball->mUID).second)
                continue;
            ++fresh;
            edges.insert(ball->mPos.mX);
        }
        ASSERT_LE(fresh, 1) << "update " << i;
        if (fresh == 0)
            continue;
        closest = std::min(closest, i - lastNew);
        lastNew = i;
    }
    EXPECT_EQ(closest, Board_BallsOfSteel::kBallPeriod);
    EXPECT_EQ(edges, (std::set<float>{40.0f, 736.0f}));
    // 3 chances in 7 at each of the 100 flips.
    EXPECT_GT(seen.size(), 25u);
    EXPECT_LT(seen.size(), 65u);
}

TEST(Board_BallsOfSteel, ABallFallsStraightUntilARealImpactPicksItsRoll)
{
    struct Case
    {
        const char* mName;
        const char* mGirder;
        float mX;
        float mRoll;
    };
    const Case cases[] = {
        {"downhill to the right", "(100,400),(700,460)", 300.0f, 1.0f},
        {"downhill to the left", "(100,460),(700,400)", 500.0f, -1.0f},
        {"level, nearer the left end", "(100,400),(700,400)", 350.0f, -1.0f},
        {"level, nearer the right end", "(100,400),(700,400)", 450.0f, 1.0f},
        {"level, the middle: left wins", "(100,400),(700,400)", 400.0f, -1.0f},
    };
    for (const Case& c : cases)
    {
        Balls s(OneGirder(c.mGirder));
        Ball* ball = s.BallAt(Point(c.mX, 100.0f));
        float rolled = 0.0f;
        for (int i = 0; i < 400 && rolled == 0.0f; ++i)
        {
            s.h.Step();
            rolled = ball->mRollDir;
            if (rolled == 0.0f)
            {
                EXPECT_EQ(ball->mPos.mX, c.mX) << c.mName << ": straight down";
            }
        }
        EXPECT_EQ(rolled, c.mRoll) << c.mName;
    }
}

TEST(Board_BallsOfSteel, SlowImpactsStopMiddlingOnesBounceAndHardOnesClang)
{
    struct Case
    {
        float mImpact;
        float mAfter;
        bool mClang;
    };
    // The speed at contact is the speed before the update plus its gravity.
    const Case cases[] = {
        {1.4f, 0.0f, false},         {3.0f, 0.0f, false},        {3.1f, -3.1f / 3.0f, false},
        {4.0f, -4.0f / 3.0f, false}, {4.1f, -4.1f / 3.0f, true}, {9.0f, -3.0f, true},
    };
    for (const Case& c : cases)
    {
        Balls s(OneGirder("(100,400),(700,400)"));
        Girder* girder = s.B().PickGameObject(400, 400).mGirder;
        ASSERT_NE(girder, nullptr);
        // Just above the girder, so that this update's move brings it into contact.
        Ball* ball = s.BallAt(Point(400.0f, 400.0f - Ball::kRadius - c.mImpact + 0.5f),
                              c.mImpact - Ball::kGravity);
        const int effects = s.B().mBackEffects.mList.mCount;
        ball->Update();
        EXPECT_NEAR(ball->mVelocityY, c.mAfter, 1e-4f) << c.mImpact;
        EXPECT_EQ(s.B().mBackEffects.mList.mCount - effects, c.mClang ? 12 : 0) << c.mImpact;
        EXPECT_EQ(girder->mWobble.mY, c.mClang ? 2.0f : 0.0f) << c.mImpact;
        EXPECT_LT(ball->mPos.mY + Ball::kRestDepth, 400.5f) << c.mImpact << ": on top";
    }
}

TEST(Board_BallsOfSteel, ABallCoolsToRedAndLeavesBelowThePage)
{
    Balls s(OneGirder("(100,400),(300,400)"));
    Ball* ball = s.BallAt(Point(600.0f, 100.0f));
    const int uid = ball->mUID;
    s.h.Run(500);
    EXPECT_TRUE(s.LiveBalls().empty()) << "gone below the page, ball " << uid;
    Ball cold;
    for (int i = 0; i < 2000; ++i)
        cold.mGlowColor.mGreen = std::max(0.0f, cold.mGlowColor.mGreen - Ball::kGreenCooling);
    EXPECT_EQ(cold.mGlowColor.mGreen, 0.0f);
}

TEST(Board_BallsOfSteel, ABallBurnsTheHeroAndCarriesHimUntilHisDeathEnds)
{
    Balls s(OneGirder("(10,480),(790,480)"));
    ZubBrovane* hero = s.HeroAt(Point(400.0f, 480.0f - kStanding));
    s.B().mBallDelay = 100000;
    Ball* ball = s.BallAt(Point(400.0f, 480.0f - kStanding - 40.0f), 2.0f);
    for (int i = 0; i < 10 && hero->mMode != HeroMode::Dying; ++i)
        s.h.Step();
    ASSERT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::HotBall);
    EXPECT_EQ(hero->mCarrier, ball);
    EXPECT_EQ(ball->mVelocityY, Ball::kBurnHop) << "it hops on";
    const int deaths = 90;
    for (int i = 1; i < deaths - 1; ++i)
    {
        s.h.Step();
        ASSERT_EQ(s.h.Hero(), hero) << "update " << i;
    }
    EXPECT_NEAR(ball->mScale, 1.0f + 0.0075f * float(deaths - 1), 0.01f) << "it swells";
    const int uid = hero->mUID;
    s.h.Run(3);
    // A new hero may come where the old one was in memory: told apart by serial number.
    EXPECT_TRUE(!s.h.Hero() || s.h.Hero()->mUID != uid) << "burnt away after about 90 updates";
    EXPECT_EQ(s.LiveBalls().size(), 1u) << "the ball rolls on";
}

TEST(Board_BallsOfSteel, ABallThatGoesFirstLetsGoOfTheBurningHero)
{
    Balls s(OneGirder("(10,480),(790,480)"));
    ZubBrovane* hero = s.HeroAt(Point(400.0f, 480.0f - kStanding));
    s.B().mBallDelay = 100000;
    Ball* ball = s.BallAt(Point(400.0f, 480.0f - kStanding - 20.0f));
    s.h.Step();
    ASSERT_EQ(hero->mCarrier, ball);
    const int uid = hero->mUID;
    ball->Kill();
    // The ball is deleted in this pass; the hero ends his death instead of reading it.
    s.h.Step();
    EXPECT_TRUE(!s.h.Hero() || s.h.Hero()->mUID != uid);
}

struct ComboCase
{
    int mBalls;
    std::vector<int> mPaid;
};

TEST(Board_BallsOfSteel, LeapingTwoBallsPaysDoubleThreeTripleAndOneNothing)
{
    const ComboCase cases[] = {
        {1, {}},
        {2, {Board_BallsOfSteel::kDoubleScore}},
        {3, {Board_BallsOfSteel::kTripleScore}},
        {4, {Board_BallsOfSteel::kTripleScore}},
    };
    for (const ComboCase& c : cases)
    {
        Balls s(OneGirder("(10,480),(790,480)"));
        ZubBrovane* hero = s.HeroAt(Point(400.0f, 200.0f));
        s.B().mBallDelay = 100000;
        hero->mMode = HeroMode::Jump;
        // The balls pass under his feet one after another, held still so that only the
        // count is tested.
        for (int i = 0; i < c.mBalls; ++i)
        {
            Ball* ball = s.BallAt(hero->mPos + Point(0.0f, Board_BallsOfSteel::kFeetBelow));
            ball->Pause();
            s.B().Update();
            EXPECT_EQ(s.B().mLastBall, ball->mUID);
            ball->Kill();
        }
        EXPECT_EQ(s.B().mComboCount, c.mBalls);
        for (int i = 0; i < Board_BallsOfSteel::kComboTicks - 1; ++i)
            s.B().Update();
        EXPECT_TRUE(s.BonusScores().empty()) << c.mBalls << ": not yet";
        s.B().Update();
        EXPECT_EQ(s.BonusScores(), c.mPaid) << c.mBalls;
    }
}

TEST(Board_BallsOfSteel, TheSameBallCountsOnceAndAComboIsLostWithTheHero)
{
    Balls s(OneGirder("(10,480),(790,480)"));
    ZubBrovane* hero = s.HeroAt(Point(400.0f, 200.0f));
    s.B().mBallDelay = 100000;
    hero->mMode = HeroMode::Jump;
    Ball* first = s.BallAt(hero->mPos + Point(0.0f, Board_BallsOfSteel::kFeetBelow));
    first->Pause();
    s.B().Update();
    s.B().Update();
    EXPECT_EQ(s.B().mComboCount, 1) << "still under him, not counted again";
    Ball* second = s.BallAt(first->mPos);
    second->Pause();
    s.B().Update();
    s.B().Update();
    EXPECT_EQ(s.B().mComboCount, 3) << "each counts again after the other";
    hero->mMode = HeroMode::Dying;
    s.B().Update();
    EXPECT_EQ(s.B().mComboTicks, 0) << "lost";
    EXPECT_TRUE(s.BonusScores().empty());
}

// The ball counted last is remembered by its serial number: once it has gone, a new ball,
// which the allocator may well place where the old one was, is a different ball.
TEST(Board_BallsOfSteel, ANewBallWhereAGoneOneWasStillCounts)
{
    Balls s(OneGirder("(10,480),(790,480)"));
    ZubBrovane* hero = s.HeroAt(Point(400.0f, 200.0f));
    s.B().mBallDelay = 100000;
    hero->mMode = HeroMode::Jump;
    const Point underFeet = hero->mPos + Point(0.0f, Board_BallsOfSteel::kFeetBelow);
    Ball* gone = s.BallAt(underFeet);
    gone->Pause();
    s.B().Update();
    gone->Kill();
    s.B().mActors.Update();
    Ball* fresh = s.BallAt(underFeet);
    fresh->Pause();
    s.B().Update();
    EXPECT_EQ(s.B().mComboCount, 2);
    EXPECT_EQ(s.B().mLastBall, fresh->mUID);
}

TEST(Board_BallsOfSteel, TheHeroIsDrawnOverTheBalls)
{
    Balls s;
    ZubBrovane* hero = s.HeroAt(Point(400.0f, 445.0f));
    s.BallAt(Point(600.0f, 100.0f));
    s.BallAt(Point(200.0f, 100.0f));
    s.h.Step();
    const List& actors = s.B().mActors.mList;
    EXPECT_EQ(actors.mData[actors.mCount - 1], hero);
}

} // namespace
