// The preferences file: one "key=kind:value" line per preference, through the key-value
// store and its whole-file writer. Keys and texts are escaped so that '=', line breaks and
// '%' survive the line format.
#include "io/WinRegistry.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "core/Console.h"
#include "core/RunState.h"
#include "io/Registry.h"

namespace {

// SetKeyName puts this in front of the name, so "Game" becomes "SOFTWARE\Game".
constexpr const char* kKeyPrefix = "SOFTWARE\\";
// Used only by WriteString, in place of an empty key.
constexpr const char* kNullKey = "(NULL)";
constexpr const char* kHexDigits = "0123456789ABCDEF";
// An escaped byte becomes '%' and two upper-case hex digits: '=' is written "%3D" and '%' itself
// "%25".
constexpr char kEscape = '%';
// Enough digits that a double, and so any float, reads back exactly.
constexpr const char* kExactDouble = "%.17g";
// Separates the kind name from its value; only the first ':' counts, so a value may hold further
// colons.
constexpr char kKindEnd = ':';
constexpr int kNibbleBits = 4;
constexpr int kNibbleMask = 0xF;

// The kind names as written in the file, in the order of WinRegistry::Kind.
constexpr const char* kKindNames[] = {"bool", "int", "float", "double", "char", "bytes", "text"};

bool NeedsEscape(char c)
{
    // An '=' would move the split between name and value, CR and LF would be dropped by the store,
    // and '%' must be escaped so that Unescaped can tell an escape from plain text.
    return c == kEscape || c == '=' || c == '\r' || c == '\n';
}

std::string Hex(unsigned char byte)
{
    // The high nibble comes first, so 0xA7 gives "A7".
    return {kHexDigits[byte >> kNibbleBits], kHexDigits[byte & kNibbleMask]};
}

int HexValue(char c)
{
    // strchr would find the terminator for a zero byte and give 16, so zero is turned away first;
    // only the upper-case digits Hex writes are accepted, so 'a' gives -1.
    const char* digit = c ? std::strchr(kHexDigits, c) : nullptr;
    return digit ? static_cast<int>(digit - kHexDigits) : -1;
}

// The byte of two hex digits at text, or -1.
int HexByte(const char* text)
{
    const int high = HexValue(text[0]);
    // The low digit is read only when the high one is valid, so a '%' at the very end never reads
    // past the terminator.
    const int low = high < 0 ? -1 : HexValue(text[1]);
    return low < 0 ? -1 : (high << kNibbleBits) | low;
}

std::string Escaped(const char* text)
{
    std::string out;
    for (const char* p = text; *p; ++p)
        out += NeedsEscape(*p) ? kEscape + Hex(static_cast<unsigned char>(*p)) : std::string(1, *p);
    return out;
}

// A '%' not followed by two hex digits is kept as it is.
std::string Unescaped(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // For example, "a%3Db" gives "a=b", while "50%" and "%zz" stay as they are.
        const int byte = text[i] == kEscape ? HexByte(text.c_str() + i + 1) : -1;
        if (byte < 0)
        {
            out += text[i];
            continue;
        }
        out += static_cast<char>(byte);
        // Together with the loop's ++i, this moves past the '%' and both digits.
        i += 2;
    }
    return out;
}

