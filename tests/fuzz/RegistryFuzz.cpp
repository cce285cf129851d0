// Fuzz target: the key-value store reading file text held in memory, then every getter
// asked for every name it read. A setter's value must read back as set, less the line
// breaks and NULs the store leaves out.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "io/Registry.h"

namespace {

constexpr int kRawBytes = 16;

// The value a setter should leave: the text up to a NUL, without CR and LF.
std::string Stored(const std::string& text)
{
    std::string kept;
    for (char c : text)
    {
        if (c == 0)
            break;
        if (c != '\r' && c != '\n')
            kept += c;
    }
    return kept;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Registry store;
    store.OpenMemory(data, static_cast<int>(size));
    std::vector<std::string> names;
    for (const auto& entry : store.Entries())
        names.push_back(static_cast<const char*>(entry->mName));
    for (const std::string& name : names)
    {
        const char* n = name.c_str();
        store.GetInt(n);
        store.GetFloat(n);
        store.GetDouble(n);
        store.GetChar(n);
        store.GetBool(n);
        store.GetString(n);
        unsigned char raw[kRawBytes];
        store.GetRaw(n, raw, kRawBytes);
    }
    // The input's own text as a value under the first name read.
    if (!names.empty() && !names.front().empty())
    {
        const std::string value(reinterpret_cast<const char*>(data), size);
        store.SetString(names.front().c_str(), value.c_str());
        if (Stored(value) != static_cast<const char*>(store.GetString(names.front().c_str())))
            abort();
    }
    return 0;
}
