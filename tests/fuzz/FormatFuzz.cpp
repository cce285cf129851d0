// Fuzz target: the framework's formatter with any format string over a few arguments of
// every kind. The result's length must be the length of its text.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/String.h"

namespace {

// Six arguments at most; the reserve below relies on this same bound.
constexpr int kMaxArgs = 6;
constexpr size_t kMaxArgText = 64;

// The first value drawn picks the kind of argument. Case 3 keeps its string in `texts`, so the
// pointer handed to the argument stays valid, and case 4 hands over a null text.
FormatArg PickArg(FuzzedDataProvider& input, std::vector<std::string>& texts)
{
    switch (input.ConsumeIntegralInRange(0, 4))
    {
    case 0: return FormatArg::Int(input.ConsumeIntegral<int>());
    case 1: return FormatArg::Long(input.ConsumeIntegral<long long>());
    case 2: return FormatArg::Double(input.ConsumeFloatingPoint<double>());
    case 3:
        texts.push_back(input.ConsumeRandomLengthString(kMaxArgText));
        return FormatArg::Text(texts.back().c_str());
    default: return FormatArg::Text(nullptr);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    const int count = input.ConsumeIntegralInRange(0, kMaxArgs);
    std::vector<std::string> texts;
    // Reserving room for every possible argument means the push_back never reallocates, which
    // would otherwise move earlier strings and leave their Text pointers dangling.
    texts.reserve(kMaxArgs);
    std::vector<FormatArg> args;
    for (int i = 0; i < count; ++i)
        args.push_back(PickArg(input, texts));
    // The format takes whatever bytes are left after the arguments, so it may hold embedded NULs
    // that end it early.
    const std::string format = input.ConsumeRemainingBytesAsString();
    FormatArgList list(args.data(), count);
    String result;
    result.Format(format.c_str(), list);
    // A result with no data counts as length 0.
    const size_t length = result.mData ? std::strlen(result.mData) : 0;
    if (length != size_t(result.mLength))
        abort();
    return 0;
}
