// The tools editor: maintains "Tools.rel" in the current folder. Its one argument is
// the language of its texts: "Cat", "Engl" or "Esp" (English when absent or unknown).

#include "toolseditorwindow.h"

#include "tools/toolsedit.h"
#include "translation/translation.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const int language = quorvel::LanguageIndexFromCode(arguments.size() > 1 ? arguments.at(1).toStdString() : "");
    // Qt's own texts (the file dialog, the buttons of the questions) in the same language.
    quorvel::InstallProgramLanguage(quorvel::LanguageOfToolsIndex(language));
    quorvel::ToolsEditorWindow window(language);
    window.show();
    return app.exec();
}
