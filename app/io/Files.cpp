// File names and the file system: resource-path resolution, folders and the whole-file
// writer. Resource names mix the case of their folders ("textures", "Textures") while the
// generated data is lower case, so relative names are matched without regard to case.
#include "io/Files.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <stdlib.h>
#include <string>
#include <strings.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr mode_t kFolderMode = 0775;
// What a new file asks for; the umask takes away what the user does not grant others.
constexpr mode_t kNewFileMode = 0666;
constexpr int kTemporaryAttempts = 100;
// Longest single component RelativePath keeps.
constexpr std::size_t kMaxComponentLength = 127;
constexpr const char* kImageForms[] = {".cached", ".png", ".gif", ".jpg"};
constexpr const char* kAlphaSuffix = "_alpha";

// Both the main and the loader thread convert names at once: each has its own buffer.
thread_local std::string tPathBuffer;

bool EntryExists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

// The entry of `folder` whose name equals `name` without regard to case; when several
// do, the one that sorts first, so the choice never depends on the directory order.
std::string FindEntryIgnoringCase(const std::string& folder, const std::string& name)
{
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return std::string();
    std::string found;
    while (dirent* entry = readdir(dir))
    {
        if (strcasecmp(entry->d_name, name.c_str()) != 0)
            continue;
        if (found.empty() || found.compare(entry->d_name) > 0)
            found = entry->d_name;
    }
    closedir(dir);
    return found;
}

// Matches each component of a relative path against the folder it lies in, exact names
// first. From the first component that matches nothing the rest is kept as it stands,
// so a file about to be created keeps the name it was given.
std::string ResolveCase(const std::string& path)
{
    if (EntryExists(path))
        return path;
    std::string resolved;
    std::size_t start = 0;
    bool first = true;
    while (start <= path.size())
    {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        std::string part = path.substr(start, end - start);
        std::string prefix = first ? std::string() : resolved;
        bool special = part.empty() || part == "." || part == "..";
        if (!special && !EntryExists(JoinPath(prefix, part)))
        {
            std::string match = FindEntryIgnoringCase(prefix, part);
            if (match.empty())
                return first ? path : resolved + "/" + path.substr(start);
            part = match;
        }
        resolved = first ? part : resolved + "/" + part;
        first = false;
        start = end + 1;
    }
    return resolved;
}

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Drops the last component of a RelativePath work text, keeping the separator before it.
void RemoveLastComponent(std::string& work)
{
    bool seenName = false;
    for (int i = static_cast<int>(work.size()) - 1; i >= 0; --i)
    {
        unsigned char byte = static_cast<unsigned char>(work[i]);
        if (seenName && IsSeparator(byte))
        {
            work.resize(i + 1);
            return;
        }
        if (!IsSeparator(byte) && byte >= 1 && byte <= 127)
            seenName = true;
    }
    work.clear();
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0)
    {
        ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A target that is a symbolic link is saved where the link points, keeping the link.
std::string SaveTarget(const char* path)
{
    struct stat st;
    if (lstat(path, &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char real[PATH_MAX];
    return realpath(path, real) ? std::string(real) : std::string(path);
}

// The folder part of a path with its trailing '/', or "./" when it has none; `path` is
// then the folder part followed by the file's name.
std::string FolderOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "./" : path.substr(0, slash + 1);
}

std::string NameOf(const std::string& path)
{
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void SyncFolderOf(const std::string& path)
{
    int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return;
    fsync(fd);
    close(fd);
}

// Removes the temporary files that earlier saves of `target` left behind when they were
// killed. A writer holds a lock on its temporary until it is renamed, and the system
// drops the lock when the writer dies, so a temporary that can be locked is stale.
void RemoveStaleTemporaries(const std::string& target)
{
    std::string folder = FolderOf(target);
    std::string prefix = NameOf(target) + kSaveTemporaryMark;
    DIR* dir = opendir(folder.c_str());
    if (!dir)
        return;
    std::vector<std::string> found;
    while (dirent* entry = readdir(dir))
        if (strncmp(entry->d_name, prefix.c_str(), prefix.size()) == 0)
            found.push_back(folder + entry->d_name);
    closedir(dir);
    for (const std::string& temp : found)
    {
        int fd = open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat st;
        if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(temp.c_str());
        close(fd);
    }
}

// Creates a new temporary beside the target, under a name no other writer uses, and
// locks it for as long as it is open. The system applies the umask to its mode.
int CreateTemporary(const std::string& target, std::string& temp)
{
    static std::atomic<unsigned> counter{0};
    for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt)
    {
        temp = target + kSaveTemporaryMark + std::to_string(getpid()) + "-" +
            std::to_string(counter++);
        int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0)
            break;
        // Another save's clean-up may have taken the file before it was locked.
        struct stat st;
        if (flock(fd, LOCK_EX) != 0 || (fstat(fd, &st) == 0 && st.st_nlink > 0))
            return fd;
        close(fd);
    }
    temp.clear();
    return -1;
}

// The home folder as the environment and as the password database name it.
std::vector<std::string> HomeFolders()
{
    std::vector<std::string> homes;
    if (const char* home = getenv("HOME"))
        homes.push_back(home);
    if (const passwd* entry = getpwuid(getuid()))
        homes.push_back(entry->pw_dir ? entry->pw_dir : "");
    return homes;
}

// True when `inner` is `folder` or lies below it; both canonical.
bool Holds(const std::string& folder, const std::string& inner)
{
    if (folder == "/")
        return true;
    return inner == folder || inner.compare(0, folder.size() + 1, folder + "/") == 0;
}

// A folder whose removal would take what no caller can mean: the root however it is
// written, a path whose last part is "." or "..", and the home folder or one above it.
bool IsProtectedFolder(const char* path)
{
    std::string text(path);
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    std::string last = NameOf(text);
    if (text.empty() || last == "." || last == "..")
        return true;
    char real[PATH_MAX];
    if (!realpath(path, real))
        return false;
    if (strcmp(real, "/") == 0)
        return true;
    for (const std::string& home : HomeFolders())
    {
        char realHome[PATH_MAX];
        if (!home.empty() && realpath(home.c_str(), realHome) && Holds(real, realHome))
            return true;
    }
    return false;
}

bool SaveFailed(const char* path, const std::string& temp, int fd, const char* step)
{
    int error = errno;
    if (fd >= 0)
        close(fd);
    if (!temp.empty())
        unlink(temp.c_str());
    fprintf(stderr, "Could not save %s (%s: %s); the old file is kept\n", path, step,
            strerror(error));
    return false;
}

} // namespace

