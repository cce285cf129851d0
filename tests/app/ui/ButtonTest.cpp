// The button's click rule through scripted mouse events: a click needs a press on the
// button and a release over it; double clicks, right clicks, radio and notify-on-press.
// Its pictures: the frame shown for each state, cutting pictures into strips, picking by
// alpha and shared strips.
#include <gtest/gtest.h>

#include <memory>

#include "RecordingGadget.h"
#include "ScriptedAppFixture.h"
#include "gfx/Image.h"
#include "gfx/SpriteStrip.h"
#include "shell/App.h"
#include "ui/Button.h"

namespace {

// kLater is the tick gap before an ordinary press. kQuick is short enough that a second press
// counts as a double click, which adds no notification in
// DoubleClickIsOneClickUnlessNotifyingOnPress.
constexpr unsigned int kLater = 5000;
constexpr unsigned int kQuick = 100;

// A picture of the given size, opaque except for a clear column strip at the left of
// every 100-pixel frame (columns 0 to 9 of each frame); the red byte is the frame number.
Image FramesPicture(int width, int height)
{
    Image picture;
    picture.MakeBlank(width, height, true);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            unsigned char* p = picture.PixelAt(x, y);
            p[0] = static_cast<unsigned char>(x / 100);
            // Worked example: x = 145 is frame 1, column 45, opaque. x = 205 is frame 2, column 5,
            // clear. A button at x 40 therefore misses at 45 (column 5) and hits at 55 (column
            // 15).
            p[3] = x % 100 < 10 ? 0 : 255;
        }
    return picture;
}

// A strip that tells when it is deleted.
class WatchedStrip : public SpriteStrip
{
public:
    // The flag is held by reference, so the bool must outlive the strip that sets it in its
    // destructor.
    explicit WatchedStrip(bool& deleted) : mDeleted(deleted) {}
    ~WatchedStrip() override { mDeleted = true; }
    bool& mDeleted;
};

class ButtonTest : public ScriptedAppFixture
{
protected:
    void SetUp() override
    {
        ScriptedAppFixture::SetUp();
        mApp->mMouseInWindow = true;
        // The owner covers the whole 800 by 600 page. The button notifies it, and each "notify" it
        // logs counts as a click.
        mOwner = new RecordingGadget("owner", mLog, Rect(0, 0, 800, 600));
        mApp->mGadgets += mOwner;
        // The button spans x 100..180 and y 100..130, so 120,110 and 130,110 hit it and 300,110
        // misses.
        mButton.Size(Rect(100, 100, 80, 30));
        mButton.SetNotify(mOwner, true);
        Pump();
    }

    void Press(int x, int y, unsigned int after = kLater, int button = SDL_BUTTON_LEFT)
    {
        // Ticks advance before each press, so the gap since the last press decides whether it is a
        // single or a double click.
        mInput->mTicks += after;
        mInput->Move(x, y);
        mInput->Press(x, y, button);
        Pump();
    }

    void Release(int x, int y, int button = SDL_BUTTON_LEFT)
    {
        mInput->Move(x, y);
        mInput->Release(x, y, button);
        Pump();
    }

    size_t Clicks() const { return mOwner->Entries("notify").size(); }

    std::vector<std::string> mLog;
    RecordingGadget* mOwner = nullptr;
    Button mButton;
};

TEST_F(ButtonTest, ClickCountsWhenReleasedOverTheButton)
{
    struct Case
    {
        const char* mWhat;
        int mReleaseX;
        bool mBackOver;
        size_t mClicks;
    };
    const Case cases[] = {
        {"press and release on it", 120, false, 1},
        {"press, move off, release", 300, false, 0},
        {"press, move off and back, release", 300, true, 1},
    };
    // All cases share one fixture, so clicks are counted as the difference from the count before
    // each case.
    for (const Case& c : cases)
    {
        size_t before = Clicks();
        Press(120, 110);
        EXPECT_TRUE(mButton.mDown) << c.mWhat;
        // The move off the button is pumped before the release, so the button sees the mouse leave
        // while held. The third case then releases back over it at 130.
        mInput->Move(c.mReleaseX, 110);
        Pump();
        if (c.mBackOver)
            Release(130, 110);
        else
            Release(c.mReleaseX, 110);
        EXPECT_EQ(Clicks() - before, c.mClicks) << c.mWhat;
        EXPECT_FALSE(mButton.mDown) << c.mWhat;
    }
}

