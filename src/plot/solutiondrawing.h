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
#include "plot/regiongeometry.h"

#include <QColor>

#include <span>
#include <string>

namespace quorvel {

struct PlotCanvas;

// The whole plot: frame and axes, region, constraint lines, vertices with their
// letters, objective lines. Indices, counts and coefficients that do not name anything
// drawable (no vertex, A = B = 0) leave out what they would name.
void DrawSolution(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window);

// Fills the polygon through the world points (at most the first MaxRegionPoints) with
// `colour`, even-odd, without outline. Fewer than 3 points fill nothing. A hatch
// pattern (Qt::BDiagPattern, Qt::FDiagPattern) draws lines of `colour` 7 pixels apart
// inside the polygon instead of filling it.
void FillPolygonWorld(PlotCanvas &canvas, std::span<const VertexRecord> points, const QColor &colour,
                      Qt::BrushStyle pattern = Qt::SolidPattern);

// The region in the fill colour: its polygon filled, or a region without area drawn as
// what it is (ThinRegionOf), one point as a dot of RegionDotRadius pixels, a segment, a
// ray or a line as a stroke RegionStrokeWidth pixels wide with round ends.
void DrawRegion(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window);

// Every constraint line across the window with the constraint pen, which stays current.
// A vertical line runs from y = -1 up to the top of the window.
void DrawConstraintLines(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window);

// A circle of `radius` pixels around the point, outlined with the current pen and
// filled with the current fill.
void DrawVertexMarker(PlotCanvas &canvas, Real x, Real y, int radius);

// The level line of Z through `anchor`, across the window: thin and dashed outside the
// region, strong inside it, with its Z on a box beside it ("Z = 12  at C" when it has
// snapped to vertex C). Nothing when A and B give no direction.
void DrawLevelLine(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window,
                   const VertexRecord &anchor, int snappedVertex);
std::string LevelLineLabel(const ProblemState &state, const VertexRecord &anchor, int snappedVertex);

} // namespace quorvel
