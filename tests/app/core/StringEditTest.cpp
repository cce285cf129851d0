// String editing: every edit checked for its text, for how it treats the cursor and
// for leaving other Strings that shared the buffer alone.
#include "core/String.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {
// Picks which cursor and buffer checks Check makes after an edit; the text itself is checked the
// same way for all three.
enum Outcome
{
    kRebuilt,   // a new buffer; the cursor is cleared
    kInPlace,   // changed in a private copy; the cursor keeps its offset
    kUntouched, // nothing to do: same buffer, same cursor, no private copy
};

// One row of an edit table. A null before gives a String without a buffer, as the "into no buffer"
// row uses.
struct Edit
{
    const char* what;
    const char* before;
    // The tables' captureless lambdas convert to this plain function pointer, so each row can
    // carry its edit.
    void (*apply)(String&);
    const char* after; // null: the String is left without a buffer
    Outcome outcome;
};

// Runs each edit on a String whose buffer is shared with a second String and whose
// cursor stands inside the text.
void Check(const Edit* edits, size_t count)
{
    for (size_t i = 0; i < count; ++i)
    {
        const Edit& e = edits[i];
        String s(e.before);
        // The copy keeps the buffer's count at 2, so an edit that wrote into the shared buffer
        // without copying would show in sharer's text below.
        const String sharer = s;
        // The cursor stands one byte in, or at the start of an empty text; kInPlace rows expect
        // the same offset in the new buffer.
        const int cursorOffset = s.mLength > 0 ? 1 : 0;
        s.mCursor = s.mData ? s.mData + cursorOffset : nullptr;
        // Saved before the edit so kUntouched can demand the very same pointers and kInPlace a
        // different buffer.
        char* const oldData = s.mData;
        char* const oldCursor = s.mCursor;

        e.apply(s);

        if (e.after)
        {
            // ASSERT returns from Check, so after a failure here the table's remaining rows are
            // not run.
            ASSERT_NE(nullptr, s.mData) << e.what;
            EXPECT_EQ(static_cast<int>(std::strlen(e.after)), s.mLength) << e.what;
            EXPECT_STREQ(e.after, s.mData) << e.what;
        }
        else
        {
            EXPECT_EQ(nullptr, s.mData) << e.what;
            EXPECT_EQ(0, s.mLength) << e.what;
        }
        // sharer still holds the old buffer, so every row, whatever its outcome, must leave
        // e.before there.
        EXPECT_STREQ(e.before, sharer.mData) << e.what << ": a sharer saw the change";
        switch (e.outcome)
        {
        case kRebuilt: EXPECT_EQ(nullptr, s.mCursor) << e.what; break;
        case kInPlace:
            // Copy-on-write: each String ends with a private buffer and a count of 1.
            EXPECT_NE(oldData, s.mData) << e.what << ": changed a shared buffer";
            EXPECT_EQ(s.mData + cursorOffset, s.mCursor) << e.what;
            EXPECT_EQ(1, *s.mRefCount) << e.what;
            EXPECT_EQ(1, *sharer.mRefCount) << e.what;
            break;
        case kUntouched:
            // Only the pointers are checked; the shared count stays 2 here.
            EXPECT_EQ(oldData, s.mData) << e.what;
            EXPECT_EQ(oldCursor, s.mCursor) << e.what;
            break;
        }
    }
}
} // namespace

