#include "exact/constraintrounding.h"

#include "exact/exactproblem.h"
#include "language/coretexts.h"
#include "model/constraintgate.h"
#include "model/expressionformat.h"

#include <cmath>

namespace quorvel {

namespace {

// The numbers of a constraint a x + b y <= c (or >= c).
struct ConstraintNumbers {
    Rational a;
    Rational b;
    Rational c;
};

// A coefficient as the gate writes it: nothing (a bare letter) or "+" is 1, "-" is -1.
std::optional<Rational> CoefficientValue(std::string_view text)
{
    if (text.empty() || text == "+")
        return Rational(1);
    if (text == "-")
        return Rational(-1);
    return TypedNumberValue(text);
}

// The numbers of the gate's rewritten text: the x term, then the y term (letters in
// lower case, no blanks, a point for the decimal comma), "<=" or ">=", one number.
std::optional<ConstraintNumbers> ReadGateText(std::string_view text)
{
    std::size_t relation = text.find("<=");
    if (relation == std::string_view::npos)
        relation = text.find(">=");
    if (relation == std::string_view::npos)
        return std::nullopt;
    const std::string_view left = text.substr(0, relation);
    ConstraintNumbers numbers{Rational(0), Rational(0), Rational(0)};
    std::size_t start = 0;
    if (const std::size_t x = left.find('x'); x != std::string_view::npos) {
        const std::optional<Rational> a = CoefficientValue(left.substr(0, x));
        if (!a)
            return std::nullopt;
        numbers.a = *a;
        start = x + 1;
    }
    if (const std::size_t y = left.find('y', start); y != std::string_view::npos) {
        const std::optional<Rational> b = CoefficientValue(left.substr(start, y - start));
        if (!b)
            return std::nullopt;
        numbers.b = *b;
    }
    const std::optional<Rational> c = TypedNumberValue(text.substr(relation + 2));
    if (!c)
        return std::nullopt;
    numbers.c = *c;
    return numbers;
}

// The numbers the canonical texts of a, b and c show (coefficients to 3 significant
// digits, the right-hand side to 6, whole numbers as they are).
std::optional<ConstraintNumbers> CanonicalNumbers(Real a, Real b, Real c)
{
    const std::optional<Rational> ra = CanonicalRational(a, 3);
    const std::optional<Rational> rb = CanonicalRational(b, 3);
    const std::optional<Rational> rc = CanonicalRational(c, 6);
    if (!ra || !rb || !rc)
        return std::nullopt;
    return ConstraintNumbers{*ra, *rb, *rc};
}

// Whether `p` is k `q` for some k > 0: the same half-plane written with other numbers
// (2x+4y<=8 and x+2y<=4).
bool SameConstraint(const ConstraintNumbers &p, const ConstraintNumbers &q)
{
    const bool byA = q.a != 0;
    const Rational &from = byA ? p.a : p.b;
    const Rational &to = byA ? q.a : q.b;
    if (to == 0)
        return false;
    const Rational k = from / to;
    return k > 0 && p.a == k * q.a && p.b == k * q.b && p.c == k * q.c;
}

// The whole number the parser divided the typed numbers by, 1 when it did not: the
// larger typed coefficient over the one it kept (the quotient of two doubles, within a
// unit in the last place of the divisor).
long ParserDivisor(const GateResult &gate, const ConstraintRecord &kept)
{
    const bool byX = std::fabs(gate.coefX) >= std::fabs(gate.coefY);
    const Real ratio = byX ? gate.coefX / kept.coefX : gate.coefY / kept.coefY;
    if (!(ratio >= 1.5 && ratio < 4e9))
        return 1;
    return std::lround(ratio);
}

} // namespace

std::optional<Rational> TypedNumberValue(std::string_view text)
{
    std::optional<DecimalParts> parts = ScanDecimalText(text);
    if (!parts)
        return std::nullopt;
    std::string &digits = parts->digits;
    long &shift = parts->shift;
    const bool negative = parts->negative;
    if (digits.empty())
        return Rational(0);
    while (digits.back() == '0') {
        digits.pop_back();
        ++shift;
    }
    if (shift > 100000 || shift < -100000)
        return std::nullopt;
    return ScaledDecimal(digits, shift, negative);
}

std::string ConstraintRoundedText(const std::string &typed, const ConstraintRecord &kept)
{
    const GateResult gate = CheckTypedConstraint(typed);
    if (!gate.accepted)
        return {};
    const std::string keptText = FormatConstraint(kept);
    // The kept text writes the typed numbers as they were typed: nothing changed.
    if (keptText == gate.text)
        return {};
    const std::optional<ConstraintNumbers> typedNumbers = ReadGateText(gate.text);
    const std::optional<ConstraintNumbers> keptNumbers = CanonicalNumbers(kept.coefX, kept.coefY, kept.rhs);
    if (!typedNumbers || !keptNumbers || SameConstraint(*typedNumbers, *keptNumbers))
        return {};
    // Why, number by number, once the common divisor the parser took out is taken out
    // of the typed numbers too: a coefficient that is not the typed one over it was cut
    // to 3 digits; a right-hand side, to 6 digits when that gives what is kept, else it
    // was taken as the whole number it lies within 0.000001 of.
    const long divisor = ParserDivisor(gate, kept);
    const Rational g(divisor);
    std::string why;
    const auto say = [&why](TextId reason) {
        if (!why.empty())
            why += "; ";
        why += CoreText(reason);
    };
    if (keptNumbers->a != typedNumbers->a / g || keptNumbers->b != typedNumbers->b / g)
        say(TextId::RoundedCoefficientReason);
    if (keptNumbers->c != typedNumbers->c / g) {
        const std::optional<Rational> cut = CanonicalRational(gate.rhs / static_cast<Real>(divisor), 6);
        say(cut && *cut == keptNumbers->c ? TextId::RoundedRightSideReason : TextId::RoundedWholeReason);
    }
    if (why.empty()) {
        // Not expected: the general rule, which holds for every kept constraint.
        say(TextId::RoundedCoefficientReason);
        say(TextId::RoundedRightSideReason);
    }
    return FillText(CoreText(TextId::ConstraintRoundedText), {typed, keptText, why});
}

} // namespace quorvel
