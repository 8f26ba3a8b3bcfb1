#pragma once
// What a plot shows and how it is drawn, in terms every output shares: the screen, the
// image, vector and TikZ files and paper.

#include "model/problem.h"

#include <optional>

namespace quorvel {

// What a plot shows, as the last full drawing left it: the frame and axes alone (the
// empty plot), the frame with the constraint lines, or the whole solution; on which
// window; and, for the plot window, the level line of Z the user has put down.
enum class PlotContent {
    Frame,
    ConstraintLines,
    Solution,
};

struct PlotScene {
    PlotContent content = PlotContent::Frame;
    PlotWindow window{-2, -2, 12, 8};
    // The level line Z = A x + B y through this point, drawn across the window, stronger
    // where it crosses the region, with its Z beside it. Only with the solution.
    std::optional<VertexRecord> levelAnchor;
    int levelVertex = 0;   // the vertex the line has snapped to; 0 = none

    bool operator==(const PlotScene &other) const;
};

// How a drawing is made.
struct PlotOptions {
    bool smooth = false;          // anti-aliased edges and text (the dialog's plot keeps plain pixels)
    bool blackAndWhite = false;   // black on white, the region hatched, lines told apart by dashes
};

} // namespace quorvel
