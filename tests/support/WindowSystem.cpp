// The window tests' check for a display, skipping or failing as the run demands.
#include "WindowSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

bool WindowSystemAvailable()
{
    const char* display = std::getenv("DISPLAY");
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    // An empty DISPLAY counts as unset, and the dummy driver opens no real window even when a
    // display is named.
    return display && *display && !(driver && std::strcmp(driver, "dummy") == 0);
}

bool UnderContinuousIntegration()
{
    const char* ci = std::getenv("CI");
    // A CI variable set to an empty string counts as not under CI.
    return ci && *ci;
}

void RequireWindowSystem(const char* need)
{
    if (WindowSystemAvailable())
        return;
    const char* const missing = "no X display (DISPLAY unset or the dummy video driver)";
    // FAIL and GTEST_SKIP return only from this function, so the caller must still check and
    // return itself.
    if (UnderContinuousIntegration())
        FAIL() << missing << " under CI, where the tests run under Xvfb: " << need;
    GTEST_SKIP() << missing << ": " << need;
}
