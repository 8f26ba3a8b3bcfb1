#pragma once
// Whether the constraint kept for a typed text holds the numbers that were typed. The
// table keeps a coefficient to 3 significant digits and a right-hand side to 6 (whole
// numbers with all their digits), and a right-hand side within 0.000001 of a whole
// number as that whole number; whoever typed more is told what is kept and why. A
// rewriting that keeps the value says nothing: 2x+4y<=8 kept as x+2y<=4 (the same
// constraint, divided by 2), 0,5x as 0.5x, 1E3 as 1000.
//
// The check compares exact values: the decimal texts as typed, read digit for digit,
// with the numbers the canonical text of the kept constraint shows. It runs when a
// constraint is typed and accepted, never in Solve.

#include "exact/rational.h"
#include "model/problem.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The English caption; the program shows CoreText(TextId::ConstraintRoundedCaption), in
// its language.
inline constexpr const char *ConstraintRoundedCaption = "Constraint rounded";

// The exact value of a number written [sign]digits[.digits][(E|e)[sign]digits] (or
// [sign].digits...), however many digits and zeros it holds; none for anything else and
// for a value past 1E(+-)100000.
std::optional<Rational> TypedNumberValue(std::string_view text);

// The text of the "Constraint rounded" message for `typed`, a constraint a person typed
// (Windows-1252, as the gate of constraintgate.h takes it), and `kept`, the constraint
// the table keeps for it: "0.1234x+y<=5 is kept as 0.123x+y<=5: ..." on one line. Empty
// when `kept` is the typed constraint, perhaps multiplied by a positive number, and for a
// text the gate refuses.
std::string ConstraintRoundedText(const std::string &typed, const ConstraintRecord &kept);

} // namespace quorvel
