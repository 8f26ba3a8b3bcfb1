#include "solver/searchsteps.h"

#include "format/numberformat.h"
#include "language/coretexts.h"
#include "model/expressionformat.h"
#include "solver/geometry.h"
#include "solver/optimum.h"
#include "solver/vertexsearch.h"

#include <cmath>
#include <initializer_list>

namespace quorvel {

namespace {

// The caption of each SearchStepKind is the catalogue's text of the same place among
// the step texts, from StepParallel on; %1, %2, ... stand for the texts FillCaption puts
// in: constraints, points, letters and numbers.
static_assert(static_cast<int>(TextId::StepNoMinimum) - static_cast<int>(TextId::StepParallel)
              == static_cast<int>(SearchStepKind::NoMinimum));

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// The caption of `kind` with %1, %2, ... replaced by the texts in order.
std::string FillCaption(SearchStepKind kind, std::initializer_list<std::string> texts)
{
    const std::string &pattern =
        CoreText(static_cast<TextId>(static_cast<int>(TextId::StepParallel) + static_cast<int>(kind)));
    std::string caption;
    caption.reserve(pattern.size() + 40);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < texts.size())
                caption += texts.begin()[n];
            ++i;
            continue;
        }
        caption += c;
    }
    return caption;
}

std::string ConstraintText(const ProblemState &state, int k)
{
    return FormatConstraint(state.constraints[At(k)]);
}

std::string NumberText(Real value)
{
    return FormatReal(value, 3);
}

// A coordinate as a factor of a product: a negative one in brackets.
std::string FactorText(Real value)
{
    const std::string text = NumberText(value);
    return value < 0 ? "(" + text + ")" : text;
}

// The first constraint the point breaks, asked of each constraint alone with the
// test the search asks of all of them together.
int FirstBrokenConstraint(const ProblemState &state, const VertexRecord &p)
{
    ProblemState one;
    one.constraintCount = 1;
    for (int k = 1; k <= state.constraintCount; ++k) {
        one.constraints[1] = state.constraints[At(k)];
        one.lines[1] = state.lines[At(k)];
        if (!IsFeasible(one, p))
            return k;
    }
    return 0;
}

// The vertex found so far that IsKnownVertex took the point for.
int KnownVertexNumber(const ProblemState &state, const VertexRecord &p)
{
    for (int k = 1; k <= state.vertexCount; ++k) {
        ProblemState one;
        one.vertexCount = 1;
        one.vertices[1] = state.vertices[At(k)];
        if (IsKnownVertex(one, p))
            return k;
    }
    return 0;
}

// The points one unit to each side along the level line of Z through vertex k, where
// IsOptimalVertex probes the interior.
void SetProbes(const ProblemState &state, int k, SearchStep &step)
{
    const Real a = state.objective.coefA;
    const Real b = state.objective.coefB;
    const Real x = state.vertices[At(k)].x;
    const Real y = state.vertices[At(k)].y;
    const Real z = state.zValues[At(k)];
    if (b == 0) {
        step.probeBefore = {x, y - 1};
        step.probeAfter = {x, y + 1};
        return;
    }
    step.probeBefore = {x - 1, (z - a * (x - 1)) / b};
    step.probeAfter = {x + 1, (z - a * (x + 1)) / b};
}

class StepRecorder {
public:
    explicit StepRecorder(SearchSteps &out) : out_(out) {}

    SearchStep &Add(SearchStepKind kind, int first, int second, const VertexRecord &point)
    {
        SearchStep &step = out_.steps.emplace_back();
        step.kind = kind;
        step.first = first;
        step.second = second;
        step.point = point;
        step.chained = chained_;
        return step;
    }

    // A step about lettered vertex k of the ordered state.
    SearchStep &AddVertex(SearchStepKind kind, const ProblemState &ordered, int k)
    {
        const VertexSource &source = ordered.vertexSources[At(k)];
        SearchStep &step = Add(kind, source.firstConstraint, source.secondConstraint, ordered.vertices[At(k)]);
        step.vertex = k;
        step.z = ordered.zValues[At(k)];
        return step;
    }

    void SetChained(int count) { chained_ = count; }

private:
    SearchSteps &out_;
    int chained_ = 0;
};

