// Board 30: each wrong bomb lowers the crusher 10 px, falling from rest and stopping at or
// just past its target, and the fifth drops it onto the princess, which crushes her and ends
// the board; a gate bomb lifts both gates about 17.2 px over 10 updates; the gem and the
// rescue pay their bonuses; the rescue and the crush both end the board with every bomb
// taken and no death-defying bonus, the crush also when the hero is gone by then; the rescued
// princess's halo comes every 16 updates on the side away from the hero; each keyed bomb plays
// its own sounds; a level without the crusher or the gates still plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BoardHarness.h"
#include "BoardPieces.h"
#include "ListRecords.h"
#include "OwnLevel.h"
#include "SoundPlays.h"
#include "boards/Board_TheRescue.h"
#include "effects/Animator_Sprite.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Bonus.h"
#include "game/Game.h"
#include "game/Girder.h"
#include "game/Wall.h"
#include "game/ZubBrovane.h"

namespace {

// The nine bombs that lower the crusher, taken in this order; the first five make the crush.
const Point kWrong[] = {{538, 48},  {260, 48},  {105, 193}, {105, 472}, {693, 472},
                        {583, 231}, {204, 472}, {594, 472}, {693, 335}};
// Gate bombs, each of which lifts both gates.
const Point kGates[] = {{105, 336}, {399, 472}, {693, 193}, {215, 231}};
// The gem and the rescue, the two tiny keyed bombs.
const Point kGem(398.0f, 120.0f);
const Point kRescue(399.0f, 362.0f);

struct Rescue
{
    // Without a maker, the harness loads the board's own level by its id. With one, an empty text
    // and the given maker build it.
    explicit Rescue(BoardHarness::BoardMaker make = nullptr)
        : h(make ? BoardHarness("", 1, make) : BoardHarness(BoardId::TheRescue, 1))
    {
        // The hero is brought in before any test runs, so bombs are taken with a hero present.
        EXPECT_TRUE(h.ArriveHero());
        h.Hero()->mHasMoved = true;
    }

    Board_TheRescue& B() const { return *static_cast<Board_TheRescue*>(h.mBoard); }
    // The crusher's first point gives its height; it starts at 141.
    float CrusherY() const { return B().mCrusher->mPoints[0].mY; }
    float GateTop(int i) const { return B().mPlatforms[size_t(i)]->mPoints[0].mY; }
    int Bonuses() const { return int(ObjectsOfKind<Bonus>(B().mFrontEffects.mList).size()); }
    // The crusher's dust, told from the ship's exhaust by its colour.
    int Puffs() const
    {
        int puffs = 0;
        // Each matching sprite counts as one puff; a crush makes 28 along the crusher's lower
        // edge.
        for (const Animator_Sprite* a : ObjectsOfKind<Animator_Sprite>(B().mBackEffects.mList))
            puffs += a->mSprite == &h.mApp.mExhaust && a->mColor.mRed == 0.25f;
        return puffs;
    }
    std::vector<Animator_Sprite*> Halos() const
    {
        std::vector<Animator_Sprite*> halos;
        for (Animator_Sprite* a : ObjectsOfKind<Animator_Sprite>(B().mBackEffects.mList))
            if (a->mSprite == &h.mApp.mPrincessGanymedeHalo)
                halos.push_back(a);
        return halos;
    }
    // Only live bombs are counted, so this is true once nothing is left to take, as after the
    // rescue or the crush.
    bool AllTaken() const { return B().GetLiveBombCount() == 0; }

