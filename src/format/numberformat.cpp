#include "format/numberformat.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

namespace quorvel {

std::string TrimLeadingSpaces(const std::string &text)
{
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string TrimTrailingSpaces(const std::string &text)
{
    const auto last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

std::string TrimSpaces(const std::string &text)
{
    return TrimLeadingSpaces(TrimTrailingSpaces(text));
}

std::string RepeatChar(char character, std::uint8_t count)
{
    return std::string(count, character);
}

std::string IntToText(std::int64_t value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

namespace {

using u128 = unsigned __int128;

constexpr std::uint64_t Pow10(int k)
{
    std::uint64_t p = 1;
    for (int i = 0; i < k; ++i)
        p *= 10;
    return p;
}

constexpr std::array<std::uint64_t, 20> Powers10 = [] {
    std::array<std::uint64_t, 20> table{};
    for (int k = 0; k < 20; ++k)
        table[static_cast<std::size_t>(k)] = Pow10(k);
    return table;
}();

u128 Power10Wide(int k)
{
    return k < 20 ? u128{Powers10[static_cast<std::size_t>(k)]}
                  : u128{Powers10[static_cast<std::size_t>(k - 19)]} * Powers10[19];
}

constexpr std::uint64_t FormLow = Pow10(14);    // the smallest 15-digit number
constexpr std::uint64_t FormHigh = Pow10(15);

// A positive finite double as m * 2^q with m a whole number below 2^53.
struct BinaryValue {
    std::uint64_t m = 0;
    int q = 0;
};

BinaryValue Decompose(Real magnitude)
{
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const auto biased = static_cast<int>(bits >> 52) & 0x7FF;
    if (biased == 0)
        return {fraction, -1074};
    return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// The 15-digit form of a magnitude: its exact decimal value rounded half up at the
// 15th significant digit, as the whole number `digits` (10^14 .. 10^15 - 1) and the
// decimal exponent of the first digit. Rounding half up at the 15th digit means adding
// one unit when the true 16th digit is 5 or more, that is when the exact value scaled
// to 15 integer digits, y = |x| * 10^(14 - E), has a fraction of at least one half:
// the form is floor(y + 1/2).
struct FifteenDigitForm {
    bool negative = false;
    std::uint64_t digits = 0;   // 0 for zero
    int exponent = 0;
};

// floor(num / den) and floor(num / den + 1/2) for den a power of two times a power of
// ten, both below 2^127.
struct Scaled {
    u128 floor = 0;
    u128 rounded = 0;
};

Scaled DivideScaled(u128 num, u128 den)
{
    return {num / den, (2 * num + den) / (2 * den)};
}

// The exact form for magnitudes from 1e-7 to 2^63, computed with 128-bit integers:
// every term of y = m * 2^q * 10^(14 - E) then fits. False outside that range.
bool ExactFormByIntegers(Real magnitude, FifteenDigitForm &form)
{
    if (!(magnitude >= 1e-7 && magnitude < 9.2e18))
        return false;
    const BinaryValue b = Decompose(magnitude);
    // floor(log10 |x|) is floor(e2 * log10 2) or one more, with e2 = floor(log2 |x|).
    const int e2 = b.q + 52;
    int exponent = (e2 * 78913) >> 18;
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int s = 14 - exponent;
        u128 num = b.m;
        u128 den = 1;
        if (s >= 0)
            num *= Power10Wide(s);
        else
            den = Powers10[static_cast<std::size_t>(-s)];
        if (b.q >= 0)
            num <<= b.q;
        else
            den <<= -b.q;
        Scaled y;
        if (den == 1) {
            y = {num, num};
        } else if (s >= 0) {   // den is 2^-q
            const int k = -b.q;
            y = {num >> k, (num + (u128{1} << (k - 1))) >> k};
        } else {
            y = DivideScaled(num, den);
        }
        if (y.floor < FormLow) {
            --exponent;
            continue;
        }
        if (y.floor >= FormHigh) {
            ++exponent;
            continue;
        }
        form.exponent = exponent;
        form.digits = static_cast<std::uint64_t>(y.rounded);
        return true;
    }
    return false;
}

// A whole number of up to about 1300 bits, for the one exact comparison the general
// path needs.
class BigNumber {
public:
    explicit BigNumber(std::uint64_t value)
    {
        limbs_[0] = static_cast<std::uint32_t>(value);
        limbs_[1] = static_cast<std::uint32_t>(value >> 32);
        size_ = limbs_[1] != 0 ? 2 : 1;
    }

    void MultiplySmall(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (int i = 0; i < size_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[At(i)]} * factor + carry;
            limbs_[At(i)] = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_[At(size_++)] = static_cast<std::uint32_t>(carry);
    }

    void MultiplyPower5(int k)
    {
        for (; k >= 13; k -= 13)
            MultiplySmall(1220703125u);   // 5^13
        std::uint32_t rest = 1;
        for (; k > 0; --k)
            rest *= 5;
        MultiplySmall(rest);
    }

    void ShiftLeft(int bits)
    {
        const int words = bits / 32;
        const int rest = bits % 32;
        if (rest != 0) {
            std::uint32_t carry = 0;
            for (int i = 0; i < size_; ++i) {
                const std::uint32_t limb = limbs_[At(i)];
                limbs_[At(i)] = (limb << rest) | carry;
                carry = limb >> (32 - rest);
            }
            if (carry != 0)
                limbs_[At(size_++)] = carry;
        }
        if (words != 0) {
            for (int i = size_ - 1; i >= 0; --i)
                limbs_[At(i + words)] = limbs_[At(i)];
            for (int i = 0; i < words; ++i)
                limbs_[At(i)] = 0;
            size_ += words;
        }
    }

    friend bool operator<(const BigNumber &a, const BigNumber &b)
    {
        if (a.size_ != b.size_)
            return a.size_ < b.size_;
        for (int i = a.size_ - 1; i >= 0; --i) {
            if (a.limbs_[At(i)] != b.limbs_[At(i)])
                return a.limbs_[At(i)] < b.limbs_[At(i)];
        }
        return false;
    }

private:
    static std::size_t At(int i) { return static_cast<std::size_t>(i); }

    std::array<std::uint32_t, 44> limbs_{};
    int size_ = 1;
};

// Whether the magnitude is below r * 10^t exactly: m * 2^q < r * 5^t * 2^t.
bool ExactlyBelow(Real magnitude, std::uint64_t r, int t)
{
    const BinaryValue b = Decompose(magnitude);
    BigNumber left(b.m);
    BigNumber right(r);
    if (t >= 0)
        right.MultiplyPower5(t);
    else
        left.MultiplyPower5(-t);
    const int shift = b.q - t;
    if (shift >= 0)
        left.ShiftLeft(shift);
    else
        right.ShiftLeft(-shift);
    return left < right;
}

// The exact form for any magnitude, from the 17 significant digits std::to_chars
// writes rounded to nearest: R = round(v) with v = |x| * 10^(16 - E). Then
// floor(v / 100 + 1/2) = floor((R + 50) / 100), except when R ends in 50 and v lies
// below R, where the form is one less. That one case is decided exactly.
FifteenDigitForm ExactFormBySeventeenDigits(Real magnitude)
{
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 16).ptr;
    std::uint64_t r = static_cast<std::uint64_t>(text[0] - '0');
    for (int i = 2; i < 18; ++i)
        r = r * 10 + static_cast<std::uint64_t>(text[i] - '0');
    int exponent = 0;
    std::from_chars(text[19] == '+' ? text + 20 : text + 19, end, exponent);
    FifteenDigitForm form;
    form.exponent = exponent;
    form.digits = (r + 50) / 100;
    if (r % 100 == 50 && ExactlyBelow(magnitude, r, exponent - 16))
        --form.digits;
    return form;
}

FifteenDigitForm FifteenDigits(Real value)
{
    FifteenDigitForm form;
    form.negative = std::signbit(value);
    const Real magnitude = std::fabs(value);
    if (magnitude == 0)
        return form;
    if (!ExactFormByIntegers(magnitude, form)) {
        const bool negative = form.negative;
        form = ExactFormBySeventeenDigits(magnitude);
        form.negative = negative;
    }
    if (form.digits == FormHigh) {   // 999999999999999.5 and up: the carry
        form.digits = FormLow;
        ++form.exponent;
    }
    return form;
}

// The first n digits of a form, rounded half up on the next one.
struct RoundedDigits {
    bool negative = false;
    char digits[16] = {};
    int count = 0;
    int exponent = 0;
};

RoundedDigits RoundToDigits(const FifteenDigitForm &form, int n)
{
    RoundedDigits rounded;
    rounded.negative = form.negative;
    rounded.count = n;
    rounded.exponent = form.exponent;
    std::uint64_t kept = form.digits;
    if (n < 15) {
        const std::uint64_t unit = Powers10[static_cast<std::size_t>(15 - n)];
        const std::uint64_t next = form.digits / (unit / 10) % 10;
        kept = form.digits / unit;
        if (next >= 5) {
            ++kept;
            if (kept == Powers10[static_cast<std::size_t>(n)]) {
                kept /= 10;
                ++rounded.exponent;
            }
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        rounded.digits[i] = static_cast<char>('0' + kept % 10);
        kept /= 10;
    }
    return rounded;
}

// Writes the rounded digits in plain or exponent notation, with the sign, and trims:
// zeros at the end of the mantissa go after a point, then a bare point.
// `text` holds at least RealTextCapacity characters; returns the end of the text.
char *WriteDigits(const RoundedDigits &d, bool plain, char *text)
{
    char *out = text;
    if (d.negative)
        *out++ = '-';
    const char *pointAt = nullptr;
    if (plain && d.exponent >= 0) {
        const int whole = d.exponent + 1;
        for (int i = 0; i < whole; ++i)
            *out++ = d.digits[i];
        if (whole < d.count) {
            pointAt = out;
            *out++ = '.';
            for (int i = whole; i < d.count; ++i)
                *out++ = d.digits[i];
        }
    } else if (plain) {
        *out++ = '0';
        pointAt = out;
        *out++ = '.';
        for (int i = 0; i < -d.exponent - 1; ++i)
            *out++ = '0';
        for (int i = 0; i < d.count; ++i)
            *out++ = d.digits[i];
    } else {
        *out++ = d.digits[0];
        pointAt = out;
        *out++ = '.';
        for (int i = 1; i < d.count; ++i)
            *out++ = d.digits[i];
    }
    if (pointAt) {
        while (out[-1] == '0')
            --out;
        if (out - 1 == pointAt)
            --out;
    }
    if (!plain) {
        *out++ = 'E';
        out = std::to_chars(out, text + RealTextCapacity, d.exponent).ptr;
    }
    return out;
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

char *WriteReal(Real value, int digits, char *text)
{
    if (!std::isfinite(value)) {
        const char *word = std::isnan(value) ? "NaN" : value < 0 ? "-Inf" : "Inf";
        while (*word != '\0')
            *text++ = *word++;
        return text;
    }
    // Whole below the limit: the conversion to 64 bits truncates as std::trunc does.
    const bool whole = std::fabs(value) < WholeDigitsLimit
                       && static_cast<Real>(static_cast<std::int64_t>(value)) == value;
    if (whole)
        return std::to_chars(text, text + RealTextCapacity, static_cast<std::int64_t>(value)).ptr;
    const RoundedDigits rounded = RoundToDigits(FifteenDigits(value), digits);
    return WriteDigits(rounded, rounded.exponent >= -1 && rounded.exponent <= digits - 1, text);
}

std::string FormatReal(Real value, int digits)
{
    char text[RealTextCapacity];
    return std::string(text, WriteReal(value, digits, text));
}

void AppendReal(std::string &out, Real value, int digits)
{
    char text[RealTextCapacity];
    out.append(text, WriteReal(value, digits, text));
}

std::string FormatRealRounded(Real value, int digits)
{
    if (!std::isfinite(value))
        return NonFiniteText(value);
    const RoundedDigits rounded = RoundToDigits(FifteenDigits(value), digits);
    char buffer[RealTextCapacity];
    std::string text(buffer, WriteDigits(rounded, std::abs(rounded.exponent) < digits, buffer));
    return text == "-0" ? std::string("0") : text;
}

} // namespace quorvel
