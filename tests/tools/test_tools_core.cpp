// The Tools list file, its writer and the editor's list handling, the launch plans
// of Tools entries, and the file-name helpers of the About box.

#include "tools/filenames.h"
#include "tools/launchplan.h"
#include "tools/toolsedit.h"
#include "tools/toolsfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace quorvel;

namespace {

// Entries written compactly for the tables: "caption|target|folder|note", entries
// separated by ";".
QString Describe(const std::vector<ToolEntry> &entries)
{
    QStringList parts;
    for (const ToolEntry &e : entries) {
        parts << QString::fromLatin1((e.caption + "|" + e.target + "|" + e.folder + "|" + e.note).c_str());
    }
    return parts.join(QLatin1Char(';'));
}

QByteArray Bytes(const std::string &text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

std::vector<ToolEntry> ReadBytes(const QByteArray &bytes)
{
    ToolsFileReader file;
    file.bytes.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return ReadToolEntries(file);
}

void WriteFile(const QString &name, const QByteArray &bytes)
{
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray ReadFile(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ToolEntry Entry(const std::string &caption, const std::string &target, const std::string &folder = {},
                const std::string &note = {})
{
    return {caption, target, folder, note};
}

QStringList Texts(const std::vector<std::string> &words)
{
    QStringList list;
    for (const std::string &w : words)
        list << QString::fromLatin1(w.c_str());
    return list;
}

} // namespace

class TestToolsCore : public QObject {
    Q_OBJECT

private slots:
    void readEntries_data();
    void readEntries();
    void readingKeepsAtMost64Entries();
    void loadToolsFile();
    void fileTextIsExactlyFourCrLfLinesPerEntry();
    void writtenFieldsReadBackUnchanged();
    void saveRefusesWhatCannotBeReadBack();
    void editorRoundTrip();
    void editorListOperations();
    void setTargetFromFile_data();
    void setTargetFromFile();
    void languageFromCode_data();
    void languageFromCode();
    void splitCommandLine_data();
    void splitCommandLine();
    void planLaunch_data();
    void planLaunch();
    void fileNames_data();
    void fileNames();
    void lastCharPos_data();
    void lastCharPos();
    void programBaseName();
    void fileYear();
};

void TestToolsCore::readEntries_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty file") << QByteArray() << "";
    QTest::newRow("two entries in eight lines")
        << QByteArray("Editor\r\nnotepad.exe notes.txt\r\nC:\\WIN\r\nmy notes\r\nGuide\r\nguide.pdf\r\n\r\n\r\n")
        << "Editor|notepad.exe notes.txt|C:\\WIN|my notes;Guide|guide.pdf||";
    QTest::newRow("empty line 1 ends the reading")
        << QByteArray("A\r\na\r\n\r\n\r\n\r\nB\r\nb\r\n\r\n\r\n") << "A|a||";
    QTest::newRow("empty line 2 ends the reading, later entries too")
        << QByteArray("A\r\na\r\nf\r\nn\r\nB\r\n\r\nf\r\nn\r\nC\r\nc\r\n\r\n\r\n") << "A|a|f|n";
    QTest::newRow("a final entry of two lines") << QByteArray("A\r\na\r\nf\r\nn\r\nB\r\nb\r\n") << "A|a|f|n;B|b||";
    QTest::newRow("last line without its line end") << QByteArray("A\r\na\r\nf\r\nnote") << "A|a|f|note";
    QTest::newRow("Ctrl-Z ends the file")
        << QByteArray("A\r\na\r\n\r\n\r\n\x1A" "B\r\nb\r\n\r\n\r\n") << "A|a||";
    QTest::newRow("Ctrl-Z before line 2 leaves it empty") << QByteArray("A\r\n\x1A" "a\r\n") << "";
    QTest::newRow("Ctrl-Z inside line 3 cuts the folder") << QByteArray("A\r\na\r\nfo\x1Ald\r\n") << "A|a|fo|";
    QTest::newRow("lines ended by LF alone") << QByteArray("A\na\nf\nn\nB\nb\n") << "A|a|f|n;B|b||";
    QTest::newRow("lines ended by CR alone") << QByteArray("A\ra\rf\rn\r") << "A|a|f|n";
    QTest::newRow("blanks are text, not an empty line") << QByteArray(" \r\n \r\n") << " | ||";
    QTest::newRow("Windows-1252 bytes are kept")
        << QByteArray("Edici\xF3n\r\nnot\xE9s.pdf\r\n\r\n\r\n") << QString::fromLatin1("Edici\xF3n|not\xE9s.pdf||");

    // Line 1 of 300 characters keeps 255; the rest of it is skipped, not read as line 2.
    const QByteArray longCaption(300, 'c');
    QTest::newRow("a long line is cut at 255 characters")
        << QByteArray(longCaption + "\r\ntarget\r\n\r\n\r\n") << QString(255, QLatin1Char('c')) + "|target||";
}

void TestToolsCore::readEntries()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QCOMPARE(Describe(ReadBytes(bytes)), expected);
}

void TestToolsCore::readingKeepsAtMost64Entries()
{
    // 65 entries: commands 531..594 have room for 64, the 65th is ignored.
    QByteArray bytes;
    for (int i = 1; i <= 65; ++i)
        bytes += "T" + QByteArray::number(i) + "\r\nt\r\n\r\n\r\n";
    const std::vector<ToolEntry> entries = ReadBytes(bytes);
    QCOMPARE(entries.size(), std::size_t(64));
    QCOMPARE(entries.back().caption, std::string("T64"));
}

void TestToolsCore::loadToolsFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string name = dir.filePath("Tools.rel").toStdString();

