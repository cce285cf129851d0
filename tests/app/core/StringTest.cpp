// String storage and sharing, the case flag, comparison, search, substrings,
// concatenation and the number test.
#include "core/String.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {
// Reads the buffer directly, null for a String without one; the char* conversion is avoided
// because it gives such a String a buffer.
const char* Text(const String& s)
{
    return s.mData;
}
} // namespace

TEST(StringTest, EmptyFormsAndTheTextView)
{
    // Default and null construction give no buffer and no counter; only "" allocates, with a count
    // of 1.
    String none;
    String fromNull(static_cast<const char*>(nullptr));
    String empty("");
    EXPECT_EQ(nullptr, none.mData);
    EXPECT_EQ(nullptr, fromNull.mData);
    EXPECT_EQ(nullptr, fromNull.mRefCount);
    ASSERT_NE(nullptr, empty.mData);
    EXPECT_EQ(1, *empty.mRefCount);
    EXPECT_EQ(0, none.mLength + fromNull.mLength + empty.mLength);

    // Two Strings without buffers are equal, but neither equals an empty buffered one, in either
    // order.
    EXPECT_TRUE(none == fromNull);
    EXPECT_FALSE(none == empty);
    EXPECT_FALSE(empty == none);

    // Converting to char* gives a bufferless String an empty buffer of its own: the pointer
    // returned is the new mData, which is why the String now equals "".
    char* view = none;
    ASSERT_NE(nullptr, view);
    EXPECT_STREQ("", view);
    EXPECT_EQ(view, none.mData);
    EXPECT_TRUE(none == "");
}

TEST(StringTest, CopiesShareTheBufferAndNeverTheCaseFlag)
{
    // A copy shares the buffer and raises its count but starts case-insensitive. Assignment shares
    // the buffer too but keeps the target's own flag, whether the source is a String or a text.
    String a("Hello");
    a.mCaseSensitive = true;
    String b(a);
    EXPECT_EQ(a.mData, b.mData);
    EXPECT_EQ(2, *a.mRefCount);
    EXPECT_EQ(5, b.mLength);
    EXPECT_FALSE(b.mCaseSensitive);

    String c("x");
    c.mCaseSensitive = true;
    c = a;
    EXPECT_TRUE(c.mCaseSensitive);
    EXPECT_EQ(3, *a.mRefCount);
    {
        String d = c;
        EXPECT_EQ(4, *a.mRefCount);
    }
    EXPECT_EQ(3, *a.mRefCount);

    // Assigning a text releases c's share of a's buffer, so the count falls from 3 to 2.
    c = "other";
    EXPECT_EQ(2, *a.mRefCount);
    EXPECT_TRUE(c.mCaseSensitive);
    EXPECT_STREQ("Hello", Text(b));
}

// The loader thread and the main thread can hold copies of one text (a resource name
// handed from one to the other): their copies and releases must not lose counts, or a
// buffer is freed while a copy still uses it, or never freed.
TEST(StringTest, CopiesOnTwoThreadsKeepTheSharedCountExact)
{
    // 2000 rounds of 500 copies give each thread a million increments and as many decrements,
    // enough for a lost update to show in the final count.
    constexpr int kRounds = 2000;
    constexpr int kCopiesPerRound = 500;
    const String original("textures\\zubrun");
    // A countdown barrier: each thread decrements it, then spins until both have.
    std::atomic<int> waiting{2};
    auto copier = [&original, &waiting] {
        // Both start together, so the copies really overlap.
        --waiting;
        while (waiting > 0)
            std::this_thread::yield();
        for (int round = 0; round < kRounds; ++round)
        {
            // Each element copies original, raising the shared count; clear destroys them all,
            // lowering it again before the next round.
            std::vector<String> copies(kCopiesPerRound, original);
            copies.clear();
        }
    };
    std::thread loader(copier);
    copier();
    loader.join();
    EXPECT_EQ(1, *original.mRefCount);
    EXPECT_STREQ("textures\\zubrun", Text(original));
}

TEST(StringTest, SelfAssignment)
{
    String s("abcdef");
    // The counter's address shows whether self-assignment released or reallocated the buffer.
    const auto* counter = s.mRefCount;
    const String& same = s;
    s = same;
    EXPECT_EQ(counter, s.mRefCount);
    EXPECT_EQ(1, *s.mRefCount);
    EXPECT_STREQ("abcdef", Text(s));

    // The source points into s's own buffer, so its text has to be read before that buffer is let
    // go.
    s = s.mData + 2;
    EXPECT_STREQ("cdef", Text(s));
    EXPECT_EQ(4, s.mLength);

    s = static_cast<const char*>(nullptr);
    EXPECT_EQ(nullptr, s.mData);
    EXPECT_EQ(0, s.mLength);
}

