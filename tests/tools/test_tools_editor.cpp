// The tools editor's window as the user saves "Tools.rel" with it: with the n-th
// operation of the file writer failing as on a full disk, for each n until the save
// gets through, the editor says why through the program's message routines (nothing
// waits for a person), the old file keeps its bytes (or no file appears), no temporary
// file stays, and the list on screen is still there to be saved.

#include "toolseditorwindow.h"

#include "files/filewriter.h"
#include "format/qtextcodec.h"
#include "shell/messages.h"
#include "tools/toolsedit.h"
#include "tools/toolsfile.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <memory>
#include <vector>

using namespace quorvel;

namespace {

QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Temporaries()
{
    QStringList left;
    for (const QString &name : QDir().entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (IsTemporaryName(name.toStdString()))
            left << name;
    }
    return left;
}

} // namespace

class TestToolsEditor : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void saveFailingAtEveryOperation_data();
    void saveFailingAtEveryOperation();

private:
    std::unique_ptr<QTemporaryDir> folder;
    QString oldFolder;
    std::vector<MessageRequest> shown;
};

void TestToolsEditor::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    oldFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(folder->path()));
    shown.clear();
    SetMessageAnswerer([this](const MessageRequest &request) {
        shown.push_back(request);
        return AnswerOk;
    });
}

void TestToolsEditor::cleanup()
{
    InjectWriteFault(0, 0);
    SetMessageAnswerer({});
    QDir::setCurrent(oldFolder);
    folder.reset();
}

void TestToolsEditor::saveFailingAtEveryOperation_data()
{
    QTest::addColumn<bool>("oldThere");
    QTest::newRow("over an old Tools.rel") << true;
    QTest::newRow("no Tools.rel yet") << false;
}

void TestToolsEditor::saveFailingAtEveryOperation()
{
    QFETCH(bool, oldThere);
    const int english = LanguageIndexFromCode("Engl");
    const QString caption = QString::fromUtf8(EditorTexts(english).windowTitle);
    const QString file = QString::fromLatin1(ToolsFileName);

    bool saved = false;
    for (int n = 1; !saved; ++n) {
        QVERIFY2(n <= 100000, "the save never got through");
        QFile::remove(file);
        if (oldThere)
            QVERIFY(SaveToolsFile({{"Calculator", "galculator", "", ""}}).empty());
        const QByteArray oldBytes = FileBytes(file);

        // An entry added and given a program, as the user does.
        ToolsEditorWindow window(english);
        auto *add = window.findChild<QPushButton *>(QStringLiteral("add"));
        auto *target = window.findChild<QLineEdit *>(QStringLiteral("target"));
        QVERIFY(add && target);
        QTest::mouseClick(add, Qt::LeftButton);
        QTest::keyClicks(target, QStringLiteral("sheet.pdf"));

        shown.clear();
        InjectWriteFault(n, ENOSPC);
        saved = window.Save();
        const int operations = WriteOperationCount();
        InjectWriteFault(0, 0);
        const QByteArray context = QByteArray("operation ") + QByteArray::number(n);
        QVERIFY2(Temporaries().isEmpty(), context.constData());
        if (n > operations) {
            // The fault was not reached: saved, without a message.
            QVERIFY2(n > 1, "the save wrote nothing");
            QVERIFY2(saved, context.constData());
            QVERIFY2(shown.empty(), context.constData());
            QVERIFY(FileBytes(file).contains("sheet.pdf"));
            continue;
        }
        QVERIFY2(!saved, context.constData());
        QCOMPARE(shown.size(), std::size_t(1));
        QCOMPARE(TextToQString(shown[0].caption), caption);
        QVERIFY2(TextToQString(shown[0].text).contains(QStringLiteral("No space left on device")),
                 shown[0].text.c_str());
        if (oldThere)
            QVERIFY2(FileBytes(file) == oldBytes, context.constData());
        else
            QVERIFY2(!QFile::exists(file), context.constData());

        // The list stays on screen: saving again, with the disk back, writes it.
        shown.clear();
        QVERIFY2(window.Save(), context.constData());
        QVERIFY(shown.empty());
        QVERIFY(FileBytes(file).contains("sheet.pdf"));
    }
}

QTEST_MAIN(TestToolsEditor)
#include "test_tools_editor.moc"