    BoardHarness h;
};

TEST(Board_TheRescue, IsBuiltWithTheCrusherTheGatesAndTinyKeyedBombs)
{
    Rescue r;
    Board_TheRescue& b = r.B();
    EXPECT_STREQ(b.Name(), "The Rescue!");
    EXPECT_EQ(b.mHeroStart, Point(400.0f, 30.0f));
    EXPECT_EQ(b.mBackground.mWidth, 800) << "its background";
    ASSERT_NE(b.mCrusher, nullptr);
    EXPECT_EQ(b.mCrusher, b.PickGameObject(387, 141).mGirder);
    // The target starts at the crusher's own height and moves only with wrong bombs.
    EXPECT_EQ(b.mCrusherTarget, 141.0f);
    EXPECT_EQ(b.mPlatforms[0], b.PickGameObject(512, 306).mWall);
    EXPECT_EQ(b.mPlatforms[1], b.PickGameObject(278, 306).mWall);
    ASSERT_NE(b.mPlatforms[0], nullptr);
    ASSERT_NE(b.mPlatforms[1], nullptr);
    EXPECT_EQ(b.mHaloBlink.mPeriod, 16);
    // The panic blink's period starts at 50 and loses 10 for each wrong bomb.
    EXPECT_EQ(b.mPanicBlink.mPeriod, 50);
    EXPECT_TRUE(b.mGemShown);
    // Only the gem and the rescue are drawn at a tenth of their size.
    EXPECT_EQ(BombAt(b, kGem)->mScale, 0.1f);
    EXPECT_EQ(BombAt(b, kRescue)->mScale, 0.1f);
    for (Point at : kWrong)
        EXPECT_EQ(BombAt(b, at)->mScale, 1.0f) << at.mX << "," << at.mY;
    for (Point at : kGates)
        ASSERT_NE(BombAt(b, at), nullptr) << at.mX << "," << at.mY;
}

struct WrongCase
{
    int mWrong;
    float mTarget;
    int mPanicPeriod;
    bool mCrushed;
};

TEST(Board_TheRescue, TheFifthWrongBombDropsTheCrusherOntoThePrincess)
{
    // Targets rise 10 per wrong bomb from 141: 151, 161, 181. The fifth jumps to 229, onto the
    // princess, and more bombs change nothing. The panic period drops 10 per bomb, from 50 down to
    // 0 and then -40.
    const WrongCase cases[] = {
        {1, 151.0f, 40, false}, {2, 161.0f, 30, false}, {4, 181.0f, 10, false},
        {5, 229.0f, 0, true},   {9, 229.0f, -40, true},
    };
    for (const WrongCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mWrong << " wrong bombs");
        Rescue r;
        Board_TheRescue& b = r.B();
        for (int i = 0; i < c.mWrong; ++i)
            TakeBombAt(b, kWrong[i]);
        EXPECT_EQ(b.mCrusherTarget, c.mTarget);
        EXPECT_EQ(b.mPanicBlink.mPeriod, c.mPanicPeriod);
        // Forty updates let the crusher reach its target from rest.
        r.h.Run(40);
        EXPECT_GE(r.CrusherY(), c.mTarget) << "it reached the target";
        // Falling in growing steps, it can pass its target by less than one step.
        EXPECT_LT(r.CrusherY(), c.mTarget + 10.0f) << "overshooting by at most its last step";
        // A crush completes the board or leaves nothing to take; without one the board stays open.
        EXPECT_EQ(b.mComplete || r.AllTaken(), c.mCrushed);
        EXPECT_EQ(r.Puffs() >= 28, c.mCrushed) << "dust all along its lower edge";
        if (c.mCrushed)
        {
            // The crush also takes away death-defying.
            EXPECT_FALSE(r.h.Hero()->mCanDeathDefy);
        }
    }
}

TEST(Board_TheRescue, TheCrusherFallsFromRestAndStopsJustPastItsTarget)
{
    Rescue r;
    TakeBombAt(r.B(), kWrong[0]);
    // The steps are 0, 0.5, 1, 1.5, 2, 2.5 and 3 px, so the speed starts at 0 and grows 0.5 each
    // update. When 151.5 passes the 151 target, the speed goes back to 0.
    const float heights[] = {141.0f, 141.5f, 142.5f, 144.0f, 146.0f, 148.5f, 151.5f, 151.5f};
    for (float y : heights)
    {
        r.h.Step();
        EXPECT_EQ(r.CrusherY(), y);
    }
    EXPECT_EQ(r.B().mCrusherSpeed, 0.0f);
    r.h.Run(100);
    EXPECT_EQ(r.CrusherY(), 151.5f) << "and stays";
    // Both ends move together, so the crusher stays level.
    EXPECT_EQ(r.B().mCrusher->mPoints[1].mY, 151.5f) << "level";
}

TEST(Board_TheRescue, TheCrushEndsTheBoardEvenWhenTheHeroIsGone)
{
    Rescue r;
    Board_TheRescue& b = r.B();
    for (int i = 0; i < 5; ++i)
        TakeBombAt(b, kWrong[i]);
    // The clock runs out as the crusher falls: no new hero comes while the board explodes.
    b.Explode();
    // The hero dies after the explosion starts, leaving no hero while the crusher is still
    // falling.
    r.h.Hero()->InstantDeath();
    ASSERT_EQ(b.mHero, nullptr);
    r.h.Run(40);
    EXPECT_EQ(b.mHero, nullptr);
    // All 28 puffs come with no hero present, so the crush does not wait for one.
    EXPECT_EQ(r.Puffs(), 28) << "the crush came";
}