TEST_F(ButtonTest, RightButtonChangesNothing)
{
    Press(120, 110, kLater, SDL_BUTTON_RIGHT);
    EXPECT_FALSE(mButton.mDown);
    Release(120, 110, SDL_BUTTON_RIGHT);
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(ButtonTest, DoubleClickIsOneClickUnlessNotifyingOnPress)
{
    // The second press comes kQuick later, a double click, and adds nothing (1). With
    // notify-on-press the next press after kLater notifies (2) and the quick one too (3). So
    // releases add nothing in that mode.
    Press(120, 110);
    Release(120, 110);
    Press(120, 110, kQuick);
    Release(120, 110);
    EXPECT_EQ(Clicks(), 1u);
    mButton.mNotifyOnPress = true;
    Press(120, 110);
    Release(120, 110);
    Press(120, 110, kQuick);
    Release(120, 110);
    EXPECT_EQ(Clicks(), 3u) << "notify-on-press tells the owner at both presses";
}

TEST_F(ButtonTest, RadioButtonStaysDown)
{
    mButton.mRadio = true;
    // A radio press notifies and the button stays down. A second press is ignored until
    // ResetRadioButton lifts it.
    Press(120, 110);
    Release(120, 110);
    EXPECT_TRUE(mButton.mDown);
    EXPECT_EQ(Clicks(), 1u) << "a radio button tells its owner at the press";
    Press(120, 110);
    Release(120, 110);
    EXPECT_EQ(Clicks(), 1u) << "a selected radio button ignores presses";
    mButton.ResetRadioButton();
    EXPECT_FALSE(mButton.mDown);
}

TEST_F(ButtonTest, DisabledButtonReactsToNothing)
{
    mButton.mDisabled = true;
    Press(120, 110);
    Release(120, 110);
    EXPECT_FALSE(mButton.mDown);
    EXPECT_EQ(Clicks(), 0u);
}

TEST_F(ButtonTest, HeldButtonLooksNormalOffItAndPressedBackOnIt)
{
    // A 300-wide picture gives three 100-wide frames.
    Image picture = FramesPicture(300, 40);
    mButton.SetImage(&picture);
    // Placed at 100,100 with a 100 by 40 frame, so 150,120 is on the button and 500,120 is off it.
    mButton.mRect.mX = 100;
    mButton.mRect.mY = 100;
    EXPECT_EQ(mButton.DrawFrame(), ButtonFrame::Normal);
    mInput->Move(150, 120);
    Pump();
    EXPECT_EQ(mButton.DrawFrame(), ButtonFrame::Over);
    Press(150, 120);
    EXPECT_EQ(mButton.DrawFrame(), ButtonFrame::Pressed);
    // Held but with the mouse elsewhere, the button shows Normal, not Over.
    mInput->Move(500, 120);
    Pump();
    EXPECT_EQ(mButton.DrawFrame(), ButtonFrame::Normal) << "held, but the mouse has left";
    mInput->Move(150, 120);
    Pump();
    EXPECT_EQ(mButton.DrawFrame(), ButtonFrame::Pressed);
    // Releasing over the button shows Over and counts the single click.
    Release(150, 120);
    EXPECT_EQ(mButton.DrawFrame(), ButtonFrame::Over);
    EXPECT_EQ(Clicks(), 1u);
}

TEST_F(ButtonTest, QuickSetupPlacesTheButtonOnItsOwnerWithASharedStrip)
{
    bool deleted = false;
    Image picture = FramesPicture(300, 40);
    auto strip = std::make_unique<WatchedStrip>(deleted);
    strip->Load(&picture, 3);
    {
        Button button;
        // The casts give two distinct addresses for the identity checks below.
        Sound* click = reinterpret_cast<Sound*>(&picture);
        Sound* hilite = reinterpret_cast<Sound*>(&deleted);
        // Fractional positions are cut down: 40.9,60.5 becomes 40,60. The size comes from the
        // strip's 100 by 40 frame.
        button.QuickSetup(mOwner, strip.get(), Point(40.9f, 60.5f), click, hilite);
        EXPECT_EQ(button.mRect, Rect(40, 60, 100, 40));
        EXPECT_EQ(button.mParent, mOwner);
        EXPECT_EQ(button.mNotify, mOwner);
        EXPECT_EQ(button.mClickSound, click);
        EXPECT_EQ(button.mHiliteSound, hilite);
        EXPECT_EQ(button.mPickMode, GadgetPickMode::SpritePick);
        // SpritePick picks by the first frame's alpha: 45 is column 5, clear; 55 is column 15,
        // opaque.
        EXPECT_FALSE(button.Pick(45, 70)) << "the clear strip of the first frame";
        EXPECT_TRUE(button.Pick(55, 70));
        // With a shared strip, SetImage gives the button a new strip of its own and leaves the
        // shared one alone.
        button.SetImage(&picture);
        EXPECT_FALSE(deleted) << "replacing a shared strip leaves it to its owner";
        EXPECT_NE(button.mStrip, strip.get());
    }
    // Still undeleted after the button is gone; the unique_ptr deletes it at the end of the test.
    EXPECT_FALSE(deleted);
}

TEST_F(ButtonTest, ItsOwnStripHandedBackStaysItsOwnAndIsDeletedWithIt)
{
    bool deleted = false;
    Image picture = FramesPicture(300, 40);
    {
        Button button;
        auto* own = new WatchedStrip(deleted);
        own->Load(&picture, 3);
        button.mStrip = own;
        button.mSharedStrip = false;
        // Handing back the strip the button already owns must neither free it nor mark it shared;
        // both checks follow.
        button.SetSpriteStrip(own);
        EXPECT_EQ(button.mStrip, own);
        EXPECT_FALSE(button.mSharedStrip) << "the button still owns the strip";
        EXPECT_EQ(button.mRect.mWidth, 100.0f) << "sized to the strip's first frame";
    }
    EXPECT_TRUE(deleted) << "an owned strip goes with its button";
}

TEST_F(ButtonTest, PicturesAreCutIntoThreeOrFourFrames)
{
    struct Case
    {
        int mWidth;
        int mFrames;
        float mFrameWidth;
    };
    // Widths 300, 400 and 350 give 3, 4 and 4 frames. 350/4 = 87.5, so the frame is 87 wide.
    const Case cases[] = {{300, 3, 100}, {400, 4, 100}, {350, 4, 87}};
    for (const Case& c : cases)
    {
        Image picture = FramesPicture(c.mWidth, 30);
        Button button;
        // 10.7,20.2 becomes 10,20, as in QuickSetup.
        button.SetPosition(Point(10.7f, 20.2f));
        button.SetImage(&picture);
        ASSERT_NE(button.mStrip, nullptr);
        EXPECT_EQ(button.mStrip->mCount, c.mFrames) << c.mWidth;
        EXPECT_FALSE(button.mSharedStrip);
        EXPECT_EQ(button.mRect, Rect(10, 20, c.mFrameWidth, 30)) << c.mWidth;
        EXPECT_EQ(button.mImage.mWidth, static_cast<int>(c.mFrameWidth));
        EXPECT_EQ(button.mPickMode, GadgetPickMode::ImageAlpha);
        EXPECT_FALSE(button.Pick(15, 25)) << "picked by the first frame's alpha";
        EXPECT_TRUE(button.Pick(25, 25));
        // Picture column 87 is opaque, so in the 350 case a false here comes from the frame's
        // edge, not from its alpha.
        EXPECT_FALSE(button.Pick(10 + c.mFrameWidth, 25)) << "outside the first frame";
    }
}

TEST(ButtonLook, FrameByState)
{
    struct Case
    {
        const char* mWhat;
        int mFrames;
        bool mOver, mDown, mRadio, mDisabled;
        int mDrawn;
        int mState;
    };
    // With no fourth frame, a disabled button draws its ordinary frame (0 or 1) while the state
    // still reads 3. With four frames it draws frame 3.
    const Case cases[] = {
        {"at rest", 3, false, false, false, false, 0, 0},
        {"mouse over", 3, true, false, false, false, 1, 1},
        {"pressed under the mouse", 3, true, true, false, false, 2, 2},
        {"held, mouse elsewhere", 3, false, true, false, false, 0, 0},
        {"selected radio, mouse elsewhere", 3, false, true, true, false, 2, 2},
        {"radio at rest", 3, false, false, true, false, 0, 0},
        {"disabled, three frames", 3, false, false, false, true, 0, 3},
        {"disabled under the mouse, three frames", 3, true, false, false, true, 1, 3},
        {"disabled, four frames", 4, false, false, false, true, 3, 3},
        {"disabled and pressed, four frames", 4, true, true, false, true, 3, 3},
        {"two frames, down", 2, true, true, false, false, 2, 1},
        {"two frames, up under the mouse", 2, true, false, false, false, 1, 0},
    };
    for (const Case& c : cases)
    {
        // Each frame is 100 wide, whatever the count.
        Image picture = FramesPicture(c.mFrames * 100, 20);
        SpriteStrip strip;
        strip.Load(&picture, c.mFrames);
        Button button;
        button.SetSpriteStrip(&strip);
        button.mMouseOver = c.mOver;
        button.mDown = c.mDown;
        button.mRadio = c.mRadio;
        button.mDisabled = c.mDisabled;
        EXPECT_EQ(button.DrawFrame(), c.mDrawn) << c.mWhat;
        EXPECT_EQ(button.GetDrawState(true), c.mState) << c.mWhat;
    }
}

TEST(ButtonLook, WithoutAPictureTheButtonIsEmptyAndSafe)
{
    Button button;
    // With no picture the rect has no size, so no point picks. Clearing the image or strip leaves
    // the rect unchanged, and Draw runs with nothing to draw.
    button.SetPosition(Point(5, 6));
    EXPECT_EQ(button.mRect, Rect(5, 6, 0, 0));
    EXPECT_FALSE(button.Pick(5, 6));
    button.SetImage(nullptr);
    EXPECT_EQ(button.mStrip, nullptr);
    button.SetSpriteStrip(nullptr);
    EXPECT_EQ(button.mRect, Rect(5, 6, 0, 0));
    button.Draw();
}

} // namespace
