// A fixture for gadget tests without a window: an application object whose input comes
// from a ScriptedInput, so a test queues mouse and key events and pumps them through the
// application's routing. Every screen still on the application is killed at the end.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "ScopedVariable.h"
#include "ScriptedInput.h"
#include "shell/App.h"

class ScriptedAppFixture : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Delivers the queued events.
    void Pump() { mApp->ProcessThreadsafeMessages(); }

    // No window opens; set for the fixture's life, so window tests later in the program
    // still find their display.
    ScopedVariable mDriver{"SDL_VIDEODRIVER", "dummy"};
    std::unique_ptr<App> mApp;
    ScriptedInput* mInput = nullptr;
};
