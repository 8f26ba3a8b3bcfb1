#pragma once
// Solve: the objective is read, the vertices are found, and the result list is built
// with the marks of the maximum and the minimum, at one vertex or along an edge. A
// vertex is marked when Z has a maximum (a minimum) at all, which is decided exactly
// from the directions in which the region goes on for ever, and its exact Z is that
// optimum.

#include "model/problem.h"

#include <string>
#include <vector>

namespace quorvel {

// The English words; the program shows CoreText(TextId::<the same name>), in its language.
inline constexpr const char *NotEnoughConstraintsCaption = " Case ?";
inline constexpr const char *NotEnoughConstraintsText = "Not enough constraints";
inline constexpr const char *ObjectiveNotDefinedCaption = "Objective function (Z) not defined";
inline constexpr const char *ObjectiveNotDefinedText = "A and B should be introduced";
inline constexpr const char *ObjectiveOutOfRangeText =
    "A and B must each be 0 or at least 1E-15 and below 1E15 in size.";
inline constexpr const char *NoRegionCaption = "There is not region";
inline constexpr const char *NoRegionText = "N vertexes = 0";

inline constexpr const char *ResultListHeader = "  vertex   Z    maximum / minimum              ";

// The last lines of the result list (and the report's optimum lines) when Z has no
// greatest or no smallest value on the region.
inline constexpr const char *NoMaximumListText = "Max.: none, Z grows without bound";
inline constexpr const char *NoMinimumListText = "Min.: none, Z decreases without bound";
inline constexpr const char *NoMaximumReportText = "Max: none, Z grows without bound";
inline constexpr const char *NoMinimumReportText = "m\xEDn: none, Z decreases without bound";

// Sets hasMaximum and hasMinimum for the vertices of the last search: Z has no maximum
// when the region goes on for ever in a direction along which Z grows (the directions
// tested are both ways along every constraint line, (A, B) and (-A, -B)), and no
// minimum when it goes on for ever in a direction along which Z falls. Both stay true
// without an objective or a vertex.
void DecideOptimumExistence(ProblemState &state);

// Whether Z = A x + B y with the objective of `state` gives exactly the Z value of
// every vertex, i.e. A and B are still those of the last Solve.
bool ObjectiveGivesZValues(const ProblemState &state);

// Whether the vertices and Z values on hand belong to the problem as it stands: the
// constraints are those of the last search that found vertices and the objective
// gives their Z values. Results that do not are no longer shown or reported as current.
bool ResultsBelongToProblem(const ProblemState &state);

// "A" for vertex 1, "B" for 2, ...
std::string VertexLetter(int k);

// Vertex k with its Z as the result list and the report show it, without marks:
// "C) (4,3)    Z= 7".
std::string VertexResultText(const ProblemState &state, int k);

// Whether vertex k is optimal: Z has a maximum (minimum) and k is one of the vertices
// that reach it. The only vertex of a region is optimal wherever an optimum exists.
bool IsOptimalVertex(const ProblemState &state, int k);

// The canonical text of a constraint with its relation written "=" ("y=3" for y<=3):
// the line a parallel region's optimum runs along.
std::string ParallelLineText(const ProblemState &state, int constraint);

// The lines of the result list for the vertices of the last search, marks included. A
// maximum or minimum that does not exist is marked nowhere; a last line says so. A
// region without vertex gives a line that says so and one for each optimum.
std::vector<std::string> BuildResultLines(const ProblemState &state);

enum class SolveStatus {
    Solved,
    ObjectiveNotDefined,   // A or B is not a number, or both are 0
    ObjectiveOutOfRange,   // A or B is too large or too small for the arithmetic of Solve
    NoRegion,              // no point keeps every constraint
};

struct SolveResult {
    SolveStatus status = SolveStatus::Solved;
    std::vector<std::string> lines;   // the result list, when solved
};

// Caption and text of the message a failed Solve shows.
const char *SolveCaption(SolveStatus status);
const char *SolveText(SolveStatus status);

// The computing part of Solve: reads A and B from the texts of their fields, searches
// the vertices and builds the result list. On success showObjectiveLine follows
// `showChecked` (and the objective). On failure the previous result list is the
// caller's to keep; the tables hold the failed search.
SolveResult SolveProblem(ProblemState &state, PlotWindow &window, const std::string &aText,
                         const std::string &bText, bool showChecked);

} // namespace quorvel
