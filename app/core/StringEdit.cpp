// String editing: inserting, overwriting, deleting, filtering, replacing, trimming,
// resizing, case change and reversal, the keyed scramble, hashes and similarity.
#include "core/String.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {
constexpr unsigned int kHashSeed = 5381;
constexpr unsigned int kHashFactor = 33;
constexpr signed char kFirstVisible = 33; // bytes below this, as signed chars, are spaces

// Called by the two trimming methods, so both drop bytes from 128 up along with blanks and control
// bytes.
bool IsSpace(char c)
{
    return static_cast<signed char>(c) < kFirstVisible;
}

// Only 'A' to 'Z' change, so bytes from 128 up pass through unchanged; Lowercase and the
// case-blind hashes rely on this fold.
char FoldCase(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of text is capped at n and at its first NUL. A null text or an n below 1 gives 0,
// which callers treat as nothing to insert or write.
int BoundedLength(const char* text, int n)
{
    return (text && n > 0) ? static_cast<int>(strnlen(text, n)) : 0;
}

// Hashes up to n bytes, or all of them when n is negative, and stops early at a NUL. It folds case
// when asked and reduces the result modulo m; a null text or an m below 1 gives 0. Each step
// multiplies by 33 and then XORs in the sign-extended byte, all in wrapping unsigned arithmetic.
// Example: "a" with m = 100 gives 5381 * 33 = 177573, then XOR 97 = 177604, and 177604 % 100 = 4.
unsigned int Hash(const char* text, int n, int m, bool fold)
{
    if (!text || m < 1)
        return 0;
    unsigned int h = kHashSeed;
    for (int i = 0; text[i] && (n < 0 || i < n); ++i)
    {
        const char c = fold ? FoldCase(text[i]) : text[i];
        h = h * kHashFactor ^
            static_cast<unsigned int>(static_cast<int>(static_cast<signed char>(c)));
    }
    return h % static_cast<unsigned int>(m);
}
} // namespace

// Clamps a position into 0 to mLength, so out-of-range positions land at the nearest end: -3
// becomes 0, and 99 on a 5-byte String becomes 5.
int String::ClipPosition(int pos) const
{
    return std::max(0, std::min(pos, mLength));
}

// Every length change goes through here. It builds a new buffer from the first pos bytes, then n
// bytes from bytes, then whatever follows the removed range. Callers keep 0 <= pos and pos +
// removed <= mLength. Example: "abcdef" with pos 2, removed 3 and "XY" gives length 6 - 3 + 2 = 5
// and a tail of 1, so the result is "abXYf".
void String::Splice(int pos, int removed, const char* bytes, int n)
{
    const int length = mLength - removed + n;
    char* buffer = NewBuffer(length);
    if (pos > 0)
        std::memcpy(buffer, mData, pos);
    if (n > 0)
        std::memcpy(buffer + pos, bytes, n);
    const int tail = mLength - pos - removed;
    if (tail > 0)
        std::memcpy(buffer + pos + n, mData + pos + removed, tail);
    Install(buffer, length);
}

// Gives this String its own buffer before an in-place change; when the shared count is already 1,
// the buffer is used as it is.
void String::MakePrivate()
{
    if (mRefCount->load(std::memory_order_acquire) == 1)
        return;
    // The token cursor points into the old buffer, so its offset is kept and re-applied to the
    // copy; a null cursor stays null.
    const int cursorOffset = mCursor ? static_cast<int>(mCursor - mData) : -1;
    // The copy is taken before the shared count drops: once it has, another holder may
    // find itself alone and change the buffer in place.
    char* buffer = NewBuffer(mLength);
    std::memcpy(buffer, mData, mLength);
    Install(buffer, mLength);
    mCursor = cursorOffset >= 0 ? mData + cursorOffset : nullptr;
}

// ---- Inserting ----

void String::Insert(char c, int count, int pos)
{
    if (count < 1)
        return;
    const std::string bytes(count, c);
    Splice(ClipPosition(pos), 0, bytes.data(), count);
}

