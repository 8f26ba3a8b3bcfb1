#pragma once
// Clipping in pixel space, in doubles, before anything reaches the painter: a line whose
// end points map millions of pixels away still comes out as the straight line through
// the plot, and no coordinate handed to the painter leaves a small range around it.

#include <QPointF>
#include <QPolygonF>
#include <QRectF>

namespace quorvel {

// Cuts the segment a-b to `rect`. False when nothing of it lies inside or a coordinate
// is not finite; then a and b are unspecified.
bool ClipSegment(QPointF &a, QPointF &b, const QRectF &rect);

// The part of the closed polygon inside `rect` (Sutherland-Hodgman, one edge of the
// rectangle at a time). Every point inside `rect` keeps its winding number, so the
// even-odd fill of the result inside `rect` equals that of the original polygon.
QPolygonF ClipPolygon(const QPolygonF &polygon, const QRectF &rect);

} // namespace quorvel
