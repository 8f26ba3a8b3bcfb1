#include "model/editing.h"

#include "format/numberread.h"
#include "language/coretexts.h"
#include "model/constraintgate.h"
#include "model/parser.h"

#include <algorithm>
#include <array>

namespace quorvel {

namespace {

// The constraint at `index` with its line, kept so that Solve need not work it out.
void StoreWithLine(ProblemState &state, std::size_t index, const ConstraintRecord &record, const LineRecord &line)
{
    state.constraints[index] = record;
    // Member by member: copied whole, the record just written would be read back in
    // pieces of another size, which the processor has to wait for.
    LineRecord &kept = state.lines[index];
    kept.baseX = line.baseX;
    kept.baseY = line.baseY;
    kept.dirX = line.dirX;
    kept.dirY = line.dirY;
    kept.constant = line.constant;
    state.lineSources[index] = record;
    state.lineSourceKnown[index] = true;
}

} // namespace

void LoadDefaultConstraints(ProblemState &state)
{
    static const std::array<LineRecord, 2> lines = [] {
        std::array<LineRecord, 2> derived;
        CanonicalLine(DefaultConstraintX, derived[0]);
        CanonicalLine(DefaultConstraintY, derived[1]);
        return derived;
    }();
    state.constraintCount = 2;
    StoreWithLine(state, 1, DefaultConstraintX, lines[0]);
    StoreWithLine(state, 2, DefaultConstraintY, lines[1]);
}

namespace {

StoreConstraintResult StoreConstraintRecord(ProblemState &state, const ConstraintRecord &record, int selected)
{
    if (selected >= 1 && selected <= state.constraintCount) {
        state.constraints[static_cast<std::size_t>(selected)] = record;
        return StoreConstraintResult::Replaced;
    }
    if (state.constraintCount >= MaxConstraints)
        return StoreConstraintResult::TableFull;
    ++state.constraintCount;
    state.constraints[static_cast<std::size_t>(state.constraintCount)] = record;
    return StoreConstraintResult::Appended;
}

} // namespace

StoreConstraintResult StoreConstraintText(ProblemState &state, const std::string &text, int selected)
{
    if (text.empty())
        return StoreConstraintResult::Empty;
    ConstraintRecord record;
    if (!ParseConstraintText(text, record))
        return StoreConstraintResult::Refused;
    return StoreConstraintRecord(state, record, selected);
}

StoreConstraintResult StoreTypedConstraint(ProblemState &state, const std::string &typed, int selected,
                                           std::string &reason)
{
    reason.clear();
    if (typed.empty())
        return StoreConstraintResult::Empty;
    const GateResult gate = ReadTypedConstraint(typed);
    if (!gate.accepted) {
        reason = gate.reason;
        return StoreConstraintResult::Refused;
    }
    // The gate has read the numbers of its text as the parser would, every digit of it:
    // a typed text is never cut, however long (the parser's cut is for stored texts).
    ConstraintRecord record;
    LineRecord line;
    bool lineIsCanonical = false;
    const bool parsed = ConstraintFromCoefficients(gate.coefX, gate.coefY, gate.rhs, gate.relation, record, line,
                                                   lineIsCanonical);
    if (!parsed) {
        reason = CoreText(TextId::NoCoefficientReason);
        return StoreConstraintResult::Refused;
    }
    const StoreConstraintResult stored = StoreConstraintRecord(state, record, selected);
    // The line of the constraint came with it: Solve finds it kept and need not work it
    // out again.
    if (lineIsCanonical && stored != StoreConstraintResult::TableFull) {
        const int index = stored == StoreConstraintResult::Replaced ? selected : state.constraintCount;
        StoreWithLine(state, static_cast<std::size_t>(index), record, line);
    }
    return stored;
}

std::string IncorrectExpressionText(const std::string &typed, const std::string &reason)
{
    return reason.empty() ? typed : typed + "\n" + reason;
}

void RemoveConstraint(ProblemState &state, int index)
{
    if (index < 1 || index > state.constraintCount)
        return;
    --state.constraintCount;
    for (int i = index; i <= state.constraintCount; ++i)
        state.constraints[static_cast<std::size_t>(i)] = state.constraints[static_cast<std::size_t>(i + 1)];
}

bool ReadObjectiveTexts(ProblemState &state, const std::string &aText, const std::string &bText)
{
    // People who write a decimal comma type A and B with it: "2,5" is 2.5.
    const auto withPoint = [](std::string text) {
        std::replace(text.begin(), text.end(), ',', '.');
        return text;
    };
    // An empty field reads as 0 without an error, yet holds no number.
    const auto blank = [](const std::string &text) { return text.find_first_not_of(' ') == std::string::npos; };
    bool error = false;
    state.objective.coefA = ReadRealText(withPoint(aText), error);
    if (error)
        return false;
    state.objective.coefB = ReadRealText(withPoint(bText), error);
    if (error)
        return false;
    if (blank(aText) || blank(bText))
        return false;
    // One of them may be 0 (Z = 30x has vertical level lines), not both.
    return state.objective.coefA != 0 || state.objective.coefB != 0;
}

} // namespace quorvel
