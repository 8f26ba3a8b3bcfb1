// Worksheets and booklets as a teacher prints them: pages, the texts a reader finds in
// them (through pdftotext when it is installed) and the plot on the key's page
// (through pdftoppm).

#include "exact/exactproblem.h"
#include "store/exercisestore.h"
#include "store/statementfile.h"
#include "translation/translation.h"
#include "worksheet/worksheet.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace quorvel;

Q_DECLARE_METATYPE(quorvel::Language)

namespace {

std::vector<WorksheetExercise> Collection()
{
    ExerciseStore store;
    store.fileName = QUORVEL_COLLECTION_DIR "/Quorvel.exc";
    std::vector<WorksheetExercise> exercises;
    if (!OpenStore(store).ok)
        return exercises;
    for (std::uint16_t n = 1; n <= store.recordCount; ++n) {
        if (!ReadExercise(store, n).ok)
            return {};
        std::string statement;
        LoadStatement(FileBesides(store.fileName, StatementFileName(store.recordBuffer.code)), statement);
        exercises.push_back(PrepareWorksheetExercise(store.recordBuffer, statement));
    }
    return exercises;
}

QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

// The text of a PDF, pages apart by form feeds; empty without pdftotext.
QString PdfText(const QString &path)
{
    QProcess process;
    process.start(Tool("pdftotext"), {"-layout", path, "-"});
    process.waitForFinished(60000);
    // The PDF's fonts join f with f, i and l; a reader sees the letters.
    return QString::fromUtf8(process.readAllStandardOutput())
        .replace(QChar(0xFB00), QStringLiteral("ff"))
        .replace(QChar(0xFB01), QStringLiteral("fi"))
        .replace(QChar(0xFB02), QStringLiteral("fl"))
        .replace(QChar(0xFB03), QStringLiteral("ffi"))
        .replace(QChar(0xFB04), QStringLiteral("ffl"));
}

// Page `page` of a PDF as an image of 60 dots an inch.
QImage PdfPage(const QString &path, int page, const QString &folder)
{
    QProcess process;
    const QString prefix = folder + "/page";
    process.start(Tool("pdftoppm"), {"-r", "60", "-f", QString::number(page), "-l", QString::number(page), "-png",
                                      "-singlefile", path, prefix});
    process.waitForFinished(60000);
    return QImage(prefix + ".png");
}

int GreenPixels(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::abs(c.red() - 120) < 12 && std::abs(c.green() - 240) < 12 && std::abs(c.blue() - 151) < 12;
        }
    return count;
}

} // namespace

class TestWorksheet : public QObject {
    Q_OBJECT

private slots:
    void sheetAndKey_data();
    void sheetAndKey();
    void bookletOfTheCollection_data();
    void bookletOfTheCollection();
    void pageSizeFollowsTheLocale();
    void stoppedBookletWritesNothing();
    void sheetInTheProgramsLanguage_data();
    void sheetInTheProgramsLanguage();
    void longExactValuesGoOnInTheNextLine();
};

void TestWorksheet::sheetAndKey_data()
{
    QTest::addColumn<bool>("key");
    QTest::newRow("student sheet") << false;
    QTest::newRow("answer key") << true;
}