void RecordPairs(ProblemState &s, StepRecorder &record)
{
    const RegionTests tests = MakeRegionTests(s);
    s.vertexCount = 0;
    for (int i = 1; i <= s.constraintCount; ++i) {
        for (int j = i + 1; j <= s.constraintCount; ++j) {
            const std::string first = ConstraintText(s, i);
            const std::string second = ConstraintText(s, j);
            VertexRecord p;
            if (!IntersectLines(s.lines[At(i)], s.lines[At(j)], p)) {
                record.Add(SearchStepKind::ParallelLines, i, j, {}).caption =
                    FillCaption(SearchStepKind::ParallelLines, {first, second});
                continue;
            }
            const std::string at = PointText(p, 3);
            if (!IsFeasible(tests, p)) {
                SearchStep &step = record.Add(SearchStepKind::CrossingOutside, i, j, p);
                step.broken = FirstBrokenConstraint(s, p);
                step.caption = FillCaption(step.kind, {first, second, at,
                                                       step.broken != 0 ? ConstraintText(s, step.broken) : "?"});
                continue;
            }
            if (IsKnownVertex(s, p)) {
                SearchStep &step = record.Add(SearchStepKind::CrossingKnown, i, j, p);
                step.found = KnownVertexNumber(s, p);
                step.caption = FillCaption(step.kind, {first, second, at, IntToText(step.found)});
                continue;
            }
            if (s.vertexCount >= MaxZValues) {
                record.Add(SearchStepKind::CrossingOverLimit, i, j, p).caption =
                    FillCaption(SearchStepKind::CrossingOverLimit, {first, second, at, IntToText(MaxZValues)});
                continue;
            }
            ++s.vertexCount;
            s.vertices[At(s.vertexCount)] = p;
            s.vertexSources[At(s.vertexCount)] = {static_cast<std::uint16_t>(i), static_cast<std::uint16_t>(j)};
            SearchStep &step = record.Add(SearchStepKind::CrossingKept, i, j, p);
            step.found = s.vertexCount;
            step.caption = FillCaption(step.kind, {first, second, at, IntToText(step.found)});
        }
    }
}

// The number in the order found of the vertex now at position k: the pair of lines
// that defines a vertex is one of a kind, since every pair is crossed once.
int FoundNumber(const ProblemState &found, const VertexSource &source)
{
    for (int k = 1; k <= found.vertexCount; ++k) {
        const VertexSource &s = found.vertexSources[At(k)];
        if (s.firstConstraint == source.firstConstraint && s.secondConstraint == source.secondConstraint)
            return k;
    }
    return 0;
}

std::string VertexLabel(const ProblemState &ordered, int k)
{
    return PointText(ordered.vertices[At(k)], 3);
}

void RecordChain(const ProblemState &found, const ProblemState &ordered, bool endFirst, StepRecorder &record)
{
    const int n = ordered.vertexCount;
    const RegionTests tests = MakeRegionTests(ordered);
    for (int k = 1; k <= n; ++k) {
        record.SetChained(k);
        const std::string letter = VertexLetter(k);
        const std::string point = VertexLabel(ordered, k);
        if (k == 1) {
            const SearchStepKind kind = endFirst ? SearchStepKind::ChainStartEnd : SearchStepKind::ChainStartFirst;
            SearchStep &step = record.AddVertex(kind, ordered, k);
            step.found = FoundNumber(found, ordered.vertexSources[At(k)]);
            step.caption = FillCaption(kind, {letter, point});
            continue;
        }
        // The walk takes a neighbour (the midpoint not strictly inside) when one is left.
        const VertexRecord &p = ordered.vertices[At(k - 1)];
        const VertexRecord &q = ordered.vertices[At(k)];
        const bool neighbour = !IsStrictlyInside(tests, Midpoint(p, q));
        const SearchStepKind kind = neighbour ? SearchStepKind::ChainNext : SearchStepKind::ChainNextNoNeighbour;
        SearchStep &step = record.AddVertex(kind, ordered, k);
        step.found = FoundNumber(found, ordered.vertexSources[At(k)]);
        step.previous = k - 1;
        step.caption = FillCaption(kind, {letter, point, VertexLetter(k - 1)});
    }
    const SearchStepKind end = ordered.regionClosed ? SearchStepKind::ChainClosed : SearchStepKind::ChainOpen;
    SearchStep &step = record.AddVertex(end, ordered, n);
    step.caption = FillCaption(end, {VertexLetter(n)});
}

