#pragma once
// Where the axes put their tick marks and what the labels read, for any mapping: at
// most eight marks on each side of the origin, a power of ten apart, none at the
// origin, inside strict limits that keep two tenths of a step free at the right and at
// the bottom and one tenth at the left and at the top.

#include "model/problem.h"
#include "plot/plotmapping.h"

#include <string>
#include <vector>

namespace quorvel {

// 10 raised to the number of characters of v truncated toward zero and written out in
// full (a minus sign counts): 9.9 -> 10, 10 -> 100, 150 -> 1000, -5 -> 100. Values of
// any size are counted exactly; a count past the double range gives infinity, for
// which no tick ever passes the window test.
Real TickStep(Real v);

struct AxisTick {
    Real value = 0;
    std::string label;   // FormatRealRounded (value, 6)
};

struct AxisLayout {
    Real stepX = 10;
    Real stepY = 10;
    Real marginX = 1;   // stepX / 10
    Real marginY = 1;   // stepY / 10
    Real tick = 0;      // half-length of every mark, on both axes: viewXMax / 100
    // The x at which the y labels begin: 4 pixels per character of the right edge's
    // text left of the y axis.
    Real labelX = 0;
    std::vector<AxisTick> xTicks;   // in the order -8 .. 8
    std::vector<AxisTick> yTicks;
};

AxisLayout LayOutAxes(const PlotMapping &mapping);

} // namespace quorvel
