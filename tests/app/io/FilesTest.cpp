// Resource-path resolution, folder creation and removal, the redirect-path join and the
// whole-file writer.
#include "io/Files.h"

#include "ScopedVariable.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Used both as the group id and as the user id that NobodyCanRead switches to.
constexpr uid_t kNobody = 65534;
// Big enough that a write takes a moment in which the save can be killed.
constexpr std::size_t kKilledSaveBytes = 64u << 20;
// How many saves the killed-save test starts and kills before it gives up on catching one in the
// middle of its write.
constexpr int kKillAttempts = 20;

// Sets the umask for the life of the object.
class ScopedUmask
{
public:
    // umask returns the previous mask, which the destructor puts back. Two objects in one scope
    // are undone in reverse order, so the first one's saved mask is restored last.
    explicit ScopedUmask(mode_t mask) : mOld(umask(mask)) {}
    ~ScopedUmask() { umask(mOld); }

private:
    mode_t mOld;
};

// Uses lstat, so a link is never followed and a dangling symbolic link still counts as existing.
bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// Leaves out "." and "..". A folder that cannot be opened gives an empty list instead of an error,
// and the order is whatever readdir yields.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = opendir(folder.c_str());
    while (dirent* entry = dir ? readdir(dir) : nullptr)
        if (strcmp(entry->d_name, ".") != 0 && strcmp(entry->d_name, "..") != 0)
            names.push_back(entry->d_name);
    if (dir)
        closedir(dir);
    return names;
}

// A resource folder with lower-case generated data, as the tools write it.
class ResourcePaths : public ::testing::Test
{
protected:
    // The lower-case generated folders sit next to the mixed-case Music/Jukebox.xml, so the cases
    // below match each component against the case it has on disk.
    void SetUp() override
    {
        mFolder.WriteFile("levels/popdarts.dat", "x");
        mFolder.WriteFile("textures/backgrounds/bkg-popdarts.png", "x");
        mFolder.WriteFile("Music/Jukebox.xml", "x");
        mFolder.WriteFile("timetrials.cfg", "x");
    }
    TempFolder mFolder;
    // Declared after mFolder, so it is built from a folder that already exists and is destroyed
    // before that folder. Relative names in the tests resolve inside the folder.
    WorkingDirectory mCwd{mFolder.Path()};
};

struct PathCase
{
    const char* name;
    const char* expected;
};

TEST_F(ResourcePaths, ResolvesBackslashesAndLetterCaseOfRelativeNames)
{
    // Backslashes become slashes and each component is matched without regard to case.
    // "Textures\\missing\\Foo.png" shows that the matched prefix takes the disk's case while the
    // unmatched rest keeps the caller's.
    const PathCase cases[] = {
        {"levels\\popdarts.dat", "levels/popdarts.dat"},
        {"Levels\\PopDarts.dat", "levels/popdarts.dat"},
        {"Textures\\Backgrounds\\bkg-popdarts.png", "textures/backgrounds/bkg-popdarts.png"},
        {"music\\jukebox.xml", "Music/Jukebox.xml"},
        {"TIMETRIALS.CFG", "timetrials.cfg"},
        // Nothing matches from "missing" on: the rest is kept for a file about to be made.
        {"Textures\\missing\\Foo.png", "textures/missing/Foo.png"},
        {"levels/popdarts.dat", "levels/popdarts.dat"},
        // A colon is a byte like any other.
        {"x\\a:b", "x/a:b"},
        {"", ""},
    };
    for (const PathCase& c : cases)
        EXPECT_STREQ(c.expected, ClassifyFile(c.name)) << "resource name " << c.name;
}

TEST_F(ResourcePaths, ReturnsTheArgumentItselfWhenNothingChanges)
{
    const char* name = "HS.CFG";
    // EXPECT_EQ compares pointers here. When no component changes, ClassifyFile returns the
    // caller's own pointer instead of a converted copy.
    EXPECT_EQ(name, ClassifyFile(name));
    const char* same = "levels/popdarts.dat";
    EXPECT_EQ(same, ClassifyFile(same));
}

