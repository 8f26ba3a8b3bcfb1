// The program's language and the core's text catalogue: every text in every language,
// the texts the rest of the program names in English, the values put into patterns,
// the language taken from the environment, and the guide of each language.

#include "exact/constraintrounding.h"
#include "exact/integerpoints.h"
#include "format/textcodec.h"
#include "language/coretexts.h"
#include "language/language.h"
#include "model/constraintgate.h"
#include "model/editing.h"
#include "solver/optimum.h"
#include "store/exercisefile.h"
#include "store/exercisestore.h"
#include "store/report.h"
#include "store/statementfile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <optional>

using namespace quorvel;

namespace {

constexpr Language Translations[] = {Language::Catalan, Language::Spanish};

const char *NameOf(Language language)
{
    return language == Language::Catalan ? "Catalan" : language == Language::Spanish ? "Spanish" : "English";
}

// The placeholders %1 ... %9 of a pattern, each once, in order of number.
QList<int> Placeholders(const char *text)
{
    QList<int> numbers;
    static const QRegularExpression placeholder(QStringLiteral("%([1-9])"));
    for (auto match = placeholder.globalMatch(QString::fromUtf8(text)); match.hasNext();) {
        const int n = match.next().captured(1).toInt();
        if (!numbers.contains(n))
            numbers << n;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Sets or clears one variable of the environment for the length of a test.
class ScopedVariable {
public:
    ScopedVariable(const char *name, const QByteArray &value) : name_(name)
    {
        if (qEnvironmentVariableIsSet(name))
            old_ = qgetenv(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (old_)
            qputenv(name_, *old_);
        else
            qunsetenv(name_);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *name_;
    std::optional<QByteArray> old_;
};

} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { SetProgramLanguage(Language::English); }

    void everyTextIsTranslated();
    void namedEnglishTextsAreTheCatalogues_data();
    void namedEnglishTextsAreTheCatalogues();
    void fillText_data();
    void fillText();
    void languageFromEnvironment_data();
    void languageFromEnvironment();
    void guideOfTheLanguage_data();
    void guideOfTheLanguage();
    void refusalsInTheProgramsLanguage_data();
    void refusalsInTheProgramsLanguage();
    void roundedConstraintInTheProgramsLanguage_data();
    void roundedConstraintInTheProgramsLanguage();
};

// No entry is empty; a Catalan or Spanish text equals the English one only where the
// entry says so on purpose (and then one of them does); every text has a Windows-1252
// form (no character becomes "?"); a translation keeps the values of its pattern.
void TestLanguage::everyTextIsTranslated()
{
    const auto catalogue = CoreTextCatalogue();
    QCOMPARE(catalogue.size(), static_cast<std::size_t>(TextId::Count));
    for (const CoreTextEntry &entry : catalogue) {
        const QString name = QString::fromLatin1(entry.name);
        QVERIFY2(entry.english && *entry.english, qPrintable(name + ": English is empty"));
        bool someSame = false;
        for (const Language language : Translations) {
            const char *text = entry.In(language);
            const QString where = name + " in " + NameOf(language);
            QVERIFY2(text && *text, qPrintable(where + " is empty"));
            const bool same = std::string_view(text) == entry.english;
            QVERIFY2(!same || entry.sameOnPurpose, qPrintable(where + " is the English text: " + text));
            someSame = someSame || same;
            QCOMPARE(Placeholders(text), Placeholders(entry.english));
        }
        QVERIFY2(!entry.sameOnPurpose || someSame, qPrintable(name + " is marked the same but is translated everywhere"));
        for (const Language language : {Language::English, Language::Catalan, Language::Spanish}) {
            const std::string &windows1252 = CoreText(entry.id, language);
            QCOMPARE(Windows1252ToUtf8(windows1252), std::string(entry.In(language)));
            QVERIFY2(windows1252.find('?') == std::string::npos || std::string_view(entry.In(language)).find('?') != std::string_view::npos,
                     qPrintable(name + " in " + NameOf(language) + " has a character Windows-1252 lacks"));
        }
    }
}

// The English texts the dialog and the tests name by constant are the catalogue's
// English texts, byte for byte (Windows-1252: "mín" is 0xED).
void TestLanguage::namedEnglishTextsAreTheCatalogues_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QByteArray>("constant");
    const auto row = [](const char *name, TextId id, const char *constant) {
        QTest::newRow(name) << static_cast<int>(id) << QByteArray(constant);
    };
#define ROW(name) row(#name, TextId::name, name)
    ROW(IncorrectExpressionCaption);
    ROW(TableFullCaption);
    ROW(TableFullText);
    ROW(NoCoefficientReason);
    ROW(ConstraintRoundedCaption);
    ROW(NotEnoughConstraintsCaption);
    ROW(NotEnoughConstraintsText);
    ROW(ObjectiveNotDefinedCaption);
    ROW(ObjectiveNotDefinedText);
    ROW(ObjectiveOutOfRangeText);
    ROW(NoRegionCaption);
    ROW(NoRegionText);
    ROW(ResultListHeader);
    ROW(NoMaximumListText);
    ROW(NoMinimumListText);
    ROW(NoMaximumReportText);
    ROW(NoMinimumReportText);
    ROW(TooManyLatticePointsText);
    ROW(CaseSavedCaption);
    ROW(StoreNotReadCaption);
    ROW(IncompleteStoreCaption);
    ROW(ExerciseNotSavedCaption);
    ROW(ExerciseNotEliminatedCaption);
    ROW(IncorrectCodeCaption);
    ROW(IncorrectCodeText);
    ROW(ConstraintsDoNotFitText);
    ROW(ReportSavedCaption);
    ROW(ReportNotSavedCaption);
    ROW(ProblemChangedText);
    ROW(StatementSavedCaption);
    ROW(StatementNotSavedCaption);
    ROW(StatementNotLoadedCaption);
    ROW(StatementCutCaption);
    ROW(StatementCharactersCaption);
    ROW(StatementKeptText);
    ROW(ExerciseExportedCaption);
    ROW(ExerciseNotExportedCaption);
    ROW(ExerciseNotImportedCaption);
    ROW(ExercisesMergedCaption);
#undef ROW
}

void TestLanguage::namedEnglishTextsAreTheCatalogues()
{
    QFETCH(int, id);
    QFETCH(QByteArray, constant);
    QCOMPARE(QByteArray::fromStdString(CoreText(static_cast<TextId>(id), Language::English)), constant);
}

void TestLanguage::fillText_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two values") << "%1 (code %2)" << QStringList{"Diet", "12"} << "Diet (code 12)";
    QTest::newRow("one value twice") << "%1<=%2 and %1>=%2" << QStringList{"x+y", "4"} << "x+y<=4 and x+y>=4";
    QTest::newRow("values out of order") << "%2 %1" << QStringList{"a", "b"} << "b a";
    // A title that holds a placeholder is put in as it is, not read again.
    QTest::newRow("value holding %2") << "%1: %2" << QStringList{"50%2 off", "x"} << "50%2 off: x";
    QTest::newRow("percent before a letter") << "100% of %1" << QStringList{"Z"} << "100% of Z";
    QTest::newRow("percent at the end") << "%1 %" << QStringList{"5"} << "5 %";
    QTest::newRow("placeholder without a value") << "%1 %3" << QStringList{"a", "b"} << "a %3";
    QTest::newRow("%0 is no placeholder") << "%0%1" << QStringList{"a"} << "%0a";
}

void TestLanguage::fillText()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, values);
    QFETCH(QString, expected);
    std::vector<std::string> held;
    for (const QString &value : values)
        held.push_back(value.toStdString());
    std::string text;
    switch (held.size()) {
    case 1:
        text = FillText(pattern.toStdString(), {held[0]});
        break;
    case 2:
        text = FillText(pattern.toStdString(), {held[0], held[1]});
        break;
    default:
        QFAIL("a row with another number of values");
    }
    QCOMPARE(QString::fromStdString(text), expected);
}

