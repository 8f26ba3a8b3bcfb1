/*
 * Turns coefficients into canonical text: FormatTerm writes one term, FormatSignedTerm puts "+"
 * before a positive one, FormatLinear joins the x and y terms, and FormatConstraint adds the
 * relation and the right-hand side.
 */
#include "model/expressionformat.h"

#include "format/numberformat.h"
#include "model/parser.h"

namespace quorvel {

std::string FormatTerm(Real coefficient, const std::string &name)
{
    const std::string trimmed = TrimLeadingSpaces(name);
    // An empty name or one starting with '/' cannot stand alone, so a coefficient of 1 keeps its
    // digit ("1/...").
    const bool needsDigit = trimmed.empty() || trimmed.front() == '/';
    if (coefficient == 0)
        return {};
    if (coefficient == 1)
        return needsDigit ? "1" + trimmed : trimmed;
    if (coefficient == -1)
        return needsDigit ? "-1" + trimmed : "-" + trimmed;
    const std::string number = FormatReal(coefficient, 3);
    // A name of "1" marks a bare number, written without the name.
    return trimmed == "1" ? number : number + trimmed;
}

std::string FormatSignedTerm(Real coefficient, const std::string &name)
{
    // Only values above 0 get "+"; zero, negatives and NaN fail this test.
    if (!(coefficient > 0))
        return FormatTerm(coefficient, name);
    std::string text(1, '+');
    text += FormatTerm(coefficient, name);
    return text;
}

std::string FormatLinear(Real a, Real b)
{
    const std::string first = FormatTerm(a, "x");
    // With no x term, the y term leads without "+": 0 and 3 give "3y", not "+3y".
    const std::string second = first.empty() ? FormatTerm(b, "y") : FormatSignedTerm(b, "y");
    return RemoveSpaces(first + second);
}

std::string FormatConstraint(const ConstraintRecord &constraint)
{
    return FormatLinear(constraint.coefX, constraint.coefY) + RelationText(constraint.relation)
        + FormatReal(constraint.rhs, 6);
}

} // namespace quorvel
