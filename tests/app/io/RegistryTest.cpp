// Registry: the key-value file format, the typed values, and above all that no file a
// player's settings, scores or progress live in is ever lost or mangled.
#include "io/Registry.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Path gives a file's full path inside this test's temporary folder.
class RegistryFile : public ::testing::Test
{
protected:
    std::string Path(const char* name = "config.cfg") const { return mFolder / name; }
    TempFolder mFolder;
};

TEST_F(RegistryFile, WorkedExampleRoundTrip)
{
    // Holds a duplicate name in other letter case, blanks around '=', a line without '=', and an
    // empty line, all of which must survive a save.
    mFolder.WriteFile("config.cfg",
                      "UpControl=273\r\n"
                      "Profiles=Red,Blue\r\n"
                      "FirstGame = true\r\n"
                      "just a note\r\n"
                      "upcontrol=274\r\n"
                      "\r\n"
                      "CurrentProfile=Red\r\n");
    Registry store;
    store.Open(Path().c_str());
    EXPECT_EQ(273, store.GetInt("UpControl")) << "the first of two equal names counts";
    // The name is everything before the first '=', blanks included, so the entry is "FirstGame "
    // with the value " true".
    EXPECT_FALSE(store.GetBool("FirstGame")) << "the entry is called 'FirstGame ' with a blank";
    EXPECT_STREQ(" true", store.GetString("FirstGame "));
    // The entry after the empty line is read too: an empty line is not the end.
    EXPECT_STREQ("Red", store.GetString("CurrentProfile"));
    EXPECT_EQ(nullptr, store.GetEntry("just a note")) << "a line without '=' is no entry";
    // The setter changes the first case-blind match and keeps its written name "UpControl";
    // "upcontrol=274" is left as it was. A new name is appended at the end, and a float is written
    // with six decimals.
    store.SetInt("UPCONTROL", 275);
    store.SetFloat("Audio::MusicVolume", 0.5f);
    store.Close();
    // The note and the empty line stay where they were.
    EXPECT_EQ("UpControl=275\r\n"
              "Profiles=Red,Blue\r\n"
              "FirstGame = true\r\n"
              "just a note\r\n"
              "upcontrol=274\r\n"
              "\r\n"
              "CurrentProfile=Red\r\n"
              "Audio::MusicVolume=0.500000\r\n",
              mFolder.ReadFile("config.cfg"));
}

struct DamagedCase
{
    const char* what;
    std::string bytes;
    std::string saved; // the file after one setting is added to it
};

TEST_F(RegistryFile, ASaveKeepsEveryLineThatCouldBeRead)
{
    const std::string huge(200000, 'v');
    // The saved text rewrites every line end as CRLF and gives a final unterminated line one. Text
    // from a NUL to the end of its line is dropped (15 bytes, so the NUL stays in the string). A
    // 200000-byte value is kept whole. "a=b=c" splits at the first '=', and "=x" with its empty
    // name is kept.
    const DamagedCase cases[] = {
        {"cut in the middle of a line", "a=1\r\nb=2\r\nc=", "a=1\r\nb=2\r\nc=\r\n"},
        {"cut in the middle of a line end", "a=1\r\nb=2\r", "a=1\r\nb=2\r\n"},
        {"cut inside a name", "a=1\r\nbb", "a=1\r\nbb\r\n"},
        {"first line empty", "\r\na=1\r\nb=2\r\n", "\r\na=1\r\nb=2\r\n"},
        {"blank lines between", "a=1\n\n\n\r\n\rb=2\n", "a=1\r\n\r\n\r\n\r\nb=2\r\n"},
        {"line feeds only", "a=1\nb=2", "a=1\r\nb=2\r\n"},
        {"NUL inside a value", std::string("a=1\0junk\r\nb=2\r\n", 15), "a=1\r\nb=2\r\n"},
        {"empty file", "", ""},
        {"huge value", "big=" + huge + "\r\nafter=1\r\n", "big=" + huge + "\r\nafter=1\r\n"},
        {"name and value edge forms", "a=b=c\r\n=x\r\nempty=\r\n", "a=b=c\r\n=x\r\nempty=\r\n"},
        {"comments and notes", "# keys\r\na=1\r\nnote\r\n", "# keys\r\na=1\r\nnote\r\n"},
    };
    for (const DamagedCase& c : cases)
    {
        mFolder.WriteFile("damaged.cfg", c.bytes);
        Registry store;
        store.Open(Path("damaged.cfg").c_str());
        // Adding one setting marks the store as changed, so Close writes and every line that was
        // read can be compared.
        store.SetInt("added", 1);
        store.Close();
        EXPECT_EQ(c.saved + "added=1\r\n", mFolder.ReadFile("damaged.cfg")) << c.what;
    }
}

