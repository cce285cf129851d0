// LoadedAppTest: the base of drawing tests that share one loaded application, started once
// for the whole suite from the tests' generated resources; without a window system every
// test is skipped (failed under CI).
#pragma once

#include <gtest/gtest.h>

#include "FrameCapture.h"
#include "LoadedApp.h"
#include "WindowSystem.h"
#include "ZubBrovaneApp.h"

class LoadedAppTest : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (WindowSystemAvailable())
            sApp = new LoadedApp(ZUB_RESOURCE_DIR);
    }
    static void TearDownTestSuite()
    {
        delete sApp;
        sApp = nullptr;
    }
    void SetUp() override { RequireWindowSystem("drawing needs a window system"); }
    FrameCapture Frame() { return FrameCapture::Render(**sApp); }

    inline static LoadedApp* sApp = nullptr;
};

// The base of tests that open the game's screens on the shared application: each test leaves
// no screen or gadget behind for the next.
class LoadedScreenTest : public LoadedAppTest
{
protected:
    void TearDown() override
    {
        if (!sApp)
            return;
        App().Cleanup();
        App().mGadgets.Cleanup();
    }
    ZubBrovaneApp& App() { return **sApp; }
};
