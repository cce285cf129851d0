// Board 37: the level is made to wrap (ropes and ladders over its seams, hidden rope copies a
// period lower, which can be grabbed); it stands still until the first bomb, then scrolls
// faster by 0.001 an update up to 0.9, every second update under slow motion; the view top is
// minus the scroll after every update and every wrap, and the top, bottom and scroll wraps
// keep the hero where he is on the page, also over a long climb faster than the scroll; a
// hero carried below 540 dies only while live bombs remain; a new hero comes only while the
// start point shows 50 to 300 px below the view top, and always arrives on the page; the glow
// pulses on its timing; the hum's pitch follows the speed and stops with the board.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "AudibleBoard.h"
#include "AudioFixtures.h"
#include "BoardHarness.h"
#include "BoardPieces.h"
#include "OwnLevel.h"
#include "PieceApp.h"
#include "audio/Audio.h"
#include "audio/Sound.h"
#include "boards/Board_Shakedown.h"
#include "game/BoardId.h"
#include "game/Bomb.h"
#include "game/Game.h"
#include "game/Ladder.h"
#include "game/Rope.h"
#include "game/ZubBrovane.h"
#include "platform/Platform.h"

namespace {

constexpr float kPeriod = 521.0f;
// The hero stands with his centre this far above the girder under him.
constexpr float kStanding = 28.6f;
const Point kFirstBomb(310.0f, 444.0f);

struct Shake
{
    explicit Shake(BoardHarness::BoardMaker make = nullptr)
        : h(make ? BoardHarness("", 1, make) : BoardHarness(BoardId::Shakedown, 1))
    {}

    Board_Shakedown& B() const { return *static_cast<Board_Shakedown*>(h.mBoard); }
    ZubBrovane* Hero() const { return h.Hero(); }
    // Where the hero shows on the page.
    float ScreenY() const { return Hero()->mPos.mY - B().mViewTop; }
    // The view set a given distance down the level, as the scroll leaves it.
    void ViewAt(float top)
    {
        B().mScroll = -top;
        B().mViewTop = top;
        B().mViewBottom = top + kPeriod;
    }
    // The hero arrived, then put in play somewhere, in a mode.
    ZubBrovane* PlaceHero(Point at, int mode)
    {
        EXPECT_TRUE(h.ArriveHero());
        h.PlaceHero(at);
        Hero()->mMode = mode;
        Hero()->mHasMoved = true;
        return Hero();
    }
    void ExpectViewInStep() const
    {
        EXPECT_EQ(B().mViewTop, -B().mScroll);
        EXPECT_EQ(B().mViewBottom, B().mViewTop + kPeriod);
        EXPECT_GE(B().mScroll, -kPeriod);
        EXPECT_LE(B().mScroll, kPeriod);
    }

    BoardHarness h;
};

Rope* HiddenRope(Board& b)
{
    for (int i = 0; i < b.mPieces.mList.mCount; ++i)
    {
        auto* piece = static_cast<GameObject*>(b.mPieces.mList.mData[i]);
        if (piece->mType == PieceType::Rope && static_cast<Rope*>(piece)->mHidden)
            return static_cast<Rope*>(piece);
    }
    return nullptr;
}

TEST(Board_Shakedown, ItsLevelReachesOverBothSeamsWithAHiddenRopeAPeriodLower)
{
    Shake s;
    Board_Shakedown& b = s.B();
    EXPECT_STREQ(b.Name(), "SHAKEDOWN");
    EXPECT_EQ(b.mHeroStart, Point(70.0f, 440.0f));
    EXPECT_EQ(b.mBackground.mWidth, 800) << "its background";
    EXPECT_TRUE(b.NoSideSideShip());
    // The rope near the top reaches 62 px higher; its copy hangs a period lower, unseen.
    Rope* rope = b.PickGameObject(320, 0).mRope;
    ASSERT_NE(rope, nullptr);
    EXPECT_EQ(rope->mPoints[0], Point(320.0f, -57.0f));
    EXPECT_FALSE(rope->mHidden);
    Rope* copy = HiddenRope(b);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->mPoints[0], Point(320.0f, 464.0f));
    EXPECT_EQ(copy->mPoints[1], Point(320.0f, 570.0f));
    EXPECT_EQ(b.PickGameObject(320, 560).mRope, copy) << "it can be grabbed";
    // The ladder over the top seam, in its two halves, and one that stays as it is.
    Ladder* top = b.PickGameObject(200, -60).mLadder;
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->mPoints[0].mY, -65.0f);
    Ladder* bottom = b.PickGameObject(200, 575).mLadder;
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->mPoints[1].mY, 582.0f);
    EXPECT_EQ(bottom->mPoints[0].mY, 456.0f);
    Ladder* middle = b.PickGameObject(280, 400).mLadder;
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->mPoints[0].mY, 326.0f);
    EXPECT_EQ(middle->mPoints[1].mY, 469.0f);
}

