#pragma once
// The axes of every plot: the lines y = 0 and x = 0 in grey across the window, at most
// eight tick marks on each side of the origin, a power of ten apart, and a number at
// each. The origin gets neither a mark nor a number; the axes carry no names.

#include "model/problem.h"
#include "plot/axisticks.h"

namespace quorvel {

struct PlotCanvas;

// Both axis lines, the marks and the labels for the current mapping. Selects the label
// font ("Trebuchet MS"), which every later text of the same drawing uses.
void DrawAxes(PlotCanvas &canvas);
void DrawAxisLines(PlotCanvas &canvas);

} // namespace quorvel
