// Gadgets on the screen: the manager moves each gadget's drawing to its origin, clips it
// to its parent and gives it its own colour state; a button shows its frame there.
#include <gtest/gtest.h>

#include <array>

#include "App.h"
#include "Button.h"
#include "DisplayFixture.h"
#include "Graphics.h"
#include "Image.h"

namespace {

// A button inside a panel: the manager moves the drawing to each gadget's origin and
// clips it to the panel.
class ButtonOnScreen : public DisplayFixture
{
protected:
    void SetUp() override
    {
        DisplayFixture::SetUp();
        if (IsSkipped())
            return;
        OpenDisplay("DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\nDX::ColorDepth=32\r\nDX::Fullscreen=false\r\n");
        gG.BeginRender();
        gG.mTranslate = Point(0, 0);
        gG.Clip();
        gG.Clear(Color(0, 0, 0, 1));
    }
};

TEST_F(ButtonOnScreen, DrawsItsFrameAtItsPlaceInsideItsPanel)
{
    Gadget panel;
    panel.Size(Rect(200, 100, 150, 100));
    Image picture;
    picture.MakeBlank(300, 40, true);
    for (int x = 0; x < 300; ++x)
        for (int y = 0; y < 40; ++y) {
            unsigned char* p = picture.PixelAt(x, y);
            p[x / 100] = 255;
            p[3] = 255;
        }
    Button button;
    button.QuickSetup(&panel, &picture, Point(100, 20), nullptr, nullptr);
    button.mMouseOver = true;
    gG.SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    mApp->mGadgets += &panel;
    mApp->mGadgets.Draw();
    mApp->mGadgets -= &panel;
    EXPECT_EQ(ScreenPixel(310, 130), (std::array<int, 4>{0, 255, 0, 255})) << "the mouse-over frame, at full white";
    EXPECT_EQ(ScreenPixel(349, 130)[1], 255);
    EXPECT_EQ(ScreenPixel(351, 130)[1], 0) << "clipped to the panel";
    EXPECT_EQ(ScreenPixel(110, 30)[1], 0) << "nothing at the page position of the button's own rectangle";
    EXPECT_EQ(gG.mColor, Color(0.5f, 0.5f, 0.5f, 1)) << "the caller's colour is restored";
    EXPECT_EQ(gG.mTranslate, Point(0, 0));
}

}
