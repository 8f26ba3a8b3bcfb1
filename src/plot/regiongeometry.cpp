#include "plot/regiongeometry.h"

#include "exact/regionshape.h"
#include "solver/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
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

} // namespace

int DrawableVertexCount(const ProblemState &state)
{
    return std::clamp(state.vertexCount, 0, MaxVertices);
}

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

std::vector<VertexRecord> WindowPartOfRegion(const ProblemState &state, const PlotWindow &window)
{
    // The window's rectangle cut by each constraint's half-plane in turn (Sutherland-
    // Hodgman): what is left is the region as far as the window shows it.
    std::vector<VertexRecord> points{
        {window.xMin, window.yMin}, {window.xMax, window.yMin}, {window.xMax, window.yMax}, {window.xMin, window.yMax}};
    const int count = std::min(state.constraintCount, MaxConstraints);
    for (int k = 1; k <= count && !points.empty(); ++k) {
        const ConstraintRecord &c = state.constraints[At(k)];
        const Real sign = c.relation == RelationLessEqual ? 1 : -1;
        // Negative or 0 inside.
        const auto excess = [&](const VertexRecord &p) { return sign * (c.coefX * p.x + c.coefY * p.y - c.rhs); };
        std::vector<VertexRecord> kept;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const VertexRecord &from = points[i];
            const VertexRecord &to = points[(i + 1) % points.size()];
            const Real e0 = excess(from);
            const Real e1 = excess(to);
            if (e0 <= 0)
                kept.push_back(from);
            if ((e0 < 0 && e1 > 0) || (e0 > 0 && e1 < 0)) {
                const Real t = e0 / (e0 - e1);
                kept.push_back({from.x + t * (to.x - from.x), from.y + t * (to.y - from.y)});
            }
        }
        points = std::move(kept);
    }
    if (points.size() > static_cast<std::size_t>(MaxRegionPoints))
        points.resize(static_cast<std::size_t>(MaxRegionPoints));
    return points;
}

std::vector<VertexRecord> RegionFillPoints(RegionPolygon &polygon, const ProblemState &state,
                                           const PlotWindow &window)
{
    if (state.parallelRegion)
        return WindowPartOfRegion(state, window);
    std::vector<VertexRecord> points;
    if (state.regionClosed) {
        const int n = std::min(DrawableVertexCount(state), MaxRegionPoints);
        for (int k = 1; k <= n; ++k)
            points.push_back(state.vertices[At(k)]);
        return points;
    }
    const int count = BuildRegionPolygon(polygon, state, window);
    for (int k = 1; k <= count; ++k)
        points.push_back(polygon.points[At(k)]);
    return points;
}

ThinRegion ThinRegionOf(const ProblemState &state, const PlotWindow &window)
{
    ThinRegion thin;
    const RegionShape shape = RegionShapeOf(state);
    const auto world = [](const ExactPoint &p) { return VertexRecord{p.x.get_d(), p.y.get_d()}; };
    // A ray or a line reaches past the window once it has gone the window's diagonal
    // beyond the point of it nearest the window's centre.
    const auto farAlong = [&](const VertexRecord &from, const ExactPoint &direction, Real sign) {
        const Real dx = direction.x.get_d();
        const Real dy = direction.y.get_d();
        const Real length = std::hypot(dx, dy);
        const VertexRecord centre{window.xMin / 2 + window.xMax / 2, window.yMin / 2 + window.yMax / 2};
        const Real reach = std::hypot(from.x - centre.x, from.y - centre.y)
                           + std::hypot(window.xMax - window.xMin, window.yMax - window.yMin);
        return VertexRecord{from.x + sign * dx / length * reach, from.y + sign * dy / length * reach};
    };
    switch (shape.kind) {
    case RegionShapeKind::Point:
        thin.kind = ThinRegionKind::Point;
        thin.point = world(shape.from);
        break;
    case RegionShapeKind::Segment:
        thin.kind = ThinRegionKind::Stroke;
        thin.stroke = ClipToWindow({world(shape.from), world(shape.to)}, window);
        break;
    case RegionShapeKind::Ray: {
        const VertexRecord from = world(shape.from);
        thin.kind = ThinRegionKind::Stroke;
        thin.stroke = ClipToWindow({from, farAlong(from, shape.direction, 1)}, window);
        break;
    }
    case RegionShapeKind::Line: {
        const VertexRecord through = world(shape.from);
        thin.kind = ThinRegionKind::Stroke;
        thin.stroke =
            ClipToWindow({farAlong(through, shape.direction, -1), farAlong(through, shape.direction, 1)}, window);
        break;
    }
    case RegionShapeKind::Empty:
    case RegionShapeKind::Area:
        break;
    }
    return thin;
}

