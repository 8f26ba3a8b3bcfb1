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

} // namespace

bool ParseDecimal(std::string_view text, Real &value)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (i < n && (text[i] == '+' || text[i] == '-'))
        ++i;
    const std::size_t numberStart = i;
    std::size_t mantissaDigits = 0;
    DecimalDigits gathered;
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
