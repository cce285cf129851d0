// Registry: reading and saving the key-value text files. A save replaces the file as a
// whole, and a file that could not be read is never saved over, so a player's settings,
// scores and progress survive a crash, a full disk or a damaged file.
#include "io/Registry.h"

#include "core/Console.h"
#include "io/Files.h"
#include "io/IOBuffer.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Written after every entry, the last one included, so a saved file always ends with a line end.
constexpr const char* kLineEnd = "\r\n";

// A line end inside a name or value would split its entry into other lines.
std::string WithoutLineBreaks(const char* text)
{
    std::string clean;
    // A null text gives an empty result, and "a\r\nb" becomes "ab".
    for (const char* p = text ? text : ""; *p; ++p)
        if (*p != '\r' && *p != '\n')
            clean += *p;
    return clean;
}

// Names compare without regard to ASCII letter case, so the index keys them in lower case.
std::string IndexKey(const char* name)
{
    // Only A to Z are lowered, whatever the locale, so "Volume" and "VOLUME" share the key
    // "volume" while bytes above 127 stay as they are.
    std::string key(name ? name : "");
    for (char& c : key)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return key;
}

} // namespace

Registry::Registry() = default;

Registry::~Registry()
{
    Close();
}

void Registry::Open(const char* path)
{
    // Only a store with entries is closed, which commits its changes to the old file before
    // mFileName is replaced; ReadEntries resets mChanged either way.
    if (!mEntries.empty())
        Close();
    mFileName = std::string(path ? path : "");
    IOBuffer file;
    // The same key Commit later writes with is handed over before the file is read.
    file.SetEncryptionKey(mKey.c_str());
    // A failed read is remembered so that Commit will not save over this file.
    mUnreadable = !file.SetFileSource(path);
    ReadEntries(file);
}

void Registry::OpenMemory(const void* data, int size)
{
    if (!mEntries.empty())
        Close();
    // With no file name, Commit returns false, so Close saves nothing.
    mFileName.reset();
    mUnreadable = false;
    IOBuffer text;
    text.SetMemorySource(data, size);
    ReadEntries(text);
}

void Registry::ReadEntries(IOBuffer& file)
{
    // The entries just read are what the file holds, so a Close right after Open writes nothing.
    mChanged = false;
    // Empty lines do not end the file: the entries after one belong to it as much as
    // those before it.
    while (!file.IsEnd())
    {
        String line = file.ReadLine();
        const char* text = line;
        // Split at the first '=', so a value may hold more of them: "a=b=c" gives the name "a" and
        // the value "b=c".
        const char* equals = strchr(text, '=');
        auto entry = std::make_unique<RegistryEntry>();
        // A line with no '=' keeps its whole text as mName and is not indexed, so Commit writes it
        // back unchanged but no lookup finds it.
        entry->mKeptLine = !equals;
        entry->mName = equals ? std::string(text, equals).c_str() : text;
        if (equals)
        {
            entry->mValue = equals + 1;
            // Indexed before the move into mEntries; each entry lives on the heap, so the pointer
            // in mIndex stays valid as the vector grows.
            Index(*entry);
        }
        mEntries.push_back(std::move(entry));
    }
}

bool Registry::Commit()
{
    // Read-only stores and memory stores, which have no file name, report false without writing.
    if (mReadOnly || !mFileName)
        return false;
    // When nothing changed, the file already holds these entries, and that counts as success.
    if (!mChanged)
        return true;
    if (mUnreadable)
    {
        fprintf(stderr, "Not saving %s: it could not be read, so saving would lose it\n",
                mFileName->c_str());
        return false;
    }
    std::string text;
    // The text is rebuilt from every entry in file order, kept lines included, so notes and empty
    // lines survive the save.
    for (const auto& entry : mEntries)
    {
        text += static_cast<const char*>(entry->mName);
        if (!entry->mKeptLine)
        {
            text += '=';
            text += static_cast<const char*>(entry->mValue);
        }
        text += kLineEnd;
    }
    IOBuffer file;
    file.SetEncryptionKey(mKey.c_str());
    file.WriteRaw(text.data(), static_cast<int>(text.size()));
    // Saved where it was read from, so a resource name with '\' names the same file.
    if (!file.CommitFile(ClassifyFile(mFileName->c_str())))
        return false;
    // Cleared only after a successful write, so a failed save stays pending and a later Commit or
    // Close tries again.
    mChanged = false;
    return true;
}

void Registry::Close()
{
    Commit();
    mFileName.reset();
    // mIndex holds pointers into mEntries, so both are cleared together.
    mIndex.clear();
    mEntries.clear();
    mUnreadable = false;
    mChanged = false;
}

void Registry::SetEncryptionKey(const char* key)
{
    mKey = key ? key : "";
}

