// The framework's printf-style formatter: the engine behind Sprintf and
// String::sprintf, its tagged arguments, and the number, ordinal, clock, date and
// URL helpers built on it. It differs from the C library's printf on purpose: 'u' is
// a flag, 'l' is the 64-bit conversion, ',' groups thousands, and bases 16, 8 and 2
// stay signed unless 'u' is given.
#include "core/String.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <limits>
#include <string>

namespace {
// The flag word built for every conversion and read by the renderers.
constexpr unsigned kZeroFill = 1;
constexpr unsigned kSigned = 2;
constexpr unsigned kAlwaysSign = 4;
constexpr unsigned kBlankSign = 8;
constexpr unsigned kLeftJustify = 16;
constexpr unsigned kAlternate = 32;
constexpr unsigned kLowercase = 64;
constexpr unsigned kPrecisionGiven = 128;
constexpr unsigned kGroup = 256;
// Layout of the flag word: base in bits 9 to 14 (up to 63), width in bits 15 to 22, precision in
// bits 23 to 30, each 8 bits wide.
constexpr int kBaseShift = 9;
constexpr unsigned kBaseMask = 63;
constexpr int kWidthShift = 15;
constexpr int kPrecisionShift = 23;
constexpr unsigned kFieldMask = 255;     // width and precision are at most 255
// 5122 is 10 shifted left by kBaseShift (5120) plus kSigned (2). kPlainGrouped adds kGroup: 5122 +
// 256 = 5378.
constexpr unsigned kStartFlags = 5122;   // base 10, signed, nothing else
constexpr unsigned kPlainGrouped = 5378; // base 10, signed, grouping
constexpr int kDefaultPrecision = 6;     // floating point without a precision
constexpr int kGroupSize = 3;

unsigned Field(unsigned flags, int shift)
{
    return (flags >> shift) & kFieldMask;
}

// The value is cut to 8 bits, so a width of 300 is stored as 300 & 255 = 44.
unsigned WithField(unsigned flags, int shift, unsigned value)
{
    return (flags & ~(kFieldMask << shift)) | ((value & kFieldMask) << shift);
}

// The base is not masked; callers pass 2, 8, 10 or 16.
unsigned WithBase(unsigned flags, unsigned base)
{
    return (flags & ~(kBaseMask << kBaseShift)) | (base << kBaseShift);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Uses localtime_r, the re-entrant POSIX form. Month comes back as 1 to 12 and the year in full.
void LocalTimeFields(int& hour, int& minute, int& month, int& day, int& year)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    hour = local.tm_hour;
    minute = local.tm_min;
    month = local.tm_mon + 1;
    day = local.tm_mday;
    year = local.tm_year + 1900;
}
} // namespace

FormatArg FormatArg::Int(int value)
{
    FormatArg a;
    a.mKind = kInt;
    a.mInteger = value;
    return a;
}

FormatArg FormatArg::Long(long long value)
{
    FormatArg a;
    a.mKind = kLong;
    a.mInteger = value;
    return a;
}

FormatArg FormatArg::Double(double value)
{
    FormatArg a;
    a.mKind = kDouble;
    a.mDouble = value;
    return a;
}

FormatArg FormatArg::Text(const char* text)
{
    FormatArg a;
    a.mKind = kText;
    a.mText = text;
    return a;
}

// When asUnsigned is set, an int is widened by zero, so -1 gives 4294967295. A double truncates
// toward zero, so 2.9 gives 2. NaN gives 0, and values beyond about ±9.2e18 are pinned to the long
// long limits, so the conversion never goes out of range. Text and missing arguments give 0.
long long FormatArg::ToInteger(bool asUnsigned) const
{
    switch (mKind)
    {
    case kInt:
        return asUnsigned ? static_cast<long long>(static_cast<unsigned>(mInteger)) : mInteger;
    case kLong: return mInteger;
    case kDouble:
        if (std::isnan(mDouble))
            return 0;
        if (mDouble >= 9.2e18)
            return std::numeric_limits<long long>::max();
        if (mDouble <= -9.2e18)
            return std::numeric_limits<long long>::min();
        return static_cast<long long>(mDouble);
    default: return 0;
    }
}

double FormatArg::ToDouble() const
{
    switch (mKind)
    {
    case kInt:
    case kLong: return static_cast<double>(mInteger);
    case kDouble: return mDouble;
    default: return 0.0;
    }
}

