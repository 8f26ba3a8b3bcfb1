#include "solver/vertexsearch.h"

#include "model/parser.h"
#include "solver/geometry.h"
#include "solver/optimum.h"

#include <gmpxx.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quorvel {

namespace {

constexpr Real StartXMax = 11;
constexpr Real StartYMax = 8;
constexpr Real StartXMin = -2;
constexpr Real StartYMin = -2;
constexpr Real WindowGrowth = 1.2;

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// Equal to the last bit: -0 and 0 differ, and a NaN equals itself.
bool SameBits(const ConstraintRecord &a, const ConstraintRecord &b)
{
    return std::bit_cast<std::uint64_t>(a.coefX) == std::bit_cast<std::uint64_t>(b.coefX)
           && std::bit_cast<std::uint64_t>(a.coefY) == std::bit_cast<std::uint64_t>(b.coefY)
           && std::bit_cast<std::uint64_t>(a.rhs) == std::bit_cast<std::uint64_t>(b.rhs) && a.relation == b.relation;
}

} // namespace

void RebuildLines(ProblemState &state)
{
    // The line and the row each follow their own source: a line can be kept with a
    // typed constraint before any row is made of it.
    for (int i = 1; i <= state.constraintCount; ++i) {
        const ConstraintRecord &constraint = state.constraints[At(i)];
        if (!state.lineSourceKnown[At(i)] || !SameBits(state.lineSources[At(i)], constraint)) {
            CanonicalLine(constraint, state.lines[At(i)]);
            state.lineSources[At(i)] = constraint;
            state.lineSourceKnown[At(i)] = true;
        }
        if (!state.rowSourceKnown[At(i)] || !SameBits(state.rowSources[At(i)], constraint)) {
            MakeExactRow(constraint, state.rows[At(i)]);
            state.rowSources[At(i)] = constraint;
            state.rowSourceKnown[At(i)] = true;
        }
    }
}

void ScanAxisIntercepts(ProblemState &state, PlotWindow &window)
{
    for (int i = 1; i <= state.constraintCount; ++i) {
        VertexRecord p;
        if (IntersectLines(state.lines[At(i)], state.xAxisLine, p)) {
            if (p.x > window.xMax)
                window.xMax = p.x;
            if (p.x < window.xMin)
                window.xMin = p.x;
        }
        if (IntersectLines(state.lines[At(i)], state.yAxisLine, p)) {
            if (p.y > window.yMax)
                window.yMax = p.y;
            if (p.y < window.yMin)
                window.yMin = p.y;
        }
        state.verticesOnLine[At(i)] = 0;
    }
}

void SwapVertices(ProblemState &state, int a, int b)
{
    std::swap(state.vertices[At(a)], state.vertices[At(b)]);
    std::swap(state.vertexSources[At(a)], state.vertexSources[At(b)]);
    std::swap(state.vertexLines[At(a)], state.vertexLines[At(b)]);
    if (a <= MaxZValues && b <= MaxZValues)
        std::swap(state.zValues[At(a)], state.zValues[At(b)]);
}

void AccountVertex(ProblemState &state, PlotWindow &window, int k)
{
    const VertexRecord &v = state.vertices[At(k)];
    if (state.objectiveDefined) {
        // The first vertex of the greatest (smallest) Z, compared exactly where the
        // nearest doubles of two Z values are the same.
        const Real z = state.zValues[At(k)];
        const auto known = [&state, k](int index) { return index >= 1 && index <= state.vertexCount && index != k; };
        const auto exactlyBeyond = [&state, k](int index, int sign) {
            const ExactObjectiveRow objective = MakeExactObjective(state.zObjective);
            return objective.valid && CompareVertexZ(state, objective, k, index) == sign;
        };
        if (z > state.maxZ || (z == state.maxZ && known(state.maxIndex) && exactlyBeyond(state.maxIndex, 1))) {
            state.maxZ = z;
            state.maxIndex = k;
        }
        if (z < state.minZ || (z == state.minZ && known(state.minIndex) && exactlyBeyond(state.minIndex, -1))) {
            state.minZ = z;
            state.minIndex = k;
        }
    }
    if (v.x > window.xMax)
        window.xMax = v.x;
    if (v.y > window.yMax)
        window.yMax = v.y;
    if (v.x < window.xMin)
        window.xMin = v.x;
    if (v.y < window.yMin)
        window.yMin = v.y;
}

