#pragma once
// The tools editor's handling of the entry list, kept apart from its window so that
// what it saves can be checked without a display. Its texts come in Catalan, English
// and Spanish from the program's catalogues and follow the language argument the
// editor is started with, which is the language the program runs in.

#include "toolsfile.h"

#include <string>
#include <vector>

namespace quorvel {

// "Cat" 0, "Engl" 1, "Esp" 2 (case is ignored); anything else is English.
int LanguageIndexFromCode(const std::string &code);

// The editor's texts in one language, UTF-8.
struct ToolsEditorTexts {
    const char *windowTitle;
    const char *entriesLabel;
    const char *captionLabel;
    const char *targetLabel;
    const char *folderLabel;
    const char *noteLabel;
    const char *targetHint;
    const char *addButton;
    const char *deleteButton;
    const char *upButton;
    const char *downButton;
    const char *browseButton;
    const char *saveButton;
    const char *closeButton;
    const char *newEntryCaption;
    const char *chooseFileTitle;
    const char *savedStatus;
    const char *listFullText;       // the list already holds the most entries
    const char *incompleteText;     // %1: the entry's position
    const char *saveFailedText;     // %1: the reason
    const char *unsavedQuestion;    // on closing with changes
};

const ToolsEditorTexts &EditorTexts(int languageIndex);

// Adds a new entry behind `position` (1-based; 0 puts it first) and returns its
// position, or 0 when the list is full.
int AddToolEntry(std::vector<ToolEntry> &entries, int position, const std::string &caption);
// Removes entry `position`; false when there is none.
bool DeleteToolEntry(std::vector<ToolEntry> &entries, int position);
// Swaps entry `position` with its neighbour above (-1) or below (+1); false when that
// neighbour does not exist.
bool MoveToolEntry(std::vector<ToolEntry> &entries, int position, int step);

// Sets the target and the folder of an entry from a chosen file: the file's name
// becomes the target (in double quotes when it holds a blank) and its folder the
// folder, left empty when it is the current folder. Paths are UTF-8 as the file
// system gives them; the entry receives Windows-1252.
void SetTargetFromFile(ToolEntry &entry, const std::string &path, const std::string &currentFolder);

} // namespace quorvel
