#include "plot/solutiondrawing.h"

#include "model/expressionformat.h"
#include "plot/clipping.h"
#include "plot/viewport.h"
#include "solver/geometry.h"
#include "solver/optimum.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// The vertices the tables hold, never more than they have room for.
int DrawableVertexCount(const ProblemState &state)
{
    return std::clamp(state.vertexCount, 0, MaxVertices);
}

// The boundary of the region leaves a vertex along the line of constraint c and meets
// no other vertex on it.
bool IsRayLine(const ProblemState &state, int c)
{
    return c >= 1 && c <= std::min(state.constraintCount, MaxConstraints) && state.verticesOnLine[At(c)] == 1;
}

// Where a ray leaves the window: for a ray along a line that is not horizontal, the
// point at the top edge, or at the bottom edge when the top one is outside the region;
// for a horizontal ray, the point at the right edge, or at the left edge.
// When neither edge point lies in the region, the vertex itself is beyond the window
// (after a zoom in, say) and its ray runs away from it: the exit is then taken on the
// ray beyond the vertex, a window's height (or width) further on, so that the region
// stays outside the window instead of closing across it.
struct RayExit {
    bool horizontal = false;
    VertexRecord exit;
};

RayExit FindRayExit(const ProblemState &state, const PlotWindow &window, const LineRecord &line,
                    const VertexRecord &vertex)
{
    RayExit ray;
    if (line.dirY != 0) {
        const VertexRecord top{LineXAt(line, window.yMax), window.yMax};
        const VertexRecord bottom{LineXAt(line, window.yMin), window.yMin};
        ray.exit = IsFeasible(state, top) ? top : bottom;
        if (!IsFeasible(state, top) && !IsFeasible(state, bottom)) {
            const Real height = window.yMax - window.yMin;
            const VertexRecord above{LineXAt(line, vertex.y + height), vertex.y + height};
            const VertexRecord below{LineXAt(line, vertex.y - height), vertex.y - height};
            if (IsFeasible(state, above) != IsFeasible(state, below))
                ray.exit = IsFeasible(state, above) ? above : below;
        }
        return ray;
    }
    ray.horizontal = true;
    const VertexRecord right{window.xMax, line.baseY};
    const VertexRecord left{window.xMin, line.baseY};
    ray.exit = IsFeasible(state, right) ? right : left;
    if (!IsFeasible(state, right) && !IsFeasible(state, left)) {
        const Real width = window.xMax - window.xMin;
        const VertexRecord further{vertex.x + width, line.baseY};
        const VertexRecord nearer{vertex.x - width, line.baseY};
        if (IsFeasible(state, further) != IsFeasible(state, nearer))
            ray.exit = IsFeasible(state, further) ? further : nearer;
    }
    return ray;
}

// The window's corners counter-clockwise from the bottom left; corner k sits at edge
// position k (see EdgePosition).
std::array<VertexRecord, 4> WindowCorners(const PlotWindow &window)
{
    return {{{window.xMin, window.yMin}, {window.xMax, window.yMin}, {window.xMax, window.yMax},
             {window.xMin, window.yMax}}};
}

// Where a ray's exit point lies on the window's outline, counter-clockwise from the
// bottom-left corner: 0..1 along the bottom edge, 1..2 up the right edge, 2..3 back
// along the top and 3..4 down the left edge. An exit beyond the window is taken at the
// nearest point of the outline, which the outline path passes anyway; none for a point
// strictly inside.
std::optional<Real> EdgePosition(const PlotWindow &window, const VertexRecord &p)
{
    const Real x = std::clamp(p.x, window.xMin, window.xMax);
    const Real y = std::clamp(p.y, window.yMin, window.yMax);
    const Real width = window.xMax - window.xMin;
    const Real height = window.yMax - window.yMin;
    if (y == window.yMin)
        return (x - window.xMin) / width;
    if (x == window.xMax)
        return 1 + (y - window.yMin) / height;
    if (y == window.yMax)
        return 2 + (window.xMax - x) / width;
    if (x == window.xMin)
        return 3 + (window.yMax - y) / height;
    return std::nullopt;
}

