#include "toolseditorwindow.h"

#include "format/qtextcodec.h"
#include "shell/messages.h"
#include "tools/toolsedit.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel {

namespace {

QString Ui(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// The editor's messages and questions go through the program's message routines, as
// the dialog's do: a test answers them, and the texts reach the boxes as Windows-1252.
std::string BoxText(const QString &text)
{
    return QStringToText(text);
}

QLineEdit *NewField(QWidget *parent, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(static_cast<int>(MaxToolLine));
    return edit;
}

QPushButton *NewButton(QWidget *parent, const char *name, const char *text)
{
    auto *button = new QPushButton(Ui(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    return button;
}

} // namespace

ToolsEditorWindow::ToolsEditorWindow(int languageIndex, QWidget *parent)
    : QWidget(parent), texts(EditorTexts(languageIndex))
{
    setWindowTitle(Ui(texts.windowTitle));
    if (auto loaded = LoadToolsFile(ToolsFileName))
        entries = std::move(*loaded);

    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("entries"));
    captionEdit = NewField(this, "caption");
    targetEdit = NewField(this, "target");
    folderEdit = NewField(this, "folder");
    noteEdit = NewField(this, "note");
    addButton = NewButton(this, "add", texts.addButton);
    deleteButton = NewButton(this, "delete", texts.deleteButton);
    upButton = NewButton(this, "up", texts.upButton);
    downButton = NewButton(this, "down", texts.downButton);
    browseButton = NewButton(this, "browse", texts.browseButton);
    QPushButton *saveButton = NewButton(this, "save", texts.saveButton);
    QPushButton *closeButton = NewButton(this, "close", texts.closeButton);
    status = new QLabel(this);
    status->setObjectName(QStringLiteral("status"));

    auto *listButtons = new QHBoxLayout;
    for (QPushButton *button : {addButton, deleteButton, upButton, downButton})
        listButtons->addWidget(button);
    auto *left = new QVBoxLayout;
    left->addWidget(new QLabel(Ui(texts.entriesLabel), this));
    left->addWidget(list, 1);
    left->addLayout(listButtons);

    auto *targetRow = new QHBoxLayout;
    targetRow->addWidget(targetEdit, 1);
    targetRow->addWidget(browseButton);
    auto *hint = new QLabel(Ui(texts.targetHint), this);
    hint->setWordWrap(true);
    auto *form = new QFormLayout;
    form->addRow(Ui(texts.captionLabel), captionEdit);
    form->addRow(Ui(texts.targetLabel), targetRow);
    form->addRow(QString(), hint);
    form->addRow(Ui(texts.folderLabel), folderEdit);
    form->addRow(Ui(texts.noteLabel), noteEdit);
    auto *fileLabel = new QLabel(QDir::current().absoluteFilePath(QString::fromLatin1(ToolsFileName)), this);
    fileLabel->setTextFormat(Qt::PlainText);
    auto *right = new QVBoxLayout;
    right->addLayout(form);
    right->addStretch(1);
    right->addWidget(fileLabel);

    auto *top = new QHBoxLayout;
    top->addLayout(left, 2);
    top->addLayout(right, 3);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(status, 1);
    bottom->addWidget(saveButton);
    bottom->addWidget(closeButton);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top, 1);
    layout->addLayout(bottom);

    connect(list, &QListWidget::currentRowChanged, this, [this](int row) { ShowEntry(row + 1); });
    for (QLineEdit *edit : {captionEdit, targetEdit, folderEdit, noteEdit})
        connect(edit, &QLineEdit::textEdited, this, [this] { FieldEdited(); });
    connect(addButton, &QPushButton::clicked, this, [this] { AddEntry(); });
    connect(deleteButton, &QPushButton::clicked, this, [this] { DeleteEntry(); });
    connect(upButton, &QPushButton::clicked, this, [this] { MoveEntry(-1); });
    connect(downButton, &QPushButton::clicked, this, [this] { MoveEntry(+1); });
    connect(browseButton, &QPushButton::clicked, this, [this] { BrowseTarget(); });
    connect(saveButton, &QPushButton::clicked, this, [this] { Save(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    RefillList(entries.empty() ? 0 : 1);
    resize(760, 420);
}

int ToolsEditorWindow::CurrentPosition() const
{
    return list->currentRow() + 1;
}

void ToolsEditorWindow::RefillList(int position)
{
    showing = true;
    list->clear();
    for (const ToolEntry &entry : entries)
        list->addItem(TextToQString(entry.caption));
    showing = false;
    list->setCurrentRow(position - 1);
    ShowEntry(position);
}

void ToolsEditorWindow::ShowEntry(int position)
{
    const bool valid = position >= 1 && static_cast<std::size_t>(position) <= entries.size();
    static const ToolEntry none;
    const ToolEntry &entry = valid ? entries[static_cast<std::size_t>(position - 1)] : none;
    showing = true;
    captionEdit->setText(TextToQString(entry.caption));
    targetEdit->setText(TextToQString(entry.target));
    folderEdit->setText(TextToQString(entry.folder));
    noteEdit->setText(TextToQString(entry.note));
    showing = false;
    for (QWidget *field : {static_cast<QWidget *>(captionEdit), static_cast<QWidget *>(targetEdit),
                           static_cast<QWidget *>(folderEdit), static_cast<QWidget *>(noteEdit),
                           static_cast<QWidget *>(browseButton)})
        field->setEnabled(valid);
    RefreshButtons();
}

void ToolsEditorWindow::FieldEdited()
{
    const int position = CurrentPosition();
    if (showing || position < 1)
        return;
    ToolEntry &entry = entries[static_cast<std::size_t>(position - 1)];
    entry.caption = QStringToText(captionEdit->text());
    entry.target = QStringToText(targetEdit->text());
    entry.folder = QStringToText(folderEdit->text());
    entry.note = QStringToText(noteEdit->text());
    list->item(position - 1)->setText(TextToQString(entry.caption));
    modified = true;
    status->clear();
}

void ToolsEditorWindow::AddEntry()
{
    const int position = AddToolEntry(entries, CurrentPosition(), QStringToText(Ui(texts.newEntryCaption)));
    if (position == 0) {
        ShowMessage(BoxText(Ui(texts.windowTitle)), BoxText(Ui(texts.listFullText)));
        return;
    }
    modified = true;
    RefillList(position);
    captionEdit->setFocus();
    captionEdit->selectAll();
}

void ToolsEditorWindow::DeleteEntry()
{
    const int position = CurrentPosition();
    if (!DeleteToolEntry(entries, position))
        return;
    modified = true;
    RefillList(std::min(position, static_cast<int>(entries.size())));
}

void ToolsEditorWindow::MoveEntry(int step)
{
    const int position = CurrentPosition();
    if (!MoveToolEntry(entries, position, step))
        return;
    modified = true;
    RefillList(position + step);
}

void ToolsEditorWindow::BrowseTarget()
{
    const int position = CurrentPosition();
    if (position < 1)
        return;
    const QString path = QFileDialog::getOpenFileName(this, Ui(texts.chooseFileTitle), QDir::currentPath());
    if (path.isEmpty())
        return;
    ToolEntry &entry = entries[static_cast<std::size_t>(position - 1)];
    SetTargetFromFile(entry, path.toStdString(), QDir::currentPath().toStdString());
    modified = true;
    ShowEntry(position);
}

void ToolsEditorWindow::RefreshButtons()
{
    const int position = CurrentPosition();
    const int count = static_cast<int>(entries.size());
    addButton->setEnabled(count < MaxToolEntries);
    deleteButton->setEnabled(position >= 1);
    upButton->setEnabled(position > 1);
    downButton->setEnabled(position >= 1 && position < count);
}

bool ToolsEditorWindow::Save()
{
    if (const int bad = FirstIncompleteToolEntry(entries); bad != 0) {
        ShowMessage(BoxText(Ui(texts.windowTitle)), BoxText(Ui(texts.incompleteText).arg(bad)));
        list->setCurrentRow(bad - 1);
        return false;
    }
    const std::string error = SaveToolsFile(entries, ToolsFileName);
    if (!error.empty()) {
        ShowMessage(BoxText(Ui(texts.windowTitle)),
                    BoxText(Ui(texts.saveFailedText).arg(QString::fromStdString(error))));
        return false;
    }
    modified = false;
    status->setText(Ui(texts.savedStatus));
    return true;
}

void ToolsEditorWindow::closeEvent(QCloseEvent *event)
{
    if (modified) {
        const std::uint8_t answer =
            AskYesNoCancel(BoxText(Ui(texts.windowTitle)), BoxText(Ui(texts.unsavedQuestion)), 0);
        if (answer == AnswerCancel || (answer == AnswerYes && !Save())) {
            event->ignore();
            return;
        }
    }
    event->accept();
}

} // namespace quorvel
