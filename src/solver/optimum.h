#pragma once
// Solve: the objective is read, the vertices are found, and the result list is built
// with the marks of the maximum, an optimal segment and the minimum. A vertex is
// marked only when the level line of Z through it, probed one unit to each side, does
// not pass through the interior of the region, so the greatest Z of an unbounded
// region is normally left unmarked.

#include "model/problem.h"

#include <array>
#include <string>
#include <vector>

namespace quorvel {

inline constexpr const char *NotEnoughConstraintsCaption = " Case ?";
inline constexpr const char *NotEnoughConstraintsText = "Not enough constraints";
inline constexpr const char *ObjectiveNotDefinedCaption = "Objective function (Z) not defined";
inline constexpr const char *ObjectiveNotDefinedText = "A and B should be introduced";
inline constexpr const char *NoRegionCaption = "There is not region";
inline constexpr const char *NoRegionText = "N vertexes = 0";

inline constexpr const char *ResultListHeader = "  vertex   Z    maximum / minimum              ";

struct ProbeOffset {
    Real dx;
    Real dy;
};
inline constexpr std::array<ProbeOffset, 4> ProbeOffsets{{{1, 1}, {-1, 1}, {1, -1}, {-1, -1}}};

// "A" for vertex 1, "B" for 2, ...
std::string VertexLetter(int k);

// Vertex k with its Z as the result list and the report show it, without marks:
// "C) (4,3)    Z= 7".
std::string VertexResultText(const ProblemState &state, int k);

// Whether the level line of Z through vertex k stays out of the interior one unit to
// the left and to the right. Needs coefB != 0.
bool IsOptimalVertex(const ProblemState &state, int k);

// The lines of the result list for the vertices of the last search, marks included.
std::vector<std::string> BuildResultLines(const ProblemState &state);

enum class SolveStatus {
    Solved,
    ObjectiveNotDefined,   // A or B is not a number, or A * B == 0
    NoRegion,              // no feasible crossing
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