// As C programs: LC_ALL before LC_MESSAGES before LANG; an empty variable is not set.
void TestLanguage::languageFromEnvironment_data()
{
    QTest::addColumn<QByteArray>("all");
    QTest::addColumn<QByteArray>("messages");
    QTest::addColumn<QByteArray>("lang");
    QTest::addColumn<int>("expected");
    const QByteArray unset;
    QTest::newRow("nothing set") << unset << unset << unset << int(Language::English);
    QTest::newRow("LANG Catalan") << unset << unset << QByteArray("ca_ES.UTF-8") << int(Language::Catalan);
    QTest::newRow("LANG Spanish of Mexico") << unset << unset << QByteArray("es_MX") << int(Language::Spanish);
    QTest::newRow("LC_MESSAGES over LANG") << unset << QByteArray("es_ES") << QByteArray("ca_ES") << int(Language::Spanish);
    QTest::newRow("LC_ALL over both") << QByteArray("C") << QByteArray("es_ES") << QByteArray("ca_ES")
                                      << int(Language::English);
    QTest::newRow("empty LC_ALL skipped") << QByteArray("") << unset << QByteArray("ca_AD") << int(Language::Catalan);
    QTest::newRow("Catalan of Valencia") << QByteArray("ca_ES@valencia") << unset << unset << int(Language::Catalan);
    QTest::newRow("French is English") << unset << unset << QByteArray("fr_FR.UTF-8") << int(Language::English);
}

