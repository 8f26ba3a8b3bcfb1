#include "solver/optimum.h"

#include "format/numberformat.h"
#include "language/coretexts.h"
#include "model/constraintgate.h"
#include "model/editing.h"
#include "solver/geometry.h"
#include "solver/vertexsearch.h"

#include <array>
#include <cmath>
#include <utility>

namespace quorvel {

namespace {

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// What the direction test needs of each constraint: the normal (a, b) = (dirY, -dirX)
// of its line, DirectionTolerance * (|a| + |b|), and whether it is "at most".
// Entries 0 .. count - 1 are set.
struct DirectionTests {
    int count = 0;
    std::array<Real, MaxConstraints> a;
    std::array<Real, MaxConstraints> b;
    std::array<Real, MaxConstraints> scale;
    // +1 for "at most", -1 for "at least": a direction leaves the constraint when
    // side * along exceeds the tolerance (along > epsilon, or along < -epsilon).
    std::array<Real, MaxConstraints> side;
};

DirectionTests MakeDirectionTests(const ProblemState &state)
{
    DirectionTests tests;
    tests.count = state.constraintCount;
    for (int i = 1; i <= state.constraintCount; ++i) {
        const LineRecord &line = state.lines[At(i)];
        const auto k = At(i - 1);
        tests.a[k] = line.dirY;
        tests.b[k] = -line.dirX;
        tests.scale[k] = DirectionTolerance * (std::fabs(tests.a[k]) + std::fabs(tests.b[k]));
        tests.side[k] = state.constraints[At(i)].relation == RelationLessEqual ? 1 : -1;
    }
    return tests;
}

// Whether the direction d = (dx, dy) keeps every constraint: the region, if it holds a
// point, goes on for ever along d. Each test forgives 1e-9 of the sizes involved, so a
// direction along a constraint line counts as keeping it.
bool IsDirectionOfRegion(const DirectionTests &tests, Real dx, Real dy)
{
    const Real size = std::fabs(dx) + std::fabs(dy);
    for (std::size_t k = 0; k < At(tests.count); ++k) {
        const Real along = tests.a[k] * dx + tests.b[k] * dy;
        const Real epsilon = tests.scale[k] * size;
        if (tests.side[k] * along > epsilon)
            return false;
    }
    return true;
}

} // namespace

std::string VertexLetter(int k)
{
    return std::string(1, static_cast<char>(64 + k));
}

namespace {

// Room for the longest vertex line without marks.
constexpr std::size_t VertexTextCapacity = 3 * RealTextCapacity + 16;

// "A) (x,y)    Z= z" written at `out`; returns its end.
char *WriteVertexResultText(const ProblemState &state, int k, char *out)
{
    *out++ = static_cast<char>(64 + k);
    *out++ = ')';
    *out++ = ' ';
    *out++ = '(';
    out = WriteReal(state.vertices[At(k)].x, 3, out);
    *out++ = ',';
    out = WriteReal(state.vertices[At(k)].y, 3, out);
    *out++ = ')';
    for (const char c : {' ', ' ', ' ', ' ', 'Z', '=', ' '})
        *out++ = c;
    return WriteReal(state.zValues[At(k)], 3, out);
}

} // namespace

std::string VertexResultText(const ProblemState &state, int k)
{
    char text[VertexTextCapacity];
    return std::string(text, WriteVertexResultText(state, k, text));
}

void DecideOptimumExistence(ProblemState &state)
{
    state.hasMaximum = true;
    state.hasMinimum = true;
    if (!state.objectiveDefined || state.vertexCount == 0)
        return;
    const Real a = state.objective.coefA;
    const Real b = state.objective.coefB;
    // An unbounded region recedes along its edge rays, which lie along constraint lines,
    // or, when it is a half-plane or the whole plane, also along (A, B) or (-A, -B).
    struct Direction {
        Real dx;
        Real dy;
    };
    std::array<Direction, 2 * MaxConstraints + 2> directions;   // 0 .. count - 1 set
    std::size_t count = 0;
    directions[count++] = {a, b};
    directions[count++] = {-a, -b};
    for (int i = 1; i <= state.constraintCount; ++i) {
        const LineRecord &line = state.lines[At(i)];
        if (line.dirX == 0 && line.dirY == 0)
            continue;
        directions[count++] = {line.dirX, line.dirY};
        directions[count++] = {-line.dirX, -line.dirY};
    }
    const DirectionTests tests = MakeDirectionTests(state);
    for (std::size_t d = 0; d < count; ++d) {
        // Once Z is known to have neither, no direction can change that.
        if (!state.hasMaximum && !state.hasMinimum)
            break;
        const auto [dx, dy] = directions[d];
        if (!IsDirectionOfRegion(tests, dx, dy))
            continue;
        const Real change = a * dx + b * dy;
        const Real epsilon = DirectionTolerance * (std::fabs(a) + std::fabs(b)) * (std::fabs(dx) + std::fabs(dy));
        if (change > epsilon)
            state.hasMaximum = false;
        if (change < -epsilon)
            state.hasMinimum = false;
    }
}

bool ObjectiveGivesZValues(const ProblemState &state)
{
    for (int k = 1; k <= state.vertexCount; ++k) {
        const VertexRecord &v = state.vertices[At(k)];
        const Real z = state.objective.coefA * v.x + state.objective.coefB * v.y;
        if (z != state.zValues[At(k)])
            return false;
    }
    return true;
}

bool ResultsBelongToProblem(const ProblemState &state)
{
    if (state.solvedConstraintCount != state.constraintCount)
        return false;
    for (int i = 1; i <= state.constraintCount; ++i) {
        if (!(state.solvedConstraints[At(i)] == state.constraints[At(i)]))
            return false;
    }
    return ObjectiveGivesZValues(state);
}

namespace {

bool IsOptimalVertex(const ProblemState &state, const RegionTests &tests, int k)
{
    const Real z = state.zValues[At(k)];
    const Real x = state.vertices[At(k)].x;
    const Real a = state.objective.coefA;
    const Real b = state.objective.coefB;
    if (b == 0) {
        // Z = A x: the level line is vertical, so the probes go one unit up and down it.
        const Real y = state.vertices[At(k)].y;
        if (IsStrictlyInside(tests, VertexRecord{x, y + 1}))
            return false;
        return !IsStrictlyInside(tests, VertexRecord{x, y - 1});
    }
    const VertexRecord right{x + 1, (z - a * (x + 1)) / b};
    if (IsStrictlyInside(tests, right))
        return false;
    const VertexRecord left{x - 1, (z - a * (x - 1)) / b};
    return !IsStrictlyInside(tests, left);
}

} // namespace

bool IsOptimalVertex(const ProblemState &state, int k)
{
    return IsOptimalVertex(state, MakeRegionTests(state), k);
}

namespace {

std::vector<std::string> BuildResultLines(const ProblemState &state, const RegionTests &tests)
{
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(state.vertexCount) + 2);
    for (int k = 1; k <= state.vertexCount; ++k) {
        // With room for the marks, so that adding them does not move the text.
        constexpr std::size_t markRoom = 48;
        char text[VertexTextCapacity];
        const char *end = WriteVertexResultText(state, k, text);
        std::string &line = lines.emplace_back();
        line.reserve(static_cast<std::size_t>(end - text) + markRoom);
        line.append(text, static_cast<std::size_t>(end - text));
    }
    const auto item = [&lines](int k) -> std::string & { return lines[At(k - 1)]; };
    // The indices name a vertex of this search unless every Z lay beyond +-1e30, where
    // the tracking never starts; then there is nothing to mark.
    const auto isVertex = [&state](int k) { return k >= 1 && k <= state.vertexCount; };
    if (state.vertexCount > 1) {
        const int m = state.maxIndex;
        if (state.hasMaximum && isVertex(m) && IsOptimalVertex(state, tests, m))
            item(m) += CoreText(TextId::MaximumMark);
        if (state.hasMaximum && isVertex(m) && m < state.vertexCount && state.zValues[At(m + 1)] == state.maxZ)
            item(m + 1) += FillText(CoreText(TextId::SegmentMaximumMark), {VertexLetter(m), VertexLetter(m + 1)});
        if (state.hasMinimum && isVertex(state.minIndex) && IsOptimalVertex(state, tests, state.minIndex))
            item(state.minIndex) += CoreText(TextId::MinimumMark);
    } else if (state.vertexCount == 1) {
        // The only corner of a region is its optimum wherever one exists.
        if (state.hasMaximum)
            item(1) += CoreText(TextId::OnlyVertexMaximumMark);
        if (state.hasMinimum)
            item(1) += CoreText(TextId::OnlyVertexMinimumMark);
    }
    if (state.vertexCount > 0 && !state.hasMaximum)
        lines.push_back(CoreText(TextId::NoMaximumListText));
    if (state.vertexCount > 0 && !state.hasMinimum)
        lines.push_back(CoreText(TextId::NoMinimumListText));
    return lines;
}

} // namespace