RegistryEntry* Registry::GetEntry(const char* name)
{
    auto found = mIndex.find(IndexKey(name));
    return found == mIndex.end() ? nullptr : found->second;
}

void Registry::Index(RegistryEntry& entry)
{
    mIndex.emplace(IndexKey(entry.mName), &entry);
}

const char* Registry::Value(const char* name)
{
    RegistryEntry* entry = GetEntry(name);
    // An empty value counts as missing, so the numeric getters give 0 instead of parsing empty
    // text.
    if (!entry || entry->mValue.mLength == 0)
        return nullptr;
    return entry->mValue;
}

int Registry::GetInt(const char* name)
{
    const char* value = Value(name);
    return value ? ParseInt(value) : 0;
}

float Registry::GetFloat(const char* name)
{
    const char* value = Value(name);
    return value ? static_cast<float>(atof(value)) : 0.0f;
}

double Registry::GetDouble(const char* name)
{
    const char* value = Value(name);
    return value ? atof(value) : 0.0;
}

char Registry::GetChar(const char* name)
{
    const char* value = Value(name);
    return value ? static_cast<char>(ParseInt(value)) : 0;
}

bool Registry::GetBool(const char* name)
{
    RegistryEntry* entry = GetEntry(name);
    // Checks for an empty value itself, so an empty value gives false before ToBool is asked.
    return entry && entry->mValue.mLength > 0 && entry->mValue.ToBool();
}

String Registry::GetString(const char* name)
{
    RegistryEntry* entry = GetEntry(name);
    // An empty value is returned as stored, unlike Value, which turns it into null.
    return entry ? entry->mValue : String();
}

void Registry::GetRaw(const char* name, void* target, int n)
{
    const char* value = Value(name);
    if (!value)
        return;
    unsigned char* bytes = static_cast<unsigned char*>(target);
    const char* piece = value;
    // Target bytes past the stored numbers keep their previous contents; with "1,,3", only the
    // first byte is stored, because the empty piece between the commas stops the copy.
    for (int i = 0; i < n && *piece; ++i)
    {
        const char* comma = strchr(piece, ',');
        std::string number = comma ? std::string(piece, comma) : std::string(piece);
        if (number.empty())
            return;
        bytes[i] = static_cast<unsigned char>(ParseInt(number.c_str()));
        if (!comma)
            return;
        piece = comma + 1;
    }
}

void Registry::Set(const char* name, const std::string& value)
{
    // Line breaks are dropped before the '=' test, so a name is refused only for '=' itself.
    std::string cleanName = WithoutLineBreaks(name);
    if (cleanName.find('=') != std::string::npos)
    {
        gOut.Out("Refusing the setting name \"%s\": a name cannot hold '='", cleanName.c_str());
        return;
    }
    std::string cleanValue = WithoutLineBreaks(value.c_str());
    // The lookup uses the cleaned name, so "a\nb" and "ab" set the same entry.
    RegistryEntry* entry = GetEntry(cleanName.c_str());
    if (!entry)
    {
        // A new entry goes at the end, after any kept lines, and is indexed at once so that a
        // later Set with the same name finds it.
        mEntries.push_back(std::make_unique<RegistryEntry>());
        entry = mEntries.back().get();
        entry->mName = cleanName.c_str();
        Index(*entry);
    }
    else if (cleanValue == static_cast<const char*>(entry->mValue))
        return;
    // Reached for a new entry or a changed value; an equal value returned above without marking
    // the store changed, so no save follows.
    entry->mValue = cleanValue.c_str();
    mChanged = true;
}

void Registry::SetInt(const char* name, int value)
{
    Set(name, FormatC("%d", value));
}

void Registry::SetChar(const char* name, unsigned char value)
{
    Set(name, FormatC("%d", value));
}

void Registry::SetBool(const char* name, bool value)
{
    Set(name, value ? "true" : "false");
}

void Registry::SetFloat(const char* name, float value)
{
    // "%f" writes six decimals, so a value as small as 0.0000001 is stored as "0.000000".
    Set(name, FormatC("%f", static_cast<double>(value)));
}

void Registry::SetDouble(const char* name, double value)
{
    Set(name, FormatC("%f", value));
}

void Registry::SetString(const char* name, const char* text)
{
    // A null text stores an empty value, which Value and the numeric getters treat as missing.
    Set(name, text ? text : "");
}

void Registry::SetRaw(const char* name, const void* data, int n)
{
    // Bytes are read as signed char, so the bytes {1, 255} are written as "1,-1".
    const signed char* bytes = static_cast<const signed char*>(data);
    std::string value;
    for (int i = 0; i < n; ++i)
        value += FormatC(i == 0 ? "%d" : ",%d", bytes[i]);
    Set(name, value);
}
