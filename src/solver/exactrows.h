#pragma once
// Exact decisions of the search. Every constraint is held as whole numbers a, b, c with
// a x + b y <= c: the numbers of its canonical text (coefficients to 3 significant
// digits, right-hand side to 6, whole numbers as they are) scaled by one power of ten,
// and negated for "at least". A crossing of two lines is then Cramer's quotients of
// whole numbers, and whether it keeps a third constraint is the sign of a 3 x 3
// determinant.
//
// The signs are found the way robust geometry kernels find them: first in doubles with
// a proven bound on their error, which decides almost every case; only a value within
// its bound of 0 is worked out exactly, in 128-bit integers while the numbers are small
// enough (every |value| of the rows below 2^40), else with GMP. The answers are the
// exact ones whichever way they were found; only the time differs.

#include "model/problem.h"

#include <gmpxx.h>

#include <array>
#include <cmath>
#include <cstdint>

namespace quorvel {

// m * 10^e.
struct Decimal {
    std::int64_t mantissa = 0;
    int exponent = 0;
};

// The number the canonical text of `value` holds with `digits` significant digits:
// whole values below 1E18 as they are, others rounded as FormatReal writes them. False
// for Inf and NaN.
bool CanonicalDecimal(Real value, int digits, Decimal &out);
// The shortest decimal text that reads back as `value` (0.1 for the double nearest 0.1),
// as the objective's A and B are taken. False for Inf and NaN.
bool ShortestDecimal(Real value, Decimal &out);

// Builds row.a .. row.slack from the constraint (see ExactRow). A constraint holding a
// number that is not finite gives a row with `valid` false.
void MakeExactRow(const ConstraintRecord &constraint, ExactRow &row);

// The objective Z = A x + B y as whole numbers: Z = (a x + b y) * 10^exponent.
struct ExactObjectiveRow {
    bool valid = false;
    bool large = false;   // |a| or |b| above 2^40: exact work with GMP
    std::int64_t a = 0;
    std::int64_t b = 0;
    int exponent = 0;
    Decimal decimalA;
    Decimal decimalB;
};
ExactObjectiveRow MakeExactObjective(const Objective &objective);

using Wide = __int128;

// Where the lines of two rows cross, for the search. The exact crossing is
// (dx / d, dy / d), held in `d`, `dx`, `dy` unless a row is large (`wide` false).
// When both rows are small enough for exact products in doubles (`homogeneous`), the
// same three numbers are held as doubles and the point is not worked out until it is
// asked for (CrossingPoint): most crossings are refused by a quick test made on them
// as they are. Otherwise `point` is the crossing rounded to the nearest doubles when
// `nearest`, else within three units in the last place.
// Only the fields the flags name are set (the search makes many and keeps few).
struct Crossing {
    bool nearest = true;
    bool homogeneous = false;
    bool wide = false;   // d, dx, dy hold the exact determinants
    VertexRecord point;
    Real hd;
    Real hdx;
    Real hdy;
    Wide d;
    Wide dx;
    Wide dy;
};

// The crossing's point: the nearest doubles for a homogeneous crossing.
inline VertexRecord CrossingPoint(const Crossing &crossing)
{
    if (crossing.homogeneous)
        return {crossing.hdx / crossing.hd, crossing.hdy / crossing.hd};
    return crossing.point;
}

// False when the lines are parallel or the same (exactly).
bool CrossRows(const ExactRow &first, const ExactRow &second, Crossing &out);

// The exact sign of a x + b y - c of `row` at the crossing of `first` and `second`
// (which must cross, as `crossing` says): -1 inside, 0 on the line, +1 outside. The
// quick test in doubles is made first; exact work follows only when it cannot tell.
int SideOfCrossing(const ExactRow &row, const ExactRow &first, const ExactRow &second, const Crossing &crossing);
// The quick test alone: -1 or +1 when certain, 0 when exact work is needed. `bound` is
// CrossingErrorBound(crossing.point).
inline int QuickSide(const ExactRow &row, const VertexRecord &p, Real bound)
{
    const Real g = row.na * p.x + row.nb * p.y - row.nc;
    const Real limit = bound + row.slack;
    if (g < -limit)
        return -1;
    if (g > limit)
        return 1;
    return 0;
}
// The part of the quick test's error bound that belongs to the point.
Real CrossingErrorBound(const VertexRecord &p);
// A crossing as the quick tests take it: (x, y, w) with w > 0 and the crossing at
// (x / w, y / w), so that a row's test is na x + nb y - nc w, certain beyond
// bound + slack w. A homogeneous crossing is (dx, dy, d) times the sign of d, exact; any
// other is its point with w = 1.
struct QuickPoint {
    Real x = 0;
    Real y = 0;
    Real w = 1;
    Real bound = 0;
};
QuickPoint QuickPointOf(const Crossing &crossing);

inline int QuickSide(const ExactRow &row, const QuickPoint &p)
{
    const Real g = row.na * p.x + row.nb * p.y - row.nc * p.w;
    const Real limit = p.bound + row.slack * p.w;
    if (g < -limit)
        return -1;
    if (g > limit)
        return 1;
    return 0;
}
// The exact sign, without the quick test.
int ExactSideOfCrossing(const ExactRow &row, const ExactRow &first, const ExactRow &second, const Crossing &crossing);

// The nearest double of Z at the crossing.
Real ZAtCrossing(const ExactObjectiveRow &objective, const ExactRow &first, const ExactRow &second,
                 const Crossing &crossing);
// The sign of Z(first crossing) - Z(second crossing), exactly.
int CompareZ(const ExactObjectiveRow &objective, const ExactRow &r1, const ExactRow &r2, const Crossing &c1,
             const ExactRow &s1, const ExactRow &s2, const Crossing &c2);

// The sign of a1 b2 - a2 b1 of two rows (0 when their lines are parallel), exactly.
int SignOfCross(const ExactRow &first, const ExactRow &second);
// The sign of a dx + b dy of `row` along the direction of the line of `line` ((-b, a) of
// that row, times `sense` = +1 or -1), exactly.
int SignAlongLine(const ExactRow &row, const ExactRow &line, int sense);
// The sign of a A + b B of `row` along (A, B) of the objective times `sense`, exactly.
int SignAlongObjective(const ExactRow &row, const ExactObjectiveRow &objective, int sense);
// The sign of A dx + B dy along the line of `line` times `sense`, exactly.
int ObjectiveAlongLine(const ExactObjectiveRow &objective, const ExactRow &line, int sense);

// The objective's A and B over the common power of ten, as GMP integers.
std::array<mpz_class, 2> ObjectiveIntegers(const ExactObjectiveRow &objective);
void ObjectiveIntegers(const ExactObjectiveRow &objective, mpz_class &a, mpz_class &b);
// The nearest double of Z on the line of `row`, for an objective whose level lines are
// parallel to it.
Real ZAlongRow(const ExactObjectiveRow &objective, const ExactRow &row);

// Whole numbers of a row as GMP integers (for the rows too large for 64 bits and for
// the checks that want them).
std::array<mpz_class, 3> RowIntegers(const ExactRow &row);
mpz_class WideInteger(Wide value);
// The double nearest to num / den (den != 0), ties to even.
Real NearestDouble(const mpz_class &num, const mpz_class &den);

} // namespace quorvel
