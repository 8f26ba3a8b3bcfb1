#pragma once
// Every number the program shows or writes goes through these functions: "." as the
// decimal point, "E" as the exponent marker, no grouping, no locale. Texts are
// Windows-1252 byte strings.

#include <cstdint>
#include <string>

namespace quorvel {

using Real = double;

// Only the blank (code 32) is trimmed; tabs stay.
std::string TrimLeadingSpaces(const std::string &text);
std::string TrimTrailingSpaces(const std::string &text);
std::string TrimSpaces(const std::string &text);
std::string RepeatChar(char character, std::uint8_t count);

// Decimal digits of a whole number, "-" in front of a negative one.
std::string IntToText(std::int64_t value);

// The general real text: whole values are written with all their digits, others are
// rounded to `digits` significant digits (1..14), with exponent notation below 0.1 or
// from 10^digits on. 2.5 -> "2.5", 0.05 -> "5E-2", 1234567 -> "1234567".
std::string FormatReal(Real value, int digits);
// The same text appended to `out`, for lines built of several numbers.
void AppendReal(std::string &out, Real value, int digits);
// The same text written at `text`, which has room for RealTextCapacity characters;
// returns the end of the text.
inline constexpr std::size_t RealTextCapacity = 48;
char *WriteReal(Real value, int digits, char *text);

// The text of tick labels and loaded objective coefficients: every value is rounded to
// `digits` significant digits (2..14); plain notation while the decimal exponent is
// below `digits` in magnitude. 1234567 -> "1.23457E6", 0.00001234 -> "0.00001234".
std::string FormatRealRounded(Real value, int digits);

} // namespace quorvel
