#pragma once
// Reading numbers typed by the user. Locale-free: "." is the only decimal point.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

using Real = double;

// The digits of a decimal number gathered as they are read, so that a short number
// needs no second pass: the digits as a whole number while at most 15 of them count
// (leading zeros do not), and the power of ten that scales them.
struct DecimalDigits {
    std::uint64_t digits = 0;
    int significant = 0;
    int scale = 0;   // the value is digits * 10^scale

    // Digit c, of the fraction when `fraction`.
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

    // The value times 10^exponent, when it is short enough to be read this way; then it
    // is the nearest double, as ParseDecimal gives it. False otherwise.
    bool Read(int exponent, Real &magnitude) const
    {
        // With at most 15 significant digits and a power of ten up to 10^22 either way,
        // the digits and the power are exact doubles, and one rounded multiplication or
        // division gives the nearest double, as from_chars would.
        static constexpr std::array<double, 23> exactPowersOf10 = {
            1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const int power = scale + exponent;
        if (significant > 15 || power < -22 || power > 22)
            return false;
        const auto value = static_cast<double>(digits);
        magnitude = power < 0 ? value / exactPowersOf10[static_cast<std::size_t>(-power)]
                              : value * exactPowersOf10[static_cast<std::size_t>(power)];
        return true;
    }
};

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
