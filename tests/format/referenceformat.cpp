// The number texts as the program first wrote them: the exact decimal expansion of
// the double printed by glibc, the 16th digit read from it, and the text built from
// strings. Kept unchanged as the reference of the fast formatter.

#include "referenceformat.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>

namespace quorvel::reference {

using Real = double;

namespace {

// A magnitude written with a fixed number of significant digits and the decimal
// exponent of the first one: value ~ d1.d2d3... x 10^exponent.
struct DecimalDigits {
    bool negative = false;
    std::string digits;   // '0'..'9', digits.size() significant digits
    int exponent = 0;
};

// Adds one unit in the last place of `digits`; returns true when the carry ran out of
// the leading digit (all nines), in which case the digits become "100...0".
bool IncrementDigits(std::string &digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return false;
        }
        *it = '0';
    }
    digits.front() = '1';
    return true;
}

// The 15-digit form of a finite value: the exact decimal expansion of the double,
// rounded half up at the 15th significant digit.
DecimalDigits FifteenDigitForm(Real value)
{
    DecimalDigits form;
    form.negative = std::signbit(value);
    const Real magnitude = std::fabs(value);
    if (magnitude == 0) {
        form.digits.assign(15, '0');
        return form;
    }
    // The 16th significant digit must be the true, truncated one. glibc prints the exact
    // binary value rounded at the last digit asked for. With 40 digits after the point a
    // carry of that rounding reaches the 16th digit only by turning every digit after it
    // into 0; when they all read 0 the value is printed again with 800 digits, which
    // cover every double exactly.
    std::array<char, 900> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.40e", magnitude);
    std::string text(buffer.data());
    if (text.find_first_not_of('0', 17) == text.find('e')) {
        std::snprintf(buffer.data(), buffer.size(), "%.800e", magnitude);
        text = buffer.data();
    }
    const auto ePos = text.find('e');
    std::string mantissa;
    for (std::size_t i = 0; i < ePos && mantissa.size() < 16; ++i) {
        if (text[i] != '.')
            mantissa.push_back(text[i]);
    }
    form.exponent = std::atoi(text.c_str() + ePos + 1);
    form.digits = mantissa.substr(0, 15);
    if (mantissa[15] >= '5' && IncrementDigits(form.digits))
        ++form.exponent;
    return form;
}

// Keeps the first n digits of the 15-digit form, rounding half up on the next digit.
DecimalDigits RoundToDigits(const DecimalDigits &form, int n)
{
    DecimalDigits rounded = form;
    rounded.digits = form.digits.substr(0, static_cast<std::size_t>(n));
    if (n < 15 && form.digits[static_cast<std::size_t>(n)] >= '5' && IncrementDigits(rounded.digits))
        ++rounded.exponent;
    return rounded;
}

std::string PlainNotation(const DecimalDigits &d)
{
    const int n = static_cast<int>(d.digits.size());
    std::string text;
    if (d.exponent >= 0) {
        text = d.digits.substr(0, static_cast<std::size_t>(d.exponent + 1));
        if (d.exponent < n - 1) {
            text += '.';
            text.append(d.digits, static_cast<std::size_t>(d.exponent + 1));
        }
    } else {
        text = "0.";
        text.append(static_cast<std::size_t>(-d.exponent - 1), '0');
        text += d.digits;
    }
    return text;
}

std::string ExponentNotation(const DecimalDigits &d)
{
    std::string text(1, d.digits.front());
    text += '.';
    text.append(d.digits, 1);
    text += 'E';
    text += std::to_string(d.exponent);
    return text;
}

// Removes the zeros at the end of the mantissa and then a bare point; the exponent
// and texts without a point are left alone.
std::string TrimZeros(const std::string &text)
{
    if (text.find('.') == std::string::npos)
        return text;
    const auto ePos = text.find('E');
    std::string mantissa = text.substr(0, ePos);
    const std::string exponent = ePos == std::string::npos ? std::string() : text.substr(ePos);
    while (!mantissa.empty() && mantissa.back() == '0')
        mantissa.pop_back();
    if (!mantissa.empty() && mantissa.back() == '.')
        mantissa.pop_back();
    return mantissa + exponent;
}

std::string NonFiniteText(Real value)
{
    if (std::isnan(value))
        return "NaN";
    return value < 0 ? "-Inf" : "Inf";
}

// Whole values up to this magnitude are written with every digit; they fit a 64-bit
// integer and parse back to the same double.
constexpr Real WholeDigitsLimit = 1e18;

} // namespace

