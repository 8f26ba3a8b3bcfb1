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
    ProblemState state;
    LoadDefaultConstraints(state);
    ParseLineText("y=0", state.xAxisLine);
    ParseLineText("x=0", state.yAxisLine);
    return state;
}

} // namespace quorvel