std::vector<std::string> BuildResultLines(const ProblemState &state)
{
    return BuildResultLines(state, MakeRegionTests(state));
}

const char *SolveCaption(SolveStatus status)
{
    switch (status) {
    case SolveStatus::ObjectiveNotDefined:
    case SolveStatus::ObjectiveOutOfRange:
        return CoreText(TextId::ObjectiveNotDefinedCaption).c_str();
    case SolveStatus::NoRegion:
        return CoreText(TextId::NoRegionCaption).c_str();
    case SolveStatus::Solved:
        break;
    }
    return "";
}

const char *SolveText(SolveStatus status)
{
    switch (status) {
    case SolveStatus::ObjectiveNotDefined:
        return CoreText(TextId::ObjectiveNotDefinedText).c_str();
    case SolveStatus::ObjectiveOutOfRange:
        return CoreText(TextId::ObjectiveOutOfRangeText).c_str();
    case SolveStatus::NoRegion:
        return CoreText(TextId::NoRegionText).c_str();
    case SolveStatus::Solved:
        break;
    }
    return "";
}

SolveResult SolveProblem(ProblemState &state, PlotWindow &window, const std::string &aText,
                         const std::string &bText, bool showChecked)
{
    SolveResult result;
    state.objectiveDefined = ReadObjectiveTexts(state, aText, bText);
    if (!state.objectiveDefined) {
        result.status = SolveStatus::ObjectiveNotDefined;
        return result;
    }
    // A and B as large as 1E300 would give Z values and level lines of Inf.
    if (!IsTypedNumberInRange(state.objective.coefA) || !IsTypedNumberInRange(state.objective.coefB)) {
        state.objectiveDefined = false;
        result.status = SolveStatus::ObjectiveOutOfRange;
        return result;
    }
    RegionTests tests;
    FindVertices(state, window, tests);
    if (state.vertexCount == 0) {
        result.status = SolveStatus::NoRegion;
        return result;
    }
    result.lines = BuildResultLines(state, tests);
    state.showObjectiveLine = showChecked && state.objectiveDefined;
    return result;
}

} // namespace quorvel
