#pragma once
// The shapes of a solved problem in world coordinates, drawn by nobody here: the
// polygon that fills an open region as far as the window shows it, the part of a
// constraint line or a level line of Z inside the window, the part of a level line
// inside the region, and which vertex lies near a pixel or a level.

#include "model/problem.h"
#include "plot/plotmapping.h"

#include <array>
#include <optional>
#include <vector>

namespace quorvel {

inline constexpr int MaxRegionPoints = 20;

// The polygon of an open region: world points 1..count (index 0 unused), kept between
// drawings.
struct RegionPolygon {
    std::array<VertexRecord, MaxRegionPoints + 1> points{};
    int count = 0;
};

// Builds the polygon of an open region (regionClosed false) into `polygon` and returns
// its point count: the exit of the ray at vertex 1, the vertices in order, the exit of
// the ray at the last vertex, then the window corners in the region in the order the
// outline meets them on its way back to the first exit (put in front of that exit
// instead when it belongs to a horizontal ray). Exits on one edge with the region
// between them (a half strip) add no corner: the polygon closes along that edge.
int BuildRegionPolygon(RegionPolygon &polygon, const ProblemState &state, const PlotWindow &window);

// The points whose polygon is filled as the region: the vertices of a closed region,
// the polygon of an open one (built into `polygon`), the window's part of a region
// without vertex. At most MaxRegionPoints.
std::vector<VertexRecord> RegionFillPoints(RegionPolygon &polygon, const ProblemState &state,
                                           const PlotWindow &window);

// The region as far as the window shows it: the window's rectangle cut by every
// constraint's half-plane. Used for a region without vertex (a band or a half-plane).
std::vector<VertexRecord> WindowPartOfRegion(const ProblemState &state, const PlotWindow &window);

struct WorldSegment {
    VertexRecord from;
    VertexRecord to;
};

// A region without area, drawn as what it is rather than filled: one point as a dot,
// a segment, a ray or a line as a thick stroke along it. Which it is, is decided in
// rationals (exact/regionshape.h): the tolerant feasibility test that builds the
// polygon of an open region would take the far side of such a region's lines for part
// of it.
enum class ThinRegionKind {
    None,     // the region has an area (or no exact form): fill its polygon
    Point,    // `point`
    Stroke,   // `stroke`, the part of the segment, ray or line inside the window (none
              // when it misses the window)
};
struct ThinRegion {
    ThinRegionKind kind = ThinRegionKind::None;
    VertexRecord point;
    std::optional<WorldSegment> stroke;
};
ThinRegion ThinRegionOf(const ProblemState &state, const PlotWindow &window);
// The sizes in pixels they are drawn at: the radius of the dot, the width of the stroke.
inline constexpr int RegionDotRadius = 6;
inline constexpr int RegionStrokeWidth = 7;

// The vertices the tables hold, never more than they have room for.
int DrawableVertexCount(const ProblemState &state);

// The part of the segment inside the window (bounds included); none when it misses it.
std::optional<WorldSegment> ClipToWindow(const WorldSegment &segment, const PlotWindow &window);

// The part of the closed polygon inside the window (Sutherland-Hodgman, one edge at a
// time); fewer than 3 points when nothing of it is inside.
std::vector<VertexRecord> ClipPolygonToWindow(const std::vector<VertexRecord> &polygon, const PlotWindow &window);

// The segment along which constraint c is drawn: across the window from its left to its
// right edge, a vertical line from y = -1 up to the top edge; not clipped.
WorldSegment ConstraintLineSegment(const LineRecord &line, const PlotWindow &window);

// The level line A x + B y = k. `direction` is (-B, A) / |(A, B)|; none when A and B
// give no direction (both 0, or too large to measure).
struct LevelGeometry {
    Real a = 0;
    Real b = 0;
    Real length = 0;   // |(A, B)|
};
std::optional<LevelGeometry> LevelGeometryOf(const Objective &objective);

// Z = A x + B y at a point.
Real LevelAt(const Objective &objective, const VertexRecord &p);

// The level line Z = k across the window; none when it misses the window or Z has no
// direction.
std::optional<WorldSegment> LevelLineInWindow(const Objective &objective, Real k, const PlotWindow &window);

// The part of the level line Z = k inside the window that satisfies every constraint
// (each taken exactly, as a half-plane): where a learner sees Z = k reached in the
// region. None when the line misses the region within the window.
std::optional<WorldSegment> LevelLineInRegion(const ProblemState &state, Real k, const PlotWindow &window);

// The vertex nearest the pixel within `radius` pixels; 0 when none is that near.
int VertexNearPixel(const ProblemState &state, const PlotMapping &mapping, Real column, Real row, Real radius);

// Distance in pixels between the level line Z = k and the pixel of a world point.
Real PixelDistanceToLevel(const Objective &objective, const PlotMapping &mapping, Real k, const VertexRecord &p);

// The vertex whose level line lies within `radius` pixels of the line Z = k, the
// nearest first; 0 when none does.
int SnapVertex(const ProblemState &state, const PlotMapping &mapping, Real k, Real radius);

// One arrow-key step of the level line: a hundredth of the range Z takes over the
// window's corners, so a step moves the line about the same distance at every zoom.
Real LevelStep(const Objective &objective, const PlotWindow &window);

// The level one step up (up true) or down from k; a vertex Z passed on the way is
// stopped at, so the keys visit every vertex.
Real NextLevel(const ProblemState &state, Real k, Real step, bool up);

} // namespace quorvel