    QVERIFY(!LoadToolsFile(name).has_value()); // missing: the caller keeps what it has

    QVERIFY(QDir(dir.path()).mkdir("folder.rel"));
    QVERIFY(!LoadToolsFile(dir.filePath("folder.rel").toStdString()).has_value());

    WriteFile(dir.filePath("Tools.rel"), "Guide\r\nguide.pdf\r\n\r\n\r\n");
    const auto loaded = LoadToolsFile(name);
    QVERIFY(loaded.has_value());
    QCOMPARE(Describe(*loaded), QString("Guide|guide.pdf||"));

    WriteFile(dir.filePath("Tools.rel"), "");
    QVERIFY(LoadToolsFile(name).has_value()); // an empty file is a list of no entries
    QVERIFY(LoadToolsFile(name)->empty());
}

void TestToolsCore::fileTextIsExactlyFourCrLfLinesPerEntry()
{
    const std::vector<ToolEntry> entries = {Entry("Editor", "notepad.exe notes.txt", "C:\\WIN", "my notes"),
                                            Entry("Guide", "guide.pdf")};
    QCOMPARE(Bytes(ToolsFileText(entries)),
             QByteArray("Editor\r\nnotepad.exe notes.txt\r\nC:\\WIN\r\nmy notes\r\nGuide\r\nguide.pdf\r\n\r\n\r\n"));
    QCOMPARE(Bytes(ToolsFileText({})), QByteArray());
}

void TestToolsCore::writtenFieldsReadBackUnchanged()
{
    // Fields the reader would split or cut: line ends and Ctrl-Z are dropped, a field
    // longer than a line is cut to 255 characters.
    const std::string longNote(300, 'n');
    const std::vector<ToolEntry> written = {Entry("Two\r\nlines", "a\x1A" "b.pdf", "/x\ny", longNote),
                                            Entry("Edici\xF3n", "\"my file.pdf\" -p", "/my docs")};
    const std::vector<ToolEntry> read = ReadBytes(Bytes(ToolsFileText(written)));
    QCOMPARE(read.size(), std::size_t(2));
    QCOMPARE(read[0].caption, std::string("Twolines"));
    QCOMPARE(read[0].target, std::string("ab.pdf"));
    QCOMPARE(read[0].folder, std::string("/xy"));
    QCOMPARE(read[0].note, std::string(255, 'n'));
    QCOMPARE(Describe({read[1]}), QString::fromLatin1("Edici\xF3n|\"my file.pdf\" -p|/my docs|"));
}

