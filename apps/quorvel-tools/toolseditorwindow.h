#pragma once
// The tools editor's window: the entries of "Tools.rel" in the current folder, each
// with its menu text, program or document, folder and note.

#include "tools/toolsfile.h"

#include <QWidget>

#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace quorvel {

struct ToolsEditorTexts;

class ToolsEditorWindow : public QWidget {
public:
    explicit ToolsEditorWindow(int languageIndex, QWidget *parent = nullptr);

    // Saves the list to "Tools.rel"; false (after telling the user) when it was not saved.
    bool Save();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void RefillList(int position);
    void ShowEntry(int position);
    void FieldEdited();
    void AddEntry();
    void DeleteEntry();
    void MoveEntry(int step);
    void BrowseTarget();
    void RefreshButtons();
    int CurrentPosition() const;

    const ToolsEditorTexts &texts;
    std::vector<ToolEntry> entries;
    bool modified = false;
    bool showing = false;

    QListWidget *list;
    QLineEdit *captionEdit;
    QLineEdit *targetEdit;
    QLineEdit *folderEdit;
    QLineEdit *noteEdit;
    QPushButton *addButton;
    QPushButton *deleteButton;
    QPushButton *upButton;
    QPushButton *downButton;
    QPushButton *browseButton;
    QLabel *status;
};

} // namespace quorvel
