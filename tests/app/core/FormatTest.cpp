// The framework's printf-style formatter: flags, bases, grouping, the tagged
// arguments that keep mismatched calls harmless, and the helpers built on it.
#include "core/String.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

namespace {
// Holds the format text, which is used only in the failure message, next to the String already
// produced by formatting it and the text expected.
struct Case
{
    const char* format;
    String actual;
    const char* expected;
};

// Takes the array by reference so that N is deduced. The cast uses String's conversion to const
// char* to get the text that is compared.
template <size_t N>
void ExpectAll(const Case (&cases)[N])
{
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, static_cast<const char*>(c.actual))
            << "format \"" << c.format << "\"";
}

enum Colour
{
    kRed,
    kGreen,
    kBlue
};
} // namespace

TEST(FormatTest, ConversionsFlagsAndLayout)
{
    // A width of 300 comes out as 43 spaces and the digit, 44 characters in all, not 300.
    const std::string widthActsAs44 = std::string(43, ' ') + "1";
    // Some results differ from the C library. An unknown conversion prints its own letter, and a
    // trailing '%' is dropped. With ',' grouping the zero flag is ignored, and grouping applies
    // only to decimal output. "%x" of -1 prints "-1", while "%ux" and "%^d" read the value as
    // 32-bit unsigned. "%ld" takes 'l' as the 64-bit conversion and prints the 'd' as a literal. A
    // string ignores its precision and zero flag, and an empty or null string gets no padding.
    const Case cases[] = {
        {"Update: %d%%", Sprintf("Update: %d%%", 5), "Update: 5%"},
        {"abc%", Sprintf("abc%"), "abc"},
        {"%q", Sprintf("%q", 9), "q"},
        {"%5q", Sprintf("%5q"), "q"},
        {"%.7d", Sprintf("%.7d", 1234), "0001234"},
        {"%.2d", Sprintf("%.2d", 5), "05"},
        {"%5d", Sprintf("%5d", -42), "  -42"},
        {"%-5d|", Sprintf("%-5d|", 42), "42   |"},
        {"%05d", Sprintf("%05d", -42), "-0042"},
        {"%-05d|", Sprintf("%-05d|", 42), "42   |"},
        {"%+d", Sprintf("%+d", 7), "+7"},
        {"% d", Sprintf("% d", 7), " 7"},
        {"%i %D %I", Sprintf("%i %D %I", 1, 2, 3), "1 2 3"},
        {"%d INT_MIN", Sprintf("%d", INT_MIN), "-2147483648"},
        {"%,d", Sprintf("%,d", 1234567), "1,234,567"},
        {"%,d small", Sprintf("%,d", 123), "123"},
        {"%,d 6 digits", Sprintf("%,d", 123456), "123,456"},
        {"%,10d", Sprintf("%,10d", -1234567), "-1,234,567"},
        {"%,05d", Sprintf("%,05d", 123456), "123456"},
        {"%,.8d", Sprintf("%,.8d", 1234567), "01234567"},
        {"%,x", Sprintf("%,x", 0x123456), "123456"},
        {"%x", Sprintf("%x", 255), "ff"},
        {"%X", Sprintf("%X", 255), "FF"},
        {"%#x", Sprintf("%#x", 255), "0xff"},
        {"%#X", Sprintf("%#X", 255), "0xFF"},
        {"%#6x", Sprintf("%#6x", 255), "  0xff"},
        {"%#06x", Sprintf("%#06x", 255), "0x00ff"},
        {"%#o", Sprintf("%#o", 8), "010"},
        {"%b", Sprintf("%b", 5), "101"},
        {"%x of -1", Sprintf("%x", -1), "-1"},
        {"%ux of -1", Sprintf("%ux", -1), "ffffffff"},
        {"%ud of -1", Sprintf("%ud", -1), "4294967295"},
        {"%^d of -1", Sprintf("%^d", -1), "4294967295"},
        {"%p of -1", Sprintf("%p", -1), "FFFFFFFF"},
        {"%u at end", Sprintf("x%u"), "x"},
        {"%*d", Sprintf("%*d", 4, 7), "   7"},
        {"%.*d", Sprintf("%.*d", 3, 7), "007"},
        {"%300d", Sprintf("%300d", 1), widthActsAs44.c_str()},
        {"%5s", Sprintf("%5s", "ab"), "   ab"},
        {"%-5s|", Sprintf("%-5s|", "ab"), "ab   |"},
        {"%05.1s", Sprintf("%05.1s", "abc"), "  abc"},
        {"%5s empty", Sprintf("%5s", ""), ""},
        {"%5s null", Sprintf("%5s", static_cast<const char*>(nullptr)), ""},
        {"%ld", Sprintf("%ld", 5LL), "5d"},
        {"%c", Sprintf("%c", 65), "A"},
        {"%3c", Sprintf("%3c|", 'z'), "  z|"},
        {"(%f,%f)", Sprintf("(%f,%f)", 1.5, -2), "(1.500000,-2.000000)"},
        {"%.2e", Sprintf("%.2e", 12345.678), "1.23e+04"},
        {"%+08.3f", Sprintf("%+08.3f", 3.14159), "+003.142"},
        {"%G", Sprintf("%G", 0.000012), "1.2E-05"},
        {"%.f", Sprintf("%.f", 2.5), "2"},
        {"%5%d", Sprintf("%5%d", 3), "3"},
    };
    // EXPECT_STREQ does not stop the test, so every mismatching format is reported by its text in
    // a single run.
    ExpectAll(cases);
}