// The file's identity on disk: a save replaces the file by another one.
ino_t Inode(const std::string& path)
{
    // Returns 0 when stat fails, so a missing file reads as inode 0.
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(RegistryFile, OnlyAChangeRewritesTheFile)
{
    const std::string bytes = "UpControl=273\nnote\nAudio::MusicVolume=0.750000\n";
    mFolder.WriteFile("config.cfg", bytes);
    ino_t before = Inode(Path());
    {
        Registry store;
        store.Open(Path().c_str());
        store.GetInt("UpControl");
        store.SetInt("upcontrol", 273);
        store.SetFloat("Audio::MusicVolume", 0.75f);
        // "upcontrol" matches UpControl with the same value, and 0.75 writes as "0.750000", the
        // text already there, so nothing changes; Commit still reports success.
        EXPECT_TRUE(store.Commit()) << "nothing to save is no failure";
    }
    EXPECT_EQ(before, Inode(Path())) << "setting the values the file holds saves nothing";
    EXPECT_EQ(bytes, mFolder.ReadFile("config.cfg"));
    {
        Registry store;
        store.Open(Path("missing.cfg").c_str());
    }
    // Opening a missing file and changing nothing must not create it.
    EXPECT_EQ(0u, Inode(Path("missing.cfg"))) << "an unchanged store creates no file";
    {
        Registry store;
        store.Open(Path().c_str());
        store.SetInt("UpControl", 274);
        EXPECT_TRUE(store.Commit());
        ino_t saved = Inode(Path());
        // A new inode shows the save wrote another file and put it in place, instead of writing
        // over the old one.
        EXPECT_NE(before, saved);
        EXPECT_TRUE(store.Commit());
        EXPECT_EQ(saved, Inode(Path())) << "a second commit has nothing new to save";
    }
}

TEST_F(RegistryFile, AFileThatCannotBeReadIsNeverSavedOver)
{
    // Too large to load (a sparse file, so it costs no disk): it exists but cannot be
    // read, and saving the store that opened empty would wipe it.
    const off_t tooLarge = 3LL << 30;
    mFolder.WriteFile("config.cfg", "UpControl=273\r\n");
    ASSERT_EQ(0, truncate(Path().c_str(), tooLarge));
    {
        Registry store;
        store.Open(Path().c_str());
        // Opening the file that could not be read leaves the store empty.
        EXPECT_EQ(nullptr, store.GetEntry("UpControl"));
        store.SetInt("UpControl", 1);
        // The store opened empty from a file it could not read, so Commit refuses rather than wipe
        // the file.
        EXPECT_FALSE(store.Commit());
    }
    struct stat st;
    ASSERT_EQ(0, stat(Path().c_str(), &st));
    EXPECT_EQ(tooLarge, st.st_size);
}

TEST_F(RegistryFile, AFailedSaveKeepsTheOldFile)
{
    mFolder.WriteFile("Profiles/Red/userstats.cfg", "Medals1=3\r\n");
    Registry store;
    store.Open(Path("Profiles/Red/userstats.cfg").c_str());
    store.SetInt("Medals1", 4);
    ASSERT_EQ(0, rename(Path("Profiles/Red").c_str(), Path("Profiles/Red.old").c_str()));
    EXPECT_FALSE(store.Commit()) << "the folder is gone: nothing can be written";
    ASSERT_EQ(0, rename(Path("Profiles/Red.old").c_str(), Path("Profiles/Red").c_str()));
    EXPECT_EQ("Medals1=3\r\n", mFolder.ReadFile("Profiles/Red/userstats.cfg"));
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ("Medals1=4\r\n", mFolder.ReadFile("Profiles/Red/userstats.cfg"));
}

struct SetterCase
{
    const char* what;
    std::function<void(Registry&)> set;
    const char* line;
};

TEST_F(RegistryFile, SettersWriteTheirValueForms)
{
    const unsigned char raw[] = {0xFF, 0, 127};
    // SetChar writes 200 unsigned, while SetRaw writes each byte signed, so 0xFF becomes -1. Line
    // breaks are stripped from values and names, and a name holding '=' is refused, so nothing is
    // written for it.
    const SetterCase cases[] = {
        {"int", [](Registry& r) { r.SetInt("Name", -42); }, "Name=-42\r\n"},
        {"bool", [](Registry& r) { r.SetBool("Name", true); }, "Name=true\r\n"},
        {"float", [](Registry& r) { r.SetFloat("Name", 1.0f); }, "Name=1.000000\r\n"},
        {"double", [](Registry& r) { r.SetDouble("Name", 0.25); }, "Name=0.250000\r\n"},
        {"char", [](Registry& r) { r.SetChar("Name", 200); }, "Name=200\r\n"},
        {"raw", [&](Registry& r) { r.SetRaw("Name", raw, 3); }, "Name=-1,0,127\r\n"},
        {"empty raw", [&](Registry& r) { r.SetRaw("Name", raw, 0); }, "Name=\r\n"},
        {"string", [](Registry& r) { r.SetString("Name", " a = b "); }, "Name= a = b \r\n"},
        {"line breaks", [](Registry& r) { r.SetString("Name", "Red\r\nHacked=1\n"); },
         "Name=RedHacked=1\r\n"},
        {"line break in a name", [](Registry& r) { r.SetInt("Na\nme", 1); }, "Name=1\r\n"},
        // It would read back as the name "Na" with the value "me=1": refused.
        {"'=' in a name", [](Registry& r) { r.SetInt("Na=me", 1); }, ""},
    };
    for (const SetterCase& c : cases)
    {
        {
            Registry store;
            store.Open(Path("set.cfg").c_str());
            c.set(store);
        }
        EXPECT_EQ(c.line, mFolder.ReadFile("set.cfg")) << c.what;
        // Removes the file so the next case starts without it.
        remove(Path("set.cfg").c_str());
    }
}

TEST_F(RegistryFile, GettersReadWithTheCLibraryRules)
{
    // Values with leading blanks, trailing junk, a leading letter, nothing, an upper-case word, an
    // out-of-range number and an empty raw piece.
    mFolder.WriteFile("get.cfg",
                      "f=  2.5xyz\r\nn=x12\r\ni= -7days\r\nempty=\r\nb=YES\r\n"
                      "c=321\r\nraw=1,-1,,9\r\nbig=99999999999\r\n");
    Registry store;
    // The flag is set before Open, so this store never writes the file it reads.
    store.mReadOnly = true;
    store.Open(Path("get.cfg").c_str());
    // "F" finds "f". The number is read after the blanks and stops at "xyz", and "x12" gives 0
    // because no digit comes first.
    EXPECT_EQ(2.5f, store.GetFloat("F"));
    EXPECT_EQ(0, store.GetInt("n"));
    EXPECT_EQ(-7, store.GetInt("i"));
    EXPECT_EQ(0, store.GetInt("empty"));
    EXPECT_FALSE(store.GetBool("empty"));
    EXPECT_STREQ("", store.GetString("empty"));
    EXPECT_TRUE(store.GetBool("b"));
    // 321 does not fit a byte: 321 - 256 = 65.
    EXPECT_EQ(65, store.GetChar("c"));
    EXPECT_EQ(0, store.GetInt("missing"));
    EXPECT_EQ(2147483647, store.GetInt("big")) << "a number too large stops at the largest int";
    EXPECT_EQ(nullptr, store.GetEntry("missing"));
    unsigned char bytes[4] = {5, 5, 5, 5};
    // "1,-1,,9": 1 goes to bytes[0] and -1 to bytes[1] as 255, then the empty piece stops, so
    // bytes[2] and bytes[3] keep 5.
    store.GetRaw("raw", bytes, 4);
    EXPECT_EQ(1, bytes[0]);
    EXPECT_EQ(255, bytes[1]);
    EXPECT_EQ(5, bytes[2]) << "an empty piece ends the value";
}

TEST_F(RegistryFile, NamesMatchWithoutCaseAndOnlyTheFirstChanges)
{
    mFolder.WriteFile("twice.cfg", "abc=1\r\nABC=2\r\n");
    Registry store;
    store.Open(Path("twice.cfg").c_str());
    ASSERT_NE(nullptr, store.GetEntry("aBc"));
    // A case-blind lookup returns the first of the two entries, with its name as written.
    EXPECT_STREQ("abc", store.GetEntry("ABC")->mName);
    store.SetInt("ABC", 9);
    store.SetBool("NewName", false);
    store.Close();
    // Only the first match changes; the second line keeps its value and the new name is appended.
    EXPECT_EQ("abc=9\r\nABC=2\r\nNewName=false\r\n", mFolder.ReadFile("twice.cfg"));
}

// Names are found through an index: it must follow every change of the store's entries.
TEST_F(RegistryFile, EveryNameIsFoundWhateverTheStoreHeldBefore)
{
    // Each Open, set, OpenMemory and Close must leave the name index matching the entries; the
    // cases below probe each of these steps.
    mFolder.WriteFile("first.cfg", "Old=1\r\nShared=first\r\nnote without equals\r\n");
    mFolder.WriteFile("second.cfg", "shared=second\r\nlate=\r\n");
    Registry store;
    store.mReadOnly = true;
    store.Open(Path("first.cfg").c_str());
    store.SetInt("Added", 4);
    EXPECT_EQ(4, store.GetInt("ADDED")) << "a name set after reading is found";
    EXPECT_EQ(nullptr, store.GetEntry("note without equals"));
    store.Open(Path("second.cfg").c_str());
    // Opening the second file drops every entry of the first, including the one added after
    // reading.
    EXPECT_EQ(nullptr, store.GetEntry("Old")) << "another file's names are gone";
    EXPECT_EQ(nullptr, store.GetEntry("Added"));
    EXPECT_STREQ("second", store.GetString("SHARED"));
    ASSERT_NE(nullptr, store.GetEntry("LATE")) << "an empty value is still an entry";
    const std::string text = "a=1\r\nA=2\r\n";
    store.OpenMemory(text.data(), int(text.size()));
    EXPECT_EQ(nullptr, store.GetEntry("shared"));
    EXPECT_EQ(1, store.GetInt("a"));
    store.Close();
    // After Close, nothing can be found until the next Open.
    EXPECT_EQ(nullptr, store.GetEntry("a")) << "a closed store holds nothing";
}

// Many names, each with its own value: the lookups of a large level file.
TEST_F(RegistryFile, EachOfManyNamesFindsItsOwnValue)
{
    // 20000 entries, entry i holding i * 7, each looked up in upper case.
    constexpr int kEntries = 20000;
    std::string text;
    for (int i = 0; i < kEntries; ++i)
        text += "Object[" + std::to_string(i) + "].id=" + std::to_string(i * 7) + "\r\n";
    Registry store;
    store.OpenMemory(text.data(), int(text.size()));
    for (int i = 0; i < kEntries; ++i)
        ASSERT_EQ(i * 7, store.GetInt(("OBJECT[" + std::to_string(i) + "].ID").c_str())) << i;
    // One past the last entry is absent.
    EXPECT_EQ(nullptr, store.GetEntry("Object[20000].id"));
}

TEST_F(RegistryFile, ReadOnlyStoresNeverWrite)
{
    mFolder.WriteFile("levels/popdarts.dat", "GameObjectCount=2\nnote\n");
    {
        Registry store;
        store.mReadOnly = true;
        store.Open(Path("levels/popdarts.dat").c_str());
        // The set reaches the store but Commit refuses, so the file keeps its bytes, including the
        // note and the LF line ends.
        store.SetInt("GameObjectCount", 0);
        EXPECT_FALSE(store.Commit());
    }
    EXPECT_EQ("GameObjectCount=2\nnote\n", mFolder.ReadFile("levels/popdarts.dat"));
}

TEST_F(RegistryFile, OpeningAnotherFileSavesTheFirst)
{
    Registry store;
    store.Open(Path("first.cfg").c_str());
    store.SetInt("a", 1);
    // Opening another file writes the first one's change before its entries are dropped.
    store.Open(Path("second.cfg").c_str());
    EXPECT_EQ("a=1\r\n", mFolder.ReadFile("first.cfg"));
    EXPECT_EQ(nullptr, store.GetEntry("a"));
    store.SetInt("b", 2);
    store.Close();
    EXPECT_EQ("b=2\r\n", mFolder.ReadFile("second.cfg"));
}

TEST_F(RegistryFile, ResourceNamesAreSavedWhereTheyWereRead)
{
    mFolder.WriteFile("data/stats.cfg", "a=1\r\n");
    // WorkingDirectory moves into the temporary folder for this scope; the name in other letter
    // case with a backslash finds data/stats.cfg, and the save goes back to that same file.
    WorkingDirectory cwd(mFolder.Path());
    {
        Registry store;
        store.Open("Data\\Stats.cfg");
        store.SetInt("a", 2);
    }
    EXPECT_EQ("a=2\r\n", mFolder.ReadFile("data/stats.cfg"));
}

TEST_F(RegistryFile, AStoreWithoutAFileWritesNothing)
{
    WorkingDirectory cwd(mFolder.Path());
    // A store never opened, and one opened with an empty name, have no file to save to, so Commit
    // fails.
    Registry unbound;
    unbound.SetInt("a", 1);
    EXPECT_FALSE(unbound.Commit());
    Registry empty;
    empty.Open("");
    empty.SetInt("a", 1);
    EXPECT_FALSE(empty.Commit());
}

TEST_F(RegistryFile, TextInMemoryReadsAsAFileWouldAndIsNeverSaved)
{
    mFolder.WriteFile("first.cfg", "a=1\r\n");
    WorkingDirectory cwd(mFolder.Path());
    // Mixed line ends, a final line without one, and a duplicate "b" whose first value, 2, is the
    // one read.
    const std::string text = "b=2\r\n\r\nnote\nc=x=y\nb=3";
    Registry store;
    store.Open("first.cfg");
    store.SetInt("a", 5);
    store.OpenMemory(text.data(), int(text.size()));
    EXPECT_EQ("a=5\r\n", mFolder.ReadFile("first.cfg")) << "the file before is saved first";
    EXPECT_EQ(nullptr, store.GetEntry("a"));
    EXPECT_EQ(2, store.GetInt("b"));
    EXPECT_STREQ("x=y", store.GetString("c"));
    // The five entries are b=2, the empty line, the note, c=x=y and the second b; the last is kept
    // even though lookups never reach it.
    ASSERT_EQ(5u, store.Entries().size()) << "the empty line and the note are kept lines";
    EXPECT_TRUE(store.Entries()[2]->mKeptLine);
    EXPECT_STREQ("b", store.Entries()[4]->mName);
    store.SetInt("d", 4);
    EXPECT_FALSE(store.Commit());
    store.Close();
    EXPECT_EQ("a=5\r\n", mFolder.ReadFile("first.cfg"));
}

TEST_F(RegistryFile, ScrambledFilesReadBack)
{
    {
        Registry store;
        store.SetEncryptionKey("key");
        store.Open(Path("secret.cfg").c_str());
        store.SetString("Name", "Red");
    }
    EXPECT_EQ(std::string::npos, mFolder.ReadFile("secret.cfg").find("Name"));
    Registry store;
    store.mReadOnly = true;
    store.SetEncryptionKey("key");
    store.Open(Path("secret.cfg").c_str());
    EXPECT_STREQ("Red", store.GetString("name"));
}

} // namespace
