// Window pixels to page pixels: the mouse divided by the display's scale, so that a
// window of any size hits the same gadgets, and back again when hover is refreshed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingGadget.h"
#include "ScriptedAppFixture.h"
#include "gfx/Graphics.h"
#include "shell/App.h"

namespace {

// Tick step added to the scripted input's clock after the setup pump, before a test's own events.
constexpr unsigned int kLater = 5000;

class PagePositionTest : public ScriptedAppFixture
{
protected:
    void SetUp() override
    {
        ScriptedAppFixture::SetUp();
        // Set before the first pump so that pump already sees the mouse inside the window.
        mApp->mMouseInWindow = true;
        // The first pump counts as an activation: later presses are single clicks.
        Pump();
        mInput->mTicks += kLater;
    }

    void TearDown() override
    {
        ScriptedAppFixture::TearDown();
        // gG is global, so the scale is zeroed after each test. The last table case shows that a
        // zero scale maps 123,456 to itself, so later tests start unscaled.
        gG.mScaleX = 0.0f;
        gG.mScaleY = 0.0f;
    }

    void Scale(int screenWidth, int screenHeight)
    {
        // Scale is screen size over page size. The table implies an 800 by 600 page: 1024/800 =
        // 1.28 and 768/600 = 1.28. For 640 by 480 both scales are 0.8, so 320,240 maps to 400,300.
        gG.mScaleX = float(screenWidth) / float(Graphics::kPageWidth);
        gG.mScaleY = float(screenHeight) / float(Graphics::kPageHeight);
    }

    std::vector<std::string> mLog;
};

TEST_F(PagePositionTest, WindowPixelsAreDividedByTheDisplayScale)
{
    struct Case
    {
        const char* mDisplay;
        int mScreenWidth, mScreenHeight;
        int mX, mY;
        float mPageX, mPageY;
    };
    // Wide 1280 by 600 gives scales 1.6 and 1.0, so 640/1.6 = 400 and 300 stays. Positions are not
    // clamped to the page: 799 stays 799 and -9999 becomes about -7811.7.
    const Case cases[] = {
        {"page-sized window", 800, 600, 0, 0, 0.0f, 0.0f},
        {"page-sized window", 800, 600, 799, 599, 799.0f, 599.0f},
        {"1024 by 768", 1024, 768, 512, 384, 400.0f, 300.0f},
        {"1024 by 768", 1024, 768, 1023, 767, 1023.0f / 1.28f, 767.0f / 1.28f},
        {"640 by 480", 640, 480, 320, 240, 400.0f, 300.0f},
        {"wide 1280 by 600", 1280, 600, 640, 300, 400.0f, 300.0f},
        {"tall 800 by 1200", 800, 1200, 400, 600, 400.0f, 300.0f},
        {"mouse far away", 1024, 768, -9999, -9999, -9999.0f / 1.28f, -9999.0f / 1.28f},
        {"no display yet", 0, 0, 123, 456, 123.0f, 456.0f},
    };
    for (const Case& c : cases)
    {
        Scale(c.mScreenWidth, c.mScreenHeight);
        Point p = mApp->PagePosition(c.mX, c.mY);
        EXPECT_FLOAT_EQ(p.mX, c.mPageX) << c.mDisplay << " at " << c.mX << "," << c.mY;
        EXPECT_FLOAT_EQ(p.mY, c.mPageY) << c.mDisplay << " at " << c.mX << "," << c.mY;
    }
}

TEST_F(PagePositionTest, ScaledMouseReachesTheGadgetAtItsPagePosition)
{
    Scale(1024, 768);
    // The gadget covers page 300..500 by 200..400. Window point 512,384 divided by 1.28 is page
    // 400,300, which is 100,100 inside the gadget, as the logged move and down expect.
    auto* g = new RecordingGadget("g", mLog, Rect(300.0f, 200.0f, 200.0f, 200.0f));
    mApp->mGadgets += g;
    mInput->Move(512, 384);
    mInput->Press(512, 384);
    Pump();
    EXPECT_EQ(g->Entries("move"), std::vector<std::string>{"move 100,100"});
    EXPECT_EQ(g->Entries("down"), std::vector<std::string>{"down 100,100,-1"});
    // The application keeps the mouse in page pixels (400), not window pixels (512).
    EXPECT_FLOAT_EQ(mApp->mMousePos.mX, 400.0f);
}

TEST_F(PagePositionTest, HoverRefreshKeepsThePagePosition)
{
    Scale(1024, 768);
    auto* g = new RecordingGadget("g", mLog, Rect(300.0f, 200.0f, 200.0f, 200.0f));
    mApp->mGadgets += g;
    // MouseMove is called directly, then CursorCleanup sends the stored position again. Had
    // 400,300 been divided once more, the second entry would read 12.5,34.375 rather than 100,100.
    mApp->MouseMove(512, 384);
    mApp->CursorCleanup();
    EXPECT_EQ(g->Entries("move"), (std::vector<std::string>{"move 100,100", "move 100,100"}))
        << "the stored page position goes back to window pixels before it is sent again";
}

} // namespace
