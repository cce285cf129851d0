// IOBuffer: whole-file loading and saving and the byte, line and statement encodings.
// Values are stored byte by byte in little-endian order, so files read the same whatever
// the host's own order.
#include "io/IOBuffer.h"

#include "io/Files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// WriteLine ends lines with CR LF; readers split on LF alone and drop every CR, so LF-only files
// read the same.
constexpr unsigned char kCR = 13;
constexpr unsigned char kLF = 10;
constexpr unsigned char kStatementEnd = ';';

// Example: 0x01020304 at width 4 gives the bytes 04 03 02 01.
void EncodeLittleEndian(std::uint64_t value, unsigned char* out, int width)
{
    for (int i = 0; i < width; ++i)
        out[i] = static_cast<unsigned char>(value >> (8 * i));
}

std::uint64_t DecodeLittleEndian(const unsigned char* in, int width)
{
    std::uint64_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    return value;
}

// Reads up to `size` bytes; the count actually read, or -1 on a read error.
int ReadUpTo(int fd, unsigned char* data, int size)
{
    // A single read may return fewer bytes than asked for. EINTR is retried, and 0 means end of
    // file, so a file shorter than its stated size yields fewer bytes.
    int got = 0;
    while (got < size)
    {
        ssize_t n = read(fd, data + got, static_cast<std::size_t>(size - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return -1;
        if (n == 0)
            break;
        got += static_cast<int>(n);
    }
    return got;
}

// The whole of an open ordinary file. A file that holds fewer bytes than it claims keeps
// only those that arrived; one that is no ordinary file, too large, or fails to read
// gives false.
bool ReadOpenFile(int fd, const char* file, std::vector<unsigned char>& bytes)
{
    struct stat st;
    // Sizes are kept as int, so a file larger than INT_MAX is refused rather than truncated.
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > INT_MAX)
    {
        fputs("Filelength failed - does file exist?\n", stderr);
        return false;
    }
    bytes.resize(static_cast<std::size_t>(st.st_size));
    int got = ReadUpTo(fd, bytes.data(), static_cast<int>(bytes.size()));
    if (got < 0)
    {
        fprintf(stderr, "Could not read %s: %s\n", file, strerror(errno));
        bytes.clear();
        return false;
    }
    bytes.resize(static_cast<std::size_t>(got));
    return true;
}

bool IsMissing(int error)
{
    // ENOTDIR means a component of the path is a file, which counts as the file being absent, the
    // same as ENOENT.
    return error == ENOENT || error == ENOTDIR;
}

// A line's bytes as its text: every CR left out.
std::string WithoutCR(const unsigned char* bytes, int length)
{
    std::string line;
    line.reserve(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i)
        if (bytes[i] != kCR)
            line += static_cast<char>(bytes[i]);
    return line;
}

} // namespace

IOBuffer::IOBuffer() = default;

IOBuffer::~IOBuffer()
{
    delete[] mData;
}

void IOBuffer::Replace(unsigned char* data, int size)
{
    delete[] mData;
    mData = data;
    // Keeps the rule that mSize is 0 whenever mData is null.
    mSize = data ? size : 0;
}

void IOBuffer::Clear()
{
    Replace(nullptr, 0);
    mPosition = 0;
    mError = false;
}

void IOBuffer::SetMemorySource(const void* data, int size)
{
    Clear();
    if (!data || size <= 0)
        return;
    unsigned char* copy = new unsigned char[size];
    memcpy(copy, data, static_cast<std::size_t>(size));
    Replace(copy, size);
}

bool IOBuffer::SetFileSource(const char* path)
{
    Clear();
    if (!path)
        return true;
    // The result of ClassifyFile lives in a per-thread buffer, so it is used here before any other
    // call to ClassifyFile.
    const char* file = ClassifyFile(path);
    // Non-blocking, so that a pipe in place of a file cannot hang the game.
    int fd = open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
    {
        int error = errno;
        if (IsMissing(error))
            return true;
        fprintf(stderr, "Could not read %s: %s\n", file, strerror(error));
        return false;
    }
    std::vector<unsigned char> bytes;
    bool readable = ReadOpenFile(fd, file, bytes);
    close(fd);
    // On a read failure the vector is empty, so the buffer stays empty. Either way the position
    // starts at 0.
    SetMemorySource(bytes.data(), static_cast<int>(bytes.size()));
    // Applying the XOR again undoes the one CommitFile applied, which turns the file's bytes back
    // into plain data.
    Scramble();
    return readable;
}

bool IOBuffer::CommitFile(const char* path)
{
    // The bytes are scrambled in place, so after this call mData holds the scrambled form, even
    // when path is null.
    Scramble();
    if (!path)
        return false;
    return WriteWholeFile(path, mData, static_cast<std::size_t>(mSize));
}

void IOBuffer::SetEncryptionKey(const char* key)
{
    mKey = key ? key : "";
}

