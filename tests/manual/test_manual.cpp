// The manual pages as man shows them: groff reads them without a warning, and the page
// of quorvel-solve names the same options and exit statuses as its --help text, which
// is read from the built program so that an option added to either shows here.

#include <QtTest>

#include <QRegularExpression>
#include <set>

namespace {

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run RunProgram(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000))
        qFatal("%s did not finish", qPrintable(program));
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()), QString::fromUtf8(process.readAllStandardError())};
}

QString PagePath(const QString &name)
{
    return QStringLiteral(QUORVEL_MAN_DIR "/") + name;
}

// The page as plain text, one paragraph a line: no hyphenation and lines long enough
// that no option or number is broken, no bold or underline.
QString RenderedPage(const QString &name)
{
    const Run run = RunProgram(QStringLiteral(QUORVEL_GROFF),
                               {"-man", "-Tascii", "-rHY=0", "-rLL=2000n", "-P-cbou", PagePath(name)});
    if (run.exitCode != 0)
        qFatal("groff could not render %s: %s", qPrintable(name), qPrintable(run.err));
    return run.out;
}

// The lines of a rendered page's section, from its heading to the next one.
QStringList SectionLines(const QString &page, const QString &heading)
{
    QStringList lines;
    bool inside = false;
    for (const QString &line : page.split(QLatin1Char('\n'))) {
        const bool isHeading = !line.isEmpty() && !line.at(0).isSpace();
        if (isHeading)
            inside = line == heading;
        else if (inside)
            lines << line;
    }
    return lines;
}

// The first word of each entry of a list section: the tags of .TP, which groff sets at
// the page's indent of 7 columns, the text after them further in.
std::set<QString> EntryTags(const QString &page, const QString &heading)
{
    static const QRegularExpression tag(QStringLiteral("^ {7}(\\S+)"));
    std::set<QString> tags;
    for (const QString &line : SectionLines(page, heading)) {
        const QRegularExpressionMatch match = tag.match(line);
        if (match.hasMatch())
            tags.insert(match.captured(1));
    }
    return tags;
}

QString HelpText()
{
    const Run run = RunProgram(QStringLiteral(QUORVEL_SOLVE), {"--lang", "en", "--help"});
    if (run.exitCode != 0)
        qFatal("quorvel-solve --help failed: %s", qPrintable(run.err));
    return run.out;
}

QString Listed(const std::set<QString> &words)
{
    return QStringList(words.begin(), words.end()).join(QLatin1Char(' '));
}

// The words of `one` that `other` lacks.
std::set<QString> Missing(const std::set<QString> &one, const std::set<QString> &other)
{
    std::set<QString> missing;
    for (const QString &word : one)
        if (!other.count(word))
            missing.insert(word);
    return missing;
}

} // namespace

class TestManual : public QObject {
    Q_OBJECT

private slots:
    void rendersWithoutWarnings_data();
    void rendersWithoutWarnings();
    void hasEverySection_data();
    void hasEverySection();
    void optionsAgreeWithHelp();
    void exitStatusesAgreeWithHelp();
};

void TestManual::rendersWithoutWarnings_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("quorvel") << "quorvel.1";
    QTest::newRow("quorvel-solve") << "quorvel-solve.1";
}

// groff -ww turns on every warning (a bad escape, an unknown macro, a line that cannot
// be set); -z writes nothing but the warnings.
void TestManual::rendersWithoutWarnings()
{
    QFETCH(QString, page);
    const Run run = RunProgram(QStringLiteral(QUORVEL_GROFF), {"-man", "-ww", "-z", PagePath(page)});
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);
}

void TestManual::hasEverySection_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("heading");
    for (const char *page : {"quorvel.1", "quorvel-solve.1"})
        for (const char *heading : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "FILES", "ENVIRONMENT",
                                    "EXAMPLES", "SEE ALSO"})
            QTest::addRow("%s %s", page, heading) << page << heading;
}

// Each section is there and says something.
void TestManual::hasEverySection()
{
    QFETCH(QString, page);
    QFETCH(QString, heading);
    const QStringList lines = SectionLines(RenderedPage(page), heading);
    QVERIFY2(!lines.join(QString()).trimmed().isEmpty(), qPrintable(heading + " is missing or empty"));
}

// The options of --help are the lines of its option list that begin with a dash
// ("  --plot FILE    also draw ..."); those of the page are the entries of OPTIONS.
void TestManual::optionsAgreeWithHelp()
{
    static const QRegularExpression optionLine(QStringLiteral("^ +(-[^\\s]+)"));
    std::set<QString> helpOptions;
    for (const QString &line : HelpText().split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = optionLine.match(line);
        if (match.hasMatch())
            helpOptions.insert(match.captured(1));
    }
    const std::set<QString> pageOptions = EntryTags(RenderedPage("quorvel-solve.1"), "OPTIONS");
    QVERIFY2(helpOptions.count("--plot") && helpOptions.count("-A"), qPrintable("no option list in --help: " + Listed(helpOptions)));
    QVERIFY2(Missing(helpOptions, pageOptions).empty(),
             qPrintable("in --help, not in the manual page: " + Listed(Missing(helpOptions, pageOptions))));
    QVERIFY2(Missing(pageOptions, helpOptions).empty(),
             qPrintable("in the manual page, not in --help: " + Listed(Missing(pageOptions, helpOptions))));
}

// "Exit status: 0 solved, 2 a constraint refused, ..." against the entries of EXIT STATUS.
void TestManual::exitStatusesAgreeWithHelp()
{
    const QString help = HelpText();
    const qsizetype start = help.indexOf(QStringLiteral("Exit status:"));
    QVERIFY2(start >= 0, "--help gives no exit status");
    static const QRegularExpression status(QStringLiteral("(?:^|[:,])\\s*(\\d+) "));
    std::set<QString> helpStatuses;
    const QString statuses = help.mid(start + 12);
    for (auto it = status.globalMatch(statuses); it.hasNext();)
        helpStatuses.insert(it.next().captured(1));
    const std::set<QString> pageStatuses = EntryTags(RenderedPage("quorvel-solve.1"), "EXIT STATUS");
    QCOMPARE(Listed(pageStatuses), Listed(helpStatuses));
}

QTEST_GUILESS_MAIN(TestManual)
#include "test_manual.moc"
