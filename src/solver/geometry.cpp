/*
 * Checks in doubles whether a point lies on the allowed side of every constraint line, and writes
 * points as text. IsFeasible and IsStrictlyInside share one loop, which differ only in the
 * tolerance: a point up to 0.01 past a line still counts as feasible, while strictly inside needs
 * a margin of more than 0.001. Each constraint is tested by comparing a coordinate with the line's
 * value at the point.
 */
#include "solver/geometry.h"

#include "format/numberformat.h"
#include "model/parser.h"

#include <algorithm>
#include <cmath>


namespace quorvel {

Real LineYAt(const LineRecord &line, Real x)
{
    return (line.dirY / line.dirX) * (x - line.baseX) + line.baseY;
}

Real LineXAt(const LineRecord &line, Real y)
{
    if (line.dirY == 0)
        return 0;
    return (line.dirX / line.dirY) * y - line.constant / line.dirY;
}

bool SamePoint(const VertexRecord &p, const VertexRecord &q)
{
    return p.x == q.x && p.y == q.y;
}

std::uint8_t EffectiveRelation(std::uint8_t relation, Real coefficient)
{
    // Dividing a constraint by a negative coefficient of the compared variable reverses its sense,
    // so the relation flips whenever the coefficient is not positive.
    return coefficient > 0 ? relation : static_cast<std::uint8_t>(1 - relation);
}

bool CompareWithTolerance(Real value, std::uint8_t relation, Real reference, bool strict)
{
    const Real d = value - reference;
    // Example for <= with reference 5: a value of 5.005 gives d = 0.005, which is below 0.01, so
    // the point is feasible; it is not strictly inside, which would need d < -0.001.
    if (relation == RelationLessEqual)
        return strict ? d < -0.001 : d < 0.01;
    return strict ? d > 0.001 : d > -0.01;
}

namespace {

bool SatisfiesAll(const ProblemState &state, const VertexRecord &p, bool strict)
{
    // Constraints are indexed from 1 to constraintCount.
    for (int i = 1; i <= state.constraintCount; ++i) {
        const LineRecord &line = state.lines[static_cast<std::size_t>(i)];
        const ConstraintRecord &constraint = state.constraints[static_cast<std::size_t>(i)];
        Real value = 0;
        Real reference = 0;
        std::uint8_t relation = 0;
        // A line that is not vertical is tested on y at the point's x, using coefY's sign; a
        // vertical line is tested on x against its baseX, using coefX's sign.
        if (line.dirX != 0) {
            value = p.y;
            reference = LineYAt(line, p.x);
            relation = EffectiveRelation(constraint.relation, constraint.coefY);
        } else {
            value = p.x;
            reference = line.baseX;
            relation = EffectiveRelation(constraint.relation, constraint.coefX);
        }
        if (!CompareWithTolerance(value, relation, reference, strict))
            return false;
    }
    return true;
}

} // namespace

bool IsFeasible(const ProblemState &state, const VertexRecord &p)
{
    return SatisfiesAll(state, p, false);
}

bool IsStrictlyInside(const ProblemState &state, const VertexRecord &p)
{
    return SatisfiesAll(state, p, true);
}

std::string PointText(const VertexRecord &p, int digits)
{
    std::string text;
    AppendPointText(text, p, digits);
    return text;
}

void AppendPointText(std::string &out, const VertexRecord &p, int digits)
{
    // Number texts hold no blanks, so the text is built as it stands.
    char text[2 * RealTextCapacity + 3];
    char *end = text;
    *end++ = '(';
    end = WriteReal(p.x, digits, end);
    *end++ = ',';
    end = WriteReal(p.y, digits, end);
    *end++ = ')';
    out.append(text, end);
}

} // namespace quorvel