void IOBuffer::Copy(IOBuffer* other)
{
    // A source with no bytes gives null, and Replace then sets mSize to 0. The error flag is not
    // copied.
    unsigned char* copy = other->mSize > 0 ? new unsigned char[other->mSize] : nullptr;
    if (copy)
        memcpy(copy, other->mData, static_cast<std::size_t>(other->mSize));
    Replace(copy, other->mSize);
    mPosition = other->mPosition;
    mKey = other->mKey;
}

void IOBuffer::Scramble()
{
    if (mKey.empty())
        return;
    // The key repeats along the data: with a three-byte key, byte 4 is XORed with key byte 1.
    for (int i = 0; i < mSize; ++i)
        mData[i] ^= static_cast<unsigned char>(mKey[static_cast<std::size_t>(i) % mKey.size()]);
}

bool IOBuffer::EnsureDataFit(int n)
{
    // Testing against INT_MAX - n keeps mPosition + n from overflowing.
    if (n < 0 || mPosition > INT_MAX - n)
    {
        mError = true;
        return false;
    }
    int needed = mPosition + n;
    if (needed <= mSize)
        return true;
    // The bytes are zero-filled, so any grown bytes not yet written read as 0.
    unsigned char* grown = new unsigned char[needed]();
    if (mSize > 0)
        memcpy(grown, mData, static_cast<std::size_t>(mSize));
    Replace(grown, needed);
    return true;
}

void IOBuffer::Seek(int position)
{
    // mSize itself is accepted, since it is the end position that writes append at.
    if (position < 0 || position > mSize)
    {
        mError = true;
        return;
    }
    mPosition = position;
}

void IOBuffer::SeekBeginning()
{
    mPosition = 0;
}

void IOBuffer::SeekEnd()
{
    mPosition = mSize;
}

void IOBuffer::Store(const void* bytes, int n)
{
    // A zero or negative count writes nothing and leaves the error flag clear.
    if (n <= 0 || !EnsureDataFit(n))
        return;
    memcpy(mData + mPosition, bytes, static_cast<std::size_t>(n));
    mPosition += n;
}

void IOBuffer::WriteInt(int value)
{
    unsigned char bytes[4];
    // The value goes through uint32, so -1 is written as FF FF FF FF and ReadInt restores it.
    EncodeLittleEndian(static_cast<std::uint32_t>(value), bytes, 4);
    Store(bytes, 4);
}

void IOBuffer::WriteFloat(float value)
{
    std::uint32_t bits;
    // The float's bit pattern is copied out, so the file holds its exact IEEE bits.
    memcpy(&bits, &value, sizeof bits);
    unsigned char bytes[4];
    EncodeLittleEndian(bits, bytes, 4);
    Store(bytes, 4);
}

void IOBuffer::WriteDouble(double value)
{
    std::uint64_t bits;
    memcpy(&bits, &value, sizeof bits);
    unsigned char bytes[8];
    EncodeLittleEndian(bits, bytes, 8);
    Store(bytes, 8);
}

void IOBuffer::WriteChar(char value)
{
    Store(&value, 1);
}

void IOBuffer::WriteBool(bool value)
{
    // ReadBool treats only 1 as true, so these two values round-trip exactly.
    unsigned char byte = value ? 1 : 0;
    Store(&byte, 1);
}

void IOBuffer::WriteRaw(const void* data, int n)
{
    Store(data, n);
}

void IOBuffer::WriteString(const char* text)
{
    // The count includes the NUL: "hi" is stored as the int 3 followed by 'h', 'i', 0, seven bytes
    // in all.
    int length = static_cast<int>(strlen(text));
    WriteInt(length + 1);
    Store(text, length + 1);
}

void IOBuffer::WriteLine(const char* text)
{
    Store(text, static_cast<int>(strlen(text)));
    const unsigned char lineEnd[] = {kCR, kLF};
    Store(lineEnd, 2);
}

void IOBuffer::WriteBuffer(IOBuffer& other)
{
    WriteInt(other.mSize);
    Store(other.mData, other.mSize);
}

bool IOBuffer::Fetch(void* bytes, int width)
{
    // Reaching the exact end is not an error. Only a partial value sets the flag: with mSize 6,
    // mPosition 4 and width 4, just 2 bytes remain.
    if (mPosition >= mSize || mError)
        return false;
    if (mSize - mPosition < width)
    {
        mError = true;
        return false;
    }
    memcpy(bytes, mData + mPosition, static_cast<std::size_t>(width));
    mPosition += width;
    return true;
}

int IOBuffer::ReadInt()
{
    unsigned char bytes[4];
    if (!Fetch(bytes, 4))
        return 0;
    return static_cast<int>(static_cast<std::uint32_t>(DecodeLittleEndian(bytes, 4)));
}