void String::Insert(char c, int pos)
{
    // This overload never inserts a NUL byte.
    if (c)
        Splice(ClipPosition(pos), 0, &c, 1);
}

void String::Insert(const char* text, int pos)
{
    if (text && *text)
        Splice(ClipPosition(pos), 0, text, static_cast<int>(std::strlen(text)));
}

void String::Insert(const char* text, int pos, int n)
{
    const int count = BoundedLength(text, n);
    if (count > 0)
        Splice(ClipPosition(pos), 0, text, count);
}

void String::Insert(const String& other, int pos, int n)
{
    // n is capped at the other String's length, so a negative n inserts nothing.
    const int count = std::min(n, other.mLength);
    if (count > 0)
        Splice(ClipPosition(pos), 0, other.mData, count);
}

void String::Insert(const String& other, int pos)
{
    Insert(other, pos, other.mLength);
}

// ---- Overwriting: the String grows when the written bytes run past its end ----

void String::Write(char c, int pos)
{
    if (c)
        Write(&c, pos, 1);
}

void String::Write(char c, int count, int pos)
{
    if (count < 1)
        return;
    const std::string bytes(count, c);
    const int at = ClipPosition(pos);
    Splice(at, std::min(count, mLength - at), bytes.data(), count);
}

void String::Write(const char* text, int pos, int n)
{
    const int count = BoundedLength(text, n);
    if (count < 1)
        return;
    const int at = ClipPosition(pos);
    // Overwrites up to count bytes from at and inserts the rest past the end. Example: "abcd"
    // written with "XYZ" at 2 removes min(3, 2) = 2 bytes and inserts 3, giving "abXYZ"; at 0 it
    // gives "XYZd".
    Splice(at, std::min(count, mLength - at), text, count);
}

void String::Write(const String& other, int pos, int n)
{
    const int count = std::min(n, other.mLength);
    if (count < 1)
        return;
    const int at = ClipPosition(pos);
    Splice(at, std::min(count, mLength - at), other.mData, count);
}

void String::Write(const char* text, int pos)
{
    if (text && *text)
        Write(text, pos, static_cast<int>(std::strlen(text)));
}

void String::Write(const String& other, int pos)
{
    Write(other, pos, other.mLength);
}

// ---- Deleting, removing, filtering and replacing ----

void String::Delete(int start, int n)
{
    if (start >= mLength)
        return;
    const int from = std::max(start, 0);
    // The sum is formed in long long so a large n cannot overflow int. A negative start counts
    // against n: start -2 with n 5 on "abcdef" removes [0, 3), leaving "def".
    const int to =
        static_cast<int>(std::min<long long>(static_cast<long long>(start) + n, mLength));
    if (to > from)
        Splice(from, to - from, nullptr, 0);
}

void String::Delete(int n)
{
    // Keeps only the first n bytes. An n at or past the end changes nothing, and an n below 1
    // empties the String.
    if (n >= mLength)
        return;
    if (n < 1)
        Release();
    else
        Splice(n, mLength - n, nullptr, 0);
}

void String::Delete(const char* sub)
{
    if (sub && *sub)
        ReplaceAll(sub, "");
}

void String::Replace(const char* from, const char* to)
{
    // ReplaceAll runs strlen on both strings without checking them, so both pointers are checked
    // here.
    if (from && to)
        ReplaceAll(from, to);
}

