// IOBuffer: the growable byte buffer through which whole files are loaded and saved, with
// little-endian values, text lines and ';'-terminated statements on top of the bytes.
#pragma once

#include "core/String.h"

#include <string>

class IOBuffer
{
public:
    IOBuffer();
    virtual ~IOBuffer();
    IOBuffer(const IOBuffer&) = delete;
    IOBuffer& operator=(const IOBuffer&) = delete;

    // Frees the bytes; the position and error flag are reset, the key stays.
    void Clear();
    // Replaces the bytes with a copy of `size` bytes at `data` (none for null or 0).
    void SetMemorySource(const void* data, int size);
    // Replaces the bytes with the whole file named by the resource path `path`. A missing
    // file gives an empty buffer and true; a file that exists but cannot be read whole
    // also gives an empty buffer but false, so that nobody saves over what it held.
    bool SetFileSource(const char* path);
    // Saves all bytes as the file at `path` (used as given) through WriteWholeFile; false
    // when nothing was written (a null path, or a failure that kept the old file).
    bool CommitFile(const char* path);
    // A cycling XOR over the whole file on loading and saving; null or empty is none.
    void SetEncryptionKey(const char* key);
    // Takes a copy of the other buffer's bytes, position and key.
    void Copy(IOBuffer* other);

    // Makes room for n bytes at the position; false (error flag set) when n is negative
    // or the buffer would outgrow a 32-bit count.
    bool EnsureDataFit(int n);
    // Moves to a position inside the data (0 to mSize); any other value sets the error
    // flag and leaves the position.
    void Seek(int position);
    void SeekBeginning();
    void SeekEnd();

    // Writes store their bytes at the position, overwriting, and advance past them.
    void WriteInt(int value);
    void WriteFloat(float value);
    void WriteDouble(double value);
    void WriteChar(char value);
    void WriteBool(bool value);
    void WriteRaw(const void* data, int n);
    // Length + 1 as an int, the text and a NUL.
    void WriteString(const char* text);
    // The text, then CR LF.
    void WriteLine(const char* text);
    // The other buffer's size as an int, then all its bytes.
    void WriteBuffer(IOBuffer& other);

    // Fixed-width reads: 0 at the end or after an error; a value cut by the end sets the
    // error flag and leaves the position.
    int ReadInt();
    float ReadFloat();
    double ReadDouble();
    char ReadChar();
    bool ReadBool();
    // Copies n bytes when they remain; otherwise zeros the target and sets the error flag.
    void ReadRaw(void* target, int n);
    // A string written by WriteString; a length that does not fit the data sets the error
    // flag and gives an empty String.
    String ReadString();
    // A buffer written by WriteBuffer into `target`; a count that does not fit the data
    // leaves `target` empty and sets the error flag.
    void ReadBuffer(IOBuffer& target);
    // The next line without its LF and CR bytes, cut at a NUL; a String without a buffer
    // at the end of the data, a String of length 0 for an empty line.
    String ReadLine();
    // The same line into `target` with its NUL; the result is the array size the line
    // needs. A null target only asks for the size and leaves the position.
    int ReadLine(char* target);
    // The next statement up to a ';' outside quotes: leading blanks skipped, runs of
    // blanks outside quotes made one space, control bytes dropped.
    String ReadCLine();

    // True when the position has reached the end of the data.
    bool IsEnd() const { return mPosition >= mSize; }

    unsigned char* mData = nullptr; // the bytes, exactly mSize of them; null when none
    int mSize = 0;
    int mPosition = 0;
    std::string mKey;    // scramble key; empty = none
    bool mError = false; // a read ran past the end of the data

private:
    void Scramble();
    void Replace(unsigned char* data, int size);
    void Store(const void* bytes, int n);
    bool Fetch(void* bytes, int width);
    int LineLength() const;
};
