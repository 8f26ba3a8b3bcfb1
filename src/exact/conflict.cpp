#include "exact/conflict.h"

#include "language/coretexts.h"
#include "model/expressionformat.h"

namespace quorvel {

namespace {

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// A point of the line a x + b y = c.
ExactPoint PointOnLine(const ExactConstraint &constraint)
{
    if (constraint.b != 0)
        return {Rational(0), Rational(constraint.c / constraint.b)};
    return {Rational(constraint.c / constraint.a), Rational(0)};
}

} // namespace

bool HaveCommonPoint(const std::vector<ExactConstraint> &constraints)
{
    if (constraints.empty())
        return true;
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        if (SatisfiesAll(constraints, PointOnLine(constraints[i])))
            return true;
        for (std::size_t j = i + 1; j < constraints.size(); ++j) {
            const std::optional<ExactPoint> p = ExactCrossing(constraints[i], constraints[j]);
            if (p && SatisfiesAll(constraints, *p))
                return true;
        }
    }
    return false;
}

std::vector<int> FindConflictingConstraints(const ProblemState &state)
{
    const ExactProblem exact = MakeExactProblem(state);
    const auto &c = exact.constraints;
    const auto n = static_cast<int>(c.size());
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            if (!HaveCommonPoint({c[At(i)], c[At(j)]}))
                return {i + 1, j + 1};
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = i + 1; j < n; ++j) {
            for (int k = j + 1; k < n; ++k) {
                if (!HaveCommonPoint({c[At(i)], c[At(j)], c[At(k)]}))
                    return {i + 1, j + 1, k + 1};
            }
        }
    }
    return {};
}

std::string ConflictText(const ProblemState &state, const std::vector<int> &constraints)
{
    if (constraints.size() < 2)
        return {};
    std::string text;
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        if (i > 0)
            text += i + 1 == constraints.size() ? CoreText(TextId::ConflictAnd) : std::string(", ");
        text += FormatConstraint(state.constraints[At(constraints[i])]);
    }
    text += CoreText(constraints.size() == 2 ? TextId::ConflictBothCannotHold : TextId::ConflictAllCannotHold);
    return text;
}

} // namespace quorvel