// Literal characters are copied, "%%" gives one '%', and each specifier is replaced by its
// rendered piece. A lone '%' at the end sees the terminator as its conversion, uses one character
// and vanishes.
void String::Format(const char* format, FormatArgList& args)
{
    if (!format)
    {
        *this = static_cast<const char*>(nullptr);
        return;
    }
    std::string out;
    for (const char* p = format; *p;)
    {
        if (*p != '%')
        {
            out += *p++;
        }
        else if (p[1] == '%')
        {
            out += '%';
            p += 2;
        }
        else
        {
            int used = 0;
            // An empty piece may have a null mData, hence the fallback.
            const String piece = ProcessSpecifier(p, used, args);
            out.append(piece.mData ? piece.mData : "", piece.mLength);
            p += used;
        }
    }
    // Built completely before our old text goes, so an argument may be our own text.
    char* buffer = NewBuffer(static_cast<int>(out.size()));
    std::memcpy(buffer, out.data(), out.size());
    Install(buffer, static_cast<int>(out.size()));
}

// Parses flags, width and precision up to the conversion letter. In "%08.3f" the first '0' is the
// zero-fill flag, 8 the width, and 3 after '.' the precision. In "%10d" the '0' follows a digit
// and so belongs to the number.
String String::ProcessSpecifier(const char* spec, int& used, FormatArgList& args)
{
    unsigned flags = kStartFlags;
    bool precisionNext = false;
    bool inNumber = false;
    unsigned number = 0;
    int i = 1;
    for (;; ++i)
    {
        const char c = spec[i];
        // A '0' is a digit inside a number and right after '.', else the zero-fill flag.
        if (IsDigit(c) && (c != '0' || inNumber || spec[i - 1] == '.'))
        {
            // Each digit is folded in under the 8-bit mask: a width of 300 is built as 30, then
            // 300 & 255 = 44.
            number = inNumber ? (number * 10 + (c - '0')) & kFieldMask : c - '0';
            inNumber = true;
            flags = WithField(flags, precisionNext ? kPrecisionShift : kWidthShift, number);
            continue;
        }
        inNumber = false;
        switch (c)
        {
        case '-': flags |= kLeftJustify; continue;
        case '+': flags |= kAlwaysSign; continue;
        case ' ': flags |= kBlankSign; continue;
        case '#': flags |= kAlternate; continue;
        case ',': flags |= kGroup; continue;
        case '0': flags |= kZeroFill; continue;
        case 'u':
        case '^': flags &= ~kSigned; continue;
        case '.':
            precisionNext = true;
            flags |= kPrecisionGiven;
            continue;
        // '*' takes its value from the next argument, which WithField also cuts to 8 bits.
        case '*':
            flags = WithField(flags, precisionNext ? kPrecisionShift : kWidthShift,
                              static_cast<unsigned>(args.Next().ToInteger(false)));
            continue;
        default: break;
        }
        break;
    }

    const char conversion = spec[i];
    used = i + 1;
    String result;
    switch (conversion)
    {
    // A text or missing argument is padded as text. A number prints in its default form, double as
    // %g with precision 6 (3.5 gives "3.5"), and only then is it padded to the width.
    case 's':
    case 'S':
    {
        const FormatArg arg = args.Next();
        if (arg.GetKind() == FormatArg::kText || arg.GetKind() == FormatArg::kMissing)
        {
            result.ParseChar(arg.GetText(), flags);
            return result;
        }
        // A number given for a text prints as its plain decimal form.
        String number;
        if (arg.GetKind() == FormatArg::kDouble)
            number.ParseDouble(arg.ToDouble(), kStartFlags, 'g');
        else
            number.ParseLong(arg.ToInteger(false), kStartFlags);
        result.ParseChar(number.mData, flags);
        return result;
    }
    // Pointers print as unsigned uppercase hex.
    case 'p':
    case 'P':
        flags &= ~kSigned;
        flags = WithBase(flags, 16);
        break;
    // Hex stays signed unless 'u' is given. -1 with "%x" prints "-1", while "%ux" widens by zero
    // and prints "ffffffff".
    case 'x': flags = WithBase(flags, 16) | kLowercase; break;
    case 'X': flags = WithBase(flags, 16); break;
    case 'b':
    case 'B': flags = WithBase(flags, 2); break;
    case 'o':
    case 'O': flags = WithBase(flags, 8); break;
    case 'd':
    case 'i':
    case 'D':
    case 'I':
    // Every integer conversion, 'l' included, renders the 64-bit value from ToInteger.
    case 'l':
    case 'L': break;
    case 'c':
    case 'C':
    {
        // The character is the low byte of the integer argument.
        const char text[2] = {static_cast<char>(args.Next().ToInteger(false)), 0};
        result.ParseChar(text, flags);
        return result;
    }
    case 'e':
    case 'f':
    case 'g':
    case 'E':
    case 'F':
    case 'G': result.ParseDouble(args.Next().ToDouble(), flags, conversion); return result;
    default:
        // Not a conversion: the '%' and its flags vanish, the character stays as text.
        used = i;
        return result;
    }
    result.ParseLong(args.Next().ToInteger(!(flags & kSigned)), flags);
    return result;
}