TEST(Board_TheRescue, AGateBombLiftsBothGatesAbout17PixelsOver10Updates)
{
    // Each update's rise is 0.72 of the one before: 5, 3.6, 2.592 and so on. These sum to
    // 17.188593 after ten, and the eleventh update adds nothing.
    const float risen[] = {5.0f,       8.6f,       11.192f,    13.058241f, 14.401934f, 15.369392f,
                           16.065964f, 16.567495f, 16.928598f, 17.188593f, 17.188593f};
    Rescue r;
    Board_TheRescue& b = r.B();
    const float start[] = {r.GateTop(0), r.GateTop(1)};
    TakeBombAt(b, kGates[0]);
    for (float rise : risen)
    {
        r.h.Step();
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_NEAR(start[i] - r.GateTop(i), rise, 0.001f) << "gate " << i;
            const Wall& gate = *b.mPlatforms[size_t(i)];
            // The gate moves whole, its two ends keeping 196 px apart.
            EXPECT_NEAR(gate.mPoints[1].mY - gate.mPoints[0].mY, 196.0f, 0.001f) << "whole";
            // Its bounds are rebuilt each update from the moved top.
            EXPECT_EQ(gate.mBounds.mY, gate.mPoints[0].mY) << "rebuilt";
        }
    }
    EXPECT_EQ(b.mPlatformRise, 0.0f);
    TakeBombAt(b, kGates[1]);
    // Three updates into the second rise, the gates are 5 + 3.6 + 2.592 = 11.192 px further up.
    r.h.Run(3);
    TakeBombAt(b, kGates[2]);
    // The third bomb restarts the rise, so this update adds 5 rather than the 1.866 the old rise's
    // fourth step would have added.
    r.h.Step();
    EXPECT_NEAR(start[0] - r.GateTop(0), 17.188593f + 11.192f + 5.0f, 0.001f)
        << "a gate bomb during the rise starts it at 5 again";
}

TEST(Board_TheRescue, ThreeGateBombsOpenTheCageToAHeroOnTheFloor)
{
    for (int lifts : {2, 3})
    {
        SCOPED_TRACE(testing::Message() << lifts << " lifts");
        Rescue r;
        Board_TheRescue& b = r.B();
        // Each lift gets 12 updates, more than the 10 its rise lasts, before the next bomb.
        for (int i = 0; i < lifts; ++i)
        {
            TakeBombAt(b, kGates[i]);
            r.h.Run(12);
        }
        // The hero is set on the floor left of the cage, given 30 updates to settle, then walks
        // right for 40.
        r.h.PlaceHero(Point(240.0f, 460.0f));
        r.h.Run(30);
        r.h.Run(40, "R");
        // Only with all three lifts does he get past x 300, into the cage.
        EXPECT_EQ(r.h.Hero()->mPos.mX > 300.0f, lifts == 3) << r.h.Hero()->mPos.mX;
    }
}

TEST(Board_TheRescue, TheGemPaysItsBonusAndIsNoLongerShown)
{
    Rescue r;
    Board_TheRescue& b = r.B();
    const int bonuses = r.h.mGame->mBonusCount;
    // The gem adds one to the game's bonus count, and its bonus carries 100000 points and 25000
    // time.
    TakeBombAt(b, kGem);
    EXPECT_FALSE(b.mGemShown);
    ASSERT_EQ(r.Bonuses(), 1);
    const Bonus* bonus = ObjectsOfKind<Bonus>(b.mFrontEffects.mList)[0];
    EXPECT_EQ(bonus->mScoreBonus, 100000);
    EXPECT_EQ(bonus->mTimeBonus, 25000);
    EXPECT_EQ(r.h.mGame->mBonusCount, bonuses + 1);
    // Taking the gem leaves the other bombs live.
    EXPECT_FALSE(r.AllTaken());
}

TEST(Board_TheRescue, TheRescueEndsTheBoardWithItsBonusAndNoDeathDefying)
{
    Rescue r;
    Board_TheRescue& b = r.B();
    ZubBrovane* hero = r.h.Hero();
    TakeBombAt(b, kRescue);
    EXPECT_TRUE(b.mRescued);
    // The rescue ends the board at once: every bomb counts as taken, the gem included.
    EXPECT_TRUE(r.AllTaken()) << "the gem can no longer be had";
    EXPECT_TRUE(b.mComplete);
    EXPECT_FALSE(hero->mCanDeathDefy);
    ASSERT_EQ(r.Bonuses(), 1);
    // The rescue's bonus is 50000 points with no time.
    EXPECT_EQ(ObjectsOfKind<Bonus>(b.mFrontEffects.mList)[0]->mScoreBonus, 50000);
    EXPECT_EQ(ObjectsOfKind<Bonus>(b.mFrontEffects.mList)[0]->mTimeBonus, 0);
}

