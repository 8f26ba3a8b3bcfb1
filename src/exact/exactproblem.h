#pragma once
// The problem on hand in rationals: every constraint as the solver's line carries it,
// read from its canonical decimal text (coefficients to 3 significant digits,
// right-hand sides to 6, whole numbers as they are), and the objective from the
// shortest decimal text of A and B. The exact vertices are the crossings of the same
// pairs of lines that define the vertices of the search, in the search's order.

#include "exact/rational.h"
#include "model/problem.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// a x + b y <= c (lessEqual) or >= c.
struct ExactConstraint {
    Rational a;
    Rational b;
    Rational c;
    bool lessEqual = true;
};

struct ExactPoint {
    Rational x;
    Rational y;
    bool operator==(const ExactPoint &) const = default;
};

struct ExactObjective {
    Rational a;
    Rational b;
};

struct ExactProblem {
    // Entry i - 1 is constraint i; empty when some constraint holds a number that has
    // no decimal text (Inf or NaN from a damaged store).
    std::vector<ExactConstraint> constraints;
    std::optional<ExactObjective> objective;   // when A and B are defined
};

// The number the canonical text of `value` holds with `digits` significant digits.
std::optional<Rational> CanonicalRational(Real value, int digits);
std::optional<ExactConstraint> ExactConstraintOf(const ConstraintRecord &constraint);
ExactProblem MakeExactProblem(const ProblemState &state);

// A constraint as a x + b y <= c: an "at least" constraint has its signs turned.
struct HalfPlane {
    Rational a;
    Rational b;
    Rational c;
};
HalfPlane HalfPlaneOf(const ExactConstraint &constraint);

// Where the lines of two constraints cross; none when they are parallel or the same.
std::optional<ExactPoint> ExactCrossing(const ExactConstraint &first, const ExactConstraint &second);
bool Satisfies(const ExactConstraint &constraint, const ExactPoint &p);
bool SatisfiesAll(const std::vector<ExactConstraint> &constraints, const ExactPoint &p);
Rational ExactZ(const ExactObjective &objective, const ExactPoint &p);

// Vertex k of the last search as the crossing of its two source constraints; none
// when the rationals say those lines do not cross at one point.
std::optional<ExactPoint> ExactVertex(const ProblemState &state, const ExactProblem &exact, int k);

// The fraction of `value` in lowest terms, however long it is: "-1886533/24500", never
// a decimal form in its place. The second argument (the double shown without
// fractions) is not read.
std::string ExactNumberText(const Rational &value, Real decimal);

// The result list with each vertex's coordinates and Z as fractions in lowest terms:
// "A) (14/5,6/5)    Z= 54/5". `lines` is BuildResultLines(state); the marks and the
// closing lines stay as they are.
std::vector<std::string> FractionResultLines(const ProblemState &state, std::vector<std::string> lines);

} // namespace quorvel
