#pragma once
// The one problem the program works on: up to ten constraints in x and y and the
// objective Z = A x + B y, with everything a Solve derives from them. Tables are
// indexed from 1 (index 0 is never used), so entry k is item k of the lists on screen.

#include <array>
#include <cstdint>

namespace quorvel {

using Real = double;

constexpr int MaxConstraints = 10;
constexpr int MaxVertices = 20;
constexpr int MaxZValues = 10;

// Relation codes, also the index into RelationText.
constexpr std::uint8_t RelationLessEqual = 0;
constexpr std::uint8_t RelationGreaterEqual = 1;
const char *RelationText(std::uint8_t relation);

// coefX * x + coefY * y (relation) rhs. The parser never yields coefX = coefY = 0.
struct ConstraintRecord {
    Real coefX = 0;
    Real coefY = 0;
    std::uint8_t relation = RelationLessEqual;
    Real rhs = 0;

    bool operator==(const ConstraintRecord &) const = default;
};

// The line of a constraint in point-and-direction form: through (baseX, baseY) along
// (dirX, dirY) = (-b, a), with dirY * x - dirX * y + constant = 0. dirX == 0 exactly
// means a vertical line, dirY == 0 a horizontal one.
struct LineRecord {
    Real baseX = 0;
    Real baseY = 0;
    Real dirX = 0;
    Real dirY = 0;
    Real constant = 0;
};

// A constraint in whole numbers, for the exact decisions of the search: a x + b y <= c
// holds the numbers of the constraint's canonical text scaled by one power of ten, all
// negated for "at least". `size` tells which arithmetic is exact on them.
constexpr std::uint8_t RowSizeDouble = 0;   // every |a|, |b|, |c| at most 2^26: products exact in doubles
constexpr std::uint8_t RowSizeWide = 1;     // at most 2^40: determinants exact in 128 bits
constexpr std::uint8_t RowSizeLarge = 2;    // larger: GMP
struct ExactRow {
    bool valid = false;   // false for a constraint holding Inf or NaN
    std::uint8_t size = RowSizeLarge;
    std::int64_t a = 0;   // a, b and c unless size is RowSizeLarge
    std::int64_t b = 0;
    std::int64_t c = 0;
    // The canonical numbers as m * 10^e (negated for "at least"), for the large rows.
    std::array<std::int64_t, 3> mantissa{};
    std::array<std::int32_t, 3> exponent{};
    // The row divided by |a| + |b|, rounded, for the quick tests in doubles, and what
    // the rounding of nc adds to their error bound.
    Real na = 0;
    Real nb = 0;
    Real nc = 0;
    Real slack = 0;
};

struct VertexRecord {
    Real x = 0;
    Real y = 0;
};

// The two constraints whose lines cross at a vertex (first < second).
struct VertexSource {
    std::uint16_t firstConstraint = 0;
    std::uint16_t secondConstraint = 0;
};

struct Objective {
    Real coefA = 0;
    Real coefB = 0;
};

struct ProblemState {
    int constraintCount = 2;   // 0..MaxConstraints
    std::array<ConstraintRecord, MaxConstraints + 1> constraints{};
    std::array<LineRecord, MaxConstraints + 1> lines{};
    // The constraint each line was derived from, bit for bit: RebuildLines derives a
    // line again only where its constraint differs from this, so lines change only
    // when their constraints do. lineSourceKnown is false for a line never derived.
    std::array<ConstraintRecord, MaxConstraints + 1> lineSources{};
    std::array<bool, MaxConstraints + 1> lineSourceKnown{};
    // The whole-number rows of the constraints, derived like the lines: again only
    // where a constraint differs from the one its row was made of.
    std::array<ExactRow, MaxConstraints + 1> rows{};
    std::array<ConstraintRecord, MaxConstraints + 1> rowSources{};
    std::array<bool, MaxConstraints + 1> rowSourceKnown{};
    Objective objective;
    bool objectiveDefined = false;   // A and B read as numbers, not both 0
    int vertexCount = 0;   // never above MaxZValues: see FindVertices
    std::array<VertexRecord, MaxVertices + 1> vertices{};
    std::array<VertexSource, MaxVertices + 1> vertexSources{};
    // Every constraint whose line passes through each vertex exactly, as bits (bit i for
    // constraint i): two vertices are neighbours along the boundary when they share one.
    std::array<std::uint32_t, MaxVertices + 1> vertexLines{};
    std::array<Real, MaxZValues + 1> zValues{};
    Real maxZ = -1e30;
    Real minZ = 1e30;
    int maxIndex = 0;
    int minIndex = 0;
    // The other end of an optimal segment: the vertex after maxIndex (minIndex) in the
    // list whose Z is exactly the same; 0 when the optimum is at one vertex.
    int maxSecond = 0;
    int minSecond = 0;
    // The objective the Z values were worked out with.
    Objective zObjective;
    // A region without vertex: every constraint line is parallel to the others and the
    // region between them is not empty. maxLine (minLine) is the constraint whose line
    // Z reaches its maximum (minimum) along, 0 when Z has none; maxZ and minZ hold them.
    bool parallelRegion = false;
    int maxLine = 0;
    int minLine = 0;
    bool regionClosed = false;
    // Whether Z reaches a greatest (smallest) value on the region of the last search;
    // false when the region goes on for ever in a direction along which Z grows (falls).
    bool hasMaximum = true;
    bool hasMinimum = true;
    // The constraints the last search that found vertices worked on: the vertices and Z
    // values belong to them (and to the objective that gives those Z values).
    int solvedConstraintCount = -1;   // -1 while nothing was solved
    std::array<ConstraintRecord, MaxConstraints + 1> solvedConstraints{};
    bool showObjectiveLine = false;
    std::array<int, MaxConstraints + 1> verticesOnLine{};
    LineRecord xAxisLine;   // parsed from "y=0"
    LineRecord yAxisLine;   // parsed from "x=0"
};

// The world window the plot shows. The vertex search fits it around the region at
// every Solve and zoom scales it about the origin, so it lives beside the problem.
struct PlotWindow {
    Real xMin = -1;
    Real yMin = -1;
    Real xMax = 1;
    Real yMax = 1;
};

// x >= 0 and y >= 0, the two constraints of every new exercise.
extern const ConstraintRecord DefaultConstraintX;
extern const ConstraintRecord DefaultConstraintY;

// The problem as the program starts: the two default constraints, no objective, the
// axis lines parsed from "y=0" and "x=0".
ProblemState NewProblemState();

} // namespace quorvel
