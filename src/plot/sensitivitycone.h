#pragma once
// The cone of objective directions drawn at the optimum: every direction (A, B) that
// keeps the optimal vertex optimal, as a pale wedge at the vertex with its two sides,
// and the direction of the objective now as an arrow inside it. The sensitivity
// window lays it over the plot window.

#include "exact/sensitivity.h"
#include "plot/plotmapping.h"

#include <QColor>
#include <QPointF>

class QPainter;

namespace quorvel {

// Length in pixels of the sides of the wedge and of the arrow.
inline constexpr double ConeSideLength = 60;
inline const QColor MaximumConeColour{200, 90, 0};
inline const QColor MinimumConeColour{0, 90, 200};

// The pixel direction, of length `length`, of the world direction (dx, dy) under
// `mapping` (rows grow downward).
QPointF PixelDirection(const PlotMapping &mapping, double dx, double dy, double length);

// The wedge of one optimum (at its vertex, and at both ends of a segment) and the
// arrow of (A, B). Nothing for an optimum that is not a vertex, a segment or an edge.
void DrawObjectiveCone(QPainter &painter, const PlotMapping &mapping, const OptimumSensitivity &optimum,
                       const ExactObjective &objective, const QColor &colour);

// Both optima of the analysis.
void DrawObjectiveCones(QPainter &painter, const PlotMapping &mapping, const ProblemState &state,
                        const SensitivityAnalysis &analysis);

} // namespace quorvel
