#include "exact/integerpoints.h"

#include "language/coretexts.h"

#include <algorithm>

namespace quorvel {

namespace {

// The y of column x = k that the constraints allow: lo <= y <= hi where present.
struct Column {
    bool empty = false;
    std::optional<Rational> lo;
    std::optional<Rational> hi;
};

Column ColumnAt(const std::vector<ExactConstraint> &constraints, const Rational &x)
{
    Column column;
    for (const ExactConstraint &c : constraints) {
        const Rational rest = c.c - c.a * x;   // b y (relation) rest
        if (c.b == 0) {
            if (c.lessEqual ? rest < 0 : rest > 0)
                column.empty = true;
            continue;
        }
        const Rational bound = rest / c.b;
        // Dividing by a negative b turns the relation round.
        const bool upper = c.lessEqual == (c.b > 0);
        if (upper && (!column.hi || bound < *column.hi))
            column.hi = bound;
        if (!upper && (!column.lo || bound > *column.lo))
            column.lo = bound;
    }
    if (column.lo && column.hi && *column.lo > *column.hi)
        column.empty = true;
    return column;
}

// Directions along which every constraint keeps holding: the region (when it holds a
// point) goes on for ever along them. The edges of that cone lie along the lines.
std::vector<ExactPoint> RecessionRays(const std::vector<ExactConstraint> &constraints)
{
    std::vector<ExactPoint> rays;
    for (const ExactConstraint &line : constraints) {
        for (int sign : {1, -1}) {
            const ExactPoint d{Rational(-line.b * sign), Rational(line.a * sign)};
            bool kept = true;
            for (const ExactConstraint &c : constraints) {
                const Rational along = c.a * d.x + c.b * d.y;
                if (c.lessEqual ? along > 0 : along < 0) {
                    kept = false;
                    break;
                }
            }
            if (kept)
                rays.push_back(d);
        }
    }
    return rays;
}

// The x range of a bounded region: its extreme x lies at a crossing of two lines.
bool XRange(const std::vector<ExactConstraint> &constraints, Rational &xMin, Rational &xMax)
{
    bool any = false;
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        for (std::size_t j = i + 1; j < constraints.size(); ++j) {
            const std::optional<ExactPoint> p = ExactCrossing(constraints[i], constraints[j]);
            if (!p || !SatisfiesAll(constraints, *p))
                continue;
            if (!any || p->x < xMin)
                xMin = p->x;
            if (!any || p->x > xMax)
                xMax = p->x;
            any = true;
        }
    }
    return any;
}

// Searches the columns of a bounded set for the points of greatest (smallest) Z.
IntegerOptimum SearchBounded(const std::vector<ExactConstraint> &constraints, const ExactObjective &objective,
                             bool maximum)
{
    IntegerOptimum result;
    Rational xMin, xMax;
    if (!XRange(constraints, xMin, xMax)) {
        result.kind = IntegerOptimumKind::NoPoint;
        return result;
    }
    const mpz_class first = Ceiling(xMin);
    const mpz_class last = Floor(xMax);
    if (last - first > MaxSearchedColumns)
        return result;
    result.kind = IntegerOptimumKind::NoPoint;
    const int sense = maximum ? 1 : -1;
    for (mpz_class k = first; k <= last; ++k) {
        const Column column = ColumnAt(constraints, Rational(k));
        if (column.empty || !column.lo || !column.hi)
            continue;
        const mpz_class yLo = Ceiling(*column.lo);
        const mpz_class yHi = Floor(*column.hi);
        if (yLo > yHi)
            continue;
        // Z is linear in y along the column: the best y is an end, every y when B = 0.
        std::vector<mpz_class> ys;
        if (objective.b == 0) {
            for (mpz_class y = yLo; y <= yHi && ys.size() <= MaxListedPoints; ++y)
                ys.push_back(y);
        } else {
            ys.push_back((objective.b > 0) == maximum ? yHi : yLo);
        }
        for (const mpz_class &y : ys) {
            const Rational z = ExactZ(objective, {Rational(k), Rational(y)});
            const int order = result.kind == IntegerOptimumKind::NoPoint ? 1 : sgn(Rational(z - result.z)) * sense;
            if (order > 0) {
                result.kind = IntegerOptimumKind::Found;
                result.z = z;
                result.points.clear();
                result.morePoints = false;
            }
            if (order >= 0) {
                if (result.points.size() < MaxListedPoints)
                    result.points.push_back({k, y});
                else
                    result.morePoints = true;
            }
        }
        if (objective.b == 0 && yHi - yLo >= static_cast<long>(ys.size()) && result.kind == IntegerOptimumKind::Found
            && ExactZ(objective, {Rational(k), Rational(yLo)}) == result.z)
            result.morePoints = true;
    }
    return result;
}

// A whole-number point of the region near `centre`: squares of growing size around it
// are searched column by column.
std::optional<IntegerPoint> PointNear(const std::vector<ExactConstraint> &constraints, const ExactPoint &centre)
{
    const mpz_class cx = Floor(centre.x);
    const mpz_class cy = Floor(centre.y);
    for (long radius = 1; radius <= 1024; radius *= 2) {
        for (mpz_class k = cx - radius; k <= cx + radius; ++k) {
            const Column column = ColumnAt(constraints, Rational(k));
            if (column.empty)
                continue;
            mpz_class yLo = cy - radius;
            mpz_class yHi = cy + radius;
            if (column.lo)
                yLo = std::max(yLo, Ceiling(*column.lo));
            if (column.hi)
                yHi = std::min(yHi, Floor(*column.hi));
            if (yLo <= yHi)
                return IntegerPoint{k, yLo};
        }
    }
    return std::nullopt;
}

} // namespace

