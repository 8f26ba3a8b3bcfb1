#pragma once
// Finds the vertices of the feasible region by intersecting every pair of constraint
// lines, keeps the crossings that satisfy all constraints within 0.01, chains them
// along the boundary (two vertices are neighbours when their midpoint is not strictly
// inside), evaluates Z at each and fits the plot window around everything.

#include "model/problem.h"
#include "solver/geometry.h"

namespace quorvel {

// Parses the canonical text of every constraint into its line, so the lines carry
// exactly the precision of the texts the user sees and the store keeps. A line whose
// constraint is bit for bit the one it was derived from is kept as it is: the same
// text would give the same line.
void RebuildLines(ProblemState &state);

// The whole search. At most MaxZValues vertices are kept: a region bounded by ten
// lines has at most ten corners, so only near-coincident crossings (the same corner
// computed to different bits, or within the tolerance outside it) are dropped once the
// table is full. Every kept vertex gets its Z.
void FindVertices(ProblemState &state, PlotWindow &window);
// The same, handing back the region tests it made of the lines, for the marks to use.
void FindVertices(ProblemState &state, PlotWindow &window, RegionTests &tests);

// Widens the window to the points where the lines cross the axes; clears
// verticesOnLine. It never narrows the window.
void ScanAxisIntercepts(ProblemState &state, PlotWindow &window);

void OrderVertices(ProblemState &state, PlotWindow &window);
void SwapVertices(ProblemState &state, int a, int b);
void AccountVertex(ProblemState &state, PlotWindow &window, int k);

} // namespace quorvel
