// IOBuffer: the byte layout of every value, the read rules at the end of the data,
// lines and statements, and whole-file loading and saving.
#include "io/IOBuffer.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Copies mData up to mSize; the position plays no part.
std::vector<unsigned char> BytesOf(const IOBuffer& buffer)
{
    return std::vector<unsigned char>(buffer.mData, buffer.mData + buffer.mSize);
}

// The cases with embedded NULs build their std::string with an explicit length, so those bytes
// reach the buffer.
void Load(IOBuffer& buffer, const std::string& bytes)
{
    buffer.SetMemorySource(bytes.data(), static_cast<int>(bytes.size()));
}

struct LayoutCase
{
    const char* what;
    std::function<void(IOBuffer&)> write;
    std::vector<unsigned char> bytes;
};

TEST(IOBufferValues, AreStoredLittleEndianByteByByte)
{
    // Two bytes long. The "buffer" case appends it, writing its size as a four-byte count before
    // its bytes.
    IOBuffer other;
    other.WriteChar('z');
    other.WriteChar('q');
    // Each case starts from an empty buffer. A string is stored as a four-byte length that counts
    // its NUL, followed by the characters and the NUL, so "ab" takes 4 + 3 bytes; a line is its
    // text followed by CR LF.
    const LayoutCase cases[] = {
        {"int", [](IOBuffer& b) { b.WriteInt(0x01020304); }, {4, 3, 2, 1}},
        {"negative int", [](IOBuffer& b) { b.WriteInt(-2); }, {0xFE, 0xFF, 0xFF, 0xFF}},
        {"float", [](IOBuffer& b) { b.WriteFloat(1.0f); }, {0, 0, 0x80, 0x3F}},
        {"double", [](IOBuffer& b) { b.WriteDouble(-2.0); }, {0, 0, 0, 0, 0, 0, 0, 0xC0}},
        {"char", [](IOBuffer& b) { b.WriteChar('\xF0'); }, {0xF0}},
        {"bool",
         [](IOBuffer& b) {
             b.WriteBool(true);
             b.WriteBool(false);
         },
         {1, 0}},
        {"string", [](IOBuffer& b) { b.WriteString("ab"); }, {3, 0, 0, 0, 'a', 'b', 0}},
        {"line", [](IOBuffer& b) { b.WriteLine("x"); }, {'x', 13, 10}},
        {"raw", [](IOBuffer& b) { b.WriteRaw("\x00\x7F", 2); }, {0, 0x7F}},
        {"buffer", [&](IOBuffer& b) { b.WriteBuffer(other); }, {2, 0, 0, 0, 'z', 'q'}},
    };
    for (const LayoutCase& c : cases)
    {
        IOBuffer buffer;
        c.write(buffer);
        EXPECT_EQ(c.bytes, BytesOf(buffer)) << c.what;
        // Every write leaves the position at the end of the data, so consecutive writes append.
        EXPECT_EQ(buffer.mSize, buffer.mPosition) << c.what;
    }
}

TEST(IOBufferValues, ReadBackWhatWasWritten)
{
    IOBuffer buffer;
    buffer.WriteInt(-123456);
    buffer.WriteFloat(0.1f);
    buffer.WriteDouble(1e300);
    buffer.WriteChar(-5);
    buffer.WriteBool(true);
    buffer.WriteString("hello");
    // The writes left the position past the last value, so reading needs the seek back to the
    // start.
    buffer.SeekBeginning();
    EXPECT_EQ(-123456, buffer.ReadInt());
    EXPECT_EQ(0.1f, buffer.ReadFloat());
    EXPECT_EQ(1e300, buffer.ReadDouble());
    EXPECT_EQ(-5, buffer.ReadChar());
    EXPECT_TRUE(buffer.ReadBool());
    EXPECT_STREQ("hello", buffer.ReadString());
    EXPECT_FALSE(buffer.mError);
}

