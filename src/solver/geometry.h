#pragma once
// Where constraint lines cross, where a line passes at a given x or y, and whether a
// point satisfies the constraints, in doubles, for drawing: feasibility compares y
// coordinates at the point's x (x coordinates for vertical lines), with two
// tolerances: 0.01 forgiven to take a point as in the region, a margin of more than
// 0.001 demanded to call a point interior. The search decides exactly (exactrows.h).

#include "model/problem.h"

#include <array>
#include <cstdint>
#include <string>

namespace quorvel {

// False (and P untouched) when the lines are parallel or the same: the determinant is
// compared with 0 exactly. The result does not depend on the order of the lines.
inline bool IntersectLines(const LineRecord &l1, const LineRecord &l2, VertexRecord &p)
{
    const Real det = l1.dirX * l2.dirY - l1.dirY * l2.dirX;
    if (det == 0)
        return false;
    p.x = (l2.dirX * l1.constant - l1.dirX * l2.constant) / det;
    p.y = (l2.dirY * l1.constant - l1.dirY * l2.constant) / det;
    return true;
}
// y of a non-vertical line at x.
Real LineYAt(const LineRecord &line, Real x);
// x of a non-horizontal line at y; 0 for a horizontal line.
Real LineXAt(const LineRecord &line, Real y);
inline VertexRecord Midpoint(const VertexRecord &p, const VertexRecord &q)
{
    return {(p.x + q.x) / 2, (p.y + q.y) / 2};
}
bool SamePoint(const VertexRecord &p, const VertexRecord &q);

// The relation between y and the line's y (or x and the line's x) for a constraint
// whose coefficient of that variable is `coefficient`: a coefficient <= 0 flips it.
std::uint8_t EffectiveRelation(std::uint8_t relation, Real coefficient);
bool CompareWithTolerance(Real value, std::uint8_t relation, Real reference, bool strict);

bool IsFeasible(const ProblemState &state, const VertexRecord &p);
bool IsStrictlyInside(const ProblemState &state, const VertexRecord &p);

// "(x,y)" with each coordinate written by FormatReal with `digits` digits.
std::string PointText(const VertexRecord &p, int digits);
void AppendPointText(std::string &out, const VertexRecord &p, int digits);

} // namespace quorvel
