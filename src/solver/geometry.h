#pragma once
// Where constraint lines cross, where a line passes at a given x or y, and whether a
// point satisfies the constraints. Feasibility compares y coordinates at the point's
// x (x coordinates for vertical lines), with two tolerances: 0.01 forgiven to accept
// vertices, a margin of more than 0.001 demanded to call a point interior.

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
// Relative distance within which a crossing is a vertex already found: each coordinate
// within VertexMergeTolerance * max(1, |the known coordinate|).
inline constexpr Real VertexMergeTolerance = 1e-9;
// Whether p is one of the vertices found so far, to the last bits or within the
// merge tolerance.
bool IsKnownVertex(const ProblemState &state, const VertexRecord &p);
// The first vertex found so far that p is (1-based), as IsKnownVertex decides; 0 for none.
int FindKnownVertex(const ProblemState &state, const VertexRecord &p);

// The relation between y and the line's y (or x and the line's x) for a constraint
// whose coefficient of that variable is `coefficient`: a coefficient <= 0 flips it.
std::uint8_t EffectiveRelation(std::uint8_t relation, Real coefficient);
bool CompareWithTolerance(Real value, std::uint8_t relation, Real reference, bool strict);

bool IsFeasible(const ProblemState &state, const VertexRecord &p);
bool IsStrictlyInside(const ProblemState &state, const VertexRecord &p);

// The same tests with what they need of each constraint worked out once: the slope
// dirY / dirX of a line that is not vertical, and the side that is kept (+1 for y, or x
// for a vertical line, at most the line's, -1 for at least). Lines that are not
// vertical and vertical ones are kept in two lists, so that each test is one formula.
// The search tests hundreds of points against the same lines; the answers are those
// of IsFeasible and IsStrictlyInside to the last bit, as long as the lines and
// constraints stay as they were when the tests were made.
// Entries past the used ones are left unset: the tests are made once per search and
// never read there.
struct RegionTests {
    int count = 0;      // the constraints tested
    int sloped = 0;     // entries 0 .. sloped - 1 of the sloped lists are used
    int vertical = 0;   // entries 0 .. vertical - 1 of the vertical lists are used
    std::array<Real, MaxConstraints> slope;
    std::array<Real, MaxConstraints> slopedBaseX;
    std::array<Real, MaxConstraints> slopedBaseY;
    std::array<Real, MaxConstraints> slopedSide;
    std::array<Real, MaxConstraints> verticalX;
    std::array<Real, MaxConstraints> verticalSide;
    // Which test stands for constraint i (1-based): sloped entries first, then the
    // vertical ones after them.
    std::array<std::uint8_t, MaxConstraints + 1> testOf;
};

RegionTests MakeRegionTests(const ProblemState &state);
// The same, made in `tests`.
void MakeRegionTests(const ProblemState &state, RegionTests &tests);
bool IsFeasible(const RegionTests &tests, const VertexRecord &p);
bool IsStrictlyInside(const RegionTests &tests, const VertexRecord &p);
// IsStrictlyInside with test `first` tried before the others (the answer is the same):
// a midpoint on the line of a constraint both ends lie on fails that test at once.
bool IsStrictlyInside(const RegionTests &tests, const VertexRecord &p, int first);
// IsFeasible for a run of points: `failed` (start it at -1) keeps which test refused
// the last point refused; that test goes first.
bool IsFeasible(const RegionTests &tests, const VertexRecord &p, int &failed);

// "(x,y)" with each coordinate written by FormatReal with `digits` digits.
std::string PointText(const VertexRecord &p, int digits);
void AppendPointText(std::string &out, const VertexRecord &p, int digits);

} // namespace quorvel
