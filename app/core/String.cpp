// String storage, sharing, comparison, search, substrings and concatenation.
#include "core/String.h"

#include <algorithm>
#include <cstring>

namespace {
char FoldCase(char c)
{
    // Only ASCII A-Z fold. Every other byte, including those at 128 and above, stays as it is.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Compares two NUL-terminated texts byte by byte as signed chars, looking at no more
// than `limit` bytes when it is not negative. When folding, bytes are compared folded,
// but the order at the first difference comes from the bytes as they stand.
int CompareBytes(const char* a, const char* b, int limit, bool fold)
{
    // A negative limit means no limit, so the loop ends only at a difference or at the shared NUL.
    for (int i = 0; limit < 0 || i < limit; ++i)
    {
        const char ca = a[i];
        const char cb = b[i];
        const bool same = fold ? FoldCase(ca) == FoldCase(cb) : ca == cb;
        if (!same)
            return static_cast<signed char>(ca) > static_cast<signed char>(cb) ? 1 : -1;
        if (ca == 0)
            return 0;
    }
    return 0;
}

// The shared null rules of every comparison; returns false when they settle it.
bool BothHaveText(const char* own, const char* text, int& result)
{
    if (own && text)
        return true;
    // A null text sorts below any text, even an empty one, and two nulls are equal. So a String
    // with no buffer compares below "".
    result = own ? 1 : (text ? -1 : 0);
    return false;
}

bool MatchesAt(const char* data, int length, int at, const char* sub, bool fold)
{
    for (int j = 0; sub[j]; ++j)
    {
        // A match may not run past length, even when the buffer goes on.
        if (at + j >= length)
            return false;
        const bool same =
            fold ? FoldCase(data[at + j]) == FoldCase(sub[j]) : data[at + j] == sub[j];
        if (!same)
            return false;
    }
    return true;
}

int FindText(const char* data, int length, const char* sub, int start, bool fold)
{
    // A null or empty pattern, or a start outside the text, finds nothing.
    if (!sub || !*sub || start < 0 || start >= length)
        return -1;
    for (int i = start; i < length; ++i)
        if (MatchesAt(data, length, i, sub, fold))
            return i;
    return -1;
}

int FindByte(const char* data, int length, char c, int start, bool fold)
{
    if (start < 0 || start >= length)
        return -1;
    const char want = fold ? FoldCase(c) : c;
    for (int i = start; i < length; ++i)
        if ((fold ? FoldCase(data[i]) : data[i]) == want)
            return i;
    return -1;
}
} // namespace

String::String(const char* text)
{
    // A null text leaves the String without a buffer, unlike "", which gets an empty one.
    if (!text)
        return;
    const int length = static_cast<int>(std::strlen(text));
    char* buffer = NewBuffer(length);
    std::memcpy(buffer, text, length);
    Install(buffer, length);
}

String& String::operator=(const String& other)
{
    if (this == &other)
        return *this;
    // The count is raised before Release, so when both already share the buffer it never reaches
    // zero in between.
    if (other.mRefCount)
        other.mRefCount->fetch_add(1, std::memory_order_relaxed);
    Release();
    mData = other.mData;
    mRefCount = other.mRefCount;
    mLength = other.mLength;
    return *this;
}

String& String::operator=(const char* text)
{
    // Copy first: the text may point into our own buffer.
    String copy(text);
    *this = copy;
    return *this;
}

char* String::NewBuffer(int length)
{
    // Every buffer has one byte more than its length, for the closing NUL.
    char* buffer = new char[length + 1];
    buffer[length] = 0;
    return buffer;
}

void String::Install(char* buffer, int length)
{
    Release();
    mData = buffer;
    // A fresh buffer always starts with its own count of 1.
    mRefCount = new std::atomic<int>(1);
    mLength = length;
}

void String::Release()
{
    // The last holder frees the buffer, after every other holder's last use of it.
    if (mRefCount && mRefCount->fetch_sub(1, std::memory_order_acq_rel) == 1)
    {
        delete[] mData;
        delete mRefCount;
    }
    mData = nullptr;
    mRefCount = nullptr;
    // Dropping the buffer also clears the token cursor, so any change through assignment restarts
    // token reading.
    mCursor = nullptr;
    mLength = 0;
}

int String::CompareS(const char* text) const
{
    int result;
    return BothHaveText(mData, text, result) ? CompareBytes(mData, text, -1, false) : result;
}

int String::CompareI(const char* text) const
{
    int result;
    return BothHaveText(mData, text, result) ? CompareBytes(mData, text, -1, true) : result;
}

int String::CompareS(const char* text, int n) const
{
    // A non-positive count compares nothing and is equal, even when a side is null.
    if (n < 1)
        return 0;
    int result;
    return BothHaveText(mData, text, result) ? CompareBytes(mData, text, n, false) : result;
}

int String::CompareI(const char* text, int n) const
{
    if (n < 1)
        return 0;
    int result;
    return BothHaveText(mData, text, result) ? CompareBytes(mData, text, n, true) : result;
}

bool operator==(const char* text, const String& s)
{
    // s is the left operand here, so s's case flag decides.
    return s == text;
}

bool operator!=(const char* text, const String& s)
{
    return s != text;
}

int String::Find(const char* sub, int start) const
{
    return FindText(mData, mLength, sub, start, false);
}

int String::FindI(const char* sub, int start) const
{
    return FindText(mData, mLength, sub, start, true);
}

int String::Find(char c, int start) const
{
    return FindByte(mData, mLength, c, start, false);
}

int String::FindI(char c, int start) const
{
    return FindByte(mData, mLength, c, start, true);
}

int String::Find(char lo, char hi, int start) const
{
    if (start < 0 || start >= mLength)
        return -1;
    // Compared as signed bytes, so a range such as 'a'..'z' never matches bytes at 128 and above.
    // Find('0','9') finds the first digit.
    const signed char low = static_cast<signed char>(lo);
    const signed char high = static_cast<signed char>(hi);
    for (int i = start; i < mLength; ++i)
    {
        const signed char c = static_cast<signed char>(mData[i]);
        if (c >= low && c <= high)
            return i;
    }
    return -1;
}

String String::GetSubString(int start, int n) const
{
    String result;
    if (n < 1 || start >= mLength)
        return result;
    // A negative start is clipped, but the count still runs from it: start -2 with n 5 gives bytes
    // 0..2.
    const int from = std::max(start, 0);
    const int to =
        static_cast<int>(std::min<long long>(static_cast<long long>(start) + n, mLength));
    if (to <= from)
        return result;
    char* buffer = NewBuffer(to - from);
    std::memcpy(buffer, mData + from, to - from);
    result.Install(buffer, to - from);
    return result;
}

String String::Joined(const char* bytes, int n) const
{
    // Always a new buffer, so other holders of the old text keep it unchanged.
    char* buffer = NewBuffer(mLength + n);
    // A String without a buffer has a null mData, so it is copied only when there is text.
    if (mLength > 0)
        std::memcpy(buffer, mData, mLength);
    if (n > 0)
        std::memcpy(buffer + mLength, bytes, n);
    String result;
    result.Install(buffer, mLength + n);
    return result;
}

String String::operator+(const char* text) const
{
    return Joined(text, text ? static_cast<int>(std::strlen(text)) : 0);
}

String String::operator+(const String& other) const
{
    return Joined(other.mData, other.mLength);
}

String String::operator+(char c) const
{
    return Joined(&c, 1);
}

void String::Append(const char* bytes, int n)
{
    *this = Joined(bytes, n);
}

String& String::operator+=(char c)
{
    if (c)
        Append(&c, 1);
    return *this;
}

String& String::operator+=(const char* text)
{
    if (text && *text)
        Append(text, static_cast<int>(std::strlen(text)));
    return *this;
}

String& String::operator+=(const String& other)
{
    // A String without a buffer passes null, which appends nothing.
    return *this += other.mData;
}

void String::Concatenate(const char* text, int n)
{
    if (!text || n < 1)
        return;
    // strnlen stops at n bytes or at the first NUL, whichever comes first.
    Append(text, static_cast<int>(strnlen(text, n)));
}

void String::Concatenate(const String& other, int n)
{
    if (n < 1 || other.mLength < 1)
        return;
    // Takes at most the other String's length.
    Append(other.mData, std::min(n, other.mLength));
}

bool String::IsNumber() const
{
    if (!mData)
        return false;
    const char* p = mData;
    if (*p == '+' || *p == '-')
        ++p;
    int before = 0;
    while (IsDigit(p[before]))
        ++before;
    p += before;
    int after = 0;
    if (*p == '.')
    {
        ++p;
        while (IsDigit(p[after]))
            ++after;
        p += after;
    }
    // An optional sign, digits, and an optional '.' with digits, with at least one digit in all.
    // "-12.5", ".5" and "7." pass, while ".", "+" and "1e3" fail.
    return *p == 0 && (before > 0 || after > 0);
}
