#include "store/report.h"

#include "files/filewriter.h"
#include "format/numberformat.h"
#include "language/coretexts.h"
#include "model/expressionformat.h"
#include "solver/geometry.h"
#include "solver/optimum.h"
#include "store/statementfile.h"

namespace quorvel {

namespace {

constexpr const char *LineEnd = "\r\n";

std::size_t At(int index)
{
    return static_cast<std::size_t>(index);
}

// "Max: C) (4,3);   Z = 7", or for an optimum along the edge between two vertices
// "Max: segmentB - C;   Z = 12" ("mín: segmentB-C" for the minimum); the words in the
// program's language ("Máx: segmentoB - C" in Spanish).
std::string OptimumLine(const ProblemState &state, bool maximum)
{
    if (maximum ? !state.hasMaximum : !state.hasMinimum)
        return CoreText(maximum ? TextId::NoMaximumReportText : TextId::NoMinimumReportText);
    std::string line = CoreText(maximum ? TextId::ReportMaximumHead : TextId::ReportMinimumHead);
    const int m = maximum ? state.maxIndex : state.minIndex;
    const int second = maximum ? state.maxSecond : state.minSecond;
    if (m < 1 || m > state.vertexCount)
        return line;   // every Z lay beyond +-1e30: no vertex was marked
    if (second >= 1 && second <= state.vertexCount)
        line += CoreText(TextId::ReportSegment) + VertexLetter(m) + (maximum ? " - " : "-") + VertexLetter(second);
    else
        line += VertexLetter(m) + ") " + PointText(state.vertices[At(m)], 3);
    return line + ";   Z = " + FormatReal(state.zValues[At(m)], 3);
}

} // namespace

std::vector<std::string> ReportOptimumLines(const ProblemState &state)
{
    if (state.parallelRegion) {
        // The list's own lines: the first says there is no vertex.
        std::vector<std::string> lines = BuildResultLines(state);
        lines.erase(lines.begin());
        return lines;
    }
    return {OptimumLine(state, true), OptimumLine(state, false)};
}

std::string BuildReportText(const std::string &title, const std::string &statementText, const ProblemState &state)
{
    std::string out = title + LineEnd + LineEnd;
    WriteStatementText(out, statementText);
    out += std::string(LineEnd) + CoreText(TextId::ReportConstraintsHeading) + LineEnd + LineEnd;
    for (int i = 1; i <= state.constraintCount; ++i)
        out += FormatConstraint(state.constraints[At(i)]) + LineEnd;
    out += std::string(LineEnd) + CoreText(TextId::ReportObjectiveHeading)
           + FormatLinear(state.objective.coefA, state.objective.coefB) + LineEnd;
    out += std::string(LineEnd) + CoreText(TextId::ReportVerticesHeading) + LineEnd + LineEnd;
    for (int k = 1; k <= state.vertexCount; ++k)
        out += VertexResultText(state, k) + LineEnd;
    if (state.parallelRegion) {
        const std::vector<std::string> lines = BuildResultLines(state);
        out += lines.front() + LineEnd;
        for (std::size_t i = 1; i < lines.size(); ++i)
            out += LineEnd + lines[i] + LineEnd;
        return out;
    }
    out += LineEnd + OptimumLine(state, true) + LineEnd;
    out += LineEnd + OptimumLine(state, false) + LineEnd;
    return out;
}

StoreResult WriteReport(const std::string &path, const std::string &title, const std::string &statementText,
                        const ProblemState &state, bool createFolder)
{
    if (!ResultsBelongToProblem(state))
        return Failure(CoreText(TextId::ReportNotSavedCaption), CoreText(TextId::ProblemChangedText));
    std::string reason;
    if (!WriteWholeFile(path, BuildReportText(title, statementText, state), createFolder, reason))
        return Failure(CoreText(TextId::ReportNotSavedCaption), FileProblemText(path, reason));
    return Success(CoreText(TextId::ReportSavedCaption), std::string(10, ' ') + DisplayFileName(path) + std::string(12, ' '));
}

} // namespace quorvel
