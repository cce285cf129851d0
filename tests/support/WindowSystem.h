// Whether a test window can open, and the check window tests make before they need one. On a
// machine without a display they skip; under CI the display is part of the run, so a missing
// one fails them: a run whose Xvfb never came up must not pass with its window tests unrun.
#pragma once

// True when an X display is named and SDL is not told to use its dummy video driver.
bool WindowSystemAvailable();

// True when the CI variable is set, as the CI script sets it.
bool UnderContinuousIntegration();

// For a fixture's SetUp (or a test, which must then return when the test is skipped or has
// failed): skips the test, saying what needed the window, when no window can open here, and
// fails it instead under CI.
void RequireWindowSystem(const char* need);
