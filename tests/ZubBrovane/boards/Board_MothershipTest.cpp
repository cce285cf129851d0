// Board 39: taken bombs come back oldest first at their exact places, each after its delay,
// its beams on target and its glow; a cannon hit on the ship's picture stuns it, cancels a
// restore that begins again afterwards, and spins the beams, a bolt over a clear part of the
// picture flies on, and a ship without its picture is hit on its saucer and dome; the ship
// answers a hit with 0 to 3 missiles that arm at their cruising speed; armed missiles meet
// each other and the hero, a killed one never again; calm beams turn to the page's corner
// without a hero; the tracking sound once per swing of its timer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "BoardHarness.h"
#include "ListRecords.h"
#include "SoundPlays.h"
#include "actors/EBolt.h"
#include "actors/HomingMissile.h"
#include "boards/Board_Mothership.h"
#include "core/Math.h"
#include "core/Random.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/ZubBrovane.h"

namespace {

using B = Board_Mothership;

// A board whose hero never comes, so that nothing takes its bombs.
struct HeroLess : B
{
    using B::B;
    bool CanMakeZub() override { return false; }
};

struct Mothership
{
    explicit Mothership(bool hero = true, int seed = 1)
        : h(hero ? BoardHarness(BoardId::Mothership, seed)
                 : BoardHarness("", seed, [](Game* game) { return new HeroLess(game); }))
    {
        if (!hero)
            h.LoadLevel("levels\\mothership.dat");
    }
    B& Board() const { return *static_cast<B*>(h.mBoard); }
    ZubBrovane* HeroAt(Point at)
    {
        EXPECT_TRUE(h.ArriveHero());
        h.PlaceHero(at);
        h.Hero()->mMode = HeroMode::Walk;
        h.Hero()->mHasMoved = true;
        return h.Hero();
    }
    // The bombs at a place, taken ones left out.
    int BombsAt(Point at) const
    {
        int count = 0;
        for (Bomb* bomb : ObjectsOfKind<Bomb>(h.mBoard->mPieces.mList))
            count += bomb->mPos == at && !bomb->mTaken;
        return count;
    }
    // A missile already cruising, and held still, at a place.
    HomingMissile* ArmedAt(Point at)
    {
        auto* missile = new HomingMissile(&Board());
        missile->mPos = at;
        missile->mMinSpeed = 0.0f;
        missile->mSpeed = 0.0f;
        Board().mMissiles += missile;
        return missile;
    }
    // Every beam pointing at a place, as if it had swung there.
    void AimAt(Point at)
    {
        for (MothershipBeam& beam : Board().mBeams)
        {
            const Point o = Board().mPos + beam.mOffset;
            beam.mAngle = std::atan2(at.mX - o.mX, -(at.mY - o.mY)) * 57.2957795f + 360.0f;
        }
    }