TEST(Board_Shakedown, NothingMovesUntilTheFirstBomb)
{
    Shake s;
    Board_Shakedown& b = s.B();
    s.h.Run(500);
    EXPECT_EQ(b.mScroll, 0.0f);
    EXPECT_EQ(b.mSpeed, 0.0f);
    EXPECT_EQ(b.mViewTop, 0.0f);
    EXPECT_FALSE(b.mShaking);
    EXPECT_TRUE(b.CanMakeZub()) << "every new hero comes at once";
    EXPECT_EQ(b.mViewTop, 0.0f);
    TakeBombAt(b, kFirstBomb);
    EXPECT_TRUE(b.mShaking);
}

struct ScrollCase
{
    int mUpdates;
    float mSpeed;
    float mScrolled;
};

TEST(Board_Shakedown, TheScrollSpeedsUpByAThousandthAnUpdateToNineTenths)
{
    const ScrollCase cases[] = {{1, 0.001f, 0.0f},     {10, 0.01f, 0.045f},  {100, 0.1f, 4.95f},
                                {500, 0.5f, 124.75f},  {900, 0.9f, 404.55f}, {1000, 0.9f, 494.55f},
                                {2000, 0.9f, 1394.55f}};
    for (const ScrollCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.mUpdates << " updates");
        Shake s;
        Board_Shakedown& b = s.B();
        TakeBombAt(b, kFirstBomb);
        for (int i = 0; i < c.mUpdates; ++i)
        {
            s.h.Step();
            s.ExpectViewInStep();
        }
        EXPECT_NEAR(b.mSpeed, c.mSpeed, 0.0001f);
        EXPECT_NEAR(b.mScrolled, c.mScrolled, c.mScrolled * 0.001f + 0.0001f);
    }
}

TEST(Board_Shakedown, UnderSlowMotionTheLevelScrollsOnEverySecondUpdate)
{
    Shake s;
    Board_Shakedown& b = s.B();
    s.h.mGame->mSlowMotion = true;
    TakeBombAt(b, kFirstBomb);
    s.h.Run(50);
    for (int i = 0; i < 20; ++i)
    {
        const float before = b.mScrolled;
        s.h.Step();
        EXPECT_EQ(b.mScrolled != before, s.h.mApp.mUpdateCount % 2 == 1) << i;
    }
    EXPECT_NEAR(b.mSpeed, 0.07f, 0.0001f) << "the speed still grows every update";
}

struct BelowCase
{
    const char* mName;
    float mScreenY;
    bool mLiveBombs;
    bool mDies;
};

TEST(Board_Shakedown, AHeroCarriedBelow540DiesOnlyWhileLiveBombsRemain)
{
    const BelowCase cases[] = {
        {"just below", 541.0f, true, true},
        {"just above", 538.0f, true, false},
        {"every bomb taken", 560.0f, false, false},
    };
    for (const BelowCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Shake s;
        Board_Shakedown& b = s.B();
        s.PlaceHero(Point(600.0f, c.mScreenY), HeroMode::Jump);
        if (!c.mLiveBombs)
            for (int i = 0; i < b.mPieces.mList.mCount; ++i)
                if (auto* bomb =
                        dynamic_cast<Bomb*>(static_cast<Object*>(b.mPieces.mList.mData[i])))
                    bomb->mTaken = true;
        s.h.Step();
        EXPECT_EQ(b.mHero == nullptr, c.mDies);
        EXPECT_EQ(b.mFlashColor.mAlpha == 1.0f, c.mDies) << "the white flash";
    }
}

struct ArriveCase
{
    float mViewTop;
    bool mComes;
    // Where the view top is moved to when he comes.
    float mMovedTo;
};

TEST(Board_Shakedown, ANewHeroComesOnlyWhileTheStartPointShowsHighOnThePage)
{
    const ArriveCase cases[] = {
        {0.0f, false, 0.0f},     {139.0f, false, 0.0f},   {140.0f, true, 140.0f},
        {200.0f, true, 200.0f},  {390.0f, true, 390.0f},  {391.0f, false, 0.0f},
        {500.0f, false, 0.0f},   {-131.0f, true, 390.0f}, {-321.0f, true, 200.0f},
        {-381.0f, true, 140.0f}, {-382.0f, false, 0.0f},  {-500.0f, false, 0.0f},
    };
    for (const ArriveCase& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "view top " << c.mViewTop);
        Shake s;
        Board_Shakedown& b = s.B();
        b.mShaking = true;
        s.ViewAt(c.mViewTop);
        EXPECT_EQ(b.CanMakeZub(), c.mComes);
        EXPECT_EQ(b.mViewTop, c.mComes ? c.mMovedTo : c.mViewTop);
        s.ExpectViewInStep();
        if (c.mComes)
        {
            const float onPage = b.mHeroStart.mY - b.mViewTop;
            EXPECT_GE(onPage, 50.0f);
            EXPECT_LE(onPage, 300.0f);
        }
    }
}

