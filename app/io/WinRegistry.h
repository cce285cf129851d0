// WinRegistry: typed preferences of the application under text keys, kept in a key-value
// file of their own in the per-user folder. Every write saves the whole file at once, so
// a value is on disk when the write returns. Each value remembers its kind, and a reader
// of another kind answers as the desktop preference stores do (see WinRegistry.cpp).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/String.h"

class WinRegistry
{
public:
    // The file in the per-user folder that holds the preferences.
    static constexpr const char* kFileName = "preferences.cfg";

    // The settings key name, "SOFTWARE\<name>"; kept for the record, no operation reads it.
    void SetKeyName(String name);
    // The file is opened by every call, so there is nothing to open or to hold open.
    void OpenKey() {}
    void CloseKey() { mKeyHandle = 0; }

    bool KeyExists(String key);

    void WriteBool(String key, bool value);
    void WriteInt(String key, int value);
    void WriteFloat(String key, float value);
    void WriteDouble(String key, double value);
    void WriteChar(String key, char value);
    void WriteMemory(String key, const void* data, int n);
    // An empty key is stored as "(NULL)".
    void WriteString(String key, String value);

    // A missing key reads as false, 0 or an empty String.
    bool ReadBool(String key);
    int ReadInt(String key);
    float ReadFloat(String key);
    double ReadDouble(String key);
    char ReadChar(String key);
    // Fills the n target bytes from stored bytes, zero where there are none.
    void ReadMemory(String key, void* target, int n);
    String ReadString(String key);

    uint32_t mKeyHandle = 0;
    String mKeyName;

private:
    enum class Kind
    {
        Bool,
        Int,
        Float,
        Double,
        Char,
        Bytes,
        Text,
        Unknown // a hand-edited line without a kind this store writes
    };
    struct Value
    {
        Kind mKind = Kind::Unknown;
        std::string mText;
    };

    // The preferences file, or an empty String while no per-user folder is known.
    static String FilePath();
    static std::optional<Value> Stored(String key);
    static void Store(String key, Kind kind, const std::string& text);
    // The value as a number when it is one.
    static std::optional<double> Number(const Value& value);
};