const char* ClassifyFile(const char* path)
{
    if (!path || path[0] == '/')
        return path;
    std::string converted(path);
    for (char& c : converted)
        if (c == '\\')
            c = '/';
    std::string resolved = ResolveCase(converted);
    if (resolved == path)
        return path;
    tPathBuffer = std::move(resolved);
    return tPathBuffer.c_str();
}

bool DoesFileExist(const char* path)
{
    struct stat st;
    return path && stat(ClassifyFile(path), &st) == 0;
}

bool DoesImageExist(const char* name)
{
    std::string lower(name ? name : "");
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const char* form : kImageForms)
        if (DoesFileExist((lower + form).c_str()))
            return true;
    if (lower.find(kAlphaSuffix) != std::string::npos)
        return false;
    return DoesImageExist((lower + kAlphaSuffix).c_str());
}

int mkdir(const char* path)
{
    return ::mkdir(path, kFolderMode);
}

void MakeDirectory(const char* path)
{
    if (!path)
        return;
    if (!strchr(path, '/'))
    {
        mkdir(path);
        return;
    }
    for (const char* slash = strchr(path, '/'); slash; slash = strchr(slash + 1, '/'))
        if (slash > path)
            mkdir(std::string(path, slash).c_str());
}

void DeleteDirectory(const char* path)
{
    if (!path || IsProtectedFolder(path))
        return;
    struct stat st;
    if (lstat(path, &st) != 0)
        return;
    if (S_ISLNK(st.st_mode))
    {
        unlink(path);
        return;
    }
    DIR* dir = opendir(path);
    if (!dir)
        return;
    std::vector<std::string> names;
    while (dirent* entry = readdir(dir))
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    closedir(dir);
    for (const std::string& name : names)
    {
        std::string child = std::string(path) + "/" + name;
        if (lstat(child.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode))
            DeleteDirectory(child.c_str());
        else if (S_ISREG(st.st_mode))
            unlink(child.c_str());
    }
    rmdir(path);
}

void RelativePath(const char* base, const char* relative, char* out)
{
    std::string work(base ? base : "");
    std::string component;
    for (const char* r = relative ? relative : "";; ++r)
    {
        char byte = *r;
        bool end = byte == 0;
        if (!end && !IsSeparator(byte))
        {
            if (static_cast<signed char>(byte) >= 32 && component.size() < kMaxComponentLength)
                component += byte;
            continue;
        }
        if (component.empty())
        {
            if (!end)
                component = byte;
        }
        else if (component == "..")
        {
            RemoveLastComponent(work);
            component.clear();
        }
        else
        {
            work += component;
            work += '\\';
            component.clear();
        }
        if (end)
            break;
    }
    std::size_t length = std::min(work.size(), static_cast<std::size_t>(kMaxPathLength - 1));
    memcpy(out, work.data(), length);
    out[length] = 0;
}

int filelength(int fd)
{
    struct stat st;
    if (fstat(fd, &st) != 0 || st.st_size > INT_MAX)
    {
        fputs("Filelength failed - does file exist?\n", stderr);
        return -1;
    }
    return static_cast<int>(st.st_size);
}

bool WriteWholeFile(const char* path, const void* data, std::size_t size)
{
    if (!path || !*path)
        return false;
    std::string target = SaveTarget(path);
    RemoveStaleTemporaries(target);
    std::string temp;
    int fd = CreateTemporary(target, temp);
    if (fd < 0)
        return SaveFailed(path, temp, fd, "create");
    struct stat old;
    if (stat(target.c_str(), &old) == 0 && fchmod(fd, old.st_mode & 07777) != 0)
        return SaveFailed(path, temp, fd, "chmod");
    if (!WriteAll(fd, static_cast<const unsigned char*>(data), size))
        return SaveFailed(path, temp, fd, "write");
    if (fsync(fd) != 0)
        return SaveFailed(path, temp, fd, "fsync");
    if (close(fd) != 0)
        return SaveFailed(path, temp, -1, "close");
    if (rename(temp.c_str(), target.c_str()) != 0)
        return SaveFailed(path, temp, -1, "rename");
    SyncFolderOf(target);
    return true;
}
