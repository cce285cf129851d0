// A fixture for tests that need a real window with an OpenGL context (under Xvfb): an
// application object whose settings file lives in a temporary folder, the display opened
// from given settings, and read-back of page pixels. Without a display it skips.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "TempFolder.h"
#include "shell/App.h"

class DisplayFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the settings file (unless settings is null) and opens the display from it.
    void OpenDisplay(const char* settings);
    // The red, green, blue and alpha bytes of the back buffer at a window pixel, counted
    // from the top-left corner as the page is.
    std::array<int, 4> ScreenPixel(int x, int y) const;
    std::string SettingsPath() const { return mFolder / "config.cfg"; }

    TempFolder mFolder;
    std::unique_ptr<App> mApp;
    bool mOpened = false;
};

// Drawing on an 800 by 600 window, where page and window pixels are the same: each test
// starts in a frame cleared to black, with no translation and white as the colour.
class PageFrameFixture : public DisplayFixture
{
protected:
    void SetUp() override;
};