void TestWorksheet::sheetAndKey()
{
    QFETCH(bool, key);
    const std::vector<WorksheetExercise> all = Collection();
    QVERIFY(all.size() >= 10);
    // Tables and chairs: x+y<=9 and 3x+y<=15 meet at (3,6), where Z = 30x+20y = 210.
    const std::vector<WorksheetExercise> one{all.front()};
    QVERIFY(one.front().solved);
    WorksheetOptions options;
    options.key = key;
    int pages = 0;
    const std::string bytes = WorksheetPdfBytes(one, options, &pages);
    QVERIFY(bytes.rfind("%PDF", 0) == 0);
    QCOMPARE(pages, key ? 2 : 1);

    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    std::string reason;
    QVERIFY2(WriteWorksheetPdf(path.toStdString(), one, options, reason), reason.c_str());
    if (Tool("pdftotext").isEmpty() || Tool("pdftoppm").isEmpty())
        QSKIP("pdftotext and pdftoppm (poppler-utils) read the PDF back");
    const QString text = PdfText(path);
    QVERIFY2(text.contains("Tables and chairs (production mix)"), qPrintable(text));
    QVERIFY(text.contains("Code 1"));
    QVERIFY(text.contains("3x+y<=15"));
    QVERIFY(text.contains("Z = 30x+20y"));
    QVERIFY(text.contains("A workshop makes tables"));
    QCOMPARE(text.contains("Answer key"), key);
    QCOMPARE(text.contains("Z= 210"), key);
    QCOMPARE(text.contains("Max: C) (3,6);"), key);
    QCOMPARE(text.contains("Integer max: (3,6)"), key);
    QCOMPARE(text.contains("Exact values"), key);
    // The student's page has the grid and no region; the key's page the solution.
    QCOMPARE(GreenPixels(PdfPage(path, 1, dir.path())), 0);
    if (key)
        QVERIFY(GreenPixels(PdfPage(path, 2, dir.path())) > 100);
}

void TestWorksheet::bookletOfTheCollection_data()
{
    QTest::addColumn<bool>("keysAtEnd");
    QTest::newRow("keys after each exercise") << false;
    QTest::newRow("keys at the end") << true;
}

void TestWorksheet::bookletOfTheCollection()
{
    QFETCH(bool, keysAtEnd);
    const std::vector<WorksheetExercise> all = Collection();
    WorksheetOptions options;
    options.key = true;
    options.keysAtEnd = keysAtEnd;
    options.contents = true;
    int done = 0;
    int pages = 0;
    const std::string bytes = WorksheetPdfBytes(all, options, &pages, [&done](int n, int total) {
        done = n;
        return total > 0;
    });
    QCOMPARE(done, int(all.size()));
    // A contents page, then at least a sheet and a key for each exercise.
    QVERIFY(pages >= 1 + 2 * int(all.size()));
    if (Tool("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) reads the PDF back");
    QTemporaryDir dir;
    QFile file(dir.filePath("booklet.pdf"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
    file.close();
    const QStringList pageTexts = PdfText(file.fileName()).split(QLatin1Char('\f'));
    QVERIFY(pageTexts.size() >= pages);
    QVERIFY(pageTexts[0].contains("Contents"));
    // Each title on the contents page leads to the page where its sheet begins.
    for (const WorksheetExercise &exercise : all) {
        const QString title = QString::fromStdString(exercise.title);
        const QRegularExpression entry(QRegularExpression::escape(title) + "\\s+(\\d+)");
        const QRegularExpressionMatch match = entry.match(pageTexts[0]);
        QVERIFY2(match.hasMatch(), qPrintable(title + "\n" + pageTexts[0]));
        const int page = match.captured(1).toInt();
        QVERIFY(page >= 2 && page <= pages);
        QVERIFY2(pageTexts[page - 1].contains(title), qPrintable(title));
        QVERIFY(!pageTexts[page - 1].contains("Answer key"));
    }
    // With the keys at the end, no key page comes before the last sheet.
    const int firstKey = int(std::find_if(pageTexts.begin(), pageTexts.end(),
                                          [](const QString &page) { return page.contains("Answer key"); })
                             - pageTexts.begin());
    if (keysAtEnd)
        QVERIFY(firstKey > int(all.size()));
    else
        QCOMPARE(firstKey, 2);
}

void TestWorksheet::pageSizeFollowsTheLocale()
{
    QCOMPARE(PageSizeForLocale(QLocale(QLocale::English, QLocale::UnitedStates)), QPageSize::Letter);
    QCOMPARE(PageSizeForLocale(QLocale(QLocale::Catalan, QLocale::Spain)), QPageSize::A4);
    QCOMPARE(PageSizeForLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)), QPageSize::A4);
    if (Tool("pdfinfo").isEmpty())
        QSKIP("pdfinfo (poppler-utils) reads the page size");
    QTemporaryDir dir;
    WorksheetOptions options;
    options.pageSize = QPageSize::Letter;
    std::string reason;
    QVERIFY(WriteWorksheetPdf(dir.filePath("letter.pdf").toStdString(), {Collection().front()}, options, reason));
    QProcess info;
    info.start(Tool("pdfinfo"), {dir.filePath("letter.pdf")});
    info.waitForFinished(60000);
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput()).contains("612 x 792 pts"));
}