// With both textures/ and Textures/ on disk, the exact-case component wins. In the second check,
// "textures" matches exactly and BACKGROUNDS then matches the lower-case folder.
TEST_F(ResourcePaths, PrefersTheExactNameWhenTwoDifferOnlyInCase)
{
    mFolder.WriteFile("Textures/zubrun.png", "upper");
    EXPECT_STREQ("Textures/zubrun.png", ClassifyFile("Textures\\zubrun.png"));
    EXPECT_STREQ("textures/backgrounds/bkg-popdarts.png",
                 ClassifyFile("textures\\BACKGROUNDS\\bkg-popdarts.png"));
}

TEST_F(ResourcePaths, NeverChangesAbsolutePaths)
{
    // Even though LEVELS/PopDarts.dat differs from the disk name only in case, the same pointer
    // comes back because the path starts at the root.
    std::string absolute = mFolder / "LEVELS/PopDarts.dat";
    EXPECT_EQ(absolute.c_str(), ClassifyFile(absolute.c_str()));
}

TEST_F(ResourcePaths, EachThreadConvertsIntoItsOwnBuffer)
{
    // mine is checked only after the other thread has made its own call, and it still holds this
    // thread's result.
    const char* mine = ClassifyFile("Levels\\PopDarts.dat");
    std::string other;
    std::thread loader([&] { other = ClassifyFile("Music\\Jukebox.xml"); });
    loader.join();
    EXPECT_STREQ("levels/popdarts.dat", mine);
    EXPECT_EQ("Music/Jukebox.xml", other);
}

// DoesImageExist takes a name without extension and finds both .png and .gif files. It also tries
// the name with _alpha appended ("mask" finds mask_alpha.gif), but not for a name that already
// ends in _alpha.
TEST_F(ResourcePaths, FindsFilesAndImagesInAnyCase)
{
    EXPECT_TRUE(DoesFileExist("LEVELS\\popdarts.dat"));
    EXPECT_FALSE(DoesFileExist("levels\\missing.dat"));
    EXPECT_TRUE(DoesImageExist("Textures\\Backgrounds\\bkg-popdarts"));
    EXPECT_FALSE(DoesImageExist("textures\\backgrounds\\none"));
    mFolder.WriteFile("textures/mask_alpha.gif", "x");
    EXPECT_TRUE(DoesImageExist("textures\\mask"));
    EXPECT_TRUE(DoesImageExist("textures\\mask_alpha"));
    mFolder.WriteFile("textures/only_alpha_alpha.png", "x");
    EXPECT_FALSE(DoesImageExist("textures\\only_alpha")) << "never tries a doubled _alpha";
}

struct MakeCase
{
    const char* path;
    std::vector<const char*> made;
    std::vector<const char*> notMade;
};

TEST(MakeDirectory, CreatesTheFolderBeforeEverySlash)
{
    // Each case lists the folders that must exist afterwards. A trailing slash makes the last
    // component too, a name with no slash is still made, and a doubled slash adds no empty level.
    const MakeCase cases[] = {
        {"a/b/c", {"a", "a/b"}, {"a/b/c"}},
        {"d/e/f/", {"d", "d/e", "d/e/f"}, {}},
        {"abc", {"abc"}, {}},
        {"g//h/", {"g", "g/h"}, {}},
    };
    for (const MakeCase& c : cases)
    {
        TempFolder folder;
        WorkingDirectory cwd(folder.Path());
        MakeDirectory(c.path);
        MakeDirectory(c.path); // repeating is harmless
        for (const char* made : c.made)
            EXPECT_TRUE(Exists(folder / made)) << c.path << " should make " << made;
        for (const char* notMade : c.notMade)
            EXPECT_FALSE(Exists(folder / notMade)) << c.path << " should not make " << notMade;
    }
}

TEST(MakeDirectory, CreatesEveryLevelOfAnAbsolutePathWithMode0775)
{
    TempFolder folder;
    // With the umask cleared, the folder's mode is exactly what MakeDirectory asks for. The old
    // mask is restored straight after so the rest of the run is unaffected.
    mode_t oldMask = umask(0);
    MakeDirectory((folder / "x/y/").c_str());
    umask(oldMask);
    struct stat st;
    ASSERT_EQ(0, stat((folder / "x/y").c_str(), &st));
    EXPECT_EQ(0775u, st.st_mode & 0777);
}

TEST(DeleteDirectory, RemovesAFolderWithEverythingInIt)
{
    TempFolder folder;
    folder.WriteFile("gone/file.cfg", "1");
    folder.WriteFile("gone/sub/inner.cfg", "2");
    DeleteDirectory((folder / "gone").c_str());
    EXPECT_FALSE(Exists(folder / "gone"));
}

