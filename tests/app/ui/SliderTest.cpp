// Slider thumb position, grabbing and dragging through scripted mouse events, clamping,
// notification at every drag step, and a slider without travel.
#include <gtest/gtest.h>

#include "RecordingGadget.h"
#include "ScriptedAppFixture.h"
#include "shell/App.h"
#include "ui/Slider.h"

namespace {

constexpr unsigned int kLater = 5000;
constexpr int kLeft = 100;
constexpr int kTop = 100;

class SliderTest : public ScriptedAppFixture
{
protected:
    void SetUp() override
    {
        ScriptedAppFixture::SetUp();
        mOwner = new RecordingGadget("owner", mLog, Rect(0, 0, 800, 600));
        mApp->mGadgets += mOwner;
        mSlider.Size(Rect(kLeft, kTop, 288, 20));
        mSlider.mThumbWidth = 30;
        mSlider.SetNotify(mOwner, true);
        Pump();
    }

    // Presses at slider x, moves through the given xs, releases at the last one.
    void DragFrom(int x, std::initializer_list<int> path, int y = 10)
    {
        mInput->mTicks += kLater;
        mInput->Press(kLeft + x, kTop + y);
        for (int p : path)
            mInput->Move(kLeft + p, kTop + y);
        mInput->Release(kLeft + *(path.end() - 1), kTop + y);
        Pump();
    }

    size_t Notifications() const { return mOwner->Entries("notify").size(); }

    std::vector<std::string> mLog;
    RecordingGadget* mOwner = nullptr;
    Slider mSlider;
};

TEST_F(SliderTest, ThumbPositionSpansTheTravel)
{
    EXPECT_FLOAT_EQ(mSlider.GetThumbPosition(), 15.0f);
    mSlider.mValue = 1.0f;
    EXPECT_FLOAT_EQ(mSlider.GetThumbPosition(), 273.0f);
    mSlider.mMargin = 4.0f;
    mSlider.mValue = 0.0f;
    EXPECT_FLOAT_EQ(mSlider.GetThumbPosition(), 19.0f);
    EXPECT_TRUE(mSlider.IsOverThumb(19, 19)) << "the whole height of the slider hits the thumb";
    EXPECT_FALSE(mSlider.IsOverThumb(34, 5));
    EXPECT_TRUE(mSlider.mInvisible) << "a new slider draws nothing";
}

TEST_F(SliderTest, GrabKeepsTheDistanceToTheMouse)
{
    // The drag starts at 20, 5 right of the centre at 15: the centre follows at x - 5.
    DragFrom(17, {20, 120});
    EXPECT_FLOAT_EQ(mSlider.GetThumbPosition(), 115.0f);
    EXPECT_FLOAT_EQ(mSlider.mValue, 100.0f / 258.0f);
    EXPECT_EQ(Notifications(), 2u) << "one notification per drag step";
    EXPECT_FALSE(mSlider.mDragging);
}

TEST_F(SliderTest, DraggingBeyondTheEndsClampsAndStillNotifies)
{
    DragFrom(15, {18, 400, 500});
    EXPECT_EQ(mSlider.mValue, 1.0f);
    EXPECT_EQ(Notifications(), 3u);
    DragFrom(273, {270, -50, -80});
    EXPECT_EQ(mSlider.mValue, 0.0f);
    EXPECT_EQ(Notifications(), 6u);
}

TEST_F(SliderTest, PressOnTheTrackMovesNothing)
{
    DragFrom(150, {160, 200});
    EXPECT_EQ(mSlider.mValue, 0.0f);
    EXPECT_EQ(Notifications(), 0u);
    // Pressed on the thumb's edge, but the drag starts past the threshold off the thumb.
    DragFrom(29, {33, 100});
    // Grabbed on the thumb, but the motion leaves it before the threshold is passed.
    DragFrom(15, {40, 100});
    EXPECT_EQ(mSlider.mValue, 0.0f);
    EXPECT_EQ(Notifications(), 0u);
}

TEST_F(SliderTest, SliderWithoutTravelKeepsItsValue)
{
    mSlider.Size(Rect(kLeft, kTop, 38, 20));
    mSlider.mMargin = 4.0f;
    mSlider.mValue = 0.5f;
    DragFrom(19, {25, 30});
    EXPECT_EQ(mSlider.mValue, 0.5f);
    EXPECT_EQ(Notifications(), 2u);
}

TEST_F(SliderTest, HoverOverTheThumb)
{
    mInput->Move(kLeft + 10, kTop + 2);
    Pump();
    EXPECT_TRUE(mSlider.mOverThumb);
    mInput->Move(kLeft + 100, kTop + 2);
    Pump();
    EXPECT_FALSE(mSlider.mOverThumb);
    mInput->Move(kLeft + 10, kTop + 2);
    mInput->Move(kLeft + 10, kTop + 300);
    Pump();
    EXPECT_FALSE(mSlider.mOverThumb) << "leaving the slider leaves the thumb";
}

} // namespace
