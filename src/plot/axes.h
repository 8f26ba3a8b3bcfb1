#pragma once
// The axes of every plot: the lines y = 0 and x = 0 in grey across the window, at most
// eight tick marks on each side of the origin, a power of ten apart, and a number at
// each. The origin gets neither a mark nor a number; the axes carry no names.

#include "model/problem.h"

namespace quorvel {

struct PlotCanvas;

// Both axis lines, the marks and the labels for the current mapping. Selects the label
// font ("Trebuchet MS"), which every later text of the same drawing uses.
void DrawAxes(PlotCanvas &canvas);
void DrawAxisLines(PlotCanvas &canvas);

// 10 raised to the number of characters of v truncated toward zero and written out in
// full (a minus sign counts): 9.9 -> 10, 10 -> 100, 150 -> 1000, -5 -> 100. Values of
// any size are counted exactly; a count past the double range gives infinity, for
// which no tick ever passes the window test.
Real TickStep(Real v);

} // namespace quorvel
