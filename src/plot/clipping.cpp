#include "plot/clipping.h"

#include <cmath>

namespace quorvel {

namespace {

enum OutCode : unsigned {
    InsideRect = 0,
    Left = 1,
    Right = 2,
    Top = 4,
    Bottom = 8,
};

// Points this close outside a side count as on it: a cut point computed onto a side may
// land a rounding error beyond it.
constexpr double SideTolerance = 1e-9;

unsigned CodeOf(const QPointF &p, const QRectF &rect)
{
    unsigned code = InsideRect;
    if (p.x() < rect.left() - SideTolerance)
        code |= Left;
    else if (p.x() > rect.right() + SideTolerance)
        code |= Right;
    if (p.y() < rect.top() - SideTolerance)
        code |= Top;
    else if (p.y() > rect.bottom() + SideTolerance)
        code |= Bottom;
    return code;
}

} // namespace

bool ClipSegment(QPointF &a, QPointF &b, const QRectF &rect)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    // Half the differences, so that ends near the opposite limits of the double range
    // still give a finite direction.
    const double hx = b.x() / 2 - a.x() / 2;
    const double hy = b.y() / 2 - a.y() / 2;
    // An end is moved onto one side at a time, along the side it lies furthest beyond,
    // and only the coordinate across that side is computed. A steep line with ends
    // millions of pixels above and below keeps its column exactly, since the column is
    // found from the moderate x of the end and a small slope.
    for (int step = 0; step < 8; ++step) {
        const unsigned codeA = CodeOf(a, rect);
        const unsigned codeB = CodeOf(b, rect);
        if ((codeA | codeB) == InsideRect)
            return true;
        if ((codeA & codeB) != InsideRect)
            return false;
        QPointF &p = codeA != InsideRect ? a : b;
        const unsigned code = codeA != InsideRect ? codeA : codeB;
        const double beyondX = (code & Left) ? rect.left() - p.x() : (code & Right) ? p.x() - rect.right() : 0;
        const double beyondY = (code & Top) ? rect.top() - p.y() : (code & Bottom) ? p.y() - rect.bottom() : 0;
        if (beyondY >= beyondX) {
            const double y = (code & Top) ? rect.top() : rect.bottom();
            p = QPointF(p.x() + (y - p.y()) * (hx / hy), y);
        } else {
            const double x = (code & Left) ? rect.left() : rect.right();
            p = QPointF(x, p.y() + (x - p.x()) * (hy / hx));
        }
    }
    return (CodeOf(a, rect) | CodeOf(b, rect)) == InsideRect;
}

namespace {

enum class Edge { Left, Right, Top, Bottom };

bool Inside(const QPointF &p, Edge edge, const QRectF &rect)
{
    switch (edge) {
    case Edge::Left:
        return p.x() >= rect.left();
    case Edge::Right:
        return p.x() <= rect.right();
    case Edge::Top:
        return p.y() >= rect.top();
    case Edge::Bottom:
        return p.y() <= rect.bottom();
    }
    return false;
}

// Where the segment p-q crosses the line of `edge`; p and q lie on different sides.
QPointF Crossing(const QPointF &p, const QPointF &q, Edge edge, const QRectF &rect)
{
    if (edge == Edge::Left || edge == Edge::Right) {
        const double x = edge == Edge::Left ? rect.left() : rect.right();
        const double t = (x - p.x()) / (q.x() - p.x());
        return {x, p.y() + t * (q.y() - p.y())};
    }
    const double y = edge == Edge::Top ? rect.top() : rect.bottom();
    const double t = (y - p.y()) / (q.y() - p.y());
    return {p.x() + t * (q.x() - p.x()), y};
}

QPolygonF ClipAgainst(const QPolygonF &polygon, Edge edge, const QRectF &rect)
{
    QPolygonF out;
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF &current = polygon[i];
        const QPointF &previous = polygon[(i + n - 1) % n];
        const bool currentIn = Inside(current, edge, rect);
        const bool previousIn = Inside(previous, edge, rect);
        if (currentIn != previousIn)
            out.append(Crossing(previous, current, edge, rect));
        if (currentIn)
            out.append(current);
    }
    return out;
}

} // namespace

QPolygonF ClipPolygon(const QPolygonF &polygon, const QRectF &rect)
{
    for (const QPointF &p : polygon) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()))
            return {};
    }
    QPolygonF result = polygon;
    for (Edge edge : {Edge::Left, Edge::Right, Edge::Top, Edge::Bottom}) {
        if (result.isEmpty())
            break;
        result = ClipAgainst(result, edge, rect);
    }
    return result;
}

} // namespace quorvel