namespace {

// Whether two vertices are neighbours along the boundary: their midpoint is not
// strictly inside the region. Both are in the region, so the midpoint is on the line of
// a constraint exactly when both vertices are: they are neighbours when some
// constraint's line passes through both.
bool AreNeighbours(const ProblemState &state, int a, int b)
{
    return (state.vertexLines[At(a)] & state.vertexLines[At(b)]) != 0;
}

} // namespace

void OrderVertices(ProblemState &state, PlotWindow &window)
{
    const int n = state.vertexCount;
    state.regionClosed = true;

    // A vertex with exactly one neighbour is an end of an open chain: it goes first.
    for (int a = 1; a <= n; ++a) {
        int neighbours = 0;
        for (int b = 1; b <= n && neighbours < 2; ++b) {
            if (b != a && AreNeighbours(state, a, b))
                ++neighbours;
        }
        if (neighbours == 1) {
            SwapVertices(state, a, 1);
            state.regionClosed = false;
            break;
        }
    }

    // Walk: each next position takes the lowest-indexed neighbour not yet placed.
    for (int p = 1; p <= n; ++p) {
        for (int q = p + 1; q <= n; ++q) {
            if (AreNeighbours(state, p, q)) {
                if (q > p + 1)
                    SwapVertices(state, q, p + 1);
                break;
            }
        }
        AccountVertex(state, window, p);
    }
}

namespace {

// What the quick tests need of every row, side by side, made once a search.
struct QuickRows {
    int count = 0;
    std::array<Real, MaxConstraints + 1> na;
    std::array<Real, MaxConstraints + 1> nb;
    std::array<Real, MaxConstraints + 1> nc;
    std::array<Real, MaxConstraints + 1> slack;
    // The rows' whole numbers as doubles, and whether each is small enough for its
    // products to be exact (RowSizeDouble).
    std::array<Real, MaxConstraints + 1> a;
    std::array<Real, MaxConstraints + 1> b;
    std::array<Real, MaxConstraints + 1> c;
    std::array<bool, MaxConstraints + 1> small;
};

void MakeQuickRows(const ProblemState &state, QuickRows &rows)
{
    rows.count = state.constraintCount;
    for (int k = 1; k <= rows.count; ++k) {
        const ExactRow &row = state.rows[At(k)];
        rows.na[At(k)] = row.na;
        rows.nb[At(k)] = row.nb;
        rows.nc[At(k)] = row.nc;
        rows.slack[At(k)] = row.slack;
        rows.a[At(k)] = static_cast<Real>(row.a);
        rows.b[At(k)] = static_cast<Real>(row.b);
        rows.c[At(k)] = static_cast<Real>(row.c);
        rows.small[At(k)] = row.size == RowSizeDouble;
    }
}

// QuickSide on the rows side by side: > 0 certainly outside, < 0 certainly inside.
int QuickSideOf(const QuickRows &rows, int k, const QuickPoint &p)
{
    const Real g = rows.na[At(k)] * p.x + rows.nb[At(k)] * p.y - rows.nc[At(k)] * p.w;
    const Real limit = p.bound + rows.slack[At(k)] * p.w;
    return g > limit ? 1 : (g < -limit ? -1 : 0);
}

CrossingVerdict JudgeCrossing(const ProblemState &state, const QuickRows &rows, int i, int j,
                              const Crossing &crossing, int tryFirst)
{
    CrossingVerdict verdict;
    const std::uint32_t pair = (1u << i) | (1u << j);
    verdict.lines = pair;
    const QuickPoint p = QuickPointOf(crossing);
    // The quick tests decide every constraint the crossing is not (nearly) on; the
    // constraint that refused the last crossing is the likeliest to refuse this one.
    if (tryFirst != 0 && (pair >> tryFirst & 1u) == 0 && QuickSideOf(rows, tryFirst, p) > 0) {
        verdict.breaks = tryFirst;
        return verdict;
    }
    std::uint32_t unsure = 0;
    int k = 1;
#if defined(__SSE2__)
    // Two rows at a time, the same arithmetic lane by lane.
    const __m128d x = _mm_set1_pd(p.x);
    const __m128d y = _mm_set1_pd(p.y);
    const __m128d w = _mm_set1_pd(p.w);
    const __m128d bound = _mm_set1_pd(p.bound);
    const __m128d negate = _mm_set1_pd(-0.0);
    for (; k + 1 <= rows.count; k += 2) {
        const std::size_t at = At(k);
        const __m128d g = _mm_sub_pd(_mm_add_pd(_mm_mul_pd(_mm_loadu_pd(&rows.na[at]), x),
                                                _mm_mul_pd(_mm_loadu_pd(&rows.nb[at]), y)),
                                     _mm_mul_pd(_mm_loadu_pd(&rows.nc[at]), w));
        const __m128d limit = _mm_add_pd(bound, _mm_mul_pd(_mm_loadu_pd(&rows.slack[at]), w));
        const auto outside = static_cast<std::uint32_t>(_mm_movemask_pd(_mm_cmpgt_pd(g, limit))) & ~(pair >> k);
        if (outside != 0) {
            verdict.breaks = k + ((outside & 1u) != 0 ? 0 : 1);
            return verdict;
        }
        const auto inside = static_cast<std::uint32_t>(_mm_movemask_pd(_mm_cmplt_pd(g, _mm_xor_pd(limit, negate))));
        unsure |= (~inside & 3u) << k;
    }
#endif
    for (; k <= rows.count; ++k) {
        const int side = QuickSideOf(rows, k, p);
        if (side > 0 && (pair >> k & 1u) == 0) {
            verdict.breaks = k;
            return verdict;
        }
        if (side == 0)
            unsure |= 1u << k;
    }
    unsure &= ~pair;
    const ExactRow &first = state.rows[At(i)];
    const ExactRow &second = state.rows[At(j)];
    for (; unsure != 0; unsure &= unsure - 1) {
        const int k = std::countr_zero(unsure);
        const int side = ExactSideOfCrossing(state.rows[At(k)], first, second, crossing);
        if (side > 0) {
            verdict.breaks = k;
            return verdict;
        }
        if (side == 0)
            verdict.lines |= 1u << k;
    }
    return verdict;
}

} // namespace