TEST(StringEditTest, Insert)
{
    // Arguments read as (byte, count, position) and (text, position, count). The position is
    // clamped into the text, so -5 inserts at the front and 99 at the end. A count longer than the
    // text stops at its end, so ("xy", 2, 9) appends just "xy". A zero count, empty or null text
    // and a NUL byte all leave the String untouched.
    const Edit edits[] = {
        {"3 bytes", "ab", [](String& s) { s.Insert('x', 3, 1); }, "axxxb", kRebuilt},
        {"bytes before front", "ab", [](String& s) { s.Insert('x', 1, -5); }, "xab", kRebuilt},
        {"bytes past end", "ab", [](String& s) { s.Insert('x', 2, 99); }, "abxx", kRebuilt},
        {"no bytes", "ab", [](String& s) { s.Insert('x', 0, 1); }, "ab", kUntouched},
        {"byte", "ab", [](String& s) { s.Insert('-', 1); }, "a-b", kRebuilt},
        {"NUL byte", "ab", [](String& s) { s.Insert('\0', 1); }, "ab", kUntouched},
        {"text", "ad", [](String& s) { s.Insert("bc", 1); }, "abcd", kRebuilt},
        {"empty text", "ab", [](String& s) { s.Insert("", 1); }, "ab", kUntouched},
        {"null text", "ab", [](String& s) { s.Insert(static_cast<const char*>(nullptr), 1); }, "ab",
         kUntouched},
        {"into no buffer", nullptr, [](String& s) { s.Insert("x", 3); }, "x", kRebuilt},
        {"text prefix", "ab", [](String& s) { s.Insert("xyz", 1, 2); }, "axyb", kRebuilt},
        {"text prefix longer than text", "ab", [](String& s) { s.Insert("xy", 2, 9); }, "abxy",
         kRebuilt},
        {"text prefix of none", "ab", [](String& s) { s.Insert("xy", 1, 0); }, "ab", kUntouched},
        {"String prefix", "ab", [](String& s) { s.Insert(String("xyz"), 0, 1); }, "xab", kRebuilt},
        {"String", "ab", [](String& s) { s.Insert(String("xyz"), 1); }, "axyzb", kRebuilt},
        {"empty String", "ab", [](String& s) { s.Insert(String(), 1); }, "ab", kUntouched},
        {"itself", "ab", [](String& s) { s.Insert(s, 1); }, "aabb", kRebuilt},
    };
    // The row count comes from the array itself, so adding a row needs no other change.
    Check(edits, sizeof(edits) / sizeof(edits[0]));
}

TEST(StringEditTest, Write)
{
    // Write overwrites from a position and grows the text when it runs past the end: 3 'z' at 2 in
    // "abcd" overwrite "cd" and append one more, giving "abzzz". A negative position starts at 0,
    // so "x" at -3 gives "xbcd". A count of 5 from the 3-byte String "xyz" copies only its 3
    // bytes.
    const Edit edits[] = {
        {"byte at end appends", "ab", [](String& s) { s.Write('z', 2); }, "abz", kRebuilt},
        {"byte inside", "ab", [](String& s) { s.Write('z', 1); }, "az", kRebuilt},
        {"NUL byte", "ab", [](String& s) { s.Write('\0', 1); }, "ab", kUntouched},
        {"bytes past end", "abcd", [](String& s) { s.Write('z', 3, 2); }, "abzzz", kRebuilt},
        {"bytes inside", "abcd", [](String& s) { s.Write('z', 2, 1); }, "azzd", kRebuilt},
        {"no bytes", "ab", [](String& s) { s.Write('z', 0, 1); }, "ab", kUntouched},
        {"text", "abcd", [](String& s) { s.Write("xyz", 1); }, "axyz", kRebuilt},
        {"text grows", "ab", [](String& s) { s.Write("xyz", 1); }, "axyz", kRebuilt},
        {"text from negative", "abcd", [](String& s) { s.Write("x", -3); }, "xbcd", kRebuilt},
        {"empty text", "ab", [](String& s) { s.Write("", 1); }, "ab", kUntouched},
        {"text prefix", "abcd", [](String& s) { s.Write("xyz", 1, 2); }, "axyd", kRebuilt},
        {"null text prefix", "ab",
         [](String& s) { s.Write(static_cast<const char*>(nullptr), 1, 3); }, "ab", kUntouched},
        {"String prefix", "abcd", [](String& s) { s.Write(String("xyz"), 3, 5); }, "abcxyz",
         kRebuilt},
        {"String", "abcd", [](String& s) { s.Write(String("XY"), 0); }, "XYcd", kRebuilt},
        {"empty String", "ab", [](String& s) { s.Write(String(""), 0); }, "ab", kUntouched},
    };
    Check(edits, sizeof(edits) / sizeof(edits[0]));
}

