// String tokens and parsing: the readers behind the settings store, the profile list, the
// font and sprite-bundle descriptions and the level pieces' point lists.
#include "core/String.h"

#include "core/Geometry.h"
#include "core/List.h"
#include "core/Random.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A String holding the n bytes at `bytes` (none for n < 1).
String Bytes(const char* bytes, int n)
{
    String result;
    result.Concatenate(bytes, n);
    return result;
}

// Takes one number for ToPoint: skips to a digit, '-' or '.', then an optional '-' and
// the digits and '.' that follow.
std::string TakeNumber(const char*& p)
{
    while (*p && !IsDigit(*p) && *p != '-' && *p != '.')
        ++p;
    std::string number;
    if (*p == '-')
        number += *p++;
    while (IsDigit(*p) || *p == '.')
        number += *p++;
    return number;
}

// The leading bytes that RemoveLeadingSpaces drops: blanks, control bytes and every
// byte from 128 up.
const char* SkipLeadingSpaces(const char* text)
{
    while (*text && static_cast<signed char>(*text) < 33)
        ++text;
    return text;
}

// For the GetNext token readers: true when no text is left to read (no cursor, or the
// cursor at the text's end, from where it steps on up to just past the NUL).
bool TokensExhausted(char*& cursor, char* data, int length)
{
    if (!cursor)
        return true;
    if (cursor - data < length)
        return false;
    if (cursor < data + length + 1)
        ++cursor;
    return true;
}

float TokenValue(const String& token)
{
    return static_cast<float>(atof(token));
}

} // namespace

String String::GetToken(char delim, bool keep)
{
    mCursor = mData;
    return GetNextToken(delim, keep);
}

String String::GetNextToken(char delim, bool keep)
{
    if (TokensExhausted(mCursor, mData, mLength))
        return String();
    char* stop = mCursor;
    while (*stop && *stop != delim)
        ++stop;
    int length = static_cast<int>(stop - mCursor) + (keep && *stop ? 1 : 0);
    String token = Bytes(mCursor, length);
    mCursor = stop + 1;
    return token;
}

String String::CGetToken(char delim, bool keep)
{
    mCursor = mData;
    return CGetNextToken(delim, keep);
}

String String::CGetNextToken(char delim, bool keep)
{
    if (!mCursor || mCursor - mData >= static_cast<long>(strlen(mData)))
        return String();
    bool inSingle = false;
    bool inDouble = false;
    int depth = 0;
    char* stop = mCursor;
    for (; *stop; ++stop)
    {
        char c = *stop;
        if (c == '\'' && !inDouble)
            inSingle = !inSingle;
        else if (c == '"' && !inSingle)
            inDouble = !inDouble;
        else if (!inSingle && !inDouble && c == '(')
            ++depth;
        else if (!inSingle && !inDouble && c == ')')
            --depth;
        if (c == delim && !inSingle && !inDouble && depth == 0)
            break;
    }
    int length = static_cast<int>(stop - mCursor) + (keep && *stop ? 1 : 0);
    String token = Bytes(mCursor, length);
    mCursor = stop + 1;
    return token;
}

String String::GetBracedToken(char open, char close, bool keep)
{
    mCursor = mData;
    return GetNextBracedToken(open, close, keep);
}

String String::GetNextBracedToken(char open, char close, bool keep)
{
    if (TokensExhausted(mCursor, mData, mLength))
        return String();
    char* start = mCursor;
    while (*start && *start != open)
        ++start;
    char* stop = *start ? start + 1 : start;
    for (int depth = 1; *stop; ++stop)
    {
        if (open == close)
            depth = *stop == close ? 0 : depth;
        else if (*stop == open)
            ++depth;
        else if (*stop == close)
            --depth;
        if (depth == 0)
            break;
    }
    if (!*start || !*stop)
    {
        mCursor = mData + mLength + 1;
        return String();
    }
    String token = keep ? Bytes(start, static_cast<int>(stop - start) + 1)
                        : Bytes(start + 1, static_cast<int>(stop - start) - 1);
    mCursor = stop;
    return token;
}

String String::GetNumber(int start)
{
    if (!mData || start < 0 || start >= mLength)
        return String();
    int digit = start;
    while (digit < mLength && !IsDigit(mData[digit]))
        ++digit;
    if (digit >= mLength)
        return String();
    int begin = digit;
    bool fraction = false;
    if (digit - 1 >= start && (mData[digit - 1] == '+' || mData[digit - 1] == '-'))
        begin = digit - 1;
    else if (digit - 1 >= start && mData[digit - 1] == '.')
    {
        fraction = true;
        begin = digit - 1;
        if (digit - 2 >= start && (mData[digit - 2] == '+' || mData[digit - 2] == '-'))
            begin = digit - 2;
    }
    int end = digit;
    while (end < mLength && IsDigit(mData[end]))
        ++end;
    if (!fraction && end < mLength && mData[end] == '.')
    {
        ++end;
        while (end < mLength && IsDigit(mData[end]))
            ++end;
    }
    mCursor = mData + end;
    return GetSubString(begin, end - begin);
}

bool String::ToBool() const
{
    if (!mData)
        return false;
    for (const char* yes : {"true", "yes", "on", "1"})
        if (CompareI(yes) == 0)
            return true;
    // A coin flip from the program's own generator, so that a level piece that reads one
    // comes out the same in every game started from the same seed.
    if (CompareI("random") == 0)
        return gRand.Get(2) == 0;
    return false;
}

void String::ToPoint(float& x, float& y) const
{
    x = 0;
    y = 0;
    const char* p = *this;
    std::string first = TakeNumber(p);
    std::string second = TakeNumber(p);
    if (first.empty() || second.empty())
        return;
    x = static_cast<float>(atof(first.c_str()));
    y = static_cast<float>(atof(second.c_str()));
}

void String::CParseToPointList(List& out)
{
    for (String group = GetBracedToken('(', ')'); group.mLength > 0;
         group = GetNextBracedToken('(', ')'))
    {
        float x = TokenValue(group.GetToken(','));
        float y = TokenValue(group.GetNextToken(','));
        out.Append(new Point(x, y));
    }
}

void String::CParseToRectList(List& out)
{
    for (String group = GetBracedToken('(', ')'); group.mLength > 0;
         group = GetNextBracedToken('(', ')'))
    {
        float x = TokenValue(group.GetToken(','));
        float y = TokenValue(group.GetNextToken(','));
        float width = TokenValue(group.GetNextToken(','));
        float height = TokenValue(group.GetNextToken(','));
        out.Append(new Rect(x, y, width, height));
    }
}

void String::CParseToIntList(List& out)
{
    for (String item = CGetToken(','); item.mLength > 0; item = CGetNextToken(','))
        out.Append(new int(ParseInt(SkipLeadingSpaces(item))));
}

void String::CParseToCharList(List& out)
{
    for (String item = CGetToken(','); item.mLength > 0; item = CGetNextToken(','))
    {
        String quoted = SkipLeadingSpaces(item);
        char quote = quoted.mLength > 0 ? quoted.mData[0] : 0;
        String inside = quoted.GetBracedToken(quote, quote);
        out.Append(new char(inside.mLength > 0 ? inside.mData[0] : 0));
    }
}

int ParseInt(const char* text)
{
    if (!text)
        return 0;
    // strtol saturates at the ends of a long; an int's range is narrower still.
    long value = std::strtol(text, nullptr, 10);
    return static_cast<int>(std::clamp<long>(value, INT_MIN, INT_MAX));
}
