#pragma once
// Whole-number points of the region: the best of them for the maximum and the minimum
// of Z, and the points to draw in a window. Everything is exact: the bounds of each
// column x = k are rationals, the points whole numbers; the LP optimum is never rounded.

#include "exact/exactproblem.h"
#include "model/problem.h"

#include <string>
#include <vector>

namespace quorvel {

struct IntegerPoint {
    mpz_class x;
    mpz_class y;
};

enum class IntegerOptimumKind {
    Found,        // points holds the best points (all of them, up to MaxListedPoints)
    Unbounded,    // the region holds whole-number points along which Z grows (falls) for ever
    NoPoint,      // the region holds no whole-number point
    NotSearched,  // too many columns to search, or the problem has no exact form
};

struct IntegerOptimum {
    IntegerOptimumKind kind = IntegerOptimumKind::NotSearched;
    std::vector<IntegerPoint> points;
    Rational z;
    bool morePoints = false;   // more best points than listed
};

inline constexpr std::size_t MaxListedPoints = 4;
// Widest set of columns searched for the best points.
inline constexpr long MaxSearchedColumns = 2'000'000;

// The best whole-number points for the greatest (maximum true) or smallest Z of the
// problem of the last Solve. Needs the objective.
IntegerOptimum FindIntegerOptimum(const ProblemState &state, bool maximum);

// The lines listed after the result list: "Integer max: (3,6)    Z= 210",
// "Integer max: none, Z grows without bound", "Integer points: none in the region".
std::vector<std::string> IntegerResultLines(const ProblemState &state);

// The whole-number points of the region inside the window, column by column; none
// (and tooMany set) when there are more than `limit`.
std::vector<VertexRecord> LatticePointsInWindow(const ProblemState &state, const PlotWindow &window,
                                                std::size_t limit, bool &tooMany);

inline constexpr std::size_t MaxDrawnLatticePoints = 20000;
// The English words; the program shows CoreText(TextId::<the same name>), in its language.
inline constexpr const char *TooManyLatticePointsText = "More than 20000 integer points: none drawn";

} // namespace quorvel