void TestToolsCore::saveRefusesWhatCannotBeReadBack()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString name = dir.filePath("Tools.rel");
    const QByteArray old = "Old\r\nold.pdf\r\n\r\n\r\n";
    WriteFile(name, old);

    // An entry without a target would end the list when read: the others behind it
    // would be lost. A caption of line ends only is empty once written.
    for (const auto &entries :
         {std::vector<ToolEntry>{Entry("A", "a"), Entry("B", ""), Entry("C", "c")},
          std::vector<ToolEntry>{Entry("\r\n", "a")}}) {
        QVERIFY(FirstIncompleteToolEntry(entries) != 0);
        QVERIFY(!SaveToolsFile(entries, name.toStdString()).empty());
        QCOMPARE(ReadFile(name), old);
    }
    QCOMPARE(FirstIncompleteToolEntry({Entry("A", "a"), Entry("", "b")}), 2);

    const std::vector<ToolEntry> tooMany(65, Entry("T", "t"));
    QVERIFY(!SaveToolsFile(tooMany, name.toStdString()).empty());
    QCOMPARE(ReadFile(name), old);

    // A folder that cannot be written to: the error comes back as text.
    QVERIFY(!SaveToolsFile({Entry("A", "a")}, dir.filePath("missing/Tools.rel").toStdString()).empty());
}

void TestToolsCore::editorRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::string name = dir.filePath("Tools.rel").toStdString();
    WriteFile(dir.filePath("Tools.rel"),
              "Editor\r\nnotepad.exe notes.txt\r\n/usr/bin\r\nnote 1\r\nGuide\r\nguide.pdf\r\n\r\n\r\n"
              "Sheet\r\nsheet.ods\r\n/home/me/my docs\r\n\r\n");

    // What the editor does: load, add an entry behind the first, move the last one up,
    // delete the first, save.
    std::vector<ToolEntry> entries = *LoadToolsFile(name);
    const int added = AddToolEntry(entries, 1, "Calc\xE9");
    QCOMPARE(added, 2);
    entries[1].target = "calc.exe";
    QVERIFY(MoveToolEntry(entries, 4, -1));
    QVERIFY(DeleteToolEntry(entries, 1));
    QVERIFY(SaveToolsFile(entries, name).empty());

    QCOMPARE(ReadFile(dir.filePath("Tools.rel")),
             QByteArray("Calc\xE9\r\ncalc.exe\r\n\r\n\r\n"
                        "Sheet\r\nsheet.ods\r\n/home/me/my docs\r\n\r\n"
                        "Guide\r\nguide.pdf\r\n\r\n\r\n"));
    QCOMPARE(Describe(*LoadToolsFile(name)), Describe(entries));
}

void TestToolsCore::editorListOperations()
{
    std::vector<ToolEntry> entries = {Entry("A", "a"), Entry("B", "b")};
    QCOMPARE(AddToolEntry(entries, 0, "N"), 1); // position 0: first
    QCOMPARE(entries.front().caption, std::string("N"));
    QCOMPARE(AddToolEntry(entries, 99, "Z"), 4); // beyond the end: last
    QVERIFY(!MoveToolEntry(entries, 1, -1));     // the first has nothing above
    QVERIFY(!MoveToolEntry(entries, 4, +1));     // the last has nothing below
    QVERIFY(!MoveToolEntry(entries, 2, 2));      // only neighbours are swapped
    QVERIFY(!DeleteToolEntry(entries, 0));
    QVERIFY(!DeleteToolEntry(entries, 5));
    QCOMPARE(Describe(entries), QString("N|||;A|a||;B|b||;Z|||"));

    std::vector<ToolEntry> full(MaxToolEntries, Entry("T", "t"));
    QCOMPARE(AddToolEntry(full, 1, "X"), 0);
    QCOMPARE(full.size(), std::size_t(MaxToolEntries));
}

void TestToolsCore::setTargetFromFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("currentFolder");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("commandText"); // what choosing the entry names

    QTest::newRow("file elsewhere") << "/usr/bin/gedit" << "/home/me" << "gedit" << "/usr/bin" << "/usr/bin/gedit";
    QTest::newRow("file in the current folder") << "/home/me/guide.pdf" << "/home/me" << "guide.pdf" << ""
                                                << "guide.pdf";
    QTest::newRow("name with a blank is quoted")
        << "/home/me/my docs/my guide.pdf" << "/home/me" << "\"my guide.pdf\"" << "/home/me/my docs"
        << "/home/me/my docs/my guide.pdf";
    QTest::newRow("non-ASCII name") << QString::fromUtf8("/d/Ãrea.pdf") << "/" << QString::fromUtf8("Ãrea.pdf")
                                    << "/d" << QString::fromUtf8("/d/Ãrea.pdf");
}

