// The hero's computer-driven copies drawn with the game's own pictures in a window (under
// Xvfb): a clone wears the recoloured pictures, and the villain his own standing, running and
// climbing pictures where they belong, mirrored when he faces right, and nothing otherwise.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "BoardHarness.h"
#include "FrameCapture.h"
#include "LoadedAppTest.h"
#include "game/Board.h"
#include "game/OttoBomber.h"
#include "game/ZubClone.h"

namespace {

const Point kSpot(300.0f, 300.0f);

// Builds an empty board on the loaded app, so a single copy can be drawn on it alone.
class CopyDraw : public LoadedAppTest
{
protected:
    void SetUp() override
    {
        LoadedAppTest::SetUp();
        // After a skip or a fatal failure in the base setup, no board is built and the test body
        // does not run.
        if (IsSkipped() || HasFatalFailure())
            return;
        mPlay = std::make_unique<BoardHarness>(LevelText({}), 1, nullptr, &**sApp);
        mPlay->mBoard->mIrisOpening = false;
    }
    // A copy of the hero on the board, at the spot.
    template <class Copy>
    Copy* Add()
    {
        // The copy joins the board's actor list and the test never deletes it.
        auto* copy = new Copy();
        copy->mBoard = mPlay->mBoard;
        copy->mPos = kSpot;
        mPlay->mBoard->mActors += copy;
        return copy;
    }
    // Draws one whole frame, and each copy records the last sprite and matrix it drew with.
    void Frame() { FrameCapture::Render(**sApp); }

    std::unique_ptr<BoardHarness> mPlay;
};

TEST_F(CopyDraw, AClonesRedPartsShowInItsOwnColours)
{
    ZubClone* clone = Add<ZubClone>();
    clone->mMode = HeroMode::Jump;
    Frame();
    EXPECT_EQ(clone->mLastSprite, &(*sApp)->mCloneJump);
    clone->mMode = HeroMode::Walk;
    clone->mHasGun = true;
    Frame();
    EXPECT_EQ(clone->mLastSprite, &(*sApp)->mCloneStandingGun);
    clone->mHasGun = false;
    Frame();
    EXPECT_EQ(clone->mLastSprite, &(*sApp)->mZubStanding) << "the hero's where nothing is red";
}

// mAt is the drawing's translation less his position; mMirrored is true when the first entry of
// the matrix is negative.
struct VillainPose
{
    const char* mName;
    std::function<void(OttoBomber&)> mSetUp;
    std::function<Sprite*(ZubBrovaneApp&)> mPicture;
    Point mAt; // from his position
    bool mMirrored;
};

const VillainPose kVillainPoses[] = {
    {"standing, facing left", [](OttoBomber& o) { o.mFacing = 0; },
     [](ZubBrovaneApp& a) { return &a.mOttoStanding; }, Point(0.0f, -8.0f), false},
    {"standing, facing right", [](OttoBomber& o) { o.mFacing = 1; },
     [](ZubBrovaneApp& a) { return &a.mOttoStanding; }, Point(0.0f, -8.0f), true},
    {"running",
     [](OttoBomber& o) {
         // Run frame 7.4 matches mOttoRun frame 7 in the expected picture; unlike the reset poses,
         // the last run frame differs from it.
         o.mRunFrame = 7.4f;
         o.mLastRunFrame = 6.9f;
     },
     [](ZubBrovaneApp& a) { return &a.mOttoRun.mSprite[7]; }, Point(0.0f, -9.67f), false},
    // 60 px below the ladder's top: frame 30 mod 25; never mirrored.
    {"climbing",
     [](OttoBomber& o) {
         o.mMode = HeroMode::Ladder;
         o.mFacing = 1;
         // The anchor sits 60 above him; frame 30 mod 25 = 5 gives the climbing picture 5.
         o.mLadderAnchor = Point(kSpot.mX, kSpot.mY - 60.0f);
     },
     [](ZubBrovaneApp& a) { return &a.mOttoClimb.mSprite[5]; }, Point(0.0f, -5.0f), false},
};

TEST_F(CopyDraw, TheVillainShowsHisOwnPictures)
{
    OttoBomber* otto = Add<OttoBomber>();
    for (const VillainPose& c : kVillainPoses)
    {
        SCOPED_TRACE(c.mName);
        // Each pose starts from the same reset fields, so no pose's setup carries over to the
        // next.
        otto->mPos = kSpot;
        otto->mMode = HeroMode::Walk;
        otto->mFacing = 0;
        otto->mRunFrame = otto->mLastRunFrame = 0.0f;
        // Cleared before each frame so a sprite left from an earlier frame cannot pass for this
        // one.
        otto->mLastSprite = nullptr;
        c.mSetUp(*otto);
        Frame();
        EXPECT_EQ(otto->mLastSprite, c.mPicture(**sApp));
        Vector at = otto->mLastMatrix.GetTranslate();
        EXPECT_NEAR(at.x - otto->mPos.mX, c.mAt.mX, 0.001f);
        EXPECT_NEAR(at.y - otto->mPos.mY, c.mAt.mY, 0.001f);
        EXPECT_EQ(otto->mLastMatrix.At(0, 0) < 0.0f, c.mMirrored);
    }
}

TEST_F(CopyDraw, TheVillainShowsNothingInOtherModesOrWhenAway)
{
    OttoBomber* otto = Add<OttoBomber>();
    // In Jump, Chain and Rope modes he draws nothing, and the same holds when he is not present.
    for (int mode : {HeroMode::Jump, HeroMode::Chain, HeroMode::Rope})
    {
        otto->mMode = mode;
        otto->mLastSprite = nullptr;
        Frame();
        EXPECT_EQ(otto->mLastSprite, nullptr) << "mode " << mode;
    }
    otto->mMode = HeroMode::Walk;
    otto->mPresent = false;
    Frame();
    EXPECT_EQ(otto->mLastSprite, nullptr) << "not present";
}

} // namespace
