// Start-up and shut-down of the application object: the resource folder becomes the
// working directory, the per-user folder is made under a temporary home, and start-up
// failures end the process with a clear message.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include <dirent.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ScopedVariable.h"
#include "TempHome.h"
#include "WindowSystem.h"
#include "audio/Audio.h"
#include "gfx/Graphics.h"
#include "io/Registry.h"
#include "shell/App.h"

namespace {

bool IsFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string WorkingDirectory()
{
    char buffer[4096] = {};
    return getcwd(buffer, sizeof buffer) ? buffer : "";
}

std::string RealPath(const char* path)
{
    char* resolved = realpath(path, nullptr);
    std::string result = resolved ? resolved : "";
    free(resolved);
    return result;
}

std::vector<std::string> FolderEntries(const std::string& path)
{
    std::vector<std::string> names;
    DIR* folder = opendir(path.c_str());
    if (!folder)
        return names;
    while (dirent* entry = readdir(folder))
        if (entry->d_name[0] != '.')
            names.push_back(entry->d_name);
    closedir(folder);
    return names;
}

// A temporary home and data home, so start-up never touches the user's real files.
class AppStartupTest : public testing::Test
{
protected:
    void TearDown() override { SDL_Quit(); }
    // A skip or failure inside a helper only leaves the helper: the test checks and returns.
    static bool WithoutDisplay()
    {
        RequireWindowSystem("start-up needs a window system");
        return IsSkipped() || HasFatalFailure();
    }

    TempHome mFolder;
    std::string mRoot = mFolder.Path();
};

TEST_F(AppStartupTest, EntersTheResourceFolderAndMakesThePerUserFolder)
{
    if (WithoutDisplay())
        return;
    ScopedVariable resources("ZUB_RESOURCES", ZUB_RESOURCE_DIR);
    {
        App app;
        app.Initialize();
        EXPECT_EQ(WorkingDirectory(), RealPath(ZUB_RESOURCE_DIR));
        std::string folder = mRoot + "/data/Moltarken/Unnamed App";
        EXPECT_STREQ(app.mDataFolder, folder.c_str());
        EXPECT_TRUE(IsFolder(folder));
        EXPECT_STREQ(app.mSettingsFile, (folder + "/config.cfg").c_str());
        EXPECT_STREQ(app.PointAtWorkingDir("HS.CFG"), (folder + "/HS.CFG").c_str());
        EXPECT_TRUE(app.mResendMouse);
    }
    EXPECT_EQ(gAppPtr, nullptr);
}

// Shut-down saves the settings: the file is complete and no temporary file is left.
TEST_F(AppStartupTest, ShutDownLeavesTheSettingsFileWrittenWhole)
{
    if (WithoutDisplay())
        return;
    ScopedVariable resources("ZUB_RESOURCES", ZUB_RESOURCE_DIR);
    std::string folder = mRoot + "/data/Moltarken/Unnamed App";
    std::string settingsFile = folder + "/config.cfg";
    {
        App app;
        app.Initialize();
        Registry earlier;
        earlier.Open(settingsFile.c_str());
        earlier.SetString("ShowTutorial", "yes");
        earlier.Close();
        gAudio.SetMusicVolume(0.25f);
    }
    Registry saved;
    saved.Open(settingsFile.c_str());
    EXPECT_STREQ(saved.GetString("ShowTutorial"), "yes")
        << "a key written before shut-down was lost";
    EXPECT_FLOAT_EQ(saved.GetFloat(Audio::kMusicVolumeKey), 0.25f);
    EXPECT_FLOAT_EQ(saved.GetFloat(Audio::kSoundVolumeKey), Audio::kDefaultSoundVolume);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"config.cfg"});
}

// Quitting shows nothing more, so the window must not stay while the rest shuts down; and a
// full-screen mode goes with it.
TEST_F(AppStartupTest, TheWindowClosesAsSoonAsTheLoopEnds)
{
    if (WithoutDisplay())
        return;
    ScopedVariable resources("ZUB_RESOURCES", ZUB_RESOURCE_DIR);
    class QuitAtOnce : public App
    {
    public:
        void Update() override { Quit(); }
    };
    QuitAtOnce app;
    app.Initialize();
    ASSERT_NE(SDL_GetVideoSurface(), nullptr);
    app.Go();
    EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "the window outlived the main loop";
    EXPECT_EQ(SDL_GetVideoSurface(), nullptr);
    EXPECT_FALSE(gG.mDisplayReady);
}

TEST_F(AppStartupTest, PerUserFolderCarriesTheApplicationsName)
{
    App app;
    app.SetAppName("Zub Brovane");
    app.InitializeWorkingDirInformation();
    EXPECT_TRUE(IsFolder(mRoot + "/data/Moltarken/Zub Brovane"));
    EXPECT_STREQ(app.mAppWindowTitle, "Zub Brovane");
}

TEST_F(AppStartupTest, PerUserFolderThatCannotBeMadeIsNotAnError)
{
    // A file where the data home should be: nothing can be made below it.
    std::string blocker = mRoot + "/data";
    FILE* f = fopen(blocker.c_str(), "w");
    ASSERT_NE(f, nullptr);
    fclose(f);
    App app;
    app.InitializeWorkingDirInformation();
    EXPECT_STREQ(app.mSettingsFile, (blocker + "/Moltarken/Unnamed App/config.cfg").c_str());
}

using AppStartupDeathTest = AppStartupTest;

TEST_F(AppStartupDeathTest, MissingResourceFolderEndsTheProcess)
{
    ScopedVariable resources("ZUB_RESOURCES", (mRoot + "/no such folder").c_str());
    EXPECT_EXIT(
        {
            App app;
            app.Initialize();
        },
        testing::ExitedWithCode(1), "chdir: No such file or directory");
}

TEST_F(AppStartupDeathTest, VideoThatCannotStartEndsTheProcess)
{
    ScopedVariable resources("ZUB_RESOURCES", mRoot.c_str());
    ScopedVariable driver("SDL_VIDEODRIVER", "no-such-driver");
    EXPECT_EXIT(
        {
            App app;
            app.Initialize();
        },
        testing::ExitedWithCode(1), "Couldn't initialize SDL: ");
}

} // namespace
