// Every input kept in fuzz/corpus goes once more through the entry of its folder: the
// seeds, and every input that once made the program misbehave. An entry ends the
// process when a promise breaks, so a failure shows as this program's crash with the
// entry's message on standard error.

#include "entries.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace quorvel;

class TestCorpus : public QObject {
    Q_OBJECT

private slots:
    void replay_data();
    void replay();
};

void TestCorpus::replay_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("path");
    const QDir corpus(QStringLiteral(QUORVEL_CORPUS_DIR));
    QVERIFY(corpus.exists());
    int rows = 0;
    for (const QString &entry : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        QVERIFY2(fuzz::EntryNamed(entry.toStdString()), qPrintable("no entry for the folder " + entry));
        const QDir folder(corpus.filePath(entry));
        for (const QString &name : folder.entryList(QDir::Files, QDir::Name)) {
            QTest::newRow(qPrintable(entry + "/" + name)) << entry << folder.filePath(name);
            ++rows;
        }
    }
    QVERIFY(rows > 0);
}

void TestCorpus::replay()
{
    QFETCH(QString, entry);
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    fuzz::EntryNamed(entry.toStdString())({reinterpret_cast<const std::uint8_t *>(bytes.constData()),
                                           static_cast<std::size_t>(bytes.size())});
}

QTEST_APPLESS_MAIN(TestCorpus)
#include "test_corpus.moc"