TEST(IOBufferValues, OverwriteInPlaceWithoutShortening)
{
    IOBuffer buffer;
    buffer.WriteInt(1);
    buffer.WriteInt(2);
    buffer.SeekBeginning();
    // Writing at position 0 replaces only the first int's four bytes; the size stays 8 and the
    // second int is untouched.
    buffer.WriteInt(7);
    EXPECT_EQ(8, buffer.mSize);
    buffer.SeekBeginning();
    EXPECT_EQ(7, buffer.ReadInt());
    EXPECT_EQ(2, buffer.ReadInt());
}

TEST(IOBufferReads, StopAtTheEndOfTheData)
{
    IOBuffer buffer;
    Load(buffer, std::string("\x01\x02\x03\x04\x05\x06", 6));
    // From position 4 only two of the six bytes remain, so ReadInt returns 0, sets mError and
    // leaves the position at 4.
    buffer.Seek(4);
    EXPECT_EQ(0, buffer.ReadInt()) << "only two bytes remain";
    EXPECT_TRUE(buffer.mError);
    EXPECT_EQ(4, buffer.mPosition);
    EXPECT_EQ(0, buffer.ReadChar()) << "after an error every read gives 0";

    IOBuffer atEnd;
    Load(atEnd, "abcd");
    atEnd.SeekEnd();
    EXPECT_EQ(0, atEnd.ReadInt());
    EXPECT_FALSE(atEnd.mError) << "reading exactly at the end is no error";

    IOBuffer two;
    Load(two, std::string("\x02", 1));
    EXPECT_FALSE(two.ReadBool()) << "only the byte 1 is true";
}

TEST(IOBufferReads, RawReadsZeroTheTargetWhenTooFewBytesRemain)
{
    IOBuffer buffer;
    Load(buffer, "abc");
    char target[4] = {'x', 'x', 'x', 'x'};
    // Four bytes are asked for and only three remain, so the target is cleared rather than partly
    // filled, and the position stays at 0.
    buffer.ReadRaw(target, 4);
    EXPECT_EQ(0, memcmp(target, "\0\0\0\0", 4));
    EXPECT_TRUE(buffer.mError);
    EXPECT_EQ(0, buffer.mPosition);
}

struct StringCase
{
    const char* what;
    std::string bytes;
    const char* expected;
    bool error;
    int position;
};

TEST(IOBufferReads, StringLengthsOutsideTheDataAreRefused)
{
    // The first four bytes are a length that counts the closing NUL. A length that is zero,
    // negative, past the data, or itself cut short sets mError, returns "" and leaves the position
    // at 0. Otherwise the position moves past the full length even when a NUL inside ends the text
    // early, and a missing NUL at the end is accepted.
    const StringCase cases[] = {
        {"whole", std::string("\x03\0\0\0ab\0", 7), "ab", false, 7},
        {"NUL inside", std::string("\x04\0\0\0a\0bc", 8), "a", false, 8},
        {"no NUL at the end", std::string("\x02\0\0\0ab", 6), "ab", false, 6},
        {"longer than the data", std::string("\x10\0\0\0ab\0", 7), "", true, 0},
        {"huge",
         std::string("\xFF\xFF\xFF\x7F"
                     "ab",
                     6),
         "", true, 0},
        {"negative",
         std::string("\xFE\xFF\xFF\xFF"
                     "ab",
                     6),
         "", true, 0},
        {"zero", std::string("\0\0\0\0ab", 6), "", true, 0},
        {"cut length", std::string("\x03\0", 2), "", true, 0},
    };
    for (const StringCase& c : cases)
    {
        IOBuffer buffer;
        Load(buffer, c.bytes);
        EXPECT_STREQ(c.expected, buffer.ReadString()) << c.what;
        EXPECT_EQ(c.error, buffer.mError) << c.what;
        EXPECT_EQ(c.position, buffer.mPosition) << c.what;
    }
}

TEST(IOBufferReads, NestedBuffersWithBadCountsStayEmpty)
{
    IOBuffer buffer;
    // The data holds a nested buffer with count 2, then a count far larger than the two bytes that
    // follow it.
    Load(buffer,
         std::string("\x02\0\0\0zq\xFF\xFF\xFF\x7F"
                     "ab",
                     12));
    IOBuffer inner;
    buffer.ReadBuffer(inner);
    EXPECT_EQ((std::vector<unsigned char>{'z', 'q'}), BytesOf(inner));
    // The inner buffer starts at position 0, so it can be read at once.
    EXPECT_EQ(0, inner.mPosition);
    buffer.ReadBuffer(inner);
    EXPECT_EQ(0, inner.mSize) << "a count past the end allocates nothing";
    EXPECT_TRUE(buffer.mError);
}

