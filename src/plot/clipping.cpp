#include "plot/clipping.h"

#include <cmath>

namespace quorvel {

bool ClipSegment(QPointF &a, QPointF &b, const QRectF &rect)
{
    if (!std::isfinite(a.x()) || !std::isfinite(a.y()) || !std::isfinite(b.x()) || !std::isfinite(b.y()))
        return false;
    const double dx = b.x() - a.x();
    const double dy = b.y() - a.y();
    if (!std::isfinite(dx) || !std::isfinite(dy))
        return false;
    double t0 = 0;
    double t1 = 1;
    // Each boundary as p * t <= q: left, right, top, bottom.
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            if (t > t1)
                return false;
            if (t > t0)
                t0 = t;
        } else {
            if (t < t0)
                return false;
            if (t < t1)
                t1 = t;
        }
    }
    const QPointF start = a;
    if (t1 < 1)
        b = QPointF(start.x() + t1 * dx, start.y() + t1 * dy);
    if (t0 > 0)
        a = QPointF(start.x() + t0 * dx, start.y() + t0 * dy);
    return true;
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
