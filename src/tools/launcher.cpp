#include "launcher.h"

#include "format/qtextcodec.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace quorvel {

namespace {

Launcher &CurrentLauncher()
{
    static Launcher launcher = DesktopLauncher();
    return launcher;
}

QStringList ProgramTexts(const std::vector<std::string> &texts)
{
    QStringList list;
    for (const std::string &text : texts)
        list << TextToQString(text);
    return list;
}

bool LooksLikeAddress(const QString &text)
{
    const qsizetype colon = text.indexOf(QLatin1String("://"));
    if (colon <= 0)
        return false;
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && url.scheme().size() == colon;
}

} // namespace

Launcher DesktopLauncher()
{
    Launcher launcher;
    launcher.startProgram = [](const QString &program, const QStringList &arguments) {
        return QProcess::startDetached(program, arguments);
    };
    launcher.openUrl = [](const QUrl &url) { return QDesktopServices::openUrl(url); };
    return launcher;
}

Launcher SetLauncher(Launcher launcher)
{
    std::swap(CurrentLauncher(), launcher);
    return launcher;
}

QString FindProgram(const QString &name)
{
    if (name.isEmpty())
        return {};
    const auto executableFile = [](const QFileInfo &info) {
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    };
    if (name.contains(QLatin1Char('/')))
        return executableFile(QFileInfo(name));
    if (QString here = executableFile(QFileInfo(QDir::current(), name)); !here.isEmpty())
        return here;
    return QStandardPaths::findExecutable(name);
}

bool IsProgramFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(4);
    return head.startsWith("\x7F" "ELF") || head.startsWith("#!");
}

bool CarryOutLaunch(const LaunchPlan &plan)
{
    const Launcher &launcher = CurrentLauncher();
    const QString file = TextToQString(plan.file);
    switch (plan.kind) {
    case LaunchKind::Nothing:
        return false;
    case LaunchKind::StartProgram: {
        const QString program = FindProgram(file);
        return !program.isEmpty() && launcher.startProgram(program, ProgramTexts(plan.arguments));
    }
    case LaunchKind::OpenFile: {
        const QString program = FindProgram(file);
        if (!program.isEmpty() && IsProgramFile(program))
            return launcher.startProgram(program, ProgramTexts(plan.arguments));
        const QFileInfo info(file);
        if (info.exists())
            return launcher.openUrl(QUrl::fromLocalFile(info.absoluteFilePath()));
        if (LooksLikeAddress(file))
            return launcher.openUrl(QUrl(file, QUrl::StrictMode));
        return false;
    }
    }
    return false;
}

bool StartProgramFile(const QString &program, const QStringList &arguments)
{
    return CurrentLauncher().startProgram(program, arguments);
}

void StartProgram(const std::string &commandLine)
{
    // The words of the line as a document would be split, always started as a program.
    LaunchPlan plan = PlanLaunch({}, commandLine);
    if (plan.kind == LaunchKind::Nothing)
        return;
    plan.kind = LaunchKind::StartProgram;
    CarryOutLaunch(plan);
}

void OpenDocument(const std::string &text)
{
    CarryOutLaunch(PlanOpenDocument(text));
}

} // namespace quorvel