std::optional<WorldSegment> ClipToWindow(const WorldSegment &segment, const PlotWindow &window)
{
    // Liang-Barsky: the parameter range of the segment inside each pair of edges.
    const Real dx = segment.to.x - segment.from.x;
    const Real dy = segment.to.y - segment.from.y;
    Real t0 = 0;
    Real t1 = 1;
    const auto cut = [&](Real p, Real q) {
        // p t <= q must hold.
        if (p == 0)
            return q >= 0;
        const Real t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        return t0 <= t1;
    };
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return std::nullopt;
    if (!cut(-dx, segment.from.x - window.xMin) || !cut(dx, window.xMax - segment.from.x)
        || !cut(-dy, segment.from.y - window.yMin) || !cut(dy, window.yMax - segment.from.y))
        return std::nullopt;
    return WorldSegment{{segment.from.x + t0 * dx, segment.from.y + t0 * dy},
                        {segment.from.x + t1 * dx, segment.from.y + t1 * dy}};
}

std::vector<VertexRecord> ClipPolygonToWindow(const std::vector<VertexRecord> &polygon, const PlotWindow &window)
{
    // Each edge as "inside" test and crossing point.
    enum Side { Left, Right, Bottom, Top };
    const auto inside = [&](const VertexRecord &p, Side side) {
        switch (side) {
        case Left:
            return p.x >= window.xMin;
        case Right:
            return p.x <= window.xMax;
        case Bottom:
            return p.y >= window.yMin;
        case Top:
            return p.y <= window.yMax;
        }
        return false;
    };
    const auto crossing = [&](const VertexRecord &p, const VertexRecord &q, Side side) {
        if (side == Left || side == Right) {
            const Real x = side == Left ? window.xMin : window.xMax;
            const Real t = (x - p.x) / (q.x - p.x);
            return VertexRecord{x, p.y + t * (q.y - p.y)};
        }
        const Real y = side == Bottom ? window.yMin : window.yMax;
        const Real t = (y - p.y) / (q.y - p.y);
        return VertexRecord{p.x + t * (q.x - p.x), y};
    };
    std::vector<VertexRecord> result = polygon;
    for (const Side side : {Left, Right, Bottom, Top}) {
        if (result.empty())
            break;
        std::vector<VertexRecord> out;
        for (std::size_t i = 0; i < result.size(); ++i) {
            const VertexRecord &current = result[i];
            const VertexRecord &previous = result[(i + result.size() - 1) % result.size()];
            const bool currentIn = inside(current, side);
            if (currentIn != inside(previous, side))
                out.push_back(crossing(previous, current, side));
            if (currentIn)
                out.push_back(current);
        }
        result = std::move(out);
    }
    return result;
}

WorldSegment ConstraintLineSegment(const LineRecord &line, const PlotWindow &window)
{
    if (line.dirX != 0)
        return {{window.xMin, LineYAt(line, window.xMin)}, {window.xMax, LineYAt(line, window.xMax)}};
    return {{line.baseX, -1}, {line.baseX, window.yMax}};
}

std::optional<LevelGeometry> LevelGeometryOf(const Objective &objective)
{
    const Real a = objective.coefA;
    const Real b = objective.coefB;
    const Real length = std::hypot(a, b);
    if (!(length > 0) || !std::isfinite(length))
        return std::nullopt;
    return LevelGeometry{a, b, length};
}

Real LevelAt(const Objective &objective, const VertexRecord &p)
{
    return objective.coefA * p.x + objective.coefB * p.y;
}

std::optional<WorldSegment> LevelLineInWindow(const Objective &objective, Real k, const PlotWindow &window)
{
    const std::optional<LevelGeometry> level = LevelGeometryOf(objective);
    if (!level)
        return std::nullopt;
    // The foot of the perpendicular from the window's centre, then far along the line
    // both ways: a window's diagonal reaches past every edge.
    const VertexRecord centre{window.xMin / 2 + window.xMax / 2, window.yMin / 2 + window.yMax / 2};
    const Real ux = level->a / level->length;
    const Real uy = level->b / level->length;
    const Real offset = (k - LevelAt(objective, centre)) / level->length;
    const VertexRecord foot{centre.x + offset * ux, centre.y + offset * uy};
    const Real reach = std::hypot(window.xMax - window.xMin, window.yMax - window.yMin);
    const WorldSegment across{{foot.x + uy * reach, foot.y - ux * reach}, {foot.x - uy * reach, foot.y + ux * reach}};
    return ClipToWindow(across, window);
}

