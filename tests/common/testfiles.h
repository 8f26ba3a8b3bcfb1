#pragma once
// Reading and writing whole files in the tests, as bytes: a test compares what the
// program wrote byte for byte, and lays down the bytes of a fixture.

#include <QFile>
#include <QString>
#include <QtTest>

#include <string>

namespace quorvel::testing {

// The bytes of the file; "<unreadable>" when it cannot be opened.
inline std::string ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<unreadable>";
    return file.readAll().toStdString();
}

// Writes the bytes as the whole file; the test fails when it cannot.
inline void WriteBytes(const QString &path, const std::string &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes.data(), static_cast<qint64>(bytes.size())), static_cast<qint64>(bytes.size()));
}

} // namespace quorvel::testing
