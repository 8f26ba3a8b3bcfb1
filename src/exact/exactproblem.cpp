#include "exact/exactproblem.h"

#include "format/numberformat.h"
#include "language/coretexts.h"
#include "solver/optimum.h"

#include <cmath>

namespace quorvel {

namespace {

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

std::optional<Rational> CanonicalRational(Real value, int digits)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (value == 0)
        return Rational(0);
    // A whole value is written with all its digits, and a double holds it exactly.
    if (std::trunc(value) == value && std::fabs(value) < 1e18) {
        Rational whole;
        mpq_set_d(whole.get_mpq_t(), value);
        return whole;
    }
    return ReadDecimalRational(FormatReal(value, digits));
}

std::optional<ExactConstraint> ExactConstraintOf(const ConstraintRecord &constraint)
{
    const std::optional<Rational> a = CanonicalRational(constraint.coefX, 3);
    const std::optional<Rational> b = CanonicalRational(constraint.coefY, 3);
    const std::optional<Rational> c = CanonicalRational(constraint.rhs, 6);
    if (!a || !b || !c || (*a == 0 && *b == 0))
        return std::nullopt;
    return ExactConstraint{*a, *b, *c, constraint.relation == RelationLessEqual};
}

ExactProblem MakeExactProblem(const ProblemState &state)
{
    ExactProblem exact;
    for (int i = 1; i <= state.constraintCount; ++i) {
        const std::optional<ExactConstraint> constraint = ExactConstraintOf(state.constraints[At(i)]);
        if (!constraint) {
            exact.constraints.clear();
            break;
        }
        exact.constraints.push_back(*constraint);
    }
    if (state.objectiveDefined) {
        const std::optional<Rational> a = RationalOfShortestDecimal(state.objective.coefA);
        const std::optional<Rational> b = RationalOfShortestDecimal(state.objective.coefB);
        if (a && b)
            exact.objective = ExactObjective{*a, *b};
    }
    return exact;
}

HalfPlane HalfPlaneOf(const ExactConstraint &constraint)
{
    if (constraint.lessEqual)
        return {constraint.a, constraint.b, constraint.c};
    return {Rational(-constraint.a), Rational(-constraint.b), Rational(-constraint.c)};
}

std::optional<ExactPoint> ExactCrossing(const ExactConstraint &first, const ExactConstraint &second)
{
    const Rational det = first.a * second.b - second.a * first.b;
    if (det == 0)
        return std::nullopt;
    // Cramer's rule on a1 x + b1 y = c1, a2 x + b2 y = c2.
    return ExactPoint{Rational((first.c * second.b - second.c * first.b) / det),
                      Rational((first.a * second.c - second.a * first.c) / det)};
}

bool Satisfies(const ExactConstraint &constraint, const ExactPoint &p)
{
    const Rational left = constraint.a * p.x + constraint.b * p.y;
    return constraint.lessEqual ? left <= constraint.c : left >= constraint.c;
}

bool SatisfiesAll(const std::vector<ExactConstraint> &constraints, const ExactPoint &p)
{
    for (const ExactConstraint &constraint : constraints) {
        if (!Satisfies(constraint, p))
            return false;
    }
    return true;
}

Rational ExactZ(const ExactObjective &objective, const ExactPoint &p)
{
    return objective.a * p.x + objective.b * p.y;
}

std::optional<ExactPoint> ExactVertex(const ProblemState &state, const ExactProblem &exact, int k)
{
    if (k < 1 || k > state.vertexCount)
        return std::nullopt;
    const VertexSource &source = state.vertexSources[At(k)];
    const auto count = static_cast<int>(exact.constraints.size());
    if (source.firstConstraint < 1 || source.secondConstraint > count || source.secondConstraint < 1)
        return std::nullopt;
    return ExactCrossing(exact.constraints[At(source.firstConstraint - 1)],
                         exact.constraints[At(source.secondConstraint - 1)]);
}

std::string ExactNumberText(const Rational &value, Real)
{
    return FractionText(value);
}

std::vector<std::string> FractionResultLines(const ProblemState &state, std::vector<std::string> lines)
{
    const ExactProblem exact = MakeExactProblem(state);
    if (state.parallelRegion) {
        // The optimum of a region without vertex: Z at any point of its line.
        const auto along = [&](bool maximum, TextId text, std::size_t at) {
            const int c = maximum ? state.maxLine : state.minLine;
            if (!(maximum ? state.hasMaximum : state.hasMinimum) || c < 1 || !exact.objective || at >= lines.size()
                || static_cast<std::size_t>(c) > exact.constraints.size())
                return;
            const ExactConstraint &line = exact.constraints[At(c - 1)];
            const ExactPoint p = line.b != 0 ? ExactPoint{Rational(0), Rational(line.c / line.b)}
                                             : ExactPoint{Rational(line.c / line.a), Rational(0)};
            lines[at] = FillText(CoreText(text), {FractionText(ExactZ(*exact.objective, p)), ParallelLineText(state, c)});
        };
        along(true, TextId::ParallelMaximumText, 1);
        along(false, TextId::ParallelMinimumText, 2);
        return lines;
    }
    for (int k = 1; k <= state.vertexCount && At(k) <= lines.size(); ++k) {
        const std::optional<ExactPoint> p = ExactVertex(state, exact, k);
        if (!p)
            continue;
        const std::string decimal = VertexResultText(state, k);
        std::string &line = lines[At(k - 1)];
        if (line.compare(0, decimal.size(), decimal) != 0)
            continue;
        const VertexRecord &v = state.vertices[At(k)];
        std::string text = VertexLetter(k) + ") (" + ExactNumberText(p->x, v.x) + "," + ExactNumberText(p->y, v.y)
                           + ")    Z= ";
        if (exact.objective)
            text += ExactNumberText(ExactZ(*exact.objective, *p), state.zValues[At(k)]);
        else
            text += FormatReal(state.zValues[At(k)], 3);
        line.replace(0, decimal.size(), text);
    }
    return lines;
}

} // namespace quorvel