std::optional<WorldSegment> LevelLineInRegion(const ProblemState &state, Real k, const PlotWindow &window)
{
    const std::optional<WorldSegment> line = LevelLineInWindow(state.objective, k, window);
    if (!line)
        return std::nullopt;
    const Real dx = line->to.x - line->from.x;
    const Real dy = line->to.y - line->from.y;
    Real t0 = 0;
    Real t1 = 1;
    const int count = std::clamp(state.constraintCount, 0, MaxConstraints);
    for (int c = 1; c <= count; ++c) {
        const ConstraintRecord &constraint = state.constraints[At(c)];
        // coefX x + coefY y along the line: v0 + t dv, to be <= rhs (or >= rhs).
        const Real v0 = constraint.coefX * line->from.x + constraint.coefY * line->from.y;
        const Real dv = constraint.coefX * dx + constraint.coefY * dy;
        // A vertex on the line lies on it only to rounding: a hair of slack keeps the
        // touching point.
        const Real slack = 1e-9 * std::max({Real(1), std::fabs(constraint.rhs), std::fabs(v0), std::fabs(v0 + dv)});
        const Real sign = constraint.relation == RelationLessEqual ? 1 : -1;
        const Real p = sign * dv;
        const Real q = sign * (constraint.rhs - v0) + slack;
        if (p == 0) {
            if (q < 0)
                return std::nullopt;
            continue;
        }
        const Real t = q / p;
        if (p < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return std::nullopt;
    }
    return WorldSegment{{line->from.x + t0 * dx, line->from.y + t0 * dy}, {line->from.x + t1 * dx, line->from.y + t1 * dy}};
}

int VertexNearPixel(const ProblemState &state, const PlotMapping &mapping, Real column, Real row, Real radius)
{
    int nearest = 0;
    Real best = radius;
    const int n = DrawableVertexCount(state);
    for (int k = 1; k <= n; ++k) {
        const PixelPoint p = MapWorldToPixel(mapping, state.vertices[At(k)].x, state.vertices[At(k)].y);
        const Real distance = std::hypot(p.column - column, p.row - row);
        if (distance <= best) {
            best = distance;
            nearest = k;
        }
    }
    return nearest;
}

Real PixelDistanceToLevel(const Objective &objective, const PlotMapping &mapping, Real k, const VertexRecord &p)
{
    // Z changes by A / scaleX a column and by B / scaleY a row (up): its rate across
    // the line in pixels is the length of that gradient.
    const Real rate = std::hypot(objective.coefA / mapping.scaleX, objective.coefB / mapping.scaleY);
    if (!(rate > 0) || !std::isfinite(rate))
        return std::numeric_limits<Real>::infinity();
    return std::fabs(LevelAt(objective, p) - k) / rate;
}

int SnapVertex(const ProblemState &state, const PlotMapping &mapping, Real k, Real radius)
{
    int nearest = 0;
    Real best = radius;
    const int n = DrawableVertexCount(state);
    for (int v = 1; v <= n; ++v) {
        const Real distance = PixelDistanceToLevel(state.objective, mapping, k, state.vertices[At(v)]);
        if (distance <= best) {
            best = distance;
            nearest = v;
        }
    }
    return nearest;
}

Real LevelStep(const Objective &objective, const PlotWindow &window)
{
    const std::array<VertexRecord, 4> corners{{{window.xMin, window.yMin}, {window.xMax, window.yMin},
                                               {window.xMax, window.yMax}, {window.xMin, window.yMax}}};
    Real low = LevelAt(objective, corners[0]);
    Real high = low;
    for (const VertexRecord &corner : corners) {
        low = std::min(low, LevelAt(objective, corner));
        high = std::max(high, LevelAt(objective, corner));
    }
    return (high - low) / 100;
}

Real NextLevel(const ProblemState &state, Real k, Real step, bool up)
{
    Real next = up ? k + step : k - step;
    // A vertex the line stands on to rounding (it was put through a point of the line
    // Z = k) is where it is, not a stop ahead.
    const Real here = 1e-12 * std::max<Real>({1, std::fabs(k), std::fabs(step)});
    const int n = DrawableVertexCount(state);
    for (int v = 1; v <= n; ++v) {
        const Real z = LevelAt(state.objective, state.vertices[At(v)]);
        if (up && z > k + here && z < next)
            next = z;
        else if (!up && z < k - here && z > next)
            next = z;
    }
    return next;
}

} // namespace quorvel