TEST(FormatTest, SixtyFourBitConversionPrintsTheWholeValue)
{
    // "%l" prints a 64-bit value. An int argument is widened with its sign (-3 stays -3), and
    // "%ul" reads -1 as 2^64 - 1.
    const Case cases[] = {
        {"%l 2^40", Sprintf("%l", 1LL << 40), "1099511627776"},
        {"%l INT64_MAX", Sprintf("%l", INT64_MAX), "9223372036854775807"},
        {"%l INT64_MIN", Sprintf("%l", INT64_MIN), "-9223372036854775808"},
        {"%,l", Sprintf("%,l", -5000000000LL), "-5,000,000,000"},
        {"%ul of -1", Sprintf("%ul", -1LL), "18446744073709551615"},
        {"%uX of 40 bits", Sprintf("%uX", static_cast<uint64_t>(0xFFFFFFFFFFull)), "FFFFFFFFFF"},
        {"%l of an int", Sprintf("%l", -3), "-3"},
    };
    ExpectAll(cases);
}

TEST(FormatTest, ArgumentsConvertByTheirOwnType)
{
    const String name("zub");
    const std::string text("std");
    // Each argument is converted by its own C++ type. bool prints 1 or 0, char prints its code,
    // unsigned and size_t keep their full size, and a double for "%d" is truncated (7.9 gives 7).
    // Text for "%d" gives 0. A missing argument prints 0, nothing, or 0.000000 depending on the
    // conversion, and surplus arguments are ignored.
    const Case cases[] = {
        {"String for %s", Sprintf("<%s>", name), "<zub>"},
        {"buffer-less String", Sprintf("<%s>", String()), "<>"},
        {"std::string", Sprintf("%s", text), "std"},
        {"char array", Sprintf("%s", "lit"), "lit"},
        {"enum", Sprintf("%d", kBlue), "2"},
        {"bool", Sprintf("%d%d", true, false), "10"},
        {"char as number", Sprintf("%d", 'A'), "65"},
        {"unsigned keeps magnitude", Sprintf("%d", 3000000000u), "3000000000"},
        {"size_t", Sprintf("%d", static_cast<size_t>(1) << 33), "8589934592"},
        {"float", Sprintf("%.1f", 2.25f), "2.2"},
        {"int for %f", Sprintf("%.1f", 3), "3.0"},
        {"double for %d", Sprintf("%d", 7.9), "7"},
        {"int for %s", Sprintf("%s", 42), "42"},
        {"double for %s", Sprintf("%s", 0.5), "0.5"},
        {"text for %d", Sprintf("%d", "12"), "0"},
        {"missing for %d and %s", Sprintf("[%d|%s|%f]"), "[0||0.000000]"},
        {"surplus ignored", Sprintf("%d", 1, 2), "1"},
    };
    ExpectAll(cases);
}

