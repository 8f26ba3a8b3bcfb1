#include "shell/dispatch.h"

#include "model/problem.h"
#include "plot/viewport.h"
#include "shell/constraintcommands.h"
#include "shell/exchangecommands.h"
#include "shell/maindialog.h"
#include "shell/messages.h"
#include "shell/objectivetext.h"
#include "shell/storecommands.h"
#include "solver/optimum.h"
#include "tools/aboutdialog.h"
#include "tools/launcher.h"

#include <QApplication>
#include <QLineEdit>

namespace quorvel {

namespace {

constexpr int CodeSelectionChange = 1;
constexpr int CodeTextChanged = 768;

bool IsKeypadCommand(int id)
{
    return id >= 30 && id <= 46;
}

// Zoom draws the solution of the last Solve; results that no longer belong to the
// problem give way to its frame and lines.
void RedrawIfOutdated(MainProgram &program)
{
    if (program.state.solved && !ResultsAreCurrent(program))
        RedrawPlot(program);
}

} // namespace

void DispatchCommand(MainProgram &program, int id, int code)
{
    if (!program.dialog)
        return;
    // Commands of the Tools menu are claimed here, before the routing below.
    if (HandleToolsCommand(id, program.tools))
        return;

    switch (id) {
    case 1:   // Enter: accepts a constraint only from the constraint field
        if (program.dialog->focusWidget() == program.state.constraintEdit)
            AcceptConstraint(program);
        break;
    case 2:   // &Exit, Escape, the close box: unsaved work is offered a save first
        if (ConfirmLeavingExercise(program))
            program.dialog->done(0);
        break;
    case 3:
        AcceptConstraint(program);
        break;
    case 4:
        StartNewConstraint(program);
        break;
    case 5:
        if (program.problem.constraintCount >= 2) {
            SolveCommand(program);
            DrawObjectiveText(program);
        } else {
            ShowMessage(NotEnoughConstraintsCaption, NotEnoughConstraintsText);
        }
        break;
    case 6:
        EliminateConstraint(program);
        break;
    case 9:
        if (ConfirmLeavingExercise(program)) {
            NewExercise(program);
            RememberScreenAsSaved(program);
        }
        break;
    case 10:
        ConfirmAndDeleteExercise(program);
        break;
    case 11:
        Zoom(program.plotCanvas, program.problem, program.plotWindow, true);
        RedrawIfOutdated(program);
        break;
    case 12:
        WriteReport(program);
        break;
    case 17:
        Zoom(program.plotCanvas, program.problem, program.plotWindow, false);
        RedrawIfOutdated(program);
        break;
    case 100:
        if (code == CodeSelectionChange)
            PickConstraint(program);
        break;
    case 120:
    case 121:
        if (code == CodeTextChanged)
            ObjectiveChanged(program);
        break;
    case 201:
        if (code == CodeSelectionChange)
            PickExercise(program);
        break;
    case 301:
        SaveExerciseAsNewRecord(program);
        break;
    case 302:
        SaveExercise(program);
        break;
    case 997:
        ShowAbout("Linear programming", program.state.languageIndex, program.dialog);
        break;
    case 998:
        OpenDocument("Quorvel.pdf");
        break;
    default:
        if (IsKeypadCommand(id))
            InsertKeypadText(program, id);
        else
            DispatchExchangeCommand(program, id);
        break;
    }
}

} // namespace quorvel