float IOBuffer::ReadFloat()
{
    unsigned char bytes[4];
    if (!Fetch(bytes, 4))
        return 0;
    std::uint32_t bits = static_cast<std::uint32_t>(DecodeLittleEndian(bytes, 4));
    float value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

double IOBuffer::ReadDouble()
{
    unsigned char bytes[8];
    if (!Fetch(bytes, 8))
        return 0;
    std::uint64_t bits = DecodeLittleEndian(bytes, 8);
    double value;
    memcpy(&value, &bits, sizeof value);
    return value;
}

char IOBuffer::ReadChar()
{
    char value;
    return Fetch(&value, 1) ? value : 0;
}

bool IOBuffer::ReadBool()
{
    unsigned char value;
    return Fetch(&value, 1) && value == 1;
}

void IOBuffer::ReadRaw(void* target, int n)
{
    if (n < 0)
    {
        mError = true;
        return;
    }
    // The position never exceeds mSize, so the remaining count is never negative.
    if (mSize - mPosition >= n)
    {
        memcpy(target, mData + mPosition, static_cast<std::size_t>(n));
        mPosition += n;
        return;
    }
    memset(target, 0, static_cast<std::size_t>(n));
    mError = true;
}

String IOBuffer::ReadString()
{
    int start = mPosition;
    int length = ReadInt();
    // The length was missing, or the data ended right after it.
    if (mError || mPosition >= mSize)
        return String();
    // A length below 1 cannot hold the NUL. The position goes back to the length field, so the
    // caller can tell where the bad field starts.
    if (length < 1 || length > mSize - mPosition)
    {
        mPosition = start;
        mError = true;
        return String();
    }
    const char* text = reinterpret_cast<const char*>(mData + mPosition);
    // The text stops at the first NUL inside the field, but all length bytes are consumed.
    std::string value(text, strnlen(text, static_cast<std::size_t>(length)));
    mPosition += length;
    return String(value.c_str());
}

void IOBuffer::ReadBuffer(IOBuffer& target)
{
    // The target's key survives, because Clear keeps it.
    target.Clear();
    int count = ReadInt();
    // A count of 0, including the 0 that ReadInt returns at the end, leaves the target empty
    // without setting an error.
    if (count < 0 || count > mSize - mPosition)
    {
        mError = true;
        return;
    }
    target.mPosition = 0;
    // Store grows the target to exactly count bytes. The position is then reset so the target
    // reads from its start.
    target.Store(mData + mPosition, count);
    target.mPosition = 0;
    mPosition += count;
}

int IOBuffer::LineLength() const
{
    // Only the bytes after the position are searched; with no LF, the rest of the data is the
    // line.
    const void* lf = memchr(mData + mPosition, kLF, static_cast<std::size_t>(mSize - mPosition));
    return lf ? static_cast<int>(static_cast<const unsigned char*>(lf) - (mData + mPosition))
              : mSize - mPosition;
}

String IOBuffer::ReadLine()
{
    if (mPosition >= mSize || mError)
        return String();
    int length = LineLength();
    std::string line = WithoutCR(mData + mPosition, length);
    // The +1 skips the LF, and the min keeps the position at mSize when the last line has no LF.
    mPosition = std::min(mSize, mPosition + length + 1);
    // A NUL ends the line's text: the String keeps the bytes before it.
    return String(line.c_str());
}

int IOBuffer::ReadLine(char* target)
{
    if (mPosition >= mSize || mError)
        return 0;
    int length = LineLength();
    std::string line = WithoutCR(mData + mPosition, length);
    int kept = static_cast<int>(line.size());
    // Lets a caller size the array first with a null target, then read the same line.
    if (!target)
        return kept + 1;
    // The target must hold at least the returned count, which is the characters kept plus the NUL.
    memcpy(target, line.c_str(), line.size() + 1);
    mPosition = std::min(mSize, mPosition + length + 1);
    return kept + 1;
}

String IOBuffer::ReadCLine()
{
    if (mPosition >= mSize || mError)
        return String();
    std::string statement;
    bool leading = true;
    bool inSingle = false;
    bool inDouble = false;
    while (mPosition < mSize)
    {
        unsigned char byte = mData[mPosition++];
        // As a signed value, every byte from 128 up is below ' ', so it is skipped like a control
        // byte, inside quotes too.
        signed char value = static_cast<signed char>(byte);
        // This is taken before the toggles, so quote bytes themselves are kept in the text and
        // blanks inside quotes stay as written.
        bool quoted = inSingle || inDouble;
        if (byte == '"' && !inSingle)
            inDouble = !inDouble;
        else if (byte == '\'' && !inDouble)
            inSingle = !inSingle;
        else if (byte == kStatementEnd && !quoted)
            break;
        else if (leading && value <= ' ')
            continue;
        else if (byte == '\t' || byte == ' ')
        {
            leading = false;
            // Only the first blank of a run outside quotes is kept. "a \t b;" gives "a b", and "a
            // ;" gives "a " with its trailing space.
            if (!quoted && !statement.empty() && statement.back() == ' ')
                continue;
            byte = ' ';
        }
        else if (value < ' ')
        {
            leading = false;
            continue;
        }
        statement += static_cast<char>(byte);
        leading = false;
    }
    // The ';' is consumed but not included. Data that ends without one returns what was gathered.
    return String(statement.c_str());
}