TEST(FormatTest, SprintfFillsTheReceiverKeepingItsFlag)
{
    String s("Name");
    s.mCaseSensitive = true;
    // The result contains "Name", so the receiver's old text is read as an argument before the
    // receiver is overwritten. Its case flag survives, and its cursor is cleared.
    s.sprintf("%s/config.cfg", s); // the receiver's own text as an argument
    EXPECT_STREQ("Name/config.cfg", static_cast<const char*>(s));
    EXPECT_TRUE(s.mCaseSensitive);
    EXPECT_EQ(nullptr, s.mCursor);

    // A null format leaves no buffer at all. An empty format allocates a zero-length buffer, so
    // the two stay distinguishable through mData.
    s.sprintf(nullptr);
    EXPECT_EQ(nullptr, s.mData);
    s.sprintf("");
    ASSERT_NE(nullptr, s.mData);
    EXPECT_EQ(0, s.mLength);
}

TEST(FormatTest, Helpers)
{
    const Case cases[] = {
        {"IntToString grouped", IntToString(-1234, true), "-1,234"},
        {"IntToString plain", IntToString(-1234, false), "-1234"},
        {"0", SuperscriptNumber(0), "0th"},
        {"1", SuperscriptNumber(1), "1st"},
        {"2", SuperscriptNumber(2), "2nd"},
        {"3", SuperscriptNumber(3), "3rd"},
        {"11", SuperscriptNumber(11), "11th"},
        {"22", SuperscriptNumber(22), "22nd"},
        {"103", SuperscriptNumber(103), "103rd"},
        {"112", SuperscriptNumber(112), "112th"},
        {"-1", SuperscriptNumber(-1), "4294967295th"},
        {"0:07", FormatTime(0, 7), "12:07am"},
        {"12:30", FormatTime(12, 30), "12:30pm"},
        {"15:05", FormatTime(15, 5), "3:05pm"},
        {"11:59", FormatTime(11, 59), "11:59am"},
        {"3/3/2008", FormatDate(3, 3, 2008), "March 3rd, 2008"},
        {"14/1/99", FormatDate(14, 1, 99), "??? 1st, 0099"},
        {"-4/2/2000", FormatDate(-4, 2, 2000), "??? 2nd, 2000"},
    };
    ExpectAll(cases);
}

TEST(FormatTest, CurrentTimeAndDateHaveTheirShape)
{
    // Arguments of -1 ask for the current time and date. Only the shape is checked because the
    // values change. Find returns -1 when the text is absent, and neither marker can sit at index
    // 0.
    const String time = FormatTime(-1, -1);
    EXPECT_TRUE(time.Find("am") > 0 || time.Find("pm") > 0) << time.mData;
    const String date = FormatDate(-1, -1, -1);
    EXPECT_GT(date.Find(", "), 0) << date.mData;
    EXPECT_EQ(-1, date.Find("???")) << date.mData;
}

TEST(FormatTest, UrlEncodeEscapesReservedBytesOnly)
{
    struct
    {
        const char* text;
        const char* expected;
    } const cases[] = {
        {"a b&c", "a%20b%26c"},
        {"$&+,/:;=?@<>#%{}|\\^~[]\"`",
         "%24%26%2b%2c%2f%3a%3b%3d%3f%40%3c%3e%23%25%7b%7d%7c%5c%5e%7e%5b%5d%22%60"},
        {"plain-_.!*'()\xC8", "plain-_.!*'()\xC8"},
        {"", ""},
    };
    // Each listed reserved byte becomes '%' plus two lowercase hex digits. Letters, the marks
    // "-_.!*'()", bytes above 0x7F and the empty string pass through unchanged.
    for (const auto& c : cases)
    {
        String s(c.text);
        s.URLEncode();
        EXPECT_STREQ(c.expected, static_cast<const char*>(s)) << c.text;
    }
}