// The window corners the region's outline passes on its way back from the exit of the
// last ray to the exit of the first one. The two exits cut the window's outline into
// two arcs; the region, being convex and crossing the outline only there, holds the
// corners of one arc and none of the other. The corners of the arc that lies in the
// region are returned in the order the path meets them; none when the exits lie on one
// edge with the region between them, or when the corners do not tell the arcs apart.
std::vector<VertexRecord> OutlineCorners(const ProblemState &state, const PlotWindow &window,
                                         const VertexRecord &lastExit, const VertexRecord &firstExit)
{
    const std::optional<Real> from = EdgePosition(window, lastExit);
    const std::optional<Real> to = EdgePosition(window, firstExit);
    if (!from || !to)
        return {};
    const auto turn = [&](Real position) { return std::fmod(position - *from + 8, 4); };
    const Real end = turn(*to);
    const std::array<VertexRecord, 4> corners = WindowCorners(window);
    std::vector<std::pair<Real, int>> forward;   // counter-clockwise from lastExit
    std::vector<std::pair<Real, int>> backward;  // clockwise from lastExit
    for (int k = 0; k < 4; ++k) {
        const Real d = turn(k);
        if (d == 0 || d == end)
            continue;   // the path reaches this corner along the exit's own edges
        (d < end ? forward : backward).emplace_back(d, k);
    }
    const auto inRegion = [&](const std::vector<std::pair<Real, int>> &arc) {
        return std::all_of(arc.begin(), arc.end(),
                           [&](const auto &corner) { return IsFeasible(state, corners[At(corner.second)]); });
    };
    const bool forwardIn = inRegion(forward);
    const bool backwardIn = inRegion(backward);
    std::vector<std::pair<Real, int>> arc;
    if (forwardIn && (!backwardIn || forward.size() < backward.size())) {
        arc = forward;
        std::sort(arc.begin(), arc.end());
    } else if (backwardIn && (!forwardIn || backward.size() < forward.size())) {
        arc = backward;
        std::sort(arc.begin(), arc.end(), std::greater<>());
    }
    std::vector<VertexRecord> path;
    for (const auto &corner : arc)
        path.push_back(corners[At(corner.second)]);
    return path;
}

// Whether the region reaches the window edge along the line at all: one of the two
// exits tried for a ray along it lies in the region.
bool HasFeasibleExit(const ProblemState &state, const PlotWindow &window, const LineRecord &line)
{
    if (line.dirY != 0) {
        return IsFeasible(state, {LineXAt(line, window.yMax), window.yMax})
            || IsFeasible(state, {LineXAt(line, window.yMin), window.yMin});
    }
    return IsFeasible(state, {window.xMax, line.baseY}) || IsFeasible(state, {window.xMin, line.baseY});
}

// Whether the line passes through the point, within the tolerance that
// accepts vertices.
bool PassesThrough(const LineRecord &line, const VertexRecord &p)
{
    if (line.dirX != 0)
        return std::fabs(p.y - LineYAt(line, p.x)) < 0.01;
    return std::fabs(p.x - line.baseX) < 0.01;
}

// The constraint whose line the boundary follows away from an end vertex. A vertex where
// three lines cross keeps only the pair that found it first, so a counted line may end at
// the vertex while the boundary runs on along a third line that no vertex was counted on
// (x+y>=2 and y>=x-2 both pass through (2,0) with y>=0). When the counted line leaves
// the region on both sides, such an uncounted line through the vertex that does reach
// the window edge inside the region takes its place.
int RayConstraint(const ProblemState &state, const PlotWindow &window, int vertex, int c, int other)
{
    if (HasFeasibleExit(state, window, state.lines[At(c)]))
        return c;
    const VertexRecord &v = state.vertices[At(vertex)];
    const int count = std::min(state.constraintCount, MaxConstraints);
    for (int k = 1; k <= count; ++k) {
        const LineRecord &line = state.lines[At(k)];
        if (k == c || k == other || state.verticesOnLine[At(k)] != 0 || (line.dirX == 0 && line.dirY == 0))
            continue;
        if (PassesThrough(line, v) && HasFeasibleExit(state, window, line))
            return k;
    }
    return c;
}