std::string FormatReal(Real value, int digits)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (std::trunc(value) == value && std::fabs(value) < WholeDigitsLimit)
        return std::to_string(static_cast<std::int64_t>(value));
    const DecimalDigits rounded = RoundToDigits(FifteenDigitForm(value), digits);
    const bool plain = rounded.exponent >= -1 && rounded.exponent <= digits - 1;
    std::string text = plain ? PlainNotation(rounded) : ExponentNotation(rounded);
    if (rounded.negative)
        text = "-" + text;
    return TrimZeros(text);
}

std::string FormatRealRounded(Real value, int digits)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const DecimalDigits rounded = RoundToDigits(FifteenDigitForm(value), digits);
    const bool plain = std::abs(rounded.exponent) < digits;
    std::string text = plain ? PlainNotation(rounded) : ExponentNotation(rounded);
    if (rounded.negative)
        text = "-" + text;
    text = TrimZeros(text);
    return text == "-0" ? std::string("0") : text;
}

namespace {

double FromText(const char *format, unsigned long long digits, int exponent)
{
    char text[64];
    std::snprintf(text, sizeof text, format, digits, exponent);
    return std::strtod(text, nullptr);
}

void WithNeighbours(std::vector<double> &values, double x)
{
    values.push_back(x);
    values.push_back(std::nextafter(x, 0.0));
    values.push_back(std::nextafter(x, std::numeric_limits<double>::infinity()));
}

} // namespace

const char *SampleFamilyName(SampleFamily family)
{
    switch (family) {
    case SampleFamily::BitPatterns: return "bit patterns";
    case SampleFamily::ShortDecimals: return "short decimals";
    case SampleFamily::FifteenDigitTies: return "15-digit ties";
    case SampleFamily::SeventeenDigitFives: return "17-digit fives";
    case SampleFamily::PowersOfTen: return "powers of ten";
    case SampleFamily::Limits: return "limits";
    }
    return "";
}

std::vector<double> SampleValues(SampleFamily family, std::size_t count, std::uint64_t seed)
{
    std::mt19937_64 random(seed);
    std::vector<double> values;
    values.reserve(count + 3);
    const auto below = [&random](std::uint64_t n) { return random() % n; };
    // A decimal exponent across the whole range of doubles, subnormals included.
    const auto anyExponent = [&below] { return static_cast<int>(below(633)) - 324; };
    constexpr unsigned long long Low15 = 100000000000000ULL;
    while (values.size() < count) {
        switch (family) {
        case SampleFamily::BitPatterns: {
            const std::uint64_t bits = random();
            double x;
            std::memcpy(&x, &bits, sizeof x);
            if (std::isfinite(x))
                values.push_back(x);
            break;
        }
        case SampleFamily::ShortDecimals: {
            // Up to 7 digits with up to 12 decimals, sometimes scaled far out.
            const double scale = below(4) == 0 ? std::pow(10.0, static_cast<int>(below(61)) - 30) : 1.0;
            const double x = static_cast<double>(below(10000000)) / std::pow(10.0, static_cast<int>(below(13)));
            values.push_back((below(2) ? -x : x) * scale);
            break;
        }
        case SampleFamily::FifteenDigitTies: {
            const double x = static_cast<double>(Low15 + below(9 * Low15)) + 0.5;
            values.push_back(x);
            values.push_back(-x * 10);
            values.push_back(x * 100);
            break;
        }
        case SampleFamily::SeventeenDigitFives: {
            const unsigned long long digits = Low15 + below(9 * Low15);
            WithNeighbours(values, FromText("%llu50e%d", digits, anyExponent()));
            break;
        }
        case SampleFamily::PowersOfTen: {
            const int k = anyExponent();
            WithNeighbours(values, FromText("%llue%d", 1, k));
            // 0.99999999999999x, 0.999999999999999x ... just below 10^k
            const unsigned long long nines = 999999999999999ULL * 10 + below(10);
            values.push_back(FromText("%llue%d", nines, k - 16));
            values.push_back(FromText("%llu5e%d", nines / 10, k - 16));
            break;
        }
        case SampleFamily::Limits: {
            constexpr double max = std::numeric_limits<double>::max();
            constexpr double minNormal = std::numeric_limits<double>::min();
            constexpr double minSubnormal = std::numeric_limits<double>::denorm_min();
            for (const double x : {0.0, minSubnormal, std::nextafter(minNormal, 0.0), minNormal, max, 1e-7, 1e18,
                                   9.2e18, 9.223372036854775807e18, 1e15, 1e14, 0.1, 0.5, 7.5, 11.0})
                WithNeighbours(values, below(2) ? -x : x);
            break;
        }
        }
    }
    values.resize(count);
    return values;
}

} // namespace quorvel::reference
