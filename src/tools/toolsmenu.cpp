#include "toolsmenu.h"

#include "format/qtextcodec.h"
#include "launcher.h"
#include "translation/translation.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QStandardPaths>
#include <QWidget>

namespace quorvel {

namespace {

std::size_t LanguageSlot(const ToolsState &tools)
{
    return tools.languageIndex >= 0 && tools.languageIndex <= 2 ? static_cast<std::size_t>(tools.languageIndex)
                                                                : 1;
}

unsigned CommandOf(const QAction *action)
{
    return action->data().toUInt();
}

void SetCommand(QAction *item, int id)
{
    item->setData(id);
    item->setProperty("commandId", id);
}

QMenuBar *DialogMenuBar(QWidget *dialog)
{
    if (auto *bar = dialog->findChild<QMenuBar *>(QString(), Qt::FindDirectChildrenOnly))
        return bar;
    auto *bar = new QMenuBar(dialog);
    if (dialog->layout())
        dialog->layout()->setMenuBar(bar);
    return bar;
}

} // namespace

void InstallToolsMenu(QWidget *dialog, ToolsState &tools, const std::function<void(int)> &sendCommand)
{
    const Language language = LanguageOfToolsIndex(tools.languageIndex);
    auto *menu = new QMenu(TranslateIn(language, "Tools", ToolsMenuTitle), dialog);
    SetCommand(menu->addAction(TranslateIn(language, "Tools", ToolsEditCaption)), ToolsEditCommand);
    SetCommand(menu->addSeparator(), 0);

    QMenuBar *bar = DialogMenuBar(dialog);
    const QList<QAction *> items = bar->actions();
    if (items.isEmpty())
        bar->addMenu(menu);
    else
        bar->insertMenu(items.last(), menu);
    tools.toolsMenu = menu;
    if (sendCommand) {
        QObject::connect(menu, &QMenu::triggered, menu,
                         [sendCommand](QAction *action) { sendCommand(static_cast<int>(CommandOf(action))); });
    }
    QObject::connect(menu, &QMenu::aboutToShow, menu, [&tools] {
        if (tools.toolsEditorStarted) {
            tools.toolsReloadPending = false;
            ReloadTools(tools);
        }
    });
    ReloadTools(tools);
    tools.toolsReloadPending = false;
}

void ReloadTools(ToolsState &tools)
{
    const std::optional<std::vector<ToolEntry>> loaded = LoadToolsFile(ToolsFileName);
    if (!loaded)
        return;
    tools.toolCount = static_cast<int>(loaded->size());
    std::copy(loaded->begin(), loaded->end(), tools.toolEntries.begin());
    RebuildToolItems(tools);
}

void RebuildToolItems(ToolsState &tools)
{
    if (!tools.toolsMenu)
        return;
    QList<QAction *> items = tools.toolsMenu->actions();
    while (!items.isEmpty() && CommandOf(items.last()) > 530) {
        QAction *item = items.takeLast();
        tools.toolsMenu->removeAction(item);
        delete item;
    }
    for (int i = 1; i <= tools.toolCount; ++i) {
        const ToolEntry &entry = tools.toolEntries[static_cast<std::size_t>(i - 1)];
        SetCommand(tools.toolsMenu->addAction(TextToQString(entry.caption)), 530 + i);
    }
}

QString ToolsEditorPath()
{
    const QString beside = QCoreApplication::applicationDirPath() + "/" + ToolsEditorProgram;
    if (QFileInfo(beside).isExecutable())
        return beside;
    return QStandardPaths::findExecutable(ToolsEditorProgram);
}

bool HandleToolsCommand(int id, ToolsState &tools)
{
    if (id == ToolsEditCommand) {
        tools.toolsReloadPending = true;
        tools.toolsEditorStarted = true;
        const QString editor = ToolsEditorPath();
        if (!editor.isEmpty())
            StartProgramFile(editor, {QString::fromUtf8(ToolsEditorLanguageCode[LanguageSlot(tools)])});
        return true;
    }
    if (id >= FirstToolCommand && id <= LastToolCommand) {
        // An id beyond the loaded entries cannot come from the menu; it runs nothing
        // rather than an entry left over from a longer list.
        const int index = id - 530;
        if (index <= tools.toolCount)
            RunToolEntry(tools.toolEntries[static_cast<std::size_t>(index - 1)]);
        return true;
    }
    return false;
}

void RunToolEntry(const ToolEntry &entry)
{
    CarryOutLaunch(PlanToolEntry(entry));
}

void ReloadToolsIfPending(ToolsState &tools)
{
    if (!tools.toolsReloadPending)
        return;
    tools.toolsReloadPending = false;
    ReloadTools(tools);
}

} // namespace quorvel