// Remove drops every byte found in the set and Filter keeps only those. An empty Remove set still
// rebuilds and a null one changes nothing, but a null Filter set leaves no buffer. Replace scans
// left to right without rescanning what it wrote, so "aa" to "b" turns "aaa" into "ba".
TEST(StringEditTest, DeleteRemoveFilterReplace)
{
    // Delete(start, count) clips the range to the text: (-1, 2) covers offsets -1 and 0, so only
    // the "a" of "abc" goes. Delete(n) keeps the first n bytes, and keeping 0 leaves no buffer
    // rather than an empty one. Delete(text) drops non-overlapping matches from the left, so "aaa"
    // keeps a final "a".
    const Edit edits[] = {
        {"range from negative", "abc", [](String& s) { s.Delete(-1, 2); }, "bc", kRebuilt},
        {"range in middle", "abcde", [](String& s) { s.Delete(1, 3); }, "ae", kRebuilt},
        {"range past end", "abcde", [](String& s) { s.Delete(3, 99); }, "abc", kRebuilt},
        {"range at end", "abc", [](String& s) { s.Delete(3, 1); }, "abc", kUntouched},
        {"empty range", "abc", [](String& s) { s.Delete(1, 0); }, "abc", kUntouched},
        {"keep 0", "abc", [](String& s) { s.Delete(0); }, nullptr, kRebuilt},
        {"keep 2", "abc", [](String& s) { s.Delete(2); }, "ab", kRebuilt},
        {"keep all", "abc", [](String& s) { s.Delete(3); }, "abc", kUntouched},
        {"text aa of aaaa", "aaaa", [](String& s) { s.Delete("aa"); }, "", kRebuilt},
        {"text aa of aaa", "aaa", [](String& s) { s.Delete("aa"); }, "a", kRebuilt},
        {"absent text", "abc", [](String& s) { s.Delete("x"); }, "abc", kUntouched},
        {"empty text", "abc", [](String& s) { s.Delete(""); }, "abc", kUntouched},
        {"remove set", "a, b,c", [](String& s) { s.Remove(" ,"); }, "abc", kRebuilt},
        {"remove empty set still rebuilds", "abc", [](String& s) { s.Remove(""); }, "abc",
         kRebuilt},
        {"remove null set", "abc", [](String& s) { s.Remove(nullptr); }, "abc", kUntouched},
        {"filter digits", "a1b22", [](String& s) { s.Filter("0123456789"); }, "122", kRebuilt},
        {"filter nothing kept", "abc", [](String& s) { s.Filter("x"); }, "", kRebuilt},
        {"filter null set", "abc", [](String& s) { s.Filter(nullptr); }, nullptr, kRebuilt},
        {"replace aa by b", "aaa", [](String& s) { s.Replace("aa", "b"); }, "ba", kRebuilt},
        {"replace a by xy", "banana", [](String& s) { s.Replace("a", "xy"); }, "bxynxynxy",
         kRebuilt},
        {"replace by empty", "banana", [](String& s) { s.Replace("an", ""); }, "ba", kRebuilt},
        {"replace absent", "abc", [](String& s) { s.Replace("x", "yy"); }, "abc", kUntouched},
        {"replace null", "abc", [](String& s) { s.Replace("a", nullptr); }, "abc", kUntouched},
        {"replace empty pattern", "abc", [](String& s) { s.Replace("", "z"); }, "abc", kUntouched},
    };
    Check(edits, sizeof(edits) / sizeof(edits[0]));
}

