#pragma once
// Rationals made from decimal texts and written back as fractions. A decimal text is
// read digit for digit, so "0.1" is 1/10 and not the double nearest to it.

#include <gmpxx.h>

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

using Rational = mpq_class;

// "[+-]digits[.digits][(E|e)[+-]digits]" or "[+-].digits..."; nothing else. The
// exponent is limited to +-400, more than any double's decimal form needs.
std::optional<Rational> ReadDecimalRational(std::string_view text);

// The parts of a decimal text "[+-]digits[.digits][(E|e)[+-]digits]": its digits without
// leading zeros, the power of ten that scales them (the exponent less the digits after
// the point), the exponent as written (held near a billion) and the sign. None for
// anything else.
struct DecimalParts {
    std::string digits;
    long shift = 0;
    long exponent = 0;
    bool negative = false;
};
std::optional<DecimalParts> ScanDecimalText(std::string_view text);

// The whole number of the decimal `digits` times 10^shift, negated when `negative`, in
// lowest terms.
Rational ScaledDecimal(const std::string &digits, long shift, bool negative);

// The rational of the shortest decimal text that reads back as `value` (0.1 for the
// double nearest 0.1); none for Inf and NaN.
std::optional<Rational> RationalOfShortestDecimal(double value);

// "14/5", "-3/4", whole values as "7"; always in lowest terms.
std::string FractionText(const Rational &value);

// Largest whole number <= value and smallest >= value.
mpz_class Floor(const Rational &value);
mpz_class Ceiling(const Rational &value);

} // namespace quorvel