void RecordZValues(const ProblemState &ordered, StepRecorder &record)
{
    const Real a = ordered.objective.coefA;
    const Real b = ordered.objective.coefB;
    for (int k = 1; k <= ordered.vertexCount; ++k) {
        SearchStep &step = record.AddVertex(SearchStepKind::ZValue, ordered, k);
        const VertexRecord &v = ordered.vertices[At(k)];
        const std::string sum = FormatReal(a, 6) + "*" + FactorText(v.x) + " + " + FormatReal(b, 6) + "*" + FactorText(v.y);
        step.caption = FillCaption(step.kind, {VertexLetter(k), PointText(v, 3), sum, NumberText(step.z)});
    }
}

// The marks as BuildResultLines gives them, each with its reason.
void RecordMarks(const ProblemState &ordered, StepRecorder &record)
{
    const int n = ordered.vertexCount;
    const std::string level = FormatLinear(ordered.objective.coefA, ordered.objective.coefB);
    const auto isVertex = [n](int k) { return k >= 1 && k <= n; };
    const auto mark = [&](SearchStepKind kind, int k) {
        SearchStep &step = record.AddVertex(kind, ordered, k);
        SetProbes(ordered, k, step);
        step.caption = FillCaption(kind, {VertexLetter(k), NumberText(step.z), level});
        return &step;
    };
    if (n > 1) {
        const int m = ordered.maxIndex;
        if (ordered.hasMaximum && isVertex(m)) {
            mark(IsOptimalVertex(ordered, m) ? SearchStepKind::Maximum : SearchStepKind::MaximumNotMarked, m);
            if (m < n && ordered.zValues[At(m + 1)] == ordered.maxZ) {
                SearchStep &step = record.AddVertex(SearchStepKind::MaximumSegment, ordered, m + 1);
                step.previous = m;
                step.caption = FillCaption(step.kind, {VertexLetter(m + 1), NumberText(step.z), VertexLetter(m)});
            }
        }
        const int l = ordered.minIndex;
        if (ordered.hasMinimum && isVertex(l))
            mark(IsOptimalVertex(ordered, l) ? SearchStepKind::Minimum : SearchStepKind::MinimumNotMarked, l);
    } else if (n == 1) {
        if (ordered.hasMaximum)
            mark(SearchStepKind::OnlyVertexMaximum, 1);
        if (ordered.hasMinimum)
            mark(SearchStepKind::OnlyVertexMinimum, 1);
    }
    if (!ordered.hasMaximum)
        record.Add(SearchStepKind::NoMaximum, 0, 0, {}).caption = FillCaption(SearchStepKind::NoMaximum, {});
    if (!ordered.hasMinimum)
        record.Add(SearchStepKind::NoMinimum, 0, 0, {}).caption = FillCaption(SearchStepKind::NoMinimum, {});
}

} // namespace

SearchSteps ReplaySearch(const ProblemState &state)
{
    SearchSteps out;
    ProblemState found = state;
    RebuildLines(found);
    StepRecorder record(out);
    RecordPairs(found, record);
    if (found.vertexCount == 0) {
        record.Add(SearchStepKind::NoVertex, 0, 0, {}).caption = FillCaption(SearchStepKind::NoVertex, {});
        return out;
    }

    // The ordering as the search does it, Z and the window included; the window is
    // thrown away.
    ProblemState ordered = found;
    ordered.maxZ = -1e30;
    ordered.minZ = 1e30;
    PlotWindow window;
    OrderVertices(ordered, window);
    // OrderVertices puts an end of an open chain first, and then calls the region open.
    const bool endFirst = !ordered.regionClosed;
    if (ordered.vertexCount < 3)
        ordered.regionClosed = false;
    DecideOptimumExistence(ordered);

    RecordChain(found, ordered, endFirst, record);
    if (ordered.objectiveDefined) {
        RecordZValues(ordered, record);
        RecordMarks(ordered, record);
    }
    for (int k = 1; k <= ordered.vertexCount; ++k) {
        out.vertices.push_back(ordered.vertices[At(k)]);
        out.zValues.push_back(ordered.zValues[At(k)]);
    }
    out.regionClosed = ordered.regionClosed;
    return out;
}

} // namespace quorvel