TEST(Board_TheRescue, TheHaloComesEvery16UpdatesOnTheSideAwayFromTheHero)
{
    for (int facing : {1, 0})
    {
        SCOPED_TRACE(facing == 1 ? "facing right" : "facing left");
        Rescue r;
        Board_TheRescue& b = r.B();
        TakeBombAt(b, kRescue);
        r.h.Hero()->mFacing = facing;
        std::vector<int> halos;
        for (int i = 1; i <= 64; ++i)
        {
            const size_t before = r.Halos().size();
            r.h.Step();
            const std::vector<Animator_Sprite*> now = r.Halos();
            if (now.size() == before + 1)
            {
                halos.push_back(i);
                // Facing right, the halo appears at x 388, behind him; facing left, it appears at
                // 408.
                EXPECT_EQ(now.back()->mPos, facing == 1 ? Point(388, 344) : Point(408, 344));
            }
            // The facing is set again after each update, so the halo's side is checked against a
            // fixed facing.
            r.h.Hero()->mFacing = facing;
        }
        // The first comes at once, the blink having flipped before the rescue.
        ASSERT_GE(halos.size(), 3u);
        EXPECT_EQ(halos[0], 1);
        // Later halos come 16 updates apart, the halo blink's period.
        EXPECT_EQ(halos[2] - halos[1], 16);
    }
}

TEST(Board_TheRescue, EachKeyedBombSoundsItsOwnWay)
{
    struct Case
    {
        const char* mName;
        std::vector<Point> mBombs;
        // Plays of the rubble's fall, the gates' lift and the bonus by the last bomb.
        int mRubble;
        int mLift;
        int mBonus;
    };
    // The fatal case takes the first five wrong bombs, and the fifth plays the rubble sound three
    // times.
    const Case cases[] = {
        {"a wrong bomb clanks", {kWrong[0]}, 1, 0, 0},
        {"the fatal one rumbles twice before the clank", {kWrong, kWrong + 5}, 3, 0, 0},
        {"a gate bomb", {kGates[0]}, 0, 1, 0},
        {"the gem, its bonus's own sound", {kGem}, 0, 0, 1},
        {"the rescue, its own and its bonus's", {kRescue}, 0, 0, 2},
    };
    AudibleGame audible;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Rescue r;
        SoundPlays rubble(r.h.mApp.mSoundRubbleFall, "sounds\\rubblefall");
        SoundPlays lift(r.h.mApp.mSoundPhageStop, "sounds\\phagestop");
        SoundPlays bonus(r.h.mApp.mSoundBonus, "sounds\\bonus");
        const std::vector<Point>& bombs = c.mBombs;
        // Every bomb but the last is taken before the counters restart, so only the last bomb's
        // sounds are counted.
        for (size_t i = 0; i + 1 < bombs.size(); ++i)
            TakeBombAt(r.B(), bombs[i]);
        for (SoundPlays* counter : {&rubble, &lift, &bonus})
            counter->Restart();
        TakeBombAt(r.B(), bombs.back());
        EXPECT_EQ(rubble.Count(), c.mRubble);
        EXPECT_EQ(lift.Count(), c.mLift);
        EXPECT_EQ(bonus.Count(), c.mBonus);
    }
}

TEST(Board_TheRescue, ALevelWithoutTheCrusherOrTheGatesStillPlays)
{
    struct Case
    {
        const char* mName;
        std::vector<LevelRecord> mRecords;
        bool mCrusher;
    };
    // A floor girder; the second case adds a girder at the crusher's height.
    const LevelRecord floor = {PieceType::Girder, "(10,100),(790,100)"};
    const Case cases[] = {
        {"neither", {floor}, false},
        {"the crusher only", {floor, {PieceType::Girder, "(330,141),(470,141)"}}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.mName);
        std::vector<LevelRecord> records = c.mRecords;
        for (Point at : kWrong)
            records.push_back(
                {PieceType::Bomb,
                 "(" + std::to_string(int(at.mX)) + "," + std::to_string(int(at.mY)) + ")"});
        // One gate bomb's place, taken first below.
        records.push_back({PieceType::Bomb, "(105,336)"});
        OwnLevel level(BoardId::TheRescue, LevelText(records));
        Rescue r(level.Maker());
        Board_TheRescue& b = r.B();
        EXPECT_EQ(b.mCrusher != nullptr, c.mCrusher);
        // The board's error output names its level file.
        EXPECT_NE(level.mErrors.find("therescue.dat"), std::string::npos) << level.mErrors;
        TakeBombAt(b, Point(105.0f, 336.0f));
        for (Point at : kWrong)
            TakeBombAt(b, at);
        // Sixty updates with the hero walking right give the crusher time to fall.
        r.h.Run(60, "R");
        // Only the case with a crusher ends with nothing left to take.
        EXPECT_EQ(r.AllTaken(), c.mCrusher) << "the crush needs a crusher";
    }
}

} // namespace
