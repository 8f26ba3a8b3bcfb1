#pragma once
// Finds the vertices of the feasible region by intersecting every pair of constraint
// lines, keeps the crossings that satisfy every constraint, chains them along the
// boundary (two vertices are neighbours when their midpoint is not strictly inside),
// evaluates Z at each and fits the plot window around everything. Every decision is
// exact (see exactrows.h); the coordinates and Z values kept are the nearest doubles of
// the exact ones.

#include "model/problem.h"
#include "solver/exactrows.h"
#include "solver/geometry.h"

#include <cstdint>

namespace quorvel {

// Parses the canonical text of every constraint into its line and its whole-number row,
// so both carry exactly the numbers of the texts the user sees and the store keeps. A
// line or row whose constraint is bit for bit the one it was derived from is kept as it
// is: the same text would give the same line.
void RebuildLines(ProblemState &state);

// The whole search. At most MaxZValues vertices are kept: a region bounded by ten
// lines has at most ten corners. Every kept vertex gets its Z. When no vertex is found,
// a region whose constraint lines are all parallel is recognised (parallelRegion).
void FindVertices(ProblemState &state, PlotWindow &window);

// Widens the window to the points where the lines cross the axes; clears
// verticesOnLine. It never narrows the window.
void ScanAxisIntercepts(ProblemState &state, PlotWindow &window);

// What the search makes of the crossing of lines i and j: the first constraint it
// breaks (0 when none), else every constraint whose line passes through it, as bits.
struct CrossingVerdict {
    int breaks = 0;
    std::uint32_t lines = 0;
};
// `tryFirst` (a constraint, or 0) is tested first; the verdict does not depend on it.
CrossingVerdict JudgeCrossing(const ProblemState &state, int i, int j, const Crossing &crossing, int tryFirst);
// The crossing's point as the nearest doubles.
VertexRecord NearestPoint(const ExactRow &first, const ExactRow &second, const Crossing &crossing);

// The sign of Z(vertex a) - Z(vertex b), exactly.
int CompareVertexZ(const ProblemState &state, const ExactObjectiveRow &objective, int a, int b);

void OrderVertices(ProblemState &state, PlotWindow &window);
// Swaps everything known of two vertices: point, lines, Z.
void SwapVertices(ProblemState &state, int a, int b);
// Fits the window around vertex k and follows the greatest and smallest Z.
void AccountVertex(ProblemState &state, PlotWindow &window, int k);
// Sets maxSecond and minSecond after the vertices are ordered and accounted.
void FindOptimalSegments(ProblemState &state, const ExactObjectiveRow &objective);
// With no vertex: whether every constraint line is parallel to the others and the region
// is not empty; then sets parallelRegion, hasMaximum, hasMinimum, maxLine, minLine,
// maxZ and minZ.
bool DecideParallelRegion(ProblemState &state, const ExactObjectiveRow &objective);
// The constraints the results belong to.
void RecordSolvedConstraints(ProblemState &state);

} // namespace quorvel