TEST(DeleteDirectory, RefusesDotsAndTheHomeFolderHoweverTheyAreWritten)
{
    TempFolder folder;
    folder.WriteFile("home/user/keep.cfg", "x");
    folder.WriteFile("work/keep.cfg", "x");
    std::string home = folder / "home/user";
    // HOME points into the temporary folder, so the home rule is exercised without the real home
    // folder.
    ScopedVariable homeVariable("HOME", home.c_str());
    WorkingDirectory cwd(folder / "work");
    // Each path names the working folder, its parent, the HOME folder or an ancestor of HOME,
    // written with dots, doubled slashes or a trailing slash. Deleting any of them must leave both
    // kept files.
    const std::string refused[] = {
        "",
        ".",
        "..",
        "./",
        "../work/.",
        home,
        home + "//",
        home + "/../user",
        folder / "home",
        folder / "home/",
        folder.Path(),
    };
    for (const std::string& path : refused)
    {
        DeleteDirectory(path.c_str());
        ASSERT_TRUE(Exists(folder / "home/user/keep.cfg")) << "removed by " << path;
        ASSERT_TRUE(Exists(folder / "work/keep.cfg")) << "removed by " << path;
    }
}

// The root, however it is written, is tried in a child process shut in the test's own
// folder, so that a removal that is not refused can only take that folder's files.
TEST(DeleteDirectory, RefusesTheRootHoweverItIsWritten)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "shutting a child in a folder needs root";
    TempFolder folder;
    folder.WriteFile("keep.cfg", "x");
    folder.WriteFile("sub/keep.cfg", "x");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        // Inside the child, chroot makes the temporary folder its "/", and starting in /sub makes
        // ".." and "../" reach that root too. Exit code 2 marks a failed setup, which the parent's
        // check rejects.
        if (chroot(folder.Path().c_str()) != 0 || chdir("/sub") != 0)
            _exit(2);
        for (const char* root : {"/", "//", "///", "/./", "/sub/..", "../", "/.."})
            DeleteDirectory(root);
        // _exit rather than exit or return, so the forked copy of the test runner runs no exit
        // handlers and goes on to no further tests.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // Passes only for a child that reached _exit(0); the setup exit 2 or death by a signal fails
    // here.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(Exists(folder / "keep.cfg"));
    EXPECT_TRUE(Exists(folder / "sub/keep.cfg"));
}

TEST(DeleteDirectory, UnlinksASymbolicLinkInsteadOfFollowingIt)
{
    TempFolder folder;
    folder.WriteFile("precious/save.cfg", "keep me");
    folder.MakeFolder("Profiles");
    // Profiles/Evil is a link to precious. The link itself must go, while save.cfg behind it stays
    // readable.
    ASSERT_EQ(0, symlink((folder / "precious").c_str(), (folder / "Profiles/Evil").c_str()));
    DeleteDirectory((folder / "Profiles/Evil").c_str());
    EXPECT_FALSE(Exists(folder / "Profiles/Evil"));
    EXPECT_EQ("keep me", folder.ReadFile("precious/save.cfg"));
}

TEST(DeleteDirectory, LeavesLinksInsideAloneAndKeepsTheirTargets)
{
    TempFolder folder;
    folder.WriteFile("precious/save.cfg", "keep me");
    folder.WriteFile("doomed/file", "x");
    ASSERT_EQ(0, symlink((folder / "precious").c_str(), (folder / "doomed/link").c_str()));
    // The plain file inside doomed is removed, but the link inside it must not lead the removal
    // into precious.
    DeleteDirectory((folder / "doomed").c_str());
    EXPECT_EQ("keep me", folder.ReadFile("precious/save.cfg"));
    EXPECT_FALSE(Exists(folder / "doomed/file"));
}

struct JoinCase
{
    const char* base;
    const char* relative;
    const char* expected;
};

