// The user guides "Quorvel.pdf", "Quorvel_ca.pdf" and "Quorvel_es.pdf" made by the
// build: each a whole PDF file with several pages and the pictures of the worked
// examples in it.

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class TestToolsHelp : public QObject {
    Q_OBJECT

private slots:
    void guideIsACompletePdf_data();
    void guideIsACompletePdf();
};

void TestToolsHelp::guideIsACompletePdf_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("English") << "Quorvel.pdf";
    QTest::newRow("Catalan") << "Quorvel_ca.pdf";
    QTest::newRow("Spanish") << "Quorvel_es.pdf";
}

void TestToolsHelp::guideIsACompletePdf()
{
    QFETCH(QString, name);
    QFile file(QStringLiteral(QUORVEL_HELP_FOLDER) + "/" + name);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray pdf = file.readAll();

    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(pdf.trimmed().endsWith("%%EOF")); // written to its end

    // Page objects; "/Type /Pages" is the page tree, not a page.
    const QString text = QString::fromLatin1(pdf);
    const qsizetype pages = text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));

    // The three plots of the worked examples.
    QVERIFY(text.count(QRegularExpression(QStringLiteral("/Subtype\\s*/Image"))) >= 3);
}

QTEST_GUILESS_MAIN(TestToolsHelp)
#include "test_tools_help.moc"
