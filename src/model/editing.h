#pragma once
// The rules of building the constraint table and reading the objective, shared by the
// dialog and the command-line solver. Controls, focus and drawing are the dialog's.

#include "model/problem.h"

#include <string>

namespace quorvel {

// The message shown when a constraint is refused by the parser: this caption and the
// typed text.
// The English words; the program shows CoreText(TextId::<the same name>), in its language.
inline constexpr const char *IncorrectExpressionCaption = "Incorrect expression";
// The message shown when an eleventh constraint would be appended.
inline constexpr const char *TableFullCaption = "Too many constraints";
inline constexpr const char *TableFullText =
    "An exercise holds at most 10 constraints. Pick one to replace it, or eliminate one first.";

// Puts x >= 0 and y >= 0 into the table, as in every new exercise.
void LoadDefaultConstraints(ProblemState &state);

enum class StoreConstraintResult {
    Empty,       // nothing typed: nothing happens
    Refused,     // the parser found no usable coefficient
    TableFull,   // the table holds MaxConstraints and none is picked
    Appended,
    Replaced,
};

// Stores a typed constraint: replaces constraint `selected` (1-based) when it is not
// 0, otherwise appends. The table never grows past MaxConstraints.
StoreConstraintResult StoreConstraintText(ProblemState &state, const std::string &text, int selected);

// The same for a constraint a person typed: the text passes the gate of
// constraintgate.h first and the parser reads what the gate made of it. A refusal
// fills `reason` with the line that says what to change.
StoreConstraintResult StoreTypedConstraint(ProblemState &state, const std::string &typed, int selected,
                                           std::string &reason);

// The text of the "Incorrect expression" message: the typed text, then the reason.
std::string IncorrectExpressionText(const std::string &typed, const std::string &reason);

// Removes constraint `index` (1-based); later ones move up. Nothing for 0 or a
// position past the end.
void RemoveConstraint(ProblemState &state, int index);

// Reads A and B from the texts of their edit fields: A first; when A is not a number
// it reads as 0 and B is not read. True when both are numbers and not both 0.
bool ReadObjectiveTexts(ProblemState &state, const std::string &aText, const std::string &bText);

} // namespace quorvel
