#include "exact/regionshape.h"

#include <algorithm>

namespace quorvel {

namespace {

Rational Cross(const ExactPoint &u, const ExactPoint &v)
{
    return u.x * v.y - u.y * v.x;
}

bool LexicographicLess(const ExactPoint &p, const ExactPoint &q)
{
    return p.x < q.x || (p.x == q.x && p.y < q.y);
}

// The shape of a region whose lines are all parallel to the first one. With n the
// first constraint's normal (as a <= constraint), every other normal is lambda n, and
// its constraint bounds s = n . p from above (lambda > 0) or below (lambda < 0).
RegionShape ParallelShape(const std::vector<ExactConstraint> &constraints)
{
    RegionShape shape;
    const ExactConstraint &first = constraints.front();
    const Rational nx = first.lessEqual ? first.a : Rational(-first.a);
    const Rational ny = first.lessEqual ? first.b : Rational(-first.b);
    std::optional<Rational> lo;
    std::optional<Rational> hi;
    for (const ExactConstraint &c : constraints) {
        const Rational ax = c.lessEqual ? c.a : Rational(-c.a);
        const Rational ay = c.lessEqual ? c.b : Rational(-c.b);
        const Rational bound = c.lessEqual ? c.c : Rational(-c.c);
        const Rational lambda = nx != 0 ? Rational(ax / nx) : Rational(ay / ny);
        const Rational s = bound / lambda;
        if (lambda > 0 && (!hi || s < *hi))
            hi = s;
        if (lambda < 0 && (!lo || s > *lo))
            lo = s;
    }
    if (lo && hi && *lo > *hi) {
        shape.kind = RegionShapeKind::Empty;
    } else if (lo && hi && *lo == *hi) {
        const Rational scale = *lo / (nx * nx + ny * ny);
        shape.kind = RegionShapeKind::Line;
        shape.from = {Rational(nx * scale), Rational(ny * scale)};
        shape.direction = {Rational(-ny), nx};
    }
    return shape;
}

bool AllParallel(const std::vector<ExactConstraint> &constraints)
{
    const ExactConstraint &first = constraints.front();
    return std::all_of(constraints.begin(), constraints.end(),
                       [&](const ExactConstraint &c) { return first.a * c.b - first.b * c.a == 0; });
}

} // namespace

bool KeepsRegion(const std::vector<ExactConstraint> &constraints, const ExactPoint &d)
{
    return std::all_of(constraints.begin(), constraints.end(), [&](const ExactConstraint &c) {
        const Rational along = c.a * d.x + c.b * d.y;
        return c.lessEqual ? along <= 0 : along >= 0;
    });
}

std::vector<ExactPoint> RecessionRays(const std::vector<ExactConstraint> &constraints)
{
    std::vector<ExactPoint> rays;
    for (const ExactConstraint &line : constraints) {
        for (int sign : {1, -1}) {
            const ExactPoint d{Rational(-line.b * sign), Rational(line.a * sign)};
            if (KeepsRegion(constraints, d))
                rays.push_back(d);
        }
    }
    return rays;
}

std::vector<ExactPoint> RegionDirections(const std::vector<ExactConstraint> &constraints)
{
    std::vector<ExactPoint> directions = RecessionRays(constraints);
    for (const ExactConstraint &c : constraints) {
        const ExactPoint inward = c.lessEqual ? ExactPoint{Rational(-c.a), Rational(-c.b)} : ExactPoint{c.a, c.b};
        if (KeepsRegion(constraints, inward))
            directions.push_back(inward);
    }
    return directions;
}

std::vector<ExactPoint> RegionCorners(const std::vector<ExactConstraint> &constraints)
{
    std::vector<ExactPoint> corners;
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        for (std::size_t j = i + 1; j < constraints.size(); ++j) {
            const std::optional<ExactPoint> p = ExactCrossing(constraints[i], constraints[j]);
            if (p && SatisfiesAll(constraints, *p) && std::find(corners.begin(), corners.end(), *p) == corners.end())
                corners.push_back(*p);
        }
    }
    return corners;
}

std::optional<ExactPoint> PointOfRegion(const std::vector<ExactConstraint> &constraints)
{
    if (constraints.empty())
        return ExactPoint{Rational(0), Rational(0)};
    const std::vector<ExactPoint> corners = RegionCorners(constraints);
    if (!corners.empty())
        return corners.front();
    if (!AllParallel(constraints))
        return std::nullopt;
    // Parallel lines: the point of each line nearest the origin, c n / |n|^2; the
    // tightest line's point holds every constraint when any point does.
    for (const ExactConstraint &c : constraints) {
        const Rational scale = c.c / (c.a * c.a + c.b * c.b);
        const ExactPoint p{Rational(c.a * scale), Rational(c.b * scale)};
        if (SatisfiesAll(constraints, p))
            return p;
    }
    return std::nullopt;
}

RegionShape RegionShapeOf(const std::vector<ExactConstraint> &constraints)
{
    RegionShape shape;
    if (constraints.empty())
        return shape;
    const std::vector<ExactPoint> corners = RegionCorners(constraints);
    if (corners.empty()) {
        // Two lines that are not parallel and a point of the region would give a corner
        // (the region holds no whole line then, so it has an extreme point).
        if (!AllParallel(constraints)) {
            shape.kind = RegionShapeKind::Empty;
            return shape;
        }
        return ParallelShape(constraints);
    }
    const std::vector<ExactPoint> rays = RecessionRays(constraints);
    if (rays.empty()) {
        // Bounded: the hull of the corners.
        // Named iterators rather than a structured binding: the lambda below captures
        // them, which clang before 16 does not allow for bindings.
        const auto ends = std::minmax_element(corners.begin(), corners.end(), LexicographicLess);
        const auto low = ends.first;
        const auto high = ends.second;
        const ExactPoint along{Rational(high->x - low->x), Rational(high->y - low->y)};
        const bool onOneLine = std::all_of(corners.begin(), corners.end(), [&](const ExactPoint &p) {
            return Cross(along, {Rational(p.x - low->x), Rational(p.y - low->y)}) == 0;
        });
        if (corners.size() == 1) {
            shape.kind = RegionShapeKind::Point;
            shape.from = corners.front();
        } else if (onOneLine) {
            shape.kind = RegionShapeKind::Segment;
            shape.from = *low;
            shape.to = *high;
        }
        return shape;
    }
    // One corner plus one ray of directions: the region is that ray.
    const ExactPoint &d = rays.front();
    const bool oneRay = std::all_of(rays.begin(), rays.end(), [&](const ExactPoint &r) {
        return Cross(d, r) == 0 && d.x * r.x + d.y * r.y > 0;
    });
    if (corners.size() == 1 && oneRay) {
        shape.kind = RegionShapeKind::Ray;
        shape.from = corners.front();
        shape.direction = d;
    }
    return shape;
}

RegionShape RegionShapeOf(const ProblemState &state)
{
    return RegionShapeOf(MakeExactProblem(state).constraints);
}

} // namespace quorvel
