// The tagged arguments of the framework's printf-style formatter. Every argument of
// Sprintf and String::sprintf becomes one of these before the engine runs, so the
// engine never reads a value of the wrong type: a mismatched or missing argument
// gives a harmless result instead of garbage.
#pragma once

#include <type_traits>
#include <utility>

class String;

class FormatArg
{
public:
    enum Kind
    {
        kMissing,
        kInt,
        kLong,
        kDouble,
        kText
    };

    FormatArg() = default;
    static FormatArg Int(int value);
    static FormatArg Long(long long value);
    static FormatArg Double(double value);
    static FormatArg Text(const char* text);

    // Picks the tag from the argument's C++ type; types that have no sensible text
    // (pointers other than to char, classes without c_str) do not compile.
    template <typename T>
    static FormatArg From(const T& value);

    Kind GetKind() const { return mKind; }
    // The value as an integer. A 32-bit value widens by sign, or by zero when the
    // conversion is unsigned, so "%ux" of -1 stays within 32 bits; a 64-bit value is
    // taken whole. Doubles truncate (clamped), texts and missing arguments give 0.
    long long ToInteger(bool asUnsigned) const;
    double ToDouble() const;
    // The text of a text argument; null for every other kind.
    const char* GetText() const { return mKind == kText ? mText : nullptr; }

private:
    template <typename T>
    static constexpr bool kUnsupported = false;
    template <typename T, typename = void>
    struct HasCStr : std::false_type
    {};
    template <typename T>
    struct HasCStr<T, std::void_t<decltype(std::declval<const T&>().c_str())>> : std::true_type
    {};

    Kind mKind = kMissing;
    union
    {
        long long mInteger = 0;
        double mDouble;
        const char* mText;
    };
};

// The engine's view of the argument list: hands out the arguments in order and a
// missing one once they run out.
class FormatArgList
{
public:
    FormatArgList(const FormatArg* args, int count) : mArgs(args), mCount(count) {}
    FormatArg Next() { return mNext < mCount ? mArgs[mNext++] : FormatArg(); }
    int GetUsed() const { return mNext; }

private:
    const FormatArg* mArgs;
    int mCount;
    int mNext = 0;
};

template <typename T>
FormatArg FormatArg::From(const T& value)
{
    using D = std::decay_t<T>;
    if constexpr (std::is_same_v<D, bool>)
        return Int(value ? 1 : 0);
    else if constexpr (std::is_enum_v<D>)
        return From(static_cast<std::underlying_type_t<D>>(value));
    else if constexpr (std::is_integral_v<D> && std::is_signed_v<D> && sizeof(D) <= sizeof(int))
        return Int(value);
    else if constexpr (std::is_integral_v<D>)
        return Long(static_cast<long long>(value)); // unsigned 32-bit values keep their magnitude
    else if constexpr (std::is_floating_point_v<D>)
        return Double(static_cast<double>(value));
    else if constexpr (std::is_same_v<D, char*> || std::is_same_v<D, const char*>)
        return Text(value);
    else if constexpr (std::is_same_v<D, decltype(nullptr)>)
        return Text(nullptr);
    else if constexpr (std::is_base_of_v<String, D>)
        return Text(value.mData);
    else if constexpr (HasCStr<D>::value)
        return Text(value.c_str());
    else
        static_assert(kUnsupported<T>, "this type cannot be formatted");
}