namespace {

// Every crossing of two constraint lines that keeps every constraint, in the order of
// the pairs (i < j), each point once, with its Z.
void CollectVertices(ProblemState &state, const ExactObjectiveRow &objective)
{
    const int count = state.constraintCount;
    QuickRows rows;
    MakeQuickRows(state, rows);
    int failed = 0;   // the constraint that refused the last crossing, tried first
    // The vertices found on each line, as bits (bit k for vertex k).
    std::array<std::uint32_t, MaxConstraints + 1> onLine{};
    for (int i = 1; i <= count; ++i) {
        const ExactRow &first = state.rows[At(i)];
        for (int j = i + 1; j <= count; ++j) {
            const ExactRow &second = state.rows[At(j)];
            Crossing crossing;
            if (rows.small[At(i)] && rows.small[At(j)]) {
                // CrossRows for two small rows, from the doubles at hand.
                const Real d = rows.a[At(i)] * rows.b[At(j)] - rows.a[At(j)] * rows.b[At(i)];
                if (d == 0)
                    continue;
                crossing.homogeneous = true;
                crossing.hd = d;
                crossing.hdx = rows.c[At(i)] * rows.b[At(j)] - rows.c[At(j)] * rows.b[At(i)];
                crossing.hdy = rows.a[At(i)] * rows.c[At(j)] - rows.a[At(j)] * rows.c[At(i)];
            } else if (!CrossRows(first, second, crossing)) {
                continue;
            }
            // A vertex found already that both lines pass through is this crossing.
            if ((onLine[At(i)] & onLine[At(j)]) != 0)
                continue;
            const CrossingVerdict verdict = JudgeCrossing(state, rows, i, j, crossing, failed);
            if (verdict.breaks != 0) {
                failed = verdict.breaks;
                continue;
            }
            if (state.vertexCount >= MaxZValues)
                continue;
            ++state.verticesOnLine[At(i)];
            ++state.verticesOnLine[At(j)];
            const int k = ++state.vertexCount;
            state.vertices[At(k)] = NearestPoint(first, second, crossing);
            state.vertexSources[At(k)] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)};
            state.vertexLines[At(k)] = verdict.lines;
            for (std::uint32_t lines = verdict.lines; lines != 0; lines &= lines - 1)
                onLine[At(std::countr_zero(lines))] |= 1u << k;
            state.zValues[At(k)] = objective.valid ? ZAtCrossing(objective, first, second, crossing) : 0;
        }
    }
}

} // namespace

