// The per-user and resource folders on a Linux desktop.
#include "platform/Platform.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {
// Finds the home, per-user data and resource folders from environment variables, falling back on
// the password database and on the executable's own location. A variable that is set but empty
// counts as unset.
constexpr const char* kResourceVariable = "ZUB_RESOURCES";
constexpr const char* kBuildResources = "/resources";
constexpr const char* kInstalledResources = "/../share/zubbrovane";
constexpr const char* kDefaultDataHome = "/.local/share";

const char* NonEmpty(const char* text)
{
    return text && *text ? text : nullptr;
}

bool IsFolder(const std::string& path)
{
    struct stat info;
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ExecutableFolder()
{
    // readlink writes no terminator, so its returned length sets the size; a failed or empty read
    // falls back on the current folder.
    std::string path(4096, '\0');
    ssize_t length = readlink("/proc/self/exe", &path[0], path.size() - 1);
    if (length <= 0)
        return ".";
    path.resize(static_cast<size_t>(length));
    size_t slash = path.rfind('/');
    // An executable at /usr/bin/game gives /usr/bin; a path without a slash gives ".".
    return slash == std::string::npos ? "." : path.substr(0, slash);
}
} // namespace

String HomeFolder()
{
    if (const char* home = NonEmpty(getenv("HOME")))
        return home;
    const passwd* entry = getpwuid(getuid());
    // When neither source knows a home folder the result is empty, and UserDataHome then gives
    // "/.local/share".
    return entry && entry->pw_dir ? entry->pw_dir : "";
}

String UserDataHome()
{
    // Relative values are ignored, as the XDG rules ask.
    const char* dataHome = NonEmpty(getenv("XDG_DATA_HOME"));
    if (dataHome && dataHome[0] == '/')
        return dataHome;
    return HomeFolder() + kDefaultDataHome;
}

String ResourceFolder()
{
    if (const char* fromEnvironment = NonEmpty(getenv(kResourceVariable)))
        return fromEnvironment;
    std::string exeFolder = ExecutableFolder();
    std::string built = exeFolder + kBuildResources;
    if (IsFolder(built))
        return built.c_str();
    return (exeFolder + kInstalledResources).c_str();
}
