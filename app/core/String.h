// String: the framework's one text type. A byte string whose buffer is shared by
// copies through a reference count and copied before it is changed, so passing and
// returning Strings by value costs no copy of the text.
#pragma once

#include <atomic>

#include "core/Format.h"

class List;

class String
{
public:
    // ---- Storage and lifecycle ----
    String() = default;
    String(const char* text);
    String(const String& other)
        : mData(other.mData), mRefCount(other.mRefCount), mLength(other.mLength)
    {
        // The case flag belongs to the object, never to its text, so a copy starts clear.
        if (mRefCount)
            mRefCount->fetch_add(1, std::memory_order_relaxed);
    }
    // Derived classes override the scramble, so they must be destroyable as a String.
    virtual ~String() { Release(); }

    String& operator=(const String& other);
    String& operator=(const char* text);

    // The text view is never null: a String without a buffer is given an empty one.
    operator char*()
    {
        if (!mData)
            Install(NewBuffer(0), 0);
        return mData;
    }
    operator const char*() const { return mData ? mData : ""; }

    // ---- Comparison: signed bytes; the I forms fold A-Z to a-z ----
    int CompareS(const char* text) const;
    int CompareI(const char* text) const;
    int CompareS(const char* text, int n) const;
    int CompareI(const char* text, int n) const;

    // Only the left operand's case flag decides how these compare.
    bool operator==(const char* text) const
    {
        return (mCaseSensitive ? CompareS(text) : CompareI(text)) == 0;
    }
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator==(const String& other) const { return *this == other.mData; }
    bool operator!=(const String& other) const { return !(*this == other.mData); }

    // ---- Search: an index into the text, or -1 ----
    int Find(const char* sub, int start = 0) const;
    int Find(char c, int start = 0) const;
    int Find(char lo, char hi, int start = 0) const;
    int FindI(const char* sub, int start = 0) const;
    int FindI(char c, int start = 0) const;

    // ---- New Strings built from this one ----
    String GetSubString(int start, int n) const;
    String operator+(const char* text) const;
    String operator+(const String& other) const;
    String operator+(char c) const;

    // ---- Appending in place ----
    String& operator+=(char c);
    String& operator+=(const char* text);
    String& operator+=(const String& other);
    void Concatenate(const char* text, int n);
    void Concatenate(const String& other, int n);

    bool IsNumber() const;

    // ---- Editing (StringEdit.cpp) ----
    // Positions are clipped into 0..mLength. Changes of length build a new buffer and
    // clear the cursor; changes in place copy a shared buffer first and keep the
    // cursor's offset. An edit with nothing to do leaves the String untouched.
    void Insert(char c, int count, int pos);
    void Insert(char c, int pos);
    void Insert(const char* text, int pos);
    void Insert(const char* text, int pos, int n);
    void Insert(const String& other, int pos, int n);
    void Insert(const String& other, int pos);
    void Write(char c, int pos);
    void Write(char c, int count, int pos);
    void Write(const char* text, int pos, int n);
    void Write(const String& other, int pos, int n);
    void Write(const char* text, int pos);
    void Write(const String& other, int pos);
    void Delete(int start, int n);
    void Delete(int n);
    void Delete(const char* sub);
    void Remove(const char* set);
    void Filter(const char* set);
    void Replace(const char* from, const char* to);
    void Replace(char a, char b);
    void RemoveLeadingSpaces();
    void RemoveTrailingSpaces();
    void Size(int n);
    void Lowercase();
    void Uppercase();
    void Reverse();
    // A keyed byte scramble that undoes itself; derived classes may override the
    // String-keyed forms with a scheme of their own.
    void Encrypt(const char* key);
    void Decrypt(const char* key);
    virtual void Encrypt(const String& key);
    virtual void Decrypt(const String& key);

    static unsigned int GetHash(const char* text, int n, int m);
    static unsigned int GetHashI(const char* text, int n, int m);
    static unsigned int GetHash(const char* text, int m);
    static unsigned int GetHashI(const char* text, int m);
    unsigned int GetHash(int m) const;
    unsigned int GetHashI(int m) const;

    String GetLongestCommonSubsequence(const String& other) const;
    float PercentSimilar(const String& other) const;

