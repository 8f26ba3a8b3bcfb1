#include "plot/sensitivitycone.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace quorvel {

namespace {

// The pixel of a world point, at the centre of its pixel as the plot draws vertices.
QPointF PixelOf(const PlotMapping &mapping, const ExactPoint &p)
{
    const PixelPoint pixel = MapWorldToPixel(mapping, p.x.get_d(), p.y.get_d());
    return {pixel.column + 0.5, pixel.row + 0.5};
}

void DrawWedge(QPainter &painter, const PlotMapping &mapping, const ExactPoint &at, const DirectionCone &cone,
               const QColor &colour)
{
    const QPointF centre = PixelOf(mapping, at);
    QColor fill = colour;
    fill.setAlpha(60);
    painter.setPen(QPen(colour, 1.5));
    painter.setBrush(fill);
    if (cone.whole) {
        painter.drawEllipse(centre, ConeSideLength, ConeSideLength);
        return;
    }
    // The world angles from `from` counterclockwise to `to`, sampled so the arc of the
    // wedge is smooth; each sample is mapped as a direction, so unequal scales of x and
    // y bend the wedge as they bend the plot.
    const double start = std::atan2(cone.from.y.get_d(), cone.from.x.get_d());
    double sweep = std::atan2(cone.to.y.get_d(), cone.to.x.get_d()) - start;
    while (sweep < 0)
        sweep += 2 * std::numbers::pi;
    if (sweep == 0)
        sweep = std::numbers::pi;   // opposite sides: a half-plane
    QPainterPath path(centre);
    constexpr int Samples = 32;
    for (int s = 0; s <= Samples; ++s) {
        const double angle = start + sweep * s / Samples;
        path.lineTo(centre + PixelDirection(mapping, std::cos(angle), std::sin(angle), ConeSideLength));
    }
    path.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.drawPath(path);
    painter.setPen(QPen(colour, 1.5));
    painter.drawLine(centre, centre + PixelDirection(mapping, cone.from.x.get_d(), cone.from.y.get_d(), ConeSideLength));
    painter.drawLine(centre, centre + PixelDirection(mapping, cone.to.x.get_d(), cone.to.y.get_d(), ConeSideLength));
}

void DrawArrow(QPainter &painter, const PlotMapping &mapping, const ExactPoint &at, const ExactObjective &objective,
               const QColor &colour)
{
    const QPointF centre = PixelOf(mapping, at);
    const QPointF d = PixelDirection(mapping, objective.a.get_d(), objective.b.get_d(), ConeSideLength * 0.8);
    const QPointF tip = centre + d;
    painter.setPen(QPen(colour.darker(130), 2));
    painter.drawLine(centre, tip);
    // The head: two strokes 8 pixels long, 25 degrees off the shaft.
    const double angle = std::atan2(d.y(), d.x());
    for (const double side : {-1.0, 1.0}) {
        const double a = angle + std::numbers::pi - side * 25 * std::numbers::pi / 180;
        painter.drawLine(tip, tip + QPointF(8 * std::cos(a), 8 * std::sin(a)));
    }
}

} // namespace

QPointF PixelDirection(const PlotMapping &mapping, double dx, double dy, double length)
{
    const double x = dx * mapping.scaleX;
    const double y = -dy * mapping.scaleY;
    const double size = std::hypot(x, y);
    if (!(size > 0) || !std::isfinite(size))
        return {};
    return {x / size * length, y / size * length};
}

void DrawObjectiveCone(QPainter &painter, const PlotMapping &mapping, const OptimumSensitivity &optimum,
                       const ExactObjective &objective, const QColor &colour)
{
    switch (optimum.kind) {
    case SensitivityKind::Vertex:
    case SensitivityKind::Ray:
        DrawWedge(painter, mapping, optimum.point, optimum.cone, colour);
        break;
    case SensitivityKind::Segment:
        DrawWedge(painter, mapping, optimum.point, optimum.cone, colour);
        DrawWedge(painter, mapping, optimum.otherPoint, optimum.otherCone, colour);
        break;
    case SensitivityKind::NoOptimum:
    case SensitivityKind::NotComputed:
        return;
    }
    // (A, B) itself lies in the wedge: the arrow shows where it stands among the
    // directions that keep the optimum.
    DrawArrow(painter, mapping, optimum.point, objective, colour);
}

void DrawObjectiveCones(QPainter &painter, const PlotMapping &mapping, const ProblemState &state,
                        const SensitivityAnalysis &analysis)
{
    if (!analysis.computed)
        return;
    const ExactProblem exact = MakeExactProblem(state);
    if (!exact.objective)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    DrawObjectiveCone(painter, mapping, analysis.maximum, *exact.objective, MaximumConeColour);
    DrawObjectiveCone(painter, mapping, analysis.minimum, *exact.objective, MinimumConeColour);
    painter.restore();
}

} // namespace quorvel
