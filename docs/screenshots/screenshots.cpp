// Takes the README's pictures from the program itself: the dialog after a Solve and
// the plot window with a level line of Z. It runs in a working folder that holds the
// starter collection (scripts/screenshots.sh prepares one), picks the first exercise
// as a user does with the keyboard, presses Solve and opens the plot window from the
// Exercises menu.
//
//   quorvel-screenshots DIALOG.png PLOT-WINDOW.png

#include "plot/plotviewwindow.h"
#include "shell/controls.h"
#include "shell/maindialog.h"
#include "translation/translation.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QTest>

#include <iostream>

namespace {

int Fail(const char *what)
{
    std::cerr << "quorvel-screenshots: " << what << '\n';
    return 1;
}

bool Save(QWidget *window, const char *file)
{
    QApplication::processEvents();
    return window->grab().save(QString::fromLocal8Bit(file), "PNG");
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3)
        return Fail("usage: quorvel-screenshots DIALOG.png PLOT-WINDOW.png");
    QApplication application(argc, argv);
    quorvel::InstallProgramLanguage(quorvel::Language::English);
    quorvel::RegisterFontSubstitutes();
    quorvel::MainProgram program;
    quorvel::MainDialog dialog(program);
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return Fail("the dialog did not show");

    // The first title of the store, picked with the Down key, then Solve.
    auto *titles = qobject_cast<QComboBox *>(quorvel::GetItem(&dialog, quorvel::ControlId::TitleCombo));
    if (!titles || titles->count() == 0)
        return Fail("no exercise store with titles in the current folder");
    titles->setFocus();
    QTest::keyClick(titles, Qt::Key_Down);
    QTest::mouseClick(qobject_cast<QAbstractButton *>(quorvel::GetItem(&dialog, quorvel::ControlId::SolveButton)),
                      Qt::LeftButton);
    auto *results = qobject_cast<QListWidget *>(quorvel::GetItem(&dialog, quorvel::ControlId::ResultList));
    if (!results || results->count() == 0)
        return Fail("Solve listed no vertex");
    if (!Save(&dialog, argv[1]))
        return Fail("the dialog's picture could not be written");

    // Exercises -> "Plot window", at a size for a page, with the level line moved up
    // by the arrow key, as a user explores the region, to the first vertex it meets
    // above Z = 0.
    auto *openPlot = dialog.findChild<QAction *>(QStringLiteral("openPlotWindow"));
    if (!openPlot)
        return Fail("no Plot window item in the Exercises menu");
    openPlot->trigger();
    quorvel::PlotViewWindow *plotWindow = nullptr;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<quorvel::PlotViewWindow *>(widget); window && window->isVisible())
            plotWindow = window;
    if (!plotWindow)
        return Fail("the plot window did not open");
    plotWindow->resize(760, 560);
    if (!QTest::qWaitForWindowExposed(plotWindow))
        return Fail("the plot window did not show");
    const auto atVertex = [plotWindow] {
        const QString level = plotWindow->InfoText();
        return level.contains(QStringLiteral(" at ")) && !level.startsWith(QStringLiteral("Z = 0 "));
    };
    for (int step = 0; step < 40 && !atVertex(); ++step)
        QTest::keyClick(plotWindow->Canvas(), Qt::Key_Up);
    if (!atVertex())
        return Fail("the level line met no vertex");
    if (!Save(plotWindow, argv[2]))
        return Fail("the plot window's picture could not be written");
    return 0;
}
