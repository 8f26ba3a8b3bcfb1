#include "shell/storecommands.h"

#include "format/numberformat.h"
#include "plot/viewport.h"
#include "shell/constraintcommands.h"
#include "shell/controls.h"
#include "shell/maindialog.h"
#include "shell/messages.h"
#include "shell/objectivetext.h"
#include "store/report.h"
#include "store/statementfile.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <vector>

namespace quorvel {

namespace {

constexpr int TitleCombo = 201;
constexpr int CodeEdit = 15;
constexpr int StatementEdit = 140;

constexpr const char *TitleBeforePickProperty = "titleBeforePick";

// Remembers the title field as it was when the user starts to pick in combo box 201
// (a press, a key or the wheel on the combo or its list): picking changes the field
// before the command arrives, and a pick that fails puts the old title back. It also
// keeps the wheel from picking while the field does not have the focus.
class TitleSnapshot : public QObject {
public:
    explicit TitleSnapshot(QComboBox *combo) : QObject(combo), combo_(combo) {}

    bool eventFilter(QObject *, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Wheel:
            // A wheel turned over the title field while the user works elsewhere would
            // load another stored exercise over the one on screen: only a field the
            // user is in picks with the wheel.
            if (!combo_->hasFocus())
                return true;
            combo_->setProperty(TitleBeforePickProperty, combo_->currentText());
            break;
        case QEvent::MouseButtonPress:
        case QEvent::KeyPress:
            combo_->setProperty(TitleBeforePickProperty, combo_->currentText());
            break;
        default:
            break;
        }
        return false;
    }

private:
    QComboBox *combo_;
};

void Tell(const StoreResult &result)
{
    if (!result.caption.empty())
        ShowMessage(result.caption, result.text);
}

std::string StatementOnScreen(MainProgram &program)
{
    return ReadControlText(GetItem(program.dialog, StatementEdit), MaxStatementLength);
}

void ShowTitles(MainProgram &program, const std::vector<std::string> &titles)
{
    QWidget *dialog = program.dialog;
    ComboClear(dialog, TitleCombo);
    ComboSelect(dialog, TitleCombo, 0);
    for (const std::string &title : titles)
        ComboAdd(dialog, TitleCombo, title);
}

// Characters the statement holds as the program counts them: a line break is CR LF.
qsizetype StatementLength(const QString &text)
{
    return text.size() + text.count(QLatin1Char('\n'));
}

// Typing or pasting into the statement stops at MaxStatementLength: what goes past it
// is taken back from just before the caret, where it was put.
void KeepStatementWithinLimit(QPlainTextEdit *edit)
{
    const QString text = edit->toPlainText();
    qsizetype excess = StatementLength(text) - static_cast<qsizetype>(MaxStatementLength);
    if (excess <= 0)
        return;
    QTextCursor cursor = edit->textCursor();
    qsizetype end = cursor.position();
    if (end <= 0 || end > text.size())
        end = text.size();
    qsizetype start = end;
    while (excess > 0 && start > 0) {
        --start;
        excess -= text.at(start) == QLatin1Char('\n') ? 2 : 1;
    }
    cursor.setPosition(static_cast<int>(start));
    cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    edit->setTextCursor(cursor);
}

void LimitFields(MainProgram &program)
{
    if (auto *combo = qobject_cast<QComboBox *>(GetItem(program.dialog, TitleCombo))) {
        auto *snapshot = new TitleSnapshot(combo);
        combo->installEventFilter(snapshot);
        combo->view()->installEventFilter(snapshot);
        combo->view()->viewport()->installEventFilter(snapshot);
        if (QLineEdit *field = combo->lineEdit()) {
            field->setMaxLength(static_cast<int>(MaxTitleLength));
            field->installEventFilter(snapshot);
        }
    }
    if (auto *edit = qobject_cast<QPlainTextEdit *>(GetItem(program.dialog, StatementEdit)))
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [edit] { KeepStatementWithinLimit(edit); });
}

// The code and title that name the statement and report files of the exercise on
// screen; false (the user told) when the typed code is out of range.
bool FilesIdentity(MainProgram &program, ExerciseFilesIdentity &identity)
{
    const StoreResult result =
        IdentifyExerciseFiles(program.store, program.state.currentRecord, GetItemText(program.dialog, CodeEdit),
                              GetItemText(program.dialog, TitleCombo), identity);
    Tell(result);
    return result.ok;
}

} // namespace

void OpenStoreAtStart(MainProgram &program)
{
    const StoreResult opened = OpenStore(program.store);
    Tell(opened);
    if (opened.ok && program.store.recordCount > 0)
        FillTitleList(program);
    program.highestCode = program.store.highestCode;
    program.iconSaves.writeReport = [&program] { WriteReport(program); };
    program.iconSaves.confirmAndSaveExercise = [&program] { return ConfirmAndSaveExercise(program); };
    program.iconSaves.saveStatement = [&program] { SaveStatement(program); };
    LimitFields(program);
}

void FillTitleList(MainProgram &program)
{
    std::vector<std::string> titles;
    const StoreResult listed = FillTitleList(program.store, titles);
    if (listed.ok) {
        ShowTitles(program, titles);
        program.highestCode = program.store.highestCode;
    }
    Tell(listed);
}