TEST(RelativePath, JoinsComponentsWithBackslashes)
{
    // The relative part is appended to base with backslashes, each ".." drops one base component,
    // and the result always ends with a backslash. "a" + "c" gives "ac\\" because no separator is
    // put between base and relative part, and "/" in the relative part becomes "\\".
    const JoinCase cases[] = {
        {"textures\\sub", "..\\other", "textures\\other\\"},
        {"textures\\sub", "..\\..\\x", "x\\"},
        {"a\\b", "..\\c", "a\\c\\"},
        {"a", "c", "ac\\"},
        {"a", "\\c", "a\\c\\"},
        {"a\\", "c/d", "a\\c\\d\\"},
        {"a", "c\x01\x7f\xe9", "ac\x7f\\"},
    };
    for (const JoinCase& c : cases)
    {
        char out[kMaxPathLength];
        RelativePath(c.base, c.relative, out);
        EXPECT_STREQ(c.expected, out) << c.base << " + " << c.relative;
    }
}

TEST(RelativePath, CutsOverlongTextsInsteadOfOverflowing)
{
    std::string component(1000, 'x');
    // out is 16 bytes longer than kMaxPathLength and filled with '#', so any write past the limit
    // would change out[kMaxPathLength]. The result is cut to kMaxPathLength - 1 characters plus
    // its terminator.
    char out[kMaxPathLength + 16];
    memset(out, '#', sizeof out);
    RelativePath(std::string(600, 'b').c_str(), component.c_str(), out);
    EXPECT_EQ(static_cast<size_t>(kMaxPathLength - 1), strlen(out));
    EXPECT_EQ('#', out[kMaxPathLength]);
}

TEST(Filelength, GivesTheSizeOrMinusOne)
{
    TempFolder folder;
    folder.WriteFile("five", "12345");
    int fd = open((folder / "five").c_str(), O_RDONLY);
    EXPECT_EQ(5, filelength(fd));
    close(fd);
    EXPECT_EQ(-1, filelength(-1));
}

class WholeFile : public ::testing::Test
{
protected:
    bool Write(const std::string& name, const std::string& bytes)
    {
        return WriteWholeFile((mFolder / name).c_str(), bytes.data(), bytes.size());
    }
    // Masks with 07777, so set-id and sticky bits take part in the comparison as well as the
    // permission bits.
    mode_t Mode(const std::string& name)
    {
        struct stat st;
        stat((mFolder / name).c_str(), &st);
        return st.st_mode & 07777;
    }
    TempFolder mFolder;
};

TEST_F(WholeFile, ReplacesTheFileAndLeavesNoTemporaryBehind)
{
    mFolder.WriteFile("config.cfg", "old contents that are longer");
    ASSERT_TRUE(Write("config.cfg", "new"));
    EXPECT_EQ("new", mFolder.ReadFile("config.cfg"));
    // The new text is shorter than the old, so matching it shows the file was replaced rather than
    // written over in place. The single remaining entry shows the save's temporary is gone.
    EXPECT_EQ(std::vector<std::string>{"config.cfg"}, Entries(mFolder.Path()));
}

