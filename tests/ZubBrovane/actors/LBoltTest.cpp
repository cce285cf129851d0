// Laser bolts: the gun fires one from where it is held, the way it points; a bolt flies four
// steps of twice its direction an update, never hits its shooter, kills the heroes and clones
// in play it touches (a long, thin hit area along its flight), pays the hero for each clone he
// shoots, and pays a close call once when a clone's bolt only just misses the moving hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "actors/LBolt.h"
#include "effects/Animator_Sprite.h"
#include "game/Board.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/GameObject.h"
#include "game/ZubBrovane.h"

namespace {

// A clone that stays where it is put, in play.
class StandIn : public ZubBrovane
{
public:
    StandIn(Board* board, Point at)
    {
        mBoard = board;
        mPos = at;
        mPrevPos = at;
        mPresent = true;
        mHasMoved = true;
        mIsClone = true;
        mMode = HeroMode::Walk;
        board->mActors += this;
    }
    void Update() override {}
};

std::vector<LBolt*> Bolts(Board* board)
{
    return ObjectsOfKind<LBolt>(board->mActors.mList);
}

// A board with a girder along y 500 and its hero standing on it at x 400, settled.
struct Range
{
    Range() : mHarness(LevelText({{PieceType::Girder, "(0,500),(800,500)"}}))
    {
        mHarness.mBoard->mHeroStart = Point(400.0f, 470.0f);
        EXPECT_TRUE(mHarness.ArriveHero());
        mHarness.Run(5);
        // In play, as if the player had moved him.
        Hero()->mHasMoved = true;
    }
    Board* GetBoard() const { return mHarness.mBoard; }
    ZubBrovane* Hero() const { return mHarness.Hero(); }

