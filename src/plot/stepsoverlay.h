#pragma once
// One step of the vertex search replayed (solver/searchsteps.h), drawn for the plot
// window's steps: the two lines of the pair strong, their crossing kept (a green disc)
// or rejected (a red cross, the broken constraint's line dashed red); the boundary
// growing vertex by vertex with its letters; Z beside the vertices; at a mark, the level
// line through the vertex and the two points where the mark's test probes the region.

#include "model/problem.h"

#include <QColor>

namespace quorvel {

struct PlotCanvas;

inline const QColor StepPairColour{255, 140, 0};
inline const QColor StepKeptColour{0, 170, 60};
inline const QColor StepRejectedColour{220, 0, 0};
inline const QColor StepKnownColour{0, 90, 220};
inline const QColor StepBoundaryColour{0, 120, 50};

// Draws step `index` (from 1) of ReplaySearch(state) over the frame the caller drew on
// `window`; nothing past the last step.
void DrawSearchStep(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window, int index);

} // namespace quorvel