void String::ReplaceAll(const char* pattern, const char* replacement)
{
    const int patternLength = static_cast<int>(std::strlen(pattern));
    std::vector<int> found;
    // Occurrences never overlap: each search starts right after the previous match.
    for (int at = Find(pattern, 0); at >= 0; at = Find(pattern, at + patternLength))
        found.push_back(at);
    if (found.empty())
        return;

    const int replacementLength = static_cast<int>(std::strlen(replacement));
    // The new length counts each match once. Example: "aXbX" with "X" replaced by "yy" finds
    // matches at 1 and 3, so the length is 4 + 2 * (2 - 1) = 6.
    const int length =
        mLength + static_cast<int>(found.size()) * (replacementLength - patternLength);
    char* buffer = NewBuffer(length);
    char* out = buffer;
    int copied = 0;
    // Each pass copies the text between the previous match and this one, then the replacement. For
    // the example above it writes "a", "yy", "b", "yy", and the final copy adds the empty tail,
    // giving "ayybyy".
    for (const int at : found)
    {
        std::memcpy(out, mData + copied, at - copied);
        out += at - copied;
        std::memcpy(out, replacement, replacementLength);
        out += replacementLength;
        copied = at + patternLength;
    }
    std::memcpy(out, mData + copied, mLength - copied);
    Install(buffer, length);
}

void String::Remove(const char* set)
{
    if (!set || mLength < 1)
        return;
    std::string kept;
    // Scans only up to the first NUL, then rebuilds the String from the kept bytes as a C string.
    for (const char* p = mData; *p; ++p)
        if (!std::strchr(set, *p))
            kept += *p;
    *this = kept.c_str();
}

void String::Filter(const char* set)
{
    // A null set lets nothing through, so the String is emptied rather than left as it is.
    if (!set || mLength < 1)
    {
        Release();
        return;
    }
    std::string kept;
    for (const char* p = mData; *p; ++p)
        if (std::strchr(set, *p))
            kept += *p;
    *this = kept.c_str();
}

void String::RemoveLeadingSpaces()
{
    int count = 0;
    while (count < mLength && IsSpace(mData[count]))
        ++count;
    if (count > 0)
        Splice(0, count, nullptr, 0);
}

void String::RemoveTrailingSpaces()
{
    int count = 0;
    // Counts spaces from the end; a String made only of spaces is removed whole once count reaches
    // mLength.
    while (count < mLength && IsSpace(mData[mLength - 1 - count]))
        ++count;
    if (count > 0)
        Splice(mLength - count, count, nullptr, 0);
}

void String::Size(int n)
{
    // Sets the length to n: a shorter n cuts the tail, a longer one pads with spaces, and one
    // below 1 empties the String. Example: "ab" sized to 5 becomes "ab" followed by three spaces.
    if (n == mLength)
        return;
    if (n < 1)
    {
        Release();
        return;
    }
    if (n < mLength)
    {
        Splice(n, mLength - n, nullptr, 0);
        return;
    }
    const std::string blanks(n - mLength, ' ');
    Splice(mLength, 0, blanks.data(), n - mLength);
}

// ---- Changes in place ----

void String::Lowercase()
{
    int i = 0;
    // The scan finds the first uppercase letter, so a String with none is left untouched and its
    // buffer stays shared; folding then starts from that byte.
    while (i < mLength && !(mData[i] >= 'A' && mData[i] <= 'Z'))
        ++i;
    if (i == mLength)
        return;
    // Must come before any write, since the buffer may be shared with other Strings.
    MakePrivate();
    for (; i < mLength; ++i)
        mData[i] = FoldCase(mData[i]);
}

void String::Uppercase()
{
    int i = 0;
    // Same scan as in Lowercase, here for 'a' to 'z'.
    while (i < mLength && !(mData[i] >= 'a' && mData[i] <= 'z'))
        ++i;
    if (i == mLength)
        return;
    MakePrivate();
    for (; i < mLength; ++i)
        if (mData[i] >= 'a' && mData[i] <= 'z')
            mData[i] = static_cast<char>(mData[i] - 'a' + 'A');
}

void String::Reverse()
{
    if (mLength < 2)
        return;
    MakePrivate();
    std::reverse(mData, mData + mLength);
}

void String::Replace(char a, char b)
{
    // A NUL a, or no match, changes nothing and makes no copy; the loop also stops at an embedded
    // NUL.
    const int first = a ? Find(a, 0) : -1;
    if (first < 0)
        return;
    MakePrivate();
    for (int i = first; i < mLength && mData[i]; ++i)
        if (mData[i] == a)
            mData[i] = b;
}