int ClampedInt(double v)
{
    // v == v is false only for NaN, which gives 0; infinities and out-of-range values are clamped
    // before the cast, so the conversion stays defined.
    if (!(v == v))
        return 0;
    return static_cast<int>(
        std::clamp(v, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

// Text reads as true when it says so or holds a non-zero whole number.
bool TextAsBool(const std::string& text)
{
    // Case is ignored and strtol reads a leading number, so "Yes", "1" and "2x" are true, while
    // "no", "abc" and "" are false.
    return strcasecmp(text.c_str(), "true") == 0 || strcasecmp(text.c_str(), "yes") == 0 ||
        std::strtol(text.c_str(), nullptr, 10) != 0;
}

} // namespace

void WinRegistry::SetKeyName(String name)
{
    mKeyName = Sprintf("%s%s", kKeyPrefix, name);
}

String WinRegistry::FilePath()
{
    const RunState* run = RunState::Current();
    // Without a run state or data folder the path is empty: every read then gives its default, and
    // every write is dropped.
    if (!run || run->mDataFolder.mLength == 0)
        return String();
    return run->PointAtWorkingDir(kFileName);
}

std::optional<WinRegistry::Value> WinRegistry::Stored(String key)
{
    const String path = FilePath();
    if (path.mLength == 0)
        return std::nullopt;
    Registry store;
    // Read-only, so the Close run by the store's destructor never rewrites the file on a lookup.
    store.mReadOnly = true;
    store.Open(path);
    // The key is escaped the same way Store writes it, so the two names match.
    const RegistryEntry* entry = store.GetEntry(Escaped(key).c_str());
    if (!entry)
        return std::nullopt;
    Value value;
    const std::string stored = static_cast<const char*>(entry->mValue);
    const size_t end = stored.find(kKindEnd);
    // Relies on kKindNames running in Kind order up to Kind::Text; "int:42" gives Kind::Int and
    // the text "42", while a value with no ':' or an unknown kind name leaves value
    // default-constructed.
    for (int kind = 0; end != std::string::npos && kind <= static_cast<int>(Kind::Text); ++kind)
    {
        if (stored.compare(0, end, kKindNames[kind]) == 0)
        {
            value.mKind = static_cast<Kind>(kind);
            value.mText = stored.substr(end + 1);
        }
    }
    return value;
}

void WinRegistry::Store(String key, Kind kind, const std::string& text)
{
    const String path = FilePath();
    if (path.mLength == 0)
        return;
    Registry store;
    // Each write opens, changes and closes the file, so it is saved at once; writing the value
    // already stored leaves the file untouched.
    store.Open(path);
    // For example, WriteInt("Volume", 7) stores the line "Volume=int:7".
    const std::string line = kKindNames[static_cast<int>(kind)] + std::string(1, kKindEnd) + text;
    store.SetString(Escaped(key).c_str(), line.c_str());
    store.Close();
}

std::optional<double> WinRegistry::Number(const Value& value)
{
    switch (value.mKind)
    {
    case Kind::Int:
    case Kind::Float:
    case Kind::Double:
    // These four kinds all hold decimal text, so strtod reads any of them; Bool, Bytes and Text
    // give no number.
    case Kind::Char: return std::strtod(value.mText.c_str(), nullptr);
    default: return std::nullopt;
    }
}

bool WinRegistry::KeyExists(String key)
{
    return Stored(key).has_value();
}

void WinRegistry::WriteBool(String key, bool value)
{
    Store(key, Kind::Bool, value ? "true" : "false");
}

void WinRegistry::WriteInt(String key, int value)
{
    Store(key, Kind::Int, FormatC("%d", value));
}

void WinRegistry::WriteFloat(String key, float value)
{
    Store(key, Kind::Float, FormatC(kExactDouble, static_cast<double>(value)));
}

void WinRegistry::WriteDouble(String key, double value)
{
    Store(key, Kind::Double, FormatC(kExactDouble, value));
}

void WinRegistry::WriteChar(String key, char value)
{
    Store(key, Kind::Char, FormatC("%d", value));
}

void WinRegistry::WriteMemory(String key, const void* data, int n)
{
    std::string hex;
    const auto* bytes = static_cast<const unsigned char*>(data);
    // A null data pointer stores an empty byte string; the bytes {0x01, 0xFF} are stored as
    // "01FF".
    for (int i = 0; bytes && i < n; ++i)
        hex += Hex(bytes[i]);
    Store(key, Kind::Bytes, hex);
}

void WinRegistry::WriteString(String key, String value)
{
    // Only the text is escaped; the other kinds write digits, letters, signs or hex, none of which
    // need it.
    Store(key.mLength == 0 ? String(kNullKey) : key, Kind::Text, Escaped(value));
}

bool WinRegistry::ReadBool(String key)
{
    const std::optional<Value> value = Stored(key);
    if (!value)
        return false;
    if (value->mKind == Kind::Bool)
        return value->mText == "true";
    if (value->mKind == Kind::Text)
        return TextAsBool(Unescaped(value->mText));
    return Number(*value).value_or(0.0) != 0.0;
}

int WinRegistry::ReadInt(String key)
{
    const std::optional<Value> value = Stored(key);
    if (!value)
        return 0;
    if (value->mKind == Kind::Bool)
        return value->mText == "true" ? 1 : 0;
    if (value->mKind == Kind::Text)
        return ClampedInt(std::strtod(Unescaped(value->mText).c_str(), nullptr));
    return ClampedInt(Number(*value).value_or(0.0));
}

float WinRegistry::ReadFloat(String key)
{
    const std::optional<Value> value = Stored(key);
    // Bool, Bytes and Text values have no number, so they give 0.
    return value ? static_cast<float>(Number(*value).value_or(0.0)) : 0.0f;
}

double WinRegistry::ReadDouble(String key)
{
    const std::optional<Value> value = Stored(key);
    return value ? Number(*value).value_or(0.0) : 0.0;
}

char WinRegistry::ReadChar(String key)
{
    const std::optional<Value> value = Stored(key);
    // Clamped to int first, so the conversion from double stays defined.
    return value ? static_cast<char>(ClampedInt(Number(*value).value_or(0.0))) : 0;
}

void WinRegistry::ReadMemory(String key, void* target, int n)
{
    if (!target || n <= 0)
        return;
    auto* bytes = static_cast<unsigned char*>(target);
    // Cleared first, so a missing key or a value of another kind leaves zeros.
    std::memset(bytes, 0, static_cast<size_t>(n));
    const std::optional<Value> value = Stored(key);
    if (!value || value->mKind != Kind::Bytes)
        return;
    // Stored data shorter than the target leaves the rest zero instead of reading past it.
    const std::string& hex = value->mText;
    // The bound ensures that both digits of byte i exist, so a final odd digit is ignored; hex
    // "0102" read into 4 bytes gives 01 02 00 00.
    for (int i = 0; i < n && static_cast<size_t>(2 * i + 1) < hex.size(); ++i)
    {
        const int byte = HexByte(hex.c_str() + 2 * i);
        // A bad digit stops the copy, leaving that byte and all after it zero.
        if (byte < 0)
            return;
        bytes[i] = static_cast<unsigned char>(byte);
    }
}

String WinRegistry::ReadString(String key)
{
    const std::optional<Value> value = Stored(key);
    // Only Text values read back as a string; any other kind gives an empty String.
    if (!value || value->mKind != Kind::Text)
        return String();
    return Unescaped(value->mText).c_str();
}
