#pragma once
// The mapping between the plot's world window and its pixels, both ways, and the
// arithmetic that moves the window: zoom about the origin or about a point, pan by
// pixels, fit to the region. Nothing here draws, so the dialog's plot, the plot
// window, every file format and the tests share one set of numbers.
//
// World x and y scale independently: the window is stretched over the whole plot. A
// world point maps to column Round(x * scaleX) - originX and row originY -
// Round(y * scaleY), with Round the ties-to-even rounding of the floating point unit;
// pixels are whole numbers held in doubles.

#include "model/problem.h"

#include <span>
#include <vector>

namespace quorvel {

struct PlotMapping {
    int pixelWidth = 0;    // client width - 2
    int pixelHeight = 0;   // client height - 2
    Real aspectRatio = 1;  // pixelWidth / pixelHeight, set once by SetupPlot
    Real viewXMin = 0;
    Real viewYMin = 0;
    Real viewXMax = 0;
    Real viewYMax = 0;
    Real scaleX = 1;   // pixels per world unit along x
    Real scaleY = 1;   // pixels per world unit along y
    // Round(viewXMin * scaleX) and Round(viewYMax * scaleY): whole numbers.
    Real originX = 0;
    Real originY = 0;
};

// A pixel of the plot: column to the right, row downward, (0, 0) the top-left pixel.
struct PixelPoint {
    Real column = 0;
    Real row = 0;
    bool operator==(const PixelPoint &) const = default;
};

void SetWorldWindow(PlotMapping &mapping, Real xLeft, Real yBottom, Real xRight, Real yTop);

// The mapping of a plot whose client area is width x height pixels onto `window`.
PlotMapping MappingFor(int clientWidth, int clientHeight, const PlotWindow &window);

// The plot's logical coordinates of a world point: Round(x * scaleX), Round(y * scaleY).
Real LogicalX(const PlotMapping &mapping, Real x);
Real LogicalY(const PlotMapping &mapping, Real y);

// World to pixel, and back. PixelToWorld gives the world point that maps exactly onto a
// whole pixel, so WorldToPixel(PixelToWorld(p)) == p for every whole pixel p, and a
// world point comes back within half a pixel of where it was.
PixelPoint MapWorldToPixel(const PlotMapping &mapping, Real x, Real y);
VertexRecord MapPixelToWorld(const PlotMapping &mapping, Real column, Real row);

// Whether a window can be mapped onto a plot of that many pixels: finite bounds, a
// positive width and height, and pixel numbers that doubles still hold exactly.
bool IsMappableWindow(const PlotWindow &window, int pixelWidth, int pixelHeight);

// Every bound multiplied by `factor`: the window scaled about the world origin.
PlotWindow ScaleWindowAboutOrigin(const PlotWindow &window, Real factor);

// The window scaled by `factor` about the world point `fixed`, which keeps its place
// on the plot (the zoom about the pointer).
PlotWindow ScaleWindowAbout(const PlotWindow &window, const VertexRecord &fixed, Real factor);

// The window moved so that what lay under one pixel now lies `columns` to the right
// and `rows` down (a drag of the picture by that much).
PlotWindow PanWindow(const PlotWindow &window, const PlotMapping &mapping, Real columns, Real rows);

// The smallest window holding every point with `margin` of its width and height added
// on each side. A side of no extent gets the other side's extent (or 1 when both have
// none), so a single point or a horizontal segment still gets a window around it.
PlotWindow FitWindowToPoints(std::span<const VertexRecord> points, Real margin);

// The points that show the region: its vertices, and for an open region a stretch of
// each ray beyond its end vertex, as long as the region's extent (at least 1), so the
// fitted window shows where the region goes on for ever.
std::vector<VertexRecord> RegionFitPoints(const ProblemState &state);

// The sizes the drawing offsets letters and objective lines by. On a window that holds
// the origin (every window the vertex search makes, and its zooms) they are xMax and
// yMax; on a window moved off the origin they are the same share of its width and
// height that xMax and yMax are of the fitted windows (four fifths), so letters stay
// beside their vertices wherever the window is.
struct ReferenceSizes {
    Real x = 1;
    Real y = 1;
};
ReferenceSizes ReferenceSizesOf(const PlotWindow &window);

} // namespace quorvel
