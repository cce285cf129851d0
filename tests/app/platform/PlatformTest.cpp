// Where the game's files live: the home folder, the per-user data root and the
// resource folder, chosen from the environment.
#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ScopedVariable.h"
#include "platform/Platform.h"

namespace {

// The current user's home from the password database, or empty text when the user has no entry.
std::string PasswordHome()
{
    const passwd* entry = getpwuid(getuid());
    return entry ? entry->pw_dir : "";
}

struct DataHomeCase
{
    const char* mName;
    const char* mHome;
    const char* mDataHome;
    // Null: the password database's home folder + "/.local/share".
    const char* mExpected;
};

// XDG_DATA_HOME is used only when set, non-empty and absolute; otherwise HOME plus
// "/.local/share", and an unset or empty HOME falls back to the password database.
const DataHomeCase kDataHomeCases[] = {
    {"DefaultUnderHome", "/home/zub", nullptr, "/home/zub/.local/share"},
    {"ExplicitDataHome", "/home/zub", "/data/xdg", "/data/xdg"},
    {"EmptyDataHomeIsIgnored", "/home/zub", "", "/home/zub/.local/share"},
    {"RelativeDataHomeIsIgnored", "/home/zub", "relative/xdg", "/home/zub/.local/share"},
    {"ExplicitDataHomeWithoutHome", nullptr, "/data/xdg", "/data/xdg"},
    {"NoHomeUsesThePasswordDatabase", nullptr, nullptr, nullptr},
    {"EmptyHomeUsesThePasswordDatabase", "", nullptr, nullptr},
};

TEST(PlatformTest, UserDataHomeFollowsTheEnvironment)
{
    for (const DataHomeCase& c : kDataHomeCases)
    {
        SCOPED_TRACE(c.mName);
        ScopedVariable home("HOME", c.mHome);
        ScopedVariable dataHome("XDG_DATA_HOME", c.mDataHome);
        std::string expected = c.mExpected ? c.mExpected : PasswordHome() + "/.local/share";
        EXPECT_STREQ(UserDataHome(), expected.c_str());
    }
}

TEST(PlatformTest, HomeFolderWithoutHomeComesFromThePasswordDatabase)
{
    ScopedVariable home("HOME", nullptr);
    // Without a password entry the expected home would be empty, and the comparison would prove
    // nothing.
    ASSERT_FALSE(PasswordHome().empty());
    EXPECT_STREQ(HomeFolder(), PasswordHome().c_str());
}

TEST(PlatformTest, ResourceFolderComesFromTheEnvironmentFirst)
{
    ScopedVariable resources("ZUB_RESOURCES", "/some/where/resources");
    EXPECT_STREQ(ResourceFolder(), "/some/where/resources");
}

TEST(PlatformTest, ResourceFolderOtherwiseLiesNextToTheExecutable)
{
    ScopedVariable resources("ZUB_RESOURCES", nullptr);
    // readlink writes no terminating zero, so the buffer starts zeroed and at most size - 1 bytes
    // are read.
    char exe[4096] = {};
    ASSERT_GT(readlink("/proc/self/exe", exe, sizeof exe - 1), 0);
    std::string folder(exe);
    // Drops the program's file name, leaving its folder, to which "/../share/zubbrovane" is
    // appended.
    folder.erase(folder.rfind('/'));
    // The test program's folder holds no generated data, so the installed layout is
    // what remains.
    EXPECT_STREQ(ResourceFolder(), (folder + "/../share/zubbrovane").c_str());
}

} // namespace
