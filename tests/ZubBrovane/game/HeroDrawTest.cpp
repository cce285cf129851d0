// Hero drawing with the game's own pictures in a window (under Xvfb): for each mode and weapon
// the picture of his table, the frame, where it sits from his position and whether it is
// mirrored, as his last pose records them; the ship alone while he rides hidden; and the
// poses that are not recorded.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "game/Board.h"
#include "game/ZubBrovane.h"

namespace {

// Where the hero is placed in set-up and put back before each pose; the ladder and chain set-ups
// take their x from it, and their heights are measured against its y of 300.
const Point kSpot(300.0f, 300.0f);

// One row of the pose table: a set-up applied to a hero reset to walking, facing 0, unarmed and
// with nothing held, then the sprite he must have recorded as his last pose after one drawn frame.
struct PoseCase
{
    const char* mName;
    std::function<void(ZubBrovane&)> mSetUp;
    // Looked up in the loaded app handed in at check time, since the sprites belong to the app and
    // not to the table.
    std::function<Sprite*(ZubBrovaneApp&)> mPicture;
    Point mAt; // from his position
    // True when his last drawing matrix has a negative x scale; the rows expect it with facing 1,
    // except the climbing ones, whose OnLadder also sets facing 1.
    bool mMirrored;
};

// Sets only mode and facing, leaving the rest as the test loop reset it; the table's names read
// facing 0 as left and 1 as right.
void Walking(ZubBrovane& z, int facing)
{
    z.mMode = HeroMode::Walk;
    z.mFacing = facing;
}

// The two run frames sit on either side of 5, and each run row expects frame 5 of its strip, the
// whole part of mRunFrame (5.3); facing stays 0, so nothing is mirrored.
void Running(ZubBrovane& z)
{
    z.mMode = HeroMode::Walk;
    z.mLastRunFrame = 4.8f;
    z.mRunFrame = 5.3f;
}

// held is an index into mControls.mHeld, or -1 to hold nothing, which the table draws as the gun
// held level.
void WithGun(ZubBrovane& z, int facing, int held)
{
    Walking(z, facing);
    z.mHasGun = true;
    if (held >= 0)
        z.mControls.mHeld[held] = true;
}

// The anchor at y 100 is the top the climb frame is reckoned from: y 210 is 110 px below it, 55
// mod 25, the same frame 5 as y 160.
void OnLadder(ZubBrovane& z, float y)
{
    z.mMode = HeroMode::Ladder;
    z.mFacing = 1;
    z.mLadderAnchor = Point(kSpot.mX, 100.0f);
    z.mPos.mY = y;
}

// Puts him on the ladder at kSpot's height in gun-climb mode, with a shot taken from exactly where
// he is; direction -1 is drawn with climb-gun frame 0 and +1 with frame 1.
void GunShotFromLadder(ZubBrovane& z, float direction)
{
    OnLadder(z, kSpot.mY);
    z.mMode = HeroMode::GunClimb;
    z.mHasGun = true;
    z.mLadderShotY = z.mPos.mY;
    z.mLadderShotDir = Point(0.0f, direction);
}

// Most poses sit 4 px above his position and energizing sits at it; the gun offsets flip sign with
// his facing.
const PoseCase kPoses[] = {
    {"standing, facing left", [](ZubBrovane& z) { Walking(z, 0); },
     [](ZubBrovaneApp& a) { return &a.mZubStanding; }, Point(0.0f, -4.0f), false},
    {"standing, facing right", [](ZubBrovane& z) { Walking(z, 1); },
     [](ZubBrovaneApp& a) { return &a.mZubStanding; }, Point(0.0f, -4.0f), true},
    {"running: the frame his run has reached", [](ZubBrovane& z) { Running(z); },
     [](ZubBrovaneApp& a) { return &a.mZubRun.mSprite[5]; }, Point(0.0f, -4.0f), false},
    {"running with the cannon",
     [](ZubBrovane& z) {
         Running(z);
         z.mHasCannon = true;
     },
     [](ZubBrovaneApp& a) { return &a.mZubRunCannon.mSprite[5]; }, Point(0.0f, -4.0f), false},
    {"standing with the cannon",
     [](ZubBrovane& z) {
         Walking(z, 0);
         z.mHasCannon = true;
     },
     [](ZubBrovaneApp& a) { return &a.mZubStandingCannon; }, Point(0.0f, -4.0f), false},
    {"running with the gun",
     [](ZubBrovane& z) {
         Running(z);
         z.mHasGun = true;
     },
     [](ZubBrovaneApp& a) { return &a.mZubRunGun.mSprite[5]; }, Point(0.0f, -4.0f), false},
    {"gun held up, facing right", [](ZubBrovane& z) { WithGun(z, 1, Control::Up); },
     [](ZubBrovaneApp& a) { return &a.mZubStandingGunUp; }, Point(-2.0f, -3.0f), true},
    {"gun held up, facing left", [](ZubBrovane& z) { WithGun(z, 0, Control::Up); },
     [](ZubBrovaneApp& a) { return &a.mZubStandingGunUp; }, Point(2.0f, -3.0f), false},
    {"gun held down", [](ZubBrovane& z) { WithGun(z, 0, Control::Down); },
     [](ZubBrovaneApp& a) { return &a.mZubStandingGunDown; }, Point(0.0f, -7.0f), false},
    {"gun held level, facing right", [](ZubBrovane& z) { WithGun(z, 1, -1); },
     [](ZubBrovaneApp& a) { return &a.mZubStandingGun; }, Point(7.0f, -4.0f), true},
    {"gun just fired, facing left",
     [](ZubBrovane& z) {
         WithGun(z, 0, -1);
         z.mMode = HeroMode::Gun;
         // At 19 gun ticks the recoil picture shows, 2.5 px nearer him than the level gun; at 20,
         // in the next row, the level gun picture is back at its 7 px.
         z.mGunTicks = 19;
     },
     [](ZubBrovaneApp& a) { return &a.mZubStandingGunRecoil; }, Point(-4.5f, -4.0f), false},
    {"gun fired a moment ago",
     [](ZubBrovane& z) {
         WithGun(z, 0, -1);
         z.mMode = HeroMode::Gun;
         z.mGunTicks = 20;
     },
     [](ZubBrovaneApp& a) { return &a.mZubStandingGun; }, Point(-7.0f, -4.0f), false},
    {"jumping, facing right",
     [](ZubBrovane& z) {
         z.mMode = HeroMode::Jump;
         z.mFacing = 1;
     },
     [](ZubBrovaneApp& a) { return &a.mZubJump; }, Point(0.0f, -4.0f), true},
    {"jumping with the cannon",
     [](ZubBrovane& z) {
         z.mMode = HeroMode::Jump;
         z.mHasCannon = true;
     },
     [](ZubBrovaneApp& a) { return &a.mZubJumpCannon; }, Point(0.0f, -4.0f), false},
    // 60 px below the ladder's top: frame 30 / 2 mod 25; never mirrored.
    {"climbing", [](ZubBrovane& z) { OnLadder(z, 160.0f); },
     [](ZubBrovaneApp& a) { return &a.mZubClimb.mSprite[5]; }, Point(-1.0f, -4.0f), false},
    {"climbing 50 px lower shows the same frame", [](ZubBrovane& z) { OnLadder(z, 210.0f); },
     [](ZubBrovaneApp& a) { return &a.mZubClimb.mSprite[5]; }, Point(-1.0f, -4.0f), false},
    {"just shot up from the ladder", [](ZubBrovane& z) { GunShotFromLadder(z, -1.0f); },
     [](ZubBrovaneApp& a) { return &a.mZubClimbGun.mSprite[0]; }, Point(-1.0f, -4.0f), false},
    {"just shot down from the ladder", [](ZubBrovane& z) { GunShotFromLadder(z, 1.0f); },
     [](ZubBrovaneApp& a) { return &a.mZubClimbGun.mSprite[1]; }, Point(-1.0f, -4.0f), false},
    {"sliding down a rope",
     [](ZubBrovane& z) {
         z.mMode = HeroMode::Rope;
         // Slide frame 7.8 draws slide sprite 7, as chain frame 12.5 below draws chain sprite 12:
         // the frame's whole part picks the sprite.
         z.mSlideFrame = 7.8f;
     },
     [](ZubBrovaneApp& a) { return &a.mZubSlide.mSprite[7]; }, Point(0.0f, -4.0f), false},
    {"climbing a chain",
     [](ZubBrovane& z) {
         z.mMode = HeroMode::Chain;
         z.mChainFrame = 12.5f;
     },
     [](ZubBrovaneApp& a) { return &a.mZubChain.mSprite[12]; }, Point(0.0f, -4.0f), false},
    {"near the top of a chain",
     [](ZubBrovane& z) {
         z.mMode = HeroMode::Chain;
         z.mNearChainTop = true;
         // A grab point 60 px above his y of 300 gives the same climb frame 5 as a ladder top 60
         // px above him.
         z.mChainGrabPoint = Point(kSpot.mX, 240.0f);
     },
     [](ZubBrovaneApp& a) { return &a.mZubClimb.mSprite[5]; }, Point(0.0f, -4.0f), false},
    {"energizing, 4 px lower than the rest", [](ZubBrovane& z) { z.mMode = HeroMode::Energize; },
     [](ZubBrovaneApp& a) { return &a.mZubEnergize; }, Point(0.0f, 0.0f), false},
    {"cannon aimed up, facing right",
     [](ZubBrovane& z) {
         z.mMode = HeroMode::Cannon;
         z.mFacing = 1;
         z.mCannonAim = ZubBrovane::kAimUp;
         // Aimed up with 80 cannon ticks he draws aim-cannon frame 2, 2 px above his position
         // rather than 4, mirrored for facing 1.
         z.mCannonTicks = 80;
     },
     [](ZubBrovaneApp& a) { return &a.mZubAimCannon.mSprite[2]; }, Point(0.0f, -2.0f), true},
};

class HeroDraw : public LoadedAppTest
{
protected:
    void SetUp() override
    {
        LoadedAppTest::SetUp();
        // When the base set-up skipped the test or failed, mPlay stays empty and the test body
        // does not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        mPlay = std::make_unique<BoardHarness>(LevelText({}), 1, nullptr, &**sApp);
        mPlay->mBoard->mIrisOpening = false;
        mPlay->Step();
        mPlay->PlaceHero(kSpot);
    }
    ZubBrovane* Hero() const { return mPlay->Hero(); }
    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(HeroDraw, EachModeDrawsItsPictureWhereItBelongsMirroredWhenItShouldBe)
{
    // One hero serves every row, so position, mode, facing, weapons, run frames and held controls
    // are put back before each set-up; the ladder, chain and cannon-aim fields carry over from
    // earlier rows.
    for (const PoseCase& c : kPoses)
    {
        SCOPED_TRACE(c.mName);
        ZubBrovane* hero = Hero();
        hero->mPos = kSpot;
        hero->mMode = HeroMode::Walk;
        hero->mFacing = 0;
        hero->mHasGun = hero->mHasCannon = false;
        hero->mRunFrame = hero->mLastRunFrame = 0.0f;
        hero->mControls.Clear();
        // Cleared so that a frame drawing no pose of his fails the comparison rather than matching
        // an older sprite.
        hero->mLastSprite = nullptr;
        c.mSetUp(*hero);
        Frame();
        EXPECT_EQ(hero->mLastSprite, c.mPicture(**sApp));
        // The drawn offset is the translation of his last matrix less his position, so the table
        // holds wherever he stands.
        Vector at = hero->mLastMatrix.GetTranslate();
        EXPECT_FLOAT_EQ(at.x - hero->mPos.mX, c.mAt.mX);
        EXPECT_FLOAT_EQ(at.y - hero->mPos.mY, c.mAt.mY);
        EXPECT_EQ(hero->mLastMatrix.At(0, 0) < 0.0f, c.mMirrored);
    }
}

TEST_F(HeroDraw, OnAHiddenShipRideOnlyTheShipShows)
{
    ZubBrovane* hero = Hero();
    hero->mPresent = false;
    hero->mInShip = true;
    hero->mShipPrevPos = Point(200.0f, 210.0f);
    hero->mShipPos = Point(200.0f, 200.0f);
    hero->mLastSprite = nullptr;
    FrameCapture frame = Frame();
    EXPECT_EQ(hero->mLastSprite, nullptr) << "no pose of his";
    auto ship = frame.Pixel(200, 200);
    auto spot = frame.Pixel(int(kSpot.mX), int(kSpot.mY));
    // 0, 0, 64 is the colour the test expects wherever the empty board shows through.
    EXPECT_NE(ship, (std::array<int, 3>{0, 0, 64})) << "the ship";
    EXPECT_EQ(spot, (std::array<int, 3>{0, 0, 64})) << "nothing where he would stand";
}

TEST_F(HeroDraw, ThrownAndDeathPicturesAreNotRecordedAsHisPose)
{
    ZubBrovane* hero = Hero();
    hero->mMode = HeroMode::Walk;
    Frame();
    // The walking pose drawn first is the one both later frames must leave in place.
    Sprite* pose = hero->mLastSprite;
    ASSERT_NE(pose, nullptr);
    hero->DeathByRobotFinish(kSpot, 1.0f);
    Frame();
    EXPECT_EQ(hero->mLastSprite, pose) << "thrown";
    hero->DeathByFalling(false);
    Frame();
    EXPECT_EQ(hero->mLastSprite, pose) << "falling to his death";
}

} // namespace
