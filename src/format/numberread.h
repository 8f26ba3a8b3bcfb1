#pragma once
// Reading numbers typed by the user. Locale-free: "." is the only decimal point.

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

using Real = double;

// The whole text as an optional sign, digits with an optional point and fraction (or
// a point and fraction), and an optional exponent (E or e, optional sign, digits).
// False for anything else and for values that do not fit a double.
bool ParseDecimal(std::string_view text, Real &value);

// A number typed in an edit field: blanks around it are ignored, an empty text is 0
// without error, anything that is not a number (a comma for the point, a trailing
// letter) or does not fit is 0 with `error` set.
Real ReadRealText(const std::string &text, bool &error);

// The same for whole numbers: an optional sign and decimal digits, or "$" and
// hexadecimal digits ("$1F" is 31). The value must fit 32 signed bits.
std::int32_t ReadIntegerText(const std::string &text, bool &error);

// Whether the text, blanks around it aside, is written as a whole number in that form,
// whatever its size: ReadIntegerText refuses both such a number that does not fit and
// a text that is no number at all, and callers may treat the two apart.
bool IsWholeNumberText(const std::string &text);

} // namespace quorvel
