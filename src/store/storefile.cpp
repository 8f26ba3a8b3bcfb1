#include "store/storefile.h"

#include "format/textcodec.h"

#include <QFile>
#include <QFileInfo>

#include <filesystem>

namespace quorvel {

namespace {

QString ToQString(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::string ErrorText(const QFileDevice &file, const char *fallback)
{
    if (file.error() == QFileDevice::NoError || file.errorString() == QLatin1String("Unknown error"))
        return fallback;
    return file.errorString().toStdString();
}

} // namespace

StoreResult Failure(const std::string &caption, const std::string &text)
{
    return {false, caption, text, false};
}

StoreResult Success(const std::string &caption, const std::string &text)
{
    return {true, caption, text, false};
}

FileReadStatus ReadWholeFile(const std::string &path, std::string &bytes, std::string &reason)
{
    bytes.clear();
    const QString name = ToQString(path);
    if (!QFileInfo::exists(name))
        return FileReadStatus::Absent;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        reason = ErrorText(file, "the file cannot be opened");
        return FileReadStatus::Failed;
    }
    const QByteArray content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        reason = ErrorText(file, "the file cannot be read");
        return FileReadStatus::Failed;
    }
    bytes.assign(content.constData(), static_cast<std::size_t>(content.size()));
    return FileReadStatus::Read;
}

std::string FileBesides(const std::string &anchorFile, const std::string &relativeName)
{
    const std::filesystem::path folder = std::filesystem::path(anchorFile).parent_path();
    if (folder.empty())
        return relativeName;
    return (folder / relativeName).string();
}

std::string DisplayFileName(const std::string &path)
{
    return Utf8ToWindows1252(path);
}

std::string FileProblemText(const std::string &path, const std::string &reason)
{
    return DisplayFileName(path) + "\r\n" + Utf8ToWindows1252(reason);
}

} // namespace quorvel
