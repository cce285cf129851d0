// ProfileManager: the profile list in the settings file, unique names, deletion, the
// profile folders, and names that must never reach the file system.
#include "io/ProfileManager.h"

#include "ScopedRunState.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Maps a null mData to "", so an unset name compares equal to an expected empty string.
std::string Text(const String& s)
{
    return s.mData ? s.mData : "";
}

// Uses lstat, so a symbolic link is seen as itself and counts as present even when its target is
// gone.
bool Exists(const std::string& path)
{
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

// A run whose per-user folder is a temporary folder.
class Profiles : public ::testing::Test
{
protected:
    // Points the run's data folder and settings file into the temporary folder; mFolder is
    // declared before mRun, so its path exists by the time this body runs.
    Profiles()
    {
        mRun.mDataFolder = mFolder.Path().c_str();
        mRun.mSettingsFile = (mFolder / "config.cfg").c_str();
    }

    // Writes the settings before Open, because Open reads the list from that file.
    void OpenWith(const std::string& settings)
    {
        mFolder.WriteFile("config.cfg", settings);
        mManager.Open(mRun.mSettingsFile);
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int i = 0; i < mManager.mProfiles.mCount; ++i)
            names.push_back(Text(mManager.GetProfile(i)));
        return names;
    }

    // Members are built in declaration order and destroyed in reverse, so the manager goes first
    // and the folder is removed last.
    TempFolder mFolder;
    ScopedRunState mRun;
    ProfileManager mManager;
};

TEST_F(Profiles, OpenReadsTheListAndTheCurrentProfile)
{
    struct Case
    {
        const char* settings;
        std::vector<std::string> names;
        const char* current;
        int number;
    };
    // A leading blank is kept (" Blue"), while empty and blank-only items are dropped. An exact
    // duplicate is dropped but a name in other letter case stays. Without CurrentProfile the first
    // name becomes current. With "A,B" and current "b" the number is 1, yet with "A,a" and current
    // "a" it is also 1, so an exact match wins over a case-blind one. A current name that is not
    // in the list is kept with number -1.
    const Case cases[] = {
        {"Profiles=A,B\r\nCurrentProfile=b\r\n", {"A", "B"}, "b", 1},
        {"Profiles=Red, Blue\r\n", {"Red", " Blue"}, "Red", 0},
        {"Profiles=Red,,Blue\r\n", {"Red", "Blue"}, "Red", 0},
        {"Profiles=,Red,,,Blue,\r\nCurrentProfile=Blue\r\n", {"Red", "Blue"}, "Blue", 1},
        {"Profiles=,\r\n", {}, "", -1},
        {"Profiles=A,A,a,B\r\n", {"A", "a", "B"}, "A", 0},
        {"Profiles=A,a\r\nCurrentProfile=a\r\n", {"A", "a"}, "a", 1},
        {"Profiles=Red, ,  ,Blue\r\n", {"Red", "Blue"}, "Red", 0},
        {"CurrentProfile=Ghost\r\n", {}, "Ghost", -1},
        {"", {}, "", -1},
    };
    for (const Case& c : cases)
    {
        // A fresh manager for each case, so no earlier case leaves profiles behind.
        ProfileManager manager;
        mFolder.WriteFile("config.cfg", c.settings);
        manager.Open(mRun.mSettingsFile);
        std::vector<std::string> names;
        for (int i = 0; i < manager.mProfiles.mCount; ++i)
            names.push_back(Text(manager.GetProfile(i)));
        EXPECT_EQ(c.names, names) << c.settings;
        EXPECT_EQ(c.current, Text(manager.mCurrentProfile)) << c.settings;
        EXPECT_EQ(c.number, manager.GetProfileNumber()) << c.settings;
    }
}

