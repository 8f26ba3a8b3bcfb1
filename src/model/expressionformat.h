#pragma once
// The canonical text of constraints and of the objective, such as "2x+3y<=12". It is
// what list box 100 shows, what the exercise store keeps and what the solver parses
// again, so its precision (3 significant digits for coefficients, 6 for right-hand
// sides) is the precision of stored and solved constraints.

#include "model/problem.h"

#include <string>

namespace quorvel {

std::string FormatTerm(Real coefficient, const std::string &name);
std::string FormatSignedTerm(Real coefficient, const std::string &name);
std::string FormatLinear(Real a, Real b);
std::string FormatConstraint(const ConstraintRecord &constraint);

} // namespace quorvel
