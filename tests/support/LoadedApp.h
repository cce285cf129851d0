// LoadedApp: the game's application object as the player has it, in an 800 by 600 window
// (under Xvfb), started in a private per-user folder from the generated resources, with every
// shared picture and sound loaded and no screen open, so that a test can put a board of its
// own in play and look at the frames. gApp points to it while it lives.
#pragma once

#include <memory>
#include <string>

#include "ScopedVariable.h"
#include "TempHome.h"

class ZubBrovaneApp;

class LoadedApp
{
public:
    // Starts from the resources in a folder (the tests' ZUB_RESOURCE_DIR).
    explicit LoadedApp(const char* resources);
    ~LoadedApp();
    LoadedApp(const LoadedApp&) = delete;
    LoadedApp& operator=(const LoadedApp&) = delete;

    // Ends the application as quitting does, its per-user folder kept, and gives what its
    // settings file holds then.
    std::string CloseAndReadSettings();

    ZubBrovaneApp& operator*() { return *mApp; }
    ZubBrovaneApp* operator->() { return mApp.get(); }

    // What loading wrote to standard error.
    std::string mLoadErrors;

private:
    TempHome mRoot;
    ScopedVariable mResources;
    std::unique_ptr<ZubBrovaneApp> mApp;
};
