#pragma once
// What the user does in the "Laying out" area of the main dialog: typing, accepting,
// picking and eliminating constraints, the keypad, the objective's A and B, the reset
// to a new exercise, and Solve. The rules of the table are the model's; these
// operations read and write the controls and redraw the plot.

#include "shell/ids.h"

#include <string>

namespace quorvel {

struct MainProgram;

void NewExercise(MainProgram &program);
void ClearExercise(MainProgram &program);
void RefillConstraintList(MainProgram &program);
void AcceptConstraint(MainProgram &program);
void StartNewConstraint(MainProgram &program);
void EliminateConstraint(MainProgram &program);
void PickConstraint(MainProgram &program);
void InsertKeypadText(MainProgram &program, ControlId key);
void ObjectiveChanged(MainProgram &program);
bool ReadObjective(MainProgram &program);
void EnableRecordButtons(MainProgram &program, bool enable);

// Solve with the texts of A and B and check box 50 "show". A failure shows its message
// and leaves the result list and the plot as they were.
void SolveCommand(MainProgram &program);

// Whether the result list and the plot show the results of the problem as it stands:
// Solve ran, no constraint was accepted or eliminated since, and A and B still give
// the Z values of the list.
bool ResultsAreCurrent(const MainProgram &program);

// The plot as the problem stands: the solution while the results are current, the
// frame and the constraint lines once they are not (no old region, letters or level
// lines), the empty plot before any Solve.
void RedrawPlot(MainProgram &program);

} // namespace quorvel
