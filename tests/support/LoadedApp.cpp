// LoadedApp: start-up, loading on this thread, and the title screen put away.
#include "LoadedApp.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include "ZubBrovaneApp.h"

namespace {

constexpr const char* kSettingsFile = "data/Moltarken/Zub Brovane/config.cfg";
constexpr const char* kWindow = "DX::ScreenWidth=800\r\nDX::ScreenHeight=600\r\n"
                                "DX::ColorDepth=32\r\nDX::Fullscreen=false\r\n";

} // namespace

LoadedApp::LoadedApp(const char* resources)
    : mResources("ZUB_RESOURCES", resources), mApp(std::make_unique<ZubBrovaneApp>())
{
    mRoot.WriteFile(kSettingsFile, kWindow);
    gApp = mApp.get();
    mApp->Initialize();
    testing::internal::CaptureStderr();
    mApp->Load();
    mLoadErrors = testing::internal::GetCapturedStderr();
    // The title screen that start-up opened goes; the test brings its own board.
    mApp->Cleanup();
    mApp->mGadgets.Update();
}

LoadedApp::~LoadedApp()
{
    mApp.reset();
    gApp = nullptr;
    SDL_Quit();
}

std::string LoadedApp::CloseAndReadSettings()
{
    mApp.reset();
    gApp = nullptr;
    return mRoot.ReadFile(kSettingsFile);
}