void TestLanguage::languageFromEnvironment()
{
    QFETCH(QByteArray, all);
    QFETCH(QByteArray, messages);
    QFETCH(QByteArray, lang);
    QFETCH(int, expected);
    const ScopedVariable a("LC_ALL", all);
    const ScopedVariable m("LC_MESSAGES", messages);
    const ScopedVariable l("LANG", lang);
    QCOMPARE(int(LanguageFromEnvironment()), expected);
}

// "&Info" opens the guide of the running language when it is in the working folder,
// else the English one.
void TestLanguage::guideOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("opened");
    const QStringList all{"Quorvel.pdf", "Quorvel_ca.pdf", "Quorvel_es.pdf"};
    QTest::newRow("English") << int(Language::English) << all << "Quorvel.pdf";
    QTest::newRow("Catalan") << int(Language::Catalan) << all << "Quorvel_ca.pdf";
    QTest::newRow("Spanish") << int(Language::Spanish) << all << "Quorvel_es.pdf";
    QTest::newRow("Spanish missing") << int(Language::Spanish) << QStringList{"Quorvel.pdf", "Quorvel_ca.pdf"}
                                     << "Quorvel.pdf";
    QTest::newRow("a folder of the name is no guide") << int(Language::Catalan) << QStringList{"Quorvel.pdf", "Quorvel_ca.pdf/"}
                                                      << "Quorvel.pdf";
}

void TestLanguage::guideOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QStringList, files);
    QFETCH(QString, opened);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const QString &file : files) {
        if (file.endsWith('/')) {
            QVERIFY(QDir(dir.path()).mkdir(file));
        } else {
            QFile pdf(dir.filePath(file));
            QVERIFY(pdf.open(QIODevice::WriteOnly));
            pdf.write("%PDF-1.4\n");
        }
    }
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    SetProgramLanguage(static_cast<Language>(language));
    const std::string guide = GuideFileToOpen();
    QVERIFY(QDir::setCurrent(before));
    QCOMPARE(QString::fromStdString(guide), opened);
}