// The trimming edits treat the high bytes in these rows as blanks, beside tab, CR and LF. Size
// pads with spaces or cuts to the given length, and Size(0) leaves no buffer.
TEST(StringEditTest, TrimAndSize)
{
    const Edit edits[] = {
        {"leading blanks", " \t\nab ", [](String& s) { s.RemoveLeadingSpaces(); }, "ab ", kRebuilt},
        {"leading high byte", "\xC8x", [](String& s) { s.RemoveLeadingSpaces(); }, "x", kRebuilt},
        {"leading all blanks", "   ", [](String& s) { s.RemoveLeadingSpaces(); }, "", kRebuilt},
        {"no leading blanks", "a ", [](String& s) { s.RemoveLeadingSpaces(); }, "a ", kUntouched},
        {"trailing blanks", " ab \r\n", [](String& s) { s.RemoveTrailingSpaces(); }, " ab",
         kRebuilt},
        {"trailing high byte", "x\xFF", [](String& s) { s.RemoveTrailingSpaces(); }, "x", kRebuilt},
        {"no trailing blanks", " a", [](String& s) { s.RemoveTrailingSpaces(); }, " a", kUntouched},
        {"size pads", "ab", [](String& s) { s.Size(5); }, "ab   ", kRebuilt},
        {"size cuts", "ab", [](String& s) { s.Size(1); }, "a", kRebuilt},
        {"size 0", "ab", [](String& s) { s.Size(0); }, nullptr, kRebuilt},
        {"same size", "ab", [](String& s) { s.Size(2); }, "ab", kUntouched},
    };
    Check(edits, sizeof(edits) / sizeof(edits[0]));
}

TEST(StringEditTest, ChangesInPlace)
{
    // These edits keep the length. A text the edit changes gets a private copy with the cursor at
    // its old offset, while a text it would leave as it is keeps its shared buffer. An empty key
    // still makes a copy, but a null key or a key String without a buffer does nothing.
    const Edit edits[] = {
        {"lowercase", "aBc\xC8Z", [](String& s) { s.Lowercase(); }, "abc\xC8z", kInPlace},
        {"lowercase without capitals", "abc!", [](String& s) { s.Lowercase(); }, "abc!",
         kUntouched},
        {"uppercase", "Ab1c", [](String& s) { s.Uppercase(); }, "AB1C", kInPlace},
        {"uppercase without small letters", "AB1", [](String& s) { s.Uppercase(); }, "AB1",
         kUntouched},
        {"reverse", "abc", [](String& s) { s.Reverse(); }, "cba", kInPlace},
        {"reverse one byte", "a", [](String& s) { s.Reverse(); }, "a", kUntouched},
        {"replace byte", "a.b.c", [](String& s) { s.Replace('.', '/'); }, "a/b/c", kInPlace},
        {"replace absent byte", "abc", [](String& s) { s.Replace('x', 'y'); }, "abc", kUntouched},
        {"replace NUL byte", "abc", [](String& s) { s.Replace('\0', 'y'); }, "abc", kUntouched},
        {"scramble without key", "abc",
         [](String& s) { s.Encrypt(static_cast<const char*>(nullptr)); }, "abc", kUntouched},
        {"scramble with buffer-less key", "abc", [](String& s) { s.Encrypt(String()); }, "abc",
         kUntouched},
        {"scramble with empty key", "abc", [](String& s) { s.Encrypt(""); }, "abc", kInPlace},
        {"scramble", "abc", [](String& s) { s.Encrypt("\x01\x02"); }, "``b", kInPlace},
    };
    Check(edits, sizeof(edits) / sizeof(edits[0]));
}

TEST(StringEditTest, ScrambleUndoesItselfAndNeverMakesANul)
{
    struct
    {
        const char* text;
        const char* key;
    } const cases[] = {
        {"keep the kayak", "k"},
        {"Moltarken settings", "secret"},
        {"\x01\x7F\xC8 bytes", "\x01\xC8"},
    };
    for (const auto& c : cases)
    {
        // Encrypt is given the key as a String here and Decrypt as a plain text.
        String s(c.text);
        s.Encrypt(String(c.key));
        EXPECT_EQ(static_cast<int>(std::strlen(c.text)), s.mLength) << c.text;
        // strlen stops at the first NUL, so a NUL produced by scrambling would make it shorter
        // than mLength.
        EXPECT_EQ(s.mLength, static_cast<int>(std::strlen(s.mData)))
            << c.text << ": scrambling made a NUL";
        // With a one-byte key, a byte equals the key after scrambling exactly where the plain text
        // had the key byte.
        if (std::strlen(c.key) == 1)
        {
            for (int i = 0; i < s.mLength; ++i)
                EXPECT_EQ(c.text[i] == c.key[0], s.mData[i] == c.key[0]) << c.text << " at " << i;
        }
        // Decrypting with the same key must restore the text byte for byte.
        s.Decrypt(c.key);
        EXPECT_STREQ(c.text, s.mData);
    }
}

