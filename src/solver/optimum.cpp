#include "solver/optimum.h"

#include "format/numberformat.h"
#include "model/editing.h"
#include "solver/geometry.h"
#include "solver/vertexsearch.h"

namespace quorvel {

namespace {

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// Whether Z grows away from the only vertex, probed one unit along the line of its
// first constraint, to one side and then to the other.
bool SingleVertexIsMinimum(const ProblemState &state)
{
    const VertexRecord &v = state.vertices[1];
    const LineRecord &line = state.lines[state.vertexSources[1].firstConstraint];
    VertexRecord q;
    for (const ProbeOffset &offset : ProbeOffsets) {
        if (line.dirX == 0)
            q = {v.x, v.y + offset.dy};
        else if (line.dirY == 0)
            q = {v.x + offset.dx, v.y};
        else
            q = {v.x + offset.dx, LineYAt(line, v.x + offset.dx)};
        if (IsFeasible(state, q))
            break;
    }
    const Real zq = state.objective.coefA * q.x + state.objective.coefB * q.y;
    return zq > state.zValues[1];
}

} // namespace

std::string VertexLetter(int k)
{
    return std::string(1, static_cast<char>(64 + k));
}

std::string VertexResultText(const ProblemState &state, int k)
{
    return VertexLetter(k) + ") " + PointText(state.vertices[At(k)], 3) + "    Z= " + FormatReal(state.zValues[At(k)], 3);
}

bool IsOptimalVertex(const ProblemState &state, int k)
{
    const Real z = state.zValues[At(k)];
    const Real x = state.vertices[At(k)].x;
    const Real a = state.objective.coefA;
    const Real b = state.objective.coefB;
    const VertexRecord right{x + 1, (z - a * (x + 1)) / b};
    if (IsStrictlyInside(state, right))
        return false;
    const VertexRecord left{x - 1, (z - a * (x - 1)) / b};
    return !IsStrictlyInside(state, left);
}

std::vector<std::string> BuildResultLines(const ProblemState &state)
{
    std::vector<std::string> lines;
    for (int k = 1; k <= state.vertexCount; ++k)
        lines.push_back(VertexResultText(state, k));
    const auto item = [&lines](int k) -> std::string & { return lines[At(k - 1)]; };
    // The indices name a vertex of this search unless every Z lay beyond +-1e30, where
    // the tracking never starts; then there is nothing to mark.
    const auto isVertex = [&state](int k) { return k >= 1 && k <= state.vertexCount; };
    if (state.vertexCount > 1) {
        const int m = state.maxIndex;
        if (isVertex(m) && IsOptimalVertex(state, m))
            item(m) += "  <- Max.";
        if (isVertex(m) && m < state.vertexCount && state.zValues[At(m + 1)] == state.maxZ)
            item(m + 1) += "  <- Max. (Segment" + VertexLetter(m) + " - " + VertexLetter(m + 1) + ")";
        if (isVertex(state.minIndex) && IsOptimalVertex(state, state.minIndex))
            item(state.minIndex) += "  <- Min.";
    } else if (state.vertexCount == 1 && IsOptimalVertex(state, 1)) {
        item(1) += SingleVertexIsMinimum(state) ? "  <- Min" : "  <- Max";
    }
    return lines;
}

const char *SolveCaption(SolveStatus status)
{
    switch (status) {
    case SolveStatus::ObjectiveNotDefined:
        return ObjectiveNotDefinedCaption;
    case SolveStatus::NoRegion:
        return NoRegionCaption;
    case SolveStatus::Solved:
        break;
    }
    return "";
}

const char *SolveText(SolveStatus status)
{
    switch (status) {
    case SolveStatus::ObjectiveNotDefined:
        return ObjectiveNotDefinedText;
    case SolveStatus::NoRegion:
        return NoRegionText;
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
    FindVertices(state, window);
    if (state.vertexCount == 0) {
        result.status = SolveStatus::NoRegion;
        return result;
    }
    result.lines = BuildResultLines(state);
    state.showObjectiveLine = showChecked && state.objectiveDefined;
    return result;
}

} // namespace quorvel