TEST(StringTest, EqualityReadsOnlyTheLeftOperandsFlag)
{
    // The left operand's flag decides: sensitive on the left tells case apart and insensitive on
    // the left ignores it, so the same pair compares differently in the two orders.
    String sensitive("abc");
    sensitive.mCaseSensitive = true;
    String insensitive("ABC");
    EXPECT_FALSE(sensitive == insensitive);
    EXPECT_TRUE(sensitive != insensitive);
    EXPECT_TRUE(insensitive == sensitive);
    EXPECT_FALSE(insensitive != sensitive);
    EXPECT_TRUE(insensitive == "abc");
    EXPECT_FALSE(sensitive == "ABC");
    EXPECT_TRUE("abc" == sensitive);
    EXPECT_FALSE("abd" == insensitive);

    // A String received by value compares without regard to case again.
    const String copy = sensitive;
    EXPECT_TRUE(copy == "ABC");
}

TEST(StringTest, Comparison)
{
    // sensitive and insensitive hold the expected CompareS and CompareI results, each -1, 0 or 1.
    // A String without a buffer equals a null text and sorts before "", the high byte sorts before
    // "a", and a negative n compares nothing and gives 0.
    struct
    {
        const char* own; // null: a String without a buffer
        const char* text;
        int n; // 0: the uncounted forms
        int sensitive;
        int insensitive;
    } const cases[] = {
        {"abc", "ABC", 0, 1, 0},   {"a", "B", 0, 1, 1},         {"B", "a", 0, -1, -1},
        {"abc", "ab", 0, 1, 1},    {"ab", "abc", 0, -1, -1},    {"abc", "abc", 0, 0, 0},
        {"\xC8", "a", 0, -1, -1},  {nullptr, nullptr, 0, 0, 0}, {nullptr, "", 0, -1, -1},
        {"", nullptr, 0, 1, 1},    {"abcd", "abcx", 3, 0, 0},   {"abcd", "ab", 3, 1, 1},
        {"ab", "abcd", 3, -1, -1}, {"ABCD", "abcx", 3, -1, 0},  {"abcd", "xyz", 0, -1, -1},
        {"abcd", "xyz", -1, 0, 0}, {nullptr, "x", 2, -1, -1},
    };
    for (const auto& c : cases)
    {
        const String s(c.own);
        const bool counted = c.n != 0;
        SCOPED_TRACE(std::string(c.own ? c.own : "(none)") + " vs " + (c.text ? c.text : "(null)") +
                     " n=" + std::to_string(c.n));
        EXPECT_EQ(c.sensitive, counted ? s.CompareS(c.text, c.n) : s.CompareS(c.text));
        EXPECT_EQ(c.insensitive, counted ? s.CompareI(c.text, c.n) : s.CompareI(c.text));
    }
}