void TestToolsCore::setTargetFromFile()
{
    QFETCH(QString, path);
    QFETCH(QString, currentFolder);
    QFETCH(QString, target);
    QFETCH(QString, folder);
    QFETCH(QString, commandText);
    ToolEntry entry = Entry("X", "old target", "/old");
    SetTargetFromFile(entry, path.toStdString(), currentFolder.toStdString());
    QCOMPARE(QString::fromLatin1(entry.target.c_str()), QString::fromLatin1(target.toLatin1()));
    QCOMPARE(QString::fromLatin1(entry.folder.c_str()), folder);
    QCOMPARE(QString::fromLatin1(PlanToolEntry(entry).file.c_str()), QString::fromLatin1(commandText.toLatin1()));
}

void TestToolsCore::languageFromCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("index");
    QTest::newRow("Cat") << "Cat" << 0;
    QTest::newRow("Engl") << "Engl" << 1;
    QTest::newRow("Esp") << "Esp" << 2;
    QTest::newRow("case ignored") << "ESP" << 2;
    QTest::newRow("none") << "" << 1;
    QTest::newRow("unknown") << "Deu" << 1;
}

void TestToolsCore::languageFromCode()
{
    QFETCH(QString, code);
    QFETCH(int, index);
    QCOMPARE(LanguageIndexFromCode(code.toStdString()), index);
    // An out-of-range index gives the English texts.
    QCOMPARE(QString::fromUtf8(EditorTexts(7).saveButton), QString("Save"));
}

void TestToolsCore::splitCommandLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("blanks only") << "  \t " << QStringList();
    QTest::newRow("words and runs of blanks") << "  prog.exe  a\tb " << QStringList{"prog.exe", "a", "b"};
    QTest::newRow("quotes keep blanks") << "\"my prog.exe\" \"a b\"c" << QStringList{"my prog.exe", "a bc"};
    QTest::newRow("empty quotes are an empty word") << "p \"\" q" << QStringList{"p", "", "q"};
    QTest::newRow("doubled quote inside quotes") << "p \"say \"\"hi\"\"\"" << QStringList{"p", "say \"hi\""};
    QTest::newRow("unclosed quote runs to the end") << "p \"a b" << QStringList{"p", "a b"};
    QTest::newRow("shell characters are plain text")
        << "p a;b $(id) `id` | > x & * ~ \\n" << QStringList{"p", "a;b", "$(id)", "`id`", "|", ">", "x", "&", "*", "~", "\\n"};
}

void TestToolsCore::splitCommandLine()
{
    QFETCH(QString, text);
    QFETCH(QStringList, words);
    QCOMPARE(Texts(SplitCommandLine(text.toStdString())), words);
}

void TestToolsCore::planLaunch_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("commandText");

    const int start = int(LaunchKind::StartProgram);
    const int open = int(LaunchKind::OpenFile);
    QTest::newRow("program with a parameter, behind its folder")
        << "/win" << "notepad.exe notes.txt" << start << "/win/notepad.exe" << QStringList{"notes.txt"}
        << "/win/notepad.exe notes.txt";
    QTest::newRow("document without folder") << "" << "guide.pdf" << open << "guide.pdf" << QStringList() << "guide.pdf";
    QTest::newRow("upper-case .EXE is not a program") << "" << "PAINT.EXE" << open << "PAINT.EXE" << QStringList()
                                                      << "PAINT.EXE";
    QTest::newRow(".exe anywhere in the text") << "" << "runner data.exe" << start << "runner"
                                               << QStringList{"data.exe"} << "runner data.exe";
    QTest::newRow("document with parameters") << "" << "gedit a.txt b.txt" << open << "gedit"
                                              << QStringList{"a.txt", "b.txt"} << "gedit a.txt b.txt";
    // The folder is joined to the file name whole: its blank does not cut the name.
    QTest::newRow("folder with a blank") << "/home/me/my docs" << "guide.pdf" << open << "/home/me/my docs/guide.pdf"
                                         << QStringList() << "/home/me/my docs/guide.pdf";
    QTest::newRow("program with blanks and shell characters")
        << "/opt/my tools" << "\"my prog.exe\" \"a b\" ; rm -rf ~ $(id) | x" << start << "/opt/my tools/my prog.exe"
        << QStringList{"a b", ";", "rm", "-rf", "~", "$(id)", "|", "x"}
        << "/opt/my tools/\"my prog.exe\" \"a b\" ; rm -rf ~ $(id) | x";
    QTest::newRow("blank target names nothing") << "/x" << "   " << int(LaunchKind::Nothing) << "" << QStringList()
                                                << "/x/   ";
}

