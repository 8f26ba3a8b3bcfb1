// The start script of the desktop launcher: the working folder is made and seeded with
// the starter collection on the first start, the program runs in it, and a later start
// replaces none of the user's files.

#include <QtTest>

class TestStartScript : public QObject {
    Q_OBJECT

private slots:
    void startsInTheWorkingFolder();
};

void TestStartScript::startsInTheWorkingFolder()
{
    QTemporaryDir home;
    const QString folder = home.filePath("data/quorvel");
    const auto start = [&] {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("XDG_DATA_HOME", home.filePath("data"));
        process.setProcessEnvironment(environment);
        process.start("/bin/sh", {QStringLiteral(QUORVEL_START)});
        if (!process.waitForFinished(-1) || process.exitCode() != 0)
            return QString("<failed: %1>").arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    };

    const QString first = start();
    QCOMPARE(first, QDir(folder).canonicalPath());
    QFileInfo store(folder + "/Quorvel.exc");
    QVERIFY(store.isFile());
    QVERIFY(store.size() > 0 && store.size() % 315 == 0);
    QVERIFY(!QDir(folder + "/Prbls").entryList({"*.enu"}).isEmpty());
    for (const char *guide : {"Quorvel.pdf", "Quorvel_ca.pdf", "Quorvel_es.pdf"})
        QVERIFY2(QFileInfo(folder + "/" + guide).isFile(), guide);

    // The user's own store stays as it is.
    QFile own(folder + "/Quorvel.exc");
    QVERIFY(own.open(QIODevice::WriteOnly | QIODevice::Truncate));
    own.close();
    QCOMPARE(start(), QDir(folder).canonicalPath());
    QCOMPARE(QFileInfo(folder + "/Quorvel.exc").size(), 0);
}

QTEST_APPLESS_MAIN(TestStartScript)
#include "test_start_script.moc"
