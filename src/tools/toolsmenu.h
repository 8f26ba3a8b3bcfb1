#pragma once
// The Tools popup of the main dialog: "Tools edition" starts the tools editor, and the
// user's own entries from "Tools.rel" start programs or open documents. After the
// editor was started the entries are read again at the next repaint of the dialog, so
// the menu follows the edits without a restart.

#include "toolsfile.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>

class QMenu;
class QWidget;

namespace quorvel {

inline constexpr int ToolsEditCommand = 501;
inline constexpr int FirstToolCommand = 531; // entry i has command 530 + i
inline constexpr int LastToolCommand = FirstToolCommand + MaxToolEntries - 1;

// The popup's texts, in the language of the state's language index (0 Catalan,
// 1 English, 2 Spanish) from the catalogues.
inline constexpr const char *ToolsMenuTitle = QT_TRANSLATE_NOOP("Tools", "&Tools");
inline constexpr const char *ToolsEditCaption = QT_TRANSLATE_NOOP("Tools", "Tools edition");
// The argument that tells the tools editor its language, by language index.
inline constexpr std::array<const char *, 3> ToolsEditorLanguageCode = {"Cat", "Engl", "Esp"};

// The file name of the tools editor, found beside the running program.
inline constexpr const char *ToolsEditorProgram = "quorvel-tools";

// The Tools part of the main dialog's state; the program holds one.
struct ToolsState {
    QMenu *toolsMenu = nullptr;
    int toolCount = 0;
    std::array<ToolEntry, MaxToolEntries> toolEntries{};
    bool toolsReloadPending = false;
    // Once the editor was started, the popup also reads the entries again each time
    // it opens: a desktop that keeps window contents does not repaint the dialog when
    // the editor closes, and the user may save in the editor after the next repaint.
    bool toolsEditorStarted = false;
    int languageIndex = 1;
};

// Inserts the Tools popup before the last item of the dialog's menu bar (a menu bar is
// made when the dialog has none) and loads the entries. Choosing an item of the popup
// calls sendCommand with the item's command id, when sendCommand is given. Items carry
// their command id as data and as the property "commandId". `tools` must outlive the
// dialog.
void InstallToolsMenu(QWidget *dialog, ToolsState &tools,
                      const std::function<void(int)> &sendCommand = {});

// Reads "Tools.rel" again; when it cannot be opened the entries and items stay.
void ReloadTools(ToolsState &tools);
// Replaces the entry items (command ids above 530) by the loaded entries.
void RebuildToolItems(ToolsState &tools);

// Runs commands 501 and 531..594 and returns true for them; false for any other id.
bool HandleToolsCommand(int id, ToolsState &tools);
void RunToolEntry(const ToolEntry &entry);

// Where the tools editor is started from: beside the running program, else on the
// search path.
QString ToolsEditorPath();

// For the main dialog's repaint: reads the entries again when the editor was started
// since the last reading.
void ReloadToolsIfPending(ToolsState &tools);

} // namespace quorvel