// The constraint check says what to change in the program's language, also for the
// refusal built from the typed text and for the parser's own.
void TestLanguage::refusalsInTheProgramsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("reason");
    QTest::newRow("strict, Spanish") << int(Language::Spanish) << "x+y<4"
                                     << "No se pueden usar desigualdades estrictas; use <= o >=.";
    QTest::newRow("strict, Catalan") << int(Language::Catalan) << "x+y<4"
                                     << "No es poden fer servir desigualtats estrictes; feu servir <= o >=.";
    QTest::newRow("equality, Catalan") << int(Language::Catalan) << "2x+y=8"
                                       << "Una igualtat són dues restriccions: 2x+y<=8 i 2x+y>=8.";
    QTest::newRow("unknown letter, Spanish") << int(Language::Spanish) << "x+z<=4" << "Las únicas incógnitas son x e y.";
    QTest::newRow("out of range, Catalan") << int(Language::Catalan) << "1E20x<=1"
                                           << "Els nombres han de ser 0 o tenir un valor absolut d'almenys 1E-15 i "
                                              "inferior a 1E15.";
    QTest::newRow("1E15 out of range, Spanish")
        << int(Language::Spanish) << "x+y<=1E15"
        << "Los números deben ser 0 o tener un valor absoluto de al menos 1E-15 y menor que 1E15.";
    QTest::newRow("both coefficients 0, Spanish") << int(Language::Spanish) << "0x+0y<=3"
                                                  << "x e y no pueden tener ambas el coeficiente 0.";
    QTest::newRow("strict, English") << int(Language::English) << "x+y<4"
                                     << "Strict inequalities cannot be used; use <= or >=.";
}

void TestLanguage::refusalsInTheProgramsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, reason);
    SetProgramLanguage(static_cast<Language>(language));
    ProblemState state = NewProblemState();
    std::string said;
    QCOMPARE(int(StoreTypedConstraint(state, typed.toStdString(), 0, said)), int(StoreConstraintResult::Refused));
    QCOMPARE(QString::fromStdString(Windows1252ToUtf8(said)), reason);
}

// A constraint kept with other numbers than typed is told in the program's language,
// with each reason that applies.
void TestLanguage::roundedConstraintInTheProgramsLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    // 0.12345 keeps 0.123, 1.2345678 keeps 1.23457.
    QTest::newRow("coefficient and right-hand side, Catalan")
        << int(Language::Catalan) << "0.12345x+y<=1.2345678" << QString::fromUtf8("Restricció arrodonida")
        << "0.12345x+y<=1.2345678 es conserva com a 0.123x+y<=1.23457: els coeficients conserven 3 xifres "
           "significatives; els segons membres conserven 6 xifres significatives.";
    // 0.0000005 lies within 0.000001 of 0.
    QTest::newRow("whole number, Spanish")
        << int(Language::Spanish) << "x+y<=0.0000005" << QString::fromUtf8("Restricción redondeada")
        << QString::fromUtf8("x+y<=0.0000005 se conserva como x+y<=0: un segundo miembro a menos de 0.000001 de un "
                             "número entero se conserva como ese número entero.");
}

void TestLanguage::roundedConstraintInTheProgramsLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, typed);
    QFETCH(QString, caption);
    QFETCH(QString, text);
    SetProgramLanguage(static_cast<Language>(language));
    ProblemState state = NewProblemState();
    std::string reason;
    QCOMPARE(int(StoreTypedConstraint(state, typed.toStdString(), 0, reason)), int(StoreConstraintResult::Appended));
    const std::string said = ConstraintRoundedText(typed.toStdString(), state.constraints[3]);
    QCOMPARE(QString::fromStdString(Windows1252ToUtf8(CoreText(TextId::ConstraintRoundedCaption))), caption);
    QCOMPARE(QString::fromStdString(Windows1252ToUtf8(said)), text);
}

QTEST_GUILESS_MAIN(TestLanguage)
#include "test_language.moc"
