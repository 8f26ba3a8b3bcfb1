#include "plot/plotmapping.h"

#include "exact/regionshape.h"
#include "solver/geometry.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorvel {

namespace {

// Whole numbers up to this size are held exactly by a double with room to spare for
// the sums of the mapping.
constexpr Real ExactPixelLimit = 0x1p50;

// How far the fitted windows of the vertex search reach on the positive sides: xMax
// and yMax are about this share of the width and height.
constexpr Real FittedShare = 0.8;

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

} // namespace

void SetWorldWindow(PlotMapping &mapping, Real xLeft, Real yBottom, Real xRight, Real yTop)
{
    mapping.scaleX = mapping.pixelWidth / (xRight - xLeft);
    mapping.scaleY = mapping.pixelHeight / (yTop - yBottom);
    mapping.viewXMin = xLeft;
    mapping.viewYMin = yBottom;
    mapping.viewXMax = xRight;
    mapping.viewYMax = yTop;
    mapping.originX = std::nearbyint(xLeft * mapping.scaleX);
    mapping.originY = std::nearbyint(yTop * mapping.scaleY);
}

PlotMapping MappingFor(int clientWidth, int clientHeight, const PlotWindow &window)
{
    PlotMapping mapping;
    mapping.pixelWidth = clientWidth - 2;
    mapping.pixelHeight = clientHeight - 2;
    mapping.aspectRatio = static_cast<Real>(mapping.pixelWidth) / mapping.pixelHeight;
    SetWorldWindow(mapping, window.xMin, window.yMin, window.xMax, window.yMax);
    return mapping;
}

Real LogicalX(const PlotMapping &mapping, Real x)
{
    return std::nearbyint(x * mapping.scaleX);
}

Real LogicalY(const PlotMapping &mapping, Real y)
{
    return std::nearbyint(y * mapping.scaleY);
}

PixelPoint MapWorldToPixel(const PlotMapping &mapping, Real x, Real y)
{
    return {LogicalX(mapping, x) - mapping.originX, mapping.originY - LogicalY(mapping, y)};
}

VertexRecord MapPixelToWorld(const PlotMapping &mapping, Real column, Real row)
{
    // The logical coordinate of a whole pixel is a whole number n; n / scale times scale
    // lies within a rounding error of n, which Round takes back to n.
    return {(column + mapping.originX) / mapping.scaleX, (mapping.originY - row) / mapping.scaleY};
}

bool IsMappableWindow(const PlotWindow &window, int pixelWidth, int pixelHeight)
{
    for (const Real bound : {window.xMin, window.yMin, window.xMax, window.yMax}) {
        if (!std::isfinite(bound))
            return false;
    }
    const Real scaleX = pixelWidth / (window.xMax - window.xMin);
    const Real scaleY = pixelHeight / (window.yMax - window.yMin);
    if (!(std::isfinite(scaleX) && std::isfinite(scaleY) && scaleX > 0 && scaleY > 0))
        return false;
    // Pixels far from the origin must still be whole numbers apart.
    const Real far = std::max({std::fabs(window.xMin) * scaleX, std::fabs(window.xMax) * scaleX,
                               std::fabs(window.yMin) * scaleY, std::fabs(window.yMax) * scaleY});
    return far < ExactPixelLimit;
}

PlotWindow ScaleWindowAboutOrigin(const PlotWindow &window, Real factor)
{
    PlotWindow scaled = window;
    scaled.xMax = scaled.xMax * factor;
    scaled.yMax = scaled.yMax * factor;
    scaled.xMin = scaled.xMin * factor;
    scaled.yMin = scaled.yMin * factor;
    return scaled;
}

PlotWindow ScaleWindowAbout(const PlotWindow &window, const VertexRecord &fixed, Real factor)
{
    return {fixed.x + (window.xMin - fixed.x) * factor, fixed.y + (window.yMin - fixed.y) * factor,
            fixed.x + (window.xMax - fixed.x) * factor, fixed.y + (window.yMax - fixed.y) * factor};
}