TEST_F(Profiles, UnsafeNamesInTheSettingsAreIgnored)
{
    // Names with "..", a leading dot or a backslash are dropped on Open, and the invalid current
    // name falls back to the first remaining profile.
    OpenWith("Profiles=Red,../../etc,.hidden,a\\b,Blue\r\nCurrentProfile=../x\r\n");
    EXPECT_EQ((std::vector<std::string>{"Red", "Blue"}), Names());
    EXPECT_EQ("Red", Text(mManager.mCurrentProfile)) << "a bad current name falls back";
    // A profile file path is the data folder, then Profiles/<current name>/, then the file name.
    EXPECT_EQ(mFolder / "Profiles/Red/userstats.cfg",
              Text(mManager.PointAtProfile("userstats.cfg")));
}

struct NameCase
{
    std::string name;
    bool valid;
};

TEST(ProfileNames, OnlyNamesThatMakeOneSafeFolderAreAccepted)
{
    // Up to kMaxProfileNameLength bytes are accepted, and so are a leading blank and non-ASCII
    // letters. A name that is empty or only blanks, starts with a dot, holds a slash, a backslash
    // or a comma (the list separator), or holds a control character such as tab, line feed or DEL
    // is rejected.
    const NameCase cases[] = {
        {"Red", true},
        {"Zub Brovane 2", true},
        {" Blue", true},
        {"Jiří", true},
        {std::string(ProfileManager::kMaxProfileNameLength, 'x'), true},
        {std::string(ProfileManager::kMaxProfileNameLength + 1, 'x'), false},
        {"", false},
        {" ", false},
        {"   ", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {".hidden", false},
        {"a/b", false},
        {"x\\y", false},
        {"a,b", false},
        {"tab\there", false},
        {"line\nbreak", false},
        {"del\x7f", false},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(c.valid, ProfileManager::IsValidProfileName(c.name.c_str())) << c.name;
}

TEST_F(Profiles, AddingRefusesUnsafeNamesAndWritesNothingOutsideProfiles)
{
    OpenWith("Profiles=Red\r\n");
    for (const char* bad : {"../x", "a,b", "x\\y", "", ".."})
        EXPECT_FALSE(mManager.AddProfile(bad)) << bad;
    EXPECT_EQ((std::vector<std::string>{"Red"}), Names());
    EXPECT_TRUE(mManager.AddProfile("Blue"));
    // PointAtProfile creates the current profile's folder, so the folder exists only after this
    // call.
    mManager.PointAtProfile("userstats.cfg");
    EXPECT_TRUE(Exists(mFolder / "Profiles/Blue"));
    EXPECT_FALSE(Exists(mFolder / "x"));
}

TEST_F(Profiles, AddingGivesEveryProfileAUniqueName)
{
    struct Case
    {
        std::vector<const char*> existing;
        const char* added;
        const char* result;
    };
    // Name clashes are found regardless of letter case, and the lowest number from 2 upward that
    // gives a free name is appended to the whole name: "a2" next to "A2" becomes "a22", not "a3";
    // "Red" next to "red" and "Red2" becomes "Red3". A name with no clash is kept as given.
    const Case cases[] = {
        {{"A"}, "A", "A2"},         {{"A", "A2"}, "A", "A3"},
        {{"A", "A2"}, "a2", "a22"}, {{"red", "Red2"}, "Red", "Red3"},
        {{"B"}, "A", "A"},
    };
    for (const Case& c : cases)
    {
        ProfileManager manager;
        for (const char* name : c.existing)
            manager.AddProfile(name);
        EXPECT_TRUE(manager.AddProfile(c.added));
        EXPECT_EQ(c.result, Text(manager.mCurrentProfile));
        EXPECT_EQ(c.result, Text(manager.GetProfile(manager.mProfiles.mCount - 1)));
        // Each add is expected to set mNewProfile and make the added name current.
        EXPECT_TRUE(manager.mNewProfile);
    }
    ProfileManager full;
    std::string longest(ProfileManager::kMaxProfileNameLength, 'x');
    EXPECT_TRUE(full.AddProfile(longest.c_str()));
    // Appending "2" to a name already at the limit would pass it, so the second add fails rather
    // than cutting the name.
    EXPECT_FALSE(full.AddProfile(longest.c_str())) << "the numbered copy would be too long";
}

TEST_F(Profiles, DeletingMovesTheCurrentProfileOnlyWhenItWasDeleted)
{
    struct Case
    {
        int current;
        int deleted;
        const char* currentAfter;
    };
    // Deleting the current profile (1,1) makes the first one current. Deleting another keeps the
    // current name even as indexes shift: with current 2 ("C") and index 0 deleted, "C" stays
    // current. Index 5 is out of range and changes nothing.
    const Case cases[] = {{1, 1, "A"}, {0, 2, "A"}, {2, 0, "C"}, {0, 5, "A"}};
    for (const Case& c : cases)
    {
        ProfileManager manager;
        for (const char* name : {"A", "B", "C"})
            manager.AddProfile(name);
        manager.SetCurrentProfile(c.current);
        manager.DeleteProfile(c.deleted);
        EXPECT_EQ(c.currentAfter, Text(manager.mCurrentProfile)) << c.deleted;
        // After SetCurrentProfile and DeleteProfile, mNewProfile is expected to be clear.
        EXPECT_FALSE(manager.mNewProfile);
    }
    ProfileManager one;
    one.AddProfile("Only");
    one.DeleteProfile(0);
    // Deleting the only profile leaves no current name and an empty list.
    EXPECT_EQ("", Text(one.mCurrentProfile));
    EXPECT_EQ(0, one.mProfiles.mCount);
}

TEST_F(Profiles, DeletingRemovesTheFolderAndNeverFollowsALink)
{
    OpenWith("Profiles=Red,Evil\r\n");
    mFolder.WriteFile("Profiles/Red/userstats.cfg", "Medals1=1\r\n");
    mFolder.WriteFile("elsewhere/precious.cfg", "keep");
    mFolder.MakeFolder("Profiles");
    // Profiles/Evil is a symbolic link to a folder outside Profiles, with a file in it that must
    // survive.
    ASSERT_EQ(0, symlink((mFolder / "elsewhere").c_str(), (mFolder / "Profiles/Evil").c_str()));
    mManager.DeleteProfile(1);
    EXPECT_FALSE(Exists(mFolder / "Profiles/Evil"));
    EXPECT_EQ("keep", mFolder.ReadFile("elsewhere/precious.cfg"));
    mManager.DeleteProfile(0);
    EXPECT_FALSE(Exists(mFolder / "Profiles/Red"));
    EXPECT_EQ("", Text(mManager.mCurrentProfile));
}

// A list edited by hand may name one folder twice: the second name is dropped, and it is
// written back without it; deleting a profile never takes a folder another one keeps its
// files in.
TEST_F(Profiles, NoProfileLosesItsFolderToAnother)
{
    // The second "A" is dropped on Open, while "a" is kept as its own folder.
    OpenWith("Profiles=A,B,A,a\r\nCurrentProfile=A\r\n");
    EXPECT_EQ((std::vector<std::string>{"A", "B", "a"}), Names());
    mFolder.WriteFile("Profiles/A/userstats.cfg", "Medals1=1\r\n");
    mFolder.WriteFile("Profiles/a/userstats.cfg", "Medals2=1\r\n");
    // Index 2 is "a": its folder goes, while Profiles/A, differing only in letter case, keeps its
    // file.
    mManager.DeleteProfile(2);
    EXPECT_EQ("Medals1=1\r\n", mFolder.ReadFile("Profiles/A/userstats.cfg"))
        << "a name in other letter case is a folder of its own";
    EXPECT_FALSE(Exists(mFolder / "Profiles/a"));
    mManager.Close();
    // Close writes the list back without the dropped duplicate and the deleted name.
    EXPECT_EQ("Profiles=A,B\r\nCurrentProfile=A\r\n", mFolder.ReadFile("config.cfg"));

    // However a list came to name one folder twice, deleting one name keeps the folder.
    ProfileManager twice;
    twice.AddProfile("C");
    // Appending directly skips AddProfile's checks, so two entries name the folder C.
    twice.mProfiles.Append(new String("C"));
    mFolder.WriteFile("Profiles/C/userstats.cfg", "Medals3=1\r\n");
    // Deleting one "C" must keep the folder, because the entry at index 0 still uses it.
    twice.DeleteProfile(1);
    EXPECT_EQ("Medals3=1\r\n", mFolder.ReadFile("Profiles/C/userstats.cfg"));

    // Two names of one folder (as a file system that ignores letter case has them) are one.
    ASSERT_EQ(0, symlink("C", (mFolder / "Profiles/c").c_str()));
    mFolder.WriteFile("config.cfg", "Profiles=C,c\r\n");
    ProfileManager folded;
    folded.Open(mRun.mSettingsFile);
    EXPECT_EQ(1, folded.mProfiles.mCount);
}

TEST_F(Profiles, WithoutAProfileFilesGoToNobody)
{
    // With no settings at all, files go to the profile "Nobody", whose folder is made on demand.
    OpenWith("");
    EXPECT_EQ(mFolder / "Profiles/Nobody/userstats.cfg",
              Text(mManager.PointAtProfile("userstats.cfg")));
    EXPECT_TRUE(Exists(mFolder / "Profiles/Nobody"));
    EXPECT_EQ("Nobody", Text(mManager.mCurrentProfile));
}

TEST_F(Profiles, ProfilePathsStayInsideTheProfileFolder)
{
    OpenWith("Profiles=Red\r\n");
    struct Case
    {
        const char* file;
        const char* inside;
    };
    // Backslashes become "/", and "..", "." and empty pieces and a leading "/" are dropped, so
    // every result stays under Profiles/Red.
    const Case cases[] = {
        {"userstats.cfg", "userstats.cfg"},
        {"a\\b.cfg", "a/b.cfg"},
        {"..\\..\\config.cfg", "config.cfg"},
        {"/etc/passwd", "etc/passwd"},
        {"./x//y", "x/y"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mFolder / "Profiles/Red/" + c.inside, Text(mManager.PointAtProfile(c.file)))
            << c.file;
    // Only the profile folder is made; a folder named inside the file name, such as "a" in
    // "a\b.cfg", is not.
    EXPECT_FALSE(Exists(mFolder / "Profiles/Red/a")) << "folders inside the file are not made";
}

TEST_F(Profiles, CloseWritesTheListAndKeepsOtherSettings)
{
    // Close rewrites the Profiles line in place, keeps every other line including the empty one,
    // and appends CurrentProfile at the end.
    OpenWith("UpControl=273\r\nProfiles=Red\r\n\r\nJumpControl=32\r\n");
    mManager.AddProfile("Blue");
    mManager.Close();
    EXPECT_EQ("UpControl=273\r\nProfiles=Red,Blue\r\n\r\nJumpControl=32\r\nCurrentProfile=Blue\r\n",
              mFolder.ReadFile("config.cfg"));
    mFolder.WriteFile("config.cfg", "");
    // Freshen after Close must not write the file again, while the manager still holds its current
    // name.
    mManager.Freshen();
    EXPECT_EQ("", mFolder.ReadFile("config.cfg")) << "after Close nothing is written";
    EXPECT_EQ("Blue", Text(mManager.mCurrentProfile));
}

TEST_F(Profiles, AnEmptyItemInTheListLosesNoProfileAtTheNextSave)
{
    // The empty item is dropped on Open, so the save writes both real names.
    OpenWith("Profiles=Alice,,Bob\r\nCurrentProfile=Bob\r\n");
    mManager.Close();
    EXPECT_EQ("Profiles=Alice,Bob\r\nCurrentProfile=Bob\r\n", mFolder.ReadFile("config.cfg"));
}

TEST_F(Profiles, OutOfRangeIndexesChangeNothing)
{
    OpenWith("Profiles=A,B\r\nCurrentProfile=B\r\n");
    // Indexes outside 0..count-1 read as "" and leave the current profile alone;
    // DoesProfileNameExist ignores letter case.
    EXPECT_EQ("", Text(mManager.GetProfile(-1)));
    EXPECT_EQ("", Text(mManager.GetProfile(2)));
    mManager.SetCurrentProfile(7);
    EXPECT_EQ("B", Text(mManager.mCurrentProfile));
    EXPECT_TRUE(mManager.DoesProfileNameExist("a"));
    EXPECT_FALSE(mManager.DoesProfileNameExist("C"));
}

} // namespace