// A byte equal to its key byte is left alone, so a text without NULs never gains
// one and applying the same key twice gives the text back.
void String::Scramble(const char* key)
{
    if (!key || !mData)
        return;
    MakePrivate();
    // The key is walked byte by byte and restarts at its first byte on reaching its NUL, so key
    // "ab" over five bytes applies a, b, a, b, a.
    const char* k = key;
    for (int i = 0; i < mLength; ++i)
    {
        if (!*k)
            k = key;
        if (mData[i] != *k)
            mData[i] = static_cast<char>(mData[i] ^ *k);
        if (*k)
            ++k;
    }
}

void String::Encrypt(const char* key)
{
    Scramble(key);
}

void String::Decrypt(const char* key)
{
    Scramble(key);
}

void String::Encrypt(const String& key)
{
    // The key String is passed by its data, so the key ends at its first NUL.
    Scramble(key.mData);
}

void String::Decrypt(const String& key)
{
    Scramble(key.mData);
}

// ---- Hashes ----

unsigned int String::GetHash(const char* text, int n, int m)
{
    return Hash(text, n, m, false);
}

// Folds 'A' to 'Z' before hashing, so "ABC" and "abc" hash alike.
unsigned int String::GetHashI(const char* text, int n, int m)
{
    return Hash(text, n, m, true);
}

unsigned int String::GetHash(const char* text, int m)
{
    return Hash(text, -1, m, false);
}

unsigned int String::GetHashI(const char* text, int m)
{
    return Hash(text, -1, m, true);
}

unsigned int String::GetHash(int m) const
{
    return Hash(mData, -1, m, false);
}

unsigned int String::GetHashI(int m) const
{
    return Hash(mData, -1, m, true);
}

// ---- Similarity ----

String String::GetLongestCommonSubsequence(const String& other) const
{
    // at(i, j) holds the common-subsequence length of the first i bytes of this String and the
    // first j bytes of other. The table is (p + 1) by (q + 1), and its zero row and column stay 0;
    // memory grows as p * q.
    const int p = mLength;
    const int q = other.mLength;
    if (p < 1 || q < 1)
        return String("");
    const int columns = q + 1;
    std::vector<int> table(static_cast<size_t>(p + 1) * columns, 0);
    auto at = [&](int i, int j) -> int& { return table[static_cast<size_t>(i) * columns + j]; };
    for (int i = 1; i <= p; ++i)
        for (int j = 1; j <= q; ++j)
            at(i, j) = mData[i - 1] == other.mData[j - 1] ? at(i - 1, j - 1) + 1
                                                          : std::max(at(i, j - 1), at(i - 1, j));

    const int length = at(p, q);
    char* buffer = NewBuffer(length);
    int k = length;
    // Walks back from (p, q) and fills the buffer from its end, dropping a byte of this String on
    // a tie. Example: "abc" with "acb" ties at (3, 3), steps to i 2, and takes 'b' and then 'a',
    // giving "ab".
    for (int i = p, j = q; i > 0 && j > 0;)
    {
        if (mData[i - 1] == other.mData[j - 1])
        {
            buffer[--k] = mData[i - 1];
            --i;
            --j;
        }
        else if (at(i, j - 1) > at(i - 1, j))
            --j;
        else
            --i;
    }
    String result;
    result.Install(buffer, length);
    return result;
}

float String::PercentSimilar(const String& other) const
{
    // Two empty Strings count as fully alike (1), and one empty String as not alike at all (0).
    if (mLength < 1 || other.mLength < 1)
        return (mLength < 1 && other.mLength < 1) ? 1.0f : 0.0f;
    const int common = GetLongestCommonSubsequence(other).mLength;
    // Common length over the longer length, a fraction from 0 to 1: "abc" and "abd" give 2 / 3.
    return static_cast<float>(common) / static_cast<float>(std::max(mLength, other.mLength));
}