void TestWorksheet::stoppedBookletWritesNothing()
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("booklet.pdf").toStdString();
    std::string reason;
    QVERIFY(!WriteWorksheetPdf(path, Collection(), WorksheetOptions{}, reason, [](int done, int) { return done < 3; }));
    QVERIFY(reason.empty());
    QVERIFY(!QFile::exists(QString::fromStdString(path)));
}

void TestWorksheet::sheetInTheProgramsLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("Catalan") << Language::Catalan
                             << QStringList{"Codi 1", "Restriccions:", QString::fromUtf8("Funció objectiu:"), "Solucions:",
                                            QString::fromUtf8("Vèrtexs:")};
    QTest::newRow("Spanish") << Language::Spanish
                             << QStringList{QString::fromUtf8("Código 1"), "Restricciones:",
                                            QString::fromUtf8("Función objetivo:"), "Soluciones:",
                                            QString::fromUtf8("Vértices:")};
}

void TestWorksheet::sheetInTheProgramsLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, words);
    if (Tool("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) reads the PDF back");
    const std::vector<WorksheetExercise> all = Collection();
    QVERIFY(!all.empty());
    // The program's language alone, as the command-line solver sets it: no catalogue installed.
    SetProgramLanguage(language);
    WorksheetOptions options;
    options.key = true;
    QTemporaryDir dir;
    const QString path = dir.filePath("sheet.pdf");
    std::string reason;
    const bool written = WriteWorksheetPdf(path.toStdString(), {all.front()}, options, reason);
    SetProgramLanguage(Language::English);
    QVERIFY2(written, reason.c_str());
    const QString text = PdfText(path);
    for (const QString &word : words)
        QVERIFY2(text.contains(word), qPrintable(word + QStringLiteral(" is not in:\n") + text));
    // The sheet's words change, the exercise's constraints and objective do not.
    QVERIFY(text.contains("3x+y<=15"));
    QVERIFY(text.contains("Z = 30x+20y"));
    QVERIFY(!text.contains("Constraints:"));
}

// The key's exact values are fractions however long; one wider than the page goes on
// in the next line, every digit on the page.
void TestWorksheet::longExactValuesGoOnInTheNextLine()
{
    // Lines with coefficients 1E-15 and 1E14 apart cross where the fractions run to some
    // sixty digits over sixty (the longest exact line is past 400 characters).
    ExerciseRecord record;
    record.code = 7;
    record.title = "Long fractions";
    record.constraintList = "x>=0,y>=0,1.23E-15x+4.57E14y<=1.23457E14,9.87E14x+1.11E-15y<=9.87653E14,";
    record.objective.coefA = 0.12345678901234567;
    record.objective.coefB = 9.8765432109876543;
    const WorksheetExercise exercise = PrepareWorksheetExercise(record, "");
    QVERIFY(exercise.solved);
    const std::vector<std::string> exact = FractionResultLines(exercise.problem, exercise.results);
    const auto shorter = [](const std::string &a, const std::string &b) { return a.size() < b.size(); };
    const auto longest = std::max_element(exact.begin(), exact.end(), shorter);
    QVERIFY(longest->size() > 300);
    WorksheetOptions options;
    options.key = true;
    QTemporaryDir dir;
    const QString path = dir.filePath("key.pdf");
    std::string reason;
    QVERIFY2(WriteWorksheetPdf(path.toStdString(), {exercise}, options, reason), reason.c_str());
    if (Tool("pdftotext").isEmpty())
        QSKIP("pdftotext (poppler-utils) reads the PDF back");
    // The text read back, blanks and line ends left out, holds the whole line.
    QString text = PdfText(path);
    text.remove(QRegularExpression(QStringLiteral("\\s")));
    QString line = QString::fromStdString(*longest);
    line.remove(QRegularExpression(QStringLiteral("\\s")));
    QVERIFY2(text.contains(line), qPrintable(line));
}

QTEST_MAIN(TestWorksheet)
#include "test_worksheet.moc"