TEST(IOBufferSeek, RefusesPositionsOutsideTheData)
{
    IOBuffer buffer;
    Load(buffer, "abcd");
    for (int position : {0, 2, 4})
    {
        buffer.Seek(position);
        EXPECT_EQ(position, buffer.mPosition);
        EXPECT_FALSE(buffer.mError);
    }
    // Positions from 0 up to and including the size are accepted. A refused seek sets mError and
    // keeps the old position, and SetMemorySource reloads the data before the next case.
    for (int position : {-1, 5, 1 << 30})
    {
        buffer.Seek(2);
        buffer.Seek(position);
        EXPECT_EQ(2, buffer.mPosition) << position;
        EXPECT_TRUE(buffer.mError) << position;
        buffer.SetMemorySource("abcd", 4);
    }
}

TEST(IOBufferLines, SplitAtLineFeedsAndDropCarriageReturns)
{
    IOBuffer buffer;
    // A lone CR is dropped rather than ending a line, so "c\rd" reads as "cd". Read as a C string,
    // the line "ab\0cd" stops at the NUL and gives "ab".
    Load(buffer, std::string("a=1\r\nb=2\n\n\r\nc\rd\nab\0cd\nlast", 27));
    std::vector<std::string> lines;
    std::vector<bool> hasBuffer;
    for (int i = 0; i < 7; ++i)
    {
        String line = buffer.ReadLine();
        hasBuffer.push_back(line.mData != nullptr);
        lines.push_back(line.mData ? line.mData : "");
    }
    EXPECT_EQ((std::vector<std::string>{"a=1", "b=2", "", "", "cd", "ab", "last"}), lines);
    EXPECT_EQ(std::vector<bool>(7, true), hasBuffer) << "empty lines have length 0";
    EXPECT_EQ(nullptr, buffer.ReadLine().mData) << "the end gives a String without a buffer";
}

TEST(IOBufferLines, FillCallerArraysOrTellTheirSize)
{
    IOBuffer buffer;
    Load(buffer, "abc\r\nxy");
    // With nullptr, ReadLine only returns the size the line needs, its text plus the terminator
    // ("abc" gives 4), and leaves the position alone. With an array it copies the line and moves
    // on, and it returns 0 once nothing remains.
    EXPECT_EQ(4, buffer.ReadLine(nullptr));
    EXPECT_EQ(0, buffer.mPosition);
    char line[8];
    EXPECT_EQ(4, buffer.ReadLine(line));
    EXPECT_STREQ("abc", line);
    EXPECT_EQ(3, buffer.ReadLine(line));
    EXPECT_STREQ("xy", line);
    EXPECT_EQ(0, buffer.ReadLine(line));
}

TEST(IOBufferStatements, AreNormalisedAndEndAtSemicolonsOutsideQuotes)
{
    struct Case
    {
        std::string text;
        std::vector<std::string> statements;
    };
    // Leading blanks and newlines are dropped, runs of spaces and tabs become one space, and a
    // trailing space before the semicolon stays. Semicolons and spaces inside single or double
    // quotes are kept, and bytes outside printable ASCII are dropped. ";;" yields an empty
    // statement, and text without a final semicolon is still returned.
    const Case cases[] = {
        {"  set   x  a ; next;", {"set x a ", "next"}},
        {"say 'a;b';", {"say 'a;b'"}},
        {"say \"a;  b\" c;", {"say \"a;  b\" c"}},
        {"a\t\tb;", {"a b"}},
        {"a\xE9\x01"
         "b;",
         {"ab"}},
        {"\n\t x;;y;", {"x", "", "y"}},
        {"tail without end", {"tail without end"}},
    };
    for (const Case& c : cases)
    {
        IOBuffer buffer;
        Load(buffer, c.text);
        std::vector<std::string> statements;
        for (String s = buffer.ReadCLine(); s.mData; s = buffer.ReadCLine())
            statements.push_back(s.mData);
        EXPECT_EQ(c.statements, statements) << c.text;
    }
}