TEST(StringEditTest, Hashes)
{
    // The hash starts at 5381 and, for each byte, multiplies by 33 and then XORs the byte: 5381 *
    // 33 = 177573, 177573 ^ 97 = 177604, 177604 * 33 = 5860932, 5860932 ^ 98 = 5860902, so 860902
    // modulo 1000000.
    const unsigned int ab = ((5381u * 33u) ^ 97u) * 33u ^ 98u;
    const String mixed("AbC");
    // GetHash(text, m) and GetHash(text, n, m): n caps the bytes hashed and -1 takes them all,
    // while 0 hashes none and leaves the seed modulo m. An m of 0 and a null text both give 0.
    // GetHashI folds capitals first, so "AB" hashes like "ab". A high byte is XORed sign-extended,
    // as the 0xFFFFFFC8 row shows.
    struct
    {
        const char* what;
        unsigned int hash;
        unsigned int expected;
    } const cases[] = {
        {"ab", String::GetHash("ab", 1000000), ab % 1000000},
        {"ab counted", String::GetHash("abc", 2, 1000000), ab % 1000000},
        {"ab unlimited", String::GetHash("ab", -1, 1000000), ab % 1000000},
        {"count 0", String::GetHash("ab", 0, 1000000), 5381u % 1000000},
        {"m 0", String::GetHash("ab", 0), 0},
        {"null", String::GetHash(nullptr, 7), 0},
        {"folded", String::GetHashI("AB", 1000000), ab % 1000000},
        {"folded counted", String::GetHashI("ABZ", 2, 1000000), ab % 1000000},
        {"high byte sign-extends", String::GetHash("\xC8", 0x7FFFFFFF),
         ((5381u * 33u) ^ 0xFFFFFFC8u) % 0x7FFFFFFFu},
        {"member", mixed.GetHash(1000), String::GetHash("AbC", 1000)},
        {"member folded", mixed.GetHashI(1000), String::GetHash("abc", 1000)},
        {"member without buffer", String().GetHash(1000), 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.hash) << c.what;
}

TEST(StringEditTest, Similarity)
{
    // The table expects PercentSimilar to divide the common subsequence's length by the longer
    // text's length: 4 of the 7 bytes of "abcbdab". Two empty texts count as identical, 1.0, while
    // a String without a buffer against "abc" gives 0.
    struct
    {
        const char* a;
        const char* b;
        const char* subsequence;
        float percent;
    } const cases[] = {
        {"abcbdab", "bdcaba", "bcba", 4.0f / 7.0f},
        {"abc", "abd", "ab", 2.0f / 3.0f},
        {"same", "same", "same", 1.0f},
        {"abc", "xyz", "", 0.0f},
        {"", "", "", 1.0f},
        {"abc", "", "", 0.0f},
        {nullptr, "abc", "", 0.0f},
    };
    for (const auto& c : cases)
    {
        const String a(c.a);
        const String b(c.b);
        const String lcs = a.GetLongestCommonSubsequence(b);
        // The subsequence always has a buffer, an empty one when nothing is shared; ASSERT stops
        // the test before the null would be read.
        ASSERT_NE(nullptr, lcs.mData) << c.a << " / " << c.b;
        EXPECT_STREQ(c.subsequence, lcs.mData) << (c.a ? c.a : "(none)") << " / " << c.b;
        EXPECT_FLOAT_EQ(c.percent, a.PercentSimilar(b)) << (c.a ? c.a : "(none)") << " / " << c.b;
    }
}