// Digits come from the whole 64-bit value. A 32-bit argument arrives already widened
// (by sign, or by zero when unsigned), so it prints its 32-bit value.
void String::ParseLong(long long value, unsigned int flags)
{
    static const char gUpper[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const char gLower[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    int width = static_cast<int>(Field(flags, kWidthShift));
    const int precision = static_cast<int>(Field(flags, kPrecisionShift));
    unsigned base = (flags >> kBaseShift) & kBaseMask;
    // Base 0, as in a flag word of 0, falls back to decimal.
    if (base < 2 || base > 36)
        base = 10;
    // Left justification overrides zero fill.
    if (flags & kLeftJustify)
        flags &= ~kZeroFill;

    char sign = 0;
    // Without kSigned the bits are taken as they are: a long long -1 prints 18446744073709551615.
    unsigned long long magnitude = static_cast<unsigned long long>(value);
    if (flags & kSigned)
    {
        if (value < 0)
        {
            sign = '-';
            // Unsigned negation gives the magnitude even for the smallest long long, where a
            // signed negation would overflow.
            magnitude = 0 - magnitude;
        }
        else if (flags & kAlwaysSign)
            sign = '+';
        else if (flags & kBlankSign)
            sign = ' ';
    }
    if (sign)
        --width;
    const char* prefix = "";
    if ((flags & kAlternate) && base == 16)
        prefix = "0x";
    else if ((flags & kAlternate) && base == 8)
        prefix = "0";
    // Sign and prefix are taken off the width so padding counts them.
    width -= static_cast<int>(std::strlen(prefix));

    const char* table = (flags & kLowercase) ? gLower : gUpper;
    // 64 places hold the longest case, 64 binary digits.
    char digits[64]; // least significant first
    int n = 0;
    do
    {
        digits[n++] = table[magnitude % base];
        magnitude /= base;
    } while (magnitude);

    int separators = 0;
    int group = 0;
    // Grouping applies only in decimal, to more than three digits, without zero fill, and when
    // precision adds no leading zeros. 1234567 has 7 digits, so 2 separators after a leading group
    // of 1 give "1,234,567". Six digits give group 0, which becomes 3 with one separator:
    // "123,456".
    if ((flags & kGroup) && n > kGroupSize && n >= precision && !(flags & kZeroFill) && base == 10)
    {
        separators = n / kGroupSize;
        group = n % kGroupSize;
        if (group == 0)
        {
            group = kGroupSize;
            --separators;
        }
    }
    // Precision sets a minimum digit count: 42 at precision 5 gives "00042".
    const int q = std::max(precision, n);
    const int pad = width - (q + separators);

    std::string out;
    // Output order: leading spaces, sign, prefix, zero padding, precision zeros, then digits.
    // "%08d" of -42 gives width 7 after the sign, pad 5, so "-0000042".
    if (!(flags & (kLeftJustify | kZeroFill)) && pad > 0)
        out.append(pad, ' ');
    if (sign)
        out += sign;
    out += prefix;
    if ((flags & kZeroFill) && pad > 0)
        out.append(pad, '0');
    out.append(q - n, '0');
    for (int k = n - 1; k >= 0; --k)
    {
        out += digits[k];
        if (separators > 0 && --group == 0)
        {
            out += ',';
            --separators;
            group = kGroupSize;
        }
    }
    if ((flags & kLeftJustify) && pad > 0)
        out.append(pad, ' ');
    *this = out.c_str();
}

// Null or empty text yields a null string with no padding, even under a width. "%-6s" of "ab"
// gives "ab    ".
void String::ParseChar(const char* text, unsigned int flags)
{
    if (!text || !*text)
    {
        *this = static_cast<const char*>(nullptr);
        return;
    }
    const int pad =
        static_cast<int>(Field(flags, kWidthShift)) - static_cast<int>(std::strlen(text));
    std::string out;
    if (!(flags & kLeftJustify) && pad > 0)
        out.append(pad, ' ');
    out += text;
    if ((flags & kLeftJustify) && pad > 0)
        out.append(pad, ' ');
    *this = out.c_str();
}

// Rebuilds a C library format of the form "%<flags>*.*<conversion>" and passes width and precision
// as arguments. snprintf runs once to measure and once to write. The 'u' and ',' flags have no
// effect here. The longest format built is 11 bytes.
void String::ParseDouble(double value, unsigned int flags, char conversion)
{
    if (!conversion || !std::strchr("efgEFG", conversion))
        conversion = 'f';
    char format[16];
    char* f = format;
    *f++ = '%';
    if (flags & kLeftJustify)
        *f++ = '-';
    if (flags & kAlwaysSign)
        *f++ = '+';
    if (flags & kBlankSign)
        *f++ = ' ';
    if (flags & kAlternate)
        *f++ = '#';
    if (flags & kZeroFill)
        *f++ = '0';
    std::strcpy(f, "*.*");
    f += 3;
    *f++ = conversion;
    *f = 0;

    const int width = static_cast<int>(Field(flags, kWidthShift));
    // Without '.', precision is 6. "%.f" sets the flag with precision 0.
    const int precision = (flags & kPrecisionGiven)
        ? static_cast<int>(Field(flags, kPrecisionShift))
        : kDefaultPrecision;
    const int length = std::snprintf(nullptr, 0, format, width, precision, value);
    std::string out(length + 1, '\0');
    std::snprintf(&out[0], out.size(), format, width, precision, value);
    *this = out.c_str();
}

// Listed characters become '%' and two lowercase hex digits: a space becomes "%20" and '/' becomes
// "%2f". Every other byte, non-ASCII ones included, passes unchanged.
void String::URLEncode()
{
    static const char kReserved[] = "$&+,/:;=?@<>#%{}|\\^~[] \"`";
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char* p = mData; p && *p; ++p)
    {
        const unsigned char c = static_cast<unsigned char>(*p);
        if (std::strchr(kReserved, c))
        {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
        else
            out += *p;
    }
    *this = out.c_str();
}

// With commas, 1234567 gives "1,234,567" and -1234 gives "-1,234".
String IntToString(int n, bool commas)
{
    String result;
    result.ParseLong(n, commas ? kPlainGrouped : kStartFlags);
    return result;
}

String SuperscriptNumber(int n)
{
    // Flag word 0: base 10 and unsigned, so a negative n shows its 32-bit pattern.
    String result;
    result.ParseLong(static_cast<long long>(static_cast<unsigned>(n)), 0);
    const int last = result.mLength - 1;
    const char* suffix = "th";
    // A tens digit of 1 always takes "th": 11th, 12th, 112th. Otherwise the last digit decides, as
    // in 21st, 102nd and 23rd.
    if (!(last > 0 && result.mData[last - 1] == '1'))
    {
        switch (result.mData[last])
        {
        case '1': suffix = "st"; break;
        case '2': suffix = "nd"; break;
        case '3': suffix = "rd"; break;
        default: break;
        }
    }
    result += suffix;
    return result;
}

// Both arguments at -1 mean the current local time. Hour 0 shows as 12am, 12 as 12pm and 13 as
// 1pm, and "%.2d" pads minutes, so (13, 5) gives "1:05pm".
String FormatTime(int hour, int minute)
{
    if (hour == -1 && minute == -1)
    {
        int month, day, year;
        LocalTimeFields(hour, minute, month, day, year);
    }
    constexpr int kNoon = 12;
    const bool pm = hour >= kNoon;
    int shown = hour > kNoon ? hour - kNoon : hour;
    if (hour == 0)
        shown = kNoon;
    return Sprintf("%d:%.2d%s", shown, minute, pm ? "pm" : "am");
}

String FormatDate(int month, int day, int year)
{
    static const char* const kMonths[] = {"???",     "January",  "February", "March",  "April",
                                          "May",     "June",     "July",     "August", "September",
                                          "October", "November", "December", "???"};
    constexpr int kLastMonthEntry = 13;
    if (month == -1 && day == -1 && year == -1)
    {
        int hour, minute;
        LocalTimeFields(hour, minute, month, day, year);
    }
    month = std::max(0, std::min(month, kLastMonthEntry));
    return Sprintf("%s %s, %.4d", kMonths[month], SuperscriptNumber(day), year);
}
