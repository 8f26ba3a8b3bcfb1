#pragma once
// The picture of a solved problem, drawn from the tables the last Solve left: the
// feasible region in light green, the constraint lines in blue, the vertices as small
// red circles lettered A, B, ..., and, when asked for, the level line Z = 0 through the
// origin with its parallels through the vertices of greatest and smallest Z. Nothing
// about the problem is computed here.
//
// An open region is completed by the points where its boundary rays leave the window
// and by the window corners that lie in the region between those two points, so that
// the fill covers the whole region as far as the window shows it.

#include "model/problem.h"

#include <QColor>

#include <span>

namespace quorvel {

struct PlotCanvas;
struct RegionPolygon;

// The whole plot: frame and axes, region, constraint lines, vertices with their
// letters, objective lines. Indices, counts and coefficients that do not name anything
// drawable (no vertex, A = B = 0) leave out what they would name.
void DrawSolution(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window);

// Builds the polygon of an open region (regionClosed false) into `polygon` and returns
// its point count: the exit of the ray at vertex 1, the vertices in order, the exit of
// the ray at the last vertex, then the window corners in the region in the order the
// outline meets them on its way back to the first exit (put in front of that exit
// instead when it belongs to a horizontal ray). Exits on one edge with the region
// between them (a half strip) add no corner: the polygon closes along that edge.
int BuildRegionPolygon(RegionPolygon &polygon, const ProblemState &state, const PlotWindow &window);

// Fills the polygon through the world points (at most the first MaxRegionPoints) with
// `colour`, even-odd, without outline. Fewer than 3 points fill nothing.
void FillPolygonWorld(PlotCanvas &canvas, std::span<const VertexRecord> points, const QColor &colour);

// Every constraint line across the window with the constraint pen, which stays current.
// A vertical line runs from y = -1 up to the top of the window.
void DrawConstraintLines(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window);

// A circle of `radius` pixels around the point, outlined with the current pen and
// filled with the current fill.
void DrawVertexMarker(PlotCanvas &canvas, Real x, Real y, int radius);

} // namespace quorvel
