// Opening and closing the test window, and pixel read-back.
#include "DisplayFixture.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "WindowSystem.h"
#include "gfx/Graphics.h"

void DisplayFixture::SetUp()
{
    RequireWindowSystem("window tests need Xvfb");
    // When the window system is missing, no application is made; TearDown still copies because
    // mOpened stays false.
    if (IsSkipped() || HasFatalFailure())
        return;
    mApp = std::make_unique<App>();
    mApp->mSettingsFile = SettingsPath().c_str();
    mApp->mAppName = "Zub Brovane Test";
}

void DisplayFixture::TearDown()
{
    // The graphics and video are shut down only if OpenDisplay ran, and the application is
    // destroyed after them.
    if (mOpened)
    {
        gG.Destroy();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    mApp.reset();
}

void DisplayFixture::OpenDisplay(const char* settings)
{
    // The settings file is written before Construct and Initialize so they can find it. A null
    // settings leaves the folder as it is.
    if (settings)
        mFolder.WriteFile("config.cfg", settings);
    gG.Construct();
    gG.Initialize();
    mOpened = true;
}

void PageFrameFixture::SetUp()
{
    DisplayFixture::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    OpenDisplay("DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\nDX::ColorDepth=32\r\nDX::"
                "Fullscreen=false\r\n");
    gG.BeginRender();
    gG.mTranslate = Point(0, 0);
    gG.Clear(Color(0, 0, 0, 1));
    gG.SetColor(Color(1, 1, 1, 1));
}

std::array<int, 4> DisplayFixture::ScreenPixel(int x, int y) const
{
    unsigned char rgba[4] = {};
    glReadBuffer(GL_BACK);
    // GL rows count up from the bottom, so y is flipped: y 0 on a 600-high window reads row 599.
    // An alignment of 1 packs the single pixel tightly.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, gG.mScreenHeight - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}
