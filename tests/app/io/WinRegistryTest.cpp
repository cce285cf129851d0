// The preferences store: each kind of value read back by every reader, missing keys,
// keys and texts the line format would break, short stored data, a damaged file, and
// a store without a per-user folder.
#include "io/WinRegistry.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "ScopedRunState.h"
#include "TempFolder.h"

namespace {

// Converts through the String's const char* conversion so that EXPECT_EQ compares the characters,
// not two pointers.
std::string Text(const String& s)
{
    return static_cast<const char*>(s);
}

// The constructor body runs after all three members are built, so mStore exists before the run
// state points at the temporary folder; the tests that read File() expect the store to find the
// folder when it reads or writes, not when it is made.
class Preferences : public ::testing::Test
{
protected:
    Preferences() { mRun.mDataFolder = mFolder.Path().c_str(); }

    // The raw text of the store's file, used to check the exact line format byte for byte.
    std::string File() const { return mFolder.ReadFile(WinRegistry::kFileName); }

    TempFolder mFolder;
    ScopedRunState mRun;
    WinRegistry mStore;
};

} // namespace

TEST_F(Preferences, EachKindAnswersEveryReader)
{
    // One writer and what each reader must return for it; for example WriteFloat(2.75f) reads back
    // as int 2 and char 2, while WriteChar('A') reads as 65 through every numeric reader.
    struct Case
    {
        const char* name;
        std::function<void(WinRegistry&)> write;
        bool asBool;
        int asInt;
        float asFloat;
        double asDouble;
        char asChar;
        const char* asString;
    };
    // The memory case's lambda captures this array by reference; it lives for the whole test, so
    // each call sees it.
    const unsigned char bytes[] = {1, 2};
    // Text is only partly read as another kind: "17" gives ReadInt 17 but ReadFloat 0, "Yes" reads
    // as bool true, "hello" as false, and stored bytes answer no reader at all.
    const Case cases[] = {
        {"bool true", [](WinRegistry& r) { r.WriteBool("k", true); }, true, 1, 0, 0, 0, ""},
        {"bool false", [](WinRegistry& r) { r.WriteBool("k", false); }, false, 0, 0, 0, 0, ""},
        {"int", [](WinRegistry& r) { r.WriteInt("k", -42); }, true, -42, -42, -42, -42, ""},
        {"int zero", [](WinRegistry& r) { r.WriteInt("k", 0); }, false, 0, 0, 0, 0, ""},
        {"float", [](WinRegistry& r) { r.WriteFloat("k", 2.75f); }, true, 2, 2.75f, 2.75, 2, ""},
        {"float kept exactly", [](WinRegistry& r) { r.WriteFloat("k", 0.1f); }, true, 0, 0.1f,
         static_cast<double>(0.1f), 0, ""},
        {"double kept exactly", [](WinRegistry& r) { r.WriteDouble("k", 0.1); }, true, 0,
         static_cast<float>(0.1), 0.1, 0, ""},
        {"char", [](WinRegistry& r) { r.WriteChar("k", 'A'); }, true, 65, 65, 65, 'A', ""},
        {"text saying yes", [](WinRegistry& r) { r.WriteString("k", "Yes"); }, true, 0, 0, 0, 0,
         "Yes"},
        {"text holding a number", [](WinRegistry& r) { r.WriteString("k", "17"); }, true, 17, 0, 0,
         0, "17"},
        {"text", [](WinRegistry& r) { r.WriteString("k", "hello"); }, false, 0, 0, 0, 0, "hello"},
        {"bytes", [&](WinRegistry& r) { r.WriteMemory("k", bytes, 2); }, false, 0, 0, 0, 0, ""},
    };
    // Every case writes the same key "k", so each write must replace the value left by the case
    // before it, whatever its kind.
    for (const Case& c : cases)
    {
        c.write(mStore);
        EXPECT_TRUE(mStore.KeyExists("k")) << c.name;
        EXPECT_EQ(mStore.ReadBool("k"), c.asBool) << c.name;
        EXPECT_EQ(mStore.ReadInt("k"), c.asInt) << c.name;
        EXPECT_EQ(mStore.ReadFloat("k"), c.asFloat) << c.name;
        EXPECT_EQ(mStore.ReadDouble("k"), c.asDouble) << c.name;
        EXPECT_EQ(mStore.ReadChar("k"), c.asChar) << c.name;
        EXPECT_EQ(Text(mStore.ReadString("k")), c.asString) << c.name;
    }
}

TEST_F(Preferences, MissingKeysReadAsNothing)
{
    // One other key is stored so that the file exists and "missing" is absent from it, rather than
    // the store being empty.
    mStore.WriteInt("other", 5);
    EXPECT_FALSE(mStore.KeyExists("missing"));
    EXPECT_FALSE(mStore.ReadBool("missing"));
    EXPECT_EQ(mStore.ReadInt("missing"), 0);
    EXPECT_EQ(mStore.ReadFloat("missing"), 0.0f);
    EXPECT_EQ(mStore.ReadDouble("missing"), 0.0);
    EXPECT_EQ(mStore.ReadChar("missing"), 0);
    EXPECT_EQ(Text(mStore.ReadString("missing")), "");
    // Prefilled with 9s, so a read that left the target alone would show.
    std::array<unsigned char, 3> target = {9, 9, 9};
    mStore.ReadMemory("missing", target.data(), 3);
    EXPECT_EQ(target, (std::array<unsigned char, 3>{0, 0, 0}));
    // "other" holds an int, and reading it as memory must zero the target just as a missing key
    // does.
    mStore.ReadMemory("other", target.data(), 3);
    EXPECT_EQ(target, (std::array<unsigned char, 3>{0, 0, 0})) << "a number is not data";
}

