// Fuzz target: the XML reader over text in memory, every element's attributes asked for,
// and each element's contents read again as the callers read children. Every element must
// consume input, so a reader that stops advancing is a fault, not a slow input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "io/IOBuffer.h"
#include "io/ParseXML.h"

namespace {

// The game's files nest elements two deep; a little more finds faults in the nesting.
constexpr int kMaxDepth = 4;

void ReadAll(ParseXML& reader, size_t inputSize, int depth);

void Inspect(const ParseXMLTag& tag, size_t inputSize, int depth)
{
    const int count = tag.GetParamCount();
    for (int i = -1; i <= count; ++i)
        tag.GetParam(i);
    tag.GetParam("name");
    tag.GetParam(static_cast<const char*>(tag.mName));
    if (depth < kMaxDepth)
    {
        ParseXML inner(tag.mContents);
        ReadAll(inner, inputSize, depth + 1);
    }
}

void ReadAll(ParseXML& reader, size_t inputSize, int depth)
{
    size_t elements = 0;
    for (ParseXMLTag tag = reader.NextElement(); !tag.mEnd; tag = reader.NextElement())
    {
        // An element takes at least "<>" from the input.
        if (++elements > inputSize)
            abort();
        Inspect(tag, inputSize, depth);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    IOBuffer buffer;
    buffer.SetMemorySource(data, static_cast<int>(size));
    ParseXML reader;
    reader.SetIOBufferSource(buffer);
    ReadAll(reader, size, 0);
    return 0;
}