// Left alone, hero after hero is carried off the bottom; each new one arrives on the page,
// whatever the scroll has done by then.
TEST(Board_Shakedown, EveryNewHeroArrivesOnThePage)
{
    Shake s;
    Board_Shakedown& b = s.B();
    TakeBombAt(b, kFirstBomb);
    int heroes = 0;
    int uid = 0;
    for (int i = 0; i < 8000; ++i)
    {
        s.h.Step();
        s.ExpectViewInStep();
        ZubBrovane* hero = b.mHero;
        if (!hero || hero->mUID == uid)
            continue;
        uid = hero->mUID;
        ++heroes;
        EXPECT_GE(s.ScreenY(), 50.0f) << "hero " << heroes;
        // The view has slid on by this update's scroll since he was sent.
        EXPECT_LE(s.ScreenY(), 301.0f) << "hero " << heroes;
    }
    EXPECT_GE(heroes, 4);
}

struct WrapCase
{
    const char* mName;
    // Where the view top is, the hero's level place and the controls he holds.
    float mViewTop;
    Point mHero;
    const char* mHeld;
    float mSpeed;
    bool mShaking;
};

TEST(Board_Shakedown, TheWrapsKeepTheHeroWhereHeIsOnThePage)
{
    // On the ladder over the top seam (x 200), in its upper half or its lower half.
    const WrapCase cases[] = {
        {"climbing over the top", -200.0f, {200.0f, -20.0f}, "U", 0.0f, false},
        {"climbing down under the bottom", 200.0f, {200.0f, 540.0f}, "D", 0.0f, false},
        {"the scroll past a period", -520.5f, {200.0f, -15.0f}, "", 0.9f, true},
        {"the scroll below minus a period", 530.0f, {200.0f, 560.0f}, "", 0.0f, false},
    };
    for (const WrapCase& c : cases)
    {
        SCOPED_TRACE(c.mName);
        Shake s;
        Board_Shakedown& b = s.B();
        ZubBrovane* hero = s.PlaceHero(c.mHero, HeroMode::Ladder);
        hero->mLadderAnchor =
            b.PickGameObject(int(c.mHero.mX), int(c.mHero.mY)).mLadder->mPoints[0];
        s.ViewAt(c.mViewTop);
        b.mSpeed = c.mSpeed;
        b.mShaking = c.mShaking;
        bool wrapped = false;
        float screen = s.ScreenY();
        for (int i = 0; i < 30; ++i)
        {
            const float levelY = hero->mPos.mY;
            s.h.Step(c.mHeld);
            ASSERT_EQ(s.Hero(), hero) << "he lives";
            s.ExpectViewInStep();
            wrapped = wrapped || std::fabs(hero->mPos.mY - levelY) > 400.0f;
            EXPECT_NEAR(s.ScreenY(), screen, 2.5f) << "update " << i;
            screen = s.ScreenY();
            EXPECT_EQ(hero->mMode, HeroMode::Ladder) << "still on the ladder";
        }
        EXPECT_TRUE(wrapped);
    }
}

// A level of one floor and one ladder up through both seams: the hero climbs it at 1.0125 px
// an update, faster than the level ever slides, and crosses the top seam again and again.
TEST(Board_Shakedown, TheViewAndTheHeroStayInStepOverALongClimbFasterThanTheScroll)
{
    OwnLevel level(BoardId::Shakedown,
                   LevelText({{PieceType::Girder, "(20,469),(420,469)"},
                              {PieceType::Ladder, "(400,0),(400,521)"},
                              {PieceType::Bomb, "(100,444)"},
                              {PieceType::Bomb, "(700,100)"}}));
    Shake s(level.Maker());
    Board_Shakedown& b = s.B();
    ASSERT_TRUE(s.h.ArriveHero());
    ZubBrovane* hero = s.Hero();
    for (int i = 0; i < 400 && hero->mMode != HeroMode::Ladder; ++i)
        s.h.Step("RU");
    ASSERT_TRUE(b.mShaking) << "he took the bomb on his way";
    ASSERT_EQ(hero->mMode, HeroMode::Ladder);
    int wraps = 0;
    float screen = s.ScreenY();
    for (int i = 0; i < 3000; ++i)
    {
        const float levelY = hero->mPos.mY;
        s.h.Step("U");
        ASSERT_EQ(s.Hero(), hero) << "he lives, update " << i;
        s.ExpectViewInStep();
        wraps += std::fabs(hero->mPos.mY - levelY) > 400.0f;
        ASSERT_NEAR(s.ScreenY(), screen, 2.0f) << "update " << i;
        screen = s.ScreenY();
        EXPECT_GE(screen, 0.0f) << "he cannot leave the page upwards";
        EXPECT_GE(hero->mPos.mY, -26.0f);
        EXPECT_LE(hero->mPos.mY, 547.0f);
    }
    EXPECT_GE(wraps, 3);
}