CrossingVerdict JudgeCrossing(const ProblemState &state, int i, int j, const Crossing &crossing, int tryFirst)
{
    QuickRows rows;
    MakeQuickRows(state, rows);
    return JudgeCrossing(state, rows, i, j, crossing, tryFirst);
}

VertexRecord NearestPoint(const ExactRow &first, const ExactRow &second, const Crossing &crossing)
{
    if (crossing.homogeneous || crossing.nearest)
        return CrossingPoint(crossing);
    const mpz_class d = WideInteger(crossing.d);
    (void)first;
    (void)second;
    return {NearestDouble(WideInteger(crossing.dx), d), NearestDouble(WideInteger(crossing.dy), d)};
}

int CompareVertexZ(const ProblemState &state, const ExactObjectiveRow &objective, int a, int b)
{
    const Real za = state.zValues[At(a)];
    const Real zb = state.zValues[At(b)];
    // Each Z is the nearest double of the exact value, and rounding keeps the order:
    // different doubles tell; only equal ones need the exact values.
    if (za != zb)
        return za < zb ? -1 : 1;
    const VertexSource &sa = state.vertexSources[At(a)];
    const VertexSource &sb = state.vertexSources[At(b)];
    const ExactRow &a1 = state.rows[At(sa.firstConstraint)];
    const ExactRow &a2 = state.rows[At(sa.secondConstraint)];
    const ExactRow &b1 = state.rows[At(sb.firstConstraint)];
    const ExactRow &b2 = state.rows[At(sb.secondConstraint)];
    Crossing ca;
    Crossing cb;
    if (!CrossRows(a1, a2, ca) || !CrossRows(b1, b2, cb))
        return 0;
    return CompareZ(objective, a1, a2, ca, b1, b2, cb);
}

void FindVertices(ProblemState &state, PlotWindow &window)
{
    RebuildLines(state);
    window.xMax = StartXMax;
    window.yMax = StartYMax;
    window.xMin = StartXMin;
    window.yMin = StartYMin;
    state.maxZ = -1e30;
    state.minZ = 1e30;
    state.maxIndex = 0;
    state.minIndex = 0;
    state.maxSecond = 0;
    state.minSecond = 0;
    state.parallelRegion = false;
    state.maxLine = 0;
    state.minLine = 0;
    state.zObjective = state.objective;
    ScanAxisIntercepts(state, window);
    state.vertexCount = 0;
    for (int i = 1; i <= state.constraintCount; ++i) {
        // A damaged record (Inf or NaN) keeps every point out.
        if (!state.rows[At(i)].valid)
            return;
    }

    const ExactObjectiveRow objective =
        state.objectiveDefined ? MakeExactObjective(state.objective) : ExactObjectiveRow{};
    CollectVertices(state, objective);
    if (state.vertexCount == 0) {
        if (DecideParallelRegion(state, objective))
            RecordSolvedConstraints(state);
        return;
    }

    OrderVertices(state, window);
    if (state.vertexCount < 3)
        state.regionClosed = false;
    FindOptimalSegments(state, objective);
    DecideOptimumExistence(state);
    RecordSolvedConstraints(state);

    window.xMax = window.xMax * WindowGrowth;
    window.yMax = window.yMax * WindowGrowth;
    window.xMin = window.xMin * WindowGrowth;
    window.yMin = window.yMin * WindowGrowth;
    const Real mx = (window.xMax - window.xMin) / 10;
    const Real my = (window.yMax - window.yMin) / 8;
    window.xMax = window.xMax + mx;
    window.xMin = window.xMin - mx;
    window.yMax = window.yMax + my;
    window.yMin = window.yMin - my;
}