IntegerOptimum FindIntegerOptimum(const ProblemState &state, bool maximum)
{
    IntegerOptimum result;
    const ExactProblem exact = MakeExactProblem(state);
    if (exact.constraints.empty() || !exact.objective || state.vertexCount < 1)
        return result;
    const ExactObjective &objective = *exact.objective;
    std::vector<ExactConstraint> constraints = exact.constraints;
    if (RecessionRays(constraints).empty())
        return SearchBounded(constraints, objective, maximum);

    // An open region. Near the vertex of the optimum (or the first vertex when Z has no
    // optimum) a whole-number point is looked for.
    const bool bounded = maximum ? state.hasMaximum : state.hasMinimum;
    const int index = bounded ? (maximum ? state.maxIndex : state.minIndex) : 1;
    const std::optional<ExactPoint> vertex = ExactVertex(state, exact, std::clamp(index, 1, state.vertexCount));
    if (!vertex)
        return result;
    const std::optional<IntegerPoint> start = PointNear(constraints, *vertex);
    if (!start)
        return result;
    // Z grows (falls) for ever over the region, and with rational data over its
    // whole-number points too, once there is one.
    if (!bounded) {
        result.kind = IntegerOptimumKind::Unbounded;
        return result;
    }
    // The best points are at least as good as the one found: Z >= Z(start) (or <=)
    // cuts the region down to a bounded piece unless Z stays the same along the region.
    const Rational zStart = ExactZ(objective, {Rational(start->x), Rational(start->y)});
    constraints.push_back(ExactConstraint{objective.a, objective.b, zStart, !maximum});
    if (!RecessionRays(constraints).empty())
        return result;
    return SearchBounded(constraints, objective, maximum);
}

std::vector<std::string> IntegerResultLines(const ProblemState &state)
{
    std::vector<std::string> lines;
    if (!state.objectiveDefined || state.vertexCount < 1)
        return lines;
    const IntegerOptimum best[2] = {FindIntegerOptimum(state, true), FindIntegerOptimum(state, false)};
    if (best[0].kind == IntegerOptimumKind::NoPoint || best[1].kind == IntegerOptimumKind::NoPoint) {
        lines.push_back(CoreText(TextId::IntegerPointsNone));
        return lines;
    }
    for (int m = 0; m < 2; ++m) {
        const IntegerOptimum &o = best[m];
        const std::string &head = CoreText(m == 0 ? TextId::IntegerMaximumHead : TextId::IntegerMinimumHead);
        switch (o.kind) {
        case IntegerOptimumKind::Found: {
            std::string text = head;
            // Built by appending: GCC 12 at -O3 takes a chain of + on literals for an overlap.
            for (std::size_t i = 0; i < o.points.size(); ++i) {
                if (i > 0)
                    text += ' ';
                text += '(';
                text += o.points[i].x.get_str();
                text += ',';
                text += o.points[i].y.get_str();
                text += ')';
            }
            if (o.morePoints)
                text += " ...";
            lines.push_back(text + "    Z= " + ExactNumberText(o.z, o.z.get_d()));
            break;
        }
        case IntegerOptimumKind::Unbounded:
            lines.push_back(head + CoreText(m == 0 ? TextId::IntegerNoMaximum : TextId::IntegerNoMinimum));
            break;
        case IntegerOptimumKind::NotSearched:
            lines.push_back(head + CoreText(TextId::IntegerNotSearched));
            break;
        case IntegerOptimumKind::NoPoint:
            break;
        }
    }
    return lines;
}

std::vector<VertexRecord> LatticePointsInWindow(const ProblemState &state, const PlotWindow &window,
                                                std::size_t limit, bool &tooMany)
{
    tooMany = false;
    std::vector<VertexRecord> points;
    const ExactProblem exact = MakeExactProblem(state);
    if (exact.constraints.empty())
        return points;
    const auto exactOf = [](double v) {
        Rational r;
        mpq_set_d(r.get_mpq_t(), v);
        return r;
    };
    const mpz_class first = Ceiling(exactOf(window.xMin));
    const mpz_class last = Floor(exactOf(window.xMax));
    const mpz_class bottom = Ceiling(exactOf(window.yMin));
    const mpz_class top = Floor(exactOf(window.yMax));
    if (last - first > static_cast<long>(limit) * 4 || top < bottom)
        return points;
    for (mpz_class k = first; k <= last; ++k) {
        const Column column = ColumnAt(exact.constraints, Rational(k));
        if (column.empty)
            continue;
        mpz_class yLo = bottom;
        mpz_class yHi = top;
        if (column.lo)
            yLo = std::max(yLo, Ceiling(*column.lo));
        if (column.hi)
            yHi = std::min(yHi, Floor(*column.hi));
        if (yLo > yHi)
            continue;
        const mpz_class count = yHi - yLo + 1;
        if (!count.fits_ulong_p() || points.size() + count.get_ui() > limit) {
            tooMany = true;
            points.clear();
            return points;
        }
        for (mpz_class y = yLo; y <= yHi; ++y)
            points.push_back({k.get_d(), y.get_d()});
    }
    return points;
}

} // namespace quorvel
