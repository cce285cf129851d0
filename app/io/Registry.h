// Registry: the store of named text values behind every settings, level, score and
// statistics file. One line per entry, "name=value" ended by CR LF; names compare without
// regard to letter case and the first of equal names counts. Lines without '=' are kept
// as they stand, so a save loses nothing of the file it read.
#pragma once

#include "core/String.h"

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class IOBuffer;

class RegistryEntry
{
public:
    String mName;  // as read or as first set, letter case kept; a kept line's whole text
    String mValue; // as read or as last set
    // A line without '=' (a note, an empty line), written back as it was and never
    // found by name.
    bool mKeptLine = false;
};

class Registry
{
public:
    Registry();
    // Closes the store, so a writable store saves its file.
    virtual ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // Reads the file (a resource name or an absolute path); a store that holds entries is
    // closed first. A missing file gives an empty store that saves as a new file.
    void Open(const char* path);
    // Reads the entries from `size` bytes of file text in memory (closing a store that holds
    // entries first). The store has no file, so nothing is ever saved.
    void OpenMemory(const void* data, int size);
    // Saves every entry when a setter changed the store since it was read or last saved,
    // so that opening and closing a store rewrites nothing. True when the file holds the
    // store's entries afterwards; false when the store is read-only or unbound, or the
    // save failed. A file that existed but could not be read is never overwritten.
    bool Commit();
    // Commits, then forgets the file and every entry; the read-only flag and key stay.
    void Close();
    // Scrambles the file with a cycling XOR of this key (none for null).
    void SetEncryptionKey(const char* key);

    // The first entry whose name equals `name` ignoring ASCII case, or null. Found through
    // an index, so a file of many entries is read in time that grows with its length only.
    RegistryEntry* GetEntry(const char* name);
    // Every entry in file order, the kept lines without '=' among them.
    const std::vector<std::unique_ptr<RegistryEntry>>& Entries() const { return mEntries; }

    // A missing entry or an empty value gives 0, false or an empty String.
    int GetInt(const char* name);
    float GetFloat(const char* name);
    double GetDouble(const char* name);
    char GetChar(const char* name);
    bool GetBool(const char* name);
    String GetString(const char* name);
    // Stores the low byte of each ','-separated number into successive target bytes,
    // at most n, stopping at the first empty piece.
    void GetRaw(const char* name, void* target, int n);

    // Setters change the first matching entry or append a new one. CR, LF and NUL would
    // break the line structure of the file, so they are left out of names and values. A
    // name holding '=' would read back as another name: it is refused with a message and
    // nothing is set.
    void SetInt(const char* name, int value);
    void SetChar(const char* name, unsigned char value);
    void SetBool(const char* name, bool value);
    void SetFloat(const char* name, float value);
    void SetDouble(const char* name, double value);
    void SetString(const char* name, const char* text);
    void SetRaw(const char* name, const void* data, int n);

    // When set, Commit writes nothing: level files and other data files are only read.
    bool mReadOnly = false;

private:
    void ReadEntries(IOBuffer& file);
    const char* Value(const char* name);
    void Set(const char* name, const std::string& value);
    // Makes a new entry the one its name finds, unless an earlier entry has that name.
    void Index(RegistryEntry& entry);

    std::vector<std::unique_ptr<RegistryEntry>> mEntries;
    // The first entry of each name, by its name in lower case; kept lines are not in it.
    std::unordered_map<std::string, RegistryEntry*> mIndex;
    std::optional<std::string> mFileName;
    std::string mKey;
    bool mUnreadable = false; // the file existed but could not be read
    bool mChanged = false;    // a setter changed something since the last read or save
};