TEST(Board_Shakedown, AHiddenRopeCopyIsGrabbedAndLeadsOntoTheRopeItCopies)
{
    Shake s;
    Board_Shakedown& b = s.B();
    // The view a little down the level, so that the floor under the rope shows high up.
    s.ViewAt(200.0f);
    ZubBrovane* hero = s.PlaceHero(Point(320.0f, 469.0f - kStanding), HeroMode::Walk);
    s.h.Run(3);
    s.h.Step("D");
    ASSERT_EQ(hero->mMode, HeroMode::Rope);
    EXPECT_TRUE(hero->mRope->mHidden) << "he took the copy below the seam";
    float screen = s.ScreenY();
    bool wrapped = false;
    for (int i = 0; i < 200 && hero->mMode == HeroMode::Rope; ++i)
    {
        const float levelY = hero->mPos.mY;
        s.h.Step("D");
        wrapped = wrapped || std::fabs(hero->mPos.mY - levelY) > 400.0f;
        EXPECT_NEAR(s.ScreenY(), screen, 3.0f);
        screen = s.ScreenY();
    }
    EXPECT_TRUE(wrapped);
    s.h.Run(40);
    ASSERT_EQ(s.Hero(), hero);
    EXPECT_EQ(hero->mStandingOn, b.PickGameObject(320, 79).mGirder)
        << "he slid on down the rope to the floor under it";
}

struct GlowCase
{
    int mUpdates;
    float mGlow;
};

TEST(Board_Shakedown, TheGlowPulsesAfterTheFirstBomb)
{
    const GlowCase cases[] = {{1, 0.895f},   {179, 0.005f}, {181, 0.0f}, {279, 0.0f}, {280, 0.35f},
                              {281, 0.345f}, {350, 0.0f},   {599, 0.0f}, {600, 0.35f}};
    Shake s;
    Board_Shakedown& b = s.B();
    TakeBombAt(b, kFirstBomb);
    int update = 0;
    for (const GlowCase& c : cases)
    {
        while (update < c.mUpdates)
        {
            s.h.Step();
            ++update;
        }
        EXPECT_NEAR(b.mGlow, c.mGlow, 0.0001f) << c.mUpdates;
    }
}

// The board's hum through the audio engine, open on a device that plays nowhere.
class HummingShakedown : public AudibleBoard
{
protected:
    void SetUp() override
    {
        AudibleBoard::SetUp();
        LoadSound((*mApp).mSoundMachine, "sounds\\machine", 4);
        ASSERT_NE((*mApp).mSoundMachine.mSample, 0u);
        Play(BoardId::Shakedown);
    }
    Board_Shakedown& B() { return *static_cast<Board_Shakedown*>(mPlay->mBoard); }
};

TEST_F(HummingShakedown, TheHumsPitchFollowsTheSpeedAndItStopsWithTheBoard)
{
    ASSERT_NE(B().mHum, nullptr);
    SoundInstance& hum = *B().mHum;
    mPlay->Run(20);
    EXPECT_FALSE(hum.IsPlaying()) << "silent until the first bomb";
    TakeBombAt(B(), kFirstBomb);
    EXPECT_TRUE(hum.IsPlaying());
    EXPECT_TRUE(hum.mLooping);
    const struct
    {
        int mUpdates;
        float mPitch;
    } cases[] = {{1, 0.5f}, {451, 0.875f}, {901, 1.25f}, {1200, 1.25f}};
    int update = 0;
    for (const auto& c : cases)
    {
        while (update < c.mUpdates)
        {
            mPlay->Step();
            ++update;
        }
        EXPECT_NEAR(Pitch(hum), c.mPitch, 0.001f) << c.mUpdates;
        EXPECT_TRUE(hum.IsPlaying()) << c.mUpdates;
    }
    mPlay.reset();
    EXPECT_FALSE(hum.IsPlaying()) << "the board has gone";
}

} // namespace