    BoardHarness mHarness;
};

struct GunCase
{
    const char* mName;
    int mFacing;
    const char* mHeld; // with Jump
    bool mOnLadder;
    Point mStart; // from his position
    Point mDirection;
};

TEST(LBolt, TheGunFiresFromWhereItIsHeldTheWayItPoints)
{
    const GunCase cases[] = {
        {"left", 0, "", false, Point(0.0f, -10.0f), Point(-1.0f, 0.0f)},
        {"right", 1, "", false, Point(0.0f, -10.0f), Point(1.0f, 0.0f)},
        {"up, facing right", 1, "U", false, Point(1.0f, -10.0f), Point(0.0f, -1.0f)},
        {"up, facing left", 0, "U", false, Point(-1.0f, -10.0f), Point(0.0f, -1.0f)},
        {"down, facing right", 1, "D", false, Point(5.0f, -10.0f), Point(0.0f, 1.0f)},
        {"climbing up", 1, "U", true, Point(-5.0f, -10.0f), Point(0.0f, -1.0f)},
    };
    for (const GunCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<LevelRecord> level = {{PieceType::Girder, "(100,500),(700,500)"}};
        if (c.mOnLadder)
            level.push_back({PieceType::Ladder, "(400,250),(400,500)"});
        BoardHarness h(LevelText(level));
        h.mBoard->mHeroStart = Point(400.0f, 470.0f);
        ASSERT_TRUE(h.ArriveHero());
        ZubBrovane* hero = h.Hero();
        hero->mHasGun = true;
        hero->mFacing = c.mFacing;
        if (c.mOnLadder)
            h.Run(10, "U");
        h.Step(std::string(c.mHeld));
        h.Step(std::string(c.mHeld) + "J");
        // The shot holds him where he fired.
        Point from = hero->mPos;
        std::vector<LBolt*> bolts = Bolts(h.mBoard);
        ASSERT_EQ(bolts.size(), 1u);
        LBolt* bolt = bolts[0];
        EXPECT_EQ(bolt->mShooter, hero);
        EXPECT_FALSE(bolt->mFromClone);
        EXPECT_EQ(bolt->mVelocity, c.mDirection * 2.0f);
        // Its first update ran in the same pass: four steps of twice the direction.
        EXPECT_EQ(bolt->mPos, from + c.mStart + c.mDirection * 8.0f);
    }
}

TEST(LBolt, ABoltFliesUntilItIsFiftyPixelsOffThePage)
{
    Range r;
    auto* bolt = new LBolt(r.GetBoard(), Point(780.0f, 100.0f), Point(1.0f, 0.0f), r.Hero());
    r.GetBoard()->mActors += bolt;
    r.mHarness.Run(8);
    ASSERT_EQ(Bolts(r.GetBoard()).size(), 1u);
    EXPECT_EQ(bolt->mPos, Point(844.0f, 100.0f));
    r.mHarness.Step();
    EXPECT_TRUE(Bolts(r.GetBoard()).empty()) << "past x 850";
}

struct HitCase
{
    const char* mName;
    Point mDirection;
    Point mOffset; // of the target from where the bolt is after its update
    bool mHit;
};

TEST(LBolt, TheHitAreaIsLongAndThinAlongTheFlight)
{
    // The bolt's half sizes 47 by 8 meet the hero's 11 by 22.
    const HitCase cases[] = {
        {"level, ahead within reach", Point(1.0f, 0.0f), Point(57.0f, 0.0f), true},
        {"level, ahead out of reach", Point(1.0f, 0.0f), Point(59.0f, 0.0f), false},
        {"level, just above", Point(1.0f, 0.0f), Point(0.0f, -29.0f), true},
        {"level, too high", Point(1.0f, 0.0f), Point(0.0f, -31.0f), false},
        {"upward, beside within reach", Point(0.0f, -1.0f), Point(18.0f, 0.0f), true},
        {"upward, beside out of reach", Point(0.0f, -1.0f), Point(20.0f, 0.0f), false},
        {"upward, far ahead within reach", Point(0.0f, -1.0f), Point(0.0f, -68.0f), true},
        {"upward, too far ahead", Point(0.0f, -1.0f), Point(0.0f, -70.0f), false},
    };
    for (const HitCase& c : cases)
    {
        Range r;
        Point start(400.0f, 200.0f);
        Point after = start + c.mDirection * 8.0f;
        auto* clone = new StandIn(r.GetBoard(), after + c.mOffset);
        r.GetBoard()->mActors += new LBolt(r.GetBoard(), start, c.mDirection, r.Hero());
        r.mHarness.Step();
        EXPECT_EQ(clone->mMode == HeroMode::Dying, c.mHit) << c.mName;
        EXPECT_EQ(Bolts(r.GetBoard()).empty(), c.mHit) << c.mName << ": a hit ends the bolt";
    }
}

TEST(LBolt, TheHerosBoltKillsACloneAndPaysForItAClonesBoltPaysNothing)
{
    struct ShotCase
    {
        const char* mName;
        bool mHeroShoots;
        Point mClone;
        Point mBonusAt; // none when the shot pays nothing
        Color mBlast;
    };
    const ShotCase cases[] = {
        {"the hero shoots a clone", true, Point(300.0f, 200.0f), Point(300.0f, 160.0f),
         Color(0.0f, 1.0f, 0.0f, 1.0f)},
        {"near the top the bonus shows below", true, Point(300.0f, 55.0f), Point(300.0f, 95.0f),
         Color(0.0f, 1.0f, 0.0f, 1.0f)},
        {"a clone shoots another clone", false, Point(300.0f, 200.0f), Point(),
         Color(1.0f, 1.0f, 0.0f, 1.0f)},
    };
    for (const ShotCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Range r;
        Board* board = r.GetBoard();
        auto* target = new StandIn(board, c.mClone);
        Player* shooter = r.Hero();
        if (!c.mHeroShoots)
            shooter = new StandIn(board, Point(100.0f, 400.0f));
        // Level with the target, 20 px short of it after its first update.
        auto* bolt = new LBolt(board, c.mClone - Point(28.0f, 0.0f), Point(1.0f, 0.0f), shooter);
        EXPECT_EQ(bolt->mFromClone, !c.mHeroShoots);
        int effects = board->mBackEffects.mList.mCount;
        int fronts = board->mFrontEffects.mList.mCount;
        board->mActors += bolt;
        int score = r.mHarness.mGame->mScore;
        // Only a bonus moves the clock here.
        r.mHarness.mGame->mClockRunning = false;
        int time = r.mHarness.mGame->mTime;
        r.mHarness.Step();
        EXPECT_EQ(target->mMode, HeroMode::Dying);
        EXPECT_EQ(target->mDeathType, DeathType::LaserBolt);
        EXPECT_EQ(r.Hero()->mMode, HeroMode::Walk) << "the hero is untouched";
        ASSERT_EQ(board->mBackEffects.mList.mCount - effects, 2) << "the blast and its ring";
        for (int i = effects; i < effects + 2; ++i)
        {
            auto* blast = static_cast<Animator_Sprite*>(
                static_cast<Object*>(board->mBackEffects.mList.mData[i]));
            EXPECT_EQ(blast->mColor, c.mBlast);
            // Set back five steps short of the target's centre.
            EXPECT_EQ(blast->mPos, c.mClone - Point(10.0f, 0.0f));
        }
        bool bonus = c.mBonusAt != Point();
        bool found = false;
        for (int i = fronts; i < board->mFrontEffects.mList.mCount; ++i)
            if (auto* pop =
                    dynamic_cast<Bonus*>(static_cast<Object*>(board->mFrontEffects.mList.mData[i])))
            {
                found = true;
                EXPECT_EQ(pop->mPos, c.mBonusAt);
            }
        EXPECT_EQ(found, bonus);
        r.mHarness.Run(30);
        EXPECT_EQ(r.mHarness.mGame->mScore - score, bonus ? 1000 : 0);
        EXPECT_EQ(r.mHarness.mGame->mTime - time, bonus ? 500 : 0);
    }
}

TEST(LBolt, AClonesBoltKillsTheHeroButNeverItsShooter)
{
    Range r;
    Board* board = r.GetBoard();
    ZubBrovane* hero = r.Hero();
    auto* clone = new StandIn(board, hero->mPos + Point(-60.0f, 0.0f));
    // Fired from inside the clone toward the hero.
    board->mActors += new LBolt(board, clone->mPos, Point(1.0f, 0.0f), clone);
    r.mHarness.Step();
    EXPECT_NE(clone->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mMode, HeroMode::Dying);
    EXPECT_EQ(hero->mDeathType, DeathType::LaserBolt);
}

struct CloseCallCase
{
    const char* mName;
    bool mCloneShoots;
    const char* mHeroHeld;
    bool mAvailable;
    bool mPaid;
};

TEST(LBolt, AClonesBoltThatOnlyJustMissesTheMovingHeroPaysACloseCallOnce)
{
    const CloseCallCase cases[] = {
        {"a clone's near miss on the running hero", true, "R", true, true},
        {"the hero's own bolt", false, "R", true, false},
        {"the hero stands still", true, "", true, false},
        {"the board's close call is spent", true, "R", false, false},
    };
    for (const CloseCallCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Range r;
        Board* board = r.GetBoard();
        ZubBrovane* hero = r.Hero();
        board->mCloseCallAvailable = c.mAvailable;
        Player* shooter = hero;
        if (c.mCloneShoots)
            shooter = new StandIn(board, Point(50.0f, 100.0f));
        // Level, 32 px above his centre: outside the hit area (30) and inside the near one (34).
        auto* bolt =
            new LBolt(board, Point(150.0f, hero->mPos.mY - 32.0f), Point(1.0f, 0.0f), shooter);
        board->mActors += bolt;
        int bonuses = r.mHarness.mGame->mBonusCount;
        int score = r.mHarness.mGame->mScore;
        r.mHarness.Run(80, c.mHeroHeld);
        EXPECT_NE(hero->mMode, HeroMode::Dying);
        EXPECT_EQ(r.mHarness.mGame->mBonusCount - bonuses, c.mPaid ? 1 : 0);
        EXPECT_EQ(r.mHarness.mGame->mScore - score, c.mPaid ? 1000 : 0);
        EXPECT_EQ(board->mCloseCallAvailable, c.mAvailable && !c.mPaid) << "one close call a board";
    }
}

} // namespace