    BoardHarness h;
};

TEST(Board_Mothership, TakenBombsComeBackOldestFirstEach188UpdatesApart)
{
    Mothership s(false);
    // Near enough together for the beams to swing from one to the other within a delay.
    const Point a(300.0f, 459.0f), b(500.0f, 459.0f);
    const struct
    {
        Point at;
        int update;
    } restores[] = {{a, 188}, {b, 376}, {a, 564}};
    for (const auto& r : restores)
    {
        Bomb taken;
        taken.mPos = r.at;
        s.Board().GotBomb(&taken);
    }
    s.AimAt(a);
    AudibleGame audible;
    SoundPlays made(s.h.mApp.mSoundMakeBomb, "sounds\\makebomb");
    std::vector<std::pair<int, Point>> back;
    std::vector<int> sounds;
    const int before = s.BombsAt(a) + s.BombsAt(b);
    for (int update = 1; update <= 700; ++update)
    {
        const bool restoring = s.Board().mRestoring;
        const Point where = s.Board().mRestorePos;
        s.h.Step();
        if (made.Count() > 0)
        {
            sounds.push_back(update);
            made.Restart();
        }
        if (!restoring || s.Board().mRestoring)
            continue;
        back.emplace_back(update, where);
        EXPECT_EQ(s.Board().mBeamPower, -0.25f) << "the beams are spent";
    }
    ASSERT_EQ(back.size(), std::size(restores));
    for (size_t i = 0; i < back.size(); ++i)
    {
        EXPECT_EQ(back[i].first, restores[i].update) << "restore " << i;
        EXPECT_EQ(back[i].second, restores[i].at) << "restore " << i;
        // The make-bomb sound 100 updates into each restore, 88 before the bomb is back.
        EXPECT_EQ(sounds[i], restores[i].update - 88) << "restore " << i;
    }
    EXPECT_EQ(s.BombsAt(a) + s.BombsAt(b), before + 3);
    EXPECT_TRUE(s.Board().mTakenBombs.empty());
}

// The last bomb taken ends the board: a restore under way stops and no bomb comes back.
TEST(Board_Mothership, NothingIsPutBackOnceTheLastBombIsTaken)
{
    Mothership s(false);
    Bomb taken;
    taken.mPos = Point(300.0f, 459.0f);
    s.Board().GotBomb(&taken);
    s.AimAt(taken.mPos);
    s.h.Run(150);
    ASSERT_TRUE(s.Board().mRestoring);
    const int bombs = s.Board().GetBombCount();
    s.Board().mComplete = true;
    s.h.Run(300);
    EXPECT_FALSE(s.Board().mRestoring);
    EXPECT_EQ(s.Board().GetBombCount(), bombs);
}

// Beams swinging towards the bomb hold the restore back until all are within 8 degrees.
TEST(Board_Mothership, ARestoreWaitsForEveryBeamOnTarget)
{
    Mothership s(false);
    Bomb taken;
    taken.mPos = Point(100.0f, 459.0f);
    s.Board().GotBomb(&taken);
    for (MothershipBeam& beam : s.Board().mBeams)
        beam.mAngle = 20.0f;
    int sound = 0;
    AudibleGame audible;
    SoundPlays made(s.h.mApp.mSoundMakeBomb, "sounds\\makebomb");
    for (int update = 1; update <= 600 && sound == 0; ++update)
    {
        s.h.Step();
        if (made.Count() > 0)
        {
            sound = update;
            EXPECT_FALSE(s.Board().mBeamsOffTarget);
        }
    }
    EXPECT_GT(sound, 100) << "the beams had a long way to swing";
}

// A ship that cannon bolts are fired at.
struct HitShip : Mothership
{
    // Its picture loaded as the game has it, or missing.
    explicit HitShip(bool picture = true) : Mothership(false)
    {
        if (picture)
            h.mApp.mMothership.Load("textures\\mothership");
    }
    EBolt2* Bolt(Point fromCentre, Point velocity = Point(3.0f, 0.0f))
    {
        auto* bolt = new EBolt2(&Board(), Board().mPos + fromCentre, velocity);
        Board().mActors += bolt;
        return bolt;
    }
};

TEST(Board_Mothership, AHitOnTheShipsPictureStunsItAndCancelsTheRestore)
{
    const struct
    {
        const char* name;
        Point fromCentre;
        bool hits;
    } cases[] = {
        {"the saucer's middle", {-18.0f, 12.0f}, true},
        {"the dome", {-18.0f, -30.0f}, true},
        {"a clear corner above the saucer", {-160.0f, -60.0f}, false},
        {"below the ship", {-18.0f, 90.0f}, false},
    };
    for (const auto& c : cases)
        for (bool picture : {true, false})
        {
            SCOPED_TRACE(std::string(c.name) + (picture ? "" : ", the picture missing"));
            HitShip s(picture);
            ASSERT_EQ(s.h.mApp.mMothership.mWidth > 0, picture);
            Bomb taken;
            taken.mPos = Point(100.0f, 459.0f);
            s.Board().GotBomb(&taken);
            s.h.Step();
            ASSERT_TRUE(s.Board().mRestoring);
            s.Bolt(c.fromCentre);
            s.h.Step();
            EXPECT_EQ(s.Board().Stunned(), c.hits);
            EXPECT_EQ(s.Board().mRestoring, !c.hits);
            EXPECT_EQ(ObjectsOfKind<EBolt2>(s.Board().mActors.mList).size(), c.hits ? 0u : 1u);
            if (!c.hits)
                continue;
            EXPECT_EQ(s.Board().mStunTicks, B::kStunTicks - 1);
            EXPECT_GE(std::fabs(s.Board().mTilt), 15.0f);
            const float knock = std::sqrt(s.Board().mKnock.mX * s.Board().mKnock.mX +
                                          s.Board().mKnock.mY * s.Board().mKnock.mY);
            EXPECT_GE(knock, 0.97f * 50.0f);
            EXPECT_LE(knock, 90.0f);
            EXPECT_EQ(s.Board().mTakenBombs.size(), 1u) << "the bomb stays queued";
            for (const MothershipBeam& beam : s.Board().mBeams)
            {
                EXPECT_GE(std::fabs(beam.mSpin), 5.0f);
                EXPECT_LE(std::fabs(beam.mSpin), 7.5f);
            }
        }
}

// The restore begins again from its start, with the whole delay, once the stun is over; a
// second hit meanwhile stuns the ship anew.
TEST(Board_Mothership, AStunnedShipBeginsTheRestoreAgainOnceItRecovers)
{
    HitShip s;
    Bomb taken;
    taken.mPos = Point(100.0f, 459.0f);
    s.Board().GotBomb(&taken);
    s.h.Run(60);
    ASSERT_EQ(s.Board().mRestoreDelay, B::kRestoreDelay - 60);
    s.Bolt(Point(-18.0f, 12.0f));
    s.h.Step();
    ASSERT_TRUE(s.Board().Stunned());
    s.h.Run(200);
    s.Bolt(Point(-18.0f, 12.0f));
    s.h.Step();
    EXPECT_EQ(s.Board().mStunTicks, B::kStunTicks - 1) << "a hit while stunned starts anew";
    s.h.Run(B::kStunTicks - 2);
    EXPECT_FALSE(s.Board().mRestoring);
    s.h.Step();
    EXPECT_FALSE(s.Board().Stunned());
    s.h.Step();
    EXPECT_TRUE(s.Board().mRestoring);
    EXPECT_EQ(s.Board().mRestorePos, taken.mPos);
    EXPECT_EQ(s.Board().mRestoreDelay, B::kRestoreDelay - 1);
}

// Many hits launch nothing; the others one to three missiles, never more.
TEST(Board_Mothership, TheShipAnswersAHitWithNoneToThreeMissiles)
{
    Mothership s(false);
    int counts[5] = {};
    gRand.Seed(7);
    for (int shot = 0; shot < 600; ++shot)
    {
        const int before = s.Board().mLaunching.mList.mCount;
        s.Board().Fire();
        const int made = s.Board().mLaunching.mList.mCount - before;
        ASSERT_LE(made, 3);
        ++counts[made];
    }
    // The generator's draws below 3 come out 0 half of the time, so about every other hit
    // launches nothing, and one missile is the likeliest answer.
    EXPECT_GT(counts[0], 250);
    EXPECT_LT(counts[0], 350);
    EXPECT_GT(counts[1], counts[2]);
    EXPECT_GT(counts[3], 40);
    for (int i = 0; i < s.Board().mLaunching.mList.mCount; ++i)
    {
        auto* m = static_cast<HomingMissile*>(s.Board().mLaunching.mList.mData[i]);
        const float d =
            std::sqrt((m->mPos.mX - s.Board().mPos.mX) * (m->mPos.mX - s.Board().mPos.mX) +
                      (m->mPos.mY - s.Board().mPos.mY) * (m->mPos.mY - s.Board().mPos.mY));
        ASSERT_LE(d, 50.01f);
    }
}

// A launched missile slows from 10 px an update to its cruising speed, and is armed in the
// update it reaches it, with the launch sound.
TEST(Board_Mothership, AMissileIsArmedInTheUpdateItSlowsToItsCruisingSpeed)
{
    Mothership s(false);
    AudibleGame audible;
    SoundPlays launched(s.h.mApp.mSoundLaunchMissile, "sounds\\launchmissile");
    auto* missile = new HomingMissile(&s.Board());
    missile->mPos = s.Board().mPos;
    EXPECT_EQ(missile->mSpeed, HomingMissile::kLaunchSpeed);
    EXPECT_LE(std::fabs(missile->mHeading), 90.0f);
    s.Board().mLaunching += missile;
    int armed = 0;
    for (int update = 1; update <= 100 && armed == 0; ++update)
    {
        s.h.Step();
        if (s.Board().mMissiles.mList.mCount == 1)
            armed = update;
        else
            EXPECT_EQ(launched.Count(), 0);
    }
    EXPECT_GE(armed, 51);
    EXPECT_LE(armed, 59);
    EXPECT_EQ(missile->mSpeed, missile->mMinSpeed);
    EXPECT_EQ(s.Board().mLaunching.mList.mCount, 0);
    EXPECT_EQ(launched.Count(), 1);
}

TEST(Board_Mothership, ArmedMissilesMeetInPairsAndAKilledOneNeverAgain)
{
    const struct
    {
        const char* name;
        std::vector<Point> missiles;
        bool hero;
        std::vector<bool> killed;
        int bangs;
        bool heroDies;
    } cases[] = {
        {"19 px apart", {{300.0f, 200.0f}, {319.0f, 200.0f}}, false, {true, true}, 2, false},
        {"20 px apart", {{300.0f, 200.0f}, {320.0f, 200.0f}}, false, {false, false}, 0, false},
        {"three in a row: the third stays",
         {{300.0f, 200.0f}, {315.0f, 200.0f}, {330.0f, 200.0f}},
         false,
         {true, true, false},
         2,
         false},
        {"a pair meeting on the hero",
         {{392.0f, 455.0f}, {408.0f, 455.0f}},
         true,
         {true, true},
         2,
         false},
        {"one on the hero", {{400.0f, 455.0f}}, true, {true}, 2, true},
        {"one beside the hero", {{430.0f, 455.0f}}, true, {false}, 0, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        Mothership s(c.hero);
        ZubBrovane* hero = c.hero ? s.HeroAt(Point(400.0f, 455.0f)) : nullptr;
        AudibleGame audible;
        SoundPlays bangs(s.h.mApp.mSoundBigExplode, "Sounds\\bigexplode");
        std::vector<HomingMissile*> missiles;
        for (Point at : c.missiles)
            missiles.push_back(s.ArmedAt(at));
        s.h.Step();
        for (size_t i = 0; i < missiles.size(); ++i)
            EXPECT_EQ(missiles[i]->mKilled, c.killed[i]) << "missile " << i;
        EXPECT_EQ(bangs.Count(), c.bangs);
        if (hero)
        {
            EXPECT_EQ(hero->mMode == HeroMode::Dying, c.heroDies);
        }
        s.h.Step();
        int left = 0;
        for (bool k : c.killed)
            left += !k;
        EXPECT_EQ(s.Board().mMissiles.mList.mCount, left) << "killed ones are dropped";
    }
}

TEST(Board_Mothership, CalmBeamsTurnToThePagesCornerWithoutAHero)
{
    Mothership s(false);
    s.h.Run(400);
    for (const MothershipBeam& beam : s.Board().mBeams)
    {
        const Point o = s.Board().mPos + beam.mOffset;
        float towards = std::atan2(-o.mX, o.mY) * 57.2957795f + 360.0f;
        float off = std::fmod(std::fabs(towards - beam.mAngle), 360.0f);
        EXPECT_LT(std::min(off, 360.0f - off), 8.0f);
    }
}

TEST(Board_Mothership, TheTrackingSoundPlaysOncePerSwingWhileArmedMissilesFly)
{
    Mothership s(false);
    AudibleGame audible;
    SoundPlays tracking(s.h.mApp.mSoundTracking, "sounds\\tracking");
    s.h.Run(300);
    EXPECT_EQ(tracking.Count(), 0) << "no missile, no tracking";
    s.Board().mTrackingBeep.mChanged = false;
    s.ArmedAt(Point(100.0f, 100.0f));
    s.h.Run(400);
    EXPECT_GE(tracking.Count(), 3);
    EXPECT_LE(tracking.Count(), 4);
}

TEST(Board_Mothership, TheHeroCarriesTheCannonAndItsBoltIsTheShipsToJudge)
{
    Mothership s;
    EXPECT_STREQ(s.Board().Name(), "Mothership");
    EXPECT_EQ(s.Board().mHeroStart, Point(400.0f, 325.0f));
    EXPECT_EQ(s.Board().mBoltTarget, BoltTarget::Mothership);
    ZubBrovane* hero = s.HeroAt(Point(400.0f, 455.0f));
    s.h.Step();
    EXPECT_TRUE(hero->mHasCannon);
    s.h.Run(80, "J");
    EXPECT_EQ(ObjectsOfKind<EBolt2>(s.Board().mActors.mList).size(), 1u);
}

} // namespace
