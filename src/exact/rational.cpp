#include "exact/rational.h"

#include <array>
#include <charconv>
#include <cmath>

namespace quorvel {

std::optional<DecimalParts> ScanDecimalText(std::string_view text)
{
    DecimalParts parts;
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        parts.negative = text[i++] == '-';
    bool anyDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (seenPoint)
                --parts.shift;
            // Leading zeros add nothing.
            if (!parts.digits.empty() || c != '0')
                parts.digits += c;
        } else if (c == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::size_t start = i;
        for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
            // Past a billion the exponent only says "too large"; it stops growing there.
            if (parts.exponent < 1000000000)
                parts.exponent = parts.exponent * 10 + (text[i] - '0');
        }
        if (i == start)
            return std::nullopt;
        if (negativeExponent)
            parts.exponent = -parts.exponent;
        parts.shift += parts.exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return parts;
}

std::optional<Rational> ReadDecimalRational(std::string_view text)
{
    const std::optional<DecimalParts> parts = ScanDecimalText(text);
    if (!parts || parts->exponent > 400 || parts->exponent < -400)
        return std::nullopt;
    if (parts->digits.empty())
        return Rational(0);
    return ScaledDecimal(parts->digits, parts->shift, parts->negative);
}

Rational ScaledDecimal(const std::string &digits, long shift, bool negative)
{
    Rational value(mpz_class(digits, 10));
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(shift < 0 ? -shift : shift));
    if (shift >= 0)
        value *= power;
    else
        value /= power;
    value.canonicalize();
    if (negative)
        value = -value;
    return value;
}

std::optional<Rational> RationalOfShortestDecimal(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    std::array<char, 64> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc())
        return std::nullopt;
    return ReadDecimalRational(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

std::string FractionText(const Rational &value)
{
    Rational v = value;
    v.canonicalize();
    if (v.get_den() == 1)
        return v.get_num().get_str();
    return v.get_num().get_str() + "/" + v.get_den().get_str();
}

mpz_class Floor(const Rational &value)
{
    mpz_class result;
    mpz_fdiv_q(result.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return result;
}

mpz_class Ceiling(const Rational &value)
{
    mpz_class result;
    mpz_cdiv_q(result.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return result;
}

} // namespace quorvel