TEST(StringTest, Search)
{
    const String abc("abcABCabc");
    const String none;
    // Find returns an offset into the whole text, or -1. An empty or null pattern, a start at the
    // length and a negative start all give -1; unlike the edits, the start is not clamped.
    // Find(lo, hi, start) looks for a byte within [lo, hi], and the two high-byte rows show that
    // range compared with bytes as signed values.
    struct
    {
        const char* what;
        int found;
        int expected;
    } const cases[] = {
        {"Find bc from 1", abc.Find("bc", 1), 1},
        {"Find bc from 2", abc.Find("bc", 2), 7},
        {"Find at end of text", abc.Find("abc", 6), 6},
        {"Find past end of text", abc.Find("bcd", 0), -1},
        {"Find empty", abc.Find("", 0), -1},
        {"Find null", abc.Find(static_cast<const char*>(nullptr), 0), -1},
        {"Find from length", abc.Find("c", abc.mLength), -1},
        {"Find from negative", abc.Find("a", -1), -1},
        {"Find in none", none.Find("a", 0), -1},
        {"FindI", abc.FindI("bca", 0), 1},
        {"FindI upper", abc.FindI("CAB", 0), 2},
        {"Find byte", abc.Find('B', 0), 4},
        {"FindI byte", abc.FindI('B', 2), 4},
        {"FindI byte folds", abc.FindI('c', 3), 5},
        {"Find byte missing", abc.Find('z', 0), -1},
        {"Find range", abc.Find('A', 'C', 0), 3},
        {"Find range from", abc.Find('b', 'c', 3), 7},
        {"Find range signed", String("a\xC8z").Find('\x80', 'a', 0), 0},
        {"Find range high", String("az\xC8").Find('\x80', '\x90', 0), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, c.found) << c.what;
}

TEST(StringTest, SubStrings)
{
    const String s("abcdef");
    // GetSubString clips [start, start + n) to the text, so (-2, 5) keeps offsets 0 to 2, "abc".
    // An empty range or one wholly outside the text gives no buffer. An n of 2147483647 from 2
    // still gives "cdef".
    struct
    {
        int start;
        int n;
        const char* expected; // null: a String without a buffer
    } const cases[] = {
        {-2, 5, "abc"},   {4, 10, "ef"},    {6, 1, nullptr},         {1, 0, nullptr},
        {-5, 3, nullptr}, {0, 6, "abcdef"}, {2, 2147483647, "cdef"},
    };
    for (const auto& c : cases)
    {
        const String sub = s.GetSubString(c.start, c.n);
        if (c.expected)
            EXPECT_STREQ(c.expected, Text(sub)) << c.start << "," << c.n;
        else
            EXPECT_EQ(nullptr, sub.mData) << c.start << "," << c.n;
    }
    // Substrings do not share s's buffer: its count stays 1.
    EXPECT_EQ(1, *s.mRefCount);
}

TEST(StringTest, Concatenation)
{
    String s("ab");
    s.mCaseSensitive = true;
    // A sum starts case-insensitive, whatever s's flag.
    const String joined = s + "cd";
    EXPECT_STREQ("abcd", Text(joined));
    EXPECT_FALSE(joined.mCaseSensitive);
    EXPECT_STREQ("abab", Text(s + s));
    EXPECT_STREQ("ab", Text(s + static_cast<const char*>(nullptr)));
    EXPECT_NE(nullptr, (String() + String()).mData);

    // + with a NUL byte appends it, giving length 3, while += with a NUL byte below leaves the
    // length at 2.
    const String withNul = s + '\0';
    EXPECT_EQ(3, withNul.mLength);
    EXPECT_EQ('\0', withNul.mData[2]);

    s += '\0';
    s += "";
    s += String();
    EXPECT_EQ(2, s.mLength);

    // Appending s to itself must clear the cursor and keep the flag.
    s.mCursor = s.mData;
    s += s;
    EXPECT_STREQ("abab", Text(s));
    EXPECT_EQ(nullptr, s.mCursor);
    EXPECT_TRUE(s.mCaseSensitive);

    // Concatenate(text, n) appends at most n bytes: 2 of "xyz", but all of a 1-byte text even when
    // 10 are asked for.
    s.Concatenate("xyz", 2);
    EXPECT_STREQ("ababxy", Text(s));
    s.Concatenate("q", 10);
    EXPECT_STREQ("ababxyq", Text(s));
    s.Concatenate(String("12345"), 3);
    EXPECT_STREQ("ababxyq123", Text(s));

    String none;
    // Even an empty append gives a bufferless String a buffer, while a null text, a count of 0 or
    // an empty String leave an existing buffer pointer as it was.
    none.Concatenate("", 5);
    EXPECT_NE(nullptr, none.mData);
    String untouched("k");
    char* before = untouched.mData;
    untouched.Concatenate(static_cast<const char*>(nullptr), 3);
    untouched.Concatenate("abc", 0);
    untouched.Concatenate(String(""), 3);
    EXPECT_EQ(before, untouched.mData);
}

TEST(StringTest, AppendingToASharedBufferLeavesTheOtherSharersAlone)
{
    // b's append has to copy first: afterwards each String holds its own buffer with a count of 1.
    String a("base");
    String b = a;
    b += "-more";
    EXPECT_STREQ("base", Text(a));
    EXPECT_STREQ("base-more", Text(b));
    EXPECT_EQ(1, *a.mRefCount);
    EXPECT_EQ(1, *b.mRefCount);
}

TEST(StringTest, IsNumber)
{
    // The table wants an optional sign, then digits with at most one point, at least one digit in
    // all and nothing else: no exponent and no blanks.
    struct
    {
        const char* text;
        bool number;
    } const cases[] = {
        {"12", true},  {"-3", true},     {"+1.5", true}, {"7.", true},
        {".5", true},  {"-.5", true},    {"10.", true},  {"", false},
        {"-", false},  {".", false},     {"1e5", false}, {"1 ", false},
        {" 1", false}, {"1.2.3", false}, {"+-1", false}, {nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.number, String(c.text).IsNumber()) << (c.text ? c.text : "(none)");
}
