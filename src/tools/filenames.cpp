/*
 * Cuts file names apart using the 1-based positions of LastCharPos. It also finds the running
 * program's base name and the year its file last changed, looking in the current folder before the
 * program's own folder.
 */
#include "filenames.h"

#include "format/numberformat.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

namespace quorvel {

std::size_t LastCharPos(char character, const std::string &text)
{
    const std::size_t found = text.rfind(character);
    // rfind gives a 0-based index; adding 1 makes it 1-based so that 0 can mean not found: "ab/c"
    // gives 3.
    return found == std::string::npos ? 0 : found + 1;
}

std::string FileNameWithoutFolder(const std::string &path)
{
    const std::size_t p = LastCharPos('/', path);
    // substr with the 1-based position starts just after the slash: "/usr/bin/quorvel" gives p 9
    // and "quorvel".
    return p > 0 ? path.substr(p) : path;
}

std::string FileNameWithoutExtension(const std::string &path)
{
    const std::string name = FileNameWithoutFolder(path);
    const std::size_t p = LastCharPos('.', name);
    // p - 1 is the 0-based index of the last dot, so "notes.v2.txt" gives "notes.v2", and
    // ".profile" gives an empty name.
    return p > 0 ? name.substr(0, p - 1) : name;
}

std::string ProgramBaseName()
{
    return FileNameWithoutExtension(QCoreApplication::applicationFilePath().toStdString());
}

std::string FileYear(const std::string &fileName)
{
    const QFileInfo info(QString::fromStdString(fileName));
    // A folder or a missing name fails isFile and gives an empty year.
    if (!info.isFile())
        return {};
    return IntToText(info.lastModified().date().year());
}

std::string ProgramFileYear()
{
    const QString program = QCoreApplication::applicationFilePath();
    const std::string name = FileNameWithoutFolder(program.toStdString());
    std::string year = FileYear(name);
    if (year.empty())
        year = FileYear((QCoreApplication::applicationDirPath() + "/").toStdString() + name);
    return year;
}

} // namespace quorvel