    // ---- Tokens and parsing (StringTokens.cpp) ----
    // The token readers share mCursor: the Get forms start at the beginning of the text,
    // the GetNext forms continue where the last read stopped. `keep` includes the
    // delimiter, or both brackets, in the result. The text itself never changes.
    String GetToken(char delim, bool keep = false);
    String GetNextToken(char delim, bool keep = false);
    // As GetToken, but a delimiter inside quotes or parentheses does not end the token.
    String CGetToken(char delim, bool keep = false);
    String CGetNextToken(char delim, bool keep = false);
    // The text enclosed by `open` and its matching `close`.
    String GetBracedToken(char open, char close, bool keep = false);
    String GetNextBracedToken(char open, char close, bool keep = false);
    // The first number at or after `start` ("-12.5", ".25", "7."); moves the cursor past it.
    String GetNumber(int start);
    // "true", "yes", "on" or "1" in any case; "random" flips a coin.
    bool ToBool() const;
    // The first two numbers of the text, or 0 and 0 when there are not two.
    void ToPoint(float& x, float& y) const;
    // Append new objects, which the caller deletes: a Point for every "(x,y)" group, a
    // Rect for every "(x,y,w,h)" group, an int for every ','-separated number, a char
    // for every ','-separated quoted character. An empty group or item ends the list.
    void CParseToPointList(List& out);
    void CParseToRectList(List& out);
    void CParseToIntList(List& out);
    void CParseToCharList(List& out);

    // ---- Formatting (Format.cpp) ----
    template <typename... Args>
    void sprintf(const char* format, const Args&... args);
    void Format(const char* format, FormatArgList& args);
    String ProcessSpecifier(const char* spec, int& used, FormatArgList& args);
    void ParseLong(long long value, unsigned int flags);
    void ParseChar(const char* text, unsigned int flags);
    // The flag word carries no conversion character, so the floating-point style
    // ('e', 'f', 'g', 'E', 'F' or 'G') is passed beside it.
    void ParseDouble(double value, unsigned int flags, char conversion = 'f');
    void URLEncode();

    // ---- Fields ----
    char* mData = nullptr;   // NUL-terminated text; null when there is no buffer
    char* mCursor = nullptr; // token cursor inside mData, or null
    // Shared by every String using mData; null exactly when mData is. Atomic because the
    // loader thread and the main thread may each hold a copy of one text; one String
    // object itself still belongs to one thread at a time.
    std::atomic<int>* mRefCount = nullptr;
    int mLength = 0; // text bytes, not counting the NUL
    bool mCaseSensitive = false;

private:
    static char* NewBuffer(int length);
    // Releases the current buffer and takes a freshly built one with a count of 1.
    void Install(char* buffer, int length);
    void Release();
    // Gives this String a buffer of its own before a change in place.
    void MakePrivate();
    // Replaces `removed` bytes at `pos` by `n` bytes; a rebuilding change.
    void Splice(int pos, int removed, const char* bytes, int n);
    void ReplaceAll(const char* pattern, const char* replacement);
    void Scramble(const char* key);
    int ClipPosition(int pos) const;
    String Joined(const char* bytes, int n) const;
    void Append(const char* bytes, int n);
};

bool operator==(const char* text, const String& s);
bool operator!=(const char* text, const String& s);

template <typename... Args>
void String::sprintf(const char* format, const Args&... args)
{
    const FormatArg list[] = {FormatArg::From(args)..., FormatArg()};
    FormatArgList cursor(list, sizeof...(Args));
    Format(format, cursor);
}

// A new String holding the formatted text.
template <typename... Args>
String Sprintf(const char* format, const Args&... args)
{
    String result;
    result.sprintf(format, args...);
    return result;
}

// ---- Formatting helpers (Format.cpp) ----
String IntToString(int n, bool commas);
String SuperscriptNumber(int n);
String FormatTime(int hour, int minute);
String FormatDate(int month, int day, int year);

// ---- Number reading (StringTokens.cpp) ----
// The C library's atoi reading (leading blanks, a sign, the digits up to the first other
// byte, 0 when there are none), but a number beyond an int's range gives the nearest end
// of the range instead of undefined behaviour: settings and data files may be damaged.
int ParseInt(const char* text);
