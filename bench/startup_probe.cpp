// The program's start-up as a whole process, for scripts/bench-processes.sh: the main
// dialog is built as the program builds it, in the current folder with its store,
// shown, and the process ends as soon as the events of showing it are handled.

#include "shell/maindialog.h"

#include <QApplication>
#include <QTimer>

int main()
{
    static char name[] = "quorvel";
    static char *arguments[] = {name, nullptr};
    int count = 1;
    QApplication application(count, arguments);
    quorvel::RegisterFontSubstitutes();
    quorvel::MainProgram program;
    quorvel::MainDialog dialog(program);
    dialog.show();
    QTimer::singleShot(0, &application, &QCoreApplication::quit);
    return application.exec();
}
