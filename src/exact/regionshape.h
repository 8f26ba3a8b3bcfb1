#pragma once
// What the region of the constraints is, decided in rationals: empty, one point, a
// segment, a ray, a line, or a piece of the plane with an area. The plot draws a region
// without area as what it is (a dot, a thick stroke) instead of filling a polygon that
// the tolerant feasibility test of the drawing would spread beyond it, and the
// whole-number search works on the directions along which the region goes on for ever.
//
// Throughout, a constraint is the half-plane n . p <= c (a >= constraint turned round),
// the region R is where all of them hold, and its directions are
// C = {d : n . d <= 0 for every constraint}: R + C = R when R holds a point.

#include "exact/exactproblem.h"
#include "model/problem.h"

#include <vector>

namespace quorvel {

enum class RegionShapeKind {
    Empty,     // no point holds every constraint
    Point,     // one point: `from`
    Segment,   // the points between `from` and `to` on one line
    Ray,       // from `from` along `direction` for ever
    Line,      // the line through `from` along `direction`
    Area,      // a region with inner points
};

struct RegionShape {
    RegionShapeKind kind = RegionShapeKind::Area;
    ExactPoint from;
    ExactPoint to;
    ExactPoint direction;
};

// Whether every constraint keeps holding when a point of the region moves along d:
// n . d <= 0 for each (a . d <= 0 for <=, >= 0 for >=).
bool KeepsRegion(const std::vector<ExactConstraint> &constraints, const ExactPoint &d);

// The directions along the constraint lines, (-b, a) and (b, -a) of each, that keep the
// region. A cone of directions other than {0} and the whole plane has a boundary, and
// each ray of that boundary runs along the line of a constraint that holds with
// equality on it: so this list is empty exactly when the region (if it holds a point)
// is bounded, and holds the edge rays of C otherwise.
std::vector<ExactPoint> RecessionRays(const std::vector<ExactConstraint> &constraints);

// Those rays and the inward normals (-a, -b) of <= constraints ((a, b) of >=) that keep
// the region: besides its edge rays, a direction inside C when C is a half-plane
// (whose edges are both on one line). A linear function grows along some direction of
// C exactly when it grows along one of these.
std::vector<ExactPoint> RegionDirections(const std::vector<ExactConstraint> &constraints);

// The distinct points where two constraint lines cross and every constraint holds, in
// the order of the pairs (i < j). Two lines that are not parallel pin a point, so these
// are the corners of the region.
std::vector<ExactPoint> RegionCorners(const std::vector<ExactConstraint> &constraints);

// A point of the region; none when it is empty. A region that holds a point has a
// corner, or all its lines are parallel and it holds a whole line of its boundary.
std::optional<ExactPoint> PointOfRegion(const std::vector<ExactConstraint> &constraints);

// What the region is (see RegionShapeKind). With corners, the region is their hull
// plus C: one corner and C = {0} is that point; corners on one line and C = {0} the
// segment between the outermost two; one corner and C one ray is that ray; anything
// else has an area. Without a corner every line is parallel: the region is a strip
// between the tightest bounds on each side, a line when they meet, empty when they
// cross.
RegionShape RegionShapeOf(const std::vector<ExactConstraint> &constraints);

// The shape of the problem's constraints; Area when some constraint has no exact form.
RegionShape RegionShapeOf(const ProblemState &state);

} // namespace quorvel
