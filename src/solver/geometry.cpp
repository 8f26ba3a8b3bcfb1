#include "solver/geometry.h"

#include "format/numberformat.h"
#include "model/parser.h"

#include <algorithm>
#include <cmath>

namespace quorvel {

bool IntersectLines(const LineRecord &l1, const LineRecord &l2, VertexRecord &p)
{
    const Real det = l1.dirX * l2.dirY - l1.dirY * l2.dirX;
    if (det == 0)
        return false;
    p.x = (l2.dirX * l1.constant - l1.dirX * l2.constant) / det;
    p.y = (l2.dirY * l1.constant - l1.dirY * l2.constant) / det;
    return true;
}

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

VertexRecord Midpoint(const VertexRecord &p, const VertexRecord &q)
{
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}

bool SamePoint(const VertexRecord &p, const VertexRecord &q)
{
    return p.x == q.x && p.y == q.y;
}

bool IsKnownVertex(const ProblemState &state, const VertexRecord &p)
{
    // Three lines through one point with decimal coefficients cross in points that
    // differ in the last bits; they are one vertex, with one letter.
    const auto near = [](Real value, Real known) {
        return std::fabs(value - known) <= VertexMergeTolerance * std::max<Real>(1, std::fabs(known));
    };
    for (int k = 1; k <= state.vertexCount; ++k) {
        const VertexRecord &known = state.vertices[static_cast<std::size_t>(k)];
        if (SamePoint(p, known) || (near(p.x, known.x) && near(p.y, known.y)))
            return true;
    }
    return false;
}

std::uint8_t EffectiveRelation(std::uint8_t relation, Real coefficient)
{
    return coefficient > 0 ? relation : static_cast<std::uint8_t>(1 - relation);
}

bool CompareWithTolerance(Real value, std::uint8_t relation, Real reference, bool strict)
{
    const Real d = value - reference;
    if (relation == RelationLessEqual)
        return strict ? d < -0.001 : d < 0.01;
    return strict ? d > 0.001 : d > -0.01;
}

namespace {

bool SatisfiesAll(const ProblemState &state, const VertexRecord &p, bool strict)
{
    for (int i = 1; i <= state.constraintCount; ++i) {
        const LineRecord &line = state.lines[static_cast<std::size_t>(i)];
        const ConstraintRecord &constraint = state.constraints[static_cast<std::size_t>(i)];
        Real value = 0;
        Real reference = 0;
        std::uint8_t relation = 0;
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
    return RemoveSpaces("(" + FormatReal(p.x, digits) + "," + FormatReal(p.y, digits) + ")");
}

} // namespace quorvel
