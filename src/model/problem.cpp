#include "model/problem.h"

#include "model/editing.h"
#include "model/parser.h"

namespace quorvel {

const char *RelationText(std::uint8_t relation)
{
    return relation == RelationLessEqual ? "<=" : ">=";
}

const ConstraintRecord DefaultConstraintX{1, 0, RelationGreaterEqual, 0};
const ConstraintRecord DefaultConstraintY{0, 1, RelationGreaterEqual, 0};

ProblemState NewProblemState()
{
    // The axis lines are the same in every problem: read once.
    static const LineRecord xAxis = [] {
        LineRecord line;
        ParseLineText("y=0", line);
        return line;
    }();
    static const LineRecord yAxis = [] {
        LineRecord line;
        ParseLineText("x=0", line);
        return line;
    }();
    ProblemState state;
    LoadDefaultConstraints(state);
    state.xAxisLine = xAxis;
    state.yAxisLine = yAxis;
    return state;
}

} // namespace quorvel
