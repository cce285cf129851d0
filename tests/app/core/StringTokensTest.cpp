// String tokens and parsing: the tokenizers, numbers, truth values, points and the list
// parsers that read level pieces, fonts and settings.
#include "core/String.h"

#include "core/Geometry.h"
#include "core/List.h"
#include "core/Random.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Text(const String& s)
{
    // Maps a missing buffer to "" so tokens compare as std::string.
    return s.mData ? s.mData : "";
}

// Every token of a text: the first call, then `more` continuation calls.
template <class First, class Next>
std::vector<std::string> Tokens(const char* text, int more, First first, Next next)
{
    // Every call runs on this one String, whose cursor carries the position from each token to the
    // next.
    String s(text);
    std::vector<std::string> tokens{Text(first(s))};
    for (int i = 0; i < more; ++i)
        tokens.push_back(Text(next(s)));
    return tokens;
}

// keep leaves the delimiter at the end of the token, as in "a,".
struct TokenCase
{
    const char* text;
    char delim;
    bool keep;
    std::vector<std::string> tokens;
};

TEST(StringTokens, SplitAtTheDelimiter)
{
    // A token runs to the next delimiter. An empty field between two delimiters gives "", and so
    // does every call past the end. A NUL delimiter takes the whole text.
    const TokenCase cases[] = {
        {"a,b", ',', false, {"a", "b", "", ""}},
        {"a,b", ',', true, {"a,", "b", "", ""}},
        {"a,b,,c", ',', false, {"a", "b", "", "c"}},
        {"", ',', false, {"", "", "", ""}},
        {"name=value=more", '=', false, {"name", "value", "more", ""}},
        {"rest of it", '\0', false, {"rest of it", "", "", ""}},
    };
    for (const TokenCase& c : cases)
    {
        auto tokens = Tokens(
            c.text, 3, [&](String& s) { return s.GetToken(c.delim, c.keep); },
            [&](String& s) { return s.GetNextToken(c.delim, c.keep); });
        EXPECT_EQ(c.tokens, tokens) << c.text;
    }
}

TEST(StringTokens, ANullCursorGivesNothing)
{
    // Appending clears the cursor, so the continuation call has no place to start: it returns ""
    // and the cursor stays null.
    String s("a,b");
    s += "c";
    EXPECT_EQ("", Text(s.GetNextToken(',')));
    EXPECT_EQ(nullptr, s.mCursor);
}

TEST(StringTokens, QuotesAndParenthesesHoldTheDelimiter)
{
    // CGetToken skips delimiters inside parentheses and inside either kind of quote, and a quote
    // of the other kind within a quoted part is plain text. A closing parenthesis with no opening
    // one keeps everything after it in the same token.
    const TokenCase cases[] = {
        {"f(a,b),\"x,y\",z", ',', false, {"f(a,b)", "\"x,y\"", "z", ""}},
        {"'a,b',c", ',', false, {"'a,b'", "c", "", ""}},
        {"x),y", ',', false, {"x),y", "", "", ""}},
        {"'it\"s',2", ',', true, {"'it\"s',", "2", "", ""}},
    };
    for (const TokenCase& c : cases)
    {
        auto tokens = Tokens(
            c.text, 3, [&](String& s) { return s.CGetToken(c.delim, c.keep); },
            [&](String& s) { return s.CGetNextToken(c.delim, c.keep); });
        EXPECT_EQ(c.tokens, tokens) << c.text;
    }
}

struct BracedCase
{
    const char* text;
    char open;
    char close;
    bool keep;
    std::vector<std::string> tokens;
};

