#pragma once
// The gate in front of the parser for constraints a person types (the constraint field
// and the command line). The parser reads every piece it does not understand as 0, so
// "x+y<4" would quietly become x+y<=0; the gate accepts only texts whose meaning is
// plain and hands the parser a rewritten text that reads exactly what was meant, or
// refuses the text with a line that says what to change. Stored constraints and the
// axis lines do not pass through here.
//
// Accepted, blanks and tabs aside: one or two terms [sign][number][*]letter (x, X, y
// or Y, each letter once; the first sign may be left out), one "<=" or ">=", and
// [sign]number on the right. A number is digits with an optional point and fraction
// and an optional exponent; a comma is read as the point.

#include <cstdint>
#include <string>

namespace quorvel {

// Numbers a typed constraint may hold: 0, or a magnitude from SmallestTypedNumber up to
// (not including) LargestTypedNumber. Beyond these the solver's arithmetic and the
// texts of the result list stop meaning anything.
inline constexpr double SmallestTypedNumber = 1e-15;
inline constexpr double LargestTypedNumber = 1e15;

// Whether a number is 0 or its magnitude lies in [SmallestTypedNumber, LargestTypedNumber).
bool IsTypedNumberInRange(double value);

// The numbers a stored constraint may hold: those of typed constraints as the parser
// keeps them. Dividing out a common divisor (up to 2^31) can take a typed 1E-15 down to
// about 5E-25, and the right-hand side recomputed from the line can end a hair above
// 1E15; within these bounds no crossing, Z value or window bound overflows.
inline constexpr double SmallestStoredNumber = 1e-25;
inline constexpr double LargestStoredNumber = 1e16;
bool IsStoredNumberInRange(double value);

struct GateResult {
    bool accepted = false;
    std::string text;     // accepted: the text for the parser, e.g. "x+y<=3" for "y+x<=3"
    std::string reason;   // refused: what to change, one line
    // Accepted: the numbers the parser reads from `text` (a missing term's coefficient is
    // 0) and its relation, so that the text need not be read a second time.
    double coefX = 0;
    double coefY = 0;
    double rhs = 0;
    std::uint8_t relation = 0;
    std::size_t textLength = 0;   // accepted: the length of `text`
};

// Checks a typed constraint (Windows-1252, not empty) and rewrites it for the parser:
// x term first, then the y term, "+x" as "x", "3*x" as "3x", a comma as a point.
GateResult CheckTypedConstraint(const std::string &text);
// The same answer worked out step by step for every text. CheckTypedConstraint reads
// the common shapes in one quicker pass and hands the rest to this.
GateResult CheckTypedConstraintInFull(const std::string &text);
// The answer of CheckTypedConstraint for a caller that needs the numbers and not the
// text: `text` may be left empty (textLength is always set).
GateResult ReadTypedConstraint(const std::string &text);

// The characters "≤" and "≥" of a UTF-8 text as "<=" and ">=", before the text is
// turned into Windows-1252, which has no room for them.
std::string ReplaceRelationCharacters(const std::string &utf8);

// The reason shown when the parser refuses a text the gate let through (0x+0y<=3).
inline constexpr const char *NoCoefficientReason = "x and y cannot both have the coefficient 0.";

} // namespace quorvel
