#include "format/numberread.h"

#include "format/numberformat.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <charconv>
#include <cmath>

namespace quorvel {

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr std::array<double, 23> ExactPowersOf10 = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                   1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                   1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// What ParseDecimal gathers while it checks the form, for reading short numbers
// without from_chars: the digits as a whole number while at most 15 of them count
// (leading zeros do not), and the power of ten that scales them.
struct ShortDecimal {
    std::uint64_t digits = 0;
    int significant = 0;
    int scale = 0;   // the value is digits * 10^scale

    void Take(char c, bool fraction)
    {
        if (digits != 0 || c != '0')
            ++significant;
        if (significant <= 15) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            if (fraction)
                --scale;
        }
    }

    // With at most 15 significant digits and a power of ten up to 10^22 either way,
    // the digits and the power are exact doubles, and one rounded multiplication or
    // division gives the nearest double, as from_chars would.
    bool Read(int exponent, Real &magnitude) const
    {
        const int power = scale + exponent;
        if (significant > 15 || power < -22 || power > 22)
            return false;
        const double value = static_cast<double>(digits);
        magnitude = power < 0 ? value / ExactPowersOf10[static_cast<std::size_t>(-power)]
                              : value * ExactPowersOf10[static_cast<std::size_t>(power)];
        return true;
    }
};

} // namespace

bool ParseDecimal(std::string_view text, Real &value)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t numberStart = i;
    std::size_t mantissaDigits = 0;
    ShortDecimal gathered;
    while (i < n && IsDigit(text[i])) {
        gathered.Take(text[i], false);
        ++i;
        ++mantissaDigits;
    }
    if (i < n && text[i] == '.') {
        ++i;
        while (i < n && IsDigit(text[i])) {
            gathered.Take(text[i], true);
            ++i;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return false;
    int exponent = 0;
    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < n && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        std::size_t exponentDigits = 0;
        while (i < n && IsDigit(text[i])) {
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
            ++i;
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            return false;
        if (negative)
            exponent = -exponent;
    }
    if (i != n)
        return false;

    // from_chars takes no leading "+"; the sign is applied afterwards.
    Real magnitude = 0;
    if (!gathered.Read(exponent, magnitude)) {
        const char *first = text.data() + numberStart;
        const char *last = text.data() + n;
        const auto result = std::from_chars(first, last, magnitude, std::chars_format::general);
        if (result.ec != std::errc() || result.ptr != last || !std::isfinite(magnitude))
            return false;
    }
    value = text[0] == '-' ? -magnitude : magnitude;
    return true;
}

Real ReadRealText(const std::string &text, bool &error)
{
    error = false;
    const std::string trimmed = TrimSpaces(text);
    if (trimmed.empty())
        return 0;
    Real value = 0;
    if (!ParseDecimal(trimmed, value)) {
        error = true;
        return 0;
    }
    return value;
}

namespace {

// A sign and decimal digits, or a sign, "$" and hexadecimal digits. False when the text
// is not written so; `magnitude` stops growing past 2^31, where no 32-bit value lies.
bool ScanWholeNumber(const std::string &text, bool &negative, std::int64_t &magnitude)
{
    std::size_t i = 0;
    negative = false;
    magnitude = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    }
    if (i == text.size())
        return false;
    for (; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        int digit = -1;
        if (IsDigit(static_cast<char>(c)))
            digit = c - '0';
        else if (base == 16 && std::isxdigit(c))
            digit = std::toupper(c) - 'A' + 10;
        if (digit < 0)
            return false;
        if (magnitude <= 2147483648LL)
            magnitude = magnitude * base + digit;
    }
    return true;
}

} // namespace

bool IsWholeNumberText(const std::string &text)
{
    bool negative = false;
    std::int64_t magnitude = 0;
    return ScanWholeNumber(TrimSpaces(text), negative, magnitude);
}

std::int32_t ReadIntegerText(const std::string &text, bool &error)
{
    error = false;
    const std::string trimmed = TrimSpaces(text);
    if (trimmed.empty())
        return 0;
    bool negative = false;
    std::int64_t magnitude = 0;
    if (!ScanWholeNumber(trimmed, negative, magnitude) || magnitude > 2147483648LL) {
        error = true;
        return 0;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > 2147483647LL) {
        error = true;
        return 0;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace quorvel