TEST(StringTokens, BracedTokensMatchNestedBrackets)
{
    // A braced token is the text between an opening bracket and its matching close, with nested
    // pairs counted; keep returns the brackets too. An unclosed bracket gives "". When open and
    // close are the same quote, the " " between two quoted parts comes back as a token of its own.
    const BracedCase cases[] = {
        {"(1,2) (3,(4)) x", '(', ')', false, {"1,2", "3,(4)", ""}},
        {"a(b(c)d)e", '(', ')', false, {"b(c)d", "", ""}},
        {"a(b(c)d)e", '(', ')', true, {"(b(c)d)", "", ""}},
        {"a(b", '(', ')', false, {"", "", ""}},
        {"x(", '(', ')', false, {"", "", ""}},
        {"'x' 'y'", '\'', '\'', false, {"x", " ", "y"}},
    };
    for (const BracedCase& c : cases)
    {
        auto tokens = Tokens(
            c.text, 2, [&](String& s) { return s.GetBracedToken(c.open, c.close, c.keep); },
            [&](String& s) { return s.GetNextBracedToken(c.open, c.close, c.keep); });
        EXPECT_EQ(c.tokens, tokens) << c.text;
    }
}

struct NumberCase
{
    const char* text;
    int start;
    const char* number;
    int cursor; // offset after the number; -1 when no number is found
};

TEST(StringParsing, FindsNumbersWithTheirSignAndPoint)
{
    // GetNumber scans from start for an optional sign, digits and one point, and leaves the cursor
    // just past them: "-12.5" in "x=-12.5;" ends at 7. A sign before start is not taken, so "-5"
    // from 1 gives "5", and a second point ends the number.
    const NumberCase cases[] = {
        {"x=-12.5;", 0, "-12.5", 7}, {"v.25", 0, ".25", 4}, {"a-.5", 0, "-.5", 4},
        {"7.", 0, "7.", 2},          {"12 34", 2, "34", 5}, {"-5", 1, "5", 2},
        {"1.2.3", 0, "1.2", 3},      {"abc", 0, "", -1},    {"12", 2, "", -1},
        {"12", -1, "", -1},
    };
    for (const NumberCase& c : cases)
    {
        String s(c.text);
        EXPECT_EQ(c.number, Text(s.GetNumber(c.start))) << c.text << " from " << c.start;
        // With no number found, the cursor is not checked.
        if (c.cursor >= 0)
        {
            EXPECT_EQ(c.cursor, s.mCursor - s.mData) << c.text;
        }
    }
}

TEST(StringParsing, TruthValues)
{
    // Only whole words, case aside, count as true: the trailing blank makes "true " false.
    for (const char* yes : {"TRUE", "Yes", "oN", "1", "true"})
        EXPECT_TRUE(String(yes).ToBool()) << yes;
    for (const char* no : {"0", "no", "true ", "", "off", "2"})
        EXPECT_FALSE(String(no).ToBool()) << no;
    EXPECT_FALSE(String().ToBool());
}

TEST(StringParsing, RandomTruthValuesFollowTheSeededGenerator)
{
    // This word makes ToBool draw from gRand, so the same seed must repeat the 64 flips and
    // another seed should change them.
    const String coin("Random");
    auto flips = [&coin](int seed) {
        gRand.Seed(seed);
        std::string flips;
        for (int i = 0; i < 64; ++i)
            flips += coin.ToBool() ? 'T' : 'F';
        return flips;
    };
    std::string first = flips(11);
    EXPECT_EQ(flips(11), first) << "the same seed gives the same coin flips";
    EXPECT_NE(first.find('T'), std::string::npos) << first;
    EXPECT_NE(first.find('F'), std::string::npos) << first;
    EXPECT_NE(flips(12), first) << "another seed, other flips";
}

struct PointCase
{
    const char* text;
    float x;
    float y;
};

TEST(StringParsing, PointsTakeTheFirstTwoNumbers)
{
    // ToPoint takes the first two numbers it finds and skips other bytes; with fewer than two it
    // sets both to 0 rather than leaving the 99s.
    const PointCase cases[] = {
        {"12,-3.5", 12, -3.5f}, {"(5 6)", 5, 6}, {"abc", 0, 0}, {"3", 0, 0}, {"x1y2z3", 1, 2},
    };
    for (const PointCase& c : cases)
    {
        float x = 99;
        float y = 99;
        String(c.text).ToPoint(x, y);
        EXPECT_EQ(c.x, x) << c.text;
        EXPECT_EQ(c.y, y) << c.text;
    }
}