class PointList {
public:
    void Add(const VertexRecord &p)
    {
        if (count_ < MaxRegionPoints)
            points_[At(count_++)] = p;
    }
    int Count() const { return count_; }
    const VertexRecord &operator[](int i) const { return points_[At(i)]; }

private:
    std::array<VertexRecord, MaxRegionPoints> points_{};
    int count_ = 0;
};

void DrawObjectiveLines(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window)
{
    const Real a = state.objective.coefA;
    const Real b = state.objective.coefB;
    Real length = std::sqrt(a * a + b * b);
    if (std::isinf(length))
        length = std::hypot(a, b);
    // A = B = 0 gives no direction: neither lines nor label.
    if (!(length > 0) || !std::isfinite(length))
        return;
    const Real t = (window.xMax / 5) / length;
    // Along the level lines of Z, xMax / 5 world units long.
    const Real dx = -b * t;
    const Real dy = a * t;
    const QColor &pink = canvas.style.objectiveColour;
    DrawStyledLine(canvas, -dx, -dy, dx, dy, 4, pink);
    DrawTextWorld(canvas, 0, 0, "Z = " + FormatLinear(a, b));
    const int n = DrawableVertexCount(state);
    // A level line through the optimum, where Z has one.
    for (const int k : {state.hasMaximum ? state.maxIndex : 0, state.hasMinimum ? state.minIndex : 0}) {
        if (k < 1 || k > n)
            continue;
        const VertexRecord &v = state.vertices[At(k)];
        DrawStyledLine(canvas, v.x - dx, v.y - dy, v.x + dx, v.y + dy, 0, pink);
    }
}

} // namespace

int BuildRegionPolygon(RegionPolygon &polygon, const ProblemState &state, const PlotWindow &window)
{
    const int n = DrawableVertexCount(state);
    PointList prefix;
    PointList suffix;
    bool prefixHasSlopedRay = false;
    bool startsHorizontal = false;
    const auto addRays = [&](int vertex, bool first) {
        const VertexSource &source = state.vertexSources[At(vertex)];
        const int firstSource = source.firstConstraint;
        const int secondSource = source.secondConstraint;
        for (const int c : {firstSource, secondSource}) {
            if (!IsRayLine(state, c))
                continue;
            const int other = c == firstSource ? secondSource : firstSource;
            const int rayConstraint = RayConstraint(state, window, vertex, c, other);
            const RayExit ray = FindRayExit(state, window, state.lines[At(rayConstraint)], state.vertices[At(vertex)]);
            if (ray.horizontal) {
                // A lone vertex sends its horizontal ray to the end of the polygon.
                if (first && n > 1) {
                    startsHorizontal = prefix.Count() == 0;
                    prefix.Add(ray.exit);
                } else {
                    suffix.Add(ray.exit);
                }
            } else if (first && !(n == 1 && prefixHasSlopedRay)) {
                prefix.Add(ray.exit);
                prefixHasSlopedRay = true;
            } else {
                suffix.Add(ray.exit);
            }
        }
    };
    if (n >= 1)
        addRays(1, true);
    if (n >= 2)
        addRays(n, false);

    // Between the two exits the region runs along the window's outline, round the
    // corners that lie in it. They go where the polygon closes: before the first exit
    // when that is the exit of a horizontal ray, else after the last exit.
    std::vector<VertexRecord> outline;
    if (prefix.Count() > 0 && suffix.Count() > 0)
        outline = OutlineCorners(state, window, suffix[suffix.Count() - 1], prefix[0]);

    int count = 0;
    const auto append = [&](const VertexRecord &p) {
        if (count < MaxRegionPoints)
            polygon.points[At(++count)] = p;
    };
    if (startsHorizontal) {
        for (const VertexRecord &corner : outline)
            append(corner);
    }
    for (int i = 0; i < prefix.Count(); ++i)
        append(prefix[i]);
    for (int k = 1; k <= n; ++k)
        append(state.vertices[At(k)]);
    for (int i = 0; i < suffix.Count(); ++i)
        append(suffix[i]);
    if (!startsHorizontal) {
        for (const VertexRecord &corner : outline)
            append(corner);
    }
    polygon.count = count;
    return count;
}