PlotWindow PanWindow(const PlotWindow &window, const PlotMapping &mapping, Real columns, Real rows)
{
    // Dragging the picture right shows what lay left of it: the window moves the other way.
    const Real dx = columns / mapping.scaleX;
    const Real dy = rows / mapping.scaleY;
    return {window.xMin - dx, window.yMin + dy, window.xMax - dx, window.yMax + dy};
}

PlotWindow FitWindowToPoints(std::span<const VertexRecord> points, Real margin)
{
    if (points.empty())
        return {-2, -2, 12, 8};
    Real xMin = points[0].x;
    Real xMax = points[0].x;
    Real yMin = points[0].y;
    Real yMax = points[0].y;
    for (const VertexRecord &p : points) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    Real width = xMax - xMin;
    Real height = yMax - yMin;
    if (!(width > 0) && !(height > 0)) {
        // One point: a window of its own size around it.
        width = std::max<Real>(1, std::fabs(xMin));
        height = std::max<Real>(1, std::fabs(yMin));
    } else if (!(width > 0)) {
        width = height;
    } else if (!(height > 0)) {
        height = width;
    }
    const Real cx = xMin / 2 + xMax / 2;
    const Real cy = yMin / 2 + yMax / 2;
    const Real halfWidth = width * (0.5 + margin);
    const Real halfHeight = height * (0.5 + margin);
    return {cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
}

std::vector<VertexRecord> RegionFitPoints(const ProblemState &state)
{
    const int n = std::clamp(state.vertexCount, 0, MaxVertices);
    std::vector<VertexRecord> points;
    for (int k = 1; k <= n; ++k)
        points.push_back(state.vertices[At(k)]);
    if (state.regionClosed || n == 0)
        return points;
    // A region that is one point or a segment has no ray to follow.
    const RegionShape shape = RegionShapeOf(state);
    if (shape.kind == RegionShapeKind::Point)
        return {{shape.from.x.get_d(), shape.from.y.get_d()}};
    if (shape.kind == RegionShapeKind::Segment)
        return {{shape.from.x.get_d(), shape.from.y.get_d()}, {shape.to.x.get_d(), shape.to.y.get_d()}};

    const PlotWindow box = FitWindowToPoints(points, 0);
    const Real stretch = std::max<Real>({1, box.xMax - box.xMin, box.yMax - box.yMin});
    const int count = std::min(state.constraintCount, MaxConstraints);
    for (const int end : {1, n}) {
        const VertexRecord &v = state.vertices[At(end)];
        const VertexSource &source = state.vertexSources[At(end)];
        for (const int c : {int(source.firstConstraint), int(source.secondConstraint)}) {
            if (c < 1 || c > count || state.verticesOnLine[At(c)] != 1)
                continue;
            const LineRecord &line = state.lines[At(c)];
            const Real length = std::hypot(line.dirX, line.dirY);
            if (!(length > 0))
                continue;
            const Real ux = line.dirX / length * stretch;
            const Real uy = line.dirY / length * stretch;
            const VertexRecord ahead{v.x + ux, v.y + uy};
            const VertexRecord behind{v.x - ux, v.y - uy};
            // The ray runs the way that stays in the region.
            if (IsFeasible(state, ahead) && !IsFeasible(state, behind))
                points.push_back(ahead);
            else if (IsFeasible(state, behind) && !IsFeasible(state, ahead))
                points.push_back(behind);
        }
    }
    return points;
}

ReferenceSizes ReferenceSizesOf(const PlotWindow &window)
{
    if (window.xMin <= 0 && window.yMin <= 0 && window.xMax > 0 && window.yMax > 0)
        return {window.xMax, window.yMax};
    return {FittedShare * (window.xMax - window.xMin), FittedShare * (window.yMax - window.yMin)};
}

} // namespace quorvel
