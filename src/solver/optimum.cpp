#include "solver/optimum.h"

#include "format/numberformat.h"
#include "language/coretexts.h"
#include "model/constraintgate.h"
#include "model/editing.h"
#include "model/expressionformat.h"
#include "solver/geometry.h"
#include "solver/vertexsearch.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <utility>

namespace quorvel {

namespace {

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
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
    // A closed chain of three or more vertices, each beside two others, bounds the region.
    if (state.regionClosed && state.vertexCount >= 3)
        return;
    const ExactObjectiveRow objective = MakeExactObjective(state.objective);
    if (!objective.valid)
        return;
    const int count = state.constraintCount;
    // A direction d belongs to the region (which goes on for ever along it from any of
    // its points) when no constraint's a dx + b dy is positive. An unbounded region
    // recedes along its edge rays, which lie along constraint lines, or, when it is a
    // half-plane or a band, also along (A, B) or (-A, -B); Z grows along d when
    // A dx + B dy > 0.
    const auto judge = [&state](int change) {
        if (change > 0)
            state.hasMaximum = false;
        if (change < 0)
            state.hasMinimum = false;
    };
    for (const int sense : {1, -1}) {
        bool inside = true;
        for (int k = 1; k <= count && inside; ++k)
            inside = SignAlongObjective(state.rows[At(k)], objective, sense) <= 0;
        if (inside)
            judge(sense);
    }
    for (int i = 1; i <= count; ++i) {
        for (const int sense : {1, -1}) {
            // Once Z is known to have neither, no direction can change that.
            if (!state.hasMaximum && !state.hasMinimum)
                return;
            const ExactRow &line = state.rows[At(i)];
            bool inside = true;
            for (int k = 1; k <= count && inside; ++k)
                inside = k == i || SignAlongLine(state.rows[At(k)], line, sense) <= 0;
            if (inside)
                judge(ObjectiveAlongLine(objective, line, sense));
        }
    }
}

bool ObjectiveGivesZValues(const ProblemState &state)
{
    // The Z values were worked out with zObjective; with the same A and B, to the last
    // bit, they are those of the objective on hand.
    const auto same = [](Real a, Real b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); };
    if (same(state.zObjective.coefA, state.objective.coefA) && same(state.zObjective.coefB, state.objective.coefB))
        return true;
    for (int k = 1; k <= state.vertexCount; ++k) {
        const VertexRecord &v = state.vertices[At(k)];
        const Real z = state.objective.coefA * v.x + state.objective.coefB * v.y;
        if (z != state.zValues[At(k)])
            return false;
    }
    return state.vertexCount > 0 || !state.parallelRegion;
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

bool IsOptimalVertex(const ProblemState &state, int k)
{
    if (k < 1 || k > state.vertexCount)
        return false;
    if (state.vertexCount == 1)
        return state.hasMaximum || state.hasMinimum;
    return (state.hasMaximum && (k == state.maxIndex || k == state.maxSecond))
           || (state.hasMinimum && (k == state.minIndex || k == state.minSecond));
}

std::string ParallelLineText(const ProblemState &state, int constraint)
{
    // The constraint's canonical text with its relation written "=".
    std::string text = FormatConstraint(state.constraints[At(constraint)]);
    const std::size_t at = text.find_first_of("<>");
    if (at != std::string::npos && at + 1 < text.size() && text[at + 1] == '=')
        text.erase(at, 1);
    return text;
}

std::vector<std::string> BuildResultLines(const ProblemState &state)
{
    std::vector<std::string> lines;
    if (state.parallelRegion) {
        lines.push_back(CoreText(TextId::ParallelRegionText));
        if (state.hasMaximum && state.maxLine != 0)
            lines.push_back(FillText(CoreText(TextId::ParallelMaximumText),
                                     {FormatReal(state.maxZ, 3), ParallelLineText(state, state.maxLine)}));
        else
            lines.push_back(CoreText(TextId::NoMaximumListText));
        if (state.hasMinimum && state.minLine != 0)
            lines.push_back(FillText(CoreText(TextId::ParallelMinimumText),
                                     {FormatReal(state.minZ, 3), ParallelLineText(state, state.minLine)}));
        else
            lines.push_back(CoreText(TextId::NoMinimumListText));
        return lines;
    }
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
        // The optimum at one vertex, or along the edge between two (first and second):
        // the second end names the segment.
        const auto mark = [&](bool exists, int first, int second, TextId one, TextId segment) {
            if (!exists || !isVertex(first))
                return;
            item(first) += CoreText(one);
            if (isVertex(second))
                item(second) += FillText(CoreText(segment), {VertexLetter(first), VertexLetter(second)});
        };
        mark(state.hasMaximum, state.maxIndex, state.maxSecond, TextId::MaximumMark, TextId::SegmentMaximumMark);
        mark(state.hasMinimum, state.minIndex, state.minSecond, TextId::MinimumMark, TextId::SegmentMinimumMark);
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
    FindVertices(state, window);
    if (state.vertexCount == 0 && !state.parallelRegion) {
        result.status = SolveStatus::NoRegion;
        return result;
    }
    result.lines = BuildResultLines(state);
    state.showObjectiveLine = showChecked && state.objectiveDefined;
    return result;
}

} // namespace quorvel