void PickExercise(MainProgram &program)
{
    QWidget *dialog = program.dialog;
    DialogState &state = program.state;
    const std::uint16_t picked = ComboSelectedIndex(dialog, TitleCombo);
    StoreResult read = Failure({}, {});
    if (picked != 0) {
        // Read first: a record that cannot be read must not cost the exercise on screen.
        read = ReadExercise(program.store, picked);
        if (!read.ok && !read.caption.empty()) {
            const QVariant title = GetItem(dialog, TitleCombo)->property(TitleBeforePickProperty);
            ComboSelect(dialog, TitleCombo, state.currentRecord);
            if (title.isValid())
                SetItemText(dialog, TitleCombo, QStringToText(title.toString()));
            Tell(read);
            return;
        }
    }
    ClearExercise(program);
    state.currentRecord = picked;
    EnableRecordButtons(program, state.currentRecord > 0);
    HideItem(dialog, 14);
    if (read.ok)
        LoadSelectedExercise(program);
}

void LoadSelectedExercise(MainProgram &program)
{
    QWidget *dialog = program.dialog;
    const ExerciseStore &store = program.store;
    ApplyExercise(program.problem, store.recordBuffer);
    SetItemText(dialog, CodeEdit, IntToText(store.recordBuffer.code));
    RefillConstraintList(program);
    SetItemText(dialog, 120, FormatRealRounded(store.recordBuffer.objective.coefA, 6));
    SetItemText(dialog, 121, FormatRealRounded(store.recordBuffer.objective.coefB, 6));
    DrawObjectiveText(program);

    std::string statement;
    const StoreResult loaded =
        LoadStatement(FileBesides(store.fileName, StatementFileName(store.recordBuffer.code)), statement);
    if (loaded.ok)
        SetItemText(dialog, StatementEdit, statement);
    Tell(loaded);
    if (loaded.ok)
        DrawEmptyPlot(program.plotCanvas);
}

bool SaveExercise(MainProgram &program)
{
    QWidget *dialog = program.dialog;
    DialogState &state = program.state;
    ExerciseStore &store = program.store;
    state.exerciseTitle = GetItemText(dialog, TitleCombo);
    std::uint16_t code = 0;
    const StoreResult codeRead = ReadCodeText(GetItemText(dialog, CodeEdit), code);
    if (!codeRead.ok) {
        Tell(codeRead);
        return false;
    }
    store.currentCode = code;
    program.problem.objectiveDefined = ReadObjective(program);

    const std::uint16_t listed = store.recordCount;
    std::uint16_t n = state.currentRecord;
    const StoreResult written = WriteExercise(store, program.problem, state.exerciseTitle, n);
    if (!written.ok) {
        Tell(written);
        return false;
    }
    if (state.currentRecord != 0 && n == state.currentRecord)
        ComboReplace(dialog, TitleCombo, n, state.exerciseTitle);
    else if (state.currentRecord == 0 && n == listed + 1)
        ComboAdd(dialog, TitleCombo, state.exerciseTitle);
    else
        FillTitleList(program);   // the file was changed beside the program: list it afresh
    state.currentRecord = n;
    ComboSelect(dialog, TitleCombo, n);
    program.highestCode = store.highestCode;
    Tell(written);   // "Case saved"
    EnableRecordButtons(program, true);
    HideItem(dialog, 14);
    return true;
}

bool SaveExerciseAsNewRecord(MainProgram &program)
{
    const std::uint16_t previous = program.state.currentRecord;
    program.state.currentRecord = 0;
    if (SaveExercise(program))
        return true;
    program.state.currentRecord = previous;
    return false;
}

bool ConfirmAndSaveExercise(MainProgram &program)
{
    std::uint8_t answer = AnswerNo;
    if (program.state.currentRecord != 0)
        answer = AskYesNoCancel(SameRecordCaption, SameRecordText, StyleExclamation);
    if (answer == AnswerCancel)
        return false;
    if (answer == AnswerNo)
        return SaveExerciseAsNewRecord(program);
    return SaveExercise(program);
}

void ConfirmAndDeleteExercise(MainProgram &program)
{
    if (AskYesNo(ConfirmEliminationCaption, GetItemText(program.dialog, TitleCombo), StyleExclamation) == AnswerYes)
        DeleteExercise(program);
}

void DeleteExercise(MainProgram &program)
{
    QWidget *dialog = program.dialog;
    std::vector<std::string> titles;
    const StoreResult removed = DeleteExercise(program.store, program.state.currentRecord, titles);
    if (!removed.ok) {
        Tell(removed);
        return;
    }
    ShowTitles(program, titles);
    program.highestCode = program.store.highestCode;
    SetItemText(dialog, StatementEdit, "");
    EnableRecordButtons(program, false);
    ShowItem(dialog, 14);
    DrawEmptyPlot(program.plotCanvas);
    program.state.currentRecord = 0;
}

void SaveStatement(MainProgram &program)
{
    ExerciseFilesIdentity identity;
    if (!FilesIdentity(program, identity))
        return;
    Tell(SaveStatement(FileBesides(program.store.fileName, StatementFileName(identity.code)),
                       StatementOnScreen(program)));
}

void WriteReport(MainProgram &program)
{
    if (!program.state.solved)
        return;
    ExerciseFilesIdentity identity;
    if (!FilesIdentity(program, identity))
        return;
    Tell(WriteReport(FileBesides(program.store.fileName, ReportFileName(identity.code)), identity.title,
                     StatementOnScreen(program), program.problem));
}

} // namespace quorvel