class IOBufferFiles : public ::testing::Test
{
protected:
    TempFolder mFolder;
};

TEST_F(IOBufferFiles, LoadWholeFilesAndReportUnreadableOnes)
{
    mFolder.WriteFile("data.bin", std::string("\x01\0\0\0x", 5));
    IOBuffer buffer;
    // The whole file is loaded. A missing file counts as success with empty data, while a named
    // pipe and a folder fail, and the folder leaves mData null.
    EXPECT_TRUE(buffer.SetFileSource((mFolder / "data.bin").c_str()));
    EXPECT_EQ(5, buffer.mSize);
    EXPECT_EQ(1, buffer.ReadInt());

    EXPECT_TRUE(buffer.SetFileSource((mFolder / "missing.cfg").c_str())) << "missing is fine";
    EXPECT_EQ(0, buffer.mSize);
    EXPECT_EQ(0, buffer.mPosition);

    ASSERT_EQ(0, mkfifo((mFolder / "pipe.cfg").c_str(), 0600));
    EXPECT_FALSE(buffer.SetFileSource((mFolder / "pipe.cfg").c_str())) << "and does not hang";

    mFolder.MakeFolder("folder.cfg");
    EXPECT_FALSE(buffer.SetFileSource((mFolder / "folder.cfg").c_str()));
    EXPECT_EQ(0, buffer.mSize);
    EXPECT_EQ(nullptr, buffer.mData);
}

TEST_F(IOBufferFiles, AShortReadKeepsOnlyTheBytesThatArrived)
{
    // Kernel files claim a size of a whole page but hold a few bytes.
    const char* shortFile = "/sys/devices/system/cpu/online";
    struct stat st;
    // Runs only where stat reports a nonzero size. The loaded bytes must equal what a plain stream
    // read returns, not the size stat reported.
    if (stat(shortFile, &st) != 0 || st.st_size == 0)
        GTEST_SKIP() << "no kernel file with a claimed size here";
    std::ifstream in(shortFile, std::ios::binary);
    std::string actual((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_LT(actual.size(), static_cast<size_t>(st.st_size));
    IOBuffer buffer;
    EXPECT_TRUE(buffer.SetFileSource(shortFile));
    EXPECT_EQ(actual, std::string(reinterpret_cast<char*>(buffer.mData), buffer.mSize));
}

TEST_F(IOBufferFiles, CommitWritesTheWholeDataOrNothing)
{
    IOBuffer empty;
    // An empty buffer still creates an empty file, but a null name is refused.
    EXPECT_TRUE(empty.CommitFile((mFolder / "empty.cfg").c_str()));
    struct stat st;
    ASSERT_EQ(0, stat((mFolder / "empty.cfg").c_str(), &st));
    EXPECT_EQ(0, st.st_size);
    EXPECT_FALSE(empty.CommitFile(nullptr));

    IOBuffer lines;
    lines.WriteLine("a=1");
    lines.Seek(0);
    EXPECT_TRUE(lines.CommitFile((mFolder / "lines.cfg").c_str()));
    EXPECT_EQ("a=1\r\n", mFolder.ReadFile("lines.cfg")) << "the position plays no part";
}

TEST_F(IOBufferFiles, ScrambleWithTheKeyOnSavingAndLoading)
{
    IOBuffer out;
    // Each byte is XORed with the key's bytes in turn, wrapping around, so with "k1" the third
    // byte uses 'k' again. A reading buffer given the same key undoes this on load.
    out.SetEncryptionKey("k1");
    out.WriteRaw("abc", 3);
    ASSERT_TRUE(out.CommitFile((mFolder / "secret").c_str()));
    EXPECT_EQ(std::string({'a' ^ 'k', 'b' ^ '1', 'c' ^ 'k'}), mFolder.ReadFile("secret"));
    IOBuffer in;
    in.SetEncryptionKey("k1");
    in.SetFileSource((mFolder / "secret").c_str());
    EXPECT_EQ((std::vector<unsigned char>{'a', 'b', 'c'}), BytesOf(in));
}

} // namespace