void RecordSolvedConstraints(ProblemState &state)
{
    state.solvedConstraintCount = state.constraintCount;
    // Only the constraints of the table are ever compared.
    std::copy_n(state.constraints.begin() + 1, state.constraintCount, state.solvedConstraints.begin() + 1);
}

void FindOptimalSegments(ProblemState &state, const ExactObjectiveRow &objective)
{
    state.maxSecond = 0;
    state.minSecond = 0;
    if (!state.objectiveDefined || !objective.valid)
        return;
    const auto isVertex = [&state](int k) { return k >= 1 && k <= state.vertexCount; };
    // The optimum is a vertex or an edge: at most one other vertex has its Z, and
    // maxIndex (minIndex) is the first of them in the list.
    // Equal exact values have equal nearest doubles: only those are compared exactly.
    for (int k = 1; k <= state.vertexCount; ++k) {
        const Real z = state.zValues[At(k)];
        if (isVertex(state.maxIndex) && k > state.maxIndex && state.maxSecond == 0 && z == state.maxZ
            && CompareVertexZ(state, objective, k, state.maxIndex) == 0)
            state.maxSecond = k;
        if (isVertex(state.minIndex) && k > state.minIndex && state.minSecond == 0 && z == state.minZ
            && CompareVertexZ(state, objective, k, state.minIndex) == 0)
            state.minSecond = k;
    }
}

bool DecideParallelRegion(ProblemState &state, const ExactObjectiveRow &objective)
{
    const int count = state.constraintCount;
    if (count == 0)
        return false;
    const ExactRow &base = state.rows[1];
    for (int k = 2; k <= count; ++k) {
        // Two lines that cross and no vertex: the region is empty.
        if (SignOfCross(base, state.rows[At(k)]) != 0)
            return false;
    }
    // Every row is a multiple f of the first: a x + b y <= c reads f t <= c with
    // t = a1 x + b1 y, so t is bounded above by c / f where f > 0 and below where f < 0.
    const auto baseWhole = RowIntegers(base);
    const bool byA = baseWhole[0] != 0;
    std::optional<mpq_class> high;
    std::optional<mpq_class> low;
    int highLine = 0;
    int lowLine = 0;
    for (int k = 1; k <= count; ++k) {
        const auto whole = RowIntegers(state.rows[At(k)]);
        mpq_class factor(byA ? whole[0] : whole[1], byA ? baseWhole[0] : baseWhole[1]);
        factor.canonicalize();
        const mpq_class limit = whole[2] / factor;
        if (factor > 0 && (!high || limit < *high)) {
            high = limit;
            highLine = k;
        } else if (factor < 0 && (!low || limit > *low)) {
            low = limit;
            lowLine = k;
        }
    }
    if (high && low && *low > *high)
        return false;
    state.parallelRegion = true;
    state.hasMaximum = false;
    state.hasMinimum = false;
    if (!state.objectiveDefined || !objective.valid)
        return true;
    // Z is bounded only along the lines' normal: Z = g t with (A, B) = g (a1, b1).
    if (ObjectiveAlongLine(objective, base, 1) != 0)
        return true;
    const auto objectiveWhole = ObjectiveIntegers(objective);
    const int growth = sgn(byA ? objectiveWhole[0] : objectiveWhole[1]) * sgn(byA ? baseWhole[0] : baseWhole[1]);
    const int upLine = growth > 0 ? highLine : lowLine;
    const int downLine = growth > 0 ? lowLine : highLine;
    state.hasMaximum = upLine != 0;
    state.hasMinimum = downLine != 0;
    if (upLine != 0) {
        state.maxLine = upLine;
        state.maxZ = ZAlongRow(objective, state.rows[At(upLine)]);
    }
    if (downLine != 0) {
        state.minLine = downLine;
        state.minZ = ZAlongRow(objective, state.rows[At(downLine)]);
    }
    return true;
}

} // namespace quorvel