void FillPolygonWorld(PlotCanvas &canvas, std::span<const VertexRecord> points, const QColor &colour)
{
    const std::size_t count = std::min(points.size(), static_cast<std::size_t>(MaxRegionPoints));
    if (count < 3)
        return;
    QPolygonF pixels;
    for (std::size_t i = 0; i < count; ++i)
        pixels.append(WorldToPixel(canvas.mapping, points[i].x, points[i].y));
    pixels = ClipPolygon(pixels, DrawingBounds(canvas));
    if (pixels.size() < 3)
        return;
    PlotPainting painting(canvas);
    QPainter &p = painting.painter();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(pixels, Qt::OddEvenFill);
    p.setBrush(Qt::NoBrush);
}

void DrawConstraintLines(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window)
{
    PlotPainting painting(canvas);
    SelectPlotPen(canvas, PlotPen::Constraint);
    const int count = std::clamp(state.constraintCount, 0, MaxConstraints);
    for (int c = 1; c <= count; ++c) {
        const LineRecord &line = state.lines[At(c)];
        if (line.dirX != 0)
            DrawLineWorld(canvas, window.xMin, LineYAt(line, window.xMin), window.xMax, LineYAt(line, window.xMax));
        else
            DrawLineWorld(canvas, line.baseX, -1, line.baseX, window.yMax);
    }
}

void DrawVertexMarker(PlotCanvas &canvas, Real x, Real y, int radius)
{
    const QPointF centre = WorldToPixel(canvas.mapping, x, y);
    if (!DrawingBounds(canvas).contains(centre))
        return;
    PlotPainting painting(canvas);
    QPainter &p = painting.painter();
    p.setPen(CurrentPen(canvas));
    p.setBrush(canvas.currentFill);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::NoBrush);
}

void DrawSolution(PlotCanvas &canvas, const ProblemState &state, const PlotWindow &window)
{
    PlotPainting painting(canvas);
    SelectPlotPen(canvas, PlotPen::Default);
    DrawPlotFrame(canvas, window.xMin, window.yMin, window.xMax, window.yMax);

    const int n = DrawableVertexCount(state);
    if (state.regionClosed) {
        FillPolygonWorld(canvas, std::span(state.vertices).subspan(1, At(n)), canvas.style.regionFill);
    } else {
        const int count = BuildRegionPolygon(canvas.regionPolygon, state, window);
        FillPolygonWorld(canvas, std::span(canvas.regionPolygon.points).subspan(1, At(count)), canvas.style.regionFill);
    }

    // Over the fill.
    DrawConstraintLines(canvas, state, window);

    canvas.currentFill = canvas.style.plotBackground;
    SelectPlotPen(canvas, PlotPen::Vertex);
    for (int k = 1; k <= n; ++k) {
        const VertexRecord &v = state.vertices[At(k)];
        DrawVertexMarker(canvas, v.x, v.y, 2);
        DrawTextWorld(canvas, v.x + window.xMax / 60, v.y + window.yMax / 15, VertexLetter(k));
    }

    if (state.showObjectiveLine)
        DrawObjectiveLines(canvas, state, window);
    SelectPlotPen(canvas, PlotPen::Default);
}

} // namespace quorvel
