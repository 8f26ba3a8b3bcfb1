// The user guide "Quorvel.pdf" made by the build: a whole PDF file with several pages
// and the pictures of the worked examples in it.

#include <QFile>
#include <QRegularExpression>
#include <QtTest>

class TestToolsHelp : public QObject {
    Q_OBJECT

private slots:
    void guideIsACompletePdf();
};

void TestToolsHelp::guideIsACompletePdf()
{
    QFile file(QStringLiteral(QUORVEL_HELP_PDF));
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