// Whether the user "nobody" can read the file, tried in a child process that becomes it.
bool NobodyCanRead(const std::string& path)
{
    // The child drops the group before the user, because once the user id is no longer root setgid
    // would be refused. Exit 0 means open succeeded, 1 means it failed, and 2 means the switch
    // failed.
    pid_t child = fork();
    if (child == 0)
    {
        if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
            _exit(2);
        int fd = open(path.c_str(), O_RDONLY);
        _exit(fd >= 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(WholeFile, NewFilesTakeTheUmaskSoAnotherUserCanReadWhatTheBuildWrote)
{
    // Both expected modes equal 0666 with the umask's bits cleared: 022 gives 0644 and 077 gives
    // 0600.
    ScopedUmask mask(022);
    ASSERT_TRUE(Write("title.png", "picture"));
    EXPECT_EQ(0644u, Mode("title.png"));
    if (geteuid() == 0)
    {
        // Switching users needs root. chmod lets other users into the temporary folder, so only
        // the file's own mode decides the result.
        chmod(mFolder.Path().c_str(), 0755);
        EXPECT_TRUE(NobodyCanRead(mFolder / "title.png"));
    }
    // Declared after mask, so it is undone first, and mask then restores the mask the test started
    // with.
    ScopedUmask privateMask(077);
    ASSERT_TRUE(Write("HS.CFG", ""));
    EXPECT_EQ(0600u, Mode("HS.CFG"));
}

TEST_F(WholeFile, AFileSavedOverKeepsItsMode)
{
    ScopedUmask mask(022);
    // 0664 is a mode a new file would not get under umask 022, and 0600 and 0640 are narrower than
    // 0644, so each result shows the old mode was carried over.
    for (mode_t mode : {0600u, 0640u, 0664u})
    {
        mFolder.WriteFile("config.cfg", "old");
        chmod((mFolder / "config.cfg").c_str(), mode);
        ASSERT_TRUE(Write("config.cfg", "new"));
        EXPECT_EQ(mode, Mode("config.cfg"));
    }
}

// A save killed while it writes leaves its temporary file; the next save of the same
// file removes it.
TEST_F(WholeFile, TheNextSaveRemovesWhatAKilledSaveLeftBehind)
{
    const std::string big(kKilledSaveBytes, 'x');
    // Counts the entries other than config.cfg, meaning temporaries of a save.
    auto leftBehind = [this]() {
        std::vector<std::string> names = Entries(mFolder.Path());
        return std::count_if(names.begin(), names.end(),
                             [](const std::string& name) { return name != "config.cfg"; });
    };
    // Stops as soon as a temporary is seen, or after kKillAttempts saves that all finished before
    // they could be caught.
    for (int attempt = 0; attempt < kKillAttempts && leftBehind() == 0; ++attempt)
    {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            _exit(Write("config.cfg", big) ? 0 : 1);
        // Spins until a temporary appears or the child has ended; with WNOHANG, waitpid returns 0
        // while the child still runs.
        while (leftBehind() == 0 && waitpid(child, nullptr, WNOHANG) == 0)
        {}
        // SIGKILL cannot be caught, so the killed save gets no chance to remove its temporary.
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    ASSERT_GT(leftBehind(), 0) << "no save was caught in the middle of its write";
    ASSERT_TRUE(Write("config.cfg", "new"));
    EXPECT_EQ(std::vector<std::string>{"config.cfg"}, Entries(mFolder.Path()));
    EXPECT_EQ("new", mFolder.ReadFile("config.cfg"));
}

TEST_F(WholeFile, KeepsTheTemporaryOfASaveStillWritingAndOtherFiles)
{
    // live imitates a save still in progress: its name is config.cfg plus kSaveTemporaryMark, and
    // the flock held on it below stands in for the writer's lock. That temporary, the backup and
    // the other file's temporary must all survive the save, so together with config.cfg four
    // entries remain.
    std::string live = std::string("config.cfg") + kSaveTemporaryMark + "1-1";
    mFolder.WriteFile(live, "half");
    mFolder.WriteFile("config.cfg.backup", "mine");
    mFolder.WriteFile(std::string("other.cfg") + kSaveTemporaryMark + "1-1", "other save's");
    int fd = open((mFolder / live).c_str(), O_RDONLY);
    ASSERT_EQ(0, flock(fd, LOCK_EX)) << "the writer still holds its lock";
    ASSERT_TRUE(Write("config.cfg", "new"));
    close(fd);
    EXPECT_EQ(4u, Entries(mFolder.Path()).size());
}

TEST_F(WholeFile, AFailedWriteKeepsWhatWasThere)
{
    // A folder where the file should go cannot be replaced by a file.
    mFolder.WriteFile("target/inside", "keep");
    // The folder at the target name cannot be replaced by a file, so the write fails and both the
    // folder and its contents stay.
    EXPECT_FALSE(Write("target", "new"));
    EXPECT_EQ("keep", mFolder.ReadFile("target/inside"));
    EXPECT_EQ(std::vector<std::string>{"target"}, Entries(mFolder.Path()));
    // Missing parent folders are not created, and an empty name also fails.
    EXPECT_FALSE(Write("no/such/folder/file", "x"));
    EXPECT_FALSE(WriteWholeFile("", "x", 1));
}

TEST_F(WholeFile, WritesThroughASymbolicLinkAndKeepsTheLink)
{
    mFolder.WriteFile("real.cfg", "old");
    ASSERT_EQ(0, symlink((mFolder / "real.cfg").c_str(), (mFolder / "link.cfg").c_str()));
    // real.cfg gets the new text while lstat still finds link.cfg to be a symbolic link, so the
    // save replaced the link's target rather than the link.
    ASSERT_TRUE(Write("link.cfg", "new"));
    EXPECT_EQ("new", mFolder.ReadFile("real.cfg"));
    struct stat st;
    ASSERT_EQ(0, lstat((mFolder / "link.cfg").c_str(), &st));
    EXPECT_TRUE(S_ISLNK(st.st_mode));
}

} // namespace
