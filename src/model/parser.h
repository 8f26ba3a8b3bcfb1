#pragma once
// Constraint texts such as "2x+3y<=12" become a ConstraintRecord and a LineRecord.
// Not a grammar: blanks are dropped, the letters x and y and the relation sign are
// found by search, and the pieces between them are read as numbers. The one refusal
// is a text where neither x nor y has a non-zero coefficient. Whole coefficients are
// divided by their common divisor, so "2x+4y<=8" is held as x+2y<=4.

#include "model/problem.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Longest text the parser looks at; longer texts are cut. (A typed constraint is read
// whole: the gate of constraintgate.h reads its numbers, however long the text.)
constexpr std::size_t MaxTextLength = 255;

bool ParseConstraintText(const std::string &text, ConstraintRecord &record);
// What ParseConstraintText stores for a text whose coefficients read as a, b and c:
// the constraint of their line, so 2x+4y<=6 is kept as x+2y<=3. False when a and b
// are both 0.
bool ConstraintFromCoefficients(Real a, Real b, Real c, std::uint8_t relation, ConstraintRecord &record);
// The same, also handing back the line worked out on the way; `lineIsCanonical` tells
// whether it is CanonicalLine(record) to the last bit, as it is when the record keeps
// the whole numbers a, b and c as they came.
bool ConstraintFromCoefficients(Real a, Real b, Real c, std::uint8_t relation, ConstraintRecord &record,
                                LineRecord &line, bool &lineIsCanonical);
bool ParseLineText(const std::string &text, LineRecord &line);
void NormalizeLine(LineRecord &line);

// The line ParseLineText gives for the canonical text of the constraint
// (FormatConstraint), to the last bit, without writing and reading that text where the
// numbers allow: whole coefficients come back unchanged, others as the rounded number
// their text holds.
bool CanonicalLine(const ConstraintRecord &constraint, LineRecord &line);

// |Round(v) - v| < 1e-6. Values that do not round to a 32-bit integer are not near one.
bool IsNearInteger(Real value);
std::int32_t GreatestCommonDivisor(std::int32_t m, std::int32_t n);

std::string RemoveSpaces(const std::string &text);
// a..z and the accented lower-case letters of Windows-1252 used in Catalan and Spanish.
std::string UpperCaseText(const std::string &text);
// 1-based position of the first occurrence ignoring case; 0 when absent.
std::size_t FindTextNoCase(const std::string &pattern, const std::string &text);
// The whole text as a decimal number; 0 for anything that is not one, or overflows.
Real ReadNumber(std::string_view text);

} // namespace quorvel
