#pragma once
// Why a problem has no region: the smallest set of its constraints that cannot hold
// together. In the plane, half-planes that have no point in common always include two
// or three that have none (any three sharing a point would make them all share one),
// so pairs are tried first, then triples, with exact arithmetic.

#include "exact/exactproblem.h"
#include "model/problem.h"

#include <string>
#include <vector>

namespace quorvel {

// Whether the half-planes have a point in common. Where they do, a point of the
// intersection is a crossing of two of their lines, or lies on one of the lines when
// all the lines are parallel, so those candidates decide it.
bool HaveCommonPoint(const std::vector<ExactConstraint> &constraints);

// The numbers (from 1) of the first pair, or failing that the first triple, of
// constraints that cannot hold together, in table order; empty when every triple has
// a point in common (the region is then not empty, though the search may have found
// no vertex, as with x>=0 and x<=5 alone) or a constraint has no exact form.
std::vector<int> FindConflictingConstraints(const ProblemState &state);

// "x+y<=2 and x+y>=5 cannot both hold", "x>=1, y>=1 and x+y<=1 cannot all hold";
// empty for fewer than two constraints.
std::string ConflictText(const ProblemState &state, const std::vector<int> &constraints);

} // namespace quorvel