// A second store made afterwards reads the values, so they reached the file; the second WriteInt
// replaces Volume's line instead of adding one, and the empty key is saved under the name
// "(NULL)".
TEST_F(Preferences, ValuesOutliveTheStoreAndAWriteReplacesTheValue)
{
    mStore.WriteInt("Volume", 3);
    mStore.WriteInt("Volume", 7);
    mStore.WriteString("", "no name");

    WinRegistry later;
    EXPECT_EQ(later.ReadInt("Volume"), 7);
    EXPECT_EQ(Text(later.ReadString("(NULL)")), "no name") << "an empty key becomes (NULL)";
    EXPECT_EQ(File(), "Volume=int:7\r\n(NULL)=text:no name\r\n");
}

TEST_F(Preferences, KeysAndTextsSurviveTheLineFormat)
{
    // The key holds '=', '%' and CR LF, and the text holds CR LF, '=', "%20" and a trailing '%',
    // each of which would split or misread a key=kind:value line unless escaped.
    const char* key = "a=b%41\r\nc";
    const char* text = "line one\r\nline two = %20 100%";
    mStore.WriteString(key, text);
    mStore.WriteInt("a", 1);
    EXPECT_EQ(Text(mStore.ReadString(key)), text);
    EXPECT_EQ(mStore.ReadInt("a"), 1) << "a key holding '=' does not shadow its prefix";
    EXPECT_FALSE(mStore.KeyExists("a=b")) << "nor does its prefix find it";
}

TEST_F(Preferences, MemoryFillsTheTargetFromWhatIsStored)
{
    const unsigned char stored[] = {0x00, 0x7F, 0x80, 0xFF};
    mStore.WriteMemory("blob", stored, 4);
    struct Case
    {
        int n;
        std::array<unsigned char, 6> want;
    };
    // With n = 2 bytes 2 to 5 keep their 9s; with n = 6 only 4 bytes are stored, so bytes 4 and 5
    // become 0.
    const Case cases[] = {
        {2, {0x00, 0x7F, 9, 9, 9, 9}},
        {4, {0x00, 0x7F, 0x80, 0xFF, 9, 9}},
        {6, {0x00, 0x7F, 0x80, 0xFF, 0, 0}}, // shorter data: the rest is zero, nothing read past it
    };
    for (const Case& c : cases)
    {
        std::array<unsigned char, 6> target;
        target.fill(9);
        mStore.ReadMemory("blob", target.data(), c.n);
        EXPECT_EQ(target, c.want) << "n = " << c.n;
    }
}

TEST_F(Preferences, HandEditedLinesReadAsNothingAndSurviveWrites)
{
    // "Volume=0.75" has no kind before its value and "Odd=int:x" has no number; both are kept as
    // lines but read as 0, and a new write is appended after them unchanged.
    mFolder.WriteFile(WinRegistry::kFileName, "Volume=0.75\r\nName=text:Zub\r\nOdd=int:x\r\n");
    EXPECT_TRUE(mStore.KeyExists("Volume"));
    EXPECT_EQ(mStore.ReadFloat("Volume"), 0.0f) << "a value without its kind";
    EXPECT_EQ(mStore.ReadInt("Odd"), 0) << "a number that is not one";
    EXPECT_EQ(Text(mStore.ReadString("Name")), "Zub");
    mStore.WriteBool("Fullscreen", true);
    EXPECT_EQ(File(), "Volume=0.75\r\nName=text:Zub\r\nOdd=int:x\r\nFullscreen=bool:true\r\n");
}

TEST(PreferencesWithoutFolder, NothingIsStoredAndNothingBreaks)
{
    // Guards that no other test left a run state installed, since without a data folder writes are
    // dropped and reads give zero or empty text.
    ASSERT_EQ(RunState::Current(), nullptr);
    WinRegistry store;
    store.WriteInt("k", 5);
    store.WriteString("k", "text");
    EXPECT_FALSE(store.KeyExists("k"));
    EXPECT_EQ(store.ReadInt("k"), 0);
    EXPECT_EQ(Text(store.ReadString("k")), "");
}

TEST(PreferencesKey, NameIsKeptUnderSoftware)
{
    WinRegistry store;
    store.SetKeyName("Zub Brovane");
    // SetKeyName puts "SOFTWARE\" before the given name; CloseKey then resets a handle set by hand
    // back to 0.
    EXPECT_EQ(Text(store.mKeyName), "SOFTWARE\\Zub Brovane");
    store.mKeyHandle = 3;
    store.CloseKey();
    EXPECT_EQ(store.mKeyHandle, 0u);
}