// Takes the elements of a parsed list and deletes them, as the parsers' callers do.
template <class T>
std::vector<T> Drain(List& list)
{
    // The list holds heap elements its caller owns: each is copied out and deleted, and the list
    // is then cleared so it keeps no dangling pointers.
    std::vector<T> values;
    for (int i = 0; i < list.mCount; ++i)
    {
        T* value = static_cast<T*>(list.Fetch(i));
        values.push_back(*value);
        delete value;
    }
    list.Clear();
    return values;
}

TEST(StringLists, PointGroups)
{
    struct Case
    {
        const char* text;
        std::vector<std::pair<float, float>> points;
    };
    // Each parenthesised group gives one point. An empty group gives none, and a group with one
    // number gets a y of 0.
    const Case cases[] = {
        {"(1,2),(3.5,-4)", {{1, 2}, {3.5f, -4}}},
        {"(1,2)()(3,4)", {{1, 2}}},
        {"(7)", {{7, 0}}},
        {"(100.000000,200.500000) (3,4)", {{100, 200.5f}, {3, 4}}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        List list;
        String(c.text).CParseToPointList(list);
        std::vector<std::pair<float, float>> points;
        for (const Point& p : Drain<Point>(list))
            points.emplace_back(p.mX, p.mY);
        EXPECT_EQ(c.points, points) << c.text;
    }
}

TEST(StringLists, RectGroups)
{
    List list;
    // The first number goes to mX and the fourth to mHeight; (5,6) fills only the first two
    // fields.
    String("(1,2,3,4) (5,6)").CParseToRectList(list);
    std::vector<Rect> rects = Drain<Rect>(list);
    ASSERT_EQ(2u, rects.size());
    EXPECT_EQ(4, rects[0].mHeight);
    EXPECT_EQ(5, rects[1].mX);
    EXPECT_EQ(0, rects[1].mWidth) << "missing numbers are 0";
}

TEST(StringLists, IntItems)
{
    struct Case
    {
        const char* text;
        std::vector<int> values;
    };
    // An empty item ends the list, so the 3 in "1,2,,3" is never read, while a blank item reads as
    // 0.
    const Case cases[] = {
        {"1, 2,\t-3", {1, 2, -3}},
        {"1,2,,3", {1, 2}},
        {" ,5", {0, 5}},
        {"", {}},
    };
    for (const Case& c : cases)
    {
        List list;
        String(c.text).CParseToIntList(list);
        EXPECT_EQ(c.values, Drain<int>(list)) << c.text;
    }
}

TEST(StringParsing, IntegersReadAsAtoiDoesAndStopAtTheEndsOfTheRange)
{
    struct Case
    {
        const char* text;
        int value;
    };
    // ParseInt skips leading blanks, takes one sign and stops at the first non-digit. Values past
    // the int range stop at INT_MAX or INT_MIN instead of wrapping.
    const Case cases[] = {
        {" -7days", -7},
        {"+12", 12},
        {"x12", 0},
        {"", 0},
        {nullptr, 0},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"-2147483649", -2147483647 - 1},
        {"-99999999999999999999999", -2147483647 - 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, ParseInt(c.text)) << (c.text ? c.text : "null");
    List list;
    // The list parser clamps the same way, so 4294967296 becomes 2147483647.
    String("5,4294967296").CParseToIntList(list);
    EXPECT_EQ((std::vector<int>{5, 2147483647}), Drain<int>(list));
}

TEST(StringLists, QuotedCharItems)
{
    struct Case
    {
        const char* text;
        std::vector<char> values;
    };
    // Each item is one quoted byte, in either kind of quote; an unquoted item or empty quotes give
    // 0.
    const Case cases[] = {
        {"'a', 'b',\"c\"", {'a', 'b', 'c'}},
        {"',',x", {',', 0}},
        {"'',' '", {0, ' '}},
    };
    for (const Case& c : cases)
    {
        List list;
        String(c.text).CParseToCharList(list);
        EXPECT_EQ(c.values, Drain<char>(list)) << c.text;
    }
}

} // namespace
