#include "solver/vertexsearch.h"

#include "model/parser.h"
#include "solver/geometry.h"
#include "solver/optimum.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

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

// The constraints whose lines pass through each vertex, as bits (bit i for constraint i).
using LinesThroughVertices = std::array<std::uint32_t, MaxVertices + 1>;

std::uint32_t LinesOf(const VertexSource &source)
{
    return (1u << source.firstConstraint) | (1u << source.secondConstraint);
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
    for (int i = 1; i <= state.constraintCount; ++i) {
        const ConstraintRecord &constraint = state.constraints[At(i)];
        if (state.lineSourceKnown[At(i)] && SameBits(state.lineSources[At(i)], constraint))
            continue;
        CanonicalLine(constraint, state.lines[At(i)]);
        state.lineSources[At(i)] = constraint;
        state.lineSourceKnown[At(i)] = true;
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
}

void AccountVertex(ProblemState &state, PlotWindow &window, int k)
{
    const VertexRecord &v = state.vertices[At(k)];
    if (state.objectiveDefined) {
        const Real z = state.objective.coefA * v.x + state.objective.coefB * v.y;
        state.zValues[At(k)] = z;
        if (z > state.maxZ) {
            state.maxZ = z;
            state.maxIndex = k;
        }
        if (z < state.minZ) {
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

// Whether two vertices are neighbours (their midpoint is not strictly inside), asked
// by position while OrderVertices moves the vertices about. Each pair is worked out
// once: the answer belongs to the two points, whatever their positions, since the
// midpoint of p and q is that of q and p to the last bit.
class NeighbourTable {
public:
    NeighbourTable(const ProblemState &state, const RegionTests &tests, const LinesThroughVertices &lines)
        : state_(state)
        , tests_(tests)
        , lines_(lines)
    {
        // Only the rows and columns of the vertices found are ever asked for.
        const int n = state.vertexCount;
        for (int k = 0; k <= n; ++k) {
            vertexAt_[At(k)] = k;
            std::fill_n(answers_[At(k)].begin(), n + 1, std::int8_t{-1});
        }
    }

    // The constraints whose lines both vertices were found on, as bits (bit i for
    // constraint i); 0 when none.
    std::uint32_t SharedLines(int a, int b) const
    {
        return lines_[At(vertexAt_[At(a)])] & lines_[At(vertexAt_[At(b)])];
    }

    bool AreNeighbours(int a, int b)
    {
        const int u = vertexAt_[At(a)];
        const int v = vertexAt_[At(b)];
        std::int8_t &known = answers_[At(u)][At(v)];
        if (known < 0) {
            // Ends on the line of one constraint: its test is the likeliest to fail.
            const std::uint32_t shared = SharedLines(a, b);
            const int first = shared != 0 ? tests_.testOf[At(std::countr_zero(shared))] : -1;
            known = !IsStrictlyInside(tests_, Midpoint(state_.vertices[At(a)], state_.vertices[At(b)]), first);
            answers_[At(v)][At(u)] = known;
        }
        return known != 0;
    }

    // Follows SwapVertices(state, a, b).
    void Swap(int a, int b) { std::swap(vertexAt_[At(a)], vertexAt_[At(b)]); }

private:
    const ProblemState &state_;
    const RegionTests &tests_;
    const LinesThroughVertices &lines_;   // by vertex as first found
    std::array<int, MaxVertices + 1> vertexAt_;   // position -> vertex as first found (0 .. n set)
    // -1 while unknown, else whether the two are neighbours; indexed by vertex as first found.
    std::array<std::array<std::int8_t, MaxVertices + 1>, MaxVertices + 1> answers_;
};

} // namespace

namespace {

void OrderVertices(ProblemState &state, PlotWindow &window, const RegionTests &tests,
                   const LinesThroughVertices &linesThrough)
{
    const int n = state.vertexCount;
    NeighbourTable table(state, tests, linesThrough);
    const auto swap = [&state, &table](int a, int b) {
        SwapVertices(state, a, b);
        table.Swap(a, b);
    };
    state.regionClosed = true;

    // A vertex with exactly one neighbour is an end of an open chain: it goes first.
    // Neighbours are counted up to two, so the order in which they are looked for does
    // not matter: vertices on a line with this one come first, as neighbours mostly do.
    // The vertices are sets of bits by position (bit k for vertex k); nothing moves
    // until an end is found.
    std::array<std::uint32_t, MaxConstraints + 1> onLine;   // the vertices on each line
    std::fill_n(onLine.begin(), state.constraintCount + 1, 0u);
    for (int k = 1; k <= n; ++k) {
        for (std::uint32_t lines = linesThrough[At(k)]; lines != 0; lines &= lines - 1)
            onLine[At(std::countr_zero(lines))] |= 1u << k;
    }
    const std::uint32_t everyVertex = (1u << (n + 1)) - 2;
    for (int a = 1; a <= n; ++a) {
        const std::uint32_t others = everyVertex & ~(1u << a);
        std::uint32_t onItsLines = 0;
        for (std::uint32_t lines = linesThrough[At(a)]; lines != 0; lines &= lines - 1)
            onItsLines |= onLine[At(std::countr_zero(lines))];
        onItsLines &= others;
        int neighbours = 0;
        const auto count = [&table, &neighbours, a](std::uint32_t candidates) {
            for (; candidates != 0 && neighbours < 2; candidates &= candidates - 1) {
                if (table.AreNeighbours(a, std::countr_zero(candidates)))
                    ++neighbours;
            }
        };
        count(onItsLines);
        count(others & ~onItsLines);
        if (neighbours == 1) {
            swap(a, 1);
            state.regionClosed = false;
            break;
        }
    }

    // Walk: each next position takes the lowest-indexed neighbour not yet placed.
    for (int p = 1; p <= n; ++p) {
        for (int q = p + 1; q <= n; ++q) {
            if (table.AreNeighbours(p, q)) {
                if (q > p + 1)
                    swap(q, p + 1);
                break;
            }
        }
        AccountVertex(state, window, p);
    }
}

} // namespace

void OrderVertices(ProblemState &state, PlotWindow &window)
{
    LinesThroughVertices linesThrough{};
    for (int k = 1; k <= state.vertexCount; ++k)
        linesThrough[At(k)] = LinesOf(state.vertexSources[At(k)]);
    OrderVertices(state, window, MakeRegionTests(state), linesThrough);
}

void FindVertices(ProblemState &state, PlotWindow &window)
{
    RegionTests tests;
    FindVertices(state, window, tests);
}

void FindVertices(ProblemState &state, PlotWindow &window, RegionTests &tests)
{
    RebuildLines(state);
    window.xMax = StartXMax;
    window.yMax = StartYMax;
    window.xMin = StartXMin;
    window.yMin = StartYMin;
    state.maxZ = -1e30;
    state.minZ = 1e30;
    ScanAxisIntercepts(state, window);
    state.vertexCount = 0;

    MakeRegionTests(state, tests);
    // Every line a vertex was found on, also those of the crossings that turned out to
    // be the same vertex again.
    LinesThroughVertices linesThrough;   // set for each vertex as it is found
    int failed = -1;
    for (int i = 1; i <= state.constraintCount; ++i) {
        for (int j = i + 1; j <= state.constraintCount; ++j) {
            VertexRecord p;
            if (!IntersectLines(state.lines[At(i)], state.lines[At(j)], p))
                continue;
            if (!IsFeasible(tests, p, failed))
                continue;
            const VertexSource source{static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)};
            if (const int known = FindKnownVertex(state, p); known != 0) {
                linesThrough[At(known)] |= LinesOf(source);
                continue;
            }
            if (state.vertexCount >= MaxZValues)
                continue;
            ++state.verticesOnLine[At(i)];
            ++state.verticesOnLine[At(j)];
            ++state.vertexCount;
            state.vertices[At(state.vertexCount)] = p;
            state.vertexSources[At(state.vertexCount)] = source;
            linesThrough[At(state.vertexCount)] = LinesOf(source);
        }
    }
    if (state.vertexCount == 0)
        return;

    OrderVertices(state, window, tests, linesThrough);
    if (state.vertexCount < 3)
        state.regionClosed = false;
    DecideOptimumExistence(state);
    state.solvedConstraintCount = state.constraintCount;
    // Only the constraints of the table are ever compared.
    std::copy_n(state.constraints.begin() + 1, state.constraintCount, state.solvedConstraints.begin() + 1);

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

} // namespace quorvel