void TestToolsCore::planLaunch()
{
    QFETCH(QString, folder);
    QFETCH(QString, target);
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QStringList, arguments);
    QFETCH(QString, commandText);
    const ToolEntry entry = Entry("X", target.toStdString(), folder.toStdString());
    const LaunchPlan plan = PlanToolEntry(entry);
    QCOMPARE(int(plan.kind), kind);
    QCOMPARE(QString::fromStdString(plan.file), file);
    QCOMPARE(Texts(plan.arguments), arguments);
    QCOMPARE(QString::fromStdString(plan.commandText), commandText);
    QCOMPARE(QString::fromStdString(ToolCommandText(entry)), commandText);
}

void TestToolsCore::fileNames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("withoutFolder");
    QTest::addColumn<QString>("withoutExtension");

    QTest::newRow("program file") << "/opt/quorvel/QUORVEL.EXE" << "QUORVEL.EXE" << "QUORVEL";
    QTest::newRow("TEST.EXE") << "TEST.EXE" << "TEST.EXE" << "TEST";
    QTest::newRow("no folder, no dot") << "quorvel" << "quorvel" << "quorvel";
    QTest::newRow("dot only in the folder") << "/home/a.b/prog" << "prog" << "prog";
    QTest::newRow("last dot counts") << "/x/archive.tar.gz" << "archive.tar.gz" << "archive.tar";
    QTest::newRow("trailing separator") << "/x/y/" << "" << "";
    QTest::newRow("empty") << "" << "" << "";
}

void TestToolsCore::fileNames()
{
    QFETCH(QString, path);
    QFETCH(QString, withoutFolder);
    QFETCH(QString, withoutExtension);
    QCOMPARE(QString::fromStdString(FileNameWithoutFolder(path.toStdString())), withoutFolder);
    QCOMPARE(QString::fromStdString(FileNameWithoutExtension(path.toStdString())), withoutExtension);
}

void TestToolsCore::lastCharPos_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("position");
    QTest::newRow("empty text") << "." << "" << 0;
    QTest::newRow("absent") << "." << "abc" << 0;
    QTest::newRow("last of several") << "." << "a.b.c" << 4;
    QTest::newRow("first character") << "a" << "abc" << 1;
    QTest::newRow("last character") << "/" << "/x/" << 3;
    QTest::newRow("255th") << "z" << QString(254, QLatin1Char('y')) + "z" << 255;
}

void TestToolsCore::lastCharPos()
{
    QFETCH(QString, character);
    QFETCH(QString, text);
    QFETCH(int, position);
    QCOMPARE(int(LastCharPos(character.toLatin1().at(0), text.toStdString())), position);
}

void TestToolsCore::programBaseName()
{
    // This test program is built as test_tools_core.
    QCOMPARE(QString::fromStdString(ProgramBaseName()), QString("test_tools_core"));
}

void TestToolsCore::fileYear()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString old = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));

    const auto setYear = [](const QString &name, int year) {
        QFile file(name);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(QDateTime(QDate(year, 6, 15), QTime(12, 0)), QFileDevice::FileModificationTime));
    };
    WriteFile("QUORVEL.EXE", "x");
    setYear("QUORVEL.EXE", 2010);
    QCOMPARE(QString::fromStdString(FileYear("QUORVEL.EXE")), QString("2010")); // not this year
    QCOMPARE(QString::fromStdString(FileYear("MISSING.EXE")), QString());
    QVERIFY(QDir().mkdir("folder"));
    QCOMPARE(QString::fromStdString(FileYear("folder")), QString()); // not a normal file

    // The program file is not in this folder: its own folder gives the year.
    const QFileInfo program(QCoreApplication::applicationFilePath());
    QCOMPARE(QString::fromStdString(ProgramFileYear()), QString::number(program.lastModified().date().year()));
    // A file of the program's name in the current folder is taken first.
    WriteFile(program.fileName(), "x");
    setYear(program.fileName(), 2003);
    QCOMPARE(QString::fromStdString(ProgramFileYear()), QString("2003"));

    QVERIFY(QDir::setCurrent(old));
}

QTEST_GUILESS_MAIN(TestToolsCore)
#include "test_tools_core.moc"
